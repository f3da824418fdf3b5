/*
 * Finds the slab type that a ramp takes by its mark and floor, in given settings or in those of
 * the current building. The first match in schedule order wins. The result points at the
 * schedule's entry, so it must not be kept past a change to that list.
 */
#include "members/ramp/ramp_slab_type.h"

#include "model/building_object.h"
#include "model/project_object.h"
#include "schedule/member_schedules.h"
#include "schedule/slab_list.h"
#include "settings/std_settings_db.h"

namespace kestrane {

const MbSlabType* FindRampSlabType(const StdSettingsDB& settings, QStringView mark, int floor)
{
    for (const MbSlabType& type : GetSchedules(settings).slabs) {
        // A mark that another letter of the schedule also uses names no ramp.
        if (type.letter == kRampLetter && type.IsMarked(mark.trimmed()) && type.floors.Contains(floor, true))
            return &type;
    }
    return nullptr;
}

// Without a current building the result is null, the same as for a mark not found.
const MbSlabType* FindRampSlabType(QStringView mark, int floor)
{
    const BuildingObject* building = GetCurrentBuilding();
    return building ? FindRampSlabType(building->settings, mark, floor) : nullptr;
}

} // namespace kestrane
