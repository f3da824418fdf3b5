/*
 * Checks the girder object from its construction to its plan symbol: the defaults it takes from
 * the building's settings, the switches for joint separation, editing several girders at once,
 * refreshing and drawing. Settings and types are changed before the girder that should feel them
 * is made, since the values are taken over at that moment. A multiple edit runs in three steps:
 * the girders are merged into one buffer, the buffer is changed, and it is applied to each girder
 * in turn. kMixedValue in the buffer stands for values that differ and leaves the girder's own
 * value alone on apply.
 */
#include "members/girder/bar_size_table.h"
#include "members/girder/plan_symbol.h"
#include "platform/strings.h"
#include "records/ent_list.h"
#include "support/girder/test_girders.h"
#include "support/prompts/scripted_prompts.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

struct GirderObject : testing::Test {
    TestGirders site;
    // Refers into the site, so it has to be declared after it.
    StdSettingsDB& settings = site.GetSettings();

    // Clones the first girder so that the buffer has the girder's own type, which the static_cast
    // in the tests relies on. The true passed with the first copy starts the buffer; the later
    // copies are compared with what it holds by then. The span must not be empty, because front()
    // is read at once.
    std::unique_ptr<RbObject> MergeIntoBuffer(std::span<RbGirder* const> girders)
    {
        std::unique_ptr<RbObject> buffer = girders.front()->Clone();
        for (std::size_t i = 0; i < girders.size(); ++i)
            girders[i]->CopyToEditBuffer(*buffer, i == 0);
        return buffer;
    }
};

TEST_F(GirderObject, ANewGirderTakesTheBuildingsOptions)
{
    // Without a joint length in the building the new girder stores 9 as its length, for the top
    // and the bottom bars alike.
    settings.Set(GirderOption::GirderDoubleAnchorJointLength, 0);
    settings.Set(GirderOption::GirderStirrupEndRatio, -1000);
    // Made after the settings, because the constructor is what reads them.
    RbGirder girder;
    EXPECT_EQ(girder.GetKind(), MemberKind::Girder);
    EXPECT_EQ(girder.topJointSeparation, (GirderJointSeparation{0, 9}));
    EXPECT_EQ(girder.bottomJointSeparation, (GirderJointSeparation{1, 9}));
    // Of the three ratios tried here, -1000 alone turns the flag on; -2000 and 250 in the loop
    // below leave it at 0.
    EXPECT_EQ(girder.stirrupZoneByCutoff, 1);
    EXPECT_EQ(girder.bottomEndRatio, 0.125);
    EXPECT_EQ(girder.sideStartLength, 8000);

    // Without members, every end waits with the Ldh of SD400 D22 at Fck 24.
    UcBarSize d22{kGradeSD400, 22};
    const int ldh = settings.GetHookedDevLength(MemberKind::Girder, d22, 24);
    for (const RbGirderEndAnchorage& end : girder.endAnchorages) {
        EXPECT_EQ(end.kind, GirderEndMode::HookClearance);
        EXPECT_EQ(end.length, ldh);
        EXPECT_EQ(end.clearance, 150);
    }
    // Hooks are stored negative. Entry 0 takes the hook of a 22 bar and entry 5 that of a 13 bar,
    // so the entries do not share one bar size.
    EXPECT_EQ(girder.endAnchorages[0].hook, -settings.GetMainBarHookLength(22));
    EXPECT_EQ(girder.endAnchorages[5].hook, -settings.GetMainBarHookLength(13));

    for (const int ratio : {-2000, 250}) {
        settings.Set(GirderOption::GirderStirrupEndRatio, ratio);
        EXPECT_EQ(RbGirder().stirrupZoneByCutoff, 0) << ratio;
    }
}

