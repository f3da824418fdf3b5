/// The slab plan of the sample building's third floor: the framing of the floor below but for the two
/// outer girders of the upper right bay, which is a flat slab; the four-edge slabs' marks S1 to S3 in the
/// other bays, beside the frame a stair and a ramp, and in front of the middle bay a balcony whose parapet
/// is drawn as its closed outline. Millimetres; the marks in colour 3 as the slab recognition reads them,
/// what is picked in the picked colour.
#pragma once

#include "records/ent_list.h"

namespace kestrane {

class MemberSchedules;
class StdSettingsDB;

namespace slab_plan {

inline constexpr int kFloor = 3;
inline constexpr int kMarkColor = 3;

struct Bay {
    const char16_t* mark;
    int i;
    int j;
};

/// The bays between the girders, from the lower left; the last is the flat slab.
inline constexpr Bay kSlabBays[] = {
    {u"S1", 0, 0}, {u"S1", 1, 0}, {u"S1", 2, 0}, {u"S2", 0, 1}, {u"S3", 1, 1}};
inline constexpr Bay kFlatSlabBay{u"FS1", 2, 1};

inline constexpr const char16_t* kStairMark = u"ST1";
inline constexpr const char16_t* kRampMark = u"SR1";
inline constexpr const char16_t* kBalconyMark = u"WB1";
/// The flat slab's rebar-area types: its column strips and its middle strip.
inline constexpr const char16_t* kColumnStripMark = u"CS1";
inline constexpr const char16_t* kMiddleStripMark = u"MS1";

} // namespace slab_plan

void DrawSlabPlan(UcEntList& list, const StdSettingsDB& settings);

/// The types of what the slab plan's detailer picks: the ramp's, a row of the drawn slab schedule, and,
/// entered where no drawn schedule is read, the flat slab's area types, the stair's and the balcony's.
void AddSlabPlanTypes(MemberSchedules& schedules, const StdSettingsDB& settings);

} // namespace kestrane
