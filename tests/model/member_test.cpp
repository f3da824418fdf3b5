/*
 * Checks members and rebar objects in memory: their ids, the edit buffers, clones, links on drawn
 * entities, outline tests and solids. An edit buffer is an ordinary object of the same class: it
 * first gathers the values of the chosen objects, marks those that differ, and is then applied
 * back to them. A link goes the other way round, from an entity to the member's id, name and
 * floor. Most tests use a test site, which owns the floors and the members added to them.
 */
#include "geometry/poly_face.h"
#include "model/member_link.h"
#include "model/object_lists.h"
#include "records/ent.h"
#include "support/members/test_site.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

TEST(MemberIdTest, IdsOfOneSecondDifferInTheirCounter)
{
    std::unordered_set<MemberId> seen;
    MemberId last;
    for (int i = 0; i < 1000; ++i) {
        const MemberId id = MemberId::New();
        EXPECT_TRUE(seen.insert(id).second);
        EXPECT_GT(id.low, 0) << "the low half holds the time in seconds";
        // Within one second the low half stays and the high half has to grow; once the clock moves
        // on, the low half is greater and the counter may start again. The first id has no
        // predecessor to compare with.
        EXPECT_TRUE(last.IsNone() || id.low > last.low || id.high > last.high);
        // The packed 64-bit form keeps both halves, so an id survives the way there and back.
        EXPECT_EQ(MemberId::FromInt64(id.ToInt64()), id);
        last = id;
    }
}

TEST(EditBufferTest, DifferingValuesBecomeMixedAndApplyingKeepsThem)
{
    TestSite site;
    QoTestMember a(u"C1"_s, {}, 400, 600);
    QoTestMember b(u"C2"_s, {}, 400, 700);
    a.SetTopLevel(3000);
    b.SetTopLevel(3000);
    a.SetFck(24);
    b.SetFck(30);

    QoTestMember buffer(false);
    // The flag marks the first object, whose values fill the buffer. The next one is compared with
    // them: the widths 400 and 400 stay 400, the depths 600 and 700 become kMixedValue.
    a.CopyToEditBuffer(buffer, true);
    b.CopyToEditBuffer(buffer, false);
    EXPECT_EQ(buffer.GetName(), QString()) << "differing names are empty";
    EXPECT_EQ(buffer.GetTopLevel(), 3000);
    EXPECT_EQ(buffer.GetOwnFck(), kMixedValue);
    EXPECT_EQ(buffer.depth, kMixedValue);
    EXPECT_EQ(buffer.width, 400);

    buffer.width = 500;
    buffer.SetTopLevel(3300);
    // The width and the top level were set after gathering and reach b. The empty name and the
    // mixed values leave b's own name, strength and depth as they were.
    b.ApplyEditBuffer(buffer);
    EXPECT_EQ(b.GetName(), u"C2"_s);
    EXPECT_EQ(b.GetOwnFck(), 30);
    EXPECT_EQ(b.depth, 700);
    EXPECT_EQ(b.width, 500);
    EXPECT_EQ(b.GetTopLevel(), 3300);
}

TEST(EditBufferTest, ASingleRebarObjectTakesTheWholeBufferButKeepsItsHandleAndMembers)
{
    TestSite site;
    QoTestMember& c1 = site.AddMember(2, u"C1"_s, {}, true);
    QoTestMember& c2 = site.AddMember(2, u"C2"_s, {}, true);
    auto* first = static_cast<RbTestObject*>(site.GetFloor(2).FindRbObject(&c1));
    auto* second = static_cast<RbTestObject*>(site.GetFloor(2).FindRbObject(&c2));
    first->SetEntityHandle(UcEntId(41));
    second->barCount = 8;

    RbTestObject buffer;
    first->CopyToEditBuffer(buffer, true);
    second->CopyToEditBuffer(buffer, false);
    EXPECT_EQ(buffer.barCount, kMixedValue);
    RbObject* both[] = {first, second};
    // With two targets the mixed bar count is skipped, so the counts 4 and 8 both remain.
    ApplyRbObjectEdit(buffer, both);
    EXPECT_EQ(first->barCount, 4);
    EXPECT_EQ(second->barCount, 8);

    RbTestObject edited;
    // This buffer was not filled from the rebar object, so it holds neither handle 41 nor the link
    // to c1; both have to come from the target itself.
    edited.barCount = 16;
    RbObject* one[] = {first};
    ApplyRbObjectEdit(edited, one);
    EXPECT_EQ(first->barCount, 16);
    EXPECT_EQ(first->GetEntityHandle(), UcEntId(41));
    EXPECT_EQ(first->GetFirstMember(), &c1);
}

