#include "members/slab/slab_fixture.h"
#include "members/slab/slab_plan.h"
#include "shop/member/rb_shop_info.h"
#include "settings/std_settings_db.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

/// A panel (0,0)-(6000,4000) between four girders 400 wide.
struct PanelFixture {
    PanelFixture()
    {
        fixture.AddGirder({-200, -200}, {6200, -200});
        fixture.AddGirder({-200, 4200}, {6200, 4200});
        fixture.AddGirder({-200, -200}, {-200, 4200});
        fixture.AddGirder({6200, -200}, {6200, 4200});
        SlabOf(object).AddRegion(SlabSite::Box(0, 0, 6000, 4000), u"S1"_s);
        object.CollectSupports(nullptr);
    }

    /// A top or bottom main bar of D10@200 across the panel at x = 3000, one spacing wide.
    static RbShopInfo MakeBar(int drawingKind)
    {
        RbShopInfo context;
        context.anchorLength = 300;
        context.hookLength = 160;
        context.drawKind = 0;
        context.drawingKind = drawingKind;
        context.face = drawingKind == 1 ? 1 : 2;
        context.barSize = {kGradeSD400, 10};
        context.spacing = 200;
        context.barLine = UcCurve({3000, 0, 0}, {3000, 4000, 0});
        context.sideLines = {UcCurve({2900, 0, 0}, {2900, 4000, 0}), UcCurve({3100, 0, 0}, {3100, 4000, 0})};
        return context;
    }

    SlabSite fixture;
    Rb4Slab& object = fixture.AddSlab();
};

TEST(SlabBarEnds, ATopBarHooksInAnOuterGirderAndABottomBarAnchorsStraightInAWideOne)
{
    PanelFixture panel;
    const UcPoint middle(3000, 2000, 0);
    const UcPoint end(3000, 0, 0);
    RbShopInfo top = PanelFixture::MakeBar(1);
    ASSERT_TRUE(panel.object.GirderEndRule(top, middle, end, -1));
    EXPECT_EQ(top.startLength, 380);
    EXPECT_EQ(top.startHook, 160);
    EXPECT_EQ(top.endState & static_cast<int>(ShopEndBit::Start), static_cast<int>(ShopEndBit::Start));

    // 400 is at least the cover and the development length, 20 + 300: the bar keeps its development length.
    RbShopInfo bottom = PanelFixture::MakeBar(2);
    EXPECT_FALSE(panel.object.GirderEndRule(bottom, middle, end, -1));
    bool startDone = true;
    bool endDone = true;
    panel.object.ApplyEndRules(bottom, bottom.barLine, startDone, endDone, true);
    EXPECT_FALSE(startDone);
    EXPECT_EQ(bottom.startLength, 300);
    EXPECT_EQ(bottom.startHook, 0);
}

TEST(SlabBarEnds, AnEndLineOfCoverEndsTheBarAtTheEdgeLessTheCoverWithoutHook)
{
    PanelFixture panel;
    XBoundPoly* edge = SlabOf(panel.object).AddOuterEdge(SlabSite::Box(0, 0, 6000, 4000));
    ASSERT_TRUE(edge);
    for (EndFaceRange& range : edge->endFaces.top) {
        range.endType = static_cast<int>(EndFaceType::EndLine);
        range.lf = static_cast<int>(EndLengthCode::CoverThickness);
    }
    RbShopInfo top = PanelFixture::MakeBar(1);
    bool startDone = false;
    bool endDone = false;
    panel.object.ApplyEndRules(top, top.barLine, startDone, endDone, true);
    EXPECT_TRUE(startDone);
    EXPECT_TRUE(endDone);
    EXPECT_EQ(top.startLength, -20);
    EXPECT_EQ(top.endLength, -20);
    EXPECT_EQ(top.startHook, 0);
    EXPECT_EQ(top.endState, 0);
}

TEST(SlabBarEnds, ATopBarStopsAtARegionWhoseTopLiesLower)
{
    SlabSite fixture;
    Rb4Slab& object = fixture.AddSlab();
    CSlabRegion* own = SlabOf(object).AddRegion(SlabSite::Box(0, 0, 6000, 4000), u"S1"_s);
    CSlabRegion* lower = SlabOf(object).AddRegion(SlabSite::Box(6000, 0, 12000, 4000), u"S1"_s);
    ASSERT_TRUE(own && lower);
    CSlabRegionGroup group(1000, 50, 500, 0.01);
    group.push_back(own);
    struct Case {
        int levelOffset;
        int kind;
        bool stops;
    };
    // Top bars stop where the top steps down; bottom bars where the underside steps up.
    const Case cases[] = {{-50, 1, true}, {50, 1, false}, {50, 2, true}, {-50, 2, false}};
    for (const Case& c : cases) {
        lower->levelOffset = c.levelOffset;
        RbShopInfo context = PanelFixture::MakeBar(c.kind);
        context.currentGroup = &group;
        context.barLine = UcCurve({1000, 2000, 0}, {6000, 2000, 0});
        context.endLength = 300;
        object.StepEndRule(context, context.barLine, true, false);
        // The outline of the other region less the cover: 20 past the end.
        EXPECT_EQ(context.endLength, c.stops ? 20 : 300) << c.levelOffset << " " << c.kind;
        EXPECT_EQ(context.endHook, c.stops ? 160 : 0);
    }
}

