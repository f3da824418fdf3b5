// The stair in plan as the member page pictures it: flight 0 walking to the left from the origin, the
// part being edited highlighted, and the selected steps of a landing drawn thicker.

#include "geometry/angles.h"
#include "geometry/extents.h"
#include "geometry/outlines.h"
#include "geometry/plane.h"
#include "geometry/segments.h"
#include "members/stair/qo_stair.h"
#include "records/canvas/canvas.h"

#include <algorithm>
#include <cmath>

namespace kestrane {

namespace {

// Clears the canvas and draws the stair's plan on it. `DrawPlanPreview` takes its frame from the
// first flight's faces, sends the outlines through it and derives one text size from their joint
// extents. It hands each flight to `DrawFlightPreview`, which expects points already in that
// frame, then draws the landings with their step edges itself. The canvas's pen width is shared
// state, set back to 1 after each landing.
constexpr int kNormalColour = 7;
constexpr int kHighlightColour = 6;
constexpr int kArrowColour = 8;
constexpr int kStepColour = 8;
constexpr int kSelectedStepPen = 2;
constexpr int kTextPixels = 13;
constexpr double kOneFlightMarkFactor = 0.35;
constexpr double kMarkBehindStart = 1.5;
constexpr double kMargin = 0.1;
constexpr double kLeastRun = 1;

/// Moves flight 0's face A start to the origin and turns its walking direction to -x.
struct PlanFrame {
    UcPoint origin;
    double cosine = 1;
    double sine = 0;

    UcPoint operator()(const UcPoint& p) const
    {
        const UcPoint d = p - origin;
        // Shifts first and then rotates counter-clockwise, which is what brings `origin` to (0,
        // 0).
        return {d.x * cosine - d.y * sine, d.x * sine + d.y * cosine};
    }
    PointList operator()(const PointList& points) const
    {
        PointList moved;
        for (const UcPoint& p : points)
            moved.Add((*this)(p));
        return moved;
    }
};

int ColourOf(bool highlighted)
{
    return highlighted ? kHighlightColour : kNormalColour;
}

} // namespace

void QoStair::DrawPlanPreview(KtDrawLib& canvas, const QRect& target, int highlight,
                              std::span<const int> selectedRows) const
{
    canvas.RemoveAll();
    // A flight without a run has no walking direction to turn by, so the canvas is left empty.
    if (GetFlightRun(0) <= kLeastRun)
        return;
    UcPoint aStart, aEnd, bStart, bEnd;
    GetFlightFaces(0, aStart, aEnd, bStart, bEnd);
    const UcPoint walk = bStart - aStart;
    // Adding this angle brings the walking direction to 180 degrees. A flight that walks along +y
    // has 90, so the turn is 90 with cosine 0 and sine 1, and (0, 1000) lands on (-1000, 0).
    const double turn = kPi - std::atan2(walk.y, walk.x);
    const PlanFrame frame{aStart, std::cos(turn), std::sin(turn)};

    const bool oneFlight = GetStairType() == StairType::B;
    const std::array<int, 2> flightsShown = {0, oneFlight ? -1 : 1};
    Extents all;
    for (const int flight : flightsShown) {
        if (flight >= 0)
            UpdateExtents(all, frame(GetFlightOutline(flight)));
    }
    for (const PointList& landing : landings)
        UpdateExtents(all, frame(landing));
    const double textSize = canvas.PixelsToDrawingUnits(kTextPixels, target, all.Width(), all.Height());
    const double markSize = oneFlight ? kOneFlightMarkFactor * textSize : textSize;

    for (const int flight : flightsShown) {
        if (flight >= 0)
            DrawFlightPreview(canvas, flight, frame(GetFlightOutline(flight)), markSize,
                              ColourOf(highlight == flight + 1));
    }
    for (int landing = 0; landing < 2; ++landing) {
        // `highlight` is 1 or 2 for a flight and 3 or 4 for a landing; a one-flight stair never
        // highlights a landing.
        const bool highlighted = !oneFlight && highlight == landing + 3;
        canvas.AddPolyline(frame(landings[landing]), true, ColourOf(highlighted));
        for (int step = 0; step < GetLandingStepCount(landing); ++step) {
            const std::optional<LineSegment> edge = GetLandingStepEdge(landing, step);
            if (!edge)
                continue;
            // A selected row is a step index within one landing, so it counts only for the
            // highlighted one; otherwise the same step would be marked in both.
            const bool selected = highlighted && std::ranges::find(selectedRows, step) != selectedRows.end();
            canvas.penWidth = selected ? kSelectedStepPen : 1;
            canvas.AddLine(frame(edge->start), frame(edge->end), selected ? kNormalColour : kStepColour);
        }
        canvas.penWidth = 1;
    }
    // Worked out once, before the extents grow, so that both corners get the same margin: a
    // picture of 3000 by 2000 gets 200.
    const double margin = kMargin * std::min(canvas.extents.Width(), canvas.extents.Height());
    canvas.GrowExtents(canvas.extents.min - UcPoint(margin, margin));
    canvas.GrowExtents(canvas.extents.max + UcPoint(margin, margin));
}

void QoStair::DrawFlightPreview(KtDrawLib& canvas, int flight, const PointList& outline, double markSize,
                                int colour) const
{
    // The outline runs face A start, face A end, face B end, face B start.
    if (outline.GetCount() < 4)
        return;
    const UcPoint& aStart = outline[0];
    const UcPoint& aEnd = outline[1];
    const UcPoint& bEnd = outline[2];
    const UcPoint& bStart = outline[3];
    canvas.AddPolyline(outline, true, colour);
    // The unit normal of the start face, pointing to the end face, so that treads are measured
    // square to the steps even where the flight's sides are skewed.
    UcVector across = bStart - ProjectPointOnLine(bStart, aStart, aEnd);
    across.Normalize();
    const double tread = GetTreadLength(flight);
    // The outline already draws the two faces. Ten steps give k from 1 to 8, and two steps or
    // fewer give no line.
    for (int k = 1; k <= GetStepCount(flight) - 2; ++k) {
        const UcPoint shift = across * (tread * k);
        // The shifted face is cut with the flight's two sides, taken as endless lines, so that a
        // step line runs from side to side even where the flight widens.
        const std::optional<UcPoint> from =
            GetLineIntersection(aStart + shift, aEnd + shift, aStart, bStart, LineExtent::Infinite);
        const std::optional<UcPoint> to =
            GetLineIntersection(aStart + shift, aEnd + shift, aEnd, bEnd, LineExtent::Infinite);
        if (from && to)
            canvas.AddLine(*from, *to, colour);
    }
    const UcPoint startMiddle = GetMidPoint(aStart, aEnd);
    const UcPoint endMiddle = GetMidPoint(bStart, bEnd);
    canvas.AddLine(startMiddle, endMiddle, kArrowColour);
    canvas.AddFilledPolygon(MakeSymbolOutline(startMiddle, endMiddle, SymbolType::WideArrow, markSize / 2),
                            kArrowColour);
    canvas.AddText(startMiddle - across * (kMarkBehindStart * markSize), QString::number(flight + 1),
                   markSize, colour, 0, Keypad::MiddleCentre);
}

} // namespace kestrane
