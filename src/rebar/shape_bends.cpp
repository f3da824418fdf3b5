/*
 * Derives the length, angle and radius of each segment of a shape's work bar, and the cut length
 * from them. GetBends takes these triples from the bend list, or has MeasurePicture tidy and
 * measure the drawn outline, where the bar's own dimensions go before the drawn ones. GetCutLength
 * adds a correction per bend to the bar's length; GetBendChain writes the triples as text, which
 * BuildBendPolyline turns into points. Schematic shapes bypass the triples in both. Segments are
 * numbered from 1 after the tidying, and the angle and radius groups are matched against those
 * numbers.
 */
#include "rebar/shape_bends.h"

#include "base/number_parse.h"
#include "base/rounding.h"
#include "geometry/angles.h"
#include "geometry/arcs.h"
#include "geometry/plane.h"
#include "geometry/rounding.h"
#include "platform/strings.h"
#include "rebar/bar_context.h"
#include "rebar/shape_formula.h"
#include "rebar/shape_record.h"

namespace kestrane {
namespace {

constexpr int kStraightOn = 180;
constexpr int kFullTurn = 360;
constexpr double kNominalTolerance = 5;
constexpr int kValuesPerBend = 3;

/// A segment of the picture.
struct DrawnSegment {
    UcPoint start;
    UcPoint end;
    double bulge = 0;

