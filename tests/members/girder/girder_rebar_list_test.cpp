/*
 * Tests the steps that turn a mixed list of members into girders ready for detailing. Members
 * first pass through a girder list, which filters them, groups identical ones and can limit them
 * to a pour outline. Pour areas are then reduced to division lines with one direction each, and
 * the girders' joints are compared with these and set where they differ. The grouping results are
 * written on the girders themselves, so a later call sees what an earlier one left. The last test
 * runs the whole check as a command in the test host, with scripted answers.
 */
#include "members/girder/girder_rebar_list.h"

#include "members/girder/construction_joints.h"
#include "members/girder/pour_lines.h"
#include "members/girder/rb_girder.h"
#include "model/pour_area.h"
#include "support/cad/test_cad.h"
#include "support/girder/test_girders.h"
#include "support/members/test_member.h"
#include "support/prompts/scripted_prompts.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using test::TestCad;

/// A line across the girders on the x axis at that station.
UcCurve Across(double station)
{
    return UcCurve({station, -1000, 0}, {station, 1000, 0});
}

struct GirderRebarListTest : testing::Test {
    TestGirders site;
};

TEST_F(GirderRebarListTest, OnlyGirdersAreCollectedInTheirOrder)
{
    RbGirder& a = site.AddGirder();
    RbGirder& b = site.AddGirder({{6000, 8000}, 600});
    // Declared before `other`, so it outlives that object.
    const TestMemberKind kind;
    RbTestObject other;
    // The girders stand here in the reverse of the order they were made in, so the result can only
    // follow the input list.
    const std::vector<RbObject*> objects{&b, &other, &a};
    GirderRebarList list;
    EXPECT_EQ(list.CollectGirders(objects), 2);
    EXPECT_EQ(list.girders, (std::vector<RbGirder*>{&b, &a}));
    // The list has already collected two girders, yet an empty input gives 0: the result is not a
    // running total.
    EXPECT_EQ(list.CollectGirders({}), 0);
}

TEST_F(GirderRebarListTest, IdenticalGirdersMergeIntoTheFirstUnlessTheirStoredFormsDiffer)
{
    RbGirder& first = site.AddGirder();
    RbGirder& twin = site.AddGirder();
    RbGirder& jointed = site.AddGirder();
    // This joint is all that sets the third girder apart. Without it the three would be alike and
    // merge into one group, hence the ASSERT.
    ASSERT_TRUE(AddJoint(jointed.spans, 3000, 1, jointed.GetFck()));
    const std::vector<RbObject*> objects{&first, &twin, &jointed};

    GirderRebarList merged;
    // Three girders give two groups: `first` with `twin`, and `jointed` alone. The count of 2 on
    // `first` includes itself, while its `identical` list holds only the other one.
    EXPECT_EQ(merged.AddShopGroups(objects, {.mergeSameMembers = true}), 2);
    EXPECT_EQ(merged.FindSame(&twin), &first);
    EXPECT_EQ(first.count, 2);
    ASSERT_EQ(first.identical.GetCount(), 1);
    EXPECT_EQ(first.identical[0], &twin);
    EXPECT_EQ(jointed.count, 1);

    // The same girders go through a second list without merging. The count on `first` falls back
    // from 2 to 1 and its list empties, so grouping must clear what an earlier run stored on the
    // girders.
    GirderRebarList single;
    EXPECT_EQ(single.AddShopGroups(objects, {.mergeSameMembers = false}), 3);
    EXPECT_EQ(first.count, 1);
    EXPECT_TRUE(first.identical.IsEmpty());
}

TEST_F(GirderRebarListTest, AClosedOutlineKeepsOnlyTheGirdersThatMeetIt)
{
    RbGirder& near = site.AddGirder();
    // Both outlines repeat their first point at the end, which closes them.
    const PointList far{{20000, 20000, 0}, {30000, 20000, 0}, {30000, 30000, 0}, {20000, 30000, 0}, {20000, 20000, 0}};
    const PointList round{{-1000, -1000, 0}, {9000, -1000, 0}, {9000, 1000, 0}, {-1000, 1000, 0}, {-1000, -1000, 0}};
    const std::vector<RbObject*> objects{&near};
    GirderRebarList outside;
    EXPECT_EQ(outside.AddShopGroups(objects, {.pourOutline = far}), 0);
    GirderRebarList inside;
    EXPECT_EQ(inside.AddShopGroups(objects, {.pourOutline = round}), 1);
}

