// A ramp's bar groups: short bars span by span between the girders across it, long bars between those along
// its sides, and the pieces a short bar is laid in.
#include "geometry/arcs.h"
#include "members/girder/qo_girder.h"
#include "members/ramp/ramp_fixture.h"

#include <gtest/gtest.h>

#include <numbers>

namespace kestrane {
namespace {

using Positions = std::vector<int>;

// Lays bars on the sample ramp and reads them back from barGroups, indexed by layer and then by
// direction. Layer 0 holds the shared bars while both layers are equal; once they differ it holds
// the bottom bars and layer 1 the top ones. A group gives its positions, its bar count and a
// sample bar that stands for the others. Tests change the ramp, its girders, its type or a
// setting, have the bars laid again and compare the groups.
Positions PositionsOf(const StairBarGroup& group)
{
    return {group.positions.begin(), group.positions.end()};
}

std::vector<int> CountsOf(const StairBarGroupList& groups)
{
    std::vector<int> counts;
    for (int i = 0; i < groups.GetCount(); ++i)
        counts.push_back(groups[i].barCount);
    return counts;
}

// The site comes first because ramp and rebar refer to objects on its floor. Tests that change
// faces or girders call Regenerate afterwards.
struct RampBars : testing::Test {
    RampSite site;
    QoRamp& ramp = site.AddRamp();
    RbRamp& rebar = site.AddRampRebar(ramp);

    // Returns the list itself and no copy, so read it after the bars have been laid.
    const StairBarGroupList& Groups(int layer, RampDirection direction) const
    {
        return rebar.barGroups[layer][static_cast<int>(direction)];
    }