TEST_F(GirderObject, TopCutoffRatiosFollowTheSizeOfTheGirder)
{
    // The setting is in percent: 20 becomes a ratio of 0.20.
    settings.Set(GirderOption::GirderMinorTopEndRatio, 20);
    RbGirder girder;
    // False makes the girder a small one, which reads the ratio set above; true brings back the
    // 0.25 of a large girder.
    girder.SetTopCutoffRatios(false);
    EXPECT_EQ(girder.isSmallGirder, 1);
    EXPECT_DOUBLE_EQ(girder.topCentreRatio, 0.30);
    EXPECT_DOUBLE_EQ(girder.topEndRatio, 0.20);
    girder.SetTopCutoffRatios(true);
    EXPECT_DOUBLE_EQ(girder.topEndRatio, 0.25);
}

TEST_F(GirderObject, JointSeparationsSwitchAndKeepTheirLengthWhileOff)
{
    RbGirder girder;
    // Off, but with a length of its own. Switching on has to bring back these 500, and switching
    // on a second time must change nothing.
    girder.topJointSeparation = {0, 500};
    girder.SetJointSeparation(GirderBarKind::Top, true);
    EXPECT_EQ(girder.topJointSeparation, (GirderJointSeparation{1, 500}));
    girder.SetJointSeparation(GirderBarKind::Top, true);
    EXPECT_EQ(girder.topJointSeparation, (GirderJointSeparation{1, 500}));
    girder.SetJointCentre(GirderBarKind::Top, 1);
    EXPECT_EQ(girder.GetJointSeparationMode(GirderBarKind::Top), JointSeparationMode::AtCentre);

    // Neither on nor given a length. Switching off leaves the 0 alone, while switching on fetches
    // the 500 from the building.
    girder.bottomJointSeparation = {};
    girder.SetJointSeparation(GirderBarKind::Bottom, false);
    EXPECT_EQ(girder.bottomJointSeparation, (GirderJointSeparation{0, 0}));
    girder.SetJointSeparation(GirderBarKind::Bottom, true);
    EXPECT_EQ(girder.bottomJointSeparation, (GirderJointSeparation{1, 500}));
    girder.bottomJointSeparation.on = kMixedValue;
    // Just the bottom switch was made mixed, and the question about the side bars answers Mixed.
    EXPECT_EQ(girder.GetJointSeparationMode(GirderBarKind::Side), JointSeparationMode::Mixed);
    girder.SetJointSeparation(GirderBarKind::Bottom, false);
    EXPECT_EQ(girder.bottomJointSeparation, (GirderJointSeparation{0, 500}))
        << "a mixed switch takes the edit";

    // Without a length in the building the switch still turns on, as a new girder's does.
    settings.Set(GirderOption::GirderDoubleAnchorJointLength, 0);
    girder.bottomJointSeparation = {};
    girder.SetJointSeparation(GirderBarKind::Bottom, true);
    EXPECT_EQ(girder.GetJointSeparationMode(GirderBarKind::Bottom), JointSeparationMode::On);
    EXPECT_EQ(girder.bottomJointSeparation, (GirderJointSeparation{1, 9}));
}

TEST(GirderJointSeparation, TheFileKeepsTheLengthNegativeWhileOff)
{
    // The sign carries the switch, so a length of 0 cannot say that it is on. Switched on without
    // a length is therefore packed as 9 and reads back as {1, 9}, which is why the last case is
    // left out of the way back.
    const struct {
        GirderJointSeparation separation;
        int packed;
    } cases[] = {{{1, 500}, 500}, {{0, 500}, -500}, {{0, 0}, 0}, {{1, 9}, 9}, {{1, 0}, 9}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.separation.Pack(), c.packed) << c.packed;
        const bool readsBack = c.separation.on == 0 || c.separation.length != 0;
        if (readsBack) {
            EXPECT_EQ(GirderJointSeparation::Unpack(c.packed), c.separation) << c.packed;
        }
    }
}

TEST_F(GirderObject, ASingleSpanSwitchesItsSeparationsByItsLength)
{
    // Both limits are in metres and are compared with the whole girder, supports included: 6000 +
    // 2 * 600 = 7200. They have to be set before AddGirder, which decides the switches.
    settings.Set(GirderOption::GirderTopJointCondition, 7);
    settings.Set(GirderOption::GirderBottomJointCondition, 8);
    const RbGirder& girder = site.AddGirder({.spans = {6000}});
    // 7200 mm long: the top bars are separated from 7 m on, the bottom bars only from 8 m.
    EXPECT_EQ(girder.topJointSeparation.on, 1);
    EXPECT_EQ(girder.bottomJointSeparation.on, 0);
}

