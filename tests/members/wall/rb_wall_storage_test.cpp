/*
 * Writes reinforced walls into typed buffers and floor files, reads them back and compares. The
 * delicate part is the zones, which point at bar groups inside their own wall object: after a read
 * or a clone these pointers must lead into the new object. Face 0 zones that match one on face 1
 * are stored as its twin and rebuilt on reading. Other tests feed cut or absurd data and expect
 * the reader to refuse it without losing its place.
 */
#include "members/wall/wall_fixture.h"
#include "model/member_kinds.h"
#include "model/model_file.h"
#include "records/typed_reader.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

// Zones made with equal arguments differ in their face alone, which makes them twins for the
// writer. A test that needs a lone zone changes a further field.
WallBarZone Zone(int face, int kind, int start, int end)
{
    WallBarZone zone;
    zone.face = face;
    zone.kind = kind;
    zone.start = start;
    zone.end = end;
    zone.height = 2200;
    return zone;
}

// Writes the body without the header; where a header is needed, WriteHeader() adds it separately.
UcTypedBuffer Stored(const RbWall& wall)
{
    UcTypedBuffer out;
    wall.Write(out, true);
    return out;
}

// No items left over shows that the reader takes exactly what the writer put out. These checks are
// EXPECTs because gtest's ASSERT macros cannot be used in a function that returns a value.
std::unique_ptr<RbWall> ReadBack(const UcTypedBuffer& stored)
{
    auto read = std::make_unique<RbWall>();
    TypedReader in(stored);
    read->Read(in);
    EXPECT_TRUE(in.IsOk());
    EXPECT_EQ(in.GetItemsLeft(), 0);
    return read;
}

int CountOnFace(const WallBarZoneList& zones, int face)
{
    return static_cast<int>(
        std::ranges::count_if(zones, [face](const WallBarZone& z) { return z.face == face; }));
}

// The rebar refers to the wall, which is declared before it and lives in the same site. Tests
// change both directly before storing them.
struct WallStorage : testing::Test {
    WallSite fixture;
    QoWall& wall = fixture.AddWall(u"W1"_s, WallSite::Strip({0, 0, 0}, {4000, 0, 0}, 200));
    RbWall& rebar = fixture.AddRebar(wall);

