/*
 * Draws a floor's members into a test drawing and compares three views of the result: the handles
 * that members and rebar objects keep, the links stored in the hatches, and the entities and
 * groups present in the drawing. A drawing is given the list of what was drawn before, which it
 * replaces. That list has to be taken from the floor before members are removed, since it is read
 * from the floor's present contents.
 */
#include "model/member_drawing.h"

#include "cadlink/read_requests.h"
#include "model/floor_object.h"
#include "model/member_link.h"
#include "plugin/cad/ids.h"
#include "support/cad/test_cad.h"
#include "support/members/test_site.h"
#include "support/prompts/scripted_prompts.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kestrane {
namespace {

using test::TestCad;

/// The hatches of the drawing that lead back to a member of the test kind, by the member's id.
std::map<MemberId, int> LinkedHatches(TestCad& cad)
{
    EntIdList hatches;
    for (const drafter::ObjectId id : cad.Db().Entities()) {
        // The ids are gathered first so that one request reads all the hatches; with none found,
        // no request is made.
        if (GetEntKind(cad.Db(), id) == EntKind::Hatch)
            hatches.push_back(ToEntId(id));
    }
    std::map<MemberId, int> linked;
    if (hatches.IsEmpty())
        return linked;
    const std::optional<UcEntList> read = ReadEnts(cad.link, hatches, kXDataApplication.toString());
    EXPECT_TRUE(read);
    // A failed read is reported by the check above and then treated as an empty list, so the
    // caller gets an empty map instead of a crash.
    for (const UcEnt& entity : read.value_or(UcEntList())) {
        // A hatch without a link of the test kind is passed over. A member drawn twice would show
        // a count of 2 here.
        if (const std::optional<MemberLink> link = ReadMemberXDataRecord(entity, kTestKind))
            ++linked[link->id];
    }
    return linked;
}

bool Draw(TestCad& cad, FloorObject& floor, const DrawnMembers& stale)
{
    return cad.FromCommand([&] { return DrawFloorMembers(cad.link, floor, kTestKind, stale); });
}

TEST(MemberDrawing, MembersBecomeLinkedHatchesAndRebarObjectsGroupsThatTheNextDrawingReplaces)
{
    TestSite site;
    TestCad cad;
    // The last argument gives g1 a rebar object; g2 has none, so g1's plan is the one plan drawn.
    QoTestMember& g1 = site.AddMember(1, u"G1"_s, {0, 0}, true);
    QoTestMember& g2 = site.AddMember(1, u"G2"_s, {1000, 0});
    FloorObject& floor = site.GetFloor(1);

    ASSERT_TRUE(Draw(cad, floor, GetDrawnMembers(floor, kTestKind)));
    EXPECT_FALSE(g1.GetEntityHandle().IsNone());
    EXPECT_FALSE(g2.GetEntityHandle().IsNone());
    const std::map<MemberId, int> once{{g1.GetId(), 1}, {g2.GetId(), 1}};
    EXPECT_EQ(LinkedHatches(cad), once);
    const std::optional<UcEntList> hatch =
        ReadEnts(cad.link, std::vector{g1.GetEntityHandle()}, kXDataApplication.toString());
    ASSERT_TRUE(hatch && hatch->GetCount() == 1);
    MemberLink link;
    EXPECT_EQ(ReadMemberXData(*hatch->begin(), &link), kTestKind);
    EXPECT_EQ(link.name, u"G1"_s);
    EXPECT_EQ(link.floor, 1);
    RbObject* rebar = floor.FindRbObject(&g1);
    ASSERT_TRUE(rebar);
    ASSERT_FALSE(rebar->GetEntityHandle().IsNone());
    const std::optional<UcEntList> plan = ReadGroupEnts(cad.link, rebar->GetEntityHandle());
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->GetCount(), 1) << "the test kind's plan is one solid";

    // Drawn again, each member stands once; the deleted member and its rebar object's plan are gone.
    const UcEntId oldPlan = rebar->GetEntityHandle();
    // Taken while g1 is still on the floor; a list made after the removal could no longer name its
    // hatch and plan.
    const DrawnMembers before = GetDrawnMembers(floor, kTestKind);
    floor.RemoveMember(&g1);
    ASSERT_TRUE(Draw(cad, floor, before));
    EXPECT_EQ(LinkedHatches(cad), (std::map<MemberId, int>{{g2.GetId(), 1}}));
    EXPECT_FALSE(cad.Db().FindGroup(ToObjectId(oldPlan)));
    // The first drawing left two hatches and the plan's solid. One entity now means that g1's
    // hatch, the solid and the earlier hatch of g2 have all gone.
    EXPECT_EQ(cad.Db().Entities().size(), 1u);
}

