/*
 * Checks the chairs of a mat in two ways: their centres against a fixed grid, and their legend
 * among the tags. The grid check first shifts the centres so that the lowest x and y fall on the
 * edge distance. The legend check reads the single tags, passes over other shapes and expects
 * exactly one match.
 */
#include "support/mat/mat_chairs.h"

#include "rebar/bar_context.h"
#include "rebar/shape_catalogue.h"
#include "tags/rebar_tag.h"
#include "tags/tag_xdata.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

namespace kestrane::test {

using namespace Qt::StringLiterals;

namespace {

constexpr int kChairShape = 3505;
constexpr int kChairColumns = 10;
constexpr int kChairRows = 7;
constexpr int kChairSpacing = 1200;
constexpr int kChairEdge = 600;

using Grid = std::set<std::pair<long, long>>;

Grid ExpectedGrid()
{
    Grid grid;
    for (int i = 0; i < kChairColumns; ++i)
        for (int j = 0; j < kChairRows; ++j)
            grid.insert({kChairEdge + kChairSpacing * i, kChairEdge + kChairSpacing * j});
    return grid;
}

} // namespace

int BaseShape(int code)
{
    // A code for which the catalogue gives no base shape, or 0, stands for itself.
    const int base = GetShapeCatalogue().GetBaseShapeCode(code);
    return base == kShapeNone || base == 0 ? code : base;
}

void ExpectMatChairGrid(const std::vector<UcPoint>& centres)
{
    // A wrong count leaves the function here, which also keeps minmax from an empty vector.
    ASSERT_EQ(centres.size(), static_cast<std::size_t>(kChairColumns * kChairRows));
    const auto [minX, maxX] = std::ranges::minmax(centres, {}, &UcPoint::x);
    const auto [minY, maxY] = std::ranges::minmax(centres, {}, &UcPoint::y);
    // With the lowest x at 5600 the offset is 5000, and that centre lands on 600, the first
    // column.
    const UcPoint offset(minX.x - kChairEdge, minY.y - kChairEdge, 0);
    Grid grid;
    // Two chairs on one spot merge into one entry, so with 70 centres the sets match only when
    // each grid point has its own chair.
    for (const UcPoint& p : centres)
        grid.insert({std::lround(p.x - offset.x), std::lround(p.y - offset.y)});
    EXPECT_EQ(grid, ExpectedGrid());
    // The top row lies at 600 + 1200 * 6 = 7800 and the last column at 600 + 1200 * 9 = 11400,
    // held closer here than by the rounding above.
    EXPECT_NEAR(maxY.y - offset.y, kChairEdge + kChairSpacing * (kChairRows - 1), 0.01);
    EXPECT_NEAR(maxX.x - offset.x, kChairEdge + kChairSpacing * (kChairColumns - 1), 0.01);
}

void ExpectOneMatChairLegend(const UcEntList& tags)
{
    int legends = 0;
    for (const UcEnt& ent : tags) {
        UcSRebarTag tag;
        // The order matters: the shape code is looked at only once ReadXData has filled the tag.
        if (GetRebarTagKind(ent) != TagKind::Single || !tag.ReadXData(ent) ||
            BaseShape(tag.bar.shapeCode) != kChairShape)
            continue;
        ++legends;
        EXPECT_EQ(tag.bar.barSize.diameter, 13);
        EXPECT_EQ(tag.bar.count, kChairColumns * kChairRows);
        EXPECT_EQ((std::vector<int>(tag.bar.segments.begin(), tag.bar.segments.end())),
                  (std::vector<int>{400, 530, 200, 530, 150}));
        EXPECT_EQ(tag.bar.mark, u"MAT THK=800"_s);
    }
    EXPECT_EQ(legends, 1);
}

} // namespace kestrane::test
