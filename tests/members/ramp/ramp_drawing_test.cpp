// A ramp's rebar drawing, drawn into the host, its tags read back into a bending schedule.
#include "barlist/bar_list.h"
#include "cadlink/draw_requests.h"
#include "cadlink/pick_requests.h"
#include "members/girder/qo_girder.h"
#include "members/ramp/ramp_fixture.h"
#include "members/stair/drawn_tags.h"
#include "records/ent_forms.h"
#include "settings/drawing/drawing_environment.h"
#include "support/cad/test_cad.h"
#include "support/host/drawing_picture.h"
#include "tags/tag_xdata.h"

#include <gtest/gtest.h>

#include <map>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

// Lays the bars of the sample ramp, draws their sheet and checks it from two ends: the scale and
// texts of the drawing itself, and the schedule items read back from the tags in the host. The
// constructor sets the sheet size, lays the bars and logs in, so a test can start by drawing.
// Items can be read back only after the drawing has gone into the host, either through DrawToCad
// or as an entity list.
struct RampDrawing : testing::Test {
    // Has to stay first: ramp and rebar are references into its floor and are initialised in the
    // order of declaration.
    RampSite site;
    QoRamp& ramp = site.AddRamp();
    RbRamp& rebar = site.AddRampRebar(ramp);
    test::TestCad cad;

    RampDrawing()
    {
        // The scale and sizes expected below hold for this sheet, so it is set before a scale is
        // chosen.
        GetDrawingEnvironment().SetInt(DrawingOption::TitleSheet, static_cast<int>(PaperSize::A1));
        rebar.Regenerate();
        cad.LogIn();
    }

    // The qualifier is needed: the bare name would find this method again and not the free
    // function.
    std::vector<UcRebar> ReadScheduleItems() { return test::ReadScheduleItems(cad.link); }

    // Reads the object's own entity list, not the host, and skips entities that are no text.
    QStringList DrawnTexts() const
    {
        QStringList texts;
        for (const UcEnt& ent : rebar.drawing)
            if (const std::optional<TextInfo> info = ReadText(ent))
                texts << info->text;
        return texts;
    }
};

TEST_F(RampDrawing, ThePlanNeedsMoreThanOneToFiftyAndOneColumnWhenTheLayersAreEqual)
{
    double width = 0;
    double height = 0;
    // 2 × 5000 and 15000 exceed 494 × 50.
    EXPECT_EQ(rebar.ChooseDrawingScale(width, height), 55);
    EXPECT_DOUBLE_EQ(width, 691 * 55);
    // 494 × 50 is 24700, too little for the 25000 needed; 494 × 55 is 27170.
    EXPECT_DOUBLE_EQ(height, 494 * 55);
    // The long bar: 5000 along the slope and a lap of 662 at each end in one piece, 529.6 in plan each.
    const StairBarGroup& along = rebar.barGroups[0][1][0];
    const RampPath path = ramp.GetCentreBoundary();
    double developed = 0;
    // The two -992 are the last two positions of the long group. The slope takes 5000 for 4000 in
    // plan, so 662 becomes 662 × 0.8 = 529.6, and the split points are in plan while the developed
    // length is along the slope.
    const UcArrayTemplate<double> split = rebar.GetLongSplitPoints(0, along.bars[0].points, path, -992, -992, &developed);
    EXPECT_DOUBLE_EQ(developed, 6324);
    // Two split points are the ends of a single piece.
    ASSERT_EQ(split.GetCount(), 2);
    EXPECT_DOUBLE_EQ(split[0], 0);
    EXPECT_NEAR(split[1], 529.6 + 4000 + 529.6, 1e-6);
}

TEST_F(RampDrawing, BothRowsAreTaggedForTopAndBottomAndTheScheduleCountsThem)
{
    cad.user.Click({0, 0});
    ASSERT_TRUE(cad.FromCommand([&] { return rebar.DrawToCad(cad.link); }));
    EXPECT_TRUE(drafter::test::SaveDrawingPicture(cad.Db(), u"ramp-drawing"_s, {1600, 1200}, 0.02, true));
    const std::vector<UcRebar> items = ReadScheduleItems();
    std::map<int, int> multipliersByLength;
    for (const UcRebar& bar : items) {
        EXPECT_EQ(bar.memberName.trimmed(), u"R1(T&B)"_s) << "the ramp's mark and both layers, " << bar.GetLength();
        // One number fits short and long bars alike, as both groups hold 26.
        EXPECT_EQ(bar.count, 26) << bar.GetLength();
        multipliersByLength[bar.GetLength()] = bar.GetMultiplier();
    }
    // The hooked pieces of the short bars, 2000 and 4122 with its 160 hook, for both layers.
    EXPECT_EQ(multipliersByLength.size(), 3u);
    // The multiplier of 2 comes from equal layers: one group is laid and stands for 26 bars at the
    // top and 26 at the bottom.
    EXPECT_EQ(multipliersByLength[2000], 2);
    EXPECT_EQ(multipliersByLength[4282], 2);
    // The long bar of 6324, on the schedule's module of 100, for both layers too.
    EXPECT_EQ(multipliersByLength[6400], 2);
}

TEST_F(RampDrawing, TopBarsThatDifferGetAColumnOfTheirOwn)
{
    MbSlabType& type = site.AddRampType(u"R2"_s);
    // Only the top short bars change. The long bars stay equal in both layers and so keep a shared
    // tag.
    type.top[0].spacing = 250;
    ramp.SetName(u"R2"_s);
    // Takes over the type of the new mark and lays the bars again; SetName alone is followed by
    // this call.
    ASSERT_TRUE(rebar.Refresh());
    // Fills the entity list without a host, so the texts can be checked before the list is drawn.
    ASSERT_TRUE(rebar.DrawRebarDrawing(nullptr, {}));
    EXPECT_TRUE(DrawnTexts().contains(u"R2 경사로 철근 배근도"_s));
    cad.InCommand([&] { ASSERT_TRUE(DrawEntList(cad.link, rebar.drawing)); });
    EXPECT_TRUE(drafter::test::SaveDrawingPicture(cad.Db(), u"ramp-drawing-two-columns"_s, {1600, 1200}, 0.02, true));
    std::map<QString, int> suffixes;
    for (const UcRebar& bar : ReadScheduleItems())
        ++suffixes[bar.memberName.trimmed()];
    EXPECT_EQ(suffixes[u"R2(B)"_s], 2) << "the two pieces of the bottom short bars";
    EXPECT_EQ(suffixes[u"R2(T)"_s], 2);
    EXPECT_EQ(suffixes[u"R2(T&B)"_s], 1) << "the long bars";
}

} // namespace
} // namespace kestrane
