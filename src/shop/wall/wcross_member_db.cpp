// Count bars that follow their wall's type in the member list: its bar, and its count laid again along
// the wall when the list's count changed.
#include "shop/wall/vy_shop_wcross.h"

#include "shop/wall/vy_shop_wall_vert.h"
#include "shop/wall/wall_shop_settings.h"

#include "geometry/angles.h"
#include "geometry/plane.h"
#include "schedule/wall_type.h"
#include "settings/std_settings_db.h"

#include <cmath>

namespace kestrane {
namespace {

/// In z of a count-bar position: the dot line of the crossing group it stands on, plus this.
constexpr double kCountLineBase = 100;

} // namespace

// Takes the bar, strength and count from the wall's list entry and sets the shapes again. Returns
// 0 when the bars are not linked or have no entry, 1 when the diameter stayed the same and 2 when
// it changed.
int VyShopWCross::UpdateCountBarsFromMemberDb()
{
    if (!IsCountBars() || !dbLink)
        return 0;
    const MbWallType* type = GetMemberType();
    const MbWallRebar* entry = type ? type->FindRebarForFloor(floor, true) : nullptr;
    if (!entry)
        return 0;
    const int previousDiameter = bar.diameter;
    const StdSettingsDB& settings = GetWallShopSettings();
    bar = entry->GetVertInnerSize(true);
    settings.AssignSteelGrade(bar, MemberKind::Wall, floor);
    fck = settings.GetFck(floor, MemberKind::Wall);
    // The spare fields carry the upper floor's bar while the shapes are set, and are cleared again
    // before returning.
    bar.spare = altBar.spare = 0;
    if (GetWallOption(WallOption::WallVertBarUpperFloor) != 0) {
        const int above = GetFloorAbove(floor);
        if (const MbWallRebar* upper = type->FindRebarForFloor(above, true)) {
            const int upperFck = settings.GetFck(above, MemberKind::Wall) & 0xFFFF;
            const auto pack = [upperFck](const UcBarSize& size) {
                // Strength goes in the high 16 bits, grade and diameter in the low ones: strength
                // 24, grade 4 and diameter 13 give (24 << 16) | 413.
                return (upperFck << 16) | ((size.grade * 100 + size.diameter) & 0xFFFF);
            };
            bar.spare = pack(upper->GetVertInnerSize(true));
            altBar.spare = pack(upper->GetVertInnerSize(true, true));
        }
    }

    // A copy, because SetCountBarsFromPoints replaces face1 while these positions are still
    // needed.
    const PointList stored = face1.vertices;
    const int n = stored.GetCount();
    const int entryCount = entry->vertCount;
    // The bars are laid again when the stored count agrees with the positions but not with the
    // list. The first half of the positions is one face, the second half the other.
    if (barCount > 0 && barCount == n && n >= 2 && barCount != entryCount) {
        VyShopWallVert wall;
        wall.floor = floor;
        wall.mark = mark;
        wall.scheduleBuildingId = 1;
        wall.startHasGroup = wall.endHasGroup = 1;
        wall.cover = 0;
        wall.face1 = UcCurve(stored[0], stored[n / 2 - 1]);
        wall.face2 = UcCurve(stored[n / 2], stored.GetLast());
        PointList kept;
        for (const UcPoint& p : stored) {
            if (p.z < kCountLineBase)
                continue;
            kept.Add(p);
            const int line = static_cast<int>(std::lround(p.z - kCountLineBase));
            // Lines with no position of their own get an empty entry, so the index stays equal to
            // the line number.
            while (wall.crossingDots.GetCount() <= line)
                wall.crossingDots.AddPolyline(PointList{});
            wall.crossingDots[line].Add(p);
        }
        wall.SetFloorData();
        wall.LoadFromSchedule(false);
        // Must follow the load, which brings the full count, and precede the laying, or the kept
        // crossing bars would be counted twice.
        wall.SubtractCrossingBarsFromCount();
        wall.LayBarsOnPath(wall.face1, -1, 0, false, kNoTagMode, nullptr);
        wall.LayBarsOnPath(wall.face2, 1, 0, false, kNoTagMode, nullptr);
        PointList positions = kept;
        for (const UcEnt& ent : wall.maker) {
            if (ent.kind == EntKind::LwPolyline && ent.points.GetCount() == 3) {
                UcPoint p = GetMidPoint(ent.points[0], ent.points[1]);
                // Zero marks the new position as standing on no crossing line, so the next update
                // lays it again.
                p.z = 0;
                positions.Add(p);
            }
        }
        SetCountBarsFromPoints(positions, GetAngle(stored[0], stored[n / 2 - 1]));
        ResetShape(0, kResetShapeType, kWallMemberKind);
        ResetShape(1, kResetShapeType, kWallMemberKind);
        ResetItems();
    } else if (bar.diameter != previousDiameter) {
        ResetShape(0, kResetShapeType, kWallMemberKind);
        ResetShape(1, kResetShapeType, kWallMemberKind);
        ResetItems();
    }
    ResetShape(0, kResetShapeType, kWallMemberKind);
    AdjustShapesForFloor();
    ResetItems();
    // The upper floor's values have served their purpose in the resets above and must not stay in
    // the bar.
    bar.spare = altBar.spare = 0;
    return bar.diameter == previousDiameter ? 1 : 2;
}

} // namespace kestrane
