/*
 * Draws, recolours, picks and scans slab regions in a test CAD drawing, then reads the entities
 * back by the handles the regions keep. Each test builds its own drawing and slab, so handles and
 * scripted input are not shared between tests. Clicks and keys are put on `cad.user` before the
 * command that consumes them, and the calls that take the link run inside `InCommand` or
 * `FromCommand`. The slab's list and the drawing are checked against each other: a redraw must
 * replace both the handle and the entity.
 */
#include "cadlink/draw_requests.h"
#include "cadlink/read_requests.h"
#include "geometry/poly_set.h"
#include "members/slab/slab_fixture.h"
#include "members/slab/slab_framing.h"
#include "model/member_drawing.h"
#include "model/member_link.h"
#include "records/link_modes.h"
#include "settings/drawing/drawing_environment.h"
#include "support/cad/test_cad.h"
#include "support/prompts/scripted_prompts.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

constexpr int kHighlightColor = 6;

// Three S2 regions of 6000 x 4000 in a row, 400 apart: x runs 0 to 6000, 6400 to 12400 and 12800
// to 18800. The constructor only fills the list; nothing is in the drawing until a test draws it.
struct RegionsInTheHost {
    RegionsInTheHost()
    {
        for (const double x : {0.0, 6400.0, 12800.0})
            slab.AddRegion(SlabSite::Box(x, 0, x + 6000, 4000), u"S2"_s);
    }

    CSlabRegion& Region(int index) { return *slab[index]; }

    // A failed read and an empty result both give nullopt, so an erased entity shows up as "no
    // value". The XData application is named so that the member record can be taken from the
    // result.
    std::optional<UcEnt> Read(UcEntId id)
    {
        std::optional<UcEntList> read = ReadEnts(cad.link, std::span(&id, 1), kXDataApplication.toString());
        if (!read || read->IsEmpty())
            return std::nullopt;
        return (*read)[0];
    }

    // Gives -1 for an entity that can't be read, so that a missing entity can't pass for one in
    // the expected colour.
    int ColorOf(CSlabRegion& region, SlabRegionEntity which)
    {
        const std::optional<UcEnt> entity = Read(region.GetHandle(which));
        return entity ? entity->color : -1;
    }

    // Members are destroyed in reverse order, so the slab goes first and the drawing last.
    test::TestCad cad;
    SlabSite fixture;
    Qo4Slab slab;
};

TEST(SlabRegionsInTheHost, EachRegionKeepsTheHandlesOfItsOwnOutlineAndFigure)
{
    RegionsInTheHost host;
    host.cad.InCommand([&] { host.slab.Draw(host.cad.link); });
    for (int i = 0; i < 3; ++i) {
        const std::optional<UcEnt> outline = host.Read(host.Region(i).GetHandle(SlabRegionEntity::Outline));
        const std::optional<UcEnt> inner = host.Read(host.Region(i).GetHandle(SlabRegionEntity::Inner));
        ASSERT_TRUE(outline && inner) << i;
        EXPECT_EQ(outline->layer, 0) << "the list holds one layer";
        EXPECT_NEAR(GetExtents(outline->points).min.x, i * 6400.0, 1e-6) << i;
        // The cut-off rectangle of S2 lies 1000 inside the outline.
        EXPECT_NEAR(GetExtents(inner->points).min.x, i * 6400.0 + 1000, 1e-6) << i;
        // The record ties an entity to its region: `id.low` is the region's index in the list,
        // while `id.high` is 1 for all three.
        const std::optional<MemberLink> link = ReadMemberXDataRecord(*inner, MemberKind::FourEdgeSlab);
        ASSERT_TRUE(link);
        EXPECT_EQ(link->id.low, i);
        EXPECT_EQ(link->id.high, 1);
    }

    // Redrawn, the middle region gets new entities that still name its place in the list.
    const UcEntId before = host.Region(1).GetHandle(SlabRegionEntity::Outline);
    // `before` had to be copied ahead of this call, since the region's handle names the new entity
    // afterwards.
    host.cad.InCommand([&] { host.slab.Redraw(host.cad.link, host.Region(1)); });
    EXPECT_FALSE(host.Read(before)) << "the old outline is gone";
    const std::optional<UcEnt> redrawn = host.Read(host.Region(1).GetHandle(SlabRegionEntity::Outline));
    ASSERT_TRUE(redrawn);
    EXPECT_EQ(ReadMemberXDataRecord(*redrawn, MemberKind::FourEdgeSlab)->id.low, 1);

    host.cad.InCommand([&] { host.slab.EraseDrawn(host.cad.link); });
    EXPECT_FALSE(host.Read(host.Region(0).GetHandle(SlabRegionEntity::Inner)));
}

