/*
 * Builds the elevation preview of a girder in one mode after another and compares the polylines
 * with worked coordinates. In these, x is the station from the girder's start, with the first
 * support included, and y is the height above the top face, so the bottom face of the usual
 * section lies at -700. Each test shapes its girder on the fixture's site first and builds
 * afterwards, since a preview shows the girder as it stands at the call. In the stirrup preview z
 * is no height but carries zone and spacing.
 */
#include "members/girder/girder_elevation.h"
#include "members/girder/girder_levels.h"
#include "platform/strings.h"
#include "support/girder/test_girders.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

struct GirderElevation : testing::Test {
    TestGirders site;

    // Returns a new set for each call, so a preview taken before a change can be compared with one
    // taken after it.
    static UcPolySet Build(const RbGirder& girder, GirderPreview mode, const UcPoint& origin = {})
    {
        UcPolySet set;
        BuildPreview(girder, origin, mode, set);
        return set;
    }
};

TEST_F(GirderElevation, TheFrameReachesBeyondTheFaces)
{
    const RbGirder& girder = site.AddGirder({.spans = {6000, 8000}});
    const UcPolySet ends = Build(girder, GirderPreview::Ends, {1000, 2000, 0});
    ASSERT_EQ(ends.GetCount(), 2);
    // The end line goes one depth of 700 beyond either face: 2000 + 700 at the top, and 2000 - 700
    // - 700 at the bottom.
    EXPECT_EQ(ends[0], (PointList{{1000, 2700, 0}, {1000, 2000 - 1400, 0}}));
    // 600 + 6000 + 600 + 8000 + 600 = 15800, the length with all three supports.
    EXPECT_EQ(ends[1][0].x, 1000 + 15800);
    const Extents extents = GetPreviewExtents(girder);
    EXPECT_EQ(extents.min.y, -1400);
    EXPECT_EQ(extents.max.x, 15800);

    const UcPolySet top = Build(girder, GirderPreview::TopFaces);
    ASSERT_EQ(top.GetCount(), 2);
    // The second span starts at 600 + 6000 + 600 = 7200 and ends 8000 further on.
    EXPECT_EQ(top[1], (PointList{{7200, 700, 0}, {7200, 0, 0}, {15200, 0, 0}, {15200, 700, 0}}));
    const UcPolySet bars = Build(girder, GirderPreview::BottomBarLines);
    // The bottom bar line lies the cover of 40 above the bottom face: -700 + 40.
    EXPECT_EQ(bars[0], (PointList{{600, -660, 0}, {6600, -660, 0}}));
}

TEST_F(GirderElevation, ALoneLintelHasNoEndsButItsEndLines)
{
    MbGirderType& lintel = site.AddType(u"L1"_s);
    lintel.SetKind(GirderArrangement::Lintel, false);
    const RbGirder& girder = site.AddGirder({.marks = {u"L1"_s}});
    EXPECT_TRUE(Build(girder, GirderPreview::Ends).IsEmpty());
    EXPECT_EQ(Build(girder, GirderPreview::EndLines).GetCount(), 2);
    // Its level line runs from its start to its end only.
    EXPECT_EQ(Build(girder, GirderPreview::TopLevels)[0].GetCount(), 2);
}

TEST_F(GirderElevation, ASmallGirderShowsItsSupports)
{
    // The supports are given as -300 and appear as outlines 300 wide, from 0 to 300 and from 6300
    // to 6600.
    QoGirder* member = site.AddMember(UcCurve({300, 0, 0}, {6300, 0, 0}));
    const RbGirder& small = site.AddGirder({member}, {-300, -300});
    const UcPolySet ends = Build(small, GirderPreview::Ends);
    ASSERT_EQ(ends.GetCount(), 4);
    EXPECT_EQ(ends[0][0], (UcPoint{0, 0, 0}));
    EXPECT_EQ(ends[0][2], (UcPoint{300, -700, 0}));
    EXPECT_EQ(ends[1][0], (UcPoint{6300, 0, 0}));
    EXPECT_EQ(ends[1][2], (UcPoint{6600, -700, 0}));
    EXPECT_EQ(ends[2].GetCount(), 1);
    const UcPolySet top = Build(small, GirderPreview::TopFaces);
    EXPECT_EQ(top[0].GetFirst(), (UcPoint{0, -700, 0}));
}

