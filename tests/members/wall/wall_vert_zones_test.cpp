/*
 * Checks how a reinforced wall lays its bars as zones along its length, and the geometry helpers
 * behind them. Most tests put a wall on a small site, turn it into an RbWall through Reinforce and
 * read the zones in vertZones; others work on a bare RbWall or a single zone. Whatever shapes the
 * zones, such as settings, wall types, count bar groups and crossing walls, has to be in place
 * before Reinforce runs. A later change to a field of the RbWall shows in its zones only after a
 * rebuild call. Lengths are stations measured from the wall's start, and faces are numbered 1 and
 * 0.
 */
#include "base/mixed_value.h"
#include "geometry/poly_set.h"
#include "geometry/rounding.h"
#include "members/wall/wall_chains.h"
#include "members/wall/wall_fixture.h"
#include "model/model_file.h"
#include "records/typed_reader.h"
#include "settings/std_settings_db.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

struct WallVertZones : testing::Test {
    WallSite fixture;
    MemberList columns;

    // Makes the rebar of one wall from a template set to the floor. A class below 0 leaves the
    // class the floor gives. The result can be null, so callers assert it before use.
    std::unique_ptr<RbWall> Reinforce(QoWall& wall, int floorClass = -1)
    {
        RbWall tpl;
        // The reset comes first because it sets the template from the floor; the class given by
        // the test is then laid over it.
        tpl.ResetToFloor(WallSite::kFloor);
        if (floorClass >= 0)
            tpl.SetFloorClass(floorClass);
        auto made =
            MakeWallRebarObjects(GroupWallChains({&wall}, columns, {.viaColumns = false}), tpl, columns);
        // An ASSERT returns without a value and cannot be used in a function that returns one, so
        // a wrong count is recorded here and an empty result becomes null.
        EXPECT_EQ(made.size(), 1u);
        return made.empty() ? nullptr : std::move(made[0]);
    }

    QoWall& StraightWall(double length = 4000)
    {
        return fixture.AddWall(u"W1"_s, WallSite::Strip({0, 0, 0}, {length, 0, 0}, 200));
    }

    // Gives pointers into the wall's own zone list, in list order. A rebuild, an edit or a
    // division can replace the zones behind them, so collect them again after any such call.
    static std::vector<const WallBarZone*> OfFace(const RbWall& rebar, int face)
    {
        std::vector<const WallBarZone*> zones;
        for (const WallBarZone& zone : rebar.vertZones) {
            if (zone.face == face)
                zones.push_back(&zone);
        }
        return zones;
    }
};

TEST_F(WallVertZones, AStraightWallHasOneOrdinaryZoneOnEachFace)
{
    auto rebar = Reinforce(StraightWall());
    ASSERT_TRUE(rebar);
    ASSERT_EQ(rebar->vertZones.GetCount(), 2);
    for (const int face : {1, 0}) {
        const std::vector<const WallBarZone*> zones = OfFace(*rebar, face);
        ASSERT_EQ(zones.size(), 1u) << face;
        const WallBarZone& zone = *zones[0];
        EXPECT_EQ(zone.kind, 0);
        EXPECT_EQ(zone.start, 40) << "inside the end cover";
        EXPECT_EQ(zone.end, 3960);
        EXPECT_EQ(zone.bottom, 0);
        EXPECT_EQ(zone.height, 3000) << "to the floor above";
        EXPECT_EQ(zone.shape, static_cast<int>(WallBarShape::I));
        // The bar runs past the storey height by this lap: 3000 + 662 is the 3662 at which the
        // path ends.
        EXPECT_EQ(zone.extEnd, 662) << "the lap above";
        EXPECT_EQ(zone.extStart, 0);
        // 3920 at 200: 19 spacings, the 120 left earns one more, and both ends hold a bar.
        EXPECT_EQ(zone.count, -21);
        // The zone is shown by one bar at its middle, (40 + 3960) / 2 = 2000, with x as the
        // station and y as the height.
        EXPECT_EQ(zone.path, (PointList{{2000, 0, 0}, {2000, 3662, 0}}));
    }
    EXPECT_EQ(rebar->barsReady, 1);
}

TEST_F(WallVertZones, TheTopStoreyHooksItsBarsBelowTheTop)
{
    auto rebar = Reinforce(StraightWall(), static_cast<int>(FloorClass::Top));
    ASSERT_TRUE(rebar);
    for (const WallBarZone& zone : rebar->vertZones) {
        EXPECT_EQ(zone.shape, static_cast<int>(WallBarShape::T));
        // A negative extension stops the bar short of the top, by 40 here, where an ordinary
        // storey has a positive lap.
        EXPECT_EQ(zone.extEnd, -40) << "wall option 11";
        EXPECT_GT(zone.legEnd, 0);
    }
}

TEST_F(WallVertZones, ASpliceEditRebuildsItsOwnFaceOnly)
{
    auto rebar = Reinforce(StraightWall());
    ASSERT_TRUE(rebar);
    // Mark face 0's zone: a rebuild of that face would make it again.
    for (WallBarZone& zone : rebar->vertZones) {
        // A value that laying zones does not produce, so finding it later proves the zone is the
        // same one as before the edit.
        if (zone.face == 0)
            zone.spare = 777;
    }
    RbWall buffer;
    rebar->CopyToEditBuffer(buffer, true);
    // This code belongs to face 1 alone, so applying the buffer may touch the zones of face 1 but
    // has to leave those of face 0.
    buffer.spliceCode1 = 11;
    rebar->ApplyEditBuffer(buffer);
    const std::vector<const WallBarZone*> zero = OfFace(*rebar, 0);
    ASSERT_EQ(zero.size(), 1u);
    EXPECT_EQ(zero[0]->spare, 777) << "kept, not made again";
    const std::vector<const WallBarZone*> one = OfFace(*rebar, 1);
    ASSERT_EQ(one.size(), 2u) << "a spliced face has two layers";
    // Layers 1 and 2 add up to 3 in either order, so the check does not depend on which is listed
    // first.
    EXPECT_EQ(one[0]->layer + one[1]->layer, 3);
    EXPECT_EQ(one[0]->spliceCode, 11);
    EXPECT_EQ(rebar->spliceReset, 0);

    // A buffer that changes nothing rebuilds nothing.
    for (WallBarZone& zone : rebar->vertZones)
        zone.param2 = 555;
    RbWall same;
    // The buffer goes back exactly as it was copied. The mark of 555 on the zones would be lost if
    // any of them were made again.
    rebar->CopyToEditBuffer(same, true);
    rebar->ApplyEditBuffer(same);
    for (const WallBarZone& zone : rebar->vertZones)
        EXPECT_EQ(zone.param2, 555);
}

