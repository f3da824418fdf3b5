/*
 * These tests follow footings between a floor and the working set of a mat. ImportAttachedMembers
 * copies in the floor's footings that lie in the mat's regions, together with their rebar
 * settings, and SyncAttachedToFloor writes the edited set back. Copy and original are separate
 * objects joined by their id, so the checks look members up by id on either side. The ids noted in
 * importedIds tell a commit which floor members the mat answers for. Pruning and finding by point
 * work on the mat's own lists and leave the floor alone.
 */
#include "members/footing/footing_fixture.h"
#include "members/footing/rb_iso.h"
#include "members/mat/qo_fslab.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

// The mat is a plain member of the fixture and isn't added to the floor, so the floor's members
// are just those that a test adds.
struct MatAttached : testing::Test {
    FootingSite fixture;
    QoFSlab mat;

    MatAttached()
    {
        mat.SetFloor(FootingSite::kFloor);
        mat.CreateRegion(FootingSite::Box(0, 0, 12000, 8400), 0, 800).name = u"MAT1"_s;
        mat.AlignRegionVertices();
    }

    // Adds a footing of 1500 by 2000 with its lower left corner at (x, y) and a rebar object
    // beside it. Every footing is named F1, so tests tell them apart by id and by the chair
    // spacing. The floor owns the footing, and the reference returned is to the floor's object.
    QoISO& AddFloorFooting(double x, double y, int chairSpacing)
    {
        auto footing = std::make_unique<QoISO>();
        footing->SetFromPolygon(FootingSite::Box(x, y, x + 1500, y + 2000));
        footing->SetName(u"F1"_s);
        auto& added = static_cast<QoISO&>(*fixture.GetFloor().AddMember(std::move(footing)));
        auto& rebar = static_cast<RbISO&>(*fixture.GetFloor().AddRbObjectFor(&added));
        rebar.chair.spacingX = chairSpacing;
        return added;
    }

    // Gives null both when the floor has no rebar object for the id and when the object is of
    // another type, so a removed footing reads as null.
    const RbISO* FloorRebarOf(MemberId id)
    {
        return dynamic_cast<const RbISO*>(fixture.GetFloor().FindRbObjectByMemberId(id));
    }
};

TEST_F(MatAttached, TheWorkingSetIsImportedWithTheFloorsRebarSettings)
{
    const QoISO& inside = AddFloorFooting(1000, 1000, 900);
    // The region ends at x = 12000, so this footing at 20000 lies outside and the import brings in
    // one of the two.
    AddFloorFooting(20000, 1000, 1200);
    EXPECT_EQ(mat.ImportAttachedMembers(), 1);
    ASSERT_EQ(mat.isoFootings.size(), 1u);
    QoISO& copy = *mat.isoFootings[0];
    EXPECT_EQ(copy.GetId(), inside.GetId());
    EXPECT_NE(&copy, &inside);
    const auto* rebar = dynamic_cast<const RbISO*>(mat.FindMemberRebar(&copy));
    ASSERT_NE(rebar, nullptr);
    EXPECT_EQ(rebar->chair.spacingX, 900);
    // The imported rebar object must refer to the mat's copy. Were it still tied to the floor's
    // footing, edits in the mat would reach the floor before a commit.
    EXPECT_EQ(rebar->GetFirstMember(), &copy);

    // A filled list is left alone.
    AddFloorFooting(5000, 1000, 1200);
    EXPECT_EQ(mat.ImportAttachedMembers(), 0);
    EXPECT_EQ(mat.isoFootings.size(), 1u);
}

