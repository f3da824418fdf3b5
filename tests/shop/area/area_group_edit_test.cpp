/*
 * Checks that a drawn area group can be read back from its tags, edited and drawn again. The
 * fixture draws rectangles into a test CAD, and EditGroups goes the whole way: take the picked
 * tags, change the object, draw the new groups, erase the old. ReadBars then looks at every tag
 * left in the drawing, so a leftover of the old group shows as an extra entry. Other tests check
 * what TakeSelection makes of several groups or of none, and rebuild a group from its entities
 * alone.
 */
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/pick_requests.h"
#include "cadlink/read_requests.h"
#include "shop/area/area_records.h"
#include "shop/area/shop_rect.h"
#include "support/building/test_building.h"
#include "shop/area/drawn_area_groups.h"
#include "support/cad/test_cad.h"
#include "tags/rebar_tag.h"
#include "tags/tag_xdata.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

/// What the tags of the drawing say: each tag's first bar.
struct DrawnBar {
    int diameter = 0;
    int length = 0;
    // Already multiplied by the number of sets the tag stands for.
    int count = 0;
};

class AreaGroupEdit : public testing::Test {
protected:
    TestBuilding building;
    test::TestCad cad;

    /// The rectangle from `x` along x, 2160 wide, with its bar axis at y 1080.
    void DrawRectangle(double x, double length, int spacing = 200)
    {
        // A failed assertion leaves only this method; the calling test goes on and fails at its
        // own checks.
        ASSERT_TRUE(test::DrawRectangle(cad, x, spacing, length));
    }

    // Returns every insert that carries tag data, whether or not it belongs to an area;
    // ReadAreaTags narrows this down.
    UcEntList ReadTags()
    {
        std::optional<UcEntList> tags = cad.FromCommand([&] {
            return GetEntDataOfKinds(cad.link, {EntKind::Insert},
                                     {.application = kTagApplication, .onlyWithXData = true});
        });
        return tags ? std::move(*tags) : UcEntList();
    }

    UcEntList ReadAreaTags()
    {
        UcEntList tags = ReadTags();
        tags.DeleteIf([](const UcEnt& ent) { return !IsAreaTagGroup(&ent); });
        return tags;
    }

    std::vector<DrawnBar> ReadBars()
    {
        // One entry for each bar of each tag, so a tag with two bars gives two entries.
        std::vector<DrawnBar> bars;
        for (const UcEnt& ent : ReadTags()) {
            UcMRebarTag tag;
            if (!tag.ReadFromEntity(ent))
                continue;
            for (const UcRebar& bar : tag.bars.bars)
                bars.push_back(
                    {bar.barSize.diameter, bar.GetLength(), bar.count * std::max(tag.GetSetCount(), 1)});
        }
        return bars;
    }

    /// Takes the picked tags, lets `edit` change the object, draws the groups again and erases the old.
    bool EditGroups(UcEntList picked, const std::function<void(VyShopRect&)>& edit)
    {
        // The new groups are drawn before the old are erased, and a failed drawing returns first,
        // so the old groups are still there. ApplyToGroups fills `handles` with the groups it
        // replaces, which is the only list of what to erase.
        return cad.FromCommand([&] {
            VyShopRect area;
            area.link = &cad.link;
            if (!area.TakeSelection(picked, true))
                return false;
            edit(area);
            UcArrayTemplate<UcEntId> handles;
            area.ApplyToGroups(1, &handles);
            if (!DrawEntList(cad.link, area.bars.maker))
                return false;
            return EraseEnts(cad.link, EntSet::Groups(handles));
        });
    }
};

TEST_F(AreaGroupEdit, ADrawnRectangleCarriesItsRecordAndReadsBack)
{
    DrawRectangle(0, 5160);
    // The group has to be readable from the saved drawing, not just from what the session still
    // holds.
    cad.SaveAndReopen();
    UcEntList tags = ReadAreaTags();
    ASSERT_EQ(tags.GetCount(), 1);

    VyShopRect area;
    area.link = &cad.link;
    ASSERT_TRUE(cad.FromCommand([&] { return area.TakeSelection(tags, false); }));
    // TakeSelection removes the tags it took from the list, so a list needed again must be read or
    // copied beforehand.
    EXPECT_TRUE(tags.IsEmpty());
    ASSERT_EQ(area.lineGroups.size(), 1u);
    EXPECT_TRUE(HasShopRectData(area.lineGroups.front()->marker));
    EXPECT_TRUE(IsSamePoint(area.axisStart, {0, 1080}));
    EXPECT_TRUE(IsSamePoint(area.axisEnd, {5160, 1080}));
    // The right side is the one at y 0, seen along the axis from x 0 to x 5160.
    EXPECT_TRUE(IsSamePoint(area.startRight, {0, 0}));
    EXPECT_TRUE(IsSamePoint(area.endLeft, {5160, 2160}));
    EXPECT_EQ(area.spacing, 200);
    EXPECT_EQ(area.barSize.diameter, 16);
    EXPECT_EQ(area.tagGroup, shop_tag_group::kOneGroup);
}

