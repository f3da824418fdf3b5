#include "members/footing/footprint_cells.h"
#include "members/footing/footing_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace kestrane {
namespace {

std::unique_ptr<QoISO> MakeFooting(double x, double y, double width = 2000, double height = 1500)
{
    auto footing = std::make_unique<QoISO>();
    footing->SetFromPolygon(FootingSite::Box(x, y, x + width, y + height));
    return footing;
}

TEST(FootprintCellsTest, AFootprintWithinTheToleranceIsFoundAcrossTheCellsItsMiddleMayReach)
{
    struct Case {
        const char* what;
        double x;
        double y;
        double width;
        bool found;
    };
    // The footing added lies with its middle on a cell's corner (1000, 750 + 50 = 800 is a cell line too).
    const Case cases[] = {
        {"the same corners", 0, 50, 2000, true},
        {"moved within the tolerance across the cell lines", -0.9, 49.1, 2000, true},
        {"moved past the tolerance", 1.5, 50, 2000, false},
        {"the same middle, another size", -100, 50, 2200, false},
    };
    FootprintCells cells;
    const std::unique_ptr<QoISO> added = MakeFooting(0, 50);
    cells.Add(*added);
    for (const Case& c : cases) {
        const std::unique_ptr<QoISO> sought = MakeFooting(c.x, c.y, c.width);
        EXPECT_EQ(cells.HasFootprint(sought->faces), c.found) << c.what;
    }
}

TEST(FootprintCellsTest, ManyFootingsAreEachFoundAndTheSpacesBetweenThemAreNot)
{
    // Enough footings for the cells' table to grow many times; every seventh spot holds a second footing
    // 30 further on, whose middle lies in the same cell.
    constexpr int kSpots = 3000;
    constexpr int kInARow = 60;
    constexpr double kSecond = 30;
    std::vector<std::unique_ptr<QoISO>> footings;
    FootprintCells cells;
    // Room for the first few hundred: the cells still grow past them.
    cells.Reserve(kSpots / 10);
    const auto spot = [](int i) { return UcPoint(5000.0 * (i % kInARow), 4000.0 * (i / kInARow), 0); };
    for (int i = 0; i < kSpots; ++i) {
        footings.push_back(MakeFooting(spot(i).x, spot(i).y));
        cells.Add(*footings.back());
        if (i % 7 == 0) {
            footings.push_back(MakeFooting(spot(i).x + kSecond, spot(i).y));
            cells.Add(*footings.back());
        }
    }
    for (const std::unique_ptr<QoISO>& footing : footings)
        ASSERT_TRUE(cells.HasFootprint(footing->faces));
    for (int i = 0; i < kSpots; ++i) {
        for (const double dx : {kSecond / 2, 2500.0}) {
            const std::unique_ptr<QoISO> between = MakeFooting(spot(i).x + dx, spot(i).y);
            ASSERT_FALSE(cells.HasFootprint(between->faces)) << i << " " << dx;
        }
    }
}

} // namespace
} // namespace kestrane
