/*
 * Runs the tag utility over rectangles drawn in a test CAD and checks the area groups read back
 * from the drawing. A test draws first, then queues the user's clicks and typed answer, and only
 * then starts the menu command that consumes them. Results come from the data stored with the
 * tags, so a change that stayed in memory would not pass.
 */
#include "shop/area/ui/area_tag_groups.h"

#include "cadlink/draw_requests.h"
#include "cadlink/pick_requests.h"
#include "settings/std_settings_db.h"
#include "shop/area/area_records.h"
#include "shop/area/shop_rect.h"
#include "support/building/test_building.h"
#include "shop/area/drawn_area_groups.h"
#include "support/cad/test_cad.h"
#include "tags/rebar_tag.h"
#include "tags/ui/tag_commands.h"
#include "tags/ui/tag_group_commands.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

class AreaTagGroups : public testing::Test {
protected:
    // gtest builds a new fixture for each test, so registration is repeated within one process and
    // has to bear that.
    AreaTagGroups() { RegisterAreaTagGroups(); }

    TestBuilding building;
    test::TestCad cad;

    // A `count` of 0 leaves the group laid by `spacing`. A failed ASSERT returns from this helper
    // only; the test body still goes on.
    void DrawRectangle(double y, int spacing, int count = 0)
    {
        ASSERT_TRUE(test::DrawRectangle(cad, 0, spacing, 5160, y, count));
    }

    UcEntList ReadTags()
    {
        std::optional<UcEntList> tags = cad.FromCommand([&] {
            return GetEntDataOfKinds(cad.link, {EntKind::Insert},
                                     {.application = kTagApplication, .onlyWithXData = true});
        });
        return tags ? std::move(*tags) : UcEntList();
    }

    /// Each area group as it reads back.
    std::vector<VyShopData> ReadGroups()
    {
        std::vector<VyShopData> groups;
        for (const UcEnt& tag : ReadTags()) {
            if (!IsAreaTagGroup(&tag))
                continue;
            // One tag per selection, so that values of different groups are not read together as
            // one.
            UcEntList one;
            one.Add(tag);
            VyShopRect area;
            area.link = &cad.link;
            if (cad.FromCommand([&] { return area.TakeSelection(one, false); }))
                groups.push_back(area);
        }
        return groups;
    }

    /// The tag utility with `choice` over everything drawn, answering `value`.
    void RunUtility(int choice, const QString& value)
    {
        // The answers are queued before the command runs: two corners of a window around all the
        // rectangles, Enter to end the selection, then the value.
        cad.user.Click({-5000, -5000}).Click({20000, 20000}).Enter().Type(value).Enter();
        cad.InCommand([&] { RunTagUtilityMenu(cad.link, choice); });
    }
};

TEST_F(AreaTagGroups, ANewSizeRedrawsTheGroupWithTheTablesGradeAndItsLap)
{
    DrawRectangle(0, 200);
    RunUtility(static_cast<int>(TagUtilityChoice::Size), u"13"_s);

    const std::vector<VyShopData> groups = ReadGroups();
    ASSERT_EQ(groups.size(), 1u);
    // Only the size is typed; the grade expected is whatever the settings assign to size 13 for a
    // mat.
    UcBarSize expected{groups[0].barSize.grade, 13};
    building.settings.AssignSteelGrade(expected, MemberKind::Mat, 0);
    EXPECT_EQ(groups[0].barSize, expected);
    VyShopData d13 = groups[0];
    EXPECT_EQ(groups[0].lapLength, d13.GetLapLength(false));
    // Without this, a lap left at its default could pass unnoticed.
    EXPECT_NE(groups[0].lapLength, VyShopData{}.lapLength);
    EXPECT_EQ(ReadTags().GetCount(), 1);
}

TEST_F(AreaTagGroups, SeveralGroupsEachKeepTheirOwnValuesBesideTheChange)
{
    DrawRectangle(0, 200);
    DrawRectangle(3000, 100);
    RunUtility(static_cast<int>(TagUtilityChoice::Places), u"3"_s);
    std::vector<VyShopData> groups = ReadGroups();
    ASSERT_EQ(groups.size(), 2u);
    // Sorting frees the checks from the order in which tags are read: the group at 100 was drawn
    // second.
    std::ranges::sort(groups, {}, &VyShopData::spacing);
    EXPECT_EQ(groups[0].spacing, 100);
    EXPECT_EQ(groups[1].spacing, 200);
    EXPECT_EQ(groups[0].places, 3);
    EXPECT_EQ(groups[1].places, 3);
    EXPECT_EQ(ReadTags().GetCount(), 2);
}

TEST_F(AreaTagGroups, AnAdditionAddsToEachGroupsOwnValue)
{
    DrawRectangle(0, 200, 5);
    DrawRectangle(3000, 200, 7);
    RunUtility(static_cast<int>(TagUtilityChoice::AddCount), u"3"_s);
    std::vector<VyShopData> groups = ReadGroups();
    ASSERT_EQ(groups.size(), 2u);
    // The 3 is added per group: 5 becomes 8 and 7 becomes 10.
    std::ranges::sort(groups, {}, &VyShopData::barCount);
    EXPECT_EQ(groups[0].barCount, 8);
    EXPECT_EQ(groups[1].barCount, 10);
}

TEST_F(AreaTagGroups, ACountChangeLeavesGroupsLaidBySpacingToTheTags)
{
    DrawRectangle(0, 200);
    RunUtility(static_cast<int>(TagUtilityChoice::Count), u"7"_s);
    const std::vector<VyShopData> groups = ReadGroups();
    ASSERT_EQ(groups.size(), 1u);
    // The typed 7 must not reach the group, which would otherwise stop being laid by its spacing
    // of 200.
    EXPECT_EQ(groups[0].barCount, 0);
    EXPECT_EQ(groups[0].spacing, 200);
}

TEST_F(AreaTagGroups, TheAreaCodeHasAnEditorAndARedraw)
{
    const TagGroupHandlers* handlers = FindTagGroupHandlers(TagGroup::Area);
    ASSERT_NE(handlers, nullptr);
    EXPECT_TRUE(handlers->utilityEditor);
    EXPECT_TRUE(handlers->redraw);
    EXPECT_TRUE(handlers->mirror);
    EXPECT_TRUE(handlers->extendToBoundaries);
}

} // namespace
} // namespace kestrane