TEST(SlabRegionsInTheHost, HighlightRecoloursOutlinesAndArrowsButNotCutoffRectangles)
{
    RegionsInTheHost host;
    // This region becomes index 3. Its `Inner` entity is the arrow, where the S2 regions have
    // their cut-off rectangle under the same name.
    host.slab.AddRegion(SlabSite::Box(0, 5000, 6000, 9000), u"S1"_s); // type 5: an arrow
    host.cad.InCommand([&] { host.slab.Draw(host.cad.link); });
    const int plain = GetDrawingEnvironment().GetEntColor(EntClass::MemberBars, MemberKind::Slab);
    // Taken before the highlight, so the later comparison shows that the rectangle kept its
    // colour.
    const int cutoff = host.ColorOf(host.Region(0), SlabRegionEntity::Inner);

    // The array points at regions that stay in the slab: after `RemoveAll` on such an array the
    // same regions are still read through `host`.
    CSlabRegionPtrArray two;
    two.push_back(&host.Region(0));
    two.push_back(&host.Region(3));
    host.cad.InCommand([&] { two.Highlight(host.cad.link, true, 100); });
    EXPECT_EQ(host.ColorOf(host.Region(0), SlabRegionEntity::Outline), kHighlightColor);
    EXPECT_EQ(host.ColorOf(host.Region(3), SlabRegionEntity::Inner), kHighlightColor) << "the arrow";
    EXPECT_EQ(host.ColorOf(host.Region(0), SlabRegionEntity::Inner), cutoff);
    EXPECT_EQ(host.ColorOf(host.Region(1), SlabRegionEntity::Outline), plain) << "not in the list";
    CSlabRegionPtrArray marked;
    // The highlight also leaves a mark on the region itself, which `GetMarked` collects: two now,
    // none once the highlight is taken off.
    EXPECT_EQ(host.slab.GetMarked(marked), 2);
    marked.RemoveAll();

    host.cad.InCommand([&] { two.Highlight(host.cad.link, false, 100); });
    EXPECT_EQ(host.ColorOf(host.Region(0), SlabRegionEntity::Outline), plain);
    // The arrow has to return to its own colour, which is checked apart from the outline's
    // `plain`.
    EXPECT_EQ(host.ColorOf(host.Region(3), SlabRegionEntity::Inner), 11);
    EXPECT_EQ(host.slab.GetMarked(marked), 0);
    marked.RemoveAll();
    two.RemoveAll();
}

TEST(SlabRegionsInTheHost, APickAsksUntilAPointHitsARegionOrTheUserTypesTheKeywordOrEscapes)
{
    RegionsInTheHost host;
    // `expected` is either the index of the region hit or one of the `kPick` constants, which
    // share the return value with the indices.
    struct Case {
        const char* name;
        std::function<void(drafter::test::ScriptedInput&)> script;
        int expected;
    };
    const Case cases[] = {
        {"a miss, then the second region",
         [](auto& user) {
             // x = 6200 falls in the gap between 6000 and 6400, so the prompt has to ask again;
             // 9000 lies within 6400 to 12400, which is region 1.
             user.Click({6200, 2000}).Click({9000, 2000});
         },
         1},
        {"on the outline",
         [](auto& user) {
             // x = 12800 is the left edge of region 2 itself, so a point on the boundary counts as
             // a hit.
             user.Click({12800, 100});
         },
         2},
        {"the keyword", [](auto& user) { user.Type(u"m"_s); }, CSlabRegionPtrArray::kPickMultiple},
        {"Escape", [](auto& user) { user.Escape(); }, CSlabRegionPtrArray::kPickCancelled},
    };
    // The cases share one host, so each pick must use up its script or the rest would feed the
    // next case. Nothing is drawn beforehand: the hits come from the regions' own geometry.
    for (const Case& c : cases) {
        c.script(host.cad.user);
        EXPECT_EQ(host.cad.FromCommand([&] { return host.slab.PickRegion(host.cad.link, true); }), c.expected)
            << c.name;
    }
}

TEST(SlabRegionsInTheHost, WindowsPickEveryRegionTheyTouchUntilEnterAndEscapeDropsThem)
{
    RegionsInTheHost host;
    // The outlines must exist before the pick, as their colour is what shows the highlight.
    host.cad.InCommand([&] { host.slab.Draw(host.cad.link); });
    CSlabRegionPtrArray picked;
    // After "m", one window over the first two regions, one over the third, then Enter.
    host.cad.user.Type(u"m"_s)
        .Click({-100, 1000})
        .Click({6500, 1200})
        .Click({13000, 100})
        .Click({13100, 200})
        .Enter();
    // Touching is enough. The first window, x from -100 to 6500 and y from 1000 to 1200, encloses
    // no region but reaches regions 0 and 1; the second lies wholly inside region 2. That makes
    // three, in the order they were picked.
    EXPECT_EQ(host.cad.FromCommand([&] { return host.slab.PickRegions(host.cad.link, picked, false); }), 3);
    EXPECT_EQ(picked[2], &host.Region(2));
    // The highlight is still on when the pick returns.
    EXPECT_EQ(host.ColorOf(host.Region(2), SlabRegionEntity::Outline), kHighlightColor);
    picked.RemoveAll();

    // With `true` as the last argument the window is given at once, without typing "m". It touches
    // two regions, yet Escape makes the result 0 and leaves region 0 without the highlight colour.
    host.cad.user.Click({-100, 1000}).Click({6500, 1200}).Escape();
    EXPECT_EQ(host.cad.FromCommand([&] { return host.slab.PickRegions(host.cad.link, picked, true); }), 0);
    EXPECT_NE(host.ColorOf(host.Region(0), SlabRegionEntity::Outline), kHighlightColor);

    // Without the keyword, one click inside a region ends the pick by itself; no Enter follows.
    host.cad.user.Click({3000, 2000});
    EXPECT_EQ(host.cad.FromCommand([&] { return host.slab.PickRegions(host.cad.link, picked, false); }), 1);
    EXPECT_EQ(picked[0], &host.Region(0));
    picked.RemoveAll();
}

