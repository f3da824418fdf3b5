/*
 * Checks where stirrups fall along a girder span and how many cap bars and additional bars follow
 * from them. The fixture's site owns the girders and the type G1. Each test adds a girder, changes
 * fields of its span or of the type in place and calls the layout or count functions again. Those
 * calls take the girder or span as it then stands, so the order of edits and expectations within a
 * test matters.
 */
#include "members/girder/stirrup_zones.h"
#include "platform/strings.h"
#include "support/girder/test_girders.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

struct StirrupZones : testing::Test {
    TestGirders site;
    // Refers into the site, so it has to be declared after it; a change made through it applies to
    // the girders of mark G1.
    MbGirderType& type = site.GetType(u"G1"_s);

    std::vector<double> Positions(const RbGirder& girder, int span = 0)
    {
        std::vector<double> positions;
        for (const StirrupPlace& place : LayOutStirrups(girder, span))
            positions.push_back(place.position);
        return positions;
    }
};

TEST_F(StirrupZones, EndZonesAreAShareOfTheSpanOrTwiceTheDepth)
{
    RbGirder& girder = site.AddGirder({.spans = {6000}});
    EXPECT_EQ(GetZoneLength(girder, 0, GirderSide::Left), 1500);
    // For the right side the result is where the zone starts, measured from the span's left end:
    // 6000 - 1500 = 4500.
    EXPECT_EQ(GetZoneLength(girder, 0, GirderSide::Right), 4500);
    girder.spans[0].zoneRatio = RbGirderSpan::kZoneTwoDepths;
    EXPECT_EQ(GetZoneLength(girder, 0, GirderSide::Left), 1400);
    // The girder has one span, so index 3 names none and gives 0.
    EXPECT_EQ(GetZoneLength(girder, 3, GirderSide::Left), 0);

    RbGirder& shortSpan = site.AddGirder({.spans = {2000}});
    shortSpan.spans[0].zoneRatio = RbGirderSpan::kZoneTwoDepths;
    // Twice the depth would be 1400, but a zone stops at half the span: 2000 / 2 = 1000.
    EXPECT_EQ(GetZoneLength(shortSpan, 0, GirderSide::Left), 1000);

    // This setting outranks zoneRatio, which still asks for two depths: the zone goes from 1400
    // back to 1500.
    girder.stirrupZoneByCutoff = 1;
    EXPECT_EQ(GetZoneLength(girder, 0, GirderSide::Left), 1500);
}

TEST_F(StirrupZones, StirrupsFillTheEndZonesAndDivideTheMiddle)
{
    type.SetKind(GirderArrangement::EndsAndCentre, false);
    type.stirrupSpacing = {100, 300, 100};
    RbGirder& girder = site.AddGirder({.spans = {6000}});
    const std::vector<double> positions = Positions(girder);
    // 50 to 1450 at 100; 1500 - 1450 is not more than half a spacing, so no more.
    ASSERT_GE(positions.size(), 15u);
    EXPECT_EQ(positions[0], 50);
    EXPECT_EQ(positions[14], 1450);
    EXPECT_EQ(positions.back(), 5950);
    // The middle from 1450 to 4550: 3100 / 300 gives 11 intervals, so 10 stirrups.
    EXPECT_EQ(positions.size(), 15u + 10u + 15u);
    EXPECT_NEAR(positions[15], 1450 + 3100.0 / 11, 1e-9);

    girder.spans[0].firstStirrupDistance = 70;
    const std::vector<double> shifted = Positions(girder);
    // 70 to 1470, and the gap of 30 adds none; but at the right end 4530 lies 30 past the zone's start.
    EXPECT_EQ(shifted[14], 1470);
    // The right end mirrors the left: 5930 down to 4530 at 100. The middle is thus 3060 long, and
    // 3060 / 300 = 10.2 takes 11 intervals.
    EXPECT_NEAR(shifted[15] - 1470, (4530 - 1470) / 11.0, 1e-9);
}

TEST_F(StirrupZones, AGapALittleOverAWholeNumberOfSpacingsTakesNoMore)
{
    type.SetKind(GirderArrangement::EndsAndCentre, false);
    type.stirrupSpacing = {100, 300, 100};
    // End zones of 1450 leave the middle from 1450 to the span less 1450.
    for (const auto& [length, middle] : {std::pair{5910, 10u}, std::pair{5903, 9u}}) {
        RbGirder& girder = site.AddGirder({.spans = {length}});
        // The ratio puts the zone's end exactly on the fifteenth stirrup, 50 + 14 x 100 = 1450, so
        // that the middle is the span less 2900.
        girder.spans[0].zoneRatio = 1450.0 / length;
        // 3010 / 300 = 10.03 takes 11 intervals; 3003 / 300 = 10.01 takes 10.
        EXPECT_EQ(Positions(girder).size(), 15u + middle + 15u) << length;
    }
}

