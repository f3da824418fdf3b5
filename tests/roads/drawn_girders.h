/// What the sample site's drawn girder schedule shows of each girder type, and where it stands in the plan.
#pragma once

#include "geometry/point.h"

#include <QString>

#include <array>
#include <ostream>
#include <vector>

namespace kestrane {
class MbGirderList;
}

namespace kestrane::test {

/// A window round the drawn girder schedule with room to spare, as a user drags it. The schedule is 33280
/// wide and 24000 high; it stands 3000 below the column schedule, which stands 3000 below the plan.
inline constexpr UcPoint kGirderScheduleCorner{-1000, -30000};
inline constexpr UcPoint kGirderScheduleOtherCorner{34280, -56000};

/// A point as the user types it on the host's command line: "x,y".
QString TypedPoint(const UcPoint& point);

/// One section of a girder as its cell of the schedule shows it.
struct DrawnSection {
    /// The main bars of each row, from the top face down.
    std::array<int, 6> rows{};
    int mainDiameter = 0;
    int stirrupDiameter = 0;
    int stirrupSpacing = 0;

    bool operator==(const DrawnSection&) const = default;
};

struct DrawnGirder {
    QString mark;
    QString floors;
    int width = 0;
    int depth = 0;
    int depth2 = 0;
    std::vector<DrawnSection> sections;

    bool operator==(const DrawnGirder&) const = default;
};

/// Each type of the list, in its order.
std::vector<DrawnGirder> DescribeDrawn(const MbGirderList& girders);

void PrintTo(const DrawnGirder& girder, std::ostream* out);

} // namespace kestrane::test