TEST(MemberDrawing, AHandleKeptFromAnotherDrawingLeavesWhatItNamesHereAlone)
{
    TestSite site;
    TestCad cad;
    QoTestMember& g1 = site.AddMember(1, u"G1"_s, {0, 0}, true);
    FloorObject& floor = site.GetFloor(1);
    // The user's own line and group carry the handles that the floor kept.
    const drafter::ObjectId line = cad.Add(drafter::Line{{0, 0, 0}, {5000, 0, 0}});
    // The group gets a line of its own, so that the fate of the group's contents is checked apart
    // from that of the line named by g1.
    const drafter::ObjectId other = cad.Add(drafter::Line{{0, 100, 0}, {5000, 100, 0}});
    const drafter::ObjectId group = cad.Db().AddAnonymousGroup(std::vector{other});
    // From here the floor's handles name existing objects that carry no link to g1, as they could
    // after the floor is used with another drawing.
    g1.SetEntityHandle(ToEntId(line));
    floor.FindRbObject(&g1)->SetEntityHandle(ToEntId(group));

    ASSERT_TRUE(Draw(cad, floor, GetDrawnMembers(floor, kTestKind)));
    EXPECT_TRUE(cad.Db().Find(line));
    EXPECT_TRUE(cad.Db().Find(other));
    EXPECT_TRUE(cad.Db().FindGroup(group));
    EXPECT_EQ(LinkedHatches(cad), (std::map<MemberId, int>{{g1.GetId(), 1}}));
    // The member has taken the handle of its new hatch in place of the foreign one.
    EXPECT_NE(g1.GetEntityHandle(), ToEntId(line));
}

TEST(MemberDrawing, TheUserStopsTheDrawingAtItsProgressAndTheObjectsNotDrawnKeepNoHandle)
{
    TestSite site;
    TestCad cad;
    ScriptedPrompts prompts;
    constexpr int kCount = kDrawnWithoutProgress;
    std::vector<QoTestMember*> members;
    // Each member gets a rebar object, so there are as many plans to draw as members.
    for (int i = 0; i < kCount; ++i)
        members.push_back(&site.AddMember(1, u"G%1"_s.arg(i + 1), {1000.0 * i, 0}, true));
    FloorObject& floor = site.GetFloor(1);
    ASSERT_TRUE(Draw(cad, floor, GetDrawnMembers(floor, kTestKind)));
    const DrawnMembers before = GetDrawnMembers(floor, kTestKind);
    // All plans have to be listed as stale, or the check at the end would prove nothing about the
    // ones that were not drawn again.
    ASSERT_EQ(before.plans.GetCount(), kCount);

    // The first drawing took a step for the members and one for each plan. This one passes the members'
    // step and the first plan's, and is stopped at the second plan's, once that plan is drawn.
    prompts.WillCancelProgressAfter(kCount + 1 + 2);
    EXPECT_FALSE(Draw(cad, floor, before));
    for (int i = 0; i < kCount; ++i) {
        const RbObject* rebar = floor.FindRbObject(members[i]);
        ASSERT_TRUE(rebar);
        // Plans 0 and 1 were drawn before the stop took effect; from index 2 on, the handle is
        // none, so no object points to a plan that was removed.
        EXPECT_EQ(rebar->GetEntityHandle().IsNone(), i >= 2) << i;
        EXPECT_FALSE(members[i]->GetEntityHandle().IsNone()) << "the members are drawn first";
    }
    EXPECT_EQ(GetDrawnMembers(floor, kTestKind).plans.GetCount(), 2);
    // This covers the plans without a successor too: the stop does not bring back or spare what
    // the earlier drawing had left.
    for (const UcEntId plan : before.plans)
        EXPECT_FALSE(cad.Db().FindGroup(ToObjectId(plan))) << "the old plans are gone";
}

} // namespace
} // namespace kestrane
