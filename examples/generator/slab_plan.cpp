#include "slab_plan.h"

#include "rebar/steel_grade.h"
#include "sample_plan.h"
#include "schedule/member_schedules.h"

namespace kestrane {
namespace {

using namespace slab_plan;
using namespace Qt::StringLiterals;
using sample_plan::kBayX;
using sample_plan::kBayY;
using sample_plan::kMarkHeight;
using sample_plan::kPickedColor;

UcPoint BayCentre(const Bay& bay)
{
    return {(bay.i + 0.5) * kBayX, (bay.j + 0.5) * kBayY, 0};
}

/// The flat slab's own bay has no girders on its outer sides.
bool KeepsGirder(const GirderSpan& girder)
{
    const bool top = girder.alongX && girder.i == kFlatSlabBay.i && girder.j == kFlatSlabBay.j + 1;
    const bool right = !girder.alongX && girder.i == kFlatSlabBay.i + 1 && girder.j == kFlatSlabBay.j;
    return !top && !right;
}

void DrawSlabMarks(UcEntList& list)
{
    list.current.layer = u"SLAB"_s;
    for (const Bay& bay : kSlabBays) {
        const UcPoint centre = BayCentre(bay);
        AddSampleMark(list, QString::fromUtf16(bay.mark), {centre.x - kMarkHeight / 2, centre.y, 0}, 0,
                      kMarkColor);
    }
    list.current.layer = u"FLATSLAB"_s;
    DrawMarkedBox(list, QString::fromUtf16(kFlatSlabBay.mark), BayCentre(kFlatSlabBay), kBayX, kBayY,
                  kPickedColor);
}

// A stair of two flights and a landing to the right of the frame, a straight ramp beyond it, and a balcony
// in front of the middle bay.
constexpr double kFrameRight = sample_plan::kBaysX * kBayX;
constexpr double kStairLeft = kFrameRight + 2000;
constexpr double kFlightWidth = 1200;
constexpr double kWellWidth = 200;
constexpr double kFlightLength = 3000;
constexpr double kLandingDepth = 1400;
constexpr double kTread = 250;
constexpr double kRampLeft = kStairLeft + 2 * kFlightWidth + kWellWidth + 2000;
constexpr double kRampWidth = 3500;
constexpr double kRampLength = 12000;
constexpr double kBalconyDepth = 1500;
constexpr double kParapetThickness = 200;
/// The balcony hangs from the outer face of the girder G1, half its 400 mm width off the grid line.
constexpr double kGirderHalfWidth = 200;

void DrawStair(UcEntList& list)
{
    list.current.layer = u"STAIR"_s;
    const double right = kStairLeft + 2 * kFlightWidth + kWellWidth;
    const double top = kFlightLength + kLandingDepth;
    list.AddRectangle({kStairLeft, 0, 0}, {right, top, 0}, kPickedColor);
    list.AddLine({kStairLeft, kFlightLength, 0}, {right, kFlightLength, 0}, kPickedColor);
    list.AddRectangle({kStairLeft + kFlightWidth, 0, 0},
                      {kStairLeft + kFlightWidth + kWellWidth, kFlightLength, 0}, kPickedColor);
    for (double y = kTread; y < kFlightLength; y += kTread) {
        list.AddLine({kStairLeft, y, 0}, {kStairLeft + kFlightWidth, y, 0}, kPickedColor);
        list.AddLine({right - kFlightWidth, y, 0}, {right, y, 0}, kPickedColor);
    }
    AddSampleMark(list, QString::fromUtf16(kStairMark), {kStairLeft, top + kMarkHeight, 0}, 0, kPickedColor);
}

/// The ramp's two sides and its start and end lines, as a detailer draws them, and the arrow up the slope.
void DrawRamp(UcEntList& list)
{
    list.current.layer = u"RAMP"_s;
    const double right = kRampLeft + kRampWidth;
    list.AddLine({kRampLeft, 0, 0}, {kRampLeft, kRampLength, 0}, kPickedColor);
    list.AddLine({right, 0, 0}, {right, kRampLength, 0}, kPickedColor);
    list.AddLine({kRampLeft, 0, 0}, {right, 0, 0}, kPickedColor);
    list.AddLine({kRampLeft, kRampLength, 0}, {right, kRampLength, 0}, kPickedColor);
    const double middle = kRampLeft + kRampWidth / 2;
    const double head = kRampWidth / 4;
    list.AddLine({middle, kRampLength / 4, 0}, {middle, kRampLength * 3 / 4, 0}, kPickedColor);
    list.AddLine({middle - head, kRampLength * 3 / 4 - head, 0}, {middle, kRampLength * 3 / 4, 0},
                 kPickedColor);
    list.AddLine({middle + head, kRampLength * 3 / 4 - head, 0}, {middle, kRampLength * 3 / 4, 0},
                 kPickedColor);
    AddSampleMark(list, QString::fromUtf16(kRampMark), {kRampLeft, kRampLength + kMarkHeight, 0}, 0,
                  kPickedColor);
}

/// The balcony slab's two ends as lines, and the parapet along its outer edge as its closed outline with
/// the mark inside.
void DrawBalcony(UcEntList& list)
{
    list.current.layer = u"BALCONY"_s;
    const double left = kBayX;
    const double right = 2 * kBayX;
    const double inner = -kGirderHalfWidth;
    const double outer = inner - kBalconyDepth;
    list.AddLine({left, inner, 0}, {left, outer, 0}, kPickedColor);
    list.AddLine({right, inner, 0}, {right, outer, 0}, kPickedColor);
    DrawMarkedBox(list, QString::fromUtf16(kBalconyMark), {1.5 * kBayX, outer + kParapetThickness / 2, 0},
                  kBayX, kParapetThickness, kPickedColor);
}

/// The flat slab's strips: D16 at 200 on top over the columns, D13 at 200 elsewhere.
constexpr int kColumnStripTopDiameter = 16;
constexpr int kStripDiameter = 13;
constexpr int kStripSpacing = 200;

/// The stair: a waist and landings 150 thick, D13 at 200 in every layer, two D13 at each end.
constexpr int kStairSlab = 150;
constexpr int kStairDiameter = 13;
constexpr int kStairSpacing = 200;
constexpr int kStairEndBars = 2;

MbFootType StripType(const char16_t* mark, int topDiameter)
{
    MbFootType type;
    type.Reset(FootingKind::None);
    type.mark = QString::fromUtf16(mark);
    type.floors = FloorSet::All();
    type.layers = FootingLayers::TopAndBottom;
    type.topBarLx = type.topBarLy = {kGradeSD400, topDiameter};
    type.bottomBarLx = type.bottomBarLy = {kGradeSD400, kStripDiameter};
    type.topSpacingLx = type.topSpacingLy = type.bottomSpacingLx = type.bottomSpacingLy = kStripSpacing;
    return type;
}

/// The ramp: D13 at 200 in every layer, on the floor of the plan that draws it. A drawn slab schedule reads
/// only marks with an S, and a letter before it names a floor.
constexpr int kRampDiameter = 13;
constexpr int kRampSpacing = 200;

MbSlabType RampType()
{
    MbSlabType type;
    type.InitNew(QString::fromUtf16(kRampMark));
    type.letter = kRampLetter;
    type.floors.SetSingle(kFloor);
    for (auto* layers : {&type.top, &type.bottom})
        for (SlabLayer& layer : *layers)
            layer = {{kGradeSD400, kRampDiameter}, 0, kRampSpacing};
    return type;
}

MbStairType StairType()
{
    MbStairType type;
    type.mark = QString::fromUtf16(kStairMark);
    type.floors = FloorSet::All();
    type.slabThickness = kStairSlab;
    type.diaA.fill(kStairDiameter);
    type.diaB.fill(kStairDiameter);
    type.spacingA.fill(kStairSpacing);
    type.spacingB.fill(kStairSpacing);
    type.endDia.fill(kStairDiameter);
    type.endCount.fill(kStairEndBars);
    return type;
}

} // namespace

void DrawSlabPlan(UcEntList& list, const StdSettingsDB& settings)
{
    DrawSampleFrame(list, settings, KeepsGirder);
    DrawSlabMarks(list);
    DrawStair(list);
    DrawRamp(list);
    DrawBalcony(list);
}

void AddSlabPlanTypes(MemberSchedules& schedules, const StdSettingsDB& settings)
{
    schedules.slabs.AddCopy(RampType());
    schedules.furtherFootings.AddCopy(StripType(kColumnStripMark, kColumnStripTopDiameter));
    schedules.furtherFootings.AddCopy(StripType(kMiddleStripMark, kStripDiameter));
    schedules.stairs.AddCopy(StairType());
    MbBalconyType balcony;
    // The balcony's defaults are the parapet of the plan: 200 thick, D13 and D10 at 200.
    balcony.InitDefaults(QString::fromUtf16(kBalconyMark));
    balcony.floors = FloorSet::All();
    balcony.AssignGrades(settings, MemberKind::Balcony, kFloor);
    schedules.balconies.AddCopy(std::move(balcony));
    schedules.RebuildBarItems(settings);
}

} // namespace kestrane
