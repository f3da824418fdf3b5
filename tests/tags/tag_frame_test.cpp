/*
 * Checks that the frame drawn around a tag keeps fixed distances from its text however the tag is
 * turned. The fixture places a tag in a block reference and reads its text back, and the tests
 * make the frame from that text's start, end and height. The frame points are then turned back
 * into the text's own axes, so the same expected numbers serve for every angle.
 */
#include "tags/tag_leaders.h"

#include "geometry/angles.h"
#include "geometry/plane.h"
#include "platform/strings.h"
#include "support/building/test_building.h"
#include "tags/tag_text.h"
#include "tags/tag_xdata.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>

namespace kestrane {
namespace {

constexpr double kHeight = 250;
constexpr double kTolerance = 1e-6;

/// A box in the text's own axes: along its baseline from its start, and across it.
struct AxisBox {
    double alongMin = 0;
    double alongMax = 0;
    double acrossMin = 0;
    double acrossMax = 0;
};

// Turns each point about the text's start by the negative of its angle, then measures from that
// start. The baseline lies along x afterwards, so minimum and maximum give the true extents of a
// turned frame.
AxisBox BoxAlongText(std::span<const UcPoint> points, const UcTagText& text)
{
    // Starts inside out, so that the first point sets all four sides.
    AxisBox box{1e300, -1e300, 1e300, -1e300};
    for (const UcPoint& point : points) {
        const UcPoint local = RotatePoint(point, text.textStart, -text.angle);
        box.alongMin = std::min(box.alongMin, local.x - text.textStart.x);
        box.alongMax = std::max(box.alongMax, local.x - text.textStart.x);
        box.acrossMin = std::min(box.acrossMin, local.y - text.textStart.y);
        box.acrossMax = std::max(box.acrossMax, local.y - text.textStart.y);
    }
    return box;
}

void ExpectBox(const AxisBox& box, const AxisBox& expected)
{
    EXPECT_NEAR(box.alongMin, expected.alongMin, kTolerance);
    EXPECT_NEAR(box.alongMax, expected.alongMax, kTolerance);
    EXPECT_NEAR(box.acrossMin, expected.acrossMin, kTolerance);
    EXPECT_NEAR(box.acrossMax, expected.acrossMax, kTolerance);
}

// The parameter is the tag's angle in radians. Each test calls ReadTag first, because it fills
// `text` and `width`.
class TagFrame : public testing::TestWithParam<double> {
protected:
    /// A tag turned by the parameter whose text stands middle left at its insertion point, as tags do.
    void ReadTag()
    {
        UcEntList block;
        // The text stands at the block's base point, which is also where the block is inserted, so
        // turning the tag leaves the start of the text in place.
        block.AddText(u"4-HD13@200"_s, {1000, 500}, kHeight, 4, 0, u"standard"_s);
        UcEnt& ref = *list.AddBlockDefReference(list.AddBlockDef({1000, 500}, {}, block),
                                                {{1000, 500}, GetParam(), 1});
        // Marks the reference as a tag without giving it any bar data, which is enough for reading
        // its text.
        MarkTemporarySingleTag(ref);
        ASSERT_TRUE(text.ReadFromEntity(list, ref));
        // Measured from the text that was read back, so the expected frame does not depend on
        // assumed character widths.
        width = GetDistance(text.textStart, text.textEnd);
        ASSERT_GT(width, 0);
    }

    TestBuilding building;
    UcEntList list;
    UcTagText text;
    double width = 0;
};

TEST_P(TagFrame, AFrameStandsAroundItsTagAQuarterHeightClearOfTheTextOnEverySide)
{
    ReadTag();
    const PointList frame = MakeTagFrame(text.textStart, text.textEnd, text.textHeight, false);
    ASSERT_EQ(frame.GetCount(), 4);
    // The text reaches half its height to either side of its middle-left insertion point.
    const double half = kHeight / 2;
    const double margin = kHeight / 4;
    // With a height of 250 the margin is 62.5, and the frame reaches 125 + 62.5 = 187.5 to either
    // side of the baseline.
    ExpectBox(BoxAlongText(frame, text), {-margin, width + margin, -half - margin, half + margin});
}

TEST_P(TagFrame, ADoubledFrameAddsTheSameRectangleAnEighthHeightInside)
{
    ReadTag();
    const PointList frame = MakeTagFrame(text.textStart, text.textEnd, text.textHeight, true);
    ASSERT_EQ(frame.GetCount(), 10);
    const std::span<const UcPoint> points(frame);
    // Half the height plus the quarter margin, 187.5. The inner rectangle lies 250 / 8 = 31.25
    // further in, at 156.25.
    const double outer = 0.75 * kHeight;
    const double inner = outer - kHeight / 8;
    const double margin = kHeight / 4;
    // The ten points are two runs of five, the outer rectangle first and the inner one after it.
    ExpectBox(BoxAlongText(points.first(5), text), {-margin, width + margin, -outer, outer});
    ExpectBox(BoxAlongText(points.last(5), text),
              {-margin + kHeight / 8, width + margin - kHeight / 8, -inner, inner});
}

// Level, upright and an oblique angle at which neither axis lines up with the drawing's.
INSTANTIATE_TEST_SUITE_P(Turned, TagFrame, testing::Values(0.0, kHalfPi, 0.5));

} // namespace
} // namespace kestrane
