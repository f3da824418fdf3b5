/*
 * Sets up a site's settings so that the C1 drawn in the plan has a type to match: the depths go
 * into the floor table, and one column type goes into the schedules.
 */
#include "framing_types.h"

#include "framing_plan.h"
#include "members/column/column_kind.h"
#include "members/column/rb_column.h"
#include "schedule/column_type.h"
#include "schedule/member_schedules.h"

namespace kestrane::bench {
namespace {

constexpr int kColumnMainDiameter = 22;
constexpr int kColumnBarsPerSide = 4;
constexpr int kHoopDiameter = 10;
constexpr int kHoopSpacing = 300;
constexpr int kBeamDepth = 600;
constexpr int kSlabThickness = 150;

} // namespace

void AddColumnType(TestGirders& site)
{
    RegisterColumnKind();
    for (FloorTableRow& row : site.GetSettings().floorTable) {
        row.beamDepth = kBeamDepth;
        row.slabThickness = kSlabThickness;
    }
    MbColumnType type;
    type.Reset(QStringLiteral("C1"), 1);
    type.floors = FloorSet::All();
    type.shape = SectionKind::Rectangle;
    // Taken from the size that the plan is drawn with, so that type and drawing stay equal.
    type.sizeX = static_cast<int>(kColumnSize);
    type.sizeY = static_cast<int>(kColumnSize);
    type.mainBar = {kGradeSD400, kColumnMainDiameter};
    // Four bars on each face, with the corner bars shared, make 4 x 4 - 4 = 12.
    for (int side = 0; side < 2; ++side)
        type.SetBarCount(side, kColumnBarsPerSide);
    type.hoopBar = {kGradeSD400, kHoopDiameter};
    type.hoopSpacing = kHoopSpacing;
    GetSchedules(site.GetSettings()).columns.AddCopy(std::move(type));
}

} // namespace kestrane::bench
