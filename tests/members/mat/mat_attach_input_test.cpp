// Pits and openings added to a mat through the real host by a scripted user.
#include "cadlink/region_input.h"
#include "members/footing/drawn_footings.h"
#include "members/footing/footing_fixture.h"
#include "members/footing/rb_iso.h"
#include "members/mat/rb_fslab.h"
#include "model/member_scan_report.h"
#include "support/cad/test_cad.h"
#include "support/prompts/scripted_prompts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

// Members are built in this order and destroyed in reverse, so the site, the prompts and the CAD
// host stand before the mat is made and outlast it.
struct MatAttachInput : testing::Test {
    FootingSite fixture;
    ScriptedPrompts prompts;
    test::TestCad cad;
    QoFSlab mat;

    // Two regions share the edge x = 12000, both with their top at 0. The first is 800 thick and
    // the second 1200, so a result taken from the wrong region shows in its numbers. The vertices
    // are aligned once both regions are in.
    MatAttachInput()
    {
        mat.SetFloor(FootingSite::kFloor);
        mat.SetFck(30);
        mat.CreateRegion(FootingSite::Box(0, 0, 12000, 8400), 0, 800).name = u"MAT1"_s;
        mat.CreateRegion(FootingSite::Box(12000, 0, 18000, 8400), 0, 1200).name = u"MAT2"_s;
        mat.AlignRegionVertices();
    }

    /// The automatic scan of a window over both regions and beyond; the footings that it attached.
    std::vector<QoISO*> AutoScan()
    {
        // The template carries the floor number and nothing else, so whatever else the scan gives
        // a footing doesn't come from here.
        QoISO templateFooting;
        templateFooting.SetFloor(FootingSite::kFloor);
        std::vector<QoISO*> attached;
        // The user's input is queued before the command that consumes it. The window runs from
        // (-500, -500) to (25000, 8900), past the mat's right edge at 18000, so footprints outside
        // the regions are scanned too.
        cad.user.Click({-500, -500}).Click({25000, 8900}).Enter();
        cad.InCommand([&] { mat.AutoScanIsoFootings(cad.link, templateFooting, attached); });
        return attached;
    }
};

// The rectangle from x 13000 to 15000 lies wholly in the second region, whose top is 0 and
// thickness 1200. The pit's bottom is therefore 0 - 1200 = -1200, where the first region would
// have given -800.
TEST_F(MatAttachInput, APitInARegionIsAsDeepAsTheRegionIsThickAndGetsItsRebarObject)
{
    cad.user.Click({13000, 1000}).Click({15000, 2500}).Enter();
    const MatAddition<QoPIT> added =
        cad.FromCommand([&] { return mat.AddPit(cad.link, RegionMethod::Rectangle); });
    ASSERT_EQ(added.status, CadInputStatus::Added);
    ASSERT_NE(added.member, nullptr);
    EXPECT_EQ(added.member->GetName(), u"P1"_s);
    EXPECT_EQ(added.member->GetTopLevel(), 0);
    EXPECT_EQ(added.member->GetBottomLevel(), -1200);
    // 30 is the value that the constructor set on the mat, so the pit answers with the mat's
    // strength although nothing set it on the pit.
    EXPECT_EQ(added.member->GetOwnFck(), 30);
    // The count is asserted first because the next line uses the result of FindMemberRebar without
    // a null check.
    ASSERT_EQ(mat.memberRebars.size(), 1u);
    EXPECT_EQ(mat.FindMemberRebar(added.member)->GetFirstMember(), added.member);
}

// The mat ends at x = 18000. The first rectangle starts at 20000 and touches no region; the second
// runs from 17500 to 18500, so half of it lies inside, and that is enough.
TEST_F(MatAttachInput, AnOpeningOutsideEveryRegionIsRefusedAndOneAcrossAnEdgeIsTaken)
{
    cad.user.Click({20000, 1000}).Click({21000, 2000}).Enter();
    const MatAddition<QoOPN> outside =
        cad.FromCommand([&] { return mat.AddOpening(cad.link, RegionMethod::Rectangle); });
    EXPECT_EQ(outside.status, CadInputStatus::Refused);
    // A refusal leaves no trace in the mat: neither an opening nor a rebar object for one.
    EXPECT_TRUE(mat.openings.empty());
    EXPECT_TRUE(mat.memberRebars.empty());

    cad.user.Click({17500, 1000}).Click({18500, 2000}).Enter();
    const MatAddition<QoOPN> across =
        cad.FromCommand([&] { return mat.AddOpening(cad.link, RegionMethod::Rectangle); });
    ASSERT_EQ(across.status, CadInputStatus::Added);
    EXPECT_EQ(across.member->GetName(), u"#1"_s);
    EXPECT_EQ(across.member->GetHeight(), QoOPN::kMatHeight);

    // Escape comes before any point is given. The status differs from a refusal, and the opening
    // accepted above stays the single one in the list.
    cad.user.Escape();
    const MatAddition<QoOPN> cancelled =
        cad.FromCommand([&] { return mat.AddOpening(cad.link, RegionMethod::Rectangle); });
    EXPECT_EQ(cancelled.status, CadInputStatus::Cancelled);
    EXPECT_EQ(mat.openings.size(), 1u);
}

