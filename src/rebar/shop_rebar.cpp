/*
 * Turns a piece's place on the run, its levels and its bends into lengths and points in the plane.
 * The meaning of `position` depends on `alignment` and `kind`, so code that needs real ends goes
 * through `GetStart` and `GetEnd`, or `GetEndPoints` in the plane. `GetEndPoints` lays the
 * straight part on the run, and the polyline methods raise it by the levels and hang the legs on
 * it. The bend setters also keep `shapeCode` in step with the ends that still have legs.
 */
#include "rebar/shop_rebar.h"

#include "rebar/shop_rebar_list.h"

namespace kestrane {
namespace {

// Legs beyond this many at one end are left out of the sums.
constexpr int kLegsCounted = 4;
constexpr double kFlatLevelGap = 0.01;
/// A piece at an explicit point reaches this many lengths to either side.
constexpr double kExplicitReach = 5;

// Reading through this spares callers the test for a missing bend: it yields length 0 and angle 0,
// so a leg drawn from it ends on its own starting point.
PieceBend BendAt(const PieceBends& bends, int index)
{
    return bends.IsValidIndex(index) ? bends[index] : PieceBend();
}

void Resize(PieceBends& bends, int count)
{
    bends.SetCapacity(count);
    bends.Truncate(count);
}

double SumLegs(const PieceBends& bends)
{
    double sum = 0;
    for (int i = 0; i < kLegsCounted; ++i)
        sum += BendAt(bends, i).length;
    return sum;
}

/// For a piece that is left with `bends` at one end only.
void FitShapeToOneEnd(UcShopRebar& piece, const PieceBends& bends)
{
    // With two or more legs left the code stays as it was, since their number alone does not tell
    // the shape.
    if (bends.GetCount() < 2)
        piece.shapeCode = bends.IsEmpty() ? kShapeStraight : kShapeL;
}

LineSegment GetRaisedEnds(const UcShopRebar& piece, LineSegment ends)
{
    // The levels go straight onto y, whatever the direction of the run. An elevation keeps its
    // ends as they come.
    if (!piece.IsElevation()) {
        ends.start.y += piece.startLevel;
        ends.end.y += piece.endLevel;
    }
    return ends;
}

} // namespace

UcShopRebar::UcShopRebar()
{
    // The member is inherited, so it cannot stand in an initializer list and is set after the base
    // is built.
    spacing = kDefaultSpacing;
}

UcShopRebar::UcShopRebar(UcBarHead barHead, const UcBarSize& size, int shape, int barCount)
    : UcRebar(std::move(barHead), size, shape, barCount)
{
    spacing = kDefaultSpacing;
}

bool UcShopRebar::IsStanding() const
{
    return alignment == PieceAlignment::StandingFrom || alignment == PieceAlignment::StandingTo;
}

bool UcShopRebar::IsDot() const
{
    return kind == PieceKind::Dot || kind == PieceKind::DotAtPoint;
}

bool UcShopRebar::IsElevation() const
{
    return kind == PieceKind::Elevation || kind == PieceKind::ElevationAtPoint;
}

bool UcShopRebar::HasExplicitPoint() const
{
    // This rests on the order of the enum: a kind numbered 10 or more counts as placed at a point.
    return kind >= PieceKind::LineAtPoint;
}

void UcShopRebar::SetStartBendCount(int n)
{
    Resize(startBends, n);
}

void UcShopRebar::SetEndBendCount(int n)
{
    Resize(endBends, n);
}

bool UcShopRebar::SetBend(PieceBends& bends, int index, double legLength, double angle)
{
    // Nothing is added here, so the bend must already exist.
    if (index >= bends.GetCount())
        return false;
    bends[index] = {legLength, angle};
    return true;
}

void UcShopRebar::SetStartBend(double legLength, double angle)
{
    // The whole array is replaced, so a second leg at this end is lost. The other end is left
    // alone and decides between one leg and two.
    startBends = {{legLength, angle}};
    shapeCode = endBends.IsEmpty() ? kShapeL : kShapeTwoLegs;
}

void UcShopRebar::SetEndBend(double legLength, double angle)
{
    endBends = {{legLength, angle}};
    shapeCode = startBends.IsEmpty() ? kShapeL : kShapeTwoLegs;
}

void UcShopRebar::RemoveStartBends()
{
    startBends.RemoveAll();
    FitShapeToOneEnd(*this, endBends);
}

void UcShopRebar::RemoveEndBends()
{
    endBends.RemoveAll();
    FitShapeToOneEnd(*this, startBends);
}

double UcShopRebar::GetStartBendLength() const
{
    return BendAt(startBends, 0).length;
}

double UcShopRebar::GetEndBendLength() const
{
    return BendAt(endBends, 0).length;
}

double UcShopRebar::GetStartBendAngle() const
{
    return BendAt(startBends, 0).angle;
}

double UcShopRebar::GetEndBendAngle() const
{
    return BendAt(endBends, 0).angle;
}

double UcShopRebar::GetSecondStartBendLength() const
{
    return BendAt(startBends, 1).length;
}

double UcShopRebar::GetSecondEndBendLength() const
{
    return BendAt(endBends, 1).length;
}

double UcShopRebar::GetBendsLength(PieceSide side) const
{
    // A straight part of 3000 with legs of 500 and 300 gives 3800.
    if (side == PieceSide::Both)
        return length + SumLegs(startBends) + SumLegs(endBends);
    return SumLegs(side == PieceSide::Start ? startBends : endBends);
}

double UcShopRebar::GetStart() const
{
    // Dots and standing pieces take up no room along the run, so their start and end are both the
    // position. For the others, position 1000 and length 400 mean 1000 to 1400 by the start, 800
    // to 1200 by the middle and 600 to 1000 by the end.
    if (IsDot() || IsStanding() || alignment == PieceAlignment::Start)
        return position;
    return position - (alignment == PieceAlignment::Middle ? length / 2 : length);
}

double UcShopRebar::GetEnd() const
{
    if (IsDot() || IsStanding() || alignment == PieceAlignment::End)
        return position;
    return position + (alignment == PieceAlignment::Middle ? length / 2 : length);
}

void UcShopRebar::SetAlignment(PieceAlignment newAlignment)
{
    if (newAlignment == alignment)
        return;
    // The start has to be read while the old alignment still holds, because `GetStart` interprets
    // the position by it. A piece of 400 starting at 1000 gets position 1200 by its middle and
    // 1400 by its end.
    position = GetStart();
    alignment = newAlignment;
    if (alignment != PieceAlignment::Start)
        position += alignment == PieceAlignment::Middle ? length / 2 : length;
}

void UcShopRebar::PlaceFrom(double start, double newLength)
{
    alignment = PieceAlignment::Start;
    position = start;
    length = newLength;
}

void UcShopRebar::PlaceTo(double end, double newLength)
{
    alignment = PieceAlignment::End;
    position = end;
    length = newLength;
}

void UcShopRebar::SetLevels(double atStart, double atEnd)
{
    startLevel = atStart;
    endLevel = atEnd;
}

bool UcShopRebar::IsAtLevel(double level, PieceSide side) const
{
    // Naming one side waives the test of the other. The gap is exclusive: for level 100, 109
    // matches and 110 does not.
    return (side == PieceSide::End || std::abs(startLevel - level) < kSameLevelGap) &&
           (side == PieceSide::Start || std::abs(endLevel - level) < kSameLevelGap);
}

double UcShopRebar::InterpolateLevel(double runLength, double runStartLevel, double runEndLevel,
                                     double distance)
{
    // The second test also prevents a division by zero. The distance is not clamped, so one beyond
    // the run continues the slope: from 0 to 30 over 6000, 2000 gives 10 and 8000 gives 40.
    if (std::abs(runEndLevel - runStartLevel) < kFlatLevelGap || runLength == 0)
        return runStartLevel;
    return runStartLevel + (runEndLevel - runStartLevel) * distance / runLength;
}

double UcShopRebar::SetLevelsAlongRun(double runLength, double runStartLevel, double runEndLevel,
                                      double distance, double pieceLength)
{
    startLevel = InterpolateLevel(runLength, runStartLevel, runEndLevel, distance);
    return endLevel = InterpolateLevel(runLength, runStartLevel, runEndLevel, distance + pieceLength);
}

double UcShopRebar::AddToLevels(double rise)
{
    endLevel += rise;
    return startLevel += rise;
}

double UcShopRebar::GetHorizontalLength() const
{
    if (IsStanding() || IsElevation())
        return length;
    if (IsDot())
        return 1;
    // The length is measured on the slope, so 500 with a rise of 300 covers 400. A rise greater
    // than the length gives 0 instead of the root of a negative number. Equal levels return the
    // length untouched, which lets `kWholeRunLength` through to `GetEndPoints`.
    const double rise = endLevel - startLevel;
    return rise == 0 ? length : std::sqrt(std::max(length * length - rise * rise, 0.0));
}

void UcShopRebar::Reverse(double runLength, bool atEnd, bool flipAngles)
{
    // On a run of 6000, a piece from 1000 to 3000 comes to lie from 3000 to 5000. It gets position
    // 3000, or 5000 by its end when `atEnd` is set.
    if (alignment == PieceAlignment::End)
        PlaceFrom(runLength - position, length);
    else if (alignment == PieceAlignment::Start && atEnd)
        PlaceTo(runLength - position, length);
    else if (alignment == PieceAlignment::Start)
        position = runLength - position - length;

    // The legs change ends with the piece, while their angles keep their sign unless a flip is
    // asked for.
    std::swap(startBends, endBends);
    if (!flipAngles)
        return;
    for (PieceBends* bends : {&startBends, &endBends}) {
        for (PieceBend& bend : *bends)
            bend.angle = -bend.angle;
    }
}

LineSegment UcShopRebar::GetEndPoints(const UcShopRebarDB* list, const UcPoint& runStart,
                                      const UcPoint& runEnd) const
{
    const double anchor = list ? list->ToPlanPosition(position) : position;
    double span = GetHorizontalLength();
    // The marker must be replaced by a real length before the cranks are taken out below.
    if (span == kWholeRunLength)
        span = GetDistance(runStart, runEnd);
    // With a list, both ends are converted to plan and the span is their difference, so it shrinks
    // only by the cranks the piece covers. A middle-anchored piece may have more cranks on one
    // side than on the other, so its ends are converted separately and returned at once instead of
    // being laid out as two equal halves.
    if (list && alignment == PieceAlignment::End)
        span = anchor - list->ToPlanPosition(position - span);
    else if (list && alignment == PieceAlignment::Middle && !HasExplicitPoint() && list->HasCranks())
        return {GetPointTowards(runEnd, runStart, list->ToPlanPosition(position - span / 2)),
                GetPointTowards(runEnd, runStart, list->ToPlanPosition(position + span / 2))};
    else if (list)
        span = list->ToPlanPosition(position + span) - anchor;

    if (HasExplicitPoint()) {
        // Here the extents are an offset from the middle of the run. A span of 200 is drawn 1000
        // to either side, 2000 in all.
        const UcPoint centre = GetMidPoint(runStart, runEnd) + UcPoint(extentBefore, extentAfter);
        if (IsDot())
            return {centre, centre};
        // Here the position is the direction.
        return {GetPolarPoint(centre, position, -kExplicitReach * span),
                GetPolarPoint(centre, position, kExplicitReach * span)};
    }

    const double direction = kestrane::GetAngle(runStart, runEnd);
    const auto at = [&](double distance) { return GetPolarPoint(runStart, direction, distance); };
    if (IsDot())
        return {at(anchor), at(anchor)};
    if (alignment == PieceAlignment::End || alignment == PieceAlignment::StandingTo)
        return {at(anchor - span), at(anchor)};
    if (alignment == PieceAlignment::Middle)
        return {at(anchor - span / 2), at(anchor + span / 2)};
    return {at(anchor), at(anchor + span)};
}

PointList UcShopRebar::GetFirstLegsPolyline(const UcShopRebarDB* list, const UcPoint& runStart,
                                            const UcPoint& runEnd, bool tilt) const
{
    const LineSegment ends = GetEndPoints(list, runStart, runEnd);
    if (IsDot())
        return {ends.start, ends.start, ends.end, ends.end};
    const auto [start, end] = GetRaisedEnds(*this, ends);
    // Coinciding ends have no direction of their own, so the run lends its own.
    const double forward =
        start == end ? kestrane::GetAngle(runStart, runEnd) : kestrane::GetAngle(start, end);
    // The turn is added at the start and subtracted at the end, so the two legs lean as mirror
    // images. On a level bar with both legs upright, +45° spreads them outwards and -45° leans
    // them inwards over the bar.
    const double turn = !tilt ? 0 : head.barKind == BarKind::Ordinary ? kPi / 4 : -kPi / 4;
    return {GetPolarPoint(start, forward + GetStartBendAngle() + turn, GetStartBendLength()), start, end,
            GetPolarPoint(end, forward + kPi + GetEndBendAngle() - turn, GetEndBendLength())};
}

PointList UcShopRebar::GetPolyline(const UcShopRebarDB* list, const UcPoint& runStart, const UcPoint& runEnd,
                                   bool tilt) const
{
    const bool isZ = shapeCode == kShapeZ;
    const bool isU = shapeCode == kShapeTwoLegs || shapeCode == kShapeAngledUBar || shapeCode == kShapeUBar;
    const bool twoAtStart = startBends.GetCount() == 2;
    // Only these shapes with exactly two legs at one end need a second leg drawn. Everything else
    // is covered by the first legs.
    if (IsDot() || !(isZ || isU) || !(twoAtStart || endBends.GetCount() == 2))
        return GetFirstLegsPolyline(list, runStart, runEnd, tilt);

    const auto [start, end] = GetRaisedEnds(*this, GetEndPoints(list, runStart, runEnd));
    const double runAngle = kestrane::GetAngle(runStart, runEnd);
    // Two legs at the start win over two at the end, and the points then run from the far end
    // towards the start. Each angle is counted from the direction back into the part before it,
    // hence the added π. On a level run, two angles of π/2 send the first leg up and the second
    // forward, parallel to the bar.
    if (twoAtStart) {
        const double first = runAngle + startBends[0].angle;
        const UcPoint knee = GetPolarPoint(start, first, startBends[0].length);
        return {end, start, knee,
                GetPolarPoint(knee, first + kPi + startBends[1].angle, startBends[1].length)};
    }
    // A Z takes its first leg from the direction of the run, the other shapes from the slope of
    // the raised bar.
    const double back = isZ || start == end ? runAngle + kPi : kestrane::GetAngle(end, start);
    const double first = back + endBends[0].angle;
    const UcPoint knee = GetPolarPoint(end, first, endBends[0].length);
    // The sign puts the second leg of a Z on the opposite side. With both angles -π/2 on a level
    // run, the first leg goes up in either case; the second then returns over the bar, but for a Z
    // it leads on, away from it.
    const double second = first + kPi + (isZ ? -endBends[1].angle : endBends[1].angle);
    return {start, end, knee, GetPolarPoint(knee, second, endBends[1].length)};
}

} // namespace kestrane
