// The pit's sheet without the host: its scale, and the panels of the plan and of the fixing bars.
#include "barlist/bar_list.h"
#include "barlist/schedule_member_kind.h"
#include "geometry/extents.h"
#include "geometry/plane.h"
#include "geometry/rounding.h"
#include "members/footing/footing_fixture.h"
#include "members/footing/pit_sheet_layout.h"
#include "members/footing/rb_pit.h"
#include "rebar/rebar.h"
#include "settings/drawing/drawing_environment.h"
#include "tags/rebar_tag.h"
#include "tags/tag_xdata.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

struct PitSheet : testing::Test {
    FootingSite fixture;
    QoPIT pit;
    RbPIT rebar;

    PitSheet()
    {
        GetDrawingEnvironment().SetInt(DrawingOption::TitleSheet, static_cast<int>(PaperSize::A1));
        SetOutline(FootingSite::Box(0, 0, 2000, 1500));
        rebar.AddMember(&pit);
    }

    void SetOutline(const PointList& outline)
    {
        pit.Assign(u"P1"_s, outline, true);
        pit.SetTopLevel(0);
        pit.SetBottomLevel(-1500);
        pit.SetThickness(400, 400);
    }

    std::vector<UcRebar*> Tags(UcBarList& list)
    {
        for (const UcEnt& ent : rebar.maker)
            list.AddTagBars(ent, MergeMode::Separate);
        return list.GetItems();
    }

    /// The panels of the sheet that carry bars: the slab's both faces, the walls', the chairs and the fixing bars.
    void DrawBarPanels()
    {
        for (const BarFace layer : {BarFace::Top, BarFace::Bottom}) {
            rebar.DrawFootingBars({}, 0, layer);
            rebar.DrawFootingBars({}, 1, layer);
        }
        for (const PitWallFace face : {PitWallFace::Inner, PitWallFace::Outer}) {
            rebar.DrawWallHorizontalBars({}, face);
            rebar.DrawWallVerticalBars({}, face);
        }
        rebar.DrawChairBars({});
        rebar.DrawFixingBarTags({});
    }

    int CountLines()
    {
        return static_cast<int>(std::ranges::count_if(rebar.maker, [](const UcEnt& e) { return e.kind == EntKind::Line; }));
    }
};

TEST_F(PitSheet, TheScaleIsFiftyUntilTheDimensionedPlanOutgrowsAPanelAndThenFitsIt)
{
    struct Case {
        double width;
        double height;
        bool fifty;
    };
    for (const Case& test : {Case{2000, 1500, true}, Case{6000, 4000, true}, Case{20000, 9000, false},
                             Case{9000, 30000, false}}) {
        SetOutline(FootingSite::Box(0, 0, test.width, test.height));
        PitPanelLayout layout;
        const double scale = rebar.ChoosePitDrawingScale(layout);
        EXPECT_EQ(scale == 50, test.fifty) << test.width << " " << scale;
        EXPECT_GE(scale, 50);
        // The plan with its dimensions, drawn at that scale, stands in the middle of the panel and fits it but
        // for the scale's rounding to a whole number and the text sizes of the scale before the last round.
        rebar.maker.SetScale(scale);
        Extents extents;
        rebar.DrawPlanOutline({layout.offsetX, -layout.offsetY, 0}, &extents);
        rebar.maker.Clear();
        constexpr double kSlack = 0.02;
        EXPECT_NEAR(extents.Center().x, layout.width / 2, kSlack * layout.width) << test.width;
        EXPECT_NEAR(extents.Center().y, -layout.height / 2, kSlack * layout.height) << test.width;
        EXPECT_LE(extents.Width(), layout.width * (1 + kSlack)) << test.width;
        EXPECT_LE(extents.Height(), layout.height * (1 + kSlack)) << test.width;
    }
}

TEST_F(PitSheet, OnlyAFourSidedPitGetsTheCrossInItsPlan)
{
    rebar.maker.SetScale(50);
    rebar.DrawPlanOutline({}, nullptr);
    EXPECT_EQ(CountLines(), 2);
    rebar.maker.Clear();
    SetOutline({{0, 0, 0}, {3000, 0, 0}, {3000, 1000, 0}, {1000, 1000, 0}, {1000, 3000, 0}, {0, 3000, 0}, {0, 0, 0}});
    rebar.DrawPlanOutline({}, nullptr);
    EXPECT_EQ(CountLines(), 0);
}

TEST_F(PitSheet, TheFixingBarsPanelTagsOnlyTheKindsThatAreOnAndMergesEqualAnchorBars)
{
    rebar.maker.SetScale(50);
    rebar.DrawFixingBarTags({});
    EXPECT_EQ(rebar.maker.GetCount(), 0) << "every kind off";

    // A square pit: its four anchor bars are of one length.
    SetOutline(FootingSite::Box(0, 0, 2000, 2000));
    rebar.anchorBars.diameter = 13;
    rebar.DrawFixingBarTags({});
    UcBarList list;
    const std::vector<UcRebar*> tags = Tags(list);
    ASSERT_EQ(tags.size(), 1u);
    EXPECT_EQ(tags[0]->GetTotalCount(), 4);
    EXPECT_EQ(tags[0]->GetSegment(1), 2800 - 2 * 100);
}

TEST_F(PitSheet, APitWithoutATypeStillDrawsEveryPanel)
{
    pit.SetName(u"P9"_s);
    rebar.maker.SetScale(50);
    rebar.DrawPlanOutline({}, nullptr);
    rebar.DrawSection({});
    DrawBarPanels();
    EXPECT_GT(rebar.maker.GetCount(), 0);
}

