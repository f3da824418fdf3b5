/*
 * Draws the foundation floor's plan into an entity list and, as a separate job, adds wall, mat,
 * strip footing and pit types to the schedules. A drawn member and its type are joined by their
 * mark alone, so both sides take it from the same constant. The drawing steps share
 * `list.current`: each sets its own layer before it adds anything, and a line type set for one
 * member has to be cleared again. On the schedule side the bar items are rebuilt once, after the
 * last type is in its list.
 */
#include "foundation_plan.h"

#include "rebar/steel_grade.h"
#include "sample_plan.h"
#include "schedule/member_schedules.h"

namespace kestrane {
namespace {

using namespace foundation_plan;
using namespace Qt::StringLiterals;

using sample_plan::kMarkHeight;
using sample_plan::kPickedColor;

/// The mat reaches this far past the grid lines of its edges.
constexpr double kMatOverhang = 1000;
// Two of the three bays: 2 * 7200 = 14400. With the overhang the mat ends at 15400, well clear of
// F2, whose left edge lies at 21600 - 2500 / 2 = 20350.
constexpr double kMatRight = 2 * sample_plan::kBayX;
constexpr double kMatTop = sample_plan::kBaysY * sample_plan::kBayY;

struct Box {
    const char16_t* mark;
    UcPoint centre;
    double width;
    double height;
};

/// The lintel wall's floors and bars.
constexpr int kLintelWallFirstFloor = 1;
constexpr int kLintelWallLastFloor = 5;
const QString kLintelWallVertical = u"D13@200"_s;
const QString kLintelWallHorizontal = u"D13@150"_s;

constexpr Box kPit{kPitMark, {3600, 3000, 0}, 2400, 1800};
// Covers x from 8800 to 12800 and y from 7000 to 11000. F1 ends at x 8200, so the two outlines
// stay apart, and the inner wall along y 6000 passes below.
constexpr Box kCraneFooting{u"TC1", {10800, 9000, 0}, 4000, 4000};

// The box lands on whatever layer is current, so the caller sets the layer first.
void DrawBox(UcEntList& list, const Box& box, int color)
{
    DrawMarkedBox(list, QString::fromUtf16(box.mark), box.centre, box.width, box.height, color);
}

void DrawMat(UcEntList& list)
{
    list.current.layer = u"MAT"_s;
    list.AddRectangle({-kMatOverhang, -kMatOverhang, 0},
                      {kMatRight + kMatOverhang, kMatTop + kMatOverhang, 0}, kPickedColor);
    // The mark stands halfway up the overhang beyond the top grid line, at y = 12000 + 500 =
    // 12500, and starts two text heights left of the mat's middle, at x = 7200 - 500 = 6700.
    AddSampleMark(list, QString::fromUtf16(kMatMark),
                  {kMatRight / 2 - 2 * kMarkHeight, kMatTop + kMatOverhang / 2, 0}, 0, kPickedColor);
    list.current.layer = u"PIT"_s;
    DrawBox(list, kPit, kPickedColor);
    list.current.layer = u"TOWER"_s;
    DrawBox(list, kCraneFooting, kPickedColor);
}

void DrawFootings(UcEntList& list)
{
    list.current.layer = u"FOOTING"_s;
    for (const Footing& footing : kFootings) {
        DrawBox(list, {footing.mark, {footing.x, footing.y, 0}, footing.side, footing.side}, kFootingColor);
    }
}

void DrawWalls(UcEntList& list)
{
    list.current.layer = u"WALL"_s;
    for (const sample_walls::Wall& wall : kWalls)
        DrawSampleWall(list, wall);
    list.current.lineType = u"HIDDEN"_s;
    DrawSampleWall(list, kLintelWall);
    // The line type stays in the list's state until it is changed, so without this whatever is
    // drawn next would be hidden too.
    list.current.lineType.clear();
}

} // namespace

void DrawFoundationPlan(UcEntList& list)
{
    DrawSampleGrid(list);
    DrawMat(list);
    DrawFootings(list);
    DrawWalls(list);
}

namespace {

/// The mat: D25 at 200 each way in both faces.
constexpr int kMatDiameter = 25;
constexpr int kMatSpacing = 200;

/// The strip footing WF1, which the plan does not draw: D16 at 200 each way in its bottom face.
constexpr const char16_t* kStripFootingMark = u"WF1";
constexpr int kStripFootingDiameter = 16;
constexpr int kStripFootingSpacing = 200;

/// The pit: its slab D16 at 200 each way in both faces, its walls D13 at 200 both ways on both faces.
constexpr int kPitSlabDiameter = 16;
constexpr int kPitWallDiameter = 13;
constexpr int kPitSpacing = 200;

void AddLintelWallType(MbWallList& walls)
{
    walls.AddCopy(MakeSampleWallType(kLintelWall, kLintelWallFirstFloor, kLintelWallLastFloor,
                                     kLintelWallVertical, kLintelWallHorizontal));
}

void AddMatType(MbFootList& mats)
{
    MbFootType type;
    type.Reset(FootingKind::Mat);
    type.mark = QString::fromUtf16(kMatMark);
    type.floors = FloorSet::All();
    type.layers = FootingLayers::TopAndBottom;
    type.topBarLx = type.topBarLy = type.bottomBarLx = type.bottomBarLy = {kGradeSD400, kMatDiameter};
    type.topSpacingLx = type.topSpacingLy = type.bottomSpacingLx = type.bottomSpacingLy = kMatSpacing;
    mats.AddCopy(std::move(type));
}

void AddStripFootingType(MbFootList& footings)
{
    MbFootType type;
    type.Reset(FootingKind::Strip);
    type.mark = QString::fromUtf16(kStripFootingMark);
    type.floors = FloorSet::All();
    // Only bottom bars are given, and `layers` stays as `Reset` leaves it, unlike the mat, which
    // names both faces.
    type.bottomBarLx = type.bottomBarLy = {kGradeSD400, kStripFootingDiameter};
    type.bottomSpacingLx = type.bottomSpacingLy = kStripFootingSpacing;
    footings.AddCopy(std::move(type));
}

void AddPitType(MbPitList& pits)
{
    MbPitType type;
    type.mark = QString::fromUtf16(kPitMark);
    type.floors = FloorSet::All();
    type.grade = kGradeSD400;
    type.slabDiameters = {kPitSlabDiameter, kPitSlabDiameter, kPitSlabDiameter, kPitSlabDiameter};
    type.slabSpacings = {kPitSpacing, kPitSpacing, kPitSpacing, kPitSpacing};
    type.wallDiameters = {kPitWallDiameter, kPitWallDiameter, kPitWallDiameter, kPitWallDiameter};
    type.wallSpacings = {kPitSpacing, kPitSpacing, kPitSpacing, kPitSpacing};
    pits.AddCopy(std::move(type));
}

} // namespace

void AddFoundationTypes(MemberSchedules& schedules, const StdSettingsDB& settings)
{
    AddLintelWallType(schedules.walls);
    AddMatType(schedules.mats);
    AddStripFootingType(schedules.stripFootings);
    AddPitType(schedules.pits);
    // Comes last so that the rebuild finds all four new types in their lists.
    schedules.RebuildBarItems(settings);
}

} // namespace kestrane