    /// A wall with something in every list: junctions of each stored kind, end groups with their bars,
    /// zones that both faces share and zones of one face, level lines, tag places, tiers and picked walls.
    void FillEveryList()
    {
        rebar.horzTopGap = 55;
        rebar.spliceCode1 = 11;
        rebar.spliceReset = 1;
        rebar.faceCover0 = 50;
        rebar.horzExtraRows = 2;
        rebar.levelMarks[0] = {{0, 0, -800}, {4000, 0, 0}};
        rebar.levelMarks[2] = {{1200, 300, 0}};
        rebar.endBarsEnd = {.barSize = {kGradeSD400, 13},
                            .zoneWidth = 100,
                            .count1 = 3,
                            .count2 = 3,
                            .count3 = 2,
                            .count4 = 2};
        rebar.endBarsEnd.ends = UcArrayTemplate<WallBarEnd>(std::vector<WallBarEnd>(6));
        rebar.endBarsEnd.ends[4].legEnd = 150;
        WallJunction joint{.start = 1700,
                           .end = 2300,
                           .start0 = 1700,
                           .end0 = 2300,
                           .type = WallJunctionType::MemberJoint,
                           .allowBefore = 35,
                           .allowAfter = 35};
        // The number needs more than 32 bits, so an id cut to an int on its way through the file
        // would be noticed.
        joint.crossWallId = MemberId::FromInt64(0x1234'0000'5678);
        WallJunction window{.start = 500,
                            .end = 1300,
                            .start0 = 500,
                            .end0 = 1300,
                            .type = WallJunctionType::Window,
                            .junctionParam1 = 900,
                            .junctionParam2 = 2100};
        window.bars.values[3] = 77;
        // The junctions are assigned before a zone takes the address of one of their groups below.
        // Assigning them later could replace the elements and leave that pointer dangling.
        rebar.junctions = {window, joint};

        rebar.vertZones.Add(Zone(1, 0, 40, 3960));
        rebar.vertZones.Add(Zone(0, 0, 40, 3960));
        WallBarZone end1 = Zone(1, 3, 3860, 3960);
        end1.group = &rebar.endBarsEnd;
        end1.hookEnd = {.on = 1, .length1 = 120, .angle = 135};
        // Face 0 gets the same zone with its hooks cleared. Reading must bring back the hooks of
        // the face 1 zone instead, since the twin does not store its own.
        WallBarZone end0 = end1;
        end0.face = 0;
        end0.hookEnd = {};
        WallBarZone added = Zone(1, 12, 400, 500);
        added.group = &rebar.junctions[0].group;
        rebar.vertZones.Add(end1);
        rebar.vertZones.Add(end0);
        rebar.vertZones.Add(added);

        WallBarZone horz = Zone(1, 5, 40, 3960);
        horz.param1 = 11;
        WallBarZone twin = horz;
        twin.face = 0;
        // A start of 45 instead of 40 still makes a twin, but this difference has to survive the
        // file.
        twin.start = 45;
        rebar.horzZones = {horz, twin};
        rebar.shearZones = {Zone(1, 0, 1000, 1600)};
        rebar.tierHeights = {1200, 1000};
        WallTagPlacement tag;
        tag.key = 3;
        tag.points = {{100, 200, 0.5}, {300, 0, 1.5}};
        tag.arrowPoints = {{0, 0, 0}, {50, 50, 0}, {100, 50, 0}};
        rebar.tagPlacements[1] = {tag};
        // The second id is a default one; it must keep its place in the list and not be skipped.
        rebar.pickedWalls = {wall.GetId(), MemberId{}};
    }
};

TEST_F(WallStorage, AFloorWithAReinforcedWallComesBackItemForItem)
{
    FillEveryList();
    wall.countBarGroups.Add({.bar = {kGradeSD400, 13}, .firstOffset = -600, .spacings = {200, -3}});
    ASSERT_TRUE(wall.SetEndExtension(1, WallEnd::Start, 300));
    FloorObject& floor = fixture.site.GetFloor(WallSite::kFloor);
    UcTypedBuffer first;
    floor.Write(first);

    FloorObject read(&fixture.site.GetBuilding(), WallSite::kFloor);
    ASSERT_TRUE(read.Read(first).IsOk());
    ASSERT_EQ(read.GetRbObjectCount(), 1);
    UcTypedBuffer second;
    read.Write(second);
    // Writing the floor that was read must give the same items. A field that is never written
    // would pass this comparison unnoticed, so single values are checked below as well.
    EXPECT_TRUE(second.Equals(first));

    auto& wallRead = static_cast<QoWall&>(*read.FindMember(wall.GetId()));
    // The offset loses its sign and comes first, followed by the run {200, -3} written out as
    // three times 200.
    EXPECT_EQ(wallRead.countBarGroups[0].ExpandSpacings(), (UcArrayTemplate<int>{600, 200, 200, 200}));
    EXPECT_EQ(wallRead.GetEndExtension(1, WallEnd::Start), 300);
    EXPECT_EQ(wallRead.GetEndExtension(0, WallEnd::Start), 0);
    auto& rebarRead = dynamic_cast<RbWall&>(*read.GetRbObject(0));
    EXPECT_EQ(rebarRead.GetFirstWall(), &wallRead);
    ASSERT_EQ(rebarRead.vertZones.GetCount(), 5);
    EXPECT_EQ(rebarRead.vertZones[2].group, &rebarRead.endBarsEnd) << "-20 names the reader's own end group";
    EXPECT_EQ(rebarRead.vertZones[3].hookEnd, rebar.vertZones[2].hookEnd) << "face 0 takes its twin's hooks";
    EXPECT_EQ(rebarRead.vertZones[4].group, &rebarRead.junctions[0].group);
    EXPECT_EQ(rebarRead.junctions[1].crossWallId, rebar.junctions[1].crossWallId);
    EXPECT_EQ(rebarRead.junctions[0].bars.values[3], 77);
    ASSERT_EQ(rebarRead.horzZones.GetCount(), 2);
    EXPECT_EQ(rebarRead.horzZones[1].face, 0);
    EXPECT_EQ(rebarRead.horzZones[1].start, 45);
    EXPECT_EQ(rebarRead.tagPlacements[1], rebar.tagPlacements[1]);
    EXPECT_EQ(rebarRead.pickedWalls, rebar.pickedWalls);
}

