/// Makers of the everyday controls. `name` is the object name, by which tests find the control; the
/// layout that a control is put into owns it.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <optional>
#include <vector>

namespace kestrane {

template <class Control, class... Arguments>
Control* Make(const char* name, Arguments&&... arguments)
{
    auto* control = new Control(std::forward<Arguments>(arguments)...);
    control->setObjectName(QLatin1String(name));
    return control;
}

QLabel* MakeLabel(const char* name, const QString& text = {});
QLabel* MakePicture(const char* name, const QPixmap& picture = {});
/// Wide enough for `characters` digits; with 0 it takes the room there is.
QLineEdit* MakeEdit(const char* name, int characters = 8);
QCheckBox* MakeCheck(const char* name, const QString& text);
QRadioButton* MakeRadio(const char* name, const QString& text);
QPushButton* MakeButton(const char* name, const QString& text);

/// An entry of a list and the value that it stands for.
struct Choice {
    template <class Value>
    Choice(QString entry, Value number) : text(std::move(entry)), value(static_cast<int>(number))
    {
    }

    QString text;
    int value;
};

/// Each entry stands for its index.
QComboBox* MakeList(const char* name, const QStringList& entries = {});
QComboBox* MakeChoiceList(const char* name, const std::vector<Choice>& choices);

/// Entries that stand for their numbers, written as `format` ("@%1", "%1 mm"), after the `special` ones
/// such as {"S/2", -2}. A number that is not listed is added when it is shown.
QComboBox* MakeNumberList(const char* name, const std::vector<int>& numbers, const QString& format = {},
                          const std::vector<Choice>& special = {});
std::vector<int> Steps(int first, int last, int step = 1);

/// Lets the user type into the list as well.
QComboBox* Editable(QComboBox* list);

/// Adds the entry "Other" to a number list; choosing it asks for a number from `min` to `max`, proposing
/// the list's value, or `unsetProposal` when given and the value is not above 0. A number outside is refused
/// as `AskNumberInRange` refuses it.
QComboBox* WithOther(QComboBox* list, const QString& caption, int min, int max,
                     std::optional<int> unsetProposal = std::nullopt, const QString& refusal = {});

/// The typed text of a number list without the list's format around the number.
QString TypedNumberText(const QComboBox* list);
/// The value of a list made above, or of the typed text. Nothing when the list shows none.
std::optional<int> GetListValue(const QComboBox* list);
void SetListValue(QComboBox* list, std::optional<int> value);

} // namespace kestrane