TEST_F(GirderRebarListTest, JointsAreSetForAllAndOnlyTwoMismatchesAreShown)
{
    std::vector<RbObject*> objects;
    for (int i = 0; i < 3; ++i)
        objects.push_back(&site.AddGirder({{6000, 8000}, 600}));
    const std::vector<UcCurve> lines{Across(3000)};
    const std::vector<int> directions{1};
    GirderRebarList list;
    list.CollectGirders(objects);
    // All three girders lack the joint at 3000, but the result stops at two. ApplyJoints is not
    // limited so and reports all three.
    EXPECT_EQ(list.FindMismatchedJoints(lines, directions).size(), 2u);
    EXPECT_EQ(list.ApplyJoints(lines, directions, JointCoupler::Overlaid), 3);
    EXPECT_TRUE(list.FindMismatchedJoints(lines, directions).empty());
    EXPECT_EQ(list.girders[0]->spans.joints.GetCount(), 1);
}

TEST_F(GirderRebarListTest, APourAreaSetGivesEachSharedEdgeOnceAndNormalisesDisagreeingCodes)
{
    PourAreaSet pours;
    // The two areas meet only along x = 3000. Their other edges belong to one area each and are no
    // division lines, so one line is expected.
    pours.AddArea(PointList{{0, -2000, 0}, {3000, -2000, 0}, {3000, 2000, 0}, {0, 2000, 0}});
    pours.AddArea(PointList{{3000, -2000, 0}, {20000, -2000, 0}, {20000, 2000, 0}, {3000, 2000, 0}});
    pours.ResetDirections();
    UcCurveArray lines;
    UcArrayTemplate<int> directions;
    ASSERT_TRUE(pours.GetDivisionLines(lines, directions));
    ASSERT_EQ(lines.GetCount(), 1);
    EXPECT_NEAR(lines[0].start.x, 3000, 1e-6);

    // Both areas say the other is poured later.
    for (int i = 0; i < 2; ++i)
        for (int& code : pours.GetArea(i)->edgeCodes)
            code = code != 0 ? 2 - i : 0;
    UcCurveArray mixed;
    UcArrayTemplate<int> mixedDirections;
    // The loop above turned the nonzero codes into 2 in the first area and 1 in the second.
    // GetDivisionLines reports that disagreement as false, while GetPourDivisionLines settles it
    // and arrives at the direction found before.
    EXPECT_FALSE(pours.GetDivisionLines(mixed, mixedDirections));
    EXPECT_TRUE(GetPourDivisionLines(pours, mixed, mixedDirections));
    EXPECT_EQ(mixed.GetCount(), 1);
    EXPECT_EQ(mixedDirections[0], directions[0]);
}

TEST_F(GirderRebarListTest, MismatchedJointsAreAskedAboutInTheHostAndTheirHatchesErased)
{
    TestCad cad;
    ScriptedPrompts prompts;
    PourAreaSet pours;
    pours.AddArea(PointList{{0, -2000, 0}, {3000, -2000, 0}, {3000, 2000, 0}, {0, 2000, 0}});
    pours.AddArea(PointList{{3000, -2000, 0}, {20000, -2000, 0}, {20000, 2000, 0}, {3000, 2000, 0}});
    pours.ResetDirections();
    std::vector<RbObject*> objects{&site.AddGirder({{6000, 8000}, 600})};
    prompts.WillAnswer(Answer::No);
    EXPECT_FALSE(cad.FromCommand([&] { return ConfirmGirderJointsForPour(cad.link, objects, pours); }));
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_TRUE(prompts.Texts()[0].startsWith(u"C.J 지점이 반영되지 않았거나"_s));
    // The hatches that mark the mismatches are gone once the question is answered, even with No.
    EXPECT_TRUE(cad.Db().Entities().empty());

    UcCurveArray lines;
    UcArrayTemplate<int> directions;
    ASSERT_TRUE(GetPourDivisionLines(pours, lines, directions));
    // The joints come from the same pour areas that the check reads, so the girder now agrees with
    // them and the next call returns true without a second message.
    ApplyConstructionJoints(*static_cast<RbGirder*>(objects[0]), lines, directions, JointCoupler::None);
    EXPECT_TRUE(cad.FromCommand([&] { return ConfirmGirderJointsForPour(cad.link, objects, pours); }));
    EXPECT_EQ(prompts.Messages().size(), 1u) << "nothing to ask";
    // With no members the result is false although nothing was asked, so false does not always
    // mean that the user said No.
    EXPECT_FALSE(cad.FromCommand([&] { return ConfirmGirderJointsForPour(cad.link, {}, pours); }));
}

} // namespace
} // namespace kestrane
