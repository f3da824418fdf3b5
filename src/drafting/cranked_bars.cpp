/*
 * Gives a piece of a cranked bar its catalogue shape and leg lengths, and rounds such legs to the
 * fine module. SetCrankedShape measures the straights between the cranks, picks the shape by the
 * number of cranks and bent ends, and writes the segments in that shape's order. RoundCrankedLegs
 * relies on this order, because its rules name segments by number.
 */
#include "drafting/cranked_bars.h"

#include "rebar/bar_context.h"
#include "rebar/shape_catalogue.h"
#include "rebar/shop_rebar_list.h"

namespace kestrane {
namespace {

constexpr int kRightAngle = 90;

/// By the number of cranks, from 1, and of bent ends.
constexpr int kCrankedShapes[][3] = {
    {2317, 2410, kShapeNone}, {2513, 2514, 2515},       {2901, 2902, kShapeNone},
    {2903, 2904, 2905},       {2906, 2907, kShapeNone}, {2908, 2909, 2910},
};

/// Which segments are rounded, counted from 1.
struct LegRounding {
    // Both ends of the range belong to the rule.
    int firstShape;
    int lastShape;
    /// Takes up what the others gain or lose.
    int outer;
    int inclined;
    // One segment stands for all the inclined legs, so its gain counts this many times.
    int inclinedLegs;
    /// These go the opposite way to the inclined leg; 0 is none.
    std::array<int, 3> straights;
    /// A straight on a multiple of 10 still goes up by 10.
    bool alwaysUp;
    /// Is rounded down, at nobody's cost.
    int hook;
};

constexpr LegRounding kLegRoundings[] = {
    {2317, 2317, 1, 2, 1, {3}, true, 0},        {2410, 2410, 4, 3, 1, {2}, true, 0},
    {2513, 2513, 1, 2, 2, {3, 4}, false, 0},    {2514, 2515, 1, 3, 2, {2, 4}, false, 0},
    {2516, 2517, 1, 2, 2, {3, 4}, false, 0},    {2901, 2901, 5, 2, 3, {1, 3, 4}, false, 0},
    {2902, 2902, 6, 3, 3, {2, 4, 5}, false, 1},
};

/// The straight parts between the cranks that the piece passes.
std::vector<double> GetStraights(const UcShopRebarDB& run, const UcShopRebar& piece)
{
    // A crank's position is the middle of its inclined leg. With an inclined length of 400, a
    // piece from 0 to 6000 cranked at 2000 has straights of 1800 and 3800.
    const double half = run.GetCrankLengths().inclined / 2;
    std::vector<double> straights;
    double from = piece.GetStart();
    for (double crank : run.cranks) {
        // A crank at the piece's start counts and one at its end does not, so two pieces that meet
        // at a crank do not both take it.
        if (run.ToPlanPosition(crank) >= 0 && crank >= piece.GetStart() && crank < piece.GetEnd()) {
            straights.push_back(std::max(crank - half - from, 0.0));
            from = crank + half;
        }
    }
    // Always adds the last straight, so the result is never empty and holds one entry more than
    // there are cranks.
    straights.push_back(std::max(piece.GetEnd() - from, 0.0));
    return straights;
}

// Shifts length between the legs while the outer one keeps the sum. Under the rule for 2513 with a
// module of 10, legs of 1000, 247 (twice), 503 and 608 become 1005, 250, 500 and 600, still 2605
// together.
void AdjustLegs(UcRebar& bar, const LegRounding& rule)
{
    const auto roundLeg = [&](int n, bool up, bool always) {
        const int length = bar.GetSegment(n);
        const int rest = length % kFineModule;
        const int gain = up && (always || rest != 0) ? kFineModule - rest : -rest;
        bar.SetSegment(n, length + gain);
        return gain;
    };
    // Decided before the leg is rounded, as the straights need the same answer afterwards.
    const bool inclinedUp = bar.GetSegment(rule.inclined) % kFineModule >= kFineModule / 2;
    int gain = rule.inclinedLegs * roundLeg(rule.inclined, inclinedUp, true);
    for (int n : rule.straights) {
        if (n != 0)
            gain += roundLeg(n, !inclinedUp, rule.alwaysUp);
    }
    if (rule.hook != 0)
        roundLeg(rule.hook, false, false);
    bar.SetSegment(rule.outer, bar.GetSegment(rule.outer) - gain);
}

} // namespace

void SetCrankedShape(const UcShopRebarDB& run, UcShopRebar& piece)
{
    const CrankLengths crank = run.GetCrankLengths();
    std::vector<double> straights = GetStraights(run, piece);
    const std::size_t cranks = straights.size() - 1;
    // Without a crank, or with more than the table covers, the piece keeps its shape.
    if (crank.horizontal == 0 || cranks == 0 || cranks > std::size(kCrankedShapes))
        return;
    double firstLeg = piece.GetStartBendLength();
    double lastLeg = piece.GetEndBendLength();
    const int shape = kCrankedShapes[cranks - 1][(firstLeg != 0) + (lastLeg != 0)];
    if (shape == kShapeNone)
        return;

    // The shape's order puts a single bent leg first, and the shorter straight first for
    // kShapeCrank. Straights and legs are turned round together, so each leg stays beside its own
    // straight.
    if ((firstLeg == 0 && lastLeg != 0) || (shape == kShapeCrank && straights.front() > straights.back())) {
        std::ranges::reverse(straights);
        std::swap(firstLeg, lastLeg);
    }
    // Goes in before the bent legs, while the first straight is still at the front. A start leg of
    // 300 then gives 300, 1800, 400, 3800.
    straights.insert(straights.begin() + 1, crank.inclined);
    if (firstLeg != 0)
        straights.insert(straights.begin(), firstLeg);
    if (lastLeg != 0)
        straights.push_back(lastLeg);

    piece.shapeCode = shape;
    piece.segments.RemoveAll();
    for (double length : straights)
        piece.segments.Add(RoundToInt(length));
    piece.hooks = {RoundToInt(run.crankOffset)};
    piece.SetAngle(1, run.crankAngle + kRightAngle);
}

void RoundCrankedLegs(UcRebar& bar, bool adjustLegs)
{
    const auto rule = std::ranges::find_if(kLegRoundings, [&](const LegRounding& candidate) {
        return candidate.firstShape <= bar.shapeCode && bar.shapeCode <= candidate.lastShape;
    });
    if (rule == std::end(kLegRoundings))
        return;
    // The fitting works on a copy; only the length it yields is used for the bar.
    UcRebar fitted = bar;
    GetShapeCatalogue().FitShapeToBar(fitted);
    const int length = fitted.GetLength();
    const int rounded = RoundToModule(length, kFineModule, RoundDirection::Nearest);
    // With a module of 10, a length of 6237 goes to 6240 and the outer leg gains 3.
    bar.SetSegment(rule->outer, bar.GetSegment(rule->outer) + rounded - length);
    if (adjustLegs)
        AdjustLegs(bar, *rule);
}

} // namespace kestrane
