/*
 * Drives the bar length page through its buttons, grids and modal boxes, then checks the page's
 * working copy, its file and the building it applies to. The fixture fills the steel table before
 * the page loads, because the grid rows follow its diameters. A script step answers each box that
 * a click opens, and refusals are counted in the scripted prompts.
 */
#include "dialogs/member-settings/tables/bar_length_page.h"
#include "model/building_object.h"
#include "page_file_steps.h"
#include "platform/strings.h"
#include "support/members/test_site.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "widgets/grid/grid.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace test;

// The same number ends the names of this table's widgets, such as "default2" and "setAll2".
constexpr int kOpeningGrid = 2;

struct BarLengthPage : testing::Test {
    TestSite site{{1, 2, 3}};
    ScriptedPrompts prompts;
    CSetHook2Dlg page;

    BarLengthPage()
    {
        SteelTable& steel = site.GetBuilding().settings.steelTable;
        steel.RemoveAll();
        // Six diameters and a heading make seven rows in grid 0; the opening grid takes only the
        // first four and so has five.
        for (const int diameter : {10, 13, 16, 19, 22, 25})
            steel.Add(SteelTableRow{.diameter = diameter});
        page.Load(&site.GetBuilding(), 0);
        Show(page);
    }

    const BarSizeTable& Openings() const { return page.WorkingCopy().openingBarLengths; }

    static ModalScript::Step Enter(const QString& text)
    {
        return [text](QWidget& box) {
            Type(box, "value", text);
            Click(box, "ok");
        };
    }

    /// Each of `refused` keeps the box open with a refusal; then the box is cancelled.
    ModalScript::Step Refuse(const QStringList& refused)
    {
        return [this, refused](QWidget& box) {
            for (const QString& text : refused) {
                Type(box, "value", text);
                // Counted anew before each click, so every refused text must add exactly one
                // message.
                const std::size_t told = prompts.Texts().size();
                Click(box, "ok");
                EXPECT_TRUE(box.isVisible()) << text.toStdString();
                EXPECT_EQ(prompts.Texts().size(), told + 1) << text.toStdString();
            }
            Click(box, "cancel");
        };
    }
};

TEST_F(BarLengthPage, OpeningBarsListTheFirstFourDiametersAndADefaultMustBePositive)
{
    CheckLooks(page, u"bar_length_page"_s);
    EXPECT_EQ(page.Grid(0).GetRowCount(), 7);
    EXPECT_EQ(page.Grid(kOpeningGrid).GetRowCount(), 5);
    {
        // Two steps for two clicks: the first box is cancelled after its refusals and leaves 600,
        // the second takes 700.
        ModalScript script({Refuse({u"0"_s, u"-1"_s, u"abc"_s}), Enter(u"700"_s)});
        Click(page, "default2");
        EXPECT_EQ(Openings().defaultValue, 600);
        Click(page, "default2");
    }
    EXPECT_EQ(Openings().defaultValue, 700);
    // Row 2 is the second diameter, 13, as row 0 is the heading. The grouping comma is accepted:
    // "1,000" is stored as 1000.
    EditGridCell(page.Grid(kOpeningGrid), 2, 1, u"1,000"_s);
    EXPECT_EQ(Openings().Find(13), 1000);
    EXPECT_EQ(TextOf(page, "defaultValue2"), u"700"_s);
}

TEST_F(BarLengthPage, SetAllTakesZeroAndRefusesWhatIsNoLength)
{
    {
        ModalScript script({Refuse({u"-1"_s, u"abc"_s}), Enter(u"0"_s)});
        Click(page, "setAll2");
        EXPECT_EQ(Openings().defaultValue, 600);
        Click(page, "setAll2");
    }
    EXPECT_EQ(Openings().defaultValue, 0) << "every length 0, as asked";
}

TEST_F(BarLengthPage, ItsFileCarriesTheSixTablesAndTheNeckAnchorEnd)
{
    Choose(page, "neckAnchor", u"1500"_s);
    {
        ModalScript script({Enter(u"800"_s)});
        Click(page, "setAll4");
    }
    // A copy from before the reset, to compare the import with.
    const StdSettingsDB exported = page.WorkingCopy();
    const QString path = site.GetFolder() + u"/data.stn2"_s;
    ExportPageTo(prompts, page, path);
    prompts.WillAnswer(Answer::Yes);
    Click(page, "resetAll");
    // Shows that the reset replaced the 800, so finding it again later is the work of the import.
    EXPECT_EQ(page.WorkingCopy().footingDowelLengths.defaultValue, 500);
    ImportPageFrom(prompts, page, path);
    EXPECT_EQ(page.WorkingCopy().footingDowelLengths, exported.footingDowelLengths);
    EXPECT_EQ(page.WorkingCopy().Get(SlabOption::SlabNeckAnchorMinLength), 1500);
    ASSERT_TRUE(page.Apply());
    EXPECT_EQ(site.GetBuilding().settings.footingDowelLengths.Lookup(19), 800);
}

} // namespace
} // namespace kestrane