TEST_F(GirderObject, AMultipleEditMarksWhatDiffersAndKeepsItOnApply)
{
    RbGirder* girders[] = {&site.AddGirder(), &site.AddGirder(), &site.AddGirder()};
    // The first two agree and the third differs, so the merge has to turn a value it had already
    // accepted into a mixed one.
    const int lengths[] = {1200, 1200, 1500};
    for (int i = 0; i < 3; ++i) {
        girders[i]->GetEndAnchorage(GirderBarKind::Top, GirderSide::Left).length = lengths[i];
        girders[i]->GetEndAnchorage(GirderBarKind::Top, GirderSide::Right).length = 1200;
    }
    girders[2]->spans[0].capLayout = 4;
    // Differs in the middle girder: the values run 0, 2, 0. The third agrees with the first again
    // and must not clear the mixed mark.
    girders[1]->cjAddedStirrups = 2;
    girders[2]->topJointSeparation = {0, 700};
    // Kept now, because the expectation after the edit needs the length the first girder had
    // before it.
    const int separation = girders[0]->topJointSeparation.length;
    std::unique_ptr<RbObject> buffer = MergeIntoBuffer(girders);
    auto& merged = static_cast<RbGirder&>(*buffer);
    EXPECT_EQ(merged.GetEndAnchorage(GirderBarKind::Top, GirderSide::Left).length, kMixedValue);
    EXPECT_EQ(merged.GetEndAnchorage(GirderBarKind::Top, GirderSide::Right).length, 1200);
    EXPECT_EQ(merged.spans.GetCount(), 1);
    EXPECT_EQ(merged.spans[0].capLayout, kMixedValue);
    // What agrees in the three girders stays readable in the buffer, down to the ends and supports
    // of the span.
    EXPECT_EQ(merged.spans[0].ends, (SpanEnds{SpanEndCode::Outer, SpanEndCode::Outer}));
    EXPECT_EQ(merged.spans[0].GetLengths().leftSupport, 600);
    EXPECT_EQ(merged.cjAddedStirrups, kMixedValue);

    merged.jointStagger = 300;
    merged.cjStirrupLap = kCjStirrupsWithBottomLap;
    ASSERT_EQ(merged.topJointSeparation, (GirderJointSeparation{0, kMixedValue}));
    // Sets the switch and leaves the length mixed, so on apply each girder is switched on but
    // keeps its own length: 700 for the third, the former one for the others.
    merged.SetJointSeparation(GirderBarKind::Top, true);
    merged.GetEndAnchorage(GirderBarKind::Top, GirderSide::Right).length = 1300;
    for (RbGirder* girder : girders)
        girder->ApplyEditBuffer(merged);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(girders[i]->GetEndAnchorage(GirderBarKind::Top, GirderSide::Left).length, lengths[i]);
        EXPECT_EQ(girders[i]->GetEndAnchorage(GirderBarKind::Top, GirderSide::Right).length, 1300);
        EXPECT_EQ(girders[i]->jointStagger, 300);
        EXPECT_EQ(girders[i]->cjStirrupLap, kCjStirrupsWithBottomLap);
        EXPECT_EQ(girders[i]->cjAddedStirrups, i == 1 ? 2 : 0) << "the added stirrups of each stay its own";
        EXPECT_EQ(girders[i]->topJointSeparation, (GirderJointSeparation{1, i == 2 ? 700 : separation}))
            << "switched on, each with its own length";
    }
    // The cap layout was mixed and not edited, so the 4 of the third girder and the 1 of the first
    // both survive.
    EXPECT_EQ(girders[2]->spans[0].capLayout, 4);
    EXPECT_EQ(girders[0]->spans[0].capLayout, 1);
}