TEST_F(WallStorage, FaceZeroZonesAreStoredOnceAndMadeAgainByTheLayers)
{
    // Two pairs of twins and one zone of kind 6 that exists on face 0 alone.
    rebar.vertZones = {Zone(1, 0, 40, 2000), Zone(0, 0, 40, 2000), Zone(1, 0, 2000, 3960),
                       Zone(0, 0, 2000, 3960), Zone(0, 6, 40, 3960)};
    struct Case {
        const char* name;
        int wallType;
        int vertFacesSame;
        int expectedFaceOne;
        int expectedFaceZero;
    };
    // Face 1 keeps its two zones in every case. On face 0, two layers give two twins plus the lone
    // zone, 3 in all; a single layer makes no twins and leaves 1. Faces of their own are read back
    // as they were, again 3.
    for (const Case& c : {Case{"double layer, same faces", 2, 1, 2, 3}, Case{"single layer", 1, 1, 2, 1},
                          Case{"faces of their own", 2, 0, 2, 3}}) {
        SCOPED_TRACE(c.name);
        wall.wallType = c.wallType;
        rebar.vertFacesSame = c.vertFacesSame;
        const auto read = ReadBack(Stored(rebar));
        EXPECT_EQ(CountOnFace(read->vertZones, 1), c.expectedFaceOne);
        EXPECT_EQ(CountOnFace(read->vertZones, 0), c.expectedFaceZero);
    }
}

TEST_F(WallStorage, AHorizontalZoneWithoutATwinIsStoredWhole)
{
    WallBarZone upper = Zone(1, 5, 40, 3960);
    upper.bottom = 1200;
    // The upper zone differs from the lower in its bottom alone, and it stands between the lower
    // zone and that zone's twin. The match must therefore compare the bottom and look past the
    // next entry.
    rebar.horzZones = {Zone(1, 5, 40, 3960), upper, Zone(0, 5, 40, 3960)};
    const auto read = ReadBack(Stored(rebar));
    ASSERT_EQ(read->horzZones.GetCount(), 3);
    EXPECT_EQ(read->horzZones[1].face, 0) << "the twin follows its zone";
    EXPECT_EQ(read->horzZones[2].bottom, 1200) << "the upper zone had no twin and keeps face 1 alone";
}

TEST_F(WallStorage, ACopyPointsToItsOwnGroupsAndEntries)
{
    FillEveryList();
    // 250 differs from the wall's 200, so the thickness of the copy shows that its own entry is
    // used.
    rebar.ownRebar.thickness = 250;
    rebar.scheduleRebar = &rebar.ownRebar;
    const std::unique_ptr<RbObject> clone = rebar.Clone();
    auto& copy = dynamic_cast<RbWall&>(*clone);
    // Compared with the copy's members: pointers copied as they are would still lead into the
    // original and dangle once it is gone.
    EXPECT_EQ(copy.vertZones[2].group, &copy.endBarsEnd);
    EXPECT_EQ(copy.vertZones[4].group, &copy.junctions[0].group);
    EXPECT_EQ(copy.scheduleRebar, &copy.ownRebar);
    EXPECT_EQ(copy.GetThickness(), 250);
}

