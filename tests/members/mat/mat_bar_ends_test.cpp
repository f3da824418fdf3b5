// How the bars of a mat's bar set end: the rules of the areas' edges, the strip footings, the steps, and the
// open ends of base and added areas. Covers of the defaults: top 50, bottom 80, side 80.
#include "members/mat/mat_bar_ends.h"
#include "members/mat/mat_sheet_fixture.h"
#include "members/mat/mat_step.h"
#include "shop/member/rb_shop_info.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

// The three lengths, and the 900 and 1300 for top bars in Record, all differ, so an expected value
// shows which field of the record a rule has read.
constexpr int kHook = 360;
constexpr int kLap = 1100;
constexpr int kAnchor = 700;

struct MatBarEndRules : testing::Test {
    MatSheetSite site;

    // Makes a bar record with its lengths filled in and its ends still unsettled. Without an area
    // it stands in the first one of the rebar object, the base area that the site brings along.
    RbShopInfo Record(ShopFace face, const RbShopPoly* area = nullptr)
    {
        RbShopInfo record;
        record.face = static_cast<int>(face);
        record.region = area ? area : site.rebar.rebarAreas.front().get();
        record.barSize = {kGradeSD400, 22};
        record.spacing = 200;
        record.hookLength = kHook;
        record.lapUsed = record.lapLength = kLap;
        record.anchorLength = record.devLength = kAnchor;
        record.topDevLength = 900;
        record.topLapLength = 1300;
        return record;
    }

    // Each call builds a new object over the site's current rebar and mat, so a test may change
    // either one between calls.
    MatBarEnds Ends() const { return MatBarEnds(site.rebar, site.mat, nullptr); }
};

// One end rule and what it must leave in the record. The field anchored tells whether the end's
// state is exactly ShopEndBit::End.
struct RuleCase {
    EndFaceRange rule;
    int length;
    int hook;
    int leg;
    bool anchored;
};

// The third number of a rule is its type. Plain values pass through: 150 becomes the hook, 120
// under type 0 becomes the length -120, and 450 under type 1 becomes +450. The large codes are
// replaced by values of the record or by the side cover of 80, so 99992 gives the lap 1100 and
// 99994 gives -80. Type 3 drops the hook even though its rule names one.
TEST_F(MatBarEndRules, EachRuleTypeSetsItsLengthHookAndLeg)
{
    const std::vector<RuleCase> cases{
        {{0, 4, 0, 99991, 0, 99994}, -80, kHook, 0, true},
        {{0, 4, 0, 150, 0, 120}, -120, 150, 0, true},
        {{0, 4, 1, 0, 0, 99992}, kLap, 0, 0, false},
        {{0, 4, 1, 0, 0, 99993}, kAnchor, 0, 0, false},
        {{0, 4, 1, 0, 0, 450}, 450, 0, 0, false},
        {{0, 4, 2, 99991, 300, 99994}, -80, kHook, 300, true},
        {{0, 4, 3, 99991, 0, 99994}, -80, 0, 0, false},
    };
    for (const RuleCase& c : cases) {
        RbShopInfo record = Record(ShopFace::Bottom);
        Ends().ApplyEndRule(record, c.rule, BarEndSide::End);
        EXPECT_EQ(record.endLength, c.length) << c.rule.endType << " " << c.rule.lf;
        EXPECT_EQ(record.endHook, c.hook) << c.rule.endType;
        EXPECT_EQ(record.endLeg, c.leg) << c.rule.endType;
        EXPECT_EQ(record.endState == static_cast<int>(ShopEndBit::End), c.anchored) << c.rule.endType;
        // The rule is applied to the end side, so the start must keep its zero.
        EXPECT_EQ(record.startLength, 0);
    }
}

TEST_F(MatBarEndRules, ARangeThatWrapsPastTheLastEdgeStillCoversTheFirst)
{
    RbShopPoly& area = *site.rebar.rebarAreas.front();
    // Every list of the area gets the same two ranges, and the lists are emptied first so that no
    // default range can answer for an edge.
    for (EndFaceRangeList& list : area.endFaces) {
        list.RemoveAll();
        list.Add(3, 1, static_cast<int>(EndFaceType::EndHook)) = {3, 1, 0, 99991, 0, 99994};
        list.Add(1, 3, static_cast<int>(EndFaceType::Protrusion)) = {1, 3, 1, 0, 0, 99993};
    }
    RbShopInfo record = Record(ShopFace::Bottom);
    // The bar runs across the whole area at half its height, from the left edge at x = 0 to the
    // right edge at x = 12000, so each end meets a different range.
    const UcCurve bar({0, 4200, 0}, {12000, 4200, 0});
    bool startDone = false;
    bool endDone = false;
    Ends().SettleEndsAtAreaEdges(record, bar, startDone, endDone);
    EXPECT_TRUE(startDone && endDone);
    // The left edge (3) lies in the range 3 to 1, the right edge (1) in the range 1 to 3.
    EXPECT_EQ(record.startLength, -80);
    EXPECT_EQ(record.startHook, kHook);
    EXPECT_EQ(record.endLength, kAnchor);
    EXPECT_EQ(record.endHook, 0);
}

