/*
 * Builds the notice from the message text, the floor and the mark; without a current building the
 * floor's number stands in for its name.
 */
#include "model/missing_type_notice.h"

#include "base/messages.h"
#include "model/project_object.h"

namespace kestrane {

QString FormatMissingTypeNotice(int floor, const QString& mark)
{
    const BuildingObject* building = GetCurrentBuilding();
    const QString floorName = building ? building->GetFloorName(floor) : QString::number(floor);
    return QStringLiteral("%1 (%2 %3)").arg(GetMessageText(Message::MemberNotInSchedule), floorName, mark);
}

} // namespace kestrane