TEST_F(GirderElevation, StepsShowInTheFacesLevelsAndStepLines)
{
    RbGirder& girder = site.AddGirder({.spans = {6000}});
    RbGirderStepInput step{.position = 2000, .side = 1, .height = 300};
    // With a span given, the position counts from that span's start, so the step stands at 600 +
    // 2000 = 2600.
    step.span = 0;
    ASSERT_TRUE(ApplyStep(girder.spans, step, 24));
    EXPECT_EQ(Build(girder, GirderPreview::TopFaces)[0].GetCount(), 6);
    EXPECT_EQ(Build(girder, GirderPreview::TopLevels)[0].GetCount(), 4);
    EXPECT_EQ(Build(girder, GirderPreview::TopLevelsWithSteps)[0].GetCount(), 5);
    // Each stretch of the faces gives its depth at both of its ends, on the side of a step that it lies on.
    const PointList lines = Build(girder, GirderPreview::StepLines)[0];
    QStringList depths;
    // Four points make one stretch, a top and a bottom at each of its two ends. The top rises 300
    // at 2600 but the bottom follows a depth later, at 3300, so the stretch between them is 1000
    // deep.
    for (int k = 0; k + 3 < lines.GetCount(); k += 4)
        depths << u"%1/%2"_s.arg(lines[k].y - lines[k + 1].y).arg(lines[k + 2].y - lines[k + 3].y);
    EXPECT_EQ(depths.join(u' '), u"700/700 1000/1000 700/700"_s);
    RbGirder& flat = site.AddGirder({.spans = {6000}});
    EXPECT_EQ(Build(flat, GirderPreview::StepLines)[0].GetCount(), 4);

    const std::optional<PointList> outline = GetElevationOutline(girder, {});
    ASSERT_TRUE(outline);
    EXPECT_EQ(outline->GetFirst(), outline->GetLast());
    EXPECT_EQ(outline->GetFirst(), (UcPoint{0, -700, 0}));
}

TEST_F(GirderElevation, StirrupsStandBetweenTheBarLinesWithTheirZones)
{
    RbGirder& girder = site.AddGirder({.spans = {6000}});
    const UcPolySet stirrups = Build(girder, GirderPreview::Stirrups);
    ASSERT_EQ(stirrups.GetCount(), 1);
    const PointList& pairs = stirrups[0];
    ASSERT_GT(pairs.GetCount(), 4);
    // Points come in pairs, the top and the bottom of one stirrup. The top's z is the negative
    // zone number, -1 for the first zone and -3 for the last; the bottom's z is the spacing of
    // 200.
    EXPECT_EQ(pairs[0].x, 600 + 40 + 50);
    EXPECT_EQ(pairs[0].y, -40);
    EXPECT_EQ(pairs[1].y, -660);
    EXPECT_EQ(pairs[0].z, -1);
    EXPECT_EQ(pairs[1].z, 200);
    EXPECT_EQ(pairs.GetLast().z, 200);
    EXPECT_EQ(pairs[pairs.GetCount() - 2].z, -3);

    EXPECT_TRUE(Build(girder, GirderPreview::Crossings).IsEmpty());
    // The crossing is 400 wide and stands 3000 into the span, at x 600 + 3000 = 3600. A point at
    // 3900 is past it.
    girder.spans[0].crossings.Add({3000, 0, 400, 700});
    girder.crossStirrupDeduct = 1;
    const UcPolySet crossings = Build(girder, GirderPreview::Crossings);
    ASSERT_EQ(crossings.GetCount(), 1);
    EXPECT_TRUE(IsInCrossing({3600, 0, 0}, crossings));
    EXPECT_FALSE(IsInCrossing({3900, 0, 0}, crossings));
    // With the deduction on, the crossing costs stirrups; pairs still holds the points from
    // before.
    EXPECT_LT(Build(girder, GirderPreview::Stirrups)[0].GetCount(), pairs.GetCount());
}

} // namespace
} // namespace kestrane
