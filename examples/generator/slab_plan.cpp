#include "slab_plan.h"

#include "sample_plan.h"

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
    AddSampleMark(list, u"ST1"_s, {kStairLeft, top + kMarkHeight, 0}, 0, kPickedColor);
}

void DrawRamp(UcEntList& list)
{
    list.current.layer = u"RAMP"_s;
    list.AddRectangle({kRampLeft, 0, 0}, {kRampLeft + kRampWidth, kRampLength, 0}, kPickedColor);
    // The arrow up the slope.
    const double middle = kRampLeft + kRampWidth / 2;
    const double head = kRampWidth / 4;
    list.AddLine({middle, kRampLength / 4, 0}, {middle, kRampLength * 3 / 4, 0}, kPickedColor);
    list.AddLine({middle - head, kRampLength * 3 / 4 - head, 0}, {middle, kRampLength * 3 / 4, 0},
                 kPickedColor);
    list.AddLine({middle + head, kRampLength * 3 / 4 - head, 0}, {middle, kRampLength * 3 / 4, 0},
                 kPickedColor);
    AddSampleMark(list, u"RAMP1"_s, {kRampLeft, kRampLength + kMarkHeight, 0}, 0, kPickedColor);
}

void DrawBalcony(UcEntList& list)
{
    list.current.layer = u"BALCONY"_s;
    DrawMarkedBox(list, u"BAL1"_s, {1.5 * kBayX, -kGirderHalfWidth - kBalconyDepth / 2, 0}, kBayX,
                  kBalconyDepth, kPickedColor);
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

} // namespace kestrane