TEST_F(WallVertZones, APieceWithACountBarGroupHasOnlyItsCountedZones)
{
    QoWall& wall = StraightWall(5000);
    CountBarGroup group;
    group.firstOffset = -600;
    // Three spacings of 200 after a start 600 along the wall, so the bars stand at 600, 800, 1000
    // and 1200. That is why station 900 finds the group below and 2500 does not.
    group.spacings = {200, -3};
    // Added before the rebar is made, because the zones are laid at that moment.
    wall.countBarGroups.Add(group);
    auto rebar = Reinforce(wall);
    ASSERT_TRUE(rebar);
    const auto counted = [&rebar] {
        int n = 0;
        for (const WallBarZone& zone : rebar->vertZones)
            n += zone.kind == static_cast<int>(WallBarKind::Counted) ? 1 : 0;
        return n;
    };
    EXPECT_EQ(counted(), 2) << "one on each face";
    // The count of all zones is held as well as that of the counted ones, since a wrongly added
    // ordinary zone would show only in the total.
    const int all = rebar->vertZones.GetCount();
    // A rebuild of one face keeps the counted zones and makes no ordinary zones over them.
    rebar->RebuildVerticalZones(1, 0, 0);
    EXPECT_EQ(counted(), 2);
    EXPECT_EQ(rebar->vertZones.GetCount(), all);
    for (const WallBarZone& zone : rebar->vertZones) {
        if (zone.kind == static_cast<int>(WallBarKind::Counted)) {
            EXPECT_EQ(zone.count, 4) << "one bar of each face at each of the four positions";
        }
    }

    // The group is found over its bars, and its face-1 counted zone by its middle.
    const CountBarGroup& held = wall.countBarGroups[0];
    EXPECT_EQ(rebar->FindCountBarGroupAtStation(900, 1), &held);
    EXPECT_EQ(rebar->FindCountBarGroupAtStation(2500, 1), nullptr);
    const WallBarZone* zone = rebar->FindCountZoneOfGroup(held);
    ASSERT_TRUE(zone);
    EXPECT_EQ(zone->face, 1);
    EXPECT_TRUE(zone->IsKind(WallBarKind::Counted));
    EXPECT_LE(zone->start, 600);
    EXPECT_GE(zone->end, 1200);
    // The copy differs from the group on the wall in its owner alone, so the null answer comes
    // from the owner and not from the positions.
    CountBarGroup elsewhere = held;
    elsewhere.owner = nullptr;
    EXPECT_EQ(rebar->FindCountZoneOfGroup(elsewhere), nullptr) << "a group of no wall of the chain";
}

TEST_F(WallVertZones, ProfilesAndTheirTiers)
{
    auto rebar = Reinforce(StraightWall());
    ASSERT_TRUE(rebar);
    const WallProfiles whole = rebar->BuildProfiles(1, false);
    // These profiles of the whole wall carry the level in z and leave y at 0. The tier profiles
    // further down carry it in y, so the two kinds cannot be compared point by point.
    EXPECT_EQ(whole.top, (PointList{{0, 0, 2200}, {4000, 0, 2200}}));
    EXPECT_EQ(whole.storey, (PointList{{0, 0, 3000}, {4000, 0, 3000}}));
    EXPECT_EQ(whole.bottom, (PointList{{0, 0, 0}, {4000, 0, 0}}));
    rebar->tierHeights = {1500, 1500};
    WallProfiles tier;
    // The returned value tells which profile the tier changed. The first of two tiers gets a new
    // top at 1500 and the second a new bottom at the same 1500, so the tiers meet without a gap.
    EXPECT_EQ(rebar->GetTierProfiles(1, 0, {}, tier, false), kTierTopReplaced);
    EXPECT_EQ(tier.storey, (PointList{{0, 1500, 0}, {4000, 1500, 0}}));
    EXPECT_EQ(rebar->GetTierProfiles(1, 1, {}, tier, false), kTierBottomReplaced);
    EXPECT_EQ(tier.bottom, (PointList{{0, 1500, 0}, {4000, 1500, 0}}));
    // Steps: a station at a step reads the segment that ends there.
    const PointList top{{0, 3000, 0}, {1000, 3000, 0}, {1000, 2500, 0}, {4000, 2500, 0}};
    // Two segments meet at station 1000, one at 3000 and one at 2500. The one that ends there
    // wins, so the answer is 3000; past the step it is 2500.
    EXPECT_EQ(rebar->GetHeightsAt(top, whole.bottom, 1000).first, 3000);
    EXPECT_EQ(rebar->GetHeightsAt(top, whole.bottom, 2000).first, 2500);
}

TEST_F(WallVertZones, ClippingAtADistance)
{
    const PointList line{{0, 0, 0}, {100, 0, 0}, {200, 100, 0}, {300, 100, 0}};
    // The sign picks the side that is kept: -1 up to the cut, 1 from the cut on. The cut at 150 is
    // halfway along a segment rising from 0 to 100, so a new point is put in at 50.
    EXPECT_EQ(ClipPolylineAtX(line, {}, 150, -1), (PointList{{0, 0, 0}, {100, 0, 0}, {150, 50, 0}}));
    EXPECT_EQ(ClipPolylineAtX(line, {}, 250, 1), (PointList{{250, 100, 0}, {300, 100, 0}}));
    EXPECT_EQ(ClipPolylineAtX(line, {}, -10, 1), line) << "all of it beyond";
    EXPECT_TRUE(ClipPolylineAtX({}, {}, 0, 1).IsEmpty());
}

TEST_F(WallVertZones, AZoneThatContinuesAnotherExtendsIt)
{
    RbWall rebar;
    WallBarZone first;
    first.start = 0;
    first.end = 1000;
    first.height = 3000;
    rebar.AddVertZone(first);
    // A copy, so that the height, the face and the rest agree and the shared station 1000 is all
    // that decides. The two zones become one from 0 to 2500.
    WallBarZone next = first;
    next.start = 1000;
    next.end = 2500;
    rebar.AddVertZone(next);
    ASSERT_EQ(rebar.vertZones.GetCount(), 1);
    EXPECT_EQ(rebar.vertZones[0].end, 2500);
    // The same zone again with only its face changed. It is now added as a zone of its own,
    // although its stations lie inside those of the first.
    next.face = 0;
    rebar.AddVertZone(next);
    EXPECT_EQ(rebar.vertZones.GetCount(), 2) << "another face";
}

