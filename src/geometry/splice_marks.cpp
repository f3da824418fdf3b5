/*
 * Draws splice marks into the bar's own point list, so one list carries the bar and its marks.
 * AddLapCrank rebuilds the front of the list, and AddSpliceMarks appends closed four-sided symbols
 * behind the last point. A second call of AddSpliceMarks on a marked bar would take a symbol's
 * corner for the bar's end.
 */
#include "geometry/splice_marks.h"

#include "geometry/angles.h"
#include "geometry/plane.h"

#include <cmath>
#include <numbers>

namespace kestrane {

namespace {

constexpr int kLapToCoupler = 90;
constexpr int kNoJointDigit = 9;
constexpr int kGasWeldCode = -99;
constexpr int kGasWeldKind = 3;
constexpr double kMarkSize = 30;
constexpr double kBendAngles[] = {60, 30};

/// A small square across the bar at `at` for a coupler, or a diamond for a weld, after a gap.
void AddSymbol(PointList& bar, const UcPoint& at, double direction, int kind, double size)
{
    const double half = size / 2;
    const double quarter = std::numbers::pi / 4;
    const double turn = kind == kGasWeldKind ? quarter : 0;
    PointList corners;
    for (int i = 0; i < 4; ++i) {
        // Each corner lies 21.2 from the centre for a size of 30, so the sides pass 15 from it.
        // Starting at 45° lays two sides along the bar; the weld's further 45° puts two corners on
        // the bar's line.
        const double angle = direction + turn + quarter + i * std::numbers::pi / 2;
        corners.Add(GetPolarPoint(at, angle, half * std::numbers::sqrt2));
    }
    UcPoint first = corners[0];
    first.z = kGapMark;
    bar.Add(first);
    for (int i = 1; i < 4; ++i)
        bar.Add(corners[i]);
    // Closes on corners[0] and not on `first`, whose z would leave the fourth side undrawn.
    bar.Add(corners[0]);
}

} // namespace

void AddLapCrank(PointList& bar, double length, double offset, int side)
{
    if (bar.GetCount() < 2 || length <= 0)
        return;
    const UcPoint start = bar[0];
    const UcPoint next = bar[1];
    const double along = GetAngle(start, next);
    const double sideways = along + side * std::numbers::pi / 2;
    const UcPoint joint = GetPolarPoint(start, along, std::min(length, GetDistance(start, next)));
    PointList crank;
    crank.Add(GetPolarPoint(start, sideways, offset));
    crank.Add(GetPolarPoint(joint, sideways, offset));
    // A quarter circle about the joint: with an offset of 20 the points lie 10, 17.3 and finally
    // 20 along the bar, and 17.3, 10 and 0 to the side.
    for (double degrees : kBendAngles) {
        const double radians = degrees * std::numbers::pi / 180;
        const UcPoint on = GetPolarPoint(joint, along, offset * std::cos(radians));
        crank.Add(GetPolarPoint(on, sideways, offset * std::sin(radians)));
    }
    crank.Add(GetPolarPoint(joint, along, offset));
    bar.RemoveAt(0);
    // Inserting backwards at index 0 keeps the crank's order.
    for (int i = crank.GetCount() - 1; i >= 0; --i)
        bar.InsertAt(0, crank[i]);
}

void AddSpliceMarks(PointList& bar, int spliceCode, int startKind, int endKind)
{
    if (bar.GetCount() < 2)
        return;
    // Copies, because appended symbols change what GetLast returns.
    const UcPoint first = bar[0];
    const UcPoint last = bar.GetLast();
    const double direction = GetAngle(first, bar[1]);
    const double endDirection = GetAngle(bar[bar.GetCount() - 2], last);
    if (spliceCode == -1 || spliceCode == kGasWeldCode) {
        AddSymbol(bar, first, direction, kGasWeldKind, kMarkSize);
        return;
    }
    if (spliceCode < 0)
        return;
    // Code 23 gives 2 at the start and 3, the weld, at the end; 93 gives only the 3 at the end.
    const int start = startKind >= 0 ? startKind : spliceCode < kLapToCoupler ? spliceCode / 10 : 0;
    int end = endKind >= 0 ? endKind : spliceCode % 10;
    if (end == kNoJointDigit)
        end = 0;
    if (start != 0)
        AddSymbol(bar, first, direction, start, kMarkSize);
    if (end != 0)
        AddSymbol(bar, last, endDirection, end, kMarkSize);
}

} // namespace kestrane
