#include "foundation_plan.h"

#include "geometry/plane.h"
#include "rebar/steel_grade.h"
#include "sample_plan.h"
#include "schedule/member_schedules.h"
#include "settings/std_settings_db.h"

#include <cmath>

namespace kestrane {
namespace {

using namespace foundation_plan;
using namespace Qt::StringLiterals;

using sample_plan::kMarkHeight;
using sample_plan::kPickedColor;
constexpr double kMarkGap = 150;

/// The mat reaches this far past the grid lines of its edges.
constexpr double kMatOverhang = 1000;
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
constexpr Box kCraneFooting{u"TC1", {10800, 9000, 0}, 4000, 4000};

void DrawBox(UcEntList& list, const Box& box, int color)
{
    DrawMarkedBox(list, QString::fromUtf16(box.mark), box.centre, box.width, box.height, color);
}

void DrawMat(UcEntList& list)
{
    list.current.layer = u"MAT"_s;
    list.AddRectangle({-kMatOverhang, -kMatOverhang, 0},
                      {kMatRight + kMatOverhang, kMatTop + kMatOverhang, 0}, kPickedColor);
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

/// The two faces and the mark beside the first one, at the wall's middle.
void DrawWall(UcEntList& list, const Wall& wall)
{
    const double length = GetDistance(wall.start, wall.end);
    const UcPoint along{(wall.end.x - wall.start.x) / length, (wall.end.y - wall.start.y) / length, 0};
    const UcPoint normal{-along.y, along.x, 0};
    const double half = wall.thickness / 2;
    for (const double side : {-half, half}) {
        const UcPoint shift{normal.x * side, normal.y * side, 0};
        list.AddLine({wall.start.x + shift.x, wall.start.y + shift.y, 0},
                     {wall.end.x + shift.x, wall.end.y + shift.y, 0}, kWallColor);
    }
    const double offset = half + kMarkGap;
    const UcPoint middle{(wall.start.x + wall.end.x) / 2, (wall.start.y + wall.end.y) / 2, 0};
    const UcPoint at{middle.x - along.x * kMarkHeight + normal.x * offset,
                     middle.y - along.y * kMarkHeight + normal.y * offset, 0};
    AddSampleMark(list, QString::fromUtf16(wall.mark), at, std::atan2(along.y, along.x), kWallColor);
}

void DrawWalls(UcEntList& list)
{
    list.current.layer = u"WALL"_s;
    for (const Wall& wall : kWalls)
        DrawWall(list, wall);
    DrawWall(list, kBasementWall);
    list.current.lineType = u"HIDDEN"_s;
    DrawWall(list, kLintelWall);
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

/// A type of the wall's mark and thickness with one entry: its bars on the floors from `first` to `last`.
MbWallType MakeWallType(const Wall& wall, int first, int last, const QString& vertical,
                        const QString& horizontal)
{
    MbWallType type;
    type.Reset(QString::fromUtf16(wall.mark));
    MbWallRebar& entry = type.rebars[type.rebars.Add({})];
    entry.SetFloorRange(first, last);
    entry.thickness = static_cast<int>(wall.thickness);
    entry.ParseVertText(vertical);
    entry.ParseHorzText(horizontal);
    return type;
}

void AddLintelWallType(MbWallList& walls)
{
    walls.AddCopy(MakeWallType(kLintelWall, kLintelWallFirstFloor, kLintelWallLastFloor, kLintelWallVertical,
                               kLintelWallHorizontal));
}

/// The basement exterior wall on the lowest floor, the only one that holds back earth: D13 at 200 upright
/// and D10 at 200 across on both faces, and on its earth face the added bars of the type: D13 upright from
/// the floor up to a height of 1,200, where the earth presses hardest, and D10 across from 1,800 up to
/// 2,400.
constexpr int kBasementWallFloor = 1;
const QString kBasementWallVertical = u"D13@200"_s;
const QString kBasementWallHorizontal = u"D10@200"_s;

struct AddedBars {
    int diameter;
    int spacing;
    /// Above the floor's level.
    int from;
    int to;
};
constexpr AddedBars kBasementWallUpright{13, 200, 0, 1200};
constexpr AddedBars kBasementWallAcross{10, 200, 1800, 2400};
/// The added bars are counted over the length of the sample's wall.
constexpr int kAddedBarSpread = static_cast<int>(kBasementWall.end.x - kBasementWall.start.x);

MbWallAddBar MakeAddedBar(const AddedBars& bars, int floorLevel)
{
    MbWallAddBar bar;
    bar.diameter = bars.diameter;
    bar.spacing = bars.spacing;
    bar.spreadWidth = kAddedBarSpread;
    bar.fromHeight = floorLevel + bars.from;
    bar.toHeight = floorLevel + bars.to;
    return bar;
}

void AddBasementWallType(MbWallList& outerWalls, const StdSettingsDB& settings)
{
    MbWallType type = MakeWallType(kBasementWall, kBasementWallFloor, kBasementWallFloor,
                                   kBasementWallVertical, kBasementWallHorizontal);
    // The added bars' heights are levels of the building, counted from the foot of its first floor.
    const int level = settings.floorTable.GetLevel(kBasementWallFloor);
    type.addVertBars.Add(MakeAddedBar(kBasementWallUpright, level));
    type.addHorzBars.Add(MakeAddedBar(kBasementWallAcross, level));
    outerWalls.AddCopy(std::move(type));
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
    AddBasementWallType(schedules.outerWalls, settings);
    AddMatType(schedules.mats);
    AddStripFootingType(schedules.stripFootings);
    AddPitType(schedules.pits);
    schedules.RebuildBarItems(settings);
}

} // namespace kestrane
