/// Joining area drawings that continue one another: the finish of one meets the start of the next with
/// parallel bars, and the two become one drawing with a common strip, a second layer where one is twice as
/// dense, and side strips or lone face bars where one is wider. Millimetres.
#pragma once

#include "geometry/point.h"

namespace kestrane {

struct UcEnt;
class UcEntList;

/// How a pair of drawings is tried.
enum class AreaJoinMode : int {
    /// Joined and drawn.
    Join = 0,
    /// Only tried.
    Test = 1,
    /// Only tried, and refused for bars of different diameters.
    TestSameDiameter = 100,
};

/// The spacings of two drawings that join: equal, or the one twice the other.
inline constexpr int kJoinSpacingRatio = 2;

/// The region of a drawing as a join sees it: the feet of its axis ends on its two range lines, and the
/// axis itself.
struct AreaOutline {
    UcPoint startRight;
    UcPoint endRight;
    UcPoint startLeft;
    UcPoint endLeft;
    UcPoint start;
    UcPoint end;

    UcPoint GetStartCentre() const;
    UcPoint GetEndCentre() const;
};

/// The group of the area drawing in `list` that holds `ent`, its "DUMMY" group; -1 for none.
int FindAreaDrawingGroup(const UcEntList& list, const UcEnt& ent);

/// Joins the area drawings among the entities of `list` from `first` on, each with the first later one that
/// continues it; the joined drawings are appended and the two old ones removed. Answers how many pairs were
/// joined.
int JoinAreaGroups(UcEntList& list, int first, double tolerance, bool sameDiameter);

} // namespace kestrane