TEST(SlabRegionsInTheHost, MarksAreDrawnAtTheRegionsCentresAndErasedAgain)
{
    RegionsInTheHost host;
    host.cad.InCommand([&] { host.slab.ShowMarks(host.cad.link, true, 500); });
    const std::optional<UcEnt> mark = host.Read(host.Region(1).GetHandle(SlabRegionEntity::Mark));
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->kind, EntKind::Text);
    EXPECT_EQ(mark->text, u"S2");
    // Region 1 runs from 6400 to 12400, so its centre is at (6400 + 12400) / 2 = 9400.
    EXPECT_NEAR(mark->GetCenter().x, 9400, 1);
    EXPECT_NEAR(mark->GetCenter().y, 2000, 1);
    // Kept because hiding the marks resets the handle to none; the saved id then proves that the
    // text has left the drawing too.
    const UcEntId id = host.Region(1).GetHandle(SlabRegionEntity::Mark);
    host.cad.InCommand([&] { host.slab.ShowMarks(host.cad.link, false, 500); });
    EXPECT_TRUE(host.Region(1).GetHandle(SlabRegionEntity::Mark).IsNone());
    EXPECT_FALSE(host.Read(id));
}

/// Columns C1 400 x 400 at the corners of (-400,-400)-(6400,4400), girders 400 wide between their centres,
/// the mark "S1" in the panel, all drawn as the member manager draws them.
struct ScannedFloor {
    // Only the framing and the mark are drawn; the slab starts with no regions, so those a test
    // finds come from the scan.
    ScannedFloor() { DrawPanelFraming(cad, fixture); }

    test::TestCad cad;
    SlabSite fixture;
    Qo4Slab slab;
    UcPolySet areas;
};

TEST(SlabRegionsInTheHost, TheScanFindsThePanelBetweenTheGirdersAndNamesItByItsMark)
{
    ScannedFloor floor;
    // The window reaches 1000 beyond the framing's corners, so the columns, girders and mark are
    // all selected.
    floor.cad.user.Click({-1000, -1000}).Click({7400, 5400}).Enter();
    EXPECT_TRUE(
        floor.cad.FromCommand([&] { return floor.slab.AutoScan(floor.cad.link, floor.areas, 50.1); }));
    ASSERT_EQ(floor.slab.GetCount(), 1);
    const CSlabRegion& region = *floor.slab[0];
    EXPECT_EQ(region.typeMark, u"S1");
    EXPECT_EQ(region.standardType, 5);
    EXPECT_TRUE(region.IsRectangle());
    EXPECT_NEAR(region.mainAngle, 0, 1e-9);
    EXPECT_FALSE(region.HasCutoffRect());
    // The region ends at the inner faces of the framing: 6400 - 400 = 6000 along x and 4400 - 400
    // = 4000 along y.
    const Extents box = GetExtents(region.GetOutlinePoints());
    EXPECT_NEAR(box.min.x, 0, 1e-6);
    EXPECT_NEAR(box.min.y, 0, 1e-6);
    EXPECT_NEAR(box.max.x, 6000, 1e-6);
    EXPECT_NEAR(box.max.y, 4000, 1e-6);
    // Walking round a closed outline would give these two sides opposite directions, so the pair
    // has to be turned to run alike.
    for (const UcCurve* face : {&region.outline.first, &region.outline.second}) {
        EXPECT_NEAR(face->start.y, face->end.y, 1e-6) << "along y = 0 and 4000";
        EXPECT_LT(face->start.x, face->end.x) << "both running the same way";
    }
    EXPECT_EQ(floor.areas.GetCount(), 1);
}

TEST(SlabRegionsInTheHost, AScanWithoutGirdersSaysThatItFindsNoClosedAreaAndEscapeFindsNothing)
{
    ScannedFloor floor;
    ScriptedPrompts prompts;
    // Only the mark and a column.
    floor.cad.user.Click({2900, 1900}).Click({3100, 2100}).Enter();
    // The window covers only 200 x 200 in the middle of the panel and reaches no girder, so no
    // area can close and the list stays empty.
    EXPECT_FALSE(
        floor.cad.FromCommand([&] { return floor.slab.AutoScan(floor.cad.link, floor.areas, 50.1); }));
    EXPECT_EQ(floor.slab.GetCount(), 0);
    floor.cad.user.Escape();
    EXPECT_FALSE(
        floor.cad.FromCommand([&] { return floor.slab.AutoScan(floor.cad.link, floor.areas, 50.1); }));
}

} // namespace
} // namespace kestrane
