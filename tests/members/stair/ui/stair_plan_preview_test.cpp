/*
 * Draws a stair's plan into a recording canvas and counts the figures by colour, pen width and
 * direction. This pins down which part and which step are highlighted without depending on pixels;
 * one picture check of the shown widget follows. The same canvas is then reused for a stair
 * without flights.
 */
#include "members/stair/stair_fixture.h"
#include "support/widgets/driver.h"
#include "widgets/canvas/preview.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

const QRect kTarget(0, 0, 300, 240);

TEST(StairPlanPreview, TheFirstFlightWalksLeftFromTheOriginAndTheEditedPartIsHighlighted)
{
    StairSite fixture;
    QoStair stair = StairSite::SampleStair();
    ASSERT_TRUE(stair.AddLandingStep({0, 0, 166, 0, 0}, {4300, 0}, {4300, 2800}, 10));
    KtDrawRect view;
    view.setFixedSize(kTarget.size());
    // Part 4 is the intermediate landing, and the array holds the index of the selected step on
    // it.
    stair.DrawPlanPreview(view.canvas, kTarget, 4, std::array{0});
    const CanvasFigures& figures = view.canvas.figures;

    ASSERT_FALSE(figures.polylines.empty());
    const CanvasPolyline& flight0 = figures.polylines.front();
    for (const UcPoint& p : flight0.points) {
        EXPECT_LE(p.x, 1e-6);
        EXPECT_GE(p.x, -2400 - 1e-6);
    }
    EXPECT_EQ(flight0.colour, 7);
    const auto highlighted = std::ranges::count_if(
        figures.polylines, [](const CanvasPolyline& p) { return p.colour == 6 && p.closed; });
    EXPECT_EQ(highlighted, 1) << "the intermediate landing alone";
    const auto thick =
        std::ranges::count_if(figures.lines, [](const CanvasLine& l) { return l.penWidth == 2; });
    EXPECT_EQ(thick, 1) << "the selected step's edge";
    // Tread lines run at constant x with the ordinary pen, so the thick edge of the selected step
    // is not counted. Nine steps give 9 - 2 = 7 lines in a flight, 14 in both.
    const auto treads = std::ranges::count_if(figures.lines, [](const CanvasLine& l) {
        return l.colour == 7 && std::abs(l.start.x - l.end.x) < 1e-6 && l.penWidth == 1;
    });
    EXPECT_EQ(treads, 2 * (9 - 2)) << "the tread lines of both flights";
    ASSERT_EQ(figures.texts.size(), 2u);
    test::Show(view);
    test::CheckLooks(view, u"stair_plan_preview"_s);

    QoStair empty;
    // The canvas still holds the figures of the first drawing, so an empty list also shows that a
    // new drawing clears the old one.
    empty.DrawPlanPreview(view.canvas, kTarget, 0);
    EXPECT_TRUE(view.canvas.figures.polylines.empty()) << "nothing without a first flight";
}

} // namespace
} // namespace kestrane