TEST_F(WallVertZones, AccessorsOfAWallWithoutZonesGiveTheirDefaults)
{
    RbWall rebar;
    EXPECT_EQ(rebar.GetTopEndType(1), 1);
    EXPECT_EQ(rebar.GetCrankRise(1), -300);
    EXPECT_EQ(rebar.GetCrankTopLeg(1), 0);
    EXPECT_EQ(rebar.GetCrankOffset(1), 50);
    // The mark makes the object answer as an edit buffer over several walls: without zones to
    // read, the accessor now gives the mixed value in place of its default of 1.
    rebar.editBufferMark = kMixedValue;
    EXPECT_EQ(rebar.GetTopEndType(1), kMixedValue);
    // With no zone to take the value, the setter reports false.
    EXPECT_FALSE(rebar.SetCrankRise(1, -200));
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

// Makes a group in which nothing but the four counts is set. Counts 1 and 2 are the rows along the
// two faces, 3 and 4 those across the two ends.
WallBarGroup Counts(int c1, int c2, int c3, int c4)
{
    WallBarGroup group;
    group.count1 = c1;
    group.count2 = c2;
    group.count3 = c3;
    group.count4 = c4;
    return group;
}

TEST(WallBarZones, ZonesRemovedAtRepeatedPositionsInAnyOrderGoOnceEach)
{
    WallBarZoneList zones;
    for (int start : {0, 1000, 2000, 3000}) {
        WallBarZone zone;
        zone.start = start;
        zones.Add(zone);
    }
    // The positions refer to the list as it was before the call. If 0 went first without care, 2
    // would point at the zone starting at 3000; if the repeated 2 were used twice, that zone would
    // go as well.
    zones.RemoveZonesAt({2, 0, 2});
    ASSERT_EQ(zones.GetCount(), 2);
    EXPECT_EQ(zones[0].start, 1000);
    EXPECT_EQ(zones[1].start, 3000);
}

TEST(WallGroupDots, JunctionGroupsPlaceTheirBarsOnceAlongTheFacesAndInsideTheEnds)
{
    RbWall rebar;
    const WallPiece piece{WallSite::Strip({0, 0, 0}, {600, 0, 0}, 200)};
    struct Case {
        WallBarGroup group;
        int dots;
    };
    // Corner bars are shared between a face row and an end row. Two rows of 3 make 6 and ends of 2
    // add nothing; an end of 4 adds its 2 inner bars for 8; ends of -1 leave the 6; and an end of
    // 1 joins both rows into one row of 3.
    for (const auto& [group, dots] : {Case{Counts(3, 3, 2, 2), 6}, Case{Counts(3, 3, 4, 2), 8},
                                      Case{Counts(3, 3, -1, -1), 6}, Case{Counts(3, 3, 1, 0), 3}}) {
        PointList out;
        rebar.GetGroupBarPoints(out, piece, group, 0);
        EXPECT_EQ(out.GetCount(), dots) << group.count1 << group.count2 << group.count3 << group.count4;
    }
    EXPECT_EQ(Counts(3, 3, 2, 2).GetBarNumber(), 6);
    // One middle row when the start has a single bar.
    PointList middle;
    rebar.GetGroupBarPoints(middle, piece, Counts(3, 3, 1, 0), 0);
    for (const UcPoint& p : middle)
        EXPECT_DOUBLE_EQ(p.y, 100);
}

TEST(WallGroupDots, ASingleEndBarStandsAtTheMiddleOfTheDiagonal)
{
    RbWall rebar;
    const WallPiece piece{WallSite::Strip({0, 0, 0}, {100, 0, 0}, 200)};
    PointList out;
    // The counts hold three ones, yet they describe a single bar. It stands on the line x 0 at
    // half the thickness of 200.
    rebar.GetEndGroupBarPoints(out, piece, Counts(1, 1, 0, 1), 0, -1);
    ASSERT_EQ(out.GetCount(), 1);
    EXPECT_TRUE(IsSamePoint(out[0], {0, 100, 0})) << "the start line, where the end bar is";
    // End groups take their counts as they are: a negative side places nothing.
    PointList rows;
    rebar.GetEndGroupBarPoints(rows, piece, Counts(2, -1, 0, 0), 0, 1);
    EXPECT_EQ(rows.GetCount(), 2);
}

TEST(WallGroupDots, CountsTurnRoundTheRingAndBack)
{
    const WallBarGroup source = Counts(3, 2, 4, 5);
    WallBarGroup turned;
    // One step moves 3, 2, 4, 5 to 4, 5, 2, 3: the end counts become the face counts in the same
    // order, and the face counts become the end counts with their order swapped. A step of -1
    // undoes exactly this. The result is 1 when the target's counts changed and 0 otherwise.
    EXPECT_EQ(turned.TurnCounts(source, 1), 1);
    EXPECT_EQ(std::tuple(turned.count1, turned.count2, turned.count3, turned.count4), std::tuple(4, 5, 2, 3));
    WallBarGroup back;
    back.TurnCounts(turned, -1);
    EXPECT_EQ(std::tuple(back.count1, back.count2, back.count3, back.count4), std::tuple(3, 2, 4, 5));
    EXPECT_EQ(back.TurnCounts(turned, -1), 0) << "nothing changed";
    // A step of 0 reports no change although the two groups hold different counts at this point.
    EXPECT_EQ(back.TurnCounts(turned, 0), 0);
}

TEST(WallGroupDots, TheOpeningPreviewDrawsEachBarWithItsTag)
{
    WallSite fixture;
    RbWall rebar;
    WallOpeningBarRequest request{.start = 1000,
                                  .end = 2000,
                                  .bottom = 500,
                                  .height = 1000,
                                  .diagonalLength = 1000,
                                  .horzExtension = 300,
                                  .vertExtension = 200,
                                  .top = true,
                                  .left = true,
                                  .upperDiagonals = true};
    UcPolySet lines;
    // One line for the top, one for the left side and two diagonals at the upper corners make
    // four.
    ASSERT_EQ(rebar.GetOpeningBarPreview(request, lines), 4);
    const int cover = rebar.GetEndCover(0);
    // The top bar lies one cover above the opening, whose top is 500 + 1000 = 1500, and reaches
    // 300 past each side: 1000 - 300 and 2000 + 300.
    EXPECT_EQ(lines[0], (PointList{{700, 1500.0 + cover, 0}, {2300, 1500.0 + cover, 0}}));
    // The side bar runs downwards, from 1500 + 200 to 500 - 200, one cover left of the opening.
    // The z of the first point is no height but the tag of the bar, 2 here and 5 on the last
    // diagonal.
    EXPECT_EQ(lines[1], (PointList{{1000.0 - cover, 1700, 2}, {1000.0 - cover, 300, 0}}));
    // The diagonal length counts to both sides of the bar's middle. The whole bar is 2000 long
    // and, at 45 degrees, spans 2000 x 0.7071 = 1414.2 in x.
    EXPECT_NEAR(lines[2][1].x - lines[2][0].x, 2 * 707.1, 0.1);
    EXPECT_EQ(lines[3][0].z, 5);
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

TEST_F(WallVertZones, AWallRunningIntoTheWallGivesCrossingZones)
{
    QoWall& wall = StraightWall();
    // Put on the floor before Reinforce, which finds the junction by looking at the walls that
    // meet this one.
    fixture.AddWall(u"W1"_s, WallSite::Strip({2100, 0, 0}, {2100, 2000, 0}, 200));
    auto rebar = Reinforce(wall);
    ASSERT_TRUE(rebar);
    ASSERT_EQ(rebar->junctions.GetCount(), 1);
    std::vector<const WallBarZone*> crossings;
    for (const WallBarZone& zone : rebar->vertZones) {
        if (zone.kind == static_cast<int>(WallBarKind::Crossing))
            crossings.push_back(&zone);
    }
    ASSERT_EQ(crossings.size(), 2u) << "one on each face";
    const WallJunction& junction = rebar->junctions[0];
    for (const WallBarZone* zone : crossings) {
        // The zone points at the group inside the junction and holds no copy. Removing or
        // rebuilding junctions therefore calls for the zones to be laid again too.
        EXPECT_EQ(zone->group, &junction.group);
        EXPECT_EQ(zone->count, junction.group.GetBarNumber());
        // The allowances trim the junction at both ends, so a crossing zone covers the junction's
        // range less these two amounts.
        EXPECT_EQ(zone->start, junction.start + junction.allowBefore);
        EXPECT_EQ(zone->end, junction.end - junction.allowAfter);
    }
    // The ordinary zones stop at the crossing and run on beyond it.
    int ordinary = 0;
    for (const WallBarZone& zone : rebar->vertZones)
        ordinary += zone.kind == 0 && zone.face == 1 ? 1 : 0;
    EXPECT_EQ(ordinary, 2);
    // The piece is cut from the wall's faces with a separate range for each face, as a wall
    // crossing at an angle would need. It borrows the junction's group by address.
    WallPiece piece{
        rebar->ClipFaces(rebar->wallLines, junction.start, junction.end, junction.start0, junction.end0),
        &rebar->junctions[0].group};
    EXPECT_EQ(rebar->GetCrossingDots(piece, 0).GetCount(), junction.group.GetBarNumber());
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

TEST(WallZoneSymbols, LapMarksShowWhereTheBarIsSpliced)
{
    RbWall rebar;
    WallBarZone zone;
    zone.path = {{0, 0, 0}, {0, 3000, 0}};
    zone.extStart = 300;
    UcPolySet set;
    struct Case {
        int splice;
        int lines;
    };
    // The second line is the lap mark. It comes with the level code 11 and with -999 and -99, but
    // not with 0 or -5, so the sign of the code alone does not decide.
    for (const auto& [splice, lines] : {Case{0, 1}, Case{11, 2}, Case{-999, 2}, Case{-99, 2}, Case{-5, 1}}) {
        zone.spliceCode = splice;
        EXPECT_EQ(rebar.DrawVertZoneSymbol(zone, set, 40, 2), lines) << splice;
    }
    zone.spliceCode = 11;
    EXPECT_EQ(rebar.DrawVertZoneSymbol(zone, set, 40, 1), 1) << "only mode 2 marks the lap";
    // A leg at the foot means the bar starts here and is not lapped with one from below, so no
    // mark is made even though the splice code still asks for one.
    zone.legStart = 100;
    EXPECT_TRUE(rebar.MakeLapMark(zone, zone.path).IsEmpty()) << "a footed bar has no lap at its foot";
}

TEST(WallZoneSymbols, AClosedLoopShowsOnlyItsBand)
{
    RbWall rebar;
    WallBarZone zone;
    zone.kind = static_cast<int>(WallBarKind::Horizontal);
    zone.path = {{0, 100, 0}, {2000, 100, 0}};
    zone.param1 = 19;
    UcPolySet set;
    ASSERT_EQ(rebar.DrawHorzZoneSymbol(zone, set, 40), 1);
    // Five points because a closed rectangle repeats its first corner.
    EXPECT_EQ(set[0].GetCount(), 5) << "a closed band";
    zone.param1 = 33;
    EXPECT_EQ(rebar.DrawHorzZoneSymbol(zone, set, 40), 1) << "the bar with its two ticks";
    // Reading index 0 again gives the new line with 4 points, so drawing refills the set and does
    // not append to it.
    EXPECT_EQ(set[0].GetCount(), 4);
    // A path of one point has no direction to draw along, so nothing is drawn and 0 is returned.
    zone.path = {{0, 0, 0}};
    EXPECT_EQ(rebar.DrawHorzZoneSymbol(zone, set, 40), 0);
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

TEST_F(WallVertZones, ADoorCutsTheBarsOverItAndKeepsThoseBesideIt)
{
    auto rebar = Reinforce(StraightWall());
    ASSERT_TRUE(rebar);
    rebar->AddJunction(1000, 2000, 0, 2100, true);
    // Adding the door only records the junction. The zones over and beside it appear when they are
    // laid again, and the pointers below are collected after that.
    rebar->RebuildZones(-1);
    std::vector<const WallBarZone*> over;
    std::vector<const WallBarZone*> beside;
    for (const WallBarZone* zone : OfFace(*rebar, 1)) {
        if (zone->kind == static_cast<int>(WallBarKind::Opening))
            over.push_back(zone);
        else if (zone->kind == 0)
            beside.push_back(zone);
    }
    ASSERT_EQ(over.size(), 1u);
    const int k = rebar->GetEndCover(0);
    EXPECT_EQ(over[0]->start, 1000 - k) << "the opening widened by the clearance";
    EXPECT_EQ(over[0]->end, 2000 + k);
    EXPECT_EQ(over[0]->bottom, 2100 + k);
    // The zone fills what is left between the widened door and the floor above. With a clearance
    // of 40 that is 3000 - 2100 - 40 = 860, which is over the 700 that decides the shape.
    EXPECT_EQ(over[0]->height, 3000 - 2100 - k);
    EXPECT_EQ(over[0]->shape, static_cast<int>(WallBarShape::W)) << "more than 700 up to the floor above";
    EXPECT_EQ(beside.size(), 2u);
    EXPECT_TRUE(AnyWallHasOpenings(std::array<RbObject*, 1>{rebar.get()}));
}

TEST_F(WallVertZones, EndBarsTakeZonesAtTheFreeEnds)
{
    // The count is a building setting that is read while the zones are laid, so it has to be set
    // before Reinforce.
    fixture.site.GetBuilding().settings.Set(WallOption::WallEndBarCount, 2);
    auto rebar = Reinforce(StraightWall());
    ASSERT_TRUE(rebar);
    ASSERT_EQ(rebar->endBarsStart.zoneWidth, 100);
    std::vector<const WallBarZone*> ends;
    for (const WallBarZone& zone : rebar->vertZones) {
        if (zone.kind == static_cast<int>(WallBarKind::EndBar))
            ends.push_back(&zone);
    }
    ASSERT_EQ(ends.size(), 4u) << "both ends, both faces";
    // The end zone starts inside the cover of 40 and takes the group's width of 100, so it ends at
    // 140.
    EXPECT_EQ(ends[0]->start, 40);
    EXPECT_EQ(ends[0]->end, 140);
    EXPECT_EQ(ends[0]->group, &rebar->endBarsStart);
    const WallBarZone* main = nullptr;
    for (const WallBarZone& zone : rebar->vertZones)
        main = zone.kind == 0 && zone.face == 1 ? &zone : main;
    ASSERT_TRUE(main);
    double a = 0;
    double b = 0;
    EXPECT_EQ(rebar->GetVertZonePlanRange(*main, a, b, 0, false), 11) << "end groups on both sides";
    // The first bar of the main zone stands at 240 and, counted from the other end, the last at
    // 3760. The plan range is thus narrower than the wall less its covers.
    EXPECT_DOUBLE_EQ(a, 40 + 100 + 100) << "past the end group and wall option 4";
    EXPECT_DOUBLE_EQ(b, 3960 - 100 - 100);
    // Taking the end bars away removes their zones.
    rebar->RebuildEndBarZones(0, 0);
    for (const WallBarZone& zone : rebar->vertZones)
        EXPECT_NE(zone.kind, static_cast<int>(WallBarKind::EndBar));
}

TEST_F(WallVertZones, DividingAZonePairSplitsBothFaces)
{
    auto rebar = Reinforce(StraightWall());
    ASSERT_TRUE(rebar);
    EXPECT_FALSE(rebar->DivideVertZone(5000)) << "outside every zone";
    // The station is rounded to a whole number, so both halves meet at 1500 with neither gap nor
    // overlap. One call divides the zones of both faces.
    ASSERT_TRUE(rebar->DivideVertZone(1500.4));
    ASSERT_EQ(rebar->vertZones.GetCount(), 4);
    for (const int face : {1, 0}) {
        const std::vector<const WallBarZone*> zones = OfFace(*rebar, face);
        ASSERT_EQ(zones.size(), 2u);
        EXPECT_EQ(zones[0]->end, 1500);
        EXPECT_EQ(zones[1]->start, 1500);
        EXPECT_EQ(zones[1]->end, 3960);
    }
    // The wall is 200 thick, so y 400 misses it and gives no station, while y 150 lies inside and
    // gives the distance from the start.
    EXPECT_EQ(rebar->GetDivideStation({1500, 400, 0}), std::nullopt) << "off the wall";
    EXPECT_EQ(rebar->GetDivideStation({1500, 150, 0}), 1500);
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

TEST_F(WallVertZones, BarsStandAlongTheirFaceAtTheSpacing)
{
    auto rebar = Reinforce(StraightWall());
    ASSERT_TRUE(rebar);
    const WallBarZone& zone = *OfFace(*rebar, 1)[0];
    UcCurve curve;
    ASSERT_EQ(rebar->MakeVertZonePlanCurve(zone, curve, 0, 0, false), 0) << "no neighbours";
    PointList bars;
    EXPECT_EQ(rebar->PlaceVertBars(zone, curve, true, true, &bars, 0), 21);
    ASSERT_EQ(bars.GetCount(), 21);
    // The bars of face 1 stand 35 inside the face. With 21 bars from 40 to 3960 there are 20 gaps
    // over 3920, so the average gap is 196, a little under the nominal 200.
    EXPECT_TRUE(IsSamePoint(bars.GetFirst(), {40, 35, 0}));
    EXPECT_TRUE(IsSamePoint(bars.GetLast(), {3960, 35, 0}));
    // A fixed count stands as the user gave it.
    WallBarZone fixed = zone;
    // A positive count is fixed, while a negative one, such as the -21 of the zone it was copied
    // from, was worked out from the spacing and may be worked out again.
    fixed.count = 12;
    // Without a list to fill, the call only counts the bars.
    EXPECT_EQ(rebar->PlaceVertBars(fixed, curve, true, true, nullptr, 0), 12);
    // A curve of 40 or less takes one bar at its middle.
    const UcCurve shortCurve({0, 35, 0}, {40, 35, 0});
    // The same list is passed again and its first point is now the new bar, so old points are
    // dropped. The middle of 0 to 40 is 20.
    EXPECT_EQ(rebar->PlaceVertBars(zone, shortCurve, true, true, &bars, 0), 1);
    EXPECT_TRUE(IsSamePoint(bars[0], {20, 35, 0}));
}

TEST_F(WallVertZones, ACountPlacedWallGivesBothFacesTheSameCount)
{
    MbWallType& type = fixture.AddType(u"W2"_s, 200, u"D13@200"_s, u"D10@200"_s);
    // The scheduled count covers the whole wall, so 20 gives 10 on each face. The zones hold it as
    // a positive number, since it does not follow from a spacing.
    type.rebars[0].vertCount = 20;
    QoWall& wall = fixture.AddWall(u"W2"_s, WallSite::Strip({0, 0, 0}, {4000, 0, 0}, 200));
    auto rebar = Reinforce(wall);
    ASSERT_TRUE(rebar);
    ASSERT_GT(rebar->IsCountPlaced(), 0);
    const std::vector<const WallBarZone*> one = OfFace(*rebar, 1);
    const std::vector<const WallBarZone*> zero = OfFace(*rebar, 0);
    ASSERT_EQ(one.size(), 1u);
    ASSERT_EQ(zero.size(), 1u);
    EXPECT_EQ(one[0]->count, 10) << "half the schedule's count on each face";
    EXPECT_EQ(zero[0]->count, one[0]->count);
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

struct WallPieces : WallVertZones {
    // Base classes are built before this initialiser runs, so the site it uses is ready. The rebar
    // is also destroyed before the site.
    std::unique_ptr<RbWall> rebar = Reinforce(StraightWall());

    // Gives the start and end station of each piece as whole numbers, so that ranges can be
    // compared exactly although stations are measured as doubles.
    std::vector<std::pair<int, int>> Stations(const WallPieceList& pieces) const
    {
        std::vector<std::pair<int, int>> out;
        for (const WallPiece& piece : pieces)
            out.emplace_back(RoundToInt(rebar->GetPieceStation(piece, CurveEnd::Start)),
                             RoundToInt(rebar->GetPieceStation(piece, CurveEnd::End)));
        return out;
    }
};

TEST_F(WallPieces, JunctionsCutThePiecesAndShortRemnantsGo)
{
    using Ranges = std::vector<std::pair<int, int>>;
    struct Case {
        int from;
        int mode;
        Ranges pieces;
    };
    // The stretch from 0 to the junction is dropped when it is 40 long and kept when it is 60.
    // Mode 3 does not cut at this junction at all, so the wall stays whole; mode 5 cuts it as mode
    // 0 does.
    for (const auto& [from, mode, pieces] :
         {Case{40, 0, Ranges{{600, 4000}}}, Case{60, 0, Ranges{{0, 60}, {600, 4000}}},
          Case{0, 3, Ranges{{0, 4000}}}, Case{0, 5, Ranges{{600, 4000}}}}) {
        // All cases share one rebar, so the junction of the case before has to go or it would cut
        // the wall as well.
        rebar->junctions.RemoveAll();
        rebar->InsertJunction(WallJunctionType::CrossingWall, from, 600, from, 600, 0, 0);
        EXPECT_EQ(Stations(rebar->GetPiecesBetweenJunctions(mode, false)), pieces)
            << from << " mode " << mode;
    }
}

TEST_F(WallPieces, AnEndGroupTakesItsWidthInsideTheCover)
{
    rebar->endCoverStart = 50;
    rebar->endBarsStart.zoneWidth = 600;
    rebar->endBarsStart.count1 = rebar->endBarsStart.count2 = 2;
    const WallPieceList ends = rebar->GetEndPieces(1);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].group, &rebar->endBarsStart);
    // The piece begins after the cover of 50 and is as wide as the group: 50 + 600 = 650.
    EXPECT_EQ(Stations(ends), (std::vector<std::pair<int, int>>{{50, 650}}));
}

TEST_F(WallPieces, ACrossingWallGoneFromTheFloorIsFoundInTheManagersObjects)
{
    QoWall& crossing = fixture.AddWall(u"W1"_s, WallSite::Strip({2100, 0, 0}, {2100, 2000, 0}, 200));
    auto other = Reinforce(crossing);
    ASSERT_TRUE(other);
    rebar->junctions.RemoveAll();
    const int index = rebar->InsertJunction(WallJunctionType::CrossingWall, 1900, 2100, 1900, 2100, 0, 0);
    WallJunction& junction = rebar->junctions[index];
    // An id that no wall here has, so the junction can be matched only by finding a wall that lies
    // where it does.
    junction.crossWallId = MemberId{12345, 0};
    std::vector<int> types;
    EXPECT_TRUE(rebar->GetCrossingPieces(types, 0, 0).empty()) << "outside the manager the wall has gone";
    const std::array<RbObject*, 1> objects{other.get()};
    // The context takes spans over these arrays and does not own the elements, so both arrays have
    // to live as long as it is used.
    const std::array<QoObject*, 2> members{rebar->GetFirstWall(), &crossing};
    const WallEditContext editing{.members = MemberSpan(members), .rbObjects = RbObjectSpan(objects)};
    EXPECT_EQ(rebar->GetCrossingPieces(types, 0, 0, editing).size(), 1u);
    // The call does more than read: having found the wall among the edited objects, it writes that
    // wall's id into the junction.
    EXPECT_EQ(junction.crossWallId, crossing.GetId()) << "the junction names the wall found";
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

TEST_F(WallVertZones, ACopyToAnotherFloorLaysItsZonesAgainWithoutDowels)
{
    QoWall& wall = StraightWall();
    auto rebar = Reinforce(wall);
    ASSERT_TRUE(rebar);
    ASSERT_TRUE(
        rebar->SetTopAddedBar(1, WallBarEnd{.shape = static_cast<int>(WallBarShape::L), .extEnd = 500}));
    EXPECT_TRUE(rebar->HasTopAddedBar(1));
    rebar->SetMembers(&wall);
    auto copy = rebar->Clone();
    QoWall moved = wall;
    moved.SetFloor(3);
    // The copy has to be tied to the member on the new floor before it is told of the change, as
    // its zones are laid from that member.
    copy->SetMembers(&moved);
    ASSERT_TRUE(copy->OnFloorChanged(WallSite::kFloor, 3));
    auto& onThree = dynamic_cast<RbWall&>(*copy);
    // The added top bar belongs to the floor it was set on and is left behind, and the zones go
    // back to the plain shape.
    EXPECT_FALSE(onThree.HasTopAddedBar(1));
    ASSERT_EQ(onThree.vertZones.GetCount(), 2);
    for (const WallBarZone& zone : onThree.vertZones) {
        EXPECT_EQ(zone.shape, static_cast<int>(WallBarShape::I));
        // The lap is asked of the wall on its new floor and not carried over. The count stays -21
        // because the length and the spacing are the same.
        EXPECT_EQ(zone.extEnd, onThree.LapLength(zone.face));
        EXPECT_EQ(zone.count, -21);
    }
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

TEST_F(WallVertZones, ZonesReadBackFromTheFloorAreLaidAsTheyWere)
{
    QoWall& wall = StraightWall();
    FloorObject& floor = fixture.site.GetFloor(WallSite::kFloor);
    // The floor takes over the rebar and gives back a reference, which stays usable while the
    // floor holds the object.
    auto& rebar = static_cast<RbWall&>(*floor.AddRbObject(Reinforce(wall)));
    UcTypedBuffer stored;
    floor.Write(stored);
    FloorObject read(&fixture.site.GetBuilding(), WallSite::kFloor);
    ASSERT_TRUE(read.Read(stored).IsOk());
    auto& again = dynamic_cast<RbWall&>(*read.GetRbObject(0));
    // The zones are compared after a refresh, so they have to survive both the reading and being
    // laid again.
    ASSERT_TRUE(again.Refresh());
    EXPECT_EQ(again.vertZones, rebar.vertZones);
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

TEST_F(WallVertZones, LayersFollowTheAlternateBarsOfEachFace)
{
    MbWallType& type = fixture.AddType(u"W3"_s, 200, u"D13+16@200"_s, u"D10@200"_s);
    MbWallRebar& entry = type.rebars[0];
    // The faces are made to differ: face 1 keeps its two alternating sizes, while face 0 gets 13
    // at 200 with no second size. Face 0 therefore has one layer, numbered 0, and face 1 has
    // layers 1 and 2.
    entry.vertSameFaces = 0;
    entry.vertOuterDia = 13;
    entry.vertOuterDia2 = 0;
    entry.vertOuterSpacing = 200;
    QoWall& wall = fixture.AddWall(u"W3"_s, WallSite::Strip({0, 0, 0}, {4000, 0, 0}, 200));
    auto rebar = Reinforce(wall);
    ASSERT_TRUE(rebar);
    ASSERT_TRUE(rebar->HasAlternateBars(1));
    std::vector<int> layers1;
    for (const WallBarZone* zone : OfFace(*rebar, 1))
        layers1.push_back(zone->layer);
    EXPECT_EQ(layers1, (std::vector<int>{1, 2}));
    std::vector<int> layers0;
    for (const WallBarZone* zone : OfFace(*rebar, 0))
        layers0.push_back(zone->layer);
    EXPECT_EQ(layers0, (std::vector<int>{0}));
    // The second layer stands between the first's bars: one fewer, a half step on.
    const WallBarZone& first = *OfFace(*rebar, 1)[0];
    const WallBarZone& second = *OfFace(*rebar, 1)[1];
    // 3920 at 400 gives 9 whole spacings, the 320 left earns one more, and a bar at both ends
    // makes 11. The second layer fills the 10 gaps between them.
    EXPECT_EQ(first.count, -11) << "at twice the spacing";
    EXPECT_EQ(second.count, -10);
}

TEST_F(WallVertZones, ASingleLayeredWallHasBarsOnFaceOneOnly)
{
    // End bars are switched on so that the check on face 0 covers their zones too, and not just
    // the ordinary ones.
    fixture.site.GetBuilding().settings.Set(WallOption::WallEndBarCount, 2);
    MbWallType& type = fixture.AddType(u"W4"_s, 150, u"D10@200"_s, u"D10@200"_s);
    type.layerKind = kSingleLayerWall;
    QoWall& wall = fixture.AddWall(u"W4"_s, WallSite::Strip({0, 0, 0}, {4000, 0, 0}, 150));
    auto rebar = Reinforce(wall);
    ASSERT_TRUE(rebar);
    EXPECT_FALSE(rebar->vertZones.IsEmpty());
    EXPECT_TRUE(OfFace(*rebar, 0).empty());
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

TEST_F(WallVertZones, WhileTheManagerEditsItsCrossingWallsGiveCrossingZones)
{
    QoWall& wall = StraightWall();
    // A wall picked in the manager and not yet on the floor.
    auto crossing =
        CreateWallMember(WallSite::Strip({2100, 0, 0}, {2100, 2000, 0}, 200), WallSite::kFloor, u"W1"_s);
    const std::array<QoObject*, 2> members{&wall, crossing.get()};
    // The context names the walls under edit, the wall itself among them. It is the only route to
    // the crossing wall here, since that one was created but never added to the floor.
    const WallEditContext editing{.members = MemberSpan(members)};
    RbWall tpl;
    tpl.ResetToFloor(WallSite::kFloor);
    const auto made =
        MakeWallRebarObjects(GroupWallChains({&wall}, columns, {.viaColumns = false}), tpl, columns, editing);
    ASSERT_EQ(made.size(), 1u);
    const RbWall& rebar = *made[0];
    ASSERT_EQ(rebar.junctions.GetCount(), 1);
    const int crossings = static_cast<int>(std::ranges::count_if(rebar.vertZones, [](const WallBarZone& z) {
        return z.kind == static_cast<int>(WallBarKind::Crossing);
    }));
    EXPECT_EQ(crossings, 2);
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

TEST_F(WallVertZones, AWallPassesItsJunctionBarsToTheWallItMeets)
{
    QoWall& through = StraightWall();
    QoWall& meeting = fixture.AddWall(u"W1"_s, WallSite::Strip({2100, 0, 0}, {2100, 2000, 0}, 200));
    FloorObject& floor = fixture.site.GetFloor(WallSite::kFloor);
    // Both rebars are put on the floor because the neighbours are looked up there; a rebar held
    // outside it would not be found.
    auto& first = static_cast<RbWall&>(*floor.AddRbObject(Reinforce(through)));
    auto& second = static_cast<RbWall&>(*floor.AddRbObject(Reinforce(meeting)));
    ASSERT_EQ(first.junctions.GetCount(), 1);
    ASSERT_EQ(second.junctions.GetCount(), 1);
    WallBarGroup& own = first.junctions[0].group;
    ASSERT_EQ(own.ends.GetCount(), 4);
    // All four ends get the same shape, so the check holds whichever corner of one wall's group
    // matches which corner of the other's.
    for (WallBarEnd& end : own.ends)
        end.shape = static_cast<int>(WallBarShape::L);
    own.barSize.diameter = 16;
    ASSERT_EQ(first.FindNeighbourRbWalls().GetCount(), 1);
    // Copies from this wall to its neighbour. The wall the call is made on is the source, so
    // calling it on the second wall would pass that wall's bars the other way.
    first.ShareJunctionBars();
    const WallBarGroup& theirs = second.junctions[0].group;
    EXPECT_EQ(theirs.barSize.diameter, 16);
    ASSERT_EQ(theirs.ends.GetCount(), 4);
    for (const WallBarEnd& end : theirs.ends)
        EXPECT_EQ(end.shape, static_cast<int>(WallBarShape::L))
            << "the corners of the junction are the same bars";
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

TEST_F(WallVertZones, ASkewedEndMeasuresItsCoverAlongTheAxis)
{
    struct Case {
        double degrees;
        double cover;
    };
    for (const auto& [degrees, cover] :
         {Case{80, 50 / std::cos(10 * std::numbers::pi / 180)}, Case{89, 50}}) {
        // How far the end line leans across the thickness of 200: about 35 at 80 degrees and 3.5
        // at 89.
        const double shift = 200 / std::tan(degrees * std::numbers::pi / 180);
        QoWall& wall = fixture.AddWall(
            u"W1"_s, UcDblLine{UcCurve({0, 0, 0}, {4000, 0, 0}), UcCurve({shift, 200, 0}, {4000, 200, 0})});
        auto rebar = Reinforce(wall);
        ASSERT_TRUE(rebar);
        rebar->endCoverStart = 50;
        // The cover is set square to the end line and grows when measured along the axis: 50 / cos
        // 10 is 50.77. At 89 degrees it would be 50.008, which the tolerance of 0.01 accepts as
        // 50.
        EXPECT_NEAR(rebar->GetStartAxisCover(false), cover, 0.01) << degrees;
        // Each pass puts its wall in the same place, so this one leaves the floor before the next
        // is added and cannot meet it there.
        fixture.site.GetFloor(WallSite::kFloor).TakeMember(&wall);
    }
    EXPECT_NEAR(50 / std::cos(10 * std::numbers::pi / 180), 50.77, 0.01);
}

TEST_F(WallVertZones, AFaceEndShapeGoesToEveryZoneThatCanTakeIt)
{
    auto rebar = Reinforce(StraightWall());
    ASSERT_TRUE(rebar);
    rebar->SetFaceEndShape(1, static_cast<int>(WallBarShape::S), 60, 250);
    for (const WallBarZone* zone : OfFace(*rebar, 1)) {
        EXPECT_EQ(zone->shape, static_cast<int>(WallBarShape::S));
        EXPECT_EQ(zone->param2, 60);
        // The rise is given as 250 and stored as -250. The accessor returns the stored sign, so a
        // value read from it cannot be passed straight back here.
        EXPECT_EQ(zone->param1, -250);
    }
    EXPECT_EQ(OfFace(*rebar, 0)[0]->shape, static_cast<int>(WallBarShape::I))
        << "the other face keeps its own";
    EXPECT_EQ(rebar->GetCrankOffset(1), 60);
    EXPECT_EQ(rebar->GetCrankRise(1), -250);
    // A face without zones is only built again.
    rebar->vertZones.RemoveVertZones(0, -1, 0, true);
    rebar->SetFaceEndShape(0, static_cast<int>(WallBarShape::S), 60, 250);
    ASSERT_EQ(OfFace(*rebar, 0).size(), 1u);
    EXPECT_EQ(OfFace(*rebar, 0)[0]->shape, static_cast<int>(WallBarShape::I));
}

TEST_F(WallVertZones, ADoorsGroupTakesTheSpacingBesideIt)
{
    auto rebar = Reinforce(StraightWall());
    ASSERT_TRUE(rebar);
    rebar->AddJunction(1000, 2000, 0, 2100, true);
    rebar->RebuildZones(-1);
    // Runs after the zones are laid, because the door's group takes its width from the spacing of
    // the bars next to it. The expected width of 200 is that spacing.
    rebar->RefreshJunctionZones();
    const WallBarGroup& group = rebar->junctions[0].group;
    EXPECT_EQ(group.count1, 2);
    EXPECT_EQ(group.count2, 2);
    EXPECT_EQ(group.zoneWidth, 200) << "the face-1 spacing";
    std::vector<std::pair<int, int>> beside;
    int ordinaryEnd = 0;
    for (const WallBarZone& zone : rebar->vertZones) {
        if (zone.group == &group && zone.face == 1 && zone.IsKind(WallBarKind::EndBar))
            beside.emplace_back(zone.start, zone.end);
        if (zone.face == 1 && zone.kind == 0 && zone.start == 40)
            ordinaryEnd = zone.end;
    }
    const int k = rebar->GetEndCover(0);
    // With a clearance of 40 the group stands from 760 to 960 before the door and from 2040 to
    // 2240 after it, and the ordinary bars from the wall's start end at 760.
    EXPECT_EQ(beside,
              (std::vector<std::pair<int, int>>{{1000 - k - 200, 1000 - k}, {2000 + k, 2000 + k + 200}}));
    EXPECT_EQ(ordinaryEnd, 1000 - k - 200) << "the ordinary bars give way to the group";
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

TEST_F(WallVertZones, TheSpliceCodeGivesTheSpliceLevel)
{
    auto rebar = Reinforce(StraightWall());
    ASSERT_TRUE(rebar);
    struct Case {
        int code;
        int position;
    };
    // Codes 11 and 44 give levels 1 and 4, while 95 gives 0 although it is positive, and -99 gives
    // -1. Taking the level as a digit of the code would be wrong for 95.
    for (const auto& [code, position] : {Case{11, 1}, Case{44, 4}, Case{95, 0}, Case{-99, -1}, Case{0, 0}}) {
        rebar->spliceCode1 = code;
        EXPECT_EQ(rebar->GetSplicePosition(1), position) << code;
    }
    rebar->spliceCode1 = 11;
    rebar->spliceOffset1 = 500;
    // The code and the offset were written straight into the fields, so the zones still show the
    // old state until the face is laid again.
    rebar->RebuildVerticalZones(1, 0, 0);
    for (const WallBarZone* zone : OfFace(*rebar, 1))
        EXPECT_GE(zone->extStart, 500) << "a spliced face starts its bars at the splice level";
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

TEST_F(WallVertZones, EachTierHasZonesOfItsOwn)
{
    auto rebar = Reinforce(StraightWall());
    ASSERT_TRUE(rebar);
    // The second height is not used as given: the last tier takes all that is left, 3000 - 1500 =
    // 1500 and not 700. The zone's slot is the number of its tier, counted from 0.
    rebar->tierHeights = {1500, 700};
    rebar->RebuildVerticalZones(-1, -1, 0);
    const std::vector<const WallBarZone*> zones = OfFace(*rebar, 1);
    ASSERT_EQ(zones.size(), 2u);
    EXPECT_EQ(std::tuple(zones[0]->slot, zones[0]->bottom, zones[0]->height), std::tuple(0, 0, 1500));
    EXPECT_EQ(std::tuple(zones[1]->slot, zones[1]->bottom, zones[1]->height), std::tuple(1, 1500, 1500))
        << "the last tier runs to the floor above";
}

} // namespace
} // namespace kestrane