TEST_F(PitSheet, EveryTagOfTheSheetBooksItsBarsUnderThePit)
{
    // Slab, walls on both faces, uprights, chairs and the anchor bars: a schedule of the whole sheet is the
    // pit's alone, so its member attribute is the pit's.
    constexpr int kPitAttribute = 9;
    pit.SetThickness(800, 800);
    rebar.anchorBars.diameter = 13;
    rebar.maker.SetScale(50);
    DrawBarPanels();
    UcBarList list;
    const std::vector<UcRebar*> tags = Tags(list);
    ASSERT_TRUE(std::ranges::any_of(tags, [](const UcRebar* bar) { return bar->GetTotalCount() > 0; }));
    for (const UcRebar* bar : tags) {
        if (bar->head.memberKind != MemberKind::Any) {
            EXPECT_EQ(bar->head.memberKind, MemberKind::Pit) << bar->memberName.toStdString();
        }
    }
    const ScheduleMemberProposal proposed = ProposeScheduleMemberKind(list);
    EXPECT_FALSE(proposed.mixed);
    EXPECT_EQ(proposed.attribute, kPitAttribute);
}

TEST_F(PitSheet, TheUprightsStandOnTheirPathsAtTheCoversEdgeByEdge)
{
    // A clear box of 2,700 by 1,900, turned by 270 degrees far from the origin, with walls and slab 800
    // thick; covers 50 inside and 80 outside, D13 at 200. The inner uprights stand on the box grown by 50,
    // 2,800 by 2,000: 14 and 10 whole spacings, 15 and 11 an edge, each corner's bar once: 2 x 15 + 2 x 11
    // - 4 = 48. The outer ones on the outer outline, 4,300 by 3,500, less 80: 4,140 by 3,340, 20 and 16
    // spacings and a rest, 22 and 18 an edge: 2 x 22 + 2 x 18 - 4 = 76.
    struct Case {
        PitWallFace face;
        int count;
        std::pair<double, double> box;
    };
    const Case cases[] = {{PitWallFace::Inner, 48, {2800, 2000}}, {PitWallFace::Outer, 76, {4140, 3340}}};
    fixture.GetSettings().covers[Cover::FootingS1] = 50;
    fixture.GetSettings().covers[Cover::FootingS2] = 80;
    const double x = -1250000;
    const double y = -2480000;
    SetOutline(PointList{{x, y, 0}, {x, y - 2700, 0}, {x + 1900, y - 2700, 0}, {x + 1900, y, 0}, {x, y, 0}});
    pit.SetThickness(800, 800);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "face " << static_cast<int>(c.face));
        rebar.maker.Clear();
        rebar.maker.SetScale(50);
        rebar.DrawWallVerticalBars({}, c.face);
        UcBarList list;
        int count = 0;
        for (const UcRebar* bar : Tags(list))
            count += bar->GetTotalCount();
        EXPECT_EQ(count, c.count);

        // A dot is a closed round polyline of two points and the first again.
        PointList dots;
        for (const UcEnt& ent : rebar.maker) {
            if (ent.kind != EntKind::LwPolyline || ent.points.GetCount() != 3 ||
                !IsSamePoint(ent.points[0], ent.points[2]))
                continue;
            dots.Add(GetMidPoint(ent.points[0], ent.points[1]));
        }
        const Extents box = GetExtents(dots);
        const double width = box.max.x - box.min.x;
        const double height = box.max.y - box.min.y;
        EXPECT_NEAR(std::max(width, height), c.box.first, 0.01);
        EXPECT_NEAR(std::min(width, height), c.box.second, 0.01);
    }
}

TEST_F(PitSheet, AWallBarLongerThanTwoOrderLengthsLapsItsPiecesAndCountsEach)
{
    // An inner face 18,000 long less 150 at either corner runs 17,700: in stock of 8,000 lapped by D13's lap
    // L, two whole lengths and the rest, 17,700 - 2 x (8,000 - L), rounded up to the 100. Over the depth
    // less the top cover, 1,450 at 200, 9 levels: 18 of 8,000 and 9 of the rest.
    rebar.maker.Clear();
    rebar.maker.SetScale(50);
    rebar.DrawWallHorizontalBar({0, 0, 0}, {18000, 0, 0}, PitWallFace::Inner);
    UcBarSize d13{kGradeSD400, 13};
    const int lap = fixture.GetSettings().GetLapLength(MemberKind::Pit, LapPosition::General, d13, pit.GetFck());
    ASSERT_GT(lap, 0);
    const int rest = RoundToModule(17700 - 2 * (8000 - lap), 100, RoundDirection::Up);

    UcBarList list;
    std::vector<std::pair<int, int>> ordered;
    for (const UcRebar* bar : Tags(list))
        ordered.emplace_back(RoundToInt(bar->GetLength()), bar->GetTotalCount());
    EXPECT_EQ(ordered, (std::vector<std::pair<int, int>>{{8000, 18}, {rest, 9}}));
    for (const UcEnt& ent : rebar.maker) {
        UcMRebarTag tag;
        if (GetRebarTagKind(ent) != TagKind::Multi || !tag.ReadFromEntity(ent))
            continue;
        EXPECT_EQ(tag.bars.GetGroupText(GroupTextForm::Full, BarLengthMode::Full, false),
                  u"HD13@200-(8000x18+%1x9)"_s.arg(rest));
    }
}

} // namespace
} // namespace kestrane
