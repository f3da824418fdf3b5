/*
 * Resolves a wall mark against the wall schedule of the current settings for one floor; the second
 * lookup tries the first and then falls back to a prefix search by thickness.
 */
#include "shop/wall/wall_vert_edits.h"

#include "schedule/member_schedules.h"
#include "schedule/wall_type.h"
#include "settings/settings_context.h"

namespace kestrane {

const MbWallType* FindWallTypeOnFloor(const QString& mark, int floor)
{
    const StdSettingsDB* settings = GetCurrentSettings();
    if (!settings || mark.isEmpty())
        return nullptr;
    // A leading '*' is not part of the schedule mark: "*W1" is looked up as "W1".
    const MbWallType* type =
        GetSchedules(*settings).walls.FindMark(mark.startsWith(u'*') ? mark.mid(1) : mark);
    return type && type->FindRebarForFloor(floor, true) ? type : nullptr;
}

std::optional<QString> FindWallMarkOnFloor(const QString& mark, int floor, int thickness)
{
    const StdSettingsDB* settings = GetCurrentSettings();
    if (!settings || mark.isEmpty())
        return std::nullopt;
    const MbWallList& walls = GetSchedules(*settings).walls;
    if (FindWallTypeOnFloor(mark, floor))
        return mark;
    if (!mark.endsWith(u'*'))
        return std::nullopt;
    // A trailing '*' stands for any ending: "W1*" takes the first type starting with "W1", in
    // either case, whose rebar on this floor has the given thickness.
    const QString prefix = mark.chopped(1).trimmed();
    for (const MbWallType& type : walls) {
        if (!type.mark.trimmed().startsWith(prefix, Qt::CaseInsensitive))
            continue;
        const MbWallRebar* entry = type.FindRebarForFloor(floor, true);
        if (entry && entry->thickness == thickness)
            return type.mark;
    }
    return std::nullopt;
}

} // namespace kestrane