TEST(SlabBarLaying, CutPiecesShorterThanTenAreLeftOut)
{
    PanelFixture panel;
    struct Case {
        double from;
        double to;
        bool drawn;
    };
    const Case cases[] = {{1000, 1008, false}, {1000, 1120, true}, {2000, 1000, false}, {3995, -1, false},
                          {-50, 500, true}, {-50, -10, false}};
    for (const Case& c : cases) {
        RbShopInfo context = PanelFixture::MakeBar(1);
        panel.object.drawing.RemoveAll();
        panel.object.DrawCutPiece(context, c.from, c.to, 0);
        EXPECT_EQ(!panel.object.drawing.IsEmpty(), c.drawn) << c.from << " " << c.to;
    }
}

TEST(SlabBarLaying, ABarLineWhollyOutsideTheOutlineLaysNothing)
{
    PanelFixture panel;
    const PointList outline = SlabSite::Box(0, 0, 6000, 4000);
    RbShopInfo context = PanelFixture::MakeBar(1);
    panel.object.LayBarLine(context, outline, {7000, 0, 0}, {7000, 4000, 0}, 8000, 0);
    EXPECT_TRUE(panel.object.drawing.IsEmpty());
    panel.object.LayBarLine(context, outline, {3000, -500, 0}, {3000, 4500, 0}, 8000, 0);
    EXPECT_FALSE(panel.object.drawing.IsEmpty());
}

// A deck bar's marked end anchors by the development length only where no end rule has ended it: at an
// outer girder it ran that far past the girder's face and then on by the girder's width again.
TEST(SlabBarLaying, AMarkedDeckBarEndAnchorsByItsDevelopmentLengthOnlyWhereNoRuleEndsIt)
{
    // Panel A (0,0)-(6000,4000) and panel B above it across an inner girder at y = 4200; outer girders 400
    // wide below A and 600 wide right of both; A's left side is a free edge.
    SlabSite fixture;
    fixture.AddGirder({-200, -200}, {6300, -200});
    fixture.AddGirder({-200, 4200}, {6300, 4200});
    fixture.AddGirder({6300, -200}, {6300, 8600}, 600);
    Rb4Slab& object = fixture.AddSlab();
    SlabOf(object).AddRegion(SlabSite::Box(0, 0, 6000, 4000), u"S1"_s);
    SlabOf(object).AddRegion(SlabSite::Box(0, 4400, 6000, 8400), u"S1"_s);
    object.CollectSupports(nullptr);
    const PointList outline = SlabSite::Box(0, 0, 6000, 4000);
    constexpr double kDevelopment = 509;
    struct Case {
        const char* where;
        UcPoint end;
        int endLength;
        int endHook;
        double runsPast;
    };
    // 400 is less than the cover and the development length, 20 + 509: the bar hooks over the girder's
    // width less the cover. 600 is more: the bar anchors straight within it.
    const Case cases[] = {
        {"outer girder", {3000, 0, 0}, 380, 160, 0},
        {"wide outer girder", {6000, 2000, 0}, 0, 0, kDevelopment},
        {"inner girder", {3000, 4000, 0}, 0, 0, kDevelopment},
        {"free edge", {0, 2000, 0}, 0, 0, kDevelopment},
    };
    for (const Case& c : cases) {
        RbShopInfo context = PanelFixture::MakeBar(100);
        context.drawKind = 10;
        context.anchorLength = context.topDevLength = kDevelopment;
        object.LayBarLine(context, outline, {3000, 2000, 0}, c.end, 8000, static_cast<int>(ShopEndBit::End));
        EXPECT_EQ(context.endLength, c.endLength) << c.where;
        EXPECT_EQ(context.endHook, c.endHook) << c.where;
        for (const UcCurve& side : context.sideLines)
            EXPECT_NEAR(GetDistance(side.start, side.end) - GetDistance({3000, 2000, 0}, c.end), c.runsPast, 1e-6)
                << c.where;
        // The start was not marked and ends in the panel.
        EXPECT_EQ(context.startLength, 0) << c.where;
    }
}

