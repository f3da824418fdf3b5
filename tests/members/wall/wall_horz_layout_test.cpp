/*
 * Checks the horizontal zones that a wall gets when its rebar object is made as a whole, from the
 * schedule entry to the finished zone list. Reinforce draws a wall on the floor and has it grouped
 * and reinforced, so types and neighbouring walls must be in place before it is called. Tests that
 * change the openings or tiers of a finished object call LayHorzZones again and then read the new
 * list.
 */
#include "members/wall/wall_chains.h"
#include "members/wall/wall_fixture.h"
#include "members/wall/wall_horz_end_code.h"
#include "settings/std_settings_db.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

struct WallHorzLayout : testing::Test {
    WallSite fixture;
    MemberList columns;

    // The floor keeps the wall, while the caller owns the rebar object. The result is null unless
    // exactly one object was made, which is why the tests assert it first.
    std::unique_ptr<RbWall> Reinforce(double length, const QString& mark = u"W1"_s)
    {
        QoWall& wall = fixture.AddWall(mark, WallSite::Strip({0, 0, 0}, {length, 0, 0}, 200));
        return WallSite::MakeRebarOf(wall);
    }

    // The pointers lead into the list itself, so collect them again after the zones have been laid
    // anew.
    static std::vector<const WallBarZone*> Face(const WallBarZoneList& zones, int face)
    {
        std::vector<const WallBarZone*> out;
        for (const WallBarZone& zone : zones) {
            if (zone.face == face)
                out.push_back(&zone);
        }
        return out;
    }
};

TEST_F(WallHorzLayout, AStraightWallGetsOneZonePerFaceBetweenItsCovers)
{
    const std::unique_ptr<RbWall> rebar = Reinforce(4000);
    ASSERT_TRUE(rebar);
    ASSERT_EQ(rebar->horzZones.GetCount(), 2);
    for (int face : {1, 0}) {
        const auto zones = Face(rebar->horzZones, face);
        ASSERT_EQ(zones.size(), 1u) << face;
        const WallBarZone& zone = *zones[0];
        EXPECT_EQ(zone.kind, 5);
        EXPECT_EQ(zone.start, 40) << "the end cover";
        EXPECT_EQ(zone.end, 3960);
        EXPECT_EQ(zone.bottom, 40) << "the bottom gap";
        // 3000 less the girder's 800 less the top gap of 40.
        EXPECT_EQ(zone.height, 2120);
        EXPECT_EQ(zone.param1, horz_end::kPlainDoubleLayer) << "3920 exceeds wall option 19";
        EXPECT_EQ(zone.param2, 11) << "both ends lie on the outline's ends";
        // 2120 at 200: ten spacings, and the 120 left earns a bar.
        EXPECT_EQ(zone.count, -12);
        ASSERT_EQ(zone.path.GetCount(), 2);
        // Half of 2120 above the bottom gap puts the path at level 1100.
        EXPECT_DOUBLE_EQ(zone.path[0].y, 40 + 2120 / 2.0);
    }
    for (const WallBarZone& zone : rebar->vertZones) {
        for (int kind : {2, 3, 6, 7})
            EXPECT_NE(zone.GetKindDigit(), kind) << "no crossing, end, dowel or counted bars";
    }
    EXPECT_TRUE(rebar->shearZones.IsEmpty());
}

TEST_F(WallHorzLayout, ASingleLayerWallGetsZonesOnItsFirstFaceOnly)
{
    MbWallType& type = fixture.AddType(u"W2"_s, 150, u"D10@200"_s, u"D10@200"_s);
    // AddType returns the entry held by the schedule, so this change reaches the wall reinforced
    // below.
    type.layerKind = kSingleLayerWall;
    const std::unique_ptr<RbWall> rebar = Reinforce(4000, u"W2"_s);
    ASSERT_TRUE(rebar);
    ASSERT_FALSE(rebar->horzZones.IsEmpty());
    EXPECT_TRUE(Face(rebar->horzZones, 0).empty());
    // A single layer with free ends takes plain digits.
    EXPECT_EQ(rebar->horzZones[0].param1, 0);
}

TEST_F(WallHorzLayout, AnOpeningSplitsTheTierIntoZonesAroundIt)
{
    const std::unique_ptr<RbWall> rebar = Reinforce(4000);
    ASSERT_TRUE(rebar);
    // A window from 1500 to 2500, 800 to 1600 above the floor.
    rebar->AddJunction(1500, 2500, 800, 1600, false);
    // Reinforce has already laid zones for the wall without the window, so they have to be laid
    // again to take it into account.
    rebar->LayHorzZones(-1, 0);
    const auto zones = Face(rebar->horzZones, 1);
    // Below and above the opening the rows run through; beside it each keeps the flag of its own end.
    bool below = false, above = false, left = false, right = false;
    for (const WallBarZone* zone : zones) {
        if (zone->start == 40 && zone->end == 3960 && zone->bottom == 40)
            below = zone->param2 == 11;
        if (zone->start == 40 && zone->end == 3960 && zone->bottom > 1600)
            above = zone->param2 == 11;
        if (zone->start == 40 && zone->end < 1500)
            left = zone->param2 == 10;
        if (zone->start > 2500 && zone->end == 3960)
            right = zone->param2 == 1;
    }
    EXPECT_TRUE(below);
    EXPECT_TRUE(above);
    EXPECT_TRUE(left);
    EXPECT_TRUE(right);
}

