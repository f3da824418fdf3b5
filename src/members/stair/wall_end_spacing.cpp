/*
 * Shows one signed end value in two text boxes, takes the boxes back and sketches the result. The
 * sign alone decides which box has text, which box Read takes and how DrawSketch ends the bar.
 * Nothing else is stored about the way, so after Read the texts and the sketch follow the new
 * value.
 */
#include "members/stair/wall_end_spacing.h"

#include "base/number_parse.h"
#include "records/canvas/canvas.h"

#include <optional>

namespace kestrane {

using namespace Qt::StringLiterals;

namespace {

// The sketch, in millimetres: the slab comes from the left and enters the wall between its edges.
constexpr double kSlabTop = 150;
constexpr double kSlabLength = 500;
constexpr double kWallBelow = -150;
constexpr double kWallAbove = 300;
constexpr double kBarLevel = 80;
/// Where a bar that stops short of the far face turns down to.
constexpr double kBarTurnDown = -70;
constexpr double kSketchMargin = 70;
constexpr double kDimensionOffset = 17.5;
constexpr double kDimensionTextHeight = 70;
constexpr int kOutlineColour = 2;
constexpr int kBarColour = 1;
constexpr int kDimensionColour = 8;
constexpr int kBarPenWidth = 3;

/// The number of a box: commas are dropped; nothing when it is empty.
std::optional<int> ReadBox(const QString& text)
{
    // Blanks alone count as empty, and "1,200" reads as 1200.
    QString plain = text.trimmed();
    plain.remove(u',');
    if (plain.isEmpty())
        return std::nullopt;
    return ParseInt(plain);
}

} // namespace

// An end value of 0 becomes 100 here, so 0 can only come later, through Read. A side of 0 counts
// as +1.
WallEndSpacing::WallEndSpacing(int wallThickness, int endValue, int side)
    : wallThickness_(wallThickness == 0 ? kDefaultThickness : wallThickness),
      endValue_(endValue == 0 ? kDefaultEndValue : endValue), side_(side < 0 ? -1 : 1)
{
}

// At 0 this text and the protrusion text are both empty.
QString WallEndSpacing::ClearanceText() const
{
    return endValue_ >= 1 ? QString::number(endValue_) : QString();
}

QString WallEndSpacing::ProtrusionText() const
{
    return endValue_ < 0 ? QString::number(-endValue_) : QString();
}

void WallEndSpacing::Read(const QString& clearanceText, const QString& protrusionText, bool protrusionChecked)
{
    if (endValue_ <= 0) {
        if (const std::optional<int> protrusion = ReadBox(protrusionText))
            endValue_ = -*protrusion;
    } else if (const std::optional<int> clearance = ReadBox(clearanceText)) {
        endValue_ = *clearance;
    }
    // The typed number is taken first, so turning the way drops it: 150 with the box checked
    // becomes -100, and -80 with it unchecked becomes 100. A value of 0 meets neither condition
    // and stays 0.
    if (!protrusionChecked && endValue_ < 0)
        endValue_ = kDefaultEndValue;
    else if (protrusionChecked && endValue_ > 0)
        endValue_ = -kDefaultEndValue;
}

void WallEndSpacing::DrawSketch(KtDrawLib& canvas) const
{
    const double s = side_;
    const double farFace = wallThickness_ * s;
    const double slabEnd = -kSlabLength * s;
    canvas.RemoveAll();
    // The near face is drawn in two pieces, which leaves the opening from 0 to 150 where the slab
    // enters.
    canvas.AddLine({0, kWallBelow}, {0, 0}, kOutlineColour);
    canvas.AddLine({0, kSlabTop}, {0, kWallAbove}, kOutlineColour);
    canvas.AddLine({farFace, kWallBelow}, {farFace, kWallAbove}, kOutlineColour);
    canvas.AddLine({0, 0}, {slabEnd, 0}, kOutlineColour);
    canvas.AddLine({0, kSlabTop}, {slabEnd, kSlabTop}, kOutlineColour);

    // Room round the drawing, fixed by two points at its corners.
    const UcPoint low(std::min(slabEnd, farFace) - kSketchMargin, kWallBelow - kSketchMargin);
    const UcPoint high(std::max(slabEnd, farFace) + kSketchMargin, kWallAbove + kSketchMargin);
    canvas.AddLine(low, low, kOutlineColour);
    canvas.AddLine(high, high, kOutlineColour);

    canvas.penWidth = kBarPenWidth;
    double barEnd = 0;
    if (endValue_ > 0) {
        // With a wall of 200 and a clearance of 50 the bar runs to 150 and turns down there.
        barEnd = (wallThickness_ - endValue_) * s;
        canvas.AddPolylineOfPoints({{slabEnd, kBarLevel}, {barEnd, kBarLevel}, {barEnd, kBarTurnDown}}, false,
                                   kBarColour);
    } else {
        barEnd = -endValue_ * s;
        canvas.AddLine({slabEnd, kBarLevel}, {barEnd, kBarLevel}, kBarColour);
    }
    canvas.penWidth = 1;

    UcPoint from = endValue_ > 0 ? UcPoint(barEnd, kSlabTop) : UcPoint(0, kSlabTop);
    UcPoint to = endValue_ > 0 ? UcPoint(farFace, kSlabTop) : UcPoint(barEnd, kSlabTop);
    // On the mirrored side the x values are negative; the swap keeps `from` the left point, as it
    // is on the other side.
    if (side_ < 0)
        std::swap(from, to);
    canvas.currentColour = kDimensionColour;
    canvas.dimensionTextColour = kDimensionColour;
    canvas.AddDimension(from, to, {from.x, kSlabTop + kDimensionOffset}, u"#"_s, kDimensionTextHeight);
}

} // namespace kestrane