TEST_F(GirderObject, AnAnchorageWithoutLengthIsFilledFromTheStandards)
{
    RbGirder* girders[] = {&site.AddGirder(), &site.AddGirder()};
    girders[0]->sameTopBottomEnds = girders[1]->sameTopBottomEnds = 1;
    std::unique_ptr<RbObject> buffer = MergeIntoBuffer(girders);
    auto& merged = static_cast<RbGirder&>(*buffer);
    // The 0 in second place is the length. Applying the buffer replaces it with the development
    // length of a top bar, here for SD400 D22 at Fck 24.
    merged.GetEndAnchorage(GirderBarKind::Top, GirderSide::Left) = {GirderEndMode::StraightAnchorage, 0, 150,
                                                                    -300};
    girders[0]->ApplyEditBuffer(merged);
    EXPECT_EQ(girders[0]->GetEndAnchorage(GirderBarKind::Top, GirderSide::Left).length,
              settings.GetBarTopDevLength(MemberKind::Girder, {kGradeSD400, 22}, 24));
    // The edit touched the top end alone, so top and bottom no longer count as the same.
    EXPECT_EQ(girders[0]->sameTopBottomEnds, 0);
}

TEST_F(GirderObject, AGirderWithoutSideBarsIgnoresTheirEdit)
{
    site.AddType(u"G2"_s);
    // Side bars belong to the type, so G2 gets them before a girder of that mark is added; G1 has
    // none.
    site.GetType(u"G2"_s).sideBarCount = 2;
    RbGirder& with = site.AddGirder({.marks = {u"G2"_s}});
    RbGirder& without = site.AddGirder();
    RbGirder* girders[] = {&with, &without};
    std::unique_ptr<RbObject> buffer = MergeIntoBuffer(girders);
    auto& merged = static_cast<RbGirder&>(*buffer);
    merged.sideOrderLength = 6000;
    // The same buffer goes to both girders: the one without side bars keeps its 8000, the other
    // takes the 6000.
    without.ApplyEditBuffer(merged);
    with.ApplyEditBuffer(merged);
    EXPECT_EQ(without.sideOrderLength, 8000);
    EXPECT_EQ(with.sideOrderLength, 6000);
}

TEST_F(GirderObject, ARefreshFailsWhenAMemberOrItsTypeHasGone)
{
    ScriptedPrompts prompts;
    RbGirder& girder = site.AddGirder();
    EXPECT_TRUE(girder.Refresh());
    // Renames the type while the member keeps the mark G1, so the lookup by mark finds nothing and
    // the refresh fails.
    site.GetType(u"G1"_s).mark = u"G7"_s;
    const RefreshResult failed = girder.Refresh();
    EXPECT_FALSE(failed);
    EXPECT_TRUE(failed.Notice().endsWith(u" G1)"_s)) << "the notice names the mark";
    EXPECT_TRUE(prompts.Texts().isEmpty()) << "the model asks nothing; a window shows the notice";
}

TEST_F(GirderObject, AFloorChangeRelinksTheSpans)
{
    RbGirder& girder = site.AddGirder();
    // The girder compares its spans with their members: while the member stays on floor 1 nothing
    // is relinked and the answer is false. Once the member has moved, the same call as before
    // answers true and the span takes floor 2.
    EXPECT_FALSE(girder.OnFloorChanged(1, 1));
    EXPECT_FALSE(girder.OnFloorChanged(1, kCurrentFloor));
    girder.GetMember(0)->SetFloor(2);
    EXPECT_TRUE(girder.OnFloorChanged(1, kCurrentFloor));
    EXPECT_EQ(girder.spans[0].GetFloor(), 2);
}

