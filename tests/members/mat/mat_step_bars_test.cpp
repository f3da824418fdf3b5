// The bars along a mat's step line on the step page: step bars where a face steps, a step girder's bars and
// the tags of its transverse bars, drawn into the rebar object's maker without the host.
#include "members/mat/mat_bar_sets.h"
#include "members/mat/mat_sheet_fixture.h"
#include "members/mat/mat_step.h"
#include "shop/member/rb_shop_info.h"
#include "tags/tag_xdata.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

/// MAT2 (12000,0)-(18000,8400) beside MAT1, 400 lower at the top and as low at the underside, with the
/// step line on their shared edge.
struct MatStepBars : testing::Test {
    MatSheetSite site;
    MatStep* step = nullptr;

    MatStepBars()
    {
        site.mat.CreateRegion(FootingSite::Box(12000, 0, 18000, 8400), -400, 400).name = u"MAT2"_s;
        site.mat.AlignRegionVertices();
        step = &site.mat.AddStepLine(PointList{{12000, 0, 0}, {12000, 8400, 0}}, StepForm::Vertical, 1200);
        site.mat.RebuildStepChains();
        RbShopPoly draft = site.rebar.MakeRebarAreaDraft(FootingSite::Box(12000, 0, 18000, 8400));
        draft.typeMark = u"MF1"_s;
        site.rebar.AddRebarArea(draft, FootingSite::Box(12000, 0, 18000, 8400), 0);
    }

    void SetGirder(bool capBar)
    {
        step->girder.enabled = 1;
        step->girder.capBar = capBar ? 1 : 0;
        step->girder.bars.Stirrup().shapeCode = 3401;
        step->girder.bars.Stirrup().segments = {0, 300, 600, 0};
        step->girder.bars.CapTie().shapeCode = 2301;
        step->girder.bars.CapTie().segments = {0, 600, 0};
    }

    /// The entities drawn for the step on the face for the first area, and the single tags among them.
    std::pair<int, std::vector<UcPoint>> Draw(ShopFace face, int areaIndex = 0)
    {
        site.rebar.maker.RemoveAll();
        RbShopInfo record;
        const RbShopPoly& area = *site.rebar.rebarAreas[static_cast<std::size_t>(areaIndex)];
        const BarFace barFace = face == ShopFace::Top ? BarFace::Top : BarFace::Bottom;
        if (area.FillShopLayout(record, -1, barFace, AreaBarDirection::Lx, MemberKind::Mat) == 0)
            return {};
        record.drawKind = 2;
        record.parityDirections = 1;
        MatBarSets sets(site.rebar, site.mat, nullptr);
        sets.DrawStepBars(*step, record);
        std::vector<UcPoint> tags;
        for (const UcEnt& ent : site.rebar.maker) {
            if (ent.kind == EntKind::Insert && GetRebarTagKind(ent) == TagKind::Single)
                tags.push_back(ent.points[0]);
        }
        return {site.rebar.maker.GetCount(), tags};
    }

    double TextHeight()
    {
        return GetDrawingTextHeight({site.rebar, site.rebar.shopOptions, site.rebar.maker});
    }
};

TEST_F(MatStepBars, StepBarsStandWhereTheFaceStepsAndAGirderOnTheLevelUndersideToo)
{
    // The tops step by 400, the undersides are level.
    step->wall.enabled = 1;
    step->wall.barSize = 13;
    EXPECT_GT(Draw(ShopFace::Top).first, 0);
    EXPECT_EQ(Draw(ShopFace::Bottom).first, 0);
    SetGirder(false);
    EXPECT_GT(Draw(ShopFace::Bottom).first, 0) << "a step girder is drawn on the bottom page";
}

TEST_F(MatStepBars, AStepLineOfOnePointOrOutsideTheAreaDrawsNothing)
{
    step->wall.enabled = 1;
    MatStep single = *step;
    single.points.RemoveAt(1);
    std::swap(*step, single);
    EXPECT_EQ(Draw(ShopFace::Top).first, 0);
    std::swap(*step, single);

    // An area away from the step line.
    RbShopPoly draft = site.rebar.MakeRebarAreaDraft(FootingSite::Box(2000, 2000, 4000, 4000));
    draft.typeMark = u"MF1"_s;
    site.rebar.AddRebarArea(draft, FootingSite::Box(2000, 2000, 4000, 4000), 0);
    EXPECT_EQ(Draw(ShopFace::Top, 2).first, 0);
}

TEST_F(MatStepBars, AGirderShowsOneTagSixTextHeightsOffAndWithItsCapBarASecondFourFurther)
{
    SetGirder(false);
    const std::vector<UcPoint> one = Draw(ShopFace::Bottom).second;
    ASSERT_EQ(one.size(), 1u);
    SetGirder(true);
    const std::vector<UcPoint> two = Draw(ShopFace::Bottom).second;
    ASSERT_EQ(two.size(), 2u);
    // The line runs up x = 12000; its tags stand to its left: the cap bars' where the stirrups' stood
    // alone, the stirrups' four text heights further out.
    const double h = TextHeight();
    EXPECT_NEAR(12000 - one[0].x, 6 * h, 1);
    EXPECT_NEAR(two[0].x, one[0].x, 1);
    EXPECT_NEAR(two[0].x - two[1].x, 4 * h, 1);
}

} // namespace
} // namespace kestrane
