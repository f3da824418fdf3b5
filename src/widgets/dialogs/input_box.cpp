/*
 * Asks the user for one value in a dialog whose input depends on its mode, and repeats the
 * question where a number in a range is needed. OnInitDialog has MakeInput build the control from
 * value, and Validate writes the entry back to value once it is acceptable. input_ links the two
 * steps and stays null in the message modes. AskNumberInRange shows the dialog until the number
 * fits or the user cancels, and PromptComboOtherValue puts that behind a combo box's entry for
 * other values.
 */
#include "widgets/dialogs/input_box.h"

#include "base/messages.h"
#include "base/number_format.h"
#include "base/number_parse.h"
#include "platform/program_language.h"
#include "widgets/application_services.h"
#include "widgets/controls/button.h"
#include "widgets/forms/control_values.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/number_fields.h"
#include "widgets/pictures/stock_pictures.h"
#include "widgets/windows/message_boxes.h"
#include "widgets/windows/window_tools.h"

#include <QTimer>

namespace kestrane {
namespace {

constexpr int kInputWidth = 260;

bool IsWithin(int value, double a, double b)
{
    // The bounds may come in either order, and the slack lets a whole number just outside pass: 10
    // counts as within 10.05 to 20. This decides what is proposed or selected; a typed answer is
    // compared with the exact limits.
    constexpr double kSlack = 0.1;
    return value >= std::min(a, b) - kSlack && value <= std::max(a, b) + kSlack;
}

} // namespace

CSetDlg::CSetDlg(InputMode mode, const QString& caption, QString initialValue, QWidget* parent)
    : FormDialog(caption, parent), value(std::move(initialValue)), mode_(mode)
{
    enterAccepts_ = true;
}

void CSetDlg::OnInitDialog()
{
    LayoutItems extraButtons;
    if (mode_ == InputMode::TextOrFromDrawing) {
        auto* fromText = Make<KtButtonST>("fromText", LabelText("From Text .."));
        fromText->SetupButton(GetStockPicture(StockPicture::FromText));
        connect(fromText, &QPushButton::clicked, this, [this] { done(kFromText); });
        extraButtons.push_back(fromText);
    }
    // MakeInput must run before the focus is set below, since it fills input_. Without an input
    // the OK button gets the focus.
    QWidget* content = Panel(MakeInput());
    content->setMinimumWidth(kInputWidth);
    SetContent(content, extraButtons);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    CancelButton()->setVisible(mode_ != InputMode::Notice);
    (input_ ? input_ : OkButton())->setFocus();
    // A position with either coordinate at 0 is not applied, just like kCentred.
    if (position != kCentred && position.x() != 0 && position.y() != 0)
        move(position);
    if (activateInCad && Services().CadWindowAround(this)) {
        // The zero timer puts both calls off until the event loop runs again. With the dialog as
        // context they are dropped if it is destroyed first.
        QTimer::singleShot(0, this, [this] {
            Services().EnableCadWindow();
            ActivateWindow(this);
        });
    }
}

LayoutItem CSetDlg::MakeInput()
{
    if (mode_ == InputMode::Question || mode_ == InputMode::Notice)
        return MakeMessage();
    if (mode_ == InputMode::TypeOrChoose || mode_ == InputMode::Choose)
        return MakeChoices();
    if (mode_ == InputMode::TwoParts)
        return MakeTwoParts();
    QLineEdit* edit = MakeEdit("value", 0);
    // A password edit starts empty; the value passed in is not shown, even masked.
    if (mode_ == InputMode::Password)
        edit->setEchoMode(QLineEdit::Password);
    else
        edit->setText(value);
    edit->selectAll();
    return input_ = edit;
}

LayoutItem CSetDlg::MakeMessage()
{
    const StockPicture picture = mode_ == InputMode::Question ? StockPicture::Question : StockPicture::Notice;
    return Row({MakePicture("picture", GetStockPicture(picture)), Grow(MakeLabel("message", value))});
}

LayoutItem CSetDlg::MakeChoices()
{
    QComboBox* list = MakeList("value");
    if (mode_ == InputMode::TypeOrChoose)
        Editable(list);
    FillComboStrings(list, choices);
    if (!value.isEmpty())
        SelectComboString(list, value);
    return input_ = list;
}

LayoutItem CSetDlg::MakeTwoParts()
{
    QLineEdit* first = MakeEdit("value", 0);
    secondPart_ = MakeEdit("secondPart", 0);
    // The value is split at its first separator: with "-", "12-34-56" gives "12" and "34-56".
    // Without a separator the second part is empty.
    first->setText(value.section(separator, 0, 0).trimmed());
    first->selectAll();
    secondPart_->setText(value.section(separator, 1).trimmed());
    input_ = first;
    return Row({first, QString(separator), secondPart_});
}

bool CSetDlg::Validate()
{
    // Question and notice have no input, so there is nothing to check and value keeps the message.
    if (!input_)
        return true;
    // This tests whether a number rule is set, not its value; CheckNumber relies on that when it
    // reads the rule.
    if (number && !CheckNumber())
        return false;
    const QString text = GetCtrlText(input_);
    if (text.isEmpty() || (secondPart_ && secondPart_->text().isEmpty()))
        return false;
    // Assigned after the checks, so a refused entry leaves value as it was.
    value = secondPart_ ? QString(text + separator + secondPart_->text()) : text;
    return true;
}

bool CSetDlg::CheckNumber()
{
    if (input_->accessibleName().isEmpty()) {
        // The caption stands in as the field's name: "Width :" loses its colon and then the space
        // before it, giving "Width". A name set earlier is kept.
        QString name = windowTitle().trimmed();
        if (name.endsWith(u':'))
            name.chop(1);
        input_->setAccessibleName(name.trimmed());
    }
    return CheckNumberField(input_, *number);
}

std::optional<int> AskNumberInRange(QWidget* parent, const QString& caption, std::optional<int> proposed,
                                    double min, double max, const QString& refusal)
{
    QString text = proposed && IsWithin(*proposed, min, max) ? FormatInt(*proposed) : QString();
    for (;;) {
        // Each round opens a new dialog holding the refused text, so the user can correct it
        // instead of starting over.
        CSetDlg box(InputMode::Text, caption.isEmpty() ? kOtherEntry : caption, text, parent);
        if (box.exec() != QDialog::Accepted)
            return std::nullopt;
        text = box.value;
        if (const int number = ParseInt(text); IsNumberText(text) && number >= min && number <= max)
            return number;
        ShowWarning(parent, kProgramCaption,
                    !refusal.isEmpty() ? refusal
                                       : GetMessageText(Message::InvalidValue) +
                                             u" (%1~%2)"_s.arg(FormatDouble(min), FormatDouble(max)));
    }
}

int PromptComboOtherValue(QComboBox* combo, const QString& caption, int value, double min, double max)
{
    if (combo->currentText() != kOtherEntry)
        return value;
    // The combo is moved off the "other" entry before the question, so cancelling leaves it on the
    // present value. With 25 in range, a cancel shows 25 and returns 25.
    if (IsWithin(value, min, max))
        SelectComboNumber(combo, value);
    else
        SetListValue(combo, std::nullopt);
    const std::optional<int> number = AskNumberInRange(combo, caption, value, min, max);
    if (number)
        SelectComboNumber(combo, *number);
    return number.value_or(value);
}

} // namespace kestrane
