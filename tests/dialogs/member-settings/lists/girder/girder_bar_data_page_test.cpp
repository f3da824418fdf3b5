/*
 * Drives the girder settings page through its widgets and checks how bar data typed on its first
 * tab reaches the girder type. The fixture puts one three-section girder, G1, into a building's
 * list, and the page loads it from there. An edit works on the page's buffer between editButton
 * and acceptButton, so tests read GetBuffer() while editing and GetList() afterwards. Side bar
 * text is parsed by a static function and is tested without a page.
 */
#include "dialogs/member-settings/lists/girder/girder_bar_data_page.h"
#include "dialogs/member-settings/lists/girder/girder_list_page.h"
#include "platform/strings.h"
#include "records/typed_buffer.h"
#include "support/members/test_site.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace test;

TEST(GirderSideBars, ACountWithoutSpacingIsOfBothFacesAndASpacingAloneFillsTheDepth)
{
    struct Case {
        const char16_t* text;
        int depth;
        std::optional<std::pair<int, int>> expected;
    };
    // A bare count is stored with spacing 0, and an odd one such as 7 is refused because it cannot
    // be shared equally by two faces. A bare spacing takes its count from the depth: @150 at 700
    // gives 6, while @300 gives 2 at 700 and still 2 at 350.
    const Case cases[] = {
        {u"8@300", 700, {{8, 300}}},  {u"@300", 700, {{2, 300}}}, {u"@300", 350, {{2, 300}}},
        {u"@150", 700, {{6, 150}}},   {u"6", 700, {{6, 0}}},      {u"7", 700, std::nullopt},
        {u"-2", 700, std::nullopt},   {u"", 700, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto bars = CSetMbGirderSub1Dlg::ParseSideBars(QString::fromUtf16(c.text), c.depth);
        // Once both optionals are known to agree, expected can be dereferenced wherever bars holds
        // a value.
        ASSERT_EQ(bars.has_value(), c.expected.has_value()) << QString::fromUtf16(c.text).toStdString();
        if (bars) {
            EXPECT_EQ(std::pair(bars->count, bars->spacing), *c.expected) << QString::fromUtf16(c.text).toStdString();
        }
    }
}

struct GirderBarDataTest : testing::Test {
    // Declared before the page, so the building the page points to is destroyed after it.
    TestSite site{{1, 2, 3}};
    ScriptedPrompts prompts;
    CSetMbGirderDlg page;

    GirderBarDataTest()
    {
        MbGirderType type;
        type.Reset(u"G1"_s, 1, static_cast<int>(GirderArrangement::ThreeSections));
        type.SetBarCount(1, kTopRow1, 3);
        type.sideBarCount = 4;
        type.sideBarSpacing = 200;
        GetSchedules(site.GetBuilding().settings).girders.AddCopy(type);
        page.Load(&site.GetBuilding(), 0);
        page.resize(1000, 640);
        Show(page);
    }

    // Comparing the serialized bytes covers whatever Write puts out, so a value changed by
    // accident shows up without being listed here.
    static QByteArray Stored(const MbGirderType& type)
    {
        UcTypedBuffer out;
        type.Write(out);
        return out.Serialize();
    }
};

TEST_F(GirderBarDataTest, AnEditConfirmedWithoutChangesKeepsEveryValue)
{
    const QByteArray before = Stored(page.GetList()[0]);
    EXPECT_EQ(TextOf(page, "count01"), u"3"_s);
    EXPECT_EQ(TextOf(page, "sideSpacing"), u"@200"_s);
    Click(page, "editButton");
    Click(page, "acceptButton");
    EXPECT_EQ(Stored(page.GetList()[0]), before);
}

TEST_F(GirderBarDataTest, CountsAndSpacingsTypedOnTheTabReachTheType)
{
    Click(page, "editButton");
    // The digits in the widget name are row, then section, the reverse of GetBarCount: count52 is
    // read back as section 2 of kBottomRow1.
    Type(page, "count52", u"5"_s);
    Type(page, "stirrupSpacing1", u"150"_s);
    CheckLooks(page, u"girder_bar_data_page"_s);
    Click(page, "acceptButton");
    const MbGirderType& type = page.GetList()[0];
    EXPECT_EQ(type.GetBarCount(2, kBottomRow1), 5);
    EXPECT_EQ(type.GetStirrupSpacing(1), 150);
    EXPECT_EQ(page.GetState(), 1);
}

TEST_F(GirderBarDataTest, AWholeSectionShowsNoBarsAtThePositionsItLacks)
{
    Click(page, "editButton");
    Click(page, "fullSectionRadio");
    EXPECT_EQ(TextOf(page, "countHead0"), u"ALL"_s);
    // Position 1 held 3 bars in the fixture. A full section shows 0 there and locks the field, but
    // the 3 must survive for the switch back.
    EXPECT_EQ(TextOf(page, "count01"), u"0"_s);
    EXPECT_FALSE(Find<QLineEdit>(page, "count01")->isEnabled());
    // Back to three sections, the centre keeps the bars it had.
    Click(page, "threeSectionsRadio");
    EXPECT_EQ(TextOf(page, "count01"), u"3"_s);
}

TEST_F(GirderBarDataTest, ATypeOnlyBrowsedIsNotChangedByTheTab)
{
    const QByteArray before = Stored(page.GetList()[0]);
    auto* diameter = Find<QComboBox>(page, "mainDiameter");
    EXPECT_FALSE(diameter->isEnabled());
    EXPECT_EQ(Stored(page.GetList()[0]), before);
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

TEST_F(GirderBarDataTest, MakingATypeNrcGivesItSlotsAndAStirrupCover)
{
    Click(page, "editButton");
    Find<QTabWidget>(page, "typeTabs")->setCurrentIndex(2);
    Click(page, "nrcCheck");
    EXPECT_EQ(page.GetBuffer().nrcSlots, 5);
    EXPECT_EQ(page.GetBuffer().stirrupExtraCover, 100);
    EXPECT_FALSE(Find(page, "rowInset0")->isEnabled());
    CheckLooks(page, u"girder_end_detail_page"_s);

    // Clearing the check must undo both values that setting it filled in, 5 slots and 100 of
    // cover, and unlock the row inset again.
    Click(page, "nrcCheck");
    EXPECT_EQ(page.GetBuffer().nrcSlots, 0);
    EXPECT_EQ(page.GetBuffer().stirrupExtraCover, 0);
    EXPECT_TRUE(Find(page, "rowInset0")->isEnabled());
}

} // namespace
} // namespace kestrane
