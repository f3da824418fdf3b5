/*
 * Checks the values that the stair list page proposes for a new type, and that applying an
 * untouched page gives back the same record. A test that needs a stored type adds it to the
 * building's list before Open, since Open is what loads the page from the building. Edits show in
 * the page's own list after the accept button, and in the building's list after Apply.
 */
#include "dialogs/member-settings/lists/stair/stair_list_page.h"
#include "records/typed_buffer.h"
#include "schedule/member_schedules.h"
#include "support/members/test_site.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace test;

struct StairListPageTest : testing::Test {
    TestSite site{{1, 2, 3}};
    ScriptedPrompts prompts;
    CSetMbStairDlg page;

    // A reference into the building's settings, so the same call serves to seed the list and to
    // see what Apply wrote.
    MbStairList& Stored() { return GetSchedules(site.GetBuilding().settings).stairs; }
    void Open()
    {
        page.Load(&site.GetBuilding(), 0);
        page.resize(900, 600);
        Show(page);
    }
};

TEST_F(StairListPageTest, ANewTypeIsD13At200ThroughoutWithTwoD13AtTopAndBottomAndASlabOf150)
{
    Open();
    Click(page, "newButton");
    EXPECT_EQ(TextOf(page, "markEdit"), u"ST1"_s);
    EXPECT_EQ(Find<QComboBox>(page, "slabList")->currentText(), u"150"_s);
    // The two digits are the set and the position, both from 0: dia03 is diaA[3] and dia10 is
    // diaB[0].
    for (const char* name : {"dia00", "dia03", "dia10", "dia13"})
        EXPECT_EQ(Find<QComboBox>(page, name)->currentText(), u"13"_s) << name;
    EXPECT_EQ(Find<QComboBox>(page, "spacing12")->currentText(), u"200"_s);
    EXPECT_EQ(Find<QComboBox>(page, "topCount")->currentText(), u"2 EA"_s);
    CheckLooks(page, u"stair_list_page"_s);

    // The connecting bars' bottom layer: the second set, group 1, position 3.
    Choose(page, "dia13", u"16"_s);
    Choose(page, "spacing13", u"150"_s);
    Choose(page, "bottomCount", u"3 EA"_s);
    Click(page, "acceptButton");
    ASSERT_EQ(page.GetList().GetCount(), 1);
    const MbStairType& type = page.GetList()[0];
    EXPECT_EQ(type.diaB[3], 16);
    EXPECT_EQ(type.spacingB[3], 150);
    // The neighbouring position keeps its 13, so the choice went to one position and not to the
    // whole set.
    EXPECT_EQ(type.diaB[2], 13);
    // Top comes first: it keeps the proposed 2, and the bottom has the chosen 3.
    EXPECT_EQ(type.endCount, (std::array{2, 3}));
    EXPECT_FALSE(type.IsGroupsEqual(0));
    EXPECT_TRUE(prompts.Texts().isEmpty());
}

TEST_F(StairListPageTest, ApplyWithoutAnEditKeepsEveryValue)
{
    MbStairType type;
    type.mark = u"ST2"_s;
    type.floors = FloorSet::All();
    type.slabThickness = 180;
    // The values differ along the set, so positions mixed up between the page and the record would
    // change the bytes.
    type.diaA = {10, 13, 16, 19};
    type.spacingA = {150, 175, 200, 225};
    type.diaB = {13, 13, 16, 16};
    type.spacingB = {200, 200, 250, 250};
    type.endDia = {16, 13};
    type.endCount = {3, 2};
    Stored().AddCopy(type);
    UcTypedBuffer before;
    type.Write(before);
    Open();
    EXPECT_EQ(Find<QComboBox>(page, "dia01")->currentText(), u"13"_s);
    EXPECT_TRUE(page.Apply());
    UcTypedBuffer after;
    Stored()[0].Write(after);
    EXPECT_EQ(after.Serialize(), before.Serialize());
}

} // namespace
} // namespace kestrane
