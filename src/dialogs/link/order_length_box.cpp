/*
 * Hands the order length question to the shared number box, with the range limits and refusal
 * text.
 */
#include "dialogs/link/order_length_box.h"

#include "widgets/dialogs/input_box.h"

namespace kestrane {

std::optional<int> AskOrderLength(const QString& caption, std::optional<int> current, QWidget* parent)
{
    return AskNumberInRange(parent, caption, current, kLeastOrderLength, kLongestOrderLength, kOrderLengthRefusal);
}

} // namespace kestrane