// Five footings cover the cases of a commit: one edited, one removed, one outside the mat at
// import, one added to the floor after the import, and one made in the mat. The third and fourth
// lie within the mat's regions by the time of the commit, yet must survive because the mat never
// imported them.
TEST_F(MatAttached, ACommitReplacesOnlyWhatTheMatBroughtIn)
{
    const MemberId kept = AddFloorFooting(1000, 1000, 900).GetId();
    const MemberId removed = AddFloorFooting(5000, 1000, 900).GetId();
    const MemberId otherMats = AddFloorFooting(14000, 1000, 1200).GetId();
    mat.ImportAttachedMembers();
    ASSERT_EQ(mat.isoFootings.size(), 2u);
    // The footing at (8000, 5000) lies inside the region but is added after the import, so the mat
    // has no copy of it and its absence from the mat's list must not count as a removal.
    const MemberId late = AddFloorFooting(8000, 5000, 1200).GetId();

    // The mat grows over the other mat's footing, loses one of its own and edits the other.
    mat.CreateRegion(FootingSite::Box(12000, 0, 18000, 8400), 0, 800);
    mat.AlignRegionVertices();
    ASSERT_TRUE(mat.RemoveAttached(mat.FindAttachedById(MemberKind::IsolatedFooting, removed)));
    QoObject* edited = mat.FindAttachedById(MemberKind::IsolatedFooting, kept);
    edited->SetName(u"F2"_s);
    static_cast<RbISO*>(mat.FindMemberRebar(edited))->chair.spacingX = 600;
    auto fresh = std::make_unique<QoISO>();
    fresh->SetFromPolygon(FootingSite::Box(3000, 5000, 4500, 7000));
    // The id is read before the move, because fresh is empty afterwards.
    const MemberId added = fresh->GetId();
    mat.isoFootings.push_back(std::move(fresh));

    mat.SyncAttachedToFloor();
    FloorObject& floor = fixture.GetFloor();
    EXPECT_EQ(floor.FindMember(removed), nullptr);
    EXPECT_EQ(FloorRebarOf(removed), nullptr);
    ASSERT_NE(floor.FindMember(kept), nullptr);
    EXPECT_EQ(floor.FindMember(kept)->GetName(), u"F2"_s);
    EXPECT_EQ(FloorRebarOf(kept)->chair.spacingX, 600);
    // The floor's rebar object must refer to the floor's footing again, not to the mat's copy that
    // was edited.
    EXPECT_EQ(FloorRebarOf(kept)->GetFirstMember(), floor.FindMember(kept));
    EXPECT_NE(floor.FindMember(otherMats), nullptr);
    EXPECT_NE(floor.FindMember(late), nullptr);
    ASSERT_NE(floor.FindMember(added), nullptr);
    EXPECT_TRUE(floor.IsConsistent());
    // What the commit left is what the next commit answers for.
    EXPECT_TRUE(mat.importedIds.contains(added));
    EXPECT_FALSE(mat.importedIds.contains(removed));
}

// One footing stands in each region and both are imported. Removing the second region leaves the
// footing at x = 14000 outside, but it goes when PruneAttachedMembers is called, along with its
// rebar object.
TEST_F(MatAttached, MembersOutsideTheRegionsArePrunedWithTheirRebarObjects)
{
    mat.CreateRegion(FootingSite::Box(12000, 0, 18000, 8400), 0, 1200);
    mat.AlignRegionVertices();
    AddFloorFooting(1000, 1000, 900);
    AddFloorFooting(14000, 1000, 900);
    mat.ImportAttachedMembers();
    ASSERT_EQ(mat.isoFootings.size(), 2u);
    mat.regions.RemoveAt(1);
    mat.AlignRegionVertices();
    mat.PruneAttachedMembers();
    ASSERT_EQ(mat.isoFootings.size(), 1u);
    EXPECT_EQ(mat.memberRebars.size(), 1u);
    // The remaining rebar object must be that of the remaining footing; the count alone would also
    // pass if the wrong one had been dropped.
    EXPECT_EQ(mat.FindMemberRebar(mat.isoFootings[0].get())->GetFirstMember(), mat.isoFootings[0].get());
}

// Pit and opening have the same box, so the point (2000, 2000) lies in both. With Any the pit
// wins; a named kind narrows the search, and Mat finds nothing because the mat isn't a member
// attached to itself.
TEST_F(MatAttached, APitIsFoundBeforeAnOpeningAtTheSamePoint)
{
    auto pit = std::make_unique<QoPIT>();
    pit->Assign(u"P1"_s, FootingSite::Box(1000, 1000, 3000, 3000), false);
    auto opening = std::make_unique<QoOPN>();
    opening->Assign(u"#1"_s, FootingSite::Box(1000, 1000, 3000, 3000), false);
    const QoObject* pitAt = mat.pits.emplace_back(std::move(pit)).get();
    const QoObject* openingAt = mat.openings.emplace_back(std::move(opening)).get();
    EXPECT_EQ(mat.FindAttachedAt(MemberKind::Any, {2000, 2000, 0}, 1), pitAt);
    EXPECT_EQ(mat.FindAttachedAt(MemberKind::Opening, {2000, 2000, 0}, 1), openingAt);
    EXPECT_EQ(mat.FindAttachedAt(MemberKind::Mat, {2000, 2000, 0}, 1), nullptr);
    EXPECT_EQ(mat.FindAttachedAt(MemberKind::Any, {5000, 5000, 0}, 1), nullptr);
}

} // namespace
} // namespace kestrane