TEST_F(WallStorage, AWallWhoseTypeWasDeletedIsLeftOutAtTheNextSave)
{
    // With the schedule emptied, the rebar has no type to refer to. Save() still succeeds, but it
    // leaves the rebar out and lists it in dropped.
    GetSchedules(fixture.site.GetBuilding().settings).walls.Clear();
    FloorObject& floor = fixture.site.GetFloor(WallSite::kFloor);
    const FileResult saved = floor.Save();
    ASSERT_TRUE(saved.IsOk());
    ASSERT_EQ(saved.dropped.size(), 1);
    FloorObject read(&fixture.site.GetBuilding(), WallSite::kFloor);
    ASSERT_TRUE(read.Load().IsOk());
    EXPECT_EQ(read.GetMemberCount(), 1) << "the wall stays, its rebar goes";
    EXPECT_EQ(read.GetRbObjectCount(), 0);
}

TEST_F(WallStorage, ACutShortObjectIsSteppedOverAndNamed)
{
    FillEveryList();
    UcTypedBuffer body;
    rebar.Write(body, true);
    // The body loses its last items, while the block still says where it ends.
    const QByteArray bytes = body.Serialize();
    UcTypedBuffer cut;
    // Parse() reports the cut yet keeps the items before it. More than 10 are required, so that
    // reading the object gets under way before it runs out of data.
    EXPECT_FALSE(cut.Parse(bytes.left(bytes.size() * 2 / 3)));
    ASSERT_GT(cut.GetItemCount(), 10);
    UcTypedBuffer stored;
    rebar.WriteHeader(stored);
    WriteCountedBlock(stored, [&cut](UcTypedBuffer& out) { out.AppendItems(cut); });
    // A marker behind the block: reading it correctly at the end proves that the reader was moved
    // to the block's end, not left where the object broke off.
    stored.WriteInt(4711);

    TypedReader in(stored);
    QString dropped;
    // The failure stays with the object: the result is null and its name goes to dropped, while
    // the reader itself remains usable.
    EXPECT_EQ(RbObject::ReadNew(in, &dropped), nullptr);
    EXPECT_TRUE(in.IsOk());
    EXPECT_FALSE(dropped.isEmpty());
    EXPECT_EQ(in.ReadInt(), 4711) << "what follows the object is read";
}

TEST_F(WallStorage, AStoredCountBeyondTheDataIsRefused)
{
    UcTypedBuffer stored;
    // The last value is the number of ends to follow, a thousand million, and no items come after
    // it.
    stored.Write(1, 3, 3, 2, 2, 100, 40, 13, 1'000'000'000);
    WallBarGroup group;
    TypedReader in(stored);
    group.Read(in);
    EXPECT_FALSE(in.IsOk());
    EXPECT_TRUE(group.ends.IsEmpty());
    // A capacity of 0 shows that the count was refused before memory was reserved for it.
    EXPECT_EQ(group.ends.GetCapacity(), 0);
}

TEST_F(WallStorage, ABalconyStaysABalconyThroughCopiesAndFiles)
{
    auto balcony = CreateMember(MemberKind::Balcony);
    ASSERT_NE(balcony, nullptr);
    // A balcony is a wall with its own wallType, set as soon as the member is created.
    EXPECT_EQ(dynamic_cast<QoWall&>(*balcony).wallType, WallTypeValue::kBalcony);
    EXPECT_EQ(balcony->Clone()->GetKind(), MemberKind::Balcony);
    auto plain = std::make_unique<QoWall>();
    EXPECT_FALSE(balcony->CopyMemberData(*plain)) << "a plain wall does not become a balcony";

    const std::unique_ptr<RbObject> object = CreateRbObject(MemberKind::Balcony);
    ASSERT_NE(dynamic_cast<RbBalcony*>(object.get()), nullptr);
    // The clone must have the derived type as well; a clone made as a plain RbWall would fail this
    // cast.
    EXPECT_NE(dynamic_cast<RbBalcony*>(object->Clone().get()), nullptr);
    auto& typed = dynamic_cast<RbBalcony&>(*object);
    // The reset must not turn the object back into an ordinary wall, so the kind is asked again
    // afterwards.
    typed.ResetToFloor(WallSite::kFloor);
    EXPECT_EQ(typed.GetKind(), MemberKind::Balcony);
}

} // namespace
} // namespace kestrane