TEST_F(MatAttachInput, APickAtAPointTakesTheMemberThereAndEscapeAtTheConfirmationGivesItUp)
{
    auto pit = std::make_unique<QoPIT>();
    pit->Assign(u"P1"_s, FootingSite::Box(1000, 1000, 3000, 3000), false);
    // The raw pointer is taken after the move into the list. It stays good for the whole test,
    // since the list's unique_ptr owns the pit and nothing removes it.
    const QoObject* held = mat.pits.emplace_back(std::move(pit)).get();

    // With 0 as the third argument the click alone settles the pick. The later calls pass 100 and
    // need one more key: Escape returns an empty list and Enter returns the pit.
    cad.user.Click({2000, 2000});
    EXPECT_EQ(cad.FromCommand([&] { return mat.PickAttached(cad.link, MemberKind::Pit, 0, 1); }),
              (std::vector<QoObject*>{const_cast<QoObject*>(held)}));
    cad.user.Click({2000, 2000}).Escape();
    EXPECT_TRUE(cad.FromCommand([&] { return mat.PickAttached(cad.link, MemberKind::Pit, 100, 1); }).empty());
    EXPECT_TRUE(cad.Db().Entities().empty()) << "no preview stays";
    cad.user.Click({2000, 2000}).Enter();
    EXPECT_EQ(cad.FromCommand([&] { return mat.PickAttached(cad.link, MemberKind::Pit, 100, 1); }).size(),
              1u);
    // The point lies outside the pit's box of 1000 to 3000, so the pick ends with an empty list
    // instead of the nearest pit.
    cad.user.Click({8000, 8000});
    EXPECT_TRUE(cad.FromCommand([&] { return mat.PickAttached(cad.link, MemberKind::Pit, 0, 1); }).empty());
}

// The point (2000, 3000) lies in all four areas, so the kind asked for and the rule for overlaps
// decide the answer. Among general areas the inner box wins although it was added later; among
// strips the one added first wins although the second lies within it.
TEST_F(MatAttachInput, OfTwoNestedGeneralAreasAPointPicksTheInnerAndOfStripsTheFirst)
{
    RbFSlab rebar;
    rebar.AddMember(&mat);
    rebar.AppendRebarArea(FootingSite::Box(0, 0, 12000, 8400));
    // The address outlasts the later appends because the rebar object holds its areas through
    // pointers, so a growing list doesn't move them.
    const RbShopPoly* inner = &rebar.AppendRebarArea(FootingSite::Box(1000, 1000, 5000, 5000));
    RbShopPoly& strip = rebar.AppendRebarArea(FootingSite::Box(0, 2000, 12000, 4000));
    // The kind is set after the append. An area left as it was appended counts as General, which
    // the first pick relies on.
    strip.areaKind = AreaKind::StripX;
    rebar.AppendRebarArea(FootingSite::Box(0, 2500, 12000, 3500)).areaKind = AreaKind::StripX;

    cad.user.Click({2000, 3000});
    EXPECT_EQ(cad.FromCommand([&] { return rebar.PickRebarAreas(cad.link, AreaKind::General, 0, 10); }),
              (std::vector<RbShopPoly*>{const_cast<RbShopPoly*>(inner)}));
    cad.user.Click({2000, 3000});
    EXPECT_EQ(cad.FromCommand([&] { return rebar.PickRebarAreas(cad.link, AreaKind::StripX, 0, 10); }),
              (std::vector<RbShopPoly*>{&strip}));
}

