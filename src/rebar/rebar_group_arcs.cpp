// The bars of a group from the pieces of a run, curved where the run's path has arcs.
#include "geometry/arcs.h"
#include "geometry/plane.h"
#include "geometry/polyline.h"
#include "geometry/rounding.h"
#include "rebar/bar_context.h"
#include "rebar/rebar_group.h"
#include "rebar/shape_catalogue.h"

#include <limits>

namespace kestrane {
namespace {

constexpr int kArcModule = 10;
constexpr double kSameLevelTolerance = 10;

constexpr int kShapeArc = 6103;
constexpr int kShapeArcWithLeg = 6105;
constexpr int kShapeStraightArcAndLeg = 6106;
constexpr int kShapeStraightAndArc = 6108;
constexpr int kShapeArcBetweenStraights = 6111;

/// A shape and its opposite hand.
struct Handed {
    int left;
    int right;

    int Pick(bool isLeft) const { return isLeft ? left : right; }
};
// `kLegAndArc` and the two `kAlt` pairs are picked by the side of the arc, the other two by the
// direction of the bend.
constexpr Handed kLegAndArc{6113, 6107};
constexpr Handed kLegStraightArc{6118, 6109};
constexpr Handed kAltLegStraightArc{6112, 6110};
constexpr Handed kLegAndInnerArc{6116, 6117};
constexpr Handed kAltLegAndInnerArc{6114, 6115};

// Rounds to a whole number first, then to the nearest 10: 1234.4 becomes 1234 and then 1230.
int RoundToArcModule(double length)
{
    return RoundToModule(RoundToInt(length), kArcModule, RoundDirection::Nearest);
}

/// Shapes one bar for the ways in which its piece can meet one arc.
struct ArcShaper {
    UcRebar& bar;
    const GroupPiece& piece;
    bool altCodes;
    bool turnsLeft;

    int Length() const { return RoundToInt(piece.length); }
    // The bend at the start wins over the one at the end. A piece without bends gives a leg of 0
    // and an angle of 0.
    GroupPiece::Bend FirstBend() const
    {
        return piece.startBend.value_or(piece.endBend.value_or(GroupPiece::Bend{}));
    }
    int Leg() const { return static_cast<int>(FirstBend().length); }

    // Fills the segments from position 1 and leaves those beyond the list as they were; an empty
    // list changes just the code.
    void Set(int code, std::initializer_list<int> lengths) const
    {
        bar.shapeCode = code;
        int position = 0;
        for (const int length : lengths)
            bar.SetSegment(++position, length);
    }

    // The alternative codes also reset the mirroring, while the others leave the bar's mirror code
    // alone.
    void SetWithLeg(int code, int altCode, std::initializer_list<int> lengths) const
    {
        Set(altCodes ? altCode : code, lengths);
        if (altCodes)
            bar.mirrorCode = 0;
    }

    void LieWithin() const
    {
        // A straight bar keeps its segments and changes only its code. For a bent one the order
        // depends on the code set: leg before arc with the alternative codes, arc before leg
        // otherwise.
        if (bar.shapeCode == kShapeStraight)
            Set(kShapeArc, {});
        else if (altCodes)
            SetWithLeg(kShapeNone, kLegAndArc.Pick(turnsLeft), {Leg(), Length()});
        else
            Set(kShapeArcWithLeg, {Length(), Leg()});
    }

    /// One end lies on the arc, and `straight` is left at the other, which may be the bent one.
    void RunOut(int straight, bool legOnStraight, bool bendsLeft, bool arcLeft) const
    {
        // The arc takes what the straight part leaves: a length of 3000 with 1200 straight gives
        // 1800 on the arc.
        const int arc = Length() - straight;
        if (bar.shapeCode == kShapeStraight || (!legOnStraight && Leg() == 0))
            Set(kShapeStraightAndArc, {straight, arc});
        else if (legOnStraight)
            SetWithLeg(kLegStraightArc.Pick(bendsLeft), kAltLegStraightArc.Pick(arcLeft),
                       {Leg(), straight, arc});
        else
            Set(kShapeStraightArcAndLeg, {straight, arc, Leg()});
    }

    void RunThrough(int before, int after) const
    {
        const int arc = Length() - before - after;
        if (bar.shapeCode == kShapeStraight) {
            // Without a leg to tell the ends apart, the shorter straight part goes first, so the
            // bar gives the same segments from either end.
            Set(kShapeArcBetweenStraights, {std::min(before, after), arc, std::max(before, after)});
            return;
        }
        // The segments are listed from the leg on. When the bend is at the end of the piece, the
        // straight part after the arc is the one next to the leg, so the two change places.
        if (!piece.startBend)
            std::swap(before, after);
        SetWithLeg(kLegAndInnerArc.Pick(FirstBend().angle > 0), kAltLegAndInnerArc.Pick(turnsLeft),
                   {Leg(), before, arc, after});
    }
};

/// A piece equal to the bar before it is counted to that bar: as one more bar when it carries no count,
/// else with its count, since a run laid as n bars side by side gives n of each of its pieces.
void CountPieceTo(UcRebar& bar, const UcRebar& piece)
{
    const int added = std::max(piece.count, 1);
    // A bar count already below 0, or a sum beyond the largest int, gives 0 instead of an
    // overflow. The limit is tested by subtraction, so that the test itself cannot overflow.
    bar.count = bar.count < 0 || bar.count > std::numeric_limits<int>::max() - added ? 0 : bar.count + added;
}

} // namespace

// Adds to the spans already held. Distances start at `-offset`: with an offset of 1000, an arc
// that follows a first straight of 3000 starts at 2000.
void UcRebarGroup::AddArcSpansFromPath(PointSpan points, BulgeSpan bulges, double offset)
{
    // Distances are summed, since on a closed path the last point would be found at the start.
    double distance = -offset;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const double bulge = i < bulges.size() ? bulges[i] : 0;
        const auto centre = bulge == 0 ? std::nullopt : GetBulgeCenter(points[i], points[i + 1], bulge);
        // A straight segment, or one for which no centre is found, advances the distance by its
        // chord and adds no span.
        if (!centre) {
            distance += GetDistance(points[i], points[i + 1]);
            continue;
        }
        const double radius = GetDistance(*centre, points[i]);
        // The angle of an arc is four times the arctangent of its bulge, so a bulge of 1 is a half
        // circle: a radius of 1000 gives a length of about 3142.
        const double length = radius * 4 * std::atan(std::abs(bulge));
        AddArcSpan(distance, distance + length, std::copysign(RoundToInt(radius), bulge));
        distance += length;
    }
}

