/*
 * Refreshes the requested schedule lists of a building, adds up how many items were done, and
 * warns once for those done and once for those left.
 */
#include "dialogs/member-settings/tables/standard_length_refresh.h"

#include "base/messages.h"
#include "model/building_object.h"
#include "schedule/member_schedules.h"
#include "widgets/windows/message_boxes.h"

namespace kestrane {

void RefreshStandardLengths(BuildingObject& building, bool columns, bool girders, QWidget* parent)
{
    // Settings without schedule lists, or with lists of another type, give null here and nothing
    // is refreshed or reported.
    auto* schedules = dynamic_cast<MemberSchedules*>(building.settings.GetScheduleLists());
    if (!schedules || (!columns && !girders))
        return;
    int refreshed = 0;
    bool someLeft = false;
    if (columns) {
        const int count = schedules->columns.RefreshAll(building.settings, false);
        refreshed += count;
        // A count below the list's size means items were left: 3 of 5 columns refreshed brings
        // both warnings.
        someLeft = someLeft || count < schedules->columns.GetCount();
    }
    if (girders) {
        const int count = schedules->girders.RefreshStirrupItems(building.settings, false);
        refreshed += count;
        someLeft = someLeft || count < schedules->girders.GetCount();
    }
    if (refreshed > 0)
        ShowWarning(parent, GetMessageText(Message::Caution),
                    GetMessageText(Message::StirrupLengthsStandardized));
    if (someLeft)
        ShowWarning(parent, GetMessageText(Message::Caution), GetMessageText(Message::StirrupRefreshNeeded));
}

} // namespace kestrane