TEST_F(AreaGroupEdit, ANewSpacingDrawsTheGroupAgainAndLeavesNoOtherBar)
{
    DrawRectangle(0, 5160);
    const std::vector<DrawnBar> before = ReadBars();
    ASSERT_EQ(before.size(), 1u);
    // The width of 2160 less two covers of 80 leaves 2000, and 2000 / 200 + 1 = 11. The length is
    // 5160 - 160 = 5000.
    EXPECT_EQ(before[0].count, 11);
    EXPECT_EQ(before[0].length, 5000);

    ASSERT_TRUE(EditGroups(ReadAreaTags(), [](VyShopRect& area) { area.spacing = 100; }));
    const std::vector<DrawnBar> after = ReadBars();
    // A single entry means that the old group is gone. Half the spacing over the same 2000 gives
    // 2000 / 100 + 1 = 21.
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0].count, 21);
    EXPECT_EQ(after[0].length, 5000);
}

TEST_F(AreaGroupEdit, SeveralGroupsTakeTheEditAndKeepWhatItLeaves)
{
    DrawRectangle(0, 5160);
    DrawRectangle(0, 12160, 100);
    VyShopRect merged;
    merged.link = &cad.link;
    UcEntList tags = ReadAreaTags();
    ASSERT_EQ(tags.GetCount(), 2);
    ASSERT_TRUE(cad.FromCommand([&] { return merged.TakeSelection(tags, false); }));
    EXPECT_EQ(merged.lineGroups.size(), 2u);
    // A field in which the groups disagree holds this mark, while the common diameter of 16 is
    // kept as it is. A field still marked when the edit is applied leaves each group its own
    // value.
    EXPECT_EQ(merged.spacing, kShopValueDiffers);
    EXPECT_EQ(merged.presetIndex, kShopValueDiffers);
    EXPECT_EQ(merged.barSize.diameter, 16);

    // A new size for both: the spacing each had stays, and the laps follow the size.
    ASSERT_TRUE(EditGroups(ReadAreaTags(), [](VyShopRect& area) { area.barSize.diameter = 13; }));
    // The count tells which group a bar came from: 11 belongs to the spacing of 200 and 21 to 100.
    // The long group may be split into several pieces, so only a lower limit is set for it.
    int bars200 = 0;
    int bars100 = 0;
    for (const DrawnBar& bar : ReadBars()) {
        EXPECT_EQ(bar.diameter, 13);
        (bar.count == 11 ? bars200 : bars100) += 1;
        EXPECT_TRUE(bar.count == 11 || bar.count == 21) << bar.count;
    }
    EXPECT_EQ(bars200, 1);
    EXPECT_GE(bars100, 1);
}

TEST_F(AreaGroupEdit, ARectangleDrawnAgainFromItsGroupStandsWhereItStood)
{
    DrawRectangle(0, 5160);
    UcEntList tags = ReadAreaTags();
    ASSERT_EQ(tags.GetCount(), 1);
    // The tag leads to its group, and all entities of that group are read, not the tag alone.
    const std::optional<UcEntList> group = cad.FromCommand(
        [&] { return ReadGroupEnts(cad.link, tags[0].firstRelated, {.application = kTagApplication}); });
    ASSERT_TRUE(group);
    VyShopRect area;
    UcEntList out;
    // No link is set here: the group is rebuilt from the given entities and the result goes into
    // `out`, not into the drawing.
    ASSERT_TRUE(area.RebuildGroup(*group, out));
    EXPECT_TRUE(IsSamePoint(area.axisStart, {0, 1080}));
    EXPECT_TRUE(IsSamePoint(area.axisEnd, {5160, 1080}));
    int tagged = 0;
    for (const UcEnt& ent : out) {
        UcMRebarTag tag;
        if (ent.kind == EntKind::Insert && tag.ReadFromEntity(ent) && !tag.bars.bars.IsEmpty()) {
            EXPECT_EQ(tag.bars.bars[0].GetLength(), 5000);
            ++tagged;
        }
    }
    EXPECT_EQ(tagged, 1);

    // A lone line carries no area data, so there is nothing to rebuild from.
    UcEntList notArea;
    notArea.AddLine({0, 0}, {100, 0});
    EXPECT_FALSE(VyShopRect().RebuildGroup(notArea, out));
}

TEST_F(AreaGroupEdit, ASelectionWithoutAreaGroupsIsRefused)
{
    UcEntList picked;
    UcEnt& plain = picked.Add(UcEnt{});
    plain.kind = EntKind::Insert;
    VyShopRect area;
    area.link = &cad.link;
    EXPECT_FALSE(area.TakeSelection(picked, false));
    // The list is emptied even when the selection is refused.
    EXPECT_TRUE(picked.IsEmpty());
    EXPECT_TRUE(area.lineGroups.empty());
}

} // namespace
} // namespace kestrane
