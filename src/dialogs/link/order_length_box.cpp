#include "dialogs/link/order_length_box.h"

#include "base/number_parse.h"
#include "base/program_caption.h"
#include "widgets/dialogs/input_box.h"
#include "widgets/windows/message_boxes.h"

namespace kestrane {

std::optional<int> AskOrderLength(const QString& caption, std::optional<int> current, QWidget* parent)
{
    QString text = current ? QString::number(*current) : QString();
    for (;;) {
        CSetDlg box(InputMode::Text, caption, text, parent);
        if (box.exec() != QDialog::Accepted)
            return std::nullopt;
        text = box.value.trimmed();
        if (const int value = ParseInt(text); value >= kLeastOrderLength && value <= kLongestOrderLength)
            return value;
        ShowWarning(parent, kProgramCaption, kOrderLengthRefusal);
    }
}

} // namespace kestrane
