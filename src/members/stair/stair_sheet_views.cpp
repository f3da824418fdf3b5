// The bars of the stair drawing's plan views and of its bar detail list: which bars each view draws, with
// which specification of the schedule type, their counts, anchors and tags.

#include "members/stair/stair_sheet.h"

#include "geometry/bar_count.h"
#include "geometry/cleanup.h"
#include "geometry/extents.h"
#include "geometry/poly_set.h"
#include "schedule/stair_type.h"

#include <cmath>

namespace kestrane {

namespace {

namespace kind = stair_bar_kind;

/// The points of a distribution line carry this in z.
constexpr double kDistributionMark = -999;
/// The bottom copy of an item lies this many text heights beside the top one.
constexpr double kLayerCopyShift = 4;
// Develop takes a segment whose x changes by less than this for a bent leg and draws it sideways.
// The limit applies before the plan factor, so the drawing's scale does not affect it.
constexpr double kLegTolerance = 1;
// Both gaps are in text heights, so the detail list keeps its proportions when the text size
// changes.
constexpr double kDetailGap = 10;
constexpr double kDetailBelowPlan = 3;
/// The count of the bar detail list's items has no layer.
constexpr BarLocation kDetailLocation{-3};

UcPoint Unit(const UcPoint& from, const UcPoint& to)
{
    // Coincident points give the x axis instead of a division by zero, so callers get a direction
    // of length one even for a degenerate side or face.
    const double length = GetDistance(from, to);
    return length > 0 ? (to - from) * (1 / length) : UcPoint(1, 0);
}

/// To the left of a direction.
UcPoint Left(const UcPoint& direction)
{
    return {-direction.y, direction.x, 0};
}

// The second test is a range, so it relies on the order of the kind constants: a kind numbered
// between kCranked and kEndHooked is included without being named here.
bool IsStepOrNegative(int barKind)
{
    return barKind < 0 || (barKind >= kind::kCranked && barKind <= kind::kEndHooked);
}

// Moves x and y but leaves z alone, because a distribution line carries its mark there and has to
// stay recognisable after it is shifted.
void Shift(StairBar& bar, const UcPoint& by)
{
    for (UcPoint& p : bar.points) {
        p.x += by.x;
        p.y += by.y;
    }
}

bool AreSame(StairBarSize a, StairBarSize b)
{
    return a.diameter == b.diameter && a.spacing == b.spacing;
}

} // namespace

std::optional<PartSectionFrame> StairSheet::Frame(int section) const
{
    // The section number is cast straight to a StairPart. In these views 0 and 2 are the flights
    // and 1 and 3 the landings, so the enumeration must keep that order. The result can be empty
    // and has to be tested before use.
    return stair_.GetPartSectionFrame(static_cast<StairPart>(section));
}

int StairSheet::CountSectionBars(int section) const
{
    const StairBarGroupList& list = rebar_.GetGroups(0, section);
    int count = 0;
    // Counts the groups at odd indices and passes over the even ones: a list of five groups adds
    // up groups 1 and 3. A list with fewer than two groups gives 0.
    for (int g = 1; g < list.GetCount(); g += 2)
        count += list[g].barCount;
    return count;
}

StairBarSpec StairSheet::MakeSpec(StairBarSize size, BarLocation location) const
{
    StairBarSpec spec;
    spec.memberKind = static_cast<int>(MemberKind::Stair);
    spec.diameter = size.diameter;
    spec.spacing = size.spacing;
    spec.location = location;
    // One item without a layer stands for the top and the bottom bars together, hence the 2. Items
    // of a single layer, and those with the detail list's own location, get 1. The count is left
    // for the caller to fill in.
    spec.multiplier = location == BarLocation::None ? 2 : 1;
    return spec;
}

// Calls draw once if both layers have the same diameter and spacing, otherwise first for the top
// and then for the bottom. The combined call passes top as true, so hooks and anchor lengths are
// then those of the top layer. The callback has to set the count and draw the item itself.
void StairSheet::DrawPair(StairBarSet set, int group,
                          const std::function<void(bool top, StairBarSpec& spec)>& draw)
{
    const StairBarSize top = rebar_.GetBarSpec(set, group, true);
    const StairBarSize bottom = rebar_.GetBarSpec(set, group, false);
    if (AreSame(top, bottom)) {
        StairBarSpec spec = MakeSpec(top, BarLocation::None);
        draw(true, spec);
        return;
    }
    StairBarSpec upper = MakeSpec(top, BarLocation::Top);
    draw(true, upper);
    StairBarSpec lower = MakeSpec(bottom, BarLocation::Bottom);
    draw(false, lower);
}

void StairSheet::DrawItem(std::span<const StairBar* const> bars, const StairBarSpec& spec, const UcPolySet& extra,
                          StairItemMode mode)
{
    DrawStairBarItem(bars, items_, drawing_, spec, extra, mode);
}

StairBar StairSheet::MakeWallEndBar(const UcPoint& from, const UcPoint& to, int wall, bool top,
                                    const StairPlanPlacement& plan, bool wallAtStart) const
{
    // The points are put into the plan first, so embedment and hook must be multiplied by the plan
    // factor to match them. A negative wall number means no wall: the bar then ends at the given
    // point without embedment or hook.
    const UcPoint a = plan(from);
    const UcPoint b = plan(to);
    const UcPoint along = Unit(a, b);
    // Hooks are folded flat into the plan, to the left of the bar for the top layer and to the
    // right for the bottom one. On a bar running along (1, 0) the top hook points to (0, 1) and
    // the bottom hook to (0, -1).
    const UcPoint down = top ? Left(along) : Left(along) * -1;
    StairBar bar;
    const double embedment = wall >= 0 ? rebar_.GetWallEmbedment(wall) * plan.factor : 0;
    const double hook = wall >= 0 ? rebar_.GetWallHookLength(wall, top) * plan.factor : 0;
    // The bar gets two points, or three with a hook, whose tip is then the outermost point at the
    // wall's end. DrawLappedCrossBar picks points by this order when it joins two such bars.
    if (wallAtStart) {
        const UcPoint start = a - along * embedment;
        if (hook > 0)
            bar.points.Add(start + down * hook);
        bar.points.Add(start);
        bar.points.Add(b);
    } else {
        const UcPoint end = b + along * embedment;
        bar.points.Add(a);
        bar.points.Add(end);
        if (hook > 0)
            bar.points.Add(end + down * hook);
    }
    return bar;
}

// The ends must already be in plan coordinates, since no placement is applied here.
StairBar StairSheet::MakeDistributionLine(const UcPoint& from, const UcPoint& to) const
{
    StairBar line;
    line.points.Add({from.x, from.y, kDistributionMark});
    line.points.Add({to.x, to.y, kDistributionMark});
    return line;
}

// Unfolds a bar given in the section into the plan, segment by segment from its first point.
// Sloping segments keep their true length along the part, and bent legs are laid out sideways.
// With factor 1, a segment of (300, 400) advances 500 along the part, and one of (0, -150) goes
// 150 to the side.
StairBar StairSheet::Develop(const StairBar& bar, int section, double position, bool top,
                             const StairPlanPlacement& plan) const
{
    StairBar out;
    out.barKind = bar.barKind;
    const std::optional<PartSectionFrame> frame = Frame(section);
    if (!frame || bar.points.IsEmpty())
        return out;
    UcPoint p0 = frame->p0;
    UcPoint p1 = frame->p1;
    UcPoint q0 = frame->q0;
    // Clearing z keeps the directions horizontal; for a rising flight they would otherwise contain
    // part of its slope.
    p0.z = p1.z = q0.z = 0;
    const UcPoint across = Unit(p0, p1);
    const UcPoint along = Unit(p0, q0);
    const UcPoint turnedAlong = plan.Turn(along);
    // The side depends on the layer alone. Because leg lengths are taken as positive, legs at both
    // ends of a bar turn to the same side whether they go up or down in the section.
    const UcPoint down = top ? Left(turnedAlong) : Left(turnedAlong) * -1;
    UcPoint at = plan(p0 + across * position + along * bar.points[0].x);
    out.points.Add(at);
    for (int i = 0; i + 1 < bar.points.GetCount(); ++i) {
        const UcPoint d = bar.points[i + 1] - bar.points[i];
        const double length = std::hypot(d.x, d.y) * plan.factor;
        // Repeated points add nothing, so the result may have fewer points than the bar, down to a
        // single one.
        if (length == 0)
            continue;
        if (std::abs(d.x) < kLegTolerance)
            at = at + down * length;
        else
            at = at + turnedAlong * (d.x > 0 ? length : -length);
        out.points.Add(at);
    }
    return out;
}

// Short-direction views.

void StairSheet::DrawCrossBar(int flight, const StairPlanPlacement& plan)
{
    UcPoint aStart, aEnd, bStart, bEnd;
    stair_.GetFlightFaces(flight, aStart, aEnd, bStart, bEnd);
    // From the well to the flight's far wall on its outer side, whichever way the stair turns.
    const FlightSide outer = stair_.GetOuterSide(flight);
    // Tells which end of face A is the outer one by comparing points exactly, so the outer side's
    // point has to be the same value as the face's end.
    const bool outerAtEnd = outer.onA == aEnd;
    // The bar lies a third of the way from face A to face B, while the distribution line joins the
    // middles of the faces; the two therefore cross instead of sharing an end.
    const UcPoint at = aStart + (bStart - aStart) * (1.0 / 3);
    const UcPoint atEnd = aEnd + (bEnd - aEnd) * (1.0 / 3);
    const UcPoint from = outerAtEnd ? at : atEnd;
    const UcPoint to = outerAtEnd ? atEnd : at;
    // Holds the free end back from the well by the cover. The other end stays on the wall face,
    // because MakeWallEndBar extends it into the wall.
    const UcPoint inward = Unit(from, to) * rebar_.stairCover;
    const int farWall = flight == 0 ? 1 : 3;
    const double length = rebar_.GetFlightSoffitLength(flight > 0);
    const double u = TextHeight();
    DrawPair(StairBarSet::Second, 0, [&](bool top, StairBarSpec& spec) {
        StairBar bar = MakeWallEndBar(from + inward, to, farWall, top, plan, false);
        StairBar line = MakeDistributionLine(plan(GetMidPoint(aStart, aEnd)), plan(GetMidPoint(bStart, bEnd)));
        if (!top) {
            const UcPoint shift = plan.Turn(Unit(aStart, bStart)) * (kLayerCopyShift * u);
            Shift(bar, shift);
            Shift(line, shift);
        }
        spec.count = GetBarCount(length, spec.spacing, BarCountMode::Spaces);
        const StairBar* const bars[] = {&line, &bar};
        DrawItem(bars, spec, {}, StairItemMode::Plan);
    });
}

void StairSheet::DrawLappedCrossBar(const UcPoint& start, const UcPoint& end, int startWall, int endWall,
                                    const StairPlanPlacement& plan, double length)
{
    const double u = TextHeight();
    // With a hook at both walls the bar is drawn as two lapped pieces, otherwise as one. The top
    // hooks decide this for both layers, so the two copies have the same number of pieces.
    const bool bothHooked = rebar_.GetWallHookLength(startWall, true) > 0 && rebar_.GetWallHookLength(endWall, true) > 0;
    DrawPair(StairBarSet::Second, 0, [&](bool top, StairBarSpec& spec) {
        spec.count = GetBarCount(length, spec.spacing, BarCountMode::Spaces);
        std::vector<StairBar> pieces;
        if (bothHooked) {
            const UcPoint middle = GetMidPoint(start, end);
            // Each piece runs half the lap past the middle: with a lap of 600 both reach 300
            // beyond it and overlap by 600.
            const UcPoint half = Unit(start, end) * (rebar_.lapLength3 / 2.0);
            pieces.push_back(MakeWallEndBar(start, middle + half, startWall, top, plan, true));
            pieces.push_back(MakeWallEndBar(middle - half, end, endWall, top, plan, false));
            const UcPoint along = Unit(plan(start), plan(end));
            const bool horizontal = std::abs(along.y) < std::abs(along.x);
            // The second piece moves half a text height across the bar's main direction, as the
            // lapped lengths would otherwise coincide and look like one line.
            Shift(pieces[1], horizontal ? UcPoint(0, u / 2) : UcPoint(u / 2, 0));
        } else {
            StairBar bar = MakeWallEndBar(start, end, endWall, top, plan, false);
            const StairBar atStart = MakeWallEndBar(start, end, startWall, top, plan, true);
            // The last but one point of atStart is the embedded start, whether or not a hook tip
            // precedes it. It replaces the plain start before the tip is inserted, since the
            // insertion moves the indices.
            bar.points[0] = atStart.points[atStart.points.GetCount() - 2];
            if (atStart.points.GetCount() == 3)
                bar.points.InsertAt(0, atStart.points[0]);
            pieces.push_back(std::move(bar));
        }
        if (!top) {
            const UcPoint shift = Left(Unit(plan(start), plan(end))) * (kLayerCopyShift * u);
            for (StairBar& piece : pieces)
                Shift(piece, shift);
        }
        // The pointers are collected once the pieces are complete and shifted; adding a piece
        // later could move the vector's storage and leave them dangling.
        std::vector<const StairBar*> bars;
        for (const StairBar& piece : pieces)
            bars.push_back(&piece);
        DrawItem(bars, spec, {}, StairItemMode::Plan);
    });
}

void StairSheet::DrawLandingBars(int section, const StairPlanPlacement& plan)
{
    std::vector<const StairBar*> main;
    std::vector<const StairBar*> anchored;
    rebar_.CollectTypicalBars(0, section, main, anchored, RbStair::BarSide::All);
    const StairBarGroupList& list = rebar_.GetGroups(0, section);
    // Without main bars there is nothing to draw, and the position below is read from group 1,
    // which needs at least two groups.
    if (main.empty() || list.GetCount() < 2)
        return;
    const double position = RbStair::GetGroupPosition(list[1], -1);
    const PartWallPositions walls = GetPartWallPositions(stair_, static_cast<StairPart>(section));
    const double u = TextHeight();
    DrawPair(StairBarSet::First, 0, [&](bool top, StairBarSpec& spec) {
        std::vector<StairBar> developed;
        for (const StairBar* bar : main) {
            developed.push_back(Develop(*bar, section, position, top, plan));
            if (!top)
                Shift(developed.back(), UcPoint(0, -kLayerCopyShift * u));
        }
        spec.count = CountSectionBars(section);
        // The anchor table is read before the wall number is tested, so the index is clamped to 0;
        // a negative wall still ends up with an anchor length of 0.
        spec.anchorStart = rebar_.wallEndAnchor[std::max(walls.start, 0)] != 0 && walls.start >= 0
                               ? rebar_.GetWallNeckAnchorLength(walls.start, top)
                               : 0;
        spec.anchorEnd = walls.end >= 0 && rebar_.wallEndAnchor[walls.end] != 0
                             ? rebar_.GetWallNeckAnchorLength(walls.end, top)
                             : 0;
        std::vector<const StairBar*> bars;
        for (const StairBar& bar : developed)
            bars.push_back(&bar);
        DrawItem(bars, spec, {}, StairItemMode::Plan);
    });
}

void StairSheet::DrawLandingCrossBar(int section, const StairPlanPlacement& plan)
{
    const std::optional<PartSectionFrame> frame = Frame(section);
    if (!frame)
        return;
    UcPoint p0 = frame->p0, p1 = frame->p1, q0 = frame->q0, q1 = frame->q1;
    p0.z = p1.z = q0.z = q1.z = 0;
    const UcPoint from = GetMidPoint(p0, q0);
    const UcPoint to = GetMidPoint(p1, q1);
    // From the end line of the flight that reaches the landing to the landing's far wall, where that flight
    // ends.
    const StairPart reaching = section == 1 ? StairPart::Flight0 : StairPart::Flight1;
    const int farWall = GetPartWallPositions(stair_, reaching).end;
    const double width = GetDistance(p0, q0);
    const double u = TextHeight();
    DrawPair(StairBarSet::First, 0, [&](bool top, StairBarSpec& spec) {
        StairBar bar = MakeWallEndBar(from, to, farWall, top, plan, false);
        if (!top)
            Shift(bar, plan.Turn(Unit(p0, q0)) * (kLayerCopyShift * u));
        spec.count = GetBarCount(width, spec.spacing, BarCountMode::Spaces);
        const StairBar* const bars[] = {&bar};
        DrawItem(bars, spec, {}, StairItemMode::Plan);
    });
}

int StairSheet::DrawShortBarsView(int flight, const StairPlanPlacement& plan)
{
    const StairType type = stair_.GetStairType();
    const bool parallelC = stair_.GetTypeKind() == StairTypeKind::ParallelFlights;
    const auto lapped = [&](int startWall, int endWall) {
        UcPoint aStart, aEnd, bStart, bEnd;
        stair_.GetFlightFaces(flight, aStart, aEnd, bStart, bEnd);
        const UcPoint from = aStart + (bStart - aStart) * (1.0 / 3);
        const UcPoint to = aEnd + (bEnd - aEnd) * (1.0 / 3);
        DrawLappedCrossBar(from, to, startWall, endWall, plan, rebar_.GetFlightSoffitLength(flight > 0));
    };
    // Type A has one bar from the well to the far wall. In the other types the bar spans between
    // two walls: an angled type C has its own pair for each flight, a parallel one uses 4 and 5
    // for both, and the remaining types draw it with flight 0 alone.
    if (type == StairType::A)
        DrawCrossBar(flight, plan);
    else if (type == StairType::C && !parallelC)
        flight == 0 ? lapped(2, 4) : lapped(1, 5);
    else if (type == StairType::C || flight == 0)
        lapped(4, 5);
    if (type != StairType::A)
        return 1;
    const int section = flight == 0 ? 1 : 3;
    DrawLandingBars(section, plan);
    DrawLandingCrossBar(section, plan);
    std::vector<const StairBar*> main;
    std::vector<const StairBar*> anchored;
    const int count = rebar_.CollectTypicalBars(0, section, main, anchored, RbStair::BarSide::All);
    const bool hasBars = rebar_.GetGroups(0, section).GetCount() > 1;
    // Gives 0 if the landing has anchored bars, or has bar groups but no typical or main bars to
    // represent them. A landing without groups counts as shown.
    return (!anchored.empty() || (hasBars && (count == 0 || main.empty()))) ? 0 : 1;
}

// Long-direction views.

int StairSheet::DrawLongBarsView(int flight, bool upperPart, const StairPlanPlacement& plan)
{
    const StairType type = stair_.GetStairType();
    if (flight == 1 && (type == StairType::B || stair_.IsAngledTypeC()))
        return 1;
    const int section = flight == 0 ? 0 : 2;
    // The connecting bars lie at the flight's upper end, which the lists call its lower side.
    const RbStair::BarSide side = upperPart ? RbStair::BarSide::Lower : RbStair::BarSide::Upper;
    std::vector<const StairBar*> main;
    std::vector<const StairBar*> anchored;
    const int typical = rebar_.CollectTypicalBars(0, section, main, anchored, side);
    const StairBarGroupList& list = rebar_.GetGroups(0, section);
    if (list.GetCount() < 2)
        return 1;
    const int marks = static_cast<int>(main.size());
    // Only affects the result, not the drawing: with three marks in the upper part all three are
    // still drawn, but the view returns 0. The lower part needs exactly one mark, the upper part
    // allows up to two.
    const bool shown = anchored.empty() && typical != 0 && (upperPart ? marks <= 2 : marks == 1);
    const double position = RbStair::GetGroupPosition(list[1], -1);
    const PartWallPositions walls = GetPartWallPositions(stair_, static_cast<StairPart>(section));
    const int count = CountSectionBars(section);
    const double u = TextHeight();
    for (const StairBar* mark : main) {
        const bool connecting = mark->barKind == kind::kFlightMain || mark->barKind == kind::kFlightLapEnd;
        const bool anchoredAtEnd = mark->barKind == kind::kFlightMain || mark->barKind == kind::kFlightEnd;
        // DetailFamily makes the same choice of set for the detail list; the two have to be
        // changed together, or a bar would get different specifications in the two places.
        const StairBarSet set = upperPart && connecting ? StairBarSet::Second : StairBarSet::First;
        DrawPair(set, 1, [&](bool top, StairBarSpec& spec) {
            StairBar bar = Develop(*mark, section, position, top, plan);
            // Also guards the frame used below: Develop returns points only if the section has a
            // frame, so past this test it can be dereferenced.
            if (bar.points.GetCount() < 2)
                return;
            if (!top)
                Shift(bar, Left(plan.Turn(Unit(Frame(section)->p0, Frame(section)->q0))) * (kLayerCopyShift * u));
            spec.count = count;
            // Bars of these kinds count once even if both layers share one specification, where
            // MakeSpec has set the multiplier to 2.
            if (IsStepOrNegative(mark->barKind))
                spec.multiplier = 1;
            if (upperPart && anchoredAtEnd && walls.end >= 0 && rebar_.wallEndAnchor[walls.end] != 0)
                spec.anchorEnd = rebar_.GetWallNeckAnchorLength(walls.end, top);
            UcPolySet extra;
            extra.AddPolyline(PointList{bar.points[0], bar.points.GetLast()});
            const StairBar* const bars[] = {&bar};
            DrawItem(bars, spec, extra, upperPart ? StairItemMode::Connecting : StairItemMode::WithPlanLine);
        });
    }
    return shown ? 1 : 0;
}

// The reinforcing bars.

void StairSheet::DrawReinforcingBar(const UcPoint& start, const UcPoint& end, int startWall, int endWall,
                                    const StairPlanPlacement& plan)
{
    // Without a schedule type two bars of diameter 13 are assumed in each layer. Index 0 is the
    // top layer and index 1 the bottom one.
    const MbStairType* type = rebar_.stairType;
    const std::array<int, 2> diameters = type ? type->endDia : std::array{13, 13};
    const std::array<int, 2> counts = type ? type->endCount : std::array{2, 2};
    const UcPoint middle = GetMidPoint(start, end);
    const UcPoint half = Unit(start, end) * (rebar_.lapLength3 / 2.0);
    const double u = TextHeight();
    const auto draw = [&](bool top, StairBarSpec spec) {
        StairBar first = MakeWallEndBar(start, middle + half, startWall, top, plan, true);
        StairBar second = MakeWallEndBar(middle - half, end, endWall, top, plan, false);
        // Separates the lapped pieces by half a text height. The bottom copy moves by eight times
        // this, which is the usual four text heights beside the top one.
        const UcPoint apart = Left(Unit(plan(start), plan(end))) * (u / 2);
        Shift(second, apart);
        if (!top) {
            Shift(first, apart * (2 * kLayerCopyShift));
            Shift(second, apart * (2 * kLayerCopyShift));
        }
        const StairBar* const bars[] = {&first, &second};
        DrawItem(bars, spec, {}, StairItemMode::Plan);
    };
    // DrawPair does not serve here, because the counts are given directly instead of following
    // from a spacing. Layers with equal diameter and count share one item, whose multiplier of 2
    // covers the second layer.
    if (diameters[0] == diameters[1] && counts[0] == counts[1]) {
        StairBarSpec spec = MakeSpec({diameters[0], 0}, BarLocation::None);
        spec.count = counts[0];
        draw(true, spec);
        return;
    }
    for (const bool top : {true, false}) {
        const int i = top ? 0 : 1;
        StairBarSpec spec = MakeSpec({diameters[i], 0}, top ? BarLocation::Top : BarLocation::Bottom);
        spec.count = counts[i];
        draw(top, spec);
    }
}

int StairSheet::DrawReinforcingBarsView(int flight, const StairPlanPlacement& plan)
{
    const StairType type = stair_.GetStairType();
    if (flight == 1 && type == StairType::B)
        return 1;
    // The flights' ends and the level steps put vertices on the landing's straight sides: each side whole.
    PointList landing = stair_.GetLandingOutline(flight == 0 ? 1 : 0);
    RemoveCollinearVertices(landing);
    if (landing.GetCount() < 3)
        return 1;
    // The edge of the landing beside the flight, as the plan shows it.
    const bool angled = stair_.IsAngledTypeC();
    // The first side is taken whatever its value, as the values can all be negative.
    int best = -1;
    double bestValue = 0;
    const UcPoint centre = GetExtents(landing).Center();
    for (int i = 0; i + 1 < landing.GetCount(); ++i) {
        const UcPoint m = plan(GetMidPoint(landing[i], landing[i + 1]));
        // Compares the sides' middles as placed in the plan: the rightmost side wins for flight 0,
        // the leftmost for flight 1, or the lowest if the stair is angled. Equal values keep the
        // earlier side.
        const double value = flight == 0 ? m.x : (angled ? -m.y : -m.x);
        if (best < 0 || value > bestValue) {
            best = i;
            bestValue = value;
        }
    }
    UcPoint start = landing[best];
    UcPoint end = landing[best + 1];
    // One text height in the drawing, converted back to the stair's own units because the
    // placement is applied later. A text height of 3 at a factor of 0.02 gives 150.
    const double inside = TextHeight() / plan.factor;
    const UcPoint toCentre = Unit(GetMidPoint(start, end), centre);
    start = start + toCentre * inside;
    end = end + toCentre * inside;
    int startWall = 4;
    int endWall = 5;
    if (type == StairType::A) {
        const PartWallPositions walls = GetPartWallPositions(stair_, flight == 0 ? StairPart::Landing1 : StairPart::Landing0);
        // startWall belongs to the side's first vertex and endWall to its second, so this
        // assignment depends on the direction in which the landing's outline runs.
        startWall = flight == 0 ? walls.end : walls.start;
        endWall = flight == 0 ? walls.start : walls.end;
    } else if (angled) {
        startWall = flight == 0 ? 2 : 1;
    }
    DrawReinforcingBar(start, end, startWall, endWall, plan);
    return 1;
}

// The bar detail list.

StairBarSize StairSheet::DetailFamily(int barKind, bool flight) const
{
    if (!flight)
        return rebar_.GetBarSpec(StairBarSet::First, 0, false);
    // As the long-direction views draw them: the connecting bars, else the flight's main bars.
    const bool connecting = barKind == kind::kFlightMain || barKind == kind::kFlightLapEnd;
    return rebar_.GetBarSpec(connecting ? StairBarSet::Second : StairBarSet::First, 1, false);
}

// Places the plan with its top left corner at the given point and stacks the details below it.
// Both passes compute the same positions and the same box, but items are added only when drawing.
// Without details it returns false and leaves the box as it was.
bool StairSheet::DrawBarDetailItems(int section, int side, int mark, const UcPoint& at, Extents& box,
                                    DetailPass pass)
{
    UcArrayTemplate<StairBar> details;
    if (rebar_.CollectBarDetails(0, section, {}, details, static_cast<RbStair::BarSide>(side)) == 0)
        return false;
    Extents plan;
    // A first call at the origin measures the plan, from which the insertion point follows. With a
    // left edge of 10, a top of 50 and a target of (100, 200), the plan is inserted at (90, 150).
    DrawPlan({}, kDetailPlanFactor, &plan, mark);
    const UcPoint insert(at.x - plan.min.x, at.y - plan.max.y);
    const bool draw = pass == DetailPass::Draw;
    if (draw)
        DrawPlan(insert, kDetailPlanFactor, nullptr, mark);
    box = plan;
    box.min = box.min + insert;
    box.max = box.max + insert;
    const double u = TextHeight();
    const PartWallPositions walls = GetPartWallPositions(stair_, static_cast<StairPart>(section));
    double y = box.min.y - kDetailBelowPlan * u;
    const bool flight = section == 0 || section == 2;
    for (const StairBar& detail : details) {
        StairBarSpec spec = MakeSpec(DetailFamily(detail.barKind, flight), kDetailLocation);
        spec.multiplier = 1;
        const Extents shape = GetExtents(detail.points);
        StairBar placed = detail;
        // Aligns the detail's left edge with the box and its top with y. Because no detail starts
        // further left, growing the box below does not move the alignment of the next one.
        Shift(placed, UcPoint(box.min.x - shape.min.x, y - shape.max.y));
        UcPolySet extra;
        // An anchor of -1 means the bar's start, any other value except 0 its end. The added line
        // continues from that end, turned left of the outgoing direction, and has no length if
        // there is no wall.
        if (detail.detailAnchor != 0 && placed.points.GetCount() >= 2) {
            const bool atStart = detail.detailAnchor == -1;
            const int wall = atStart ? walls.start : walls.end;
            const UcPoint& end = atStart ? placed.points[0] : placed.points.GetLast();
            const UcPoint& next = atStart ? placed.points[1] : placed.points[placed.points.GetCount() - 2];
            const UcPoint turned = Left(Unit(next, end)) * (wall >= 0 ? rebar_.GetWallNeckAnchorLength(wall, false) : 0);
            extra.AddPolyline(PointList{end, end + turned});
        }
        spec.count = detail.detailCount;
        const StairBar* const bars[] = {&placed};
        if (draw)
            DrawItem(bars, spec, extra, StairItemMode::Detail);
        const Extents drawn = GetExtents(placed.points);
        UpdateExtents(box, drawn.min);
        UpdateExtents(box, drawn.max);
        y = drawn.min.y - kDetailGap * u;
    }
    return true;
}

bool StairSheet::DrawFlightDetailEntry(int flight, bool upperPart, const UcPoint& at, Extents& box,
                                       DetailPass pass)
{
    const int section = flight == 0 ? 0 : 2;
    const int side = static_cast<int>(upperPart ? RbStair::BarSide::Lower : RbStair::BarSide::Upper);
    // The mark combines side and section, so the two parts of one flight get different marks.
    return DrawBarDetailItems(section, side, 100 * side + section, at, box, pass);
}

bool StairSheet::DrawLandingDetailEntry(int landing, const UcPoint& at, Extents& box, DetailPass pass)
{
    // The landings are numbered against the sections: landing 0 is section 3 and landing 1 is
    // section 1. The section itself serves as the mark.
    const int section = landing == 0 ? 3 : 1;
    return DrawBarDetailItems(section, static_cast<int>(RbStair::BarSide::All), section, at, box, pass);
}

} // namespace kestrane
