/// The small box that asks the user for one value.
#pragma once

#include "base/number_rule.h"
#include "platform/strings.h"
#include "widgets/forms/form_dialog.h"

#include <QStringList>

class QComboBox;
class QLineEdit;

namespace kestrane {

enum class InputMode {
    Text = 0,
    TextOrFromDrawing = 1, ///< With the "From Text .." button.
    Question = 2,          ///< The value is a message, with OK and Cancel.
    Notice = 3,            ///< The same with OK alone.
    TypeOrChoose = 4,
    Choose = 5,
    Password = 6,
    TwoParts = 7, ///< Such as 400x600.
};

/// OK closes the box only when a value was entered.
class CSetDlg : public FormDialog {
    Q_OBJECT

public:
    /// The result of `exec` when the text is to be taken from the drawing.
    static constexpr int kFromText = 1097;

    CSetDlg(InputMode mode, const QString& caption, QString initialValue, QWidget* parent = nullptr);

    QString value; ///< After OK, what was entered.
    QStringList choices;
    QChar separator = u'x';
    QPoint position; ///< On the screen, when neither coordinate is 0; else the box is centred.
    bool activateInCad = false;
    /// For a box that asks for a number: what it may hold. OK refuses the rest, naming the caption.
    std::optional<NumberRule> number;

protected:
    void OnInitDialog() override;
    bool Validate() override;

private:
    LayoutItem MakeInput();
    LayoutItem MakeMessage();
    LayoutItem MakeChoices();
    LayoutItem MakeTwoParts();
    bool CheckNumber();

    InputMode mode_;
    QWidget* input_ = nullptr;
    QLineEdit* secondPart_ = nullptr;
};

/// Asks until the user enters a number from `min` to `max`, whose decimals are cut off, or cancels. A number
/// outside is refused with `refusal`, or without one with the range.
std::optional<int> AskNumberInRange(QWidget* parent, const QString& caption, std::optional<int> proposed,
                                    double min, double max, const QString& refusal = {});

/// The entry of a list of numbers that asks for any other number.
inline const QString kOtherEntry = u"Other"_s;

/// When `combo` shows that entry, asks for the number and selects it; returns it, or else `value`.
/// A list made with `WithOther` does this by itself.
int PromptComboOtherValue(QComboBox* combo, const QString& caption, int value, double min, double max);

} // namespace kestrane