TEST_F(MatAttachInput, AnIsolatedFootingOutsideTheRegionsIsRefusedAndOneInsideTakesTheMatsSettings)
{
    // x = 20000 lies beyond the mat's right edge at 18000. The refused footing uses up no name, so
    // the accepted one below is still F1.
    cad.user.Click({20000, 1000}).Click({21500, 3000}).Enter();
    EXPECT_EQ(cad.FromCommand([&] { return mat.AddIsoFooting(cad.link, RegionMethod::Rectangle); }).status,
              CadInputStatus::Refused);
    // This rectangle lies in the first region, whose top is 0. The height is checked just for
    // being above zero, since its exact value isn't what this test fixes.
    cad.user.Click({1000, 1000}).Click({2500, 3000}).Enter();
    const MatAddition<QoISO> added =
        cad.FromCommand([&] { return mat.AddIsoFooting(cad.link, RegionMethod::Rectangle); });
    ASSERT_EQ(added.status, CadInputStatus::Added);
    EXPECT_EQ(added.member->GetName(), u"F1"_s);
    EXPECT_EQ(added.member->GetTopLevel(), 0);
    EXPECT_GT(added.member->GetHeight(), 0);
    EXPECT_EQ(added.member->GetOwnFck(), 30);
    EXPECT_EQ(mat.isoFootings.size(), 1u);
    EXPECT_EQ(mat.memberRebars.size(), 1u);
}

// The first scan attaches one footing, then four more are drawn: two in the first region, one in
// the second and one outside. The second scan meets all five and must attach three, report two as
// unused and leave the earlier footing as the same object.
TEST_F(MatAttachInput, TheAutoScanKeepsAFootingAlreadyAttachedAndAttachesEachNewFootprintOnce)
{
    test::DrawIsoFooting(cad.Db(), 1000, 1000);
    const std::vector<QoISO*> first = AutoScan();
    ASSERT_EQ(first.size(), 1u);
    QoISO* old = first.front();
    // The new name marks the object, so the checks at the end can tell a footing that was kept
    // from one made again on the same footprint.
    old->SetName(u"OLD"_s);
    test::DrawIsoFooting(cad.Db(), 5000, 1000);
    test::DrawIsoFooting(cad.Db(), 5000, 4000);
    test::DrawIsoFooting(cad.Db(), 13000, 1000);
    test::DrawIsoFooting(cad.Db(), 20000, 1000);

    // The listener is made after the first scan and before the second, so the report it hands over
    // is that of the second scan.
    MemberScanListener listener;
    const std::vector<QoISO*> attached = AutoScan();
    const std::optional<MemberScanReport> report = listener.Take();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->kind, MemberKind::IsolatedFooting);
    EXPECT_EQ(report->made, 3);
    std::vector<std::pair<long, ScanRefusal>> unused;
    // Rounding to metres keeps the check independent of the mark's exact place. The footprint
    // drawn at x = 1000 is marked near 2000 and gives 2; the one at 20000 is marked near 21000 and
    // gives 21.
    for (const MemberScanReport::UnusedMark& mark : report->unusedMarks)
        unused.emplace_back(std::lround(mark.at.x / 1000), mark.why);
    // Sorting makes the comparison independent of the order in which the scan reports its marks.
    std::ranges::sort(unused);
    EXPECT_EQ(unused, (std::vector<std::pair<long, ScanRefusal>>{{2, ScanRefusal::OnExistingMember},
                                                                  {21, ScanRefusal::OutsideMat}}))
        << "the marks are told by their places, in metres";
    // A footprint drawn at (x, y) is 2000 wide and 1500 deep, so its middle is (x + 1000, y +
    // 750): the one at (5000, 4000) gives (6000, 4750).
    std::vector<std::pair<double, double>> middles;
    for (const QoISO* footing : attached)
        middles.emplace_back(footing->GetMidPoint().x, footing->GetMidPoint().y);
    EXPECT_EQ(middles, (std::vector<std::pair<double, double>>{{6000, 1750}, {6000, 4750}, {14000, 1750}}))
        << "the one already attached and the one outside the regions are left, the rest in the drawn order";
    ASSERT_EQ(mat.isoFootings.size(), 4u);
    // The pointer is compared, not the id, so an equal footing put in place of the old one would
    // fail. New footings follow it in the list, in the order in which the scan returned them.
    EXPECT_EQ(mat.isoFootings.front().get(), old);
    EXPECT_EQ(old->GetName(), u"OLD"_s);
    EXPECT_EQ(mat.isoFootings[1].get(), attached.front());
    EXPECT_EQ(mat.memberRebars.size(), 4u);

    EXPECT_TRUE(AutoScan().empty()) << "a second scan finds every footprint attached";
    EXPECT_EQ(mat.isoFootings.size(), 4u);
}

