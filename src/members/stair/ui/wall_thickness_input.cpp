/*
 * Repeats an input box until its text is a number of at least `least`, then returns it in plain
 * form, so " 250 " comes back as "250".
 */
#include "members/stair/ui/wall_thickness_input.h"

#include "base/messages.h"
#include "base/number_parse.h"
#include "base/program_caption.h"
#include "widgets/dialogs/input_box.h"
#include "widgets/windows/message_boxes.h"

namespace kestrane {

std::optional<QString> AskWallThickness(QWidget* parent, const QString& caption, const QString& current,
                                        int least)
{
    QString text = current;
    for (;;) {
        CSetDlg box(InputMode::Text, caption.trimmed(), text, parent);
        if (box.exec() != QDialog::Accepted)
            return std::nullopt;
        // A refused text is kept, so the next box opens with it for correction.
        text = box.value.trimmed();
        if (!text.isEmpty() && IsNumericText(text) && ParseInt(text) >= least)
            return QString::number(ParseInt(text));
        ShowWarning(parent, kProgramCaption, GetMessageText(Message::InvalidValue));
    }
}

} // namespace kestrane