    /// A girder 400 wide between two lines across or along the ramp.
    QoGirder& AddGirder(const UcCurve& face1, const UcCurve& face2, int startLevel, int endLevel)
    {
        auto girder = std::make_unique<QoGirder>();
        girder->SetFloor(RampSite::kFloor);
        girder->SetFaces(face1, face2);
        // These take the levels at the girder's start and end: 0 and 0 lie level, 0 and 3000 climb
        // with the ramp.
        girder->SetTopLevel(startLevel);
        girder->SetBottomLevel(endLevel);
        return static_cast<QoGirder&>(*site.Floor().AddMember(std::move(girder)));
    }
};

TEST_F(RampBars, AStraightRampWithEqualLayersHasOneShortAndOneLongGroup)
{
    rebar.Regenerate();
    ASSERT_EQ(Groups(0, RampDirection::Short).GetCount(), 1);
    ASSERT_EQ(Groups(0, RampDirection::Long).GetCount(), 1);
    // Equal layers are laid once, under layer 0.
    EXPECT_TRUE(Groups(1, RampDirection::Short).IsEmpty());
    EXPECT_TRUE(Groups(1, RampDirection::Long).IsEmpty());

    // Sloped 62.5 to 4937.5: 24 spacings of 200 and 75 left, which earns a bar.
    const StairBarGroup& cross = Groups(0, RampDirection::Short)[0];
    // The first two are the end bars in plan and the third is where the sample bar lies. 50 and
    // 3950 times 5000 / 4000 give the 62.5 and 4937.5 on the slope.
    EXPECT_EQ(PositionsOf(cross), (Positions{50, 3950, 2000, 100, 100}));
    // 24 spacings make 25 bars, and the remaining 75 adds one.
    EXPECT_EQ(cross.barCount, 26);
    ASSERT_EQ(cross.bars.GetCount(), 1);
    ASSERT_EQ(cross.bars[0].points.GetCount(), 2);
    EXPECT_TRUE(IsSamePoint(cross.bars[0].points[0], {2000, 2500}));
    EXPECT_TRUE(IsSamePoint(cross.bars[0].points[1], {2000, -2500}));

    const StairBarGroup& along = Groups(0, RampDirection::Long)[0];
    // Offsets from the centre line, negative towards face 1, which is the opposite sign to
    // GetOffsetPath. 4900 across is 24 spacings and 100 left, so 26 bars again.
    EXPECT_EQ(PositionsOf(along), (Positions{-2450, 2450, 0, -992, -992}));
    EXPECT_EQ(along.barCount, 26);
    ASSERT_EQ(along.bars[0].points.GetCount(), 2);
    EXPECT_TRUE(IsSamePoint(along.bars[0].points[0], {0, 0}));
    EXPECT_TRUE(IsSamePoint(along.bars[0].points[1], {4000, 0}));
}

TEST_F(RampBars, ALevelGirderAcrossSplitsTheShortBarsAtItsFacesLessTheCover)
{
    // Laid once without the girder, so that the second call has to find it anew.
    rebar.Regenerate();
    ASSERT_EQ(Groups(0, RampDirection::Short).GetCount(), 1);
    QoGirder& girder =
        AddGirder(UcCurve({1000, -3000}, {1000, 3000}), UcCurve({1400, -3000}, {1400, 3000}), 0, 0);
    rebar.Regenerate();
    ASSERT_EQ(Groups(0, RampDirection::Short).GetCount(), 2) << "a girder added since is found";
    // The girder's near face at 1000 less 50 of cover.
    EXPECT_EQ(Groups(0, RampDirection::Short)[0].positions[1], 950);
    girder.SetFaces(UcCurve({1800, -3000}, {1800, 3000}), UcCurve({2200, -3000}, {2200, 3000}));
    rebar.Regenerate();
    const StairBarGroupList& groups = Groups(0, RampDirection::Short);
    ASSERT_EQ(groups.GetCount(), 2);
    // Each zone is 2125 along the slope: 10 spacings and 125 left.
    EXPECT_EQ(CountsOf(groups), (std::vector<int>{12, 12}));
    EXPECT_EQ(groups[0].positions[0], 50);
    EXPECT_EQ(groups[0].positions[1], 1750);
    // The far face at 2200 plus the cover of 50.
    EXPECT_EQ(groups[1].positions[0], 2250);
    EXPECT_EQ(groups[1].positions[1], 3950);
    // Index 0 holds the girders across the ramp, index 1 those along it.
    ASSERT_EQ(rebar.girderGroups[0].lists[0].GetCount(), 1);
    EXPECT_TRUE(rebar.girderGroups[1].lists[0].IsEmpty());
}

TEST_F(RampBars, ASlopingGirderAlongASideKeepsTheLongBarsOffItsWidth)
{
    AddGirder(UcCurve({0, 2350}, {4000, 2350}), UcCurve({0, 2650}, {4000, 2650}), 0, 3000);
    rebar.Regenerate();
    ASSERT_EQ(rebar.girderGroups[1].lists[0].GetCount(), 1);
    // How far a girder reaches in from each face: its inner line at 2350 is 150 inside face 1, and
    // face 2 has none.
    EXPECT_EQ(rebar.MeasureSideGirders(), std::make_pair(150, 0));
    const StairBarGroup& along = Groups(0, RampDirection::Long)[0];
    // 2500 less 150 of girder and 50 of cover, on the negative side because the girder is at face
    // 1.
    EXPECT_EQ(along.positions[0], -2300);
    EXPECT_EQ(along.positions[1], 2450);
    // 4750 is 23 spacings and 150 left: 24 bars and one more.
    EXPECT_EQ(along.barCount, 25);
}

TEST_F(RampBars, TopBarsThatDifferGetGroupsOfTheirOwnAndASpacingOfNoneGetsNoGroup)
{
    MbSlabType& type = site.AddRampType(QStringLiteral("R2"));
    type.top[0].spacing = 250;
    // A spacing of 0 means no bars, so no count may be worked out by dividing by it.
    type.bottom[1].spacing = 0;
    ramp.SetName(QStringLiteral("R2"));
    ASSERT_TRUE(rebar.Refresh());
    EXPECT_EQ(CountsOf(Groups(0, RampDirection::Short)), std::vector<int>{26});
    // 19 spacings of 250 make 20 bars, and the 125 left adds one.
    EXPECT_EQ(CountsOf(Groups(1, RampDirection::Short)), std::vector<int>{21}) << "4875 at 250";
    EXPECT_TRUE(Groups(0, RampDirection::Long).IsEmpty());
    // The top long bars are still at 200, but without equal bottom bars to share with they get a
    // group in layer 1.
    EXPECT_EQ(CountsOf(Groups(1, RampDirection::Long)), std::vector<int>{26});
}

// An anchor of 0 asks for a hook in the wall at that face and 1 for a neck anchor. The kinds are
// listed in the order the pieces are built.
struct PieceCase {
    int anchor1;
    int anchor2;
    int clearance2;
    std::vector<int> kinds;
};

TEST_F(RampBars, AShortBarIsLaidInHookedPiecesLappedOrInNeckAnchorsAcrossTheFullWidth)
{
    rebar.Regenerate();
    UcArrayTemplate<StairBar> pieces;
    ASSERT_EQ(rebar.BuildShortPieces(0, 0, pieces), 2);
    // The hook, 1840 on from 150 beyond face 1: 2000 in all.
    EXPECT_EQ(pieces[0].barKind, ramp_piece::kHookedStart);
    // From the bend at 2650, which is 150 past face 1, the bar runs 1840 to y 810.
    const PointList start{{2160, 2650}, {2000, 2650}, {2000, 810}};
    EXPECT_TRUE(IsSamePointList(pieces[0].points, start));
    // From 662, a D13 lap, before that end to 150 beyond face 2 and its hook.
    EXPECT_EQ(pieces[1].barKind, ramp_piece::kHookedEnd);
    // 810 + 662 = 1472, so the two pieces overlap between y 810 and y 1472.
    const PointList end{{2000, 1472}, {2000, -2650}, {2160, -2650}};
    EXPECT_TRUE(IsSamePointList(pieces[1].points, end));

    const PieceCase cases[] = {
        {1, 0, 100, {ramp_piece::kNeckAnchorStart, ramp_piece::kHookedEnd}},
        {0, 1, 100, {ramp_piece::kHookedStart, ramp_piece::kNeckAnchorEnd}},
        {1, 1, 100, {ramp_piece::kFullWidth, ramp_piece::kNeckAnchorStart, ramp_piece::kNeckAnchorEnd}},
    };
    for (const PieceCase& c : cases) {
        rebar.wallEndAnchor = {c.anchor1, c.anchor2};
        // The array is emptied within the argument, so the kinds gathered below belong to this
        // case alone.
        rebar.MakeShortPieces({2000, 2500}, {2000, -2500}, 0, 100, c.clearance2, pieces = {});
        std::vector<int> kinds;
        for (const StairBar& piece : pieces)
            kinds.push_back(piece.barKind);
        EXPECT_EQ(kinds, c.kinds) << c.anchor1 << c.anchor2;
    }
    // The full-width bar runs from embedment to embedment; a neck anchor 300 on from its bend.
    EXPECT_TRUE(IsSamePointList(pieces[0].points, PointList{{2000, 2650}, {2000, -2650}}));
    // The leg ends at 2650 - 300 = 2350.
    EXPECT_TRUE(IsSamePointList(pieces[1].points, PointList{{2160, 2650}, {2000, 2650}, {2000, 2350}}));

    // A clearance of 0 enters no wall and has no hook.
    rebar.wallEndAnchor = {0, 0};
    rebar.MakeShortPieces({2000, 2500}, {2000, -2500}, 0, 100, 0, pieces = {});
    // The bar stops on face 2 itself at -2500, where a clearance of 100 took it to -2650, and two
    // points leave no bend.
    EXPECT_TRUE(IsSamePointList(pieces[1].points, PointList{{2000, 1472}, {2000, -2500}}));
}

TEST_F(RampBars, ACurvedRampGroupsItsLongBarsByTheGroupCount)
{
    // A quarter turn in three arcs of 30 degrees, 4500 wide: 23 long bars at 200.
    const double bulge = std::tan(std::numbers::pi / 6 / 4);
    // The bulge is the tangent of a quarter of the arc's angle, here 7.5 degrees, and belongs to
    // the vertex where an arc starts. The fourth vertex only ends the curve and gets 0.
    const auto arc = [&](double radius) {
        PointList points;
        for (int i = 0; i <= 3; ++i) {
            const double angle = i * std::numbers::pi / 6;
            points.Add({radius * std::cos(angle), radius * std::sin(angle), i < 3 ? bulge : 0});
        }
        UcCurve face;
        face.SetVertices(points);
        return face;
    };
    ramp.faces = {arc(10000), arc(14500)};
    // The faces have been replaced, so the stations set for the straight ramp no longer fit.
    ASSERT_TRUE(ramp.BuildStations());
    EXPECT_FALSE(ramp.IsStraight());
    EXPECT_EQ(ramp.GetOuterFace(), RampFace::Second);
    rebar.Regenerate();
    // 4500 less 50 at each side is 4400, or 22 spacings and 23 bars, taken ten at a time.
    EXPECT_EQ(CountsOf(Groups(0, RampDirection::Long)), (std::vector<int>{10, 10, 3}));
    // Each stands for its bars by the longest, the outer one.
    EXPECT_EQ(Groups(0, RampDirection::Long)[0].positions[2], -400);
    // The setting lays the bars again by itself; no Regenerate follows.
    rebar.SetSettingText(ramp_setting::kGroupCount, QStringLiteral("0"));
    EXPECT_EQ(CountsOf(Groups(0, RampDirection::Long)), std::vector<int>{23}) << "one group below 1";
    EXPECT_GT(Groups(0, RampDirection::Short).GetCount(), 1) << "a group for each face segment";
}

TEST_F(RampBars, ACopyLaysItsOwnGroupsAndLeavesTheSourceItsOwn)
{
    rebar.Regenerate();
    const StairBarGroup* source = &Groups(0, RampDirection::Short)[0];
    std::unique_ptr<RbObject> copy = rebar.Clone();
    auto& copied = static_cast<RbRamp&>(*copy);
    // The copy has its bars without a call to Regenerate.
    ASSERT_EQ(copied.barGroups[0][0].GetCount(), 1);
    EXPECT_NE(&copied.barGroups[0][0][0], source);
    // Destroys the copy, and copied with it, before the source is read: shared groups would be
    // gone by then.
    copy.reset();
    EXPECT_EQ(Groups(0, RampDirection::Short)[0].barCount, 26);
}

TEST_F(RampBars, ALayerOfMoreBarsThanAnyRampHoldsGetsNoneThatWayAndTheOtherWayItsOwn)
{
    // Faces a thousand kilometres apart would lay five million long bars at 200.
    ramp.faces = {UcCurve({0, 5e8}, {4000, 5e8}), UcCurve({0, -5e8}, {4000, -5e8})};
    rebar.Regenerate();
    EXPECT_TRUE(Groups(0, RampDirection::Long).IsEmpty());
    // Short bars are counted along the slope, so the width between the faces does not add to their
    // number.
    EXPECT_EQ(Groups(0, RampDirection::Short).GetCount(), 1);

    // As would faces that run a thousand kilometres short bars.
    ramp.faces = {UcCurve({0, 2500}, {1e9, 2500}), UcCurve({0, -2500}, {1e9, -2500})};
    ramp.SetStation(1e9, 0);
    rebar.Regenerate();
    EXPECT_TRUE(Groups(0, RampDirection::Short).IsEmpty());
    // With the faces 5000 apart again the long bars return: the earlier refusal leaves nothing
    // behind.
    EXPECT_EQ(Groups(0, RampDirection::Long).GetCount(), 1);
}

} // namespace
} // namespace kestrane
