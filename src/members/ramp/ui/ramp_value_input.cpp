/*
 * Asks for the number behind an "Other" entry and repeats the question until the value fits its
 * setting or the user cancels. The accepted value goes back as text, ready to be stored as a
 * setting.
 */
#include "members/ramp/ui/ramp_value_input.h"

#include "base/messages.h"
#include "base/number_parse.h"
#include "base/program_caption.h"
#include "members/ramp/rb_ramp.h"
#include "widgets/dialogs/input_box.h"
#include "widgets/windows/message_boxes.h"

#include <algorithm>

namespace kestrane {

namespace {

constexpr int kLeastOrderLength = 3000;
constexpr int kMostOrderLength = 15000;

bool HasLetter(const QString& text)
{
    return std::ranges::any_of(text, [](QChar c) { return c.isLetter(); });
}

bool IsAcceptable(int key, const QString& text)
{
    // Checked before parsing, so "3000mm" is refused as a whole and blank input isn't taken for 0.
    if (HasLetter(text) || text.trimmed().isEmpty())
        return false;
    const int value = ParseInt(text);
    if (key == ramp_setting::kLongOrderLength)
        return value >= kLeastOrderLength && value <= kMostOrderLength;
    return value >= 0;
}

} // namespace

std::optional<QString> AskRampSettingValue(QWidget* parent, const QString& caption, int key,
                                           const QString& current)
{
    // A setting that holds a word such as "Auto" starts with an empty box; a number is offered for
    // editing.
    QString shown = HasLetter(current) ? QString() : current;
    for (;;) {
        CSetDlg box(InputMode::Text, caption.trimmed(), shown, parent);
        if (box.exec() != QDialog::Accepted)
            return std::nullopt;
        const QString text = box.value.trimmed();
        // The number is written anew from its parsed value, without the spaces typed around it.
        if (IsAcceptable(key, text))
            return QString::number(ParseInt(text));
        ShowWarning(parent, kProgramCaption, GetMessageText(Message::InvalidValue));
        // The refused text comes back in the next box, so the user can correct it.
        shown = text;
    }
}

} // namespace kestrane
