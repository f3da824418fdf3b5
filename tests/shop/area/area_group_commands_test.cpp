/*
 * Runs the commands that change area groups already drawn: mirror, offset, extend, merge, centre
 * and zigzag. Each test draws its groups into a test CAD, hands their tags to a command through
 * Run or FromCommand, and then judges the drawing by what can be read back from it. CountBars
 * gives the bars by length and ReadAxes the axis of each group, so a group that lost its record is
 * noticed as missing. The last test checks the line cutting on its own, without a drawing.
 */
#include "shop/area/area_group_commands.h"

#include "cadlink/draw_requests.h"
#include "cadlink/pick_requests.h"
#include "shop/area/area_records.h"
#include "shop/area/shop_rect.h"
#include "support/building/test_building.h"
#include "support/cad/test_cad.h"
#include "tags/rebar_tag.h"

#include <gtest/gtest.h>

#include <map>

namespace kestrane {
namespace {

class AreaGroupCommands : public testing::Test {
protected:
    TestBuilding building;
    test::TestCad cad;

    // With covers of 80 a rectangle of 5160 by 2160 gets bars of 5160 - 160 = 5000. At a spacing
    // of 200 there are 2000 / 200 + 1 = 11 of them, the figures the tests start from.
    void Prepare(VyShopRect& area)
    {
        area.coverStart = area.coverEnd = area.coverSideFirst = area.coverSideLast = 80;
        area.UpdateEndLengths(true);
    }

    void Send(VyShopRect& area)
    {
        cad.InCommand([&] { ASSERT_TRUE(DrawEntList(cad.link, area.bars.maker)); });
    }

    /// The rectangle from `x` along x, 2160 wide from `y`.
    void DrawRectangle(double x, double length = 5160, double y = 0)
    {
        VyShopRect area;
        Prepare(area);
        // This call lays the bars into `bars.maker`, so the covers must be set before it and the
        // sending must come after.
        area.SetRegionFromAxis({x, y + 1080}, {x + length, y + 1080}, {x + length / 2, y},
                               {x + length / 2, y + 2160});
        Send(area);
    }

    // A failed read gives an empty list, so it shows up in the tests as missing bars or axes.
    UcEntList ReadAreaTags()
    {
        std::optional<UcEntList> tags = cad.FromCommand([&] {
            return GetEntDataOfKinds(cad.link, {EntKind::Insert},
                                     {.application = kTagApplication, .onlyWithXData = true});
        });
        UcEntList list = tags ? std::move(*tags) : UcEntList();
        list.DeleteIf([](const UcEnt& ent) { return !IsAreaTagGroup(&ent); });
        return list;
    }

    /// Bars by length over every tag of the drawing.
    std::map<int, int> CountBars()
    {
        std::map<int, int> counts;
        for (const UcEnt& ent : ReadAreaTags()) {
            UcMRebarTag tag;
            if (!tag.ReadFromEntity(ent))
                continue;
            // A tag may stand for several equal sets, so its count is multiplied. A set count of 0
            // is taken as 1, or the bars of that tag would vanish from the sum.
            for (const UcRebar& bar : tag.bars.bars)
                counts[bar.GetLength()] += bar.count * std::max(tag.GetSetCount(), 1);
        }
        return counts;
    }

    /// Each group as it reads back: its axis.
    std::vector<std::pair<UcPoint, UcPoint>> ReadAxes()
    {
        std::vector<std::pair<UcPoint, UcPoint>> axes;
        for (const UcEnt& tag : ReadAreaTags()) {
            // Tags are handed over one at a time, because a selection of several would be merged
            // into a single object. A tag that is refused leaves no axis, which the size checks
            // catch.
            UcEntList one;
            one.Add(tag);
            VyShopRect area;
            area.link = &cad.link;
            if (cad.FromCommand([&] { return area.TakeSelection(one, false); })) {
                // A path keeps its points in `boundary`, so its first and last points stand for
                // the axis. A plain rectangle has no boundary here and uses the axis fields.
                const UcPoint start = area.boundary.IsEmpty() ? area.axisStart : area.boundary[0][0];
                const UcPoint end = area.boundary.IsEmpty()
                                        ? area.axisEnd
                                        : area.boundary[0][area.boundary[0].GetCount() - 1];
                axes.emplace_back(start, end);
            }
        }
        // Sorted by the x of the start, so that the tests can rely on the index whatever order the
        // tags are read in.
        std::ranges::sort(axes, {}, [](const auto& axis) { return axis.first.x; });
        return axes;
    }

