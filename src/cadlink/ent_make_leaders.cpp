/*
 * Draws leaders with their symbols, bubbles and texts. AddLeaderByDirection turns a direction code
 * into a knee and an end, and AddLeader then draws the line through AddLeaderLine and sets the
 * text with AddLeaderText, which calls AddBubble for a marked text. The line must come first,
 * because SetLayer chooses its colour and the bubble and text then switch the shared current
 * colour to "by block". Sizes come from the text height and scale of the maker, so these must be
 * set before a call.
 */
#include "cadlink/ent_make.h"

#include "base/text.h"
#include "geometry/segments.h"
#include "records/ent_text.h"
#include "settings/drawing/drawing_environment.h"

#include <algorithm>
#include <cmath>

namespace kestrane {
namespace {

constexpr int kByBlockColor = 0;
constexpr int kMiddleLeft = 4;
constexpr int kMiddleRight = 6;
constexpr QChar kBubbleMark = u'\\';

constexpr double kLargestDot = 200;
constexpr double kFilledDotSize = 0.55;
constexpr double kLeaderSymbolShare = 2.0 / 3;
constexpr int kMarkCorners = 8;
/// Paper.
constexpr double kLandingLength = 4.5;

// In text heights.
constexpr double kArrowSize = 0.75;
constexpr double kTextGap = 0.25;
constexpr double kLinePitch = 1.5;
/// Between a long bubble label's corners and its circle.
constexpr double kBubblePadding = 0.35;

struct LeaderPath {
    UcPoint knee;
    UcPoint end;
};

// Leftward leaders are measured from the reversed angle with the step's sign changed, so that up
// stays up on both sides. For an angle of 0 and a step of 45 degrees, UpRight climbs at 45 and
// UpLeft at 180 - 45 = 135, and both then land level. A code without a case gives no path.
std::optional<LeaderPath> GetLeaderPath(const UcPoint& tip, DirectionCode direction, double length,
                                        double landing, double angle, double step)
{
    const auto path = [&](double slope, double along, double lastLength) {
        const UcPoint knee = GetPolarPoint(tip, slope, length);
        return LeaderPath{knee, GetPolarPoint(knee, along, lastLength)};
    };
    // Here the first part follows the angle itself, and the second is as long as the first instead
    // of a landing.
    if (direction == kBentLeader)
        return path(angle, angle - step, length);
    const double back = angle + kPi;
    switch (direction) {
    case DirectionCode::DownLeft:
        return path(back + step, back, landing);
    case DirectionCode::DownRight:
        return path(angle - step, angle, landing);
    case DirectionCode::Left:
        return path(back, back, landing);
    case DirectionCode::Right:
        return path(angle, angle, landing);
    case DirectionCode::UpLeft:
        return path(back - step, back, landing);
    case DirectionCode::UpRight:
        return path(angle + step, angle, landing);
    default:
        return {};
    }
}

// The text follows the last part of the leader that has a length: knee to end, else tip to knee,
// else level.
double GetLeaderAngle(const UcPoint& tip, const UcPoint& knee, const UcPoint& end)
{
    if (knee != end)
        return GetAngle(knee, end);
    return tip != knee ? GetAngle(tip, knee) : 0;
}

// Keeps the result within one turn: 200 degrees becomes 380 and then 20.
double TurnHalf(double angle)
{
    return std::fmod(angle + kPi, kTwoPi);
}

} // namespace

bool QoEntMake::IsTurned(double angle) const
{
    // The bounds lie a degree inside the left half, so vertical texts at 90 and 270 degrees are
    // not flipped by a small rounding error, while 180 is.
    return textDirection == TextDirection::Turned ||
           (textDirection == TextDirection::Readable && angle > 91 * kDegree && angle < 269 * kDegree);
}

UcEnt* QoEntMake::AddArrowLeader(PointSpan points)
{
    if (points.size() < 2)
        return nullptr;
    SetLayer(EntClass::DimensionLine);
    const double size = kArrowSize * GetTextHeight();
    // With two points the second is both neck and tail; with more, the tail starts at the third.
    // The check for fewer than two keeps `tail[0]` valid.
    const PointSpan tail = points.subspan(points.size() == 2 ? 1 : 2);
    const UcPoint& tip = points[0];
    UcPoint neck = points[1];
    // Holds for two points, and also when the second and third coincide. The neck must leave the
    // tail point so that the arrow gets a length of its own.
    if (neck == tail[0]) {
        neck = GetPointTowards(neck, tip, size);
        if (IsProjectionOnSegment(tail[0], tip, neck))
            neck = GetMidPoint(tip, tail[0]);
    }
    PointList outline = MakeSymbolOutline(neck, tip, SymbolType::NarrowArrow, size);
    outline.Append(tail);
    return AddPolyline(outline, false, kCurrentColor, 1);
}

UcEnt* QoEntMake::AddSymbolLeader(const UcPoint& tip, const UcPoint& knee, const UcPoint& end, double size,
                                  SymbolType symbol)
{
    if (symbol <= kNoLeaderSymbol || size == 0)
        return AddPolyline(PointList{tip, knee, end});
    PointList outline = MakeSymbolOutline(knee, tip, symbol, size);
    outline.Add(end);
    // The count includes the end point just added, so the symbol's outline must bring at least six
    // points for the corners picked here.
    if ((symbol == SymbolType::WideArrow || symbol == SymbolType::NarrowArrow) && outline.GetCount() > 6)
        AddSolid(PointList{outline[1], outline[2], outline[4]});
    if (symbol == SymbolType::AlternateDot)
        AddDot(tip, kFilledDotSize * size);
    return AddPolyline(outline);
}

Bubble QoEntMake::AddBubble(const UcPoint& point, const QString& label, double angle)
{
    const DrawingEnvironment& environment = GetDrawingEnvironment();
    const double height = GetTextHeight();
    const double rotation = IsTurned(angle) ? TurnHalf(angle) : angle;
    const double widthFactor = environment.GetTextWidthFactor(TextUse::Other);
    // As the host draws it: the program's estimate can fall short of a drawing's own font, and a mark such as
    // "우마철근" then ran out over its circle.
    const HostTextMeasuring measuring;
    // Measured with the same height, style and width factor that the label is drawn with below, or
    // the circle would not fit it.
    const double width = MeasureEntText({label, {}, height, kMiddleCenter, rotation, textStyle, widthFactor});
    // A label wider than the usual circle, such as a mat's "MAT THK=800", gets a circle that holds its
    // corners: in the usual one it ran out over the circle into the text that follows.
    const double usual = environment.GetTagArcSizeFactor() * height;
    const double padding = kBubblePadding * height;
    // With a height of 300 and a usual radius of 300, a label 200 wide needs 100 + 105 and keeps
    // 300. One 800 wide needs 505, so the radius becomes hypot(400, 150) + 105, about 532.
    const double radius = width / 2 + padding <= usual ? usual : std::hypot(width / 2, height / 2) + padding;
    const UcPoint center = GetPolarPoint(point, angle, radius);
    current.color = kByBlockColor;
    AddCircle(center, radius);
    AddText(label, center, height, kMiddleCenter, rotation, textStyle, kCurrentColor, widthFactor);
    return {center, radius + height / 2};
}

UcPoint QoEntMake::AddLeaderText(const UcPoint& base, const QString& text, double angle,
                                 DirectionCode position, std::optional<double> widthFactor)
{
    const DrawingEnvironment& environment = GetDrawingEnvironment();
    const double height = GetTextHeight();
    // The room of a usual circle is kept even without a bubble; AddLeader takes it back for
    // unmarked texts.
    double distance = environment.GetTagArcSizeFactor() * height;
    QString body = text;
    if (text.startsWith(kBubbleMark)) {
        const QString label = text.section(kBubbleMark, 1, 1);
        body = text.section(kBubbleMark, 2);
        // A label that starts with an asterisk is cut from the body but not drawn. With a height
        // of 300 and a radius and usual room of 300, the text starts at 300 + 0.75 * 450 + 75 =
        // 712.5, past the circle's far side at 600.
        if (!label.isEmpty() && !label.startsWith(u'*'))
            distance += 0.75 * AddBubble(base, label, angle).clearance + kTextGap * height;
    }

    const bool turned = IsTurned(angle);
    const double rotation = turned ? TurnHalf(angle) : angle;
    const bool upward = std::abs(static_cast<int>(position)) >= static_cast<int>(DirectionCode::UpLeft);
    const double factor = widthFactor.value_or(environment.GetTextWidthFactor(TextUse::Tag));
    const UcPoint start = GetPolarPoint(base, angle, distance);
    current.color = kByBlockColor;

    std::optional<double> firstWidth;
    UcPoint point = start;
    for (const QString& line : SplitString(body, u'\n', true)) {
        if (line.isEmpty())
            continue;
        // A turned text runs against the leader, so it is held by its right end and still extends
        // away from the base.
        const UcEnt* record = AddText(line, point, height, turned ? kMiddleRight : kMiddleLeft, rotation,
                                      textStyle, kCurrentColor, factor);
        if (!firstWidth)
            firstWidth = GetTextRecordSize(*record).value_or(TextSize()).width;
        // Steps across the rotation and not the leader's angle, so upward holds for the text as it
        // is turned. Empty lines take no step.
        point = GetPolarPoint(point, rotation + (upward ? kHalfPi : -kHalfPi), kLinePitch * height);
    }
    return GetPolarPoint(start, angle, firstWidth.value_or(0) + kTextGap * height);
}

double QoEntMake::GetLeaderSymbolSize(SymbolType symbol) const
{
    // With the default factor of 1.5, a scale of 100 gives 150, and a scale of 200 gives the limit
    // of 200 instead of 300.
    if (symbol == SymbolType::Dot)
        return std::min(scale * markerSizeFactor, kLargestDot);
    return symbol == SymbolType::AlternateDot ? GetTextHeight() / 2 : GetTextHeight();
}

void QoEntMake::AddLeaderLine(PointSpan tips, const UcPoint& knee, const UcPoint& end, double size,
                              SymbolType symbol)
{
    const int first = GetCount();
    AddSymbolLeader(tips[0], knee, end, size, symbol);
    if (symbol != SymbolType::Dot || tips.size() < 2)
        return;
    // A third of the full size as radius matches the leader's own dot, whose usual size is two
    // thirds: 150 gives a radius of 50 and a size of 100.
    for (const UcPoint& tip : tips.subspan(1))
        AddPolyline(MakeRegularPolygon(tip, kMarkCorners, GetLeaderSymbolSize(symbol) / 3, 0,
                                       PolygonSize::InnerRadius),
                    true);
    AddGroup(first);
}

void QoEntMake::AddLeader(PointSpan tips, const UcPoint& knee, const UcPoint& end, const QString& text,
                          const LeaderStyle& style, DirectionCode position)
{
    constexpr double kShortestLeader = 0.5;
    SetLayer(EntClass::DimensionLine);
    const double symbolSize = GetLeaderSymbolSize(style.symbol);
    const UcPoint tip = tips.empty() ? knee : tips[0];
    const double angle = GetLeaderAngle(tip, knee, end);
    const bool diameterTag = text == kDiameterTagText;

    UcPoint base = knee;
    // Also true of an empty `tips`, where the tip is the knee, so AddLeaderLine can rely on a
    // first tip.
    if (!IsSamePoint(tip, knee, kShortestLeader)) {
        const double usualSize = kLeaderSymbolShare * symbolSize;
        AddLeaderLine(tips, knee, end, diameterTag ? style.widthFactor.value_or(usualSize) : usualSize,
                      style.symbol);
        // A text without a bubble closes up over the room that is left for one.
        const double closeUp = (kTextGap - GetDrawingEnvironment().GetTagArcSizeFactor()) * GetTextHeight();
        // AddLeaderText adds the circle's room again, so the unmarked text ends up a quarter of a
        // height past the end.
        base = text.startsWith(kBubbleMark) ? end : GetPolarPoint(end, angle, closeUp);
    }
    if (diameterTag)
        return;

    const UcPoint farEnd = AddLeaderText(base, text, angle, position, style.widthFactor);
    if (style.secondLeaderOffset == 0)
        return;
    const double across = angle + kHalfPi;
    const UcPoint middle = GetMidPoint(end, farEnd);
    // The axis crosses the middle of the text at a right angle, so the mirrored end falls on
    // `farEnd`. The 10 only gives the axis a second point.
    const auto mirror = [&](const UcPoint& p) {
        return MirrorPoint(p, middle, GetPolarPoint(middle, across, 10));
    };
    AddSymbolLeader(GetPolarPoint(mirror(tip), across, style.secondLeaderOffset * scale), mirror(knee),
                    mirror(end), symbolSize, style.symbol);
}

void QoEntMake::AddLeaderByDirection(PointSpan tips, DirectionCode direction, const QString& text,
                                     double length, double angle, const LeaderStyle& style, double angleStep)
{
    if (tips.empty())
        return;
    if (const auto path = GetLeaderPath(tips[0], direction, length, kLandingLength * scale, angle, angleStep))
        AddLeader(tips, path->knee, path->end, text, style, direction);
}

} // namespace kestrane
