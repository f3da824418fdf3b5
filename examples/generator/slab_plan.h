/// The slab plan of the sample building's third floor: the framing of the floor below but for the two
/// outer girders of the upper right bay, which is a flat slab; the four-edge slabs' marks S1 to S3 in the
/// other bays, and beside the frame a stair, a ramp and a balcony. Millimetres; the marks in colour 3 as
/// the slab recognition reads them, what is picked in the picked colour.
#pragma once

#include "records/ent_list.h"

namespace kestrane {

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

} // namespace slab_plan

void DrawSlabPlan(UcEntList& list, const StdSettingsDB& settings);

} // namespace kestrane
