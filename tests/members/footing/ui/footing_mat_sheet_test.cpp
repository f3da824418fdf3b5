// The bars of an isolated footing and the opening bars round a pit on the mat's sheet, drawn through the real
// host and read back as the bending schedule of the drawn tags.
#include "barlist/bar_list.h"
#include "cadlink/pick_requests.h"
#include "cadlink/read_requests.h"
#include "members/footing/qo_opn.h"
#include "members/footing/rb_iso.h"
#include "members/footing/rb_opn.h"
#include "members/footing/rb_pit.h"
#include "members/mat/mat_sheet.h"
#include "members/mat/mat_sheet_fixture.h"
#include "rebar/rebar.h"
#include "rebar/shape_catalogue.h"
#include "support/cad/test_cad.h"
#include "support/host/drawing_picture.h"
#include "tags/tag_xdata.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

struct Line {
    int diameter = 0;
    int length = 0;
    int count = 0;
    int segments = 0;
};

/// The footing F1 (1500 x 2000, bottom bars D19 @200) and the pit P1 (2000 x 1500) with its bottom opening
/// bars on, in the mat of the sheet's site.
struct FootingsOnTheMatSheet : testing::Test {
    MatSheetSite site;
    test::TestCad cad;

    // Each AddMember call gives the floor ownership of the object and hands back a plain pointer,
    // from which AddRbObjectFor makes the object for its bars. The footing's is left at its
    // defaults; the pit's is kept by reference so that its bottom opening bars can be switched on.
    FootingsOnTheMatSheet()
    {
        FloorObject& floor = site.fixture.GetFloor();
        auto footing = std::make_unique<QoISO>();
        footing->SetFromPolygon(FootingSite::Box(2000, 2000, 3500, 4000));
        footing->SetName(u"F1"_s);
        footing->SetTopLevel(0);
        footing->SetHeight(1000);
        floor.AddRbObjectFor(floor.AddMember(std::move(footing)));
        auto pit = std::make_unique<QoPIT>();
        pit->Assign(u"P1"_s, FootingSite::Box(7000, 3000, 9000, 4500), true);
        pit->SetThickness(300, 800);
        auto& pitRebar = static_cast<RbPIT&>(*floor.AddRbObjectFor(floor.AddMember(std::move(pit))));
        pitRebar.bottomOpeningBars.on = 1;
        pitRebar.bottomOpeningBars.length1 = pitRebar.bottomOpeningBars.length2 = 600;
        // Comes after both members are on the floor, since the mat gets them through this call.
        site.mat.ImportAttachedMembers();
    }

    std::vector<MatSheetPage> Draw()
    {
        std::vector<MatSheetPage> pages;
        // Queued before the command starts, because sheet.Draw() runs to its end inside InCommand
        // and leaves no chance to click in between. The point lies clear of F1 and P1, which end
        // at x 9000 and y 4500.
        cad.user.Click({30000, 20000});
        cad.InCommand([&] {
            MatShopSheet sheet(cad.link, site.rebar, -1, static_cast<int>(ShopFace::Bottom));
            sheet.Draw();
            // Copied out here because the sheet is destroyed when the lambda ends.
            pages = sheet.GetDrawnPages();
        });
        return pages;
    }

    // Counts what the drawing holds, not what the sheet meant to draw, so a bar without its tag
    // would be missing. It reads through cad.link, and the caller runs it inside InCommand.
    std::vector<Line> Schedule()
    {
        UcBarList list;
        if (std::optional<UcEntList> read =
                GetEntDataOfKinds(cad.link, {EntKind::Insert}, {kTagApplication})) {
            for (const UcEnt& ent : *read)
                if (GetRebarTagKind(ent) != TagKind::None)
                    list.selection.Add(ent);
        }
        // An EXPECT and not an ASSERT, as the fatal form returns without a value and would not
        // compile in a function that returns a vector.
        EXPECT_TRUE(list.CollectSelection(MergeMode::Separate, 1));
        std::vector<Line> lines;
        for (const UcRebar* bar : list.GetItems())
            lines.push_back(
                {bar->barSize.diameter, bar->GetLength(), bar->GetTotalCount(), bar->segments.GetCount()});
        return lines;
    }
};