void UcRebarGroup::ApplyArcShape(UcRebar& bar, const GroupPiece& piece, double offset,
                                 const ArcSpan& span) const
{
    // Takes the bounds in either order and widens them by `tolerance`, with the limits themselves
    // left out: at a tolerance of 1, 1000.5 lies in 0 to 1000 but 1001 does not.
    const auto liesIn = [this](double value, double from, double to) {
        return value > std::min(from, to) - tolerance && value < std::max(from, to) + tolerance;
    };
    const double start = piece.start + offset;
    const double end = piece.end + offset;
    const bool startIn = liesIn(start, span.start, span.end);
    const bool endIn = liesIn(end, span.start, span.end);
    // The tests of the span's own ends catch a piece that runs over the whole arc with both of its
    // ends outside.
    if (!startIn && !endIn && !liesIn(span.start, start, end) && !liesIn(span.end, start, end))
        return;

    // Set before the shape is tested, so bars of other shapes get the radius too. A later arc that
    // the piece meets overwrites it.
    bar.SetRValue(1, RoundToArcModule(std::abs(span.radius)));
    // Once an arc has given the bar a curved code, further arcs stop here and change only the
    // radius.
    if (bar.shapeCode != kShapeStraight && bar.shapeCode != kShapeL)
        return;
    const ArcShaper shaper{bar, piece, altArcCodes, span.radius > 0};
    if (startIn && endIn) {
        shaper.LieWithin();
    } else if (startIn) {
        // The straight part lies beyond the arc: a piece from 4000 to 7000 on an arc from 3000 to
        // 5200 leaves 1800 straight.
        shaper.RunOut(RoundToArcModule(end - span.end), span.start > start || piece.endBend,
                      piece.endBend && piece.endBend->angle < 0, shaper.turnsLeft);
    } else if (endIn) {
        // The straight part lies before the arc here, so the sign of the bend and the side of the
        // arc are both taken the other way round.
        shaper.RunOut(RoundToArcModule(span.start - start), span.end > end || piece.startBend,
                      piece.startBend && piece.startBend->angle > 0, !shaper.turnsLeft);
    } else {
        shaper.RunThrough(RoundToInt(span.start - start), RoundToInt(end - span.end));
    }
}

UcRebar UcRebarGroup::MakeBar(double offset, const GroupPiece& piece, LegOrder order) const
{
    UcRebar bar = piece.bar;
    for (const ArcSpan& span : arcSpans)
        ApplyArcShape(bar, piece, offset, span);
    // The fit comes last, when the arcs have settled the shape code and the segments.
    GetShapeCatalogue().FitShapeToBar(bar, 0, order);
    return bar;
}

// Clears the bars and resets count and multiplier, which also ends the `kCountsFromBars` mode. The
// arc spans stay and are used by `MakeBar`, so they have to be added before this call.
int UcRebarGroup::BuildFromPieces(double offset, std::span<const GroupPiece> pieces,
                                  std::optional<double> level)
{
    bars.RemoveAll();
    count = 1;
    multiplier = 1;
    for (const GroupPiece& piece : pieces) {
        if (level && std::abs(piece.startLevel - *level) > kSameLevelTolerance)
            continue;
        UcRebar bar = MakeBar(offset, piece, LegOrder::BuiltIn);
        // Compares with the last bar only, so equal pieces with a different one between them stay
        // separate bars.
        if (!bars.IsEmpty() && bar.IsSameBar(bars.GetLast(), SameBarMode::Diameter))
            CountPieceTo(bars.GetLast(), bar);
        else
            bars.Add(std::move(bar));
    }
    return bars.GetCount();
}

int UcRebarGroup::AddFromPieces(std::span<const GroupPiece> pieces, bool merge, LegOrder order)
{
    // Diameter and shape code are not compared here, unlike the `IsSameBar` test in
    // `BuildFromPieces`.
    const auto sameDimensions = [](const UcBarGeo& a, const UcBarGeo& b) {
        return a.segments == b.segments && a.radii == b.radii && a.angles == b.angles;
    };
    for (const GroupPiece& piece : pieces) {
        UcRebar bar = MakeBar(0, piece, order);
        // The last bar may be one that was in the group before this call.
        if (merge && !bars.IsEmpty() && sameDimensions(bar, bars.GetLast()))
            CountPieceTo(bars.GetLast(), bar);
        else
            bars.Add(std::move(bar));
    }
    return bars.GetCount();
}

} // namespace kestrane