TEST_F(StirrupZones, CrossingGirdersDisplaceTheirStirrups)
{
    RbGirder& girder = site.AddGirder({.spans = {6000}});
    girder.spans[0].crossings.Add({3000, 0, 400, 700});
    // Counted before the deduction is switched on, while the crossing still displaces nothing.
    const std::size_t all = Positions(girder).size();
    girder.crossStirrupDeduct = 1;
    const std::vector<double> kept = Positions(girder);
    EXPECT_EQ(kept.size(), all - 3);
    EXPECT_TRUE(std::ranges::none_of(kept, [](double x) { return std::abs(x - 3000) <= 200; }));
}

TEST_F(StirrupZones, CapBarsFollowTheStirrupsInThreeWays)
{
    RbGirder& girder = site.AddGirder({.spans = {6000}});
    RbGirderSpan& span = girder.spans[0];
    std::vector<double> stirrups;
    // Gives 100 to 300, then fourteen from 1950 to 3900, then 5600 to 5800: three in each end zone
    // and the rest in the middle.
    for (int i = 0; i < 20; ++i)
        stirrups.push_back(i < 3 ? 100 + i * 100 : i >= 17 ? 5600 + (i - 17) * 100 : 1500 + i * 150);
    EXPECT_EQ(GetCapCount(span, stirrups), 20);
    ASSERT_TRUE(span.SetCapLayout(2));
    EXPECT_EQ(GetCapCount(span, stirrups), 10);
    span.capEndZone = 2;
    // The end zones now keep a cap at each of their 3 + 3 stirrups, and only the middle is halved:
    // 14 / 2 = 7.
    EXPECT_EQ(GetCapCount(span, stirrups), 6 + 7);
    span.SetCapMode(TiePlacement::OwnSpacing);
    // The layout changes its meaning from every n-th stirrup to a distance, so the mode replaces
    // the 2 with a starting distance.
    EXPECT_EQ(span.capLayout, 200);
    ASSERT_TRUE(span.SetCapLayout(250));
    // The stirrups no longer count: 6000 / 250 = 24 intervals, so 25 caps.
    EXPECT_EQ(GetCapCount(span, stirrups), 25);
}

TEST_F(StirrupZones, ALayoutBelowOneIsRefused)
{
    RbGirder& girder = site.AddGirder({.spans = {6000}});
    RbGirderSpan& span = girder.spans[0];
    EXPECT_FALSE(span.SetCapLayout(0));
    EXPECT_FALSE(span.SetExtraBarLayout(-3));
    EXPECT_EQ(span.capLayout, 1);
    RbGirderSpan edit = span;
    // Written straight to the field, past the setter's check, so ApplyEdit has to refuse the value
    // itself.
    edit.capLayout = 0;
    span.ApplyEdit(edit);
    EXPECT_EQ(span.capLayout, 1);
    // One that an older file stored counts as one with the stirrups.
    span.capLayout = 0;
    const double stirrups[] = {100, 200, 300};
    EXPECT_EQ(GetCapCount(span, stirrups), 3);
}

TEST_F(StirrupZones, AdditionalBarsGoByTheirOwnLayoutUnlessTheSpanSteps)
{
    RbGirder& girder = site.AddGirder({.spans = {6000}});
    RbGirderSpan& span = girder.spans[0];
    EXPECT_EQ(GetExtraBarCount(girder, 0, kLeftZone, 12, 2), 12);
    span.SetExtraBarLayout(3);
    EXPECT_EQ(GetExtraBarCount(girder, 0, kLeftZone, 12, 2), 4);
    span.SetExtraBarLayout(300);
    // Six bars at each of the stirrups over 1500 at 300: trunc(6 x 5) + 1.
    EXPECT_EQ(GetExtraBarCount(girder, 0, kLeftZone, 12, 2), 31);
    EXPECT_EQ(GetExtraBarCount(girder, 0, kCentreZone, 12, 2), 61);
    // A step in the span sets the layout of 300 aside, and the count returns to the 12 passed in.
    span.top.levels.Insert({2000, 0, 200, -1, -1});
    EXPECT_EQ(GetExtraBarCount(girder, 0, kLeftZone, 12, 2), 12);
}

} // namespace
} // namespace kestrane
