/*
 * Checks how the canvas stores figures and fits them into a device rectangle. Each added figure
 * takes over the pen and tag settings in force at that moment and may grow the extents, which
 * FitToRect then turns into a scale and an offset. Settings therefore have to be made before the
 * figures they are meant for. RemoveAll empties the canvas, and later figures must show nothing of
 * the earlier ones.
 */
#include "platform/strings.h"
#include "records/canvas/canvas.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

TEST(Canvas, FitCentresTheExtentsAndTheMarginCapsTheScale)
{
    KtDrawLib canvas;
    canvas.AddLine({0, 0}, {1000, 500});
    // The width decides: min(200 / 1000, 200 / 500) = 0.2. The height then takes 100 pixels,
    // leaving 50 above and below, and as device y points down the upper right corner lands at
    // (200, 50).
    canvas.FitToRect({0, 0, 200, 200}, 0);
    EXPECT_DOUBLE_EQ(canvas.scale, 0.2);
    EXPECT_EQ(canvas.ToDevice({1000, 500}), QPoint(200, 50));
    EXPECT_EQ(canvas.ToDrawing({200, 50}), UcPoint(1000, 500));
    EXPECT_DOUBLE_EQ(canvas.PixelsToDrawingUnits(10, {0, 0, 200, 200}, 1000, 500), 40);

    // The margin counts on both sides: (200 - 2 * 5) / 1000 = 0.19. In the next call 196 / 10
    // would give 19.6, but the scale is held to 2.
    EXPECT_DOUBLE_EQ(canvas.ComputeFitScale({0, 0, 200, 200}, 0, 0, 1000, 500, 5), 0.19);
    EXPECT_DOUBLE_EQ(canvas.ComputeFitScale({0, 0, 200, 200}, 0, 0, 10, 5, 2), 2);
    EXPECT_EQ(canvas.ComputeFitScale({}, 0, 0, 10, 5, 0), 0);
}

TEST(Canvas, ColoursFollowTheTableAndThePaper)
{
    KtDrawLib canvas;
    EXPECT_EQ(canvas.ColourOf(kCanvasWhite), (Rgb{255, 255, 255}));
    EXPECT_EQ(canvas.ColourOf(kCanvasSlate).ToStored(), 0x708090u);
    EXPECT_EQ(canvas.ColourOf(12), Rgb{});
    canvas.SetColour(12, {90, 89, 45});
    EXPECT_EQ(canvas.ColourOf(12), (Rgb{90, 89, 45}));
    // White on white paper would not be seen, so it is swapped for the default colour.
    canvas.backgroundColour = kCanvasWhite;
    EXPECT_EQ(canvas.ColourOf(kCanvasWhite), Rgb{});
    canvas.monochrome = canvas.outlineOnly = true;
    EXPECT_EQ(canvas.ColourOf(kCanvasRed), Rgb{});
}

TEST(Canvas, BulgesBecomeCounterClockwiseArcsThatGrowTheExtents)
{
    KtDrawLib canvas;
    // Bulge -1 runs clockwise from (0, 0) over (100, 100) to (200, 0). Stored counter-clockwise it
    // starts at (200, 0), and its top takes the extents to y = 100. The bulges not given count as
    // 0, leaving two lines, the closing one included.
    canvas.AddPolylineSegments(PointList{{0, 0}, {200, 0}, {200, -50}}, BulgeList{-1}, true);
    ASSERT_EQ(canvas.figures.arcs.size(), 1u);
    EXPECT_EQ(canvas.figures.arcs[0].start, UcPoint(200, 0));
    EXPECT_EQ(canvas.figures.arcs[0].tagKind, u"PLINE"_s);
    EXPECT_EQ(canvas.figures.lines.size(), 2u);
    EXPECT_EQ(canvas.extents.max, UcPoint(200, 100));
    EXPECT_FALSE(canvas.tagging);

    canvas.AddText({900, 900}, u"A"_s, 10);
    EXPECT_EQ(canvas.GetCurveExtents().max, UcPoint(200, 100));
}