    template <class Step>
    bool Run(Step step)
    {
        // Read before the command below begins, since ReadAreaTags runs a command of its own.
        UcEntList picked = ReadAreaTags();
        return cad.FromCommand([&] {
            VyShopRect area;
            area.link = &cad.link;
            return step(area, picked);
        });
    }
};

TEST_F(AreaGroupCommands, AMirroredCopyStillReadsForwardsAndTheGroupStays)
{
    DrawRectangle(0);
    ASSERT_TRUE(Run([](VyShopRect& area, UcEntList& picked) {
        return MirrorGroups(area, picked, {6000, 0}, {6000, 1000});
    }));
    // The original and its copy have 11 bars each.
    EXPECT_EQ(CountBars(), (std::map<int, int>{{5000, 22}}));
    // Mirroring about x 6000 takes 0 to 12000 and 5160 to 6840. The copy starts at 6840, so its
    // ends were exchanged to keep it running left to right.
    const auto axes = ReadAxes();
    ASSERT_EQ(axes.size(), 2u);
    EXPECT_TRUE(IsSamePoint(axes[1].first, {6840, 1080}));
    EXPECT_TRUE(IsSamePoint(axes[1].second, {12000, 1080}));
}

TEST_F(AreaGroupCommands, AMirroredPathIsMirroredWithItsBars)
{
    VyShopRect path;
    Prepare(path);
    const PointList points{{0, 0}, {3000, 0}, {3000, 2000}};
    const BulgeList bulges{0, 0, 0};
    ASSERT_TRUE(path.SetPolygonPath(points, bulges, 5, 1, 1));
    Send(path);
    ASSERT_EQ(ReadAxes().size(), 1u);
    ASSERT_TRUE(Run([](VyShopRect& area, UcEntList& picked) {
        return MirrorGroups(area, picked, {6000, 0}, {6000, 1000});
    }));
    // A path keeps its order of points: (0, 0) goes to (12000, 0) and (3000, 2000) to (9000,
    // 2000), so the copy runs from right to left.
    const auto axes = ReadAxes();
    ASSERT_EQ(axes.size(), 2u);
    // Not a second copy of the first path over itself.
    EXPECT_TRUE(IsSamePoint(axes[1].first, {12000, 0}, 1));
    EXPECT_TRUE(IsSamePoint(axes[1].second, {9000, 2000}, 1));
}

TEST_F(AreaGroupCommands, RangeLinesOffsetOutwardLayMoreBars)
{
    // The width grows from 2160 to 2360, which less the two covers leaves 2200 to be filled.
    DrawRectangle(0);
    ASSERT_TRUE(
        Run([](VyShopRect& area, UcEntList& picked) { return OffsetRangeLines(area, picked, 100, 100); }));
    // 2 x 1100 / 200 + 1.
    EXPECT_EQ(CountBars(), (std::map<int, int>{{5000, 12}}));
}

TEST_F(AreaGroupCommands, BarsCutAtABoundaryLoseTheCoverThere)
{
    DrawRectangle(0);
    // The boundary crosses the bars at x 3000. The part from 0 to 3000 is the one that stays, and
    // the pick at x 1000 lies on it.
    const PointList boundary{{3000, -500}, {3000, 2660}};
    const PointList pick{{1000, 1080}};
    ASSERT_TRUE(Run([&](VyShopRect& area, UcEntList& picked) {
        return ExtendGroupsToBoundary(area, picked, std::span(&boundary, 1), pick, {.keepEnds = false},
                                      100000);
    }));
    // 3000 less the start cover, rounded up to 100.
    EXPECT_EQ(CountBars(), (std::map<int, int>{{3000, 11}}));
}

TEST_F(AreaGroupCommands, TwoGroupsMergeIntoOneRun)
{
    DrawRectangle(0);
    DrawRectangle(5160);
    const UcEntList tags = ReadAreaTags();
    ASSERT_EQ(tags.GetCount(), 2);
    ASSERT_TRUE(cad.FromCommand([&] {
        UcEntList first;
        UcEntList second;
        first.Add(tags[0]);
        second.Add(tags[1]);
        VyShopRect area;
        area.link = &cad.link;
        return MergeGroups(area, first, second, false);
    }));
    EXPECT_EQ(CountBars(), (std::map<int, int>{{3000, 11}, {8000, 11}}));
}

TEST_F(AreaGroupCommands, CentredAndZigzaggedAxes)
{
    VyShopRect area;
    Prepare(area);
    // The axis lies at y 500 while the range runs from 0 to 2160, so centring has to move it to
    // 1080.
    area.SetRegionFromAxis({0, 500}, {5160, 500}, {2580, 0}, {2580, 2160});
    Send(area);
    ASSERT_TRUE(Run([](VyShopRect& a, UcEntList& picked) { return CenterTagLines(a, picked); }));
    auto axes = ReadAxes();
    ASSERT_EQ(axes.size(), 1u);
    EXPECT_NEAR(axes[0].first.y, 1080, 0.5);

    DrawRectangle(5160);
    // The shift depends on the text height at the drawing scale, so the scale must be set before
    // the height is asked for.
    const double h = [&] {
        VyShopRect scale;
        scale.bars.maker.SetScale(scale.drawScale);
        return scale.bars.maker.GetTextHeight();
    }();
    ASSERT_TRUE(Run([](VyShopRect& a, UcEntList& picked) { return ZigzagTagLines(a, picked, 1); }));
    axes = ReadAxes();
    ASSERT_EQ(axes.size(), 2u);
    // The first to the right, the next to the left, by half a text height each.
    EXPECT_NEAR(axes[0].first.y, 1080 - h / 2, 0.5);
    EXPECT_NEAR(axes[1].first.y, 1080 + h / 2, 0.5);
}

TEST(AreaLineCut, KeepsThePartOnThePointsSide)
{
    UcPoint start{0, 0};
    UcPoint end{5000, 0};
    ASSERT_TRUE(CutLineAtCurve(start, end, {3000, -100}, {3000, 100}, {1000, 0}));
    EXPECT_TRUE(IsSamePoint(start, {0, 0}));
    EXPECT_TRUE(IsSamePoint(end, {3000, 0}));
    // The call changes both ends in place, so the full line is restored before the other side is
    // tried.
    start = {0, 0};
    end = {5000, 0};
    ASSERT_TRUE(CutLineAtCurve(start, end, {3000, -100}, {3000, 100}, {4000, 0}));
    EXPECT_TRUE(IsSamePoint(start, {3000, 0}));
    // The line lies along y 0 and the curve along y 10, so they never meet and there is nothing to
    // cut.
    EXPECT_FALSE(CutLineAtCurve(start, end, {0, 10}, {100, 10}, {0, 0}));
}

} // namespace
} // namespace kestrane