TEST_F(GirderObject, GirdersThatDifferOnlyInTheirMembersShareAnArrangement)
{
    const RbGirder& first = site.AddGirder();
    const RbGirder& second = site.AddGirder();
    // Equality goes by content and not by address: two girders made alike match, a null one does
    // not, and a changed length or a changed option such as keepArcs is enough to part them.
    EXPECT_TRUE(first.IsSameArrangement(&first));
    EXPECT_TRUE(first.IsSameArrangement(&second));
    EXPECT_FALSE(first.IsSameArrangement(nullptr));
    RbGirder& longer = site.AddGirder({.spans = {6100}});
    EXPECT_FALSE(first.IsSameArrangement(&longer));
    RbGirder& other = site.AddGirder();
    other.keepArcs = 0;
    EXPECT_FALSE(first.IsSameArrangement(&other));
}

TEST_F(GirderObject, ThePlanSymbolHasStirrupLinesBarLinesAndAMark)
{
    RbGirder& girder = site.AddGirder({.spans = {6000}, .support = 400});
    UcEntList list;
    girder.Draw(list, u"MARK"_s);
    int lines = 0;
    int polylines = 0;
    int solids = 0;
    for (const UcEnt& entity : list) {
        // The comparisons are added as 0 or 1. Both polyline kinds go into one count, so the test
        // does not depend on which of them Draw picks.
        lines += entity.kind == EntKind::Line;
        polylines += entity.kind == EntKind::LwPolyline || entity.kind == EntKind::Polyline;
        solids += entity.kind == EntKind::Solid;
    }
    EXPECT_EQ(lines, 30); // 100, 300, ..., 5900
    EXPECT_EQ(polylines, 2);
    EXPECT_EQ(solids, 1);
    // The symbol forms a single group.
    EXPECT_EQ(list.GetGroups().size(), 1u);
    // Hooked ends stop the clearance short of the outer faces: 400 - 150 beyond the support faces.
    const std::optional<PointList> mark = girder.GetMarkOutline();
    ASSERT_TRUE(mark);
    EXPECT_NEAR(std::min((*mark)[0].x, (*mark)[1].x), 150, 1e-6);
}

TEST_F(GirderObject, PlanStirrupsAreCentredInTheirPitch)
{
    const UcArrayTemplate<double> odd = GetPlanStirrupStations(6100);
    // At a pitch of 200, 31 stirrups cover 30 * 200 = 6000 of the 6100 and leave 50 at either end.
    // For 6000 there are 30, covering 5800, with 100 left at either end.
    EXPECT_EQ(odd.GetCount(), 31);
    EXPECT_EQ(odd.GetFirst(), 50);
    EXPECT_EQ(odd.GetLast(), 6050);
    const UcArrayTemplate<double> even = GetPlanStirrupStations(6000);
    EXPECT_EQ(even.GetFirst(), 100);
    EXPECT_EQ(even.GetLast(), 5900);
}

TEST_F(GirderObject, AStraightAnchorageCarriesThePlanBarsIntoTheSupport)
{
    RbGirder& girder = site.AddGirder({.spans = {6000}, .support = 400});
    girder.GetEndAnchorage(GirderBarKind::Top, GirderSide::Left) = {GirderEndMode::StraightAnchorage, 700,
                                                                    150, -300};
    const std::array<BulgePolyline, 2> bars = BuildBarOutline(girder);
    // The start lies 700 before the face at 400, and the tick stands 150 from it.
    EXPECT_NEAR(bars[0].points[1].x, 400 - 700, 1e-6);
    EXPECT_NEAR(
        std::hypot(bars[0].points[0].x - bars[0].points[1].x, bars[0].points[0].y - bars[0].points[1].y), 150,
        1e-6);
    // One bulge goes with each point; a shorter list would leave points without one.
    EXPECT_EQ(bars[0].points.GetCount(), bars[0].bulges.GetCount());
    // Both lines stand inside the cover.
    EXPECT_NEAR(std::abs(bars[0].points[2].y), 200 - 40, 1e-6);
    EXPECT_NEAR(bars[0].points[2].y, -bars[1].points[2].y, 1e-6);

    // Without members there is no geometry to draw from, and Draw has to leave the list empty.
    girder.ClearMembers();
    UcEntList list;
    girder.Draw(list, u"MARK"_s);
    EXPECT_TRUE(list.IsEmpty());
}

} // namespace
} // namespace kestrane
