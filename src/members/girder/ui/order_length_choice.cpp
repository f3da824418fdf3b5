/*
 * Builds the list of usual bar lengths and reacts when the user picks an entry, either a listed
 * length or the one that opens an input box.
 */
#include "members/girder/ui/order_length_choice.h"

#include "base/number_parse.h"
#include "base/program_caption.h"
#include "dialogs/link/order_length_box.h"
#include "widgets/dialogs/input_box.h"
#include "widgets/forms/control_values.h"
#include "widgets/forms/controls.h"
#include "widgets/windows/message_boxes.h"

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

} // namespace

QComboBox* MakeOrderLengthList(const char* name)
{
    return MakeList(
        name, {kOtherEntry, u"6000"_s, u"7000"_s, u"8000"_s, u"9000"_s, u"10000"_s, u"11000"_s, u"12000"_s});
}

void FollowOrderLengthChoice(QWidget* parent, QComboBox& chosen, QComboBox& order, QComboBox& start,
                             int stored, const QString& caption)
{
    // Compared by address: the caller must pass the same combo object as `chosen` and as `order`
    // or `start`.
    const bool isOrder = &chosen == &order;
    if (chosen.currentText() != kOtherEntry) {
        if (isOrder)
            SelectComboString(&start, order.currentText(), ComboSelect::Yes, ComboMatch::Exact);
        return;
    }
    // Put back before asking, so cancelling with 8000 stored leaves 8000 selected instead of the
    // "Other" entry.
    SelectComboNumber(&chosen, stored);
    const std::optional<int> value = AskOrderLength(caption, stored, parent);
    if (!value)
        return;
    SelectComboNumber(&chosen, *value);
    if (isOrder)
        SelectComboNumber(&start, *value);
}

} // namespace kestrane