// The floor already has a footing on the exact footprint that the scan is about to read. The scan
// has to attach it under its own id, because a new id would leave the floor with two footings on
// one footprint after the commit.
TEST_F(MatAttachInput, AFootingScannedWhereOneOfTheFloorsStandsIsThatFootingOnceTheMatCommits)
{
    // Made on the floor before the mat had a region over it, so the mat's window brought it in with nothing.
    auto standing = std::make_unique<QoISO>();
    // The box is the 2000 by 1500 footprint that DrawIsoFooting draws at (1000, 1000), so the
    // drawn outline and the standing footing coincide.
    standing->SetFromPolygon(FootingSite::Box(1000, 1000, 3000, 2500));
    standing->SetName(u"F1"_s);
    FloorObject& floor = fixture.GetFloor();
    auto& onFloor = static_cast<QoISO&>(*floor.AddMember(std::move(standing)));
    // The chair spacing of 900 serves as a mark: finding it on the mat's rebar object shows that
    // the floor's settings came along.
    static_cast<RbISO&>(*floor.AddRbObjectFor(&onFloor)).chair.spacingX = 900;
    const MemberId id = onFloor.GetId();
    test::DrawIsoFooting(cad.Db(), 1000, 1000);
    test::DrawIsoFooting(cad.Db(), 5000, 1000);

    const std::vector<QoISO*> attached = AutoScan();
    ASSERT_EQ(attached.size(), 2u);
    // The search goes by id, since the mat works on its own objects and their addresses tell
    // nothing about the floor's footing.
    const auto taken = std::ranges::find(attached, id, &QoISO::GetId);
    ASSERT_NE(taken, attached.end()) << "the floor's footing is attached, not a second on its footprint";
    const auto* rebar = dynamic_cast<const RbISO*>(mat.FindMemberRebar(*taken));
    ASSERT_NE(rebar, nullptr);
    EXPECT_EQ(rebar->chair.spacingX, 900) << "with the rebar settings it had";
    EXPECT_EQ((*taken)->GetOwnFck(), 30) << "settled in the mat";

    // The floor held one footing before the commit. Afterwards it holds two: the standing one,
    // updated under its id, and the one scanned at x = 5000.
    mat.SyncAttachedToFloor();
    MemberList footings;
    floor.GetMembersOfKind(footings, MemberKind::IsolatedFooting);
    EXPECT_EQ(footings.size(), 2u);
    EXPECT_EQ(std::ranges::count(footings, id, &QoObject::GetId), 1);
    EXPECT_EQ(floor.FindMember(id)->GetOwnFck(), 30) << "the floor's footing takes the mat's data";
    EXPECT_TRUE(floor.IsConsistent());
}

// The drawn line at x = 6000 runs from y = -500 to 9000 and so passes both the lower and the upper
// edge of region 0. The region keeps its index for one part, and the other part is appended as
// region 2.
TEST_F(MatAttachInput, ALineDrawnAcrossARegionDividesItAndOneBesideItSaysSo)
{
    cad.user.Click({6000, -500}).Click({6000, 9000}).Enter();
    ASSERT_TRUE(cad.FromCommand([&] { return mat.DivideRegion(cad.link, 0); }));
    ASSERT_EQ(mat.GetRegionCount(), 3);
    // MAT1 and MAT2 are taken, so the new part gets the next free number, and it keeps the divided
    // region's thickness of 800.
    EXPECT_EQ(mat.regions[2].name, u"MAT3"_s);
    EXPECT_EQ(mat.regions[2].thickness, 800);
    // The two parts must add up to the undivided 12000 by 8400. Absolute values are taken so that
    // the direction in which an outline runs doesn't matter.
    EXPECT_NEAR(std::abs(GetPolygonArea(mat.regions[0].outline.points)) +
                    std::abs(GetPolygonArea(mat.regions[2].outline.points)),
                12000.0 * 8400, 1);
    EXPECT_GT(mat.GetStepCount(), 0);

    // Region 1 spans x 12000 to 18000, so a line at 30000 misses it and the region count stays at
    // 3.
    cad.user.Click({30000, -500}).Click({30000, 9000}).Enter();
    EXPECT_FALSE(cad.FromCommand([&] { return mat.DivideRegion(cad.link, 1); }));
    EXPECT_EQ(mat.GetRegionCount(), 3);
    // Exactly one message in the whole test also shows that the successful division before said
    // nothing.
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].text, u"영역분할을 할 수 없습니다."_s);
}

} // namespace
} // namespace kestrane