TEST(EditBufferTest, ACloneKeepsWhatTheStoredFormLacks)
{
    TestSite site;
    QoTestMember& c1 = site.AddMember(2, u"C1"_s, {}, true);
    auto& source = static_cast<RbTestObject&>(*site.GetFloor(2).FindRbObject(&c1));
    source.barCount = 9;
    source.group = 2;
    source.count = 3;
    source.SetEntityHandle(UcEntId(77));
    // Not in the stored form: a copy through the file would refresh again.
    source.refreshes = false;

    const std::unique_ptr<RbObject> copy = source.Clone();
    ASSERT_NE(copy, nullptr);
    const auto& twin = static_cast<const RbTestObject&>(*copy);
    EXPECT_EQ(twin.barCount, 9);
    EXPECT_FALSE(twin.refreshes);
    EXPECT_EQ(twin.group, 2);
    EXPECT_EQ(twin.count, 3);
    EXPECT_EQ(twin.GetEntityHandle(), UcEntId(77));
    // The clone refers to the very same member; the member is not copied with it.
    EXPECT_EQ(twin.GetFirstMember(), &c1);
}

TEST(MemberLinkTest, LeadsFromTheDrawnEntityBackToTheMember)
{
    TestSite site;
    QoTestMember& c1 = site.AddMember(2, u"C1"_s, {});
    QoTestMember& c2 = site.AddMember(2, u"C2"_s, {});
    UcEnt entity;
    EXPECT_EQ(ReadMemberXData(entity), MemberKind::None);

    // The second member is linked, so a search that simply returned the first of the list would
    // fail below.
    c2.AttachLinkTo(entity);
    MemberLink link;
    EXPECT_EQ(ReadMemberXData(entity, &link), kTestKind);
    EXPECT_EQ(link.id, c2.GetId());
    EXPECT_EQ(link.name, u"C2"_s);
    EXPECT_EQ(link.floor, 2);
    EXPECT_TRUE(entity.HasXData(kXDataApplication, u"Qo50"));

    const MemberList members = site.GetFloor(2).GetMembers();
    EXPECT_EQ(FindMemberByEntity(members, entity), &c2);
    // Both members stand at the origin and cover the point; the first in the list is found.
    EXPECT_EQ(FindMemberAtPoint(members, {100, 100, 0}, 1), &c1);

    QoTestMember read(false);
    EXPECT_EQ(ReadMemberLink(read, entity), kTestKind);
    EXPECT_EQ(read.GetId(), c2.GetId());
    EXPECT_EQ(read.GetName(), u"C2"_s);
}

TEST(MemberGeometryTest, OutlineTestsFollowTheShape)
{
    QoTestMember member(u"C1"_s, {0, 0, 0}, 400, 600);
    // One corner of this square, (300, 300), lies within the member's 400 by 600 and the others
    // lie outside, so the outlines cross.
    const std::vector<UcPoint> crossing = {{300, 300, 0}, {900, 300, 0}, {900, 900, 0}, {300, 900, 0}};
    // This one encloses the member without touching its outline, so an overlap test that looked
    // for crossing edges alone would miss it.
    const std::vector<UcPoint> around = {{-10, -10, 0}, {500, -10, 0}, {500, 700, 0}, {-10, 700, 0}};
    const std::vector<UcPoint> apart = {{1000, 0, 0}, {1100, 0, 0}, {1100, 100, 0}, {1000, 100, 0}};

    EXPECT_TRUE(member.OverlapsPolygon(crossing, 1));
    EXPECT_TRUE(member.OverlapsPolygon(around, 1));
    EXPECT_FALSE(member.OverlapsPolygon(apart, 1));
    EXPECT_TRUE(member.IsInsidePolygon(around, 1));
    EXPECT_FALSE(member.IsInsidePolygon(crossing, 1));
    EXPECT_EQ(member.GetExtents().max, (UcPoint{400, 600, 0}));
}

TEST(MemberSolidTest, AKindWithoutASolidOfItsOwnGivesNoneAndNoRebarObjectShapesOne)
{
    TestSite site;
    const QoObject& member = site.AddMember(1, u"S1"_s, {0, 0}, true);
    UcPolyFace mesh;
    const PointList triangle{{0, 0, 0}, {100, 0, 0}, {100, 100, 0}};
    // The mesh is filled first; otherwise finding it empty after Build3D would not show that it
    // had been cleared.
    mesh.ExtrudeProfile(triangle, 100, MeshCaps::SidesAndCaps, 0);
    EXPECT_FALSE(member.Build3D(mesh));
    EXPECT_TRUE(mesh.GetVertexList().IsEmpty()) << "what the mesh held goes";
    EXPECT_FALSE(member.FindRbObject()->BuildMember3D(mesh, member, QoObject::kDefaultArcStep));
}

} // namespace
} // namespace kestrane
