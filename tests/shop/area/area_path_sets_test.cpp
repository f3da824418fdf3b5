// Bars laid along the polylines of a set, each tagged on its own or the set under one tag line, as the
// stair and ramp drawings hand them over: every tag tells the places its bars stand for.
#include "shop/area/shop_rect.h"

#include "barlist/bar_list.h"
#include "support/building/test_building.h"
#include "tags/tag_xdata.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

/// The points of a tag line carry this in z.
constexpr double kTagLineMark = -999;

struct AreaPathSets : testing::Test {
    void SetUp() override { area.UpdateEndLengths(true); }

    /// The count and multiplier of each item that the bending schedule reads from the drawn tags.
    std::vector<std::pair<int, int>> ScheduleItems() const
    {
        UcBarList list;
        for (const UcEnt* ent : area.bars.maker.CollectByType(EntKind::Insert))
            if (GetRebarTagKind(*ent) != TagKind::None)
                list.selection.Add(*ent);
        std::vector<std::pair<int, int>> items;
        if (list.selection.IsEmpty() || !list.CollectSelection(MergeMode::Separate, 1))
            return items;
        for (const UcRebar* bar : list.GetItems())
            items.emplace_back(bar->count, bar->GetMultiplier());
        return items;
    }

    void Lay(UcPolySet bars, int places)
    {
        UcPolySet guides;
        UcArrayTemplate<double> splits;
        area.SetPolygonSets(bars, guides, splits, 7, places);
    }

    TestBuilding building;
    VyShopRect area;
};

TEST_F(AreaPathSets, ASingleBarWithoutATagLineTellsItsPlaces)
{
    UcPolySet bars;
    bars.AddPolyline(PointList{{0, 0}, {3000, 0}});
    Lay(bars, 2);
    EXPECT_EQ(ScheduleItems(), (std::vector<std::pair<int, int>>{{7, 2}}));
}

TEST_F(AreaPathSets, BarsUnderATagLineTellTheirPlaces)
{
    UcPolySet bars;
    bars.AddPolyline(PointList{{1500, -100, kTagLineMark}, {1500, 1100, kTagLineMark}});
    bars.AddPolyline(PointList{{0, 0}, {3000, 0}});
    bars.AddPolyline(PointList{{0, 1000}, {2000, 1000}});
    Lay(bars, 2);
    EXPECT_EQ(ScheduleItems(), (std::vector<std::pair<int, int>>{{7, 2}, {7, 2}}));
}

} // namespace
} // namespace kestrane