TEST_F(WallHorzLayout, CellsOfOneTierAndRangeStackedOnEachOtherBecomeOneZone)
{
    const std::unique_ptr<RbWall> rebar = Reinforce(4000);
    ASSERT_TRUE(rebar);
    rebar->SplitTiers(2);
    rebar->LayHorzZones(-1, 0);
    const auto zones = Face(rebar->horzZones, 1);
    ASSERT_EQ(zones.size(), 2u) << "cells of different tiers stay apart";
    EXPECT_EQ(zones[0]->slot, 0);
    EXPECT_EQ(zones[1]->slot, 1);
    // The tiers meet without a gap: the top of the lower zone is the bottom of the upper one.
    EXPECT_EQ(zones[0]->bottom + zones[0]->height, zones[1]->bottom);
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

TEST_F(WallHorzLayout, ABasementWallsAddedBandIsLaidAsAddedBarsOnFaceZero)
{
    StdSettingsDB& settings = fixture.site.GetBuilding().settings;
    MbWallType type = WallSite::MakeType(u"B1"_s, 300, u"D13@200"_s, u"D10@200"_s);
    const int level = static_cast<int>(settings.floorTable.GetLevel(WallSite::kFloor));
    MbWallAddBar band;
    band.diameter = 13;
    band.spacing = 200;
    // The band's heights are levels of the building, not heights above the floor. Adding the
    // floor's level makes the zone start at 1000 and end at 1600 above the floor, hence the height
    // of 600 below.
    band.fromHeight = level + 1000;
    band.toHeight = level + 1600;
    type.addHorzBars.Add(band);
    // The mark is listed among the outer walls only, and that makes the wall count as a basement
    // exterior wall. The band has to be in the type before it is copied into the schedule.
    GetSchedules(settings).outerWalls.AddCopy(std::move(type));
    const std::unique_ptr<RbWall> rebar = Reinforce(6000, u"B1"_s);
    ASSERT_TRUE(rebar);
    ASSERT_TRUE(rebar->IsBasementExteriorWall());
    const WallBarZone* added = nullptr;
    for (const WallBarZone& zone : rebar->horzZones) {
        if (zone.kind == 15)
            added = &zone;
    }
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->face, 0);
    EXPECT_EQ(added->bottom, 1000);
    EXPECT_EQ(added->height, 600);
    // Its path has inner points at the type's end widths, a third of the zone from each end.
    ASSERT_EQ(added->path.GetCount(), 4);
    const double length = added->end - added->start;
    EXPECT_NEAR(added->path[1].x, added->start + std::round(length * kDefaultEndRatio), 1e-6);
    EXPECT_NEAR(added->path[2].x, added->end - std::round(length * kDefaultEndRatio), 1e-6);
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

TEST_F(WallHorzLayout, ASingleLayerWallBendsItsBarsIntoAWallThatMeetsItsStart)
{
    MbWallType& type = fixture.AddType(u"W2"_s, 150, u"D10@200"_s, u"D10@200"_s);
    type.layerKind = kSingleLayerWall;
    // A wall across the start, over the chain's first 150.
    fixture.AddWall(u"W2"_s, WallSite::Strip({0, 1000, 0}, {0, -1000, 0}, 150));
    const std::unique_ptr<RbWall> rebar = Reinforce(4000, u"W2"_s);
    ASSERT_TRUE(rebar);
    ASSERT_NE(rebar->startEndType, 0) << "the crossing wall meets the chain's start";
    ASSERT_FALSE(rebar->horzZones.IsEmpty());
    const WallBarZone& zone = rebar->horzZones[0];
    ASSERT_EQ(zone.param2 / 10, 1);
    // The side on which the crossing wall lies decides the bend: side 1 gives the start digit 4,
    // the other 5. With the free end's 0 the whole code is 40 or 50.
    const int expected = rebar->GetStartEndSide() == 1 ? 4 : 5;
    EXPECT_EQ(zone.param1 / 10, expected);
    EXPECT_EQ(zone.param1 % 10, 0) << "the free end of a single layer";
    EXPECT_EQ(zone.hookStart.angle, 90);
}

} // namespace
} // namespace kestrane