TEST(SlabBarLaying, BarEndsAreFittedToTheEdgesOfAnIrregularOutline)
{
    // A panel whose upper side slopes from 3000 at the left to 4000 at the right.
    const PointList outline{{0, 0, 0}, {6000, 0, 0}, {6000, 4000, 0}, {0, 3000, 0}, {0, 0, 0}};
    struct Case {
        UcCurve bar;
        UcCurve fitted;
    };
    const Case cases[] = {
        // Both ends run out to the edges they meet, the sloping one at 3500.
        {UcCurve({3000, 500, 0}, {3000, 3000, 0}), UcCurve({3000, 0, 0}, {3000, 3500, 0})},
        // Within a millimetre of its length the bar stays.
        {UcCurve({3000, 0, 0}, {3000, 3499.5, 0}), UcCurve({3000, 0, 0}, {3000, 3499.5, 0})},
        // Across the panel the ends meet the two sides.
        {UcCurve({1000, 2000, 0}, {5000, 2000, 0}), UcCurve({0, 2000, 0}, {6000, 2000, 0})},
    };
    for (const Case& c : cases) {
        const UcCurve fitted = FitBarEnds(outline, c.bar);
        EXPECT_TRUE(fitted.start.IsWithin(c.fitted.start, 0.01) && fitted.end.IsWithin(c.fitted.end, 0.01))
            << fitted.start.x << "," << fitted.start.y << " " << fitted.end.x << "," << fitted.end.y;
    }
}

TEST(SlabBarLengths, TopBarLengthsHoldFromTheThresholdThicknessOn)
{
    PanelFixture panel;
    auto group = std::make_unique<CSlabRegionGroup>(1000, 50, 500, 0.01);
    group->push_back(SlabOf(panel.object)[0]);
    const StdSettingsDB& settings = panel.fixture.GetSettings();
    const UcBarSize d10{kGradeSD400, 10};
    const int fck = panel.object.GetFck();
    struct Case {
        int threshold;
        int kind;
        bool topBar;
    };
    // The two tables differ, so that the cases tell them apart.
    ASSERT_NE(settings.GetBarTopLapLength(MemberKind::Slab, d10, fck), settings.GetBarLapLength(MemberKind::Slab, d10, fck));
    // The slab is 150 thick.
    const Case cases[] = {{150, 1, true}, {151, 1, false}, {100, 2, false}};
    for (const Case& c : cases) {
        panel.object.slabOptions.topBarThickness = c.threshold;
        RbShopInfo context = PanelFixture::MakeBar(c.kind);
        context.currentGroup = group.get();
        panel.object.SetBarLengths(context);
        const int dev = c.topBar ? settings.GetBarTopDevLength(MemberKind::Slab, d10, fck)
                                 : settings.GetBarDevLength(MemberKind::Slab, d10, fck);
        const int lap = c.topBar ? settings.GetBarTopLapLength(MemberKind::Slab, d10, fck)
                                 : settings.GetBarLapLength(MemberKind::Slab, d10, fck);
        EXPECT_EQ(context.anchorLength, dev) << c.threshold;
        EXPECT_EQ(context.lapUsed, lap) << c.threshold;
        EXPECT_EQ(context.topBarRule, c.topBar ? 1 : 0);
        EXPECT_EQ(context.hookLength, settings.GetMainBarHookLength(10));
    }
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

TEST(SlabPlanLaying, APanelWithCutoffsGetsMainBentAndCutBarsButNoIrregularPlan)
{
    PanelFixture panel;
    Rb4Slab& object = panel.fixture.AddSlab();
    SlabOf(object).AddRegion(SlabSite::Box(0, 0, 6000, 4000), u"S2"_s);
    object.CollectSupports(nullptr);
    for (int direction = 0; direction < 2; ++direction) {
        SlabRegionGroupList groups;
        object.CollectFaceZones(direction, true, groups);
        UcArrayTemplate<CSlabRegionGroup*> list;
        for (auto& group : groups)
            list.Add(group.get());
        for (int role = direction; role < 8; role += 2) {
            RbShopInfo context;
            context.drawingKind = static_cast<int>(SlabDrawingKind::Top);
            context.face = static_cast<int>(ShopFace::Top);
            context.parityDirections = 1;
            context.pourArea = -1;
            context.drawKind = role;
            context.roleGroups = &list;
            // Letter A lays main, bent and cut bars; irregular bars have plans only when asked for.
            const bool expected = role < 6;
            EXPECT_EQ(object.HasRoleBars(context), expected) << role;
            object.drawing.RemoveAll();
            EXPECT_EQ(object.LayRoleBars(context), 1);
            EXPECT_EQ(!object.drawing.IsEmpty(), expected) << role;
        }
    }
}

} // namespace
} // namespace kestrane
