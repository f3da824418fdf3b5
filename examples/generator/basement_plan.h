/// The plan of the sample building's basement floor B1: on the sample grid the earth-retaining basement
/// exterior wall BW1 along the grid line Y3 over the right bay of the mat, with its mark. Its mark names a
/// type of the outer-wall list, which makes it a basement exterior wall: its earth face is the outer one,
/// and it takes the type's added bars. Millimetres; the wall in colour 2, as recognition takes walls by
/// default.
#pragma once

#include "sample_walls.h"

namespace kestrane {

class MemberSchedules;
class StdSettingsDB;

namespace basement_plan {

/// The building's one basement floor.
inline constexpr int kBasementFloor = -1;

inline constexpr sample_walls::Wall kBasementWall{u"BW1", {7200, 12000, 0}, {14400, 12000, 0}, 300};

} // namespace basement_plan

void DrawBasementPlan(UcEntList& list);

/// The basement exterior wall's type in the outer-wall list, entered as a detailer enters it: its bars on
/// the basement floor and the added bars of its earth face.
void AddBasementTypes(MemberSchedules& schedules, const StdSettingsDB& settings);

} // namespace kestrane
