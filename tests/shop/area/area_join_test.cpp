/*
 * Checks when two area drawings in one entity list are joined into a single run of bars. DrawInto
 * lays each rectangle into the list without a CAD, and JoinAreaGroups then works on the groups by
 * their index. The results are judged by the bars that the tags of the list report and by the
 * number of area groups left. A refused pair has to leave both of its groups standing.
 */
#include "shop/area/area_join.h"

#include "geometry/angles.h"
#include "geometry/plane.h"
#include "shop/area/area_records.h"
#include "shop/area/shop_rect.h"
#include "support/building/test_building.h"
#include "tags/rebar_tag.h"

#include <gtest/gtest.h>

#include <map>

namespace kestrane {
namespace {

/// One rectangle of the list: its axis from `x` along `angle`, 2160 wide.
struct Rectangle {
    double x = 0;
    double length = 5160;
    int spacing = 200;
    int diameter = 16;
    // With 0 the lap stays as VyShopRect has it; a positive value replaces it.
    int lap = 0;
    double angle = 0;
};

void DrawInto(UcEntList& list, const Rectangle& r)
{
    VyShopRect area;
    area.spacing = r.spacing;
    area.barSize.diameter = r.diameter;
    area.coverStart = area.coverEnd = area.coverSideFirst = area.coverSideLast = 80;
    area.UpdateEndLengths(true);
    // Set after UpdateEndLengths and before the bars are laid below, so that the given lap is the
    // one in force for them.
    if (r.lap > 0)
        area.lapLength = r.lap;
    const UcPoint start{r.x, 1080};
    const UcPoint end = GetPolarPoint(start, r.angle, r.length);
    const UcPoint middle = GetMidPoint(start, end);
    // The two side points stand square to the axis, 1080 either way from its middle, so a turned
    // rectangle is still 2160 wide.
    area.SetRegionFromAxis(start, end, GetPolarPoint(middle, r.angle - kHalfPi, 1080),
                           GetPolarPoint(middle, r.angle + kHalfPi, 1080));
    list.Append(area.bars.maker);
}

/// Bars by length, each length with its count, over every tag of the list.
std::map<int, int> CountBars(const UcEntList& list)
{
    std::map<int, int> counts;
    for (const UcEnt& ent : list) {
        UcMRebarTag tag;
        if (ent.kind != EntKind::Insert || !tag.ReadFromEntity(ent))
            continue;
        for (const UcRebar& bar : tag.bars.bars)
            counts[bar.GetLength()] += bar.count * std::max(tag.GetSetCount(), 1);
    }
    return counts;
}

int CountAreaGroups(const UcEntList& list)
{
    int groups = 0;
    // An area tag counts only if the list also holds its group.
    for (const UcEnt& ent : list)
        groups += ent.kind == EntKind::Insert && IsAreaTagGroup(&ent) && list.GetGroupOf(ent) ? 1 : 0;
    return groups;
}

class AreaJoin : public testing::Test {
protected:
    TestBuilding building;
};

TEST_F(AreaJoin, TheDenserDrawingGetsASecondLayerOverItsOwnLength)
{
    UcEntList list;
    DrawInto(list, {.x = 0, .spacing = 100});
    DrawInto(list, {.x = 5160, .spacing = 200});
    EXPECT_EQ(JoinAreaGroups(list, 0, 1, true), 1);
    // The common run at spacing 200 takes 8000 and 3000, with 11 bars each. The first drawing had
    // 21 bars at spacing 100, so about 10 more of length 5000 are needed between them to keep its
    // density.
    const std::map<int, int> bars = CountBars(list);
    EXPECT_EQ(bars.at(8000), 11);
    EXPECT_EQ(bars.at(3000), 11);
    // The second layer runs over the first drawing alone, at the common spacing.
    EXPECT_GE(bars.at(5000), 10);
    EXPECT_EQ(bars.size(), 3u);
}

TEST_F(AreaJoin, TwoLikeRectanglesBecomeOneRunOfBars)
{
    UcEntList list;
    DrawInto(list, {.x = 0});
    DrawInto(list, {.x = 5160});
    EXPECT_EQ(JoinAreaGroups(list, 0, 1, true), 1);
    // 10320 less the covers; a second piece of 10160 - 8000 + 815, rounded up to 100.
    EXPECT_EQ(CountBars(list), (std::map<int, int>{{3000, 11}, {8000, 11}}));
    EXPECT_EQ(CountAreaGroups(list), 1);
}

struct JoinCase {
    const char* name;
    Rectangle first;
    Rectangle second;
    // Passed on to JoinAreaGroups: true refuses a pair of different diameters, false lets them
    // join.
    bool sameDiameter;
    bool joins;
    /// The drawings left: a join of spacings twice one another has its second layer.
    int groups;
};

class AreaJoinCases : public AreaJoin, public testing::WithParamInterface<JoinCase> {};

TEST_P(AreaJoinCases, JoinOnlyLikeDrawingsThatContinueOneAnother)
{
    const JoinCase& c = GetParam();
    UcEntList list;
    DrawInto(list, c.first);
    DrawInto(list, c.second);
    // The return value is 1 for a join and 0 for a refusal.
    EXPECT_EQ(JoinAreaGroups(list, 0, 1, c.sameDiameter), c.joins ? 1 : 0);
    EXPECT_EQ(CountAreaGroups(list), c.groups);
    if (!c.joins)
        return;
    // A join takes the larger bar.
    for (const UcEnt& ent : list) {
        UcMRebarTag tag;
        if (ent.kind == EntKind::Insert && tag.ReadFromEntity(ent) && !tag.bars.bars.IsEmpty()) {
            EXPECT_EQ(tag.bars.bars[0].barSize.diameter, 16);
        }
    }
}

// A second rectangle at x 5160 begins exactly where the first ends, while one at 6000 leaves a gap
// of 840. Spacings join at 200 to 100 but not at 300 to 200, and laps of 600 and 650 keep a pair
// apart. A turn of 0.2 degrees moves the far end by only about 18 over 5160 and is still refused.
INSTANTIATE_TEST_SUITE_P(
    Pairs, AreaJoinCases,
    testing::Values(
        JoinCase{
            "SpacingsTwiceTheOther", {.x = 0, .spacing = 200}, {.x = 5160, .spacing = 100}, true, true, 2},
        JoinCase{
            "SpacingsOneAndAHalf", {.x = 0, .spacing = 300}, {.x = 5160, .spacing = 200}, true, false, 2},
        JoinCase{"EqualSpacingsOtherLaps", {.x = 0, .lap = 600}, {.x = 5160, .lap = 650}, true, false, 2},
        JoinCase{"OtherDiametersRefused", {.x = 0, .diameter = 13}, {.x = 5160}, true, false, 2},
        JoinCase{"OtherDiametersAllowed", {.x = 0, .diameter = 13}, {.x = 5160}, false, true, 1},
        JoinCase{"ApartAlongTheBars", {.x = 0}, {.x = 6000}, true, false, 2},
        JoinCase{"TurnedByAFifthOfADegree", {.x = 0}, {.x = 5160, .angle = 0.2 * kPi / 180}, true, false, 2}),
    [](const testing::TestParamInfo<JoinCase>& info) { return info.param.name; });

} // namespace
} // namespace kestrane