TEST_F(FootingsOnTheMatSheet, TheFootingPagesAndThePitsPageDrawTheirBarsWithTheirTags)
{
    ASSERT_EQ(site.mat.isoFootings.size(), 1u);
    ASSERT_EQ(site.mat.pits.size(), 1u);
    const std::vector<MatSheetPage> pages = Draw();
    for (const MatSheetPage page : {MatSheetPage::FootingsX, MatSheetPage::FootingsY, MatSheetPage::Holes})
        EXPECT_EQ(std::ranges::count(pages, page), 1) << static_cast<int>(page);
    EXPECT_TRUE(
        drafter::test::SaveDrawingPicture(cad.Db(), u"mat_sheet_footings_and_pit"_s, {2400, 900}, 0.02));

    std::vector<Line> lines;
    cad.InCommand([&] { lines = Schedule(); });
    // F1's bottom bars both ways at 200: 11 across the 2000, 8 across the 1500.
    int d19 = 0;
    // Keyed by segment count. Reading a key that was never added yields 0, so a missing shape
    // fails its comparison below instead of throwing.
    std::map<int, int> d13BySegments;
    for (const Line& line : lines) {
        if (line.diameter == 19)
            d19 += line.count;
        if (line.diameter == 13)
            d13BySegments[line.segments] += line.count;
    }
    // 2000 / 200 + 1 = 11 and 1500 / 200 = 7.5, taken up to 8, give 19; the tolerance lets 18 to
    // 20 pass.
    EXPECT_NEAR(d19, 19, 1);
    // Round the pit: four corner bars with two hooks and four diagonal bars.
    EXPECT_EQ(d13BySegments[3], 4);
    // At least four, so further straight D13 bars on the sheet are allowed, while the hooked ones
    // above must be exactly four.
    EXPECT_GE(d13BySegments[1], 4);
}

/// A flat slab of floor 1 over (0,0)-(12000,8400), 300 thick, with the opening #1 (2000 x 1500) whose bottom
/// bars are on.
struct OpeningOnTheFlatSlabSheet : testing::Test {
    static constexpr int kFloor = 1;

    FootingSite fixture;
    // rebar is given the address of slab, so slab is declared before it and destroyed after it.
    QoFSlab slab{true, MemberKind::FlatSlab};
    RbFSlab rebar{MemberKind::FlatSlab};
    test::TestCad cad;

    OpeningOnTheFlatSlabSheet()
    {
        slab.SetFloor(kFloor);
        slab.CreateRegion(FootingSite::Box(0, 0, 12000, 8400), 0, 300).name = u"S1"_s;
        slab.AlignRegionVertices();
        rebar.AddMember(&slab);
        FloorObject& floor = fixture.site.GetFloor(kFloor);
        auto opening = std::make_unique<QoOPN>();
        opening->Assign(u"#1"_s, FootingSite::Box(5000, 3000, 7000, 4500), false);
        auto& openingRebar = static_cast<RbOPN&>(*floor.AddRbObjectFor(floor.AddMember(std::move(opening))));
        openingRebar.bottomBars.on = 1;
        slab.ImportAttachedMembers();
    }
};

TEST_F(OpeningOnTheFlatSlabSheet, TheBottomSheetsHolePageWrapsTheOpeningsCornersAndCrossesThem)
{
    ASSERT_EQ(slab.openings.size(), 1u);
    // The cast gives null for a missing object as well as for one of another type, so the
    // assertion covers both before the pointer is used.
    const auto* linked = dynamic_cast<const RbOPN*>(slab.FindMemberRebar(slab.openings.front().get()));
    ASSERT_TRUE(linked);
    EXPECT_EQ(linked->bottomBars.on, 1);
    std::vector<MatSheetPage> pages;
    cad.user.Click({30000, 20000});
    cad.InCommand([&] {
        MatShopSheet sheet(cad.link, rebar, -1, static_cast<int>(ShopFace::Bottom));
        sheet.Draw();
        pages = sheet.GetDrawnPages();
    });
    EXPECT_EQ(std::ranges::count(pages, MatSheetPage::Holes), 1);
    EXPECT_EQ(
        GetMatSheetPageTitle(MemberKind::FlatSlab, static_cast<int>(ShopFace::Bottom), MatSheetPage::Holes),
        u"내부홀(하부) - 보강근"_s);

    std::map<int, int> d13BySegments;
    cad.InCommand([&] {
        UcBarList list;
        if (std::optional<UcEntList> read =
                GetEntDataOfKinds(cad.link, {EntKind::Insert}, {kTagApplication})) {
            for (const UcEnt& ent : *read)
                if (GetRebarTagKind(ent) != TagKind::None)
                    list.selection.Add(ent);
        }
        // A failed ASSERT leaves this lambda, not the test. The map is then still empty, so both
        // counts below read 0 and fail as well.
        ASSERT_TRUE(list.CollectSelection(MergeMode::Separate, 1));
        for (const UcRebar* bar : list.GetItems()) {
            if (bar->barSize.diameter == 13)
                d13BySegments[bar->segments.GetCount()] += bar->GetTotalCount();
        }
    });
    // Both counts are exact here, unlike the straight bars round the pit: one more D13 bar of
    // either shape would fail the test.
    EXPECT_EQ(d13BySegments[3], 4) << "a corner bar with its two legs at each corner";
    EXPECT_EQ(d13BySegments[1], 4) << "a diagonal bar across each corner";
}

} // namespace
} // namespace kestrane
