/*
 * Breaks a dimension into lines, dots and texts that carry the tag kind "DIM", then adds a record
 * of what was measured. `AddDimension` finds the dimension line and passes it to
 * `AddDimensionLines` and `AddDimensionTexts`, which rely on the tag being set beforehand.
 * `AddDimensionOffset` derives the points and goes the same way. Nothing links the record to its
 * pieces, so a change to one does not reach the other.
 */
#include "platform/strings.h"
#include "records/canvas/canvas.h"

namespace kestrane {
namespace {

constexpr double kShortestDimension = 0.01;
constexpr QChar kMeasuredMark = u'#';

// In text heights.
constexpr double kOvershoot = 0.5;
constexpr double kDotRadius = 0.2;
constexpr double kInnerTextGap = 0.6;
constexpr double kOuterTextGap = 0.3;
constexpr double kTextLift = 0.45;
constexpr double kLinePitch = 1.4;

struct TextAnchor {
    UcPoint point;
    Keypad alignment;
};

TextAnchor AnchorAlong(const LineSegment& line, int code, double size)
{
    const double along = GetAngle(line.start, line.end);
    // The remainder keeps the code's sign. 7 gives 1, just inside the start; -7 gives -1, before
    // the start; 8 gives 2, the middle; 9 gives 0, just inside the end; -8 and -9 reach the
    // default and stand past the end.
    switch (code % 3) {
    case 1:
        return {GetPolarPoint(line.start, along, kInnerTextGap * size), Keypad::MiddleLeft};
    case -1:
        return {GetPolarPoint(line.start, along, -kOuterTextGap * size), Keypad::MiddleRight};
    case 2:
        return {GetMidPoint(line.start, line.end), Keypad::MiddleCentre};
    default:
        if (code < 0)
            return {GetPolarPoint(line.end, along, kOuterTextGap * size), Keypad::MiddleLeft};
        return {GetPolarPoint(line.end, along, -kInnerTextGap * size), Keypad::MiddleRight};
    }
}

double UprightAngle(const LineSegment& line)
{
    const double angle = GetAngle(line.start, line.end);
    // Lines that point left are read from the other end: 180 degrees becomes 0 and 270 becomes 90.
    // The extra 0.001 keeps a vertical line that comes out slightly over 90 from flipping.
    const bool onItsHead = angle > 90.001 * kDegree && angle <= 270.001 * kDegree;
    return onItsHead ? GetAngle(line.end, line.start) : angle;
}

} // namespace

CanvasDimension* KtDrawLib::AddDimension(const UcPoint& p1, const UcPoint& p2, const UcPoint& linePoint,
                                         const QString& text, double height, DimPlacement placement,
                                         bool extension1, bool extension2)
{
    // Points this close give no dependable direction to project on. Leaves before a figure is
    // added or the tag is touched.
    if (GetDistance(p1, p2) < kShortestDimension)
        return nullptr;
    // The way from the foot to `linePoint` shifts both ends alike, which keeps the line parallel.
    // For (0, 0), (100, 0) and `linePoint` (30, 20) the foot is (30, 0) and the line runs from (0,
    // 20) to (100, 20).
    const UcPoint foot = ProjectPointOnLine(linePoint, p1, p2);
    const double outward = GetAngle(foot, linePoint);
    const double distance = GetDistance(foot, linePoint);
    const LineSegment line{GetPolarPoint(p1, outward, distance), GetPolarPoint(p2, outward, distance)};

    SetTag(u"NONE"_s, u"DIM"_s);
    // A negative height has the same size; its sign matters just for lifting a long text.
    AddDimensionLines({p1, p2}, line, std::abs(height) * textFactor, extension1, extension2);
    AddDimensionTexts(line, outward, text, height, static_cast<int>(placement));
    tagging = false;

    // Added without `Append`, so the colour and layer are copied by hand and the record has no
    // tag.
    CanvasDimension& dimension = figures.dimensions.emplace_back();
    dimension.colour = currentColour;
    dimension.layer = layer;
    dimension.first = p1;
    dimension.second = p2;
    dimension.linePoint = linePoint;
    dimension.data = dimensionData;
    dimension.measured = text.startsWith(kMeasuredMark);
    if (!dimension.measured)
        dimension.text = text;
    return &dimension;
}

CanvasDimension* KtDrawLib::AddDimensionOffset(UcPoint& p1, UcPoint& p2, double offset, double distance,
                                               const QString& text, double height, DimPlacement placement,
                                               bool extension1, bool extension2)
{
    const LineSegment moved = OffsetSegment(p1, p2, offset);
    p1 = moved.start;
    p2 = moved.end;
    // The line goes to the side that `offset` chose, whatever the sign of `distance`; an offset of
    // 0 counts as left. With -5 and 10 the points move 5 to the right and the line stands 15 from
    // where they were.
    const UcPoint linePoint =
        OffsetSegment(p1, p2, offset < 0 ? -std::abs(distance) : std::abs(distance)).start;
    return AddDimension(p1, p2, linePoint, text, height, placement, extension1, extension2);
}

void KtDrawLib::AddDimensionLines(const LineSegment& measured, const LineSegment& line, double size,
                                  bool extension1, bool extension2)
{
    const double overshoot = kOvershoot * size;
    // Needed even without the first extension line, because the extents below take it in.
    const UcPoint beyond1 = ExtendSegment(measured.start, line.start, overshoot).end;
    if (extension1)
        AddLine(measured.start, beyond1, kCurrentColour, false);
    extents.min.y = std::min(extents.min.y, beyond1.y - overshoot);
    extents.max.y = std::max(extents.max.y, beyond1.y + overshoot);
    if (extension2)
        AddLine(measured.end, ExtendSegment(measured.end, line.end, overshoot).end, kCurrentColour, false);

    AddLine(line.start, line.end);
    for (const UcPoint& end : {line.start, line.end}) {
        // At size 10 the dot has radius 2, while the extents take in 10 on every side of the
        // line's end.
        AddCircle(end, kDotRadius * size, true);
        GrowExtents(std::array{end - UcPoint(size, size), end + UcPoint(size, size)});
    }
}

void KtDrawLib::AddDimensionTexts(const LineSegment& line, double outward, const QString& text, double height,
                                  int code)
{
    constexpr double kRoundingUp = 0.3;
    const double length = GetDistance(line.start, line.end);
    const bool measured = text.startsWith(kMeasuredMark);
    // Rounds up from about 0.7 instead of 0.5: 99.6 shows as 99, 99.8 as 100.
    const QString main = measured ? FormatLength(std::trunc(length + kRoundingUp), 2, lengthFormat) : text;
    const double textHeight = std::abs(height);
    const double size = textHeight * textFactor;

    // Takes `textHeight`, not `size`, since the estimate applies `textFactor` itself.
    const bool tooLong = height > 0 && EstimateTextWidth(textHeight, main) > length;
    // Cancels the direction of `outward`: with the line above or below the points, codes over 6
    // move the text up either way, by 4.5 at size 10, or by 9 when it is too long.
    const double side = outward > 0 && outward <= kPi ? 1 : -1;
    const double lift = (tooLong ? 2 : 1) * kTextLift * size * side;
    auto [at, alignment] = AnchorAlong(line, code, size);
    if (std::abs(code) <= 3)
        at = GetPolarPoint(at, outward, tooLong ? -lift : kTextLift * textHeight - lift);
    else if (std::abs(code) > 6)
        at = GetPolarPoint(at, outward, lift);

    const double angle = UprightAngle(line);
    AddText(at, main, textHeight, dimensionTextColour, angle, alignment);
    // A lone '#' has no second line. Otherwise the rest goes 1.4 sizes below the first line, as
    // seen by the reader.
    if (measured && text.size() > 1) {
        AddText(GetPolarPoint(at, angle - kHalfPi, kLinePitch * size), text.mid(1), textHeight,
                dimensionTextColour, angle, alignment);
    }
}

} // namespace kestrane