// A width of 780 is just the cover of 80 plus the anchorage of 700, and the bar runs on straight
// by 700. At 600 there is no room for that, so the bar stops one cover short of the far face, 300
// - 80 = 220 past its end point, and gets a hook.
TEST_F(MatBarEndRules, AStripFootingAsWideAsTheCoverAndAnchorageGivesTheAnchorageAndANarrowerOneTheBend)
{
    struct Case {
        double width;
        int length;
        bool anchored;
    };
    // The bar ends on the footing's centre line at x 6000: the far face lies half the width on.
    for (const Case& c : {Case{80 + kAnchor, kAnchor, false}, Case{600, 300 - 80, true}}) {
        auto footing = std::make_unique<QoLNF>();
        footing->faces.SetFaces(UcCurve({6000 - c.width / 2, 0, 0}, {6000 - c.width / 2, 8400, 0}),
                                UcCurve({6000 + c.width / 2, 0, 0}, {6000 + c.width / 2, 8400, 0}));
        // The footing of the round before is cleared, or the bar would meet both widths at the
        // same line.
        site.mat.stripFootings.clear();
        site.mat.stripFootings.push_back(std::move(footing));
        const UcCurve bar({0, 4200, 0}, {6000, 4200, 0});
        for (const ShopFace face : {ShopFace::Bottom, ShopFace::Top}) {
            RbShopInfo record = Record(face);
            bool startDone = false;
            bool endDone = false;
            Ends().SettleEndsAtFootings(record, bar, startDone, endDone);
            if (face == ShopFace::Top) {
                EXPECT_FALSE(endDone) << "footings never end the top bars";
                continue;
            }
            ASSERT_TRUE(endDone) << c.width;
            EXPECT_FALSE(startDone) << "the start lies on the mat's outline";
            EXPECT_EQ(record.endLength, c.length) << c.width;
            EXPECT_EQ(record.endHook, c.anchored ? kHook : 0) << c.width;
        }
    }
}

// An empty bend means that the step adds none; the comparison then runs against a default
// ShopBendRecord.
struct StepCase {
    int type;
    std::optional<ShopBendRecord> bend;
};

// The bar comes from the higher region and ends on the step line. For all three types it stops the
// top cover of 50 short of the line with a hook of 360; the types differ in the bend recorded
// after it.
TEST_F(MatBarEndRules, ATopBarStepsDownIntoALowerRegionBySetBackHookAndBend)
{
    // A second region beside the first, 500 lower, with the step line on their shared edge.
    site.mat.CreateRegion(FootingSite::Box(12000, 0, 18000, 8400), -500, 800);
    site.mat.AlignRegionVertices();
    MatStep& step = site.mat.AddStepLine(PointList{{12000, 0, 0}, {12000, 8400, 0}}, StepForm::Vertical, 1200);
    // The step's depth 800 + 500 less the covers 50 and 80.
    constexpr int kVertical = 1170;
    const std::vector<StepCase> cases{
        {1, ShopBendRecord{ShopBendRecord::kStepBend, kHook, kVertical, kHook, -1}},
        {2, ShopBendRecord{ShopBendRecord::kStepBend, 0, kVertical, kHook, -1}},
        {3, std::nullopt},
    };
    const UcCurve bar({6000, 4200, 0}, {12000, 4200, 0});
    for (const StepCase& c : cases) {
        // The step is changed in place through the reference that AddStepLine returned, so each
        // round works on the same step line.
        step.top.type = c.type;
        step.top.hk1 = step.top.hk2 = static_cast<int>(StepLengthCode::StandardHook);
        RbShopInfo record = Record(ShopFace::Top);
        bool startDone = false;
        bool endDone = false;
        Ends().SettleEndsAtSteps(record, bar, startDone, endDone);
        ASSERT_TRUE(endDone) << c.type;
        EXPECT_EQ(record.endLength, -50) << c.type;
        EXPECT_EQ(record.endHook, kHook) << c.type;
        EXPECT_EQ(record.endBend, c.bend.value_or(ShopBendRecord{})) << c.type;
    }
    // From the lower region up, the top bar runs straight on by the cover and its rule value.
    step.top.el = static_cast<int>(StepLengthCode::TopDevelopment);
    RbShopInfo record = Record(ShopFace::Top);
    bool startDone = false;
    bool endDone = false;
    // The bar is drawn from x = 15000 to 12000, so its end meets the step from the lower side. The
    // rule value is the record's topDevLength of 900, and with the cover of 50 the bar reaches 950
    // past the line.
    Ends().SettleEndsAtSteps(record, UcCurve({15000, 4200, 0}, {12000, 4200, 0}), startDone, endDone);
    EXPECT_EQ(record.endLength, 50 + 900);
}

// The bar from x = 2000 to 4000 ends in the middle of the mat, where no area edge, strip footing
// or step can settle it. What is left is the rule for open ends, which depends on the area of the
// record.
TEST_F(MatBarEndRules, AnOpenEndStaysOnItsLineExceptInAnAddedArea)
{
    const UcCurve bar({2000, 4200, 0}, {4000, 4200, 0});
    RbShopInfo base = Record(ShopFace::Bottom);
    Ends().SettleAllEnds(base, bar);
    EXPECT_EQ(base.startLength, 0);
    EXPECT_EQ(base.endLength, 0);

    // The added strip spans y 3000 to 5400 and so holds the bar at y = 4200, while both bar ends
    // stay clear of the strip's own ends at 0 and 12000.
    RbShopPoly draft = site.rebar.MakeRebarAreaDraft(FootingSite::Box(0, 3000, 12000, 5400));
    draft.typeMark = u"MF1"_s;
    RbShopPoly& strip = site.rebar.AddRebarArea(draft, FootingSite::Box(0, 3000, 12000, 5400), 1);
    RbShopInfo added = Record(ShopFace::Bottom, &strip);
    Ends().SettleAllEnds(added, bar);
    // In the added area each open end runs on by the anchorage of 700; the same bar in the base
    // area stayed at 0.
    EXPECT_EQ(added.startLength, kAnchor);
    EXPECT_EQ(added.endLength, kAnchor);
}

} // namespace
} // namespace kestrane
