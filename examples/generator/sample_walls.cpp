/*
 * Turns a wall given by its centre line and thickness into two face lines with a mark, and
 * separately into a wall type with the same mark and thickness.
 */
#include "sample_walls.h"

#include "geometry/plane.h"
#include "sample_plan.h"
#include "schedule/wall_type.h"

#include <cmath>

namespace kestrane {
namespace {

using sample_plan::kMarkHeight;
using sample_walls::kWallColor;
constexpr double kMarkGap = 150;

} // namespace

void DrawSampleWall(UcEntList& list, const sample_walls::Wall& wall)
{
    const double length = GetDistance(wall.start, wall.end);
    // The unit vector divides by the length, so start and end must differ.
    const UcPoint along{(wall.end.x - wall.start.x) / length, (wall.end.y - wall.start.y) / length, 0};
    // Points to the left of the wall's direction. The mark goes on that side: above a wall drawn
    // left to right, left of one drawn upwards.
    const UcPoint normal{-along.y, along.x, 0};
    const double half = wall.thickness / 2;
    for (const double side : {-half, half}) {
        const UcPoint shift{normal.x * side, normal.y * side, 0};
        list.AddLine({wall.start.x + shift.x, wall.start.y + shift.y, 0},
                     {wall.end.x + shift.x, wall.end.y + shift.y, 0}, kWallColor);
    }
    const double offset = half + kMarkGap;
    const UcPoint middle{(wall.start.x + wall.end.x) / 2, (wall.start.y + wall.end.y) / 2, 0};
    // For W1 from (0, 0) to (14400, 0), 200 thick, this gives (7200 - 250, 100 + 150) = (6950,
    // 250).
    const UcPoint at{middle.x - along.x * kMarkHeight + normal.x * offset,
                     middle.y - along.y * kMarkHeight + normal.y * offset, 0};
    AddSampleMark(list, QString::fromUtf16(wall.mark), at, std::atan2(along.y, along.x), kWallColor);
}

MbWallType MakeSampleWallType(const sample_walls::Wall& wall, int first, int last, const QString& vertical,
                              const QString& horizontal)
{
    MbWallType type;
    type.Reset(QString::fromUtf16(wall.mark));
    // The reference points into `type.rebars`, so no further entry should be added while it is in
    // use.
    MbWallRebar& entry = type.rebars[type.rebars.Add({})];
    entry.SetFloorRange(first, last);
    entry.thickness = static_cast<int>(wall.thickness);
    entry.ParseVertText(vertical);
    entry.ParseHorzText(horizontal);
    return type;
}

} // namespace kestrane