    double Chord() const { return GetDistance(start, end); }
    std::optional<UcPoint> Centre() const
    {
        return bulge == 0 ? std::nullopt : GetBulgeCenter(start, end, bulge);
    }
    int Turn() const { return bulge > 0 ? 1 : -1; }
};
using DrawnSegments = std::vector<DrawnSegment>;

/// Hoops are drawn with a short jog beside each hook, so that the two hooks do not cover each other.
void DropHookJogs(DrawnSegments& segments)
{
    const auto isJog = [](const DrawnSegment& jog, const DrawnSegment& hook) {
        // A jog is straight and shorter than a third of the hook next to it: beside a hook of 90,
        // a segment of 29 goes and one of 30 stays.
        return jog.bulge == 0 && jog.Chord() < hook.Chord() / 3;
    };
    // The segment before takes over the end of the dropped one, so no gap opens. Index 0 would
    // have no segment before it; the caller's minimum of four segments rules that out even after
    // the first jog has gone.
    const auto dropStartOf = [&](std::size_t index) {
        segments[index - 1].end = segments[index].end;
        segments.erase(segments.begin() + static_cast<int>(index));
    };
    if (isJog(segments[1], segments[0]))
        dropStartOf(1);
    if (isJog(segments[segments.size() - 2], segments.back()))
        dropStartOf(segments.size() - 2);
}

/// Takes the segments that are only drawn out of the outline, and closes the gaps.
DrawnSegments CollapseSegments(const XShapeCode& shape)
{
    // Vertex i stands for the segment from point i - 1 to point i, so numbers below 1 name no
    // segment.
    if (std::ranges::any_of(shape.collapsedVertices, [](int vertex) { return vertex < 1; }))
        ThrowArrayFault();
    const ShapePolyline& outline = shape.picture.outline;
    DrawnSegments segments;
    UcPoint shift;
    for (int i = 1; i < outline.points.GetCount(); ++i) {
        const UcPoint& start = outline.points[i - 1];
        const UcPoint& end = outline.points[i];
        // All later segments move by what was taken out. With points (0,0), (10,0), (12,0),
        // (12,50) and vertex 2 collapsed, the last segment moves by (-2,0) and starts at (10,0),
        // where the first one ends.
        if (shape.collapsedVertices.Contains(i))
            shift += start - end;
        else if (!IsSamePoint(start, end))
            segments.push_back({start + shift, end + shift, GetBulgeAt(outline.bulges, i - 1)});
    }
    // Jogs are guessed from the picture only when the shape does not list its collapsed vertices
    // itself.
    if (shape.collapsedVertices.IsEmpty() && shape.GetFamily() == ShapeFamily::Hoop && segments.size() >= 4)
        DropHookJogs(segments);
    return segments;
}

struct DrawnBend {
    int angle;
    int sign;
};

/// Of two segments of which at most one is curved; that one counts by its tangent.
DrawnBend MeasureBend(const DrawnSegment& in, const DrawnSegment& out)
{
    const UcPoint& vertex = out.start;
    const auto between = [&](const UcPoint& from, const UcPoint& to) {
        return GetVertexAngle(vertex, from, to) / kDegree;
    };
    // Stands in for the far end of the arc: a point on its tangent at the vertex, found by turning
    // the direction to the centre by a quarter turn.
    const auto tangent = [&](const DrawnSegment& arc, int turn) {
        return GetPolarPoint(vertex, GetAngle(vertex, *arc.Centre()) + turn * kHalfPi, arc.Chord());
    };
    const auto curved = [&](const UcPoint& before, const UcPoint& after, int turn) {
        return DrawnBend{turn * ClassifyBendAngle(turn > 0 ? between(before, after) : between(after, before)),
                         turn};
    };
    if (in.Centre())
        return curved(tangent(in, in.Turn()), out.end, in.Turn());
    if (out.Centre())
        return curved(in.start, tangent(out, -out.Turn()), out.Turn());

    const int side = static_cast<int>(GetPointSide(in.start, vertex, out.end));
    const double angle = std::min(between(in.start, out.end), between(out.end, in.start));
    // Legs less than 5 degrees apart fold back on each other and give 360, without a sign.
    // Otherwise the side supplies the sign, and a side of 0 makes the angle 0 as well.
    return {angle < kNominalTolerance ? kFullTurn : side * ClassifyBendAngle(angle), side};
}

/// The angle at the start of segment `number`, counted from 1.
int MeasureAngle(const XShapeCode& shape, const UcBarGeo& bar, const DrawnSegments& segments, int number)
{
    if (number == 1)
        return 0;
    const DrawnSegment& in = segments[number - 2];
    const DrawnSegment& out = segments[number - 1];
    // MeasureBend can replace only one of the two segments by its tangent, so the joint of two
    // arcs is not measured.
    if (in.Centre() && out.Centre())
        return kStraightOn;
    const DrawnBend drawn = MeasureBend(in, out);
    for (int k = 0; k < XShapeCode::kGroups; ++k) {
        const UcArrayTemplate<int>& pairs = shape.angleGroups[k];
        const int angle = bar.GetAngle(k + 1);
        // A group is a flat list of pairs of segment numbers that share one angle of the bar. With
        // an angle of 60, the pair 2,3 gives 60 at the start of segment 3, and the pair 3,2 gives
        // the supplement, 120. The sign still comes from the picture, and a bar angle of 0 leaves
        // the drawn angle in force.
        for (int i = 1; i < pairs.GetCount() && angle != 0 && drawn.sign != 0; i += 2) {
            if (pairs[i - 1] == number - 1 && pairs[i] == number)
                return drawn.sign * angle;
            if (pairs[i - 1] == number && pairs[i] == number - 1)
                return drawn.sign * (kStraightOn - angle);
        }
    }
    return drawn.angle;
}

int MeasureLength(const UcBarGeo& bar, const DrawnSegment& segment, int number)
{
    // A dimension of 0 counts as not given. The drawn length then serves: radius times sweep,
    // truncated, for an arc, and the rounded chord for a straight segment.
    if (const int length = bar.GetSegment(number))
        return length;
    const auto centre = segment.Centre();
    return centre
               ? TruncateToInt(GetDistance(*centre, segment.start) * std::abs(GetBulgeSweep(segment.bulge)))
               : RoundToInt(segment.Chord());
}

int MeasureRadius(const XShapeCode& shape, const UcBarGeo& bar, const DrawnSegment& segment, int number)
{
    for (int k = 0; k < XShapeCode::kGroups; ++k) {
        if (shape.radiusGroups[k].Contains(number) && bar.GetRValue(k + 1) != 0)
            return bar.GetRValue(k + 1);
    }
    const auto centre = segment.Centre();
    return centre ? TruncateToInt(GetDistance(*centre, segment.start)) : 0;
}

/// From the bend list if the shape has one, else from its picture.
std::optional<std::vector<BendSegment>> GetBends(const XShapeCode& shape)
{
    if (shape.bendList.IsEmpty())
        return MeasurePicture(shape);
    const auto value = [&](int i) {
        // Items missing from the last triple count as 0, so a list of four gives two segments, the
        // second with a length only.
        return shape.bendList.IsValidIndex(i) ? EvaluateForWorkBar(shape.bendList[i], shape.workBar) : 0;
    };
    std::vector<BendSegment> bends;
    for (int i = 0; i < shape.bendList.GetCount(); i += kValuesPerBend)
        bends.push_back({value(i), value(i + 1), value(i + 2)});
    return bends;
}

double SumCountedCorrections(const UcArrayTemplate<QString>& bendList, int diameter)
{
    // Such a list alternates an angle and its count: "$90", "2" at diameter 10 gives 2 * -15.02 =
    // -30.04. The first item alone decides whether the list is of this kind, and a last angle
    // without a count is passed over.
    if (bendList.IsEmpty() || !bendList.GetFirst().startsWith(u'$'))
        return 0;
    double sum = 0;
    for (int i = 1; i < bendList.GetCount(); i += 2)
        sum += ParseInt(bendList[i]) * GetBendCorrection(diameter, ParseInt(bendList[i - 1].mid(1)));
    return sum;
}

/// The bend radii are by millimetres, which a bar number or a wire code is not.
int GetMillimetreDiameter(const UcBarSize& size)
{
    // Above this limit the value is taken as hundredths of a millimetre.
    if (size.diameter > kLargestBarDiameter)
        return RoundAbsToInt(size.diameter / 100.0);
    const bool numbered = BarContext::Current().GetStandard() == BarStandard::ASTM;
    return numbered ? RoundAbsToInt(GetBarTable().GetNominalDiameterOfBar(size)) : size.diameter;
}

BendSegment ParseBend(const QString& item)
{
    const QStringList values = item.split(u',');
    if (values.size() < kValuesPerBend)
        ThrowArrayFault();
    return {ParseInt(values[0]), ParseInt(values[1]), ParseInt(values[2])};
}

} // namespace

int GetBendRadius(int diameter)
{
    struct Step {
        int largestDiameter;
        int radius;
    };
    constexpr Step kSteps[] = {{10, 30},  {13, 40},  {16, 50},  {19, 60},  {22, 70},  {25, 80},
                               {29, 120}, {32, 130}, {35, 140}, {38, 200}, {41, 210}, {51, 250}};
    constexpr int kLargestRadius = 300;
    // Finds the first step that reaches the diameter, so the steps must stay in ascending order:
    // 12 falls to the step of 13 and gets 40, while 52 is past the last step and gets 300.
    const auto step = std::ranges::lower_bound(kSteps, diameter, {}, &Step::largestDiameter);
    return step == std::end(kSteps) ? kLargestRadius : step->radius;
}

double GetBendCorrection(int diameter, int angle)
{
    if (angle == 0 || angle == kStraightOn)
        return 0;
    // The arc along the bar's axis replaces the two legs of the corner. Diameter 10 has an axis
    // radius of 35, so at 90 degrees the arc is 54.98, the corner 70 and the correction -15.02. At
    // 135 the tangent shortens the corner to 28.99 against an arc of 27.49, which leaves -1.51. A
    // return hook turns by 180 degrees and adds 39.96.
    const double axisRadius = diameter / 2.0 + GetBendRadius(diameter);
    const double turn = angle == kFullTurn ? kPi : kPi - angle * kDegree;
    const bool obtuse = angle > 90 && angle != kFullTurn;
    return axisRadius * turn - 2 * axisRadius * (obtuse ? std::tan(turn / 2) : 1);
}

int ClassifyBendAngle(double degrees)
{
    // Angles beyond 185 are classified by their mirror image and come back above 180: 268 becomes
    // 92, then 90, then 270.
    if (degrees > kStraightOn + kNominalTolerance)
        return kFullTurn - ClassifyBendAngle(kFullTurn - degrees);
    struct Class {
        int angle;
        double tolerance;
    };
    // The first match wins. The ranges touch at 75 and 105, and with 90 last these go to 45 and
    // 135. Below 15, and between 165 and 175, nothing matches.
    constexpr Class kClasses[] = {{kStraightOn, kNominalTolerance}, {45, 30}, {135, 30}, {90, 15}};
    const auto found = std::ranges::find_if(
        kClasses, [&](const Class& c) { return std::abs(degrees - c.angle) <= c.tolerance; });
    return found == std::end(kClasses) ? 0 : found->angle;
}

std::optional<std::vector<BendSegment>> MeasurePicture(const XShapeCode& shape)
{
    const DrawnSegments segments = CollapseSegments(shape);
    if (segments.empty())
        return std::nullopt;
    // The formulas work on a copy, so the shape's own work bar keeps its values.
    UcBarGeo bar = shape.workBar;
    shape.EvaluateFormulaArrays(bar);
    std::vector<BendSegment> bends;
    for (const DrawnSegment& segment : segments) {
        const int number = static_cast<int>(bends.size()) + 1;
        bends.push_back({MeasureLength(bar, segment, number), MeasureAngle(shape, bar, segments, number),
                         MeasureRadius(shape, bar, segment, number)});
    }
    return bends;
}

int GetCutLength(const XShapeCode& shape)
{
    double length = shape.workBar.GetLength();
    if (length == 0)
        return 0;
    const int diameter = GetMillimetreDiameter(shape.workBar.barSize);
    // The half added before rounding pushes the length up: 969.2 becomes 969.7 and then 970.
    if (shape.IsSchematic())
        return RoundToInt(length + SumCountedCorrections(shape.bendList, diameter) + 0.5);
    const auto bends = GetBends(shape);
    if (!bends)
        return 0;
    for (const BendSegment& bend : *bends) {
        // An angle between 180 and 360 is corrected as its mirror image, 270 as 90. 360 itself
        // must stay, since it means the return hook.
        const int angle = std::abs(bend.angle);
        length +=
            GetBendCorrection(diameter, angle > kStraightOn && angle < kFullTurn ? kFullTurn - angle : angle);
    }
    return RoundToInt(length + 0.5);
}

QString GetBendChain(const XShapeCode& shape)
{
    if (shape.IsSchematic())
        return u"0,0,0"_s;
    QStringList items;
    for (const BendSegment& bend : GetBends(shape).value_or(std::vector<BendSegment>()))
        items << u"%1,%2,%3"_s.arg(bend.length).arg(bend.angle).arg(bend.radius);
    return items.join(u':');
}

PointList BuildBendPolyline(const QString& chain)
{
    PointList points{UcPoint()};
    // The direction from the last point back along the bar.
    double back = 0;
    // Lives outside the loop because the check at the end needs the last bend.
    BendSegment bend;
    for (const QString& item : chain.split(u':', Qt::SkipEmptyParts)) {
        bend = ParseBend(item);
        const UcPoint from = points.GetLast();
        // The angle is laid off from the direction back along the bar. For "100,0,0:50,90,0" the
        // first leg ends at (100,0) and `back` is 180 degrees; adding 90 points the second leg
        // down, to (100,-50).
        const double ahead = (points.GetCount() == 1 && bend.radius != 0 ? kPi : back) + bend.angle * kDegree;
        if (bend.radius == 0) {
            points.Add(GetPolarPoint(from, ahead, bend.length));
            // An angle of 0 runs straight on where it is not the first.
            if (bend.angle == 0 && points.GetCount() > 2)
                points.GetLast() = GetPolarPoint(from, ahead, -bend.length);
            else
                back = ahead + kPi;
            continue;
        }
        const int turn = bend.angle < 0 ? -1 : 1;
        // A closed ring has no bulge, so it is left a degree open.
        const double sweep =
            turn * std::min(static_cast<double>(bend.length) / bend.radius, kTwoPi - kDegree);
        const UcPoint centre = GetPolarPoint(from, ahead + turn * kHalfPi, bend.radius);
        // The bulge belongs to the point where the arc starts, and is the tangent of a quarter of
        // the sweep.
        points.GetLast().z = std::tan(sweep / 4);
        points.Add(GetPolarPoint(centre, GetAngle(centre, from) + sweep, bend.radius));
        back = ahead + sweep + kPi;
    }
    // A lone segment that ends off the x axis is turned onto it; it keeps its chord, and the bulge
    // at the origin.
    if (points.GetCount() == 2 && std::abs(points[1].y) > 1 && bend.angle < kStraightOn)
        points[1] = {GetDistance(points[0], points[1]), 0};
    return points;
}

} // namespace kestrane