TEST(Canvas, DimensionMeasuresAndLiftsATextThatDoesNotFit)
{
    KtDrawLib canvas;
    EXPECT_EQ(canvas.AddDimension({0, 0}, {0.001, 0}, {0, 100}, u"#"_s, 20), nullptr);

    // Not const, because the call moves the points by the first offset: from ends at y = 40.
    UcPoint from(0, 0), to(999.8, 0);
    // The dimension line lies at 40 + 60 = 100. The # becomes the length 999.8 rounded to 1000 and
    // stands above the line, the rest of the text below it.
    ASSERT_TRUE(canvas.AddDimensionOffset(from, to, 40, 60, u"#정착"_s, 20)->measured);
    EXPECT_EQ(from, UcPoint(0, 40));
    const auto& texts = canvas.figures.texts;
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, u"1000"_s);
    EXPECT_EQ(texts[0].position, UcPoint(499.9, 109));
    EXPECT_EQ(texts[1].position, UcPoint(499.9, 81));
    EXPECT_EQ(canvas.figures.lines[0].end, UcPoint(0, 110));

    // Given from right to left, yet the text keeps angle 0. It is too long for 30 units and moves
    // up to 118, where a fitting one stands at 109.
    canvas.AddDimension({30, 0}, {0, 0}, {0, 100}, u"long text"_s, 20);
    EXPECT_EQ(texts[2].position, UcPoint(15, 118));
    EXPECT_EQ(texts[2].angle, 0);
}

TEST(Canvas, AFigureAddedAfterRemoveAllKeepsNothingOfTheOneItTakesOver)
{
    KtDrawLib canvas;
    canvas.SetTag(u"W1"_s, u"WALL"_s);
    canvas.penWidth = 3;
    CanvasPolyline& first = canvas.AddPolylineEx(PointList{{0, 0}, {100, 0}, {100, 100}, {0, 100}},
                                                 BulgeList{0, 0.5, 0, 0}, true, 2);
    first.fill = true;
    canvas.AddFilledPolygon(PointList{{0, 0}, {50, 0}, {50, 50}}, kCanvasRed, 4);
    canvas.AddText({0, 0}, u"W1"_s, 10, kCanvasRed, 0, Keypad::BottomLeft, true);
    canvas.RemoveAll();
    EXPECT_TRUE(canvas.figures.polylines.empty());
    EXPECT_TRUE(canvas.extents.IsEmpty());

    canvas.tagging = false;
    canvas.penWidth = 1;
    const CanvasPolyline& second = canvas.AddPolyline(PointList{{5, 5}, {6, 6}}, false);
    // The reference second must outlive this call, since its address is compared below.
    const CanvasPolyline& third = canvas.AddPolyline(PointList{{7, 7}, {8, 8}, {9, 9}}, false);
    ASSERT_EQ(canvas.figures.polylines.size(), 2u);
    EXPECT_EQ(&canvas.figures.polylines.front(), &second);
    EXPECT_EQ(second.points, (PointList{{5, 5}, {6, 6}}));
    EXPECT_TRUE(second.values.IsEmpty());
    EXPECT_FALSE(second.fill || second.closed || second.tagged);
    EXPECT_TRUE(second.tagName.isEmpty());
    EXPECT_EQ(second.penWidth, 1);
    EXPECT_EQ(second.colour, kCanvasWhite);
    EXPECT_EQ(third.points.GetCount(), 3);
    const CanvasText& text = canvas.AddText({1, 1}, u"B"_s, 5);
    EXPECT_FALSE(text.bold);
    // Sizes count the figures added since RemoveAll.
    EXPECT_EQ(canvas.figures.texts.size(), 1u);
    EXPECT_EQ(canvas.figures.fills.size(), 0u);
    EXPECT_EQ(canvas.extents.max, UcPoint(9, 9));

    // A copy holds the figures only, and stands apart from the canvas.
    KtDrawLib copy = canvas;
    canvas.RemoveAll();
    ASSERT_EQ(copy.figures.polylines.size(), 2u);
    EXPECT_EQ(copy.figures.polylines[1].points.GetCount(), 3);
    EXPECT_EQ(copy.figures.texts.back().text, u"B"_s);
}

} // namespace
} // namespace kestrane
