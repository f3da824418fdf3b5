/*
 * Exercises the rules behind the wall end dialog without a widget. Read() takes the clearance
 * text, the protrusion text and the state of the check box, and keeps one signed end value from
 * which the texts and the editable boxes follow. DrawSketch() turns the same value into a
 * dimension.
 */
#include "members/stair/wall_end_spacing.h"
#include "records/canvas/canvas.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

TEST(WallEndSpacing, ZerosAtTheStartBecomeAWallOf200AndAClearanceOf100)
{
    const WallEndSpacing spacing(0, 0, 1);
    EXPECT_EQ(spacing.GetWallThickness(), 200);
    EXPECT_EQ(spacing.GetEndValue(), 100);
    EXPECT_EQ(spacing.ClearanceText(), u"100"_s);
    EXPECT_TRUE(spacing.ProtrusionText().isEmpty());
    EXPECT_FALSE(spacing.IsProtrusionEditable());
}

TEST(WallEndSpacing, TheCheckBoxTurnsAClearanceIntoAProtrusionOf100AndBack)
{
    WallEndSpacing spacing(200, 100, 1);
    spacing.Read(u"30"_s, {}, false);
    EXPECT_EQ(spacing.GetEndValue(), 30);
    // A change of the check box outweighs the typed text: 30 is ignored and the value becomes
    // -100. Clearing the box further down likewise gives 100, not 1250.
    spacing.Read(u"30"_s, {}, true);
    EXPECT_EQ(spacing.GetEndValue(), -100);
    EXPECT_EQ(spacing.ProtrusionText(), u"100"_s);
    EXPECT_FALSE(spacing.IsClearanceEditable());
    // The box was ticked already, so this time the protrusion text is read.
    spacing.Read({}, u"1,250"_s, true);
    EXPECT_EQ(spacing.GetEndValue(), -1250) << "commas are dropped";
    spacing.Read({}, u"1250"_s, false);
    EXPECT_EQ(spacing.GetEndValue(), 100);
}

TEST(WallEndSpacing, AnEmptyBoxLeavesTheValueAndAProtrusionTypedAtZeroStillObeysTheCheckBox)
{
    WallEndSpacing spacing(200, 50, 1);
    spacing.Read({}, {}, false);
    EXPECT_EQ(spacing.GetEndValue(), 50);
    // Zero is neither a clearance nor a protrusion, so both boxes can be typed in.
    spacing.Read(u"0"_s, {}, false);
    EXPECT_EQ(spacing.GetEndValue(), 0);
    EXPECT_TRUE(spacing.IsClearanceEditable());
    EXPECT_TRUE(spacing.IsProtrusionEditable());
    // The typed 80 would make a protrusion, but the check box is clear, so the value turns into
    // the default clearance of 100.
    spacing.Read({}, u"80"_s, false);
    EXPECT_EQ(spacing.GetEndValue(), 100);
}

TEST(WallEndSpacing, TheSketchMeasuresTheClearanceFromTheBarEndToTheFarFace)
{
    KtDrawLib canvas;
    WallEndSpacing(300, 120, 1).DrawSketch(canvas);
    ASSERT_EQ(canvas.figures.dimensions.size(), 1u);
    const auto& dimension = canvas.figures.dimensions.front();
    // Only the distance is compared here, as the order of the two ends depends on the side the
    // sketch is drawn for.
    EXPECT_DOUBLE_EQ(std::abs(dimension.second.x - dimension.first.x), 120);
    KtDrawLib mirrored;
    WallEndSpacing(300, -80, -1).DrawSketch(mirrored);
    const auto& protrusion = mirrored.figures.dimensions.front();
    EXPECT_DOUBLE_EQ(protrusion.first.x, -80) << "mirrored: the bar end first";
    EXPECT_DOUBLE_EQ(protrusion.second.x, 0);
}

} // namespace
} // namespace kestrane
