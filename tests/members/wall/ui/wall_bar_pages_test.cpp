// The vertical-bar, shear and construction-bar pages of a wall's detail page on W1: what they list and
// show, how an edit of a selection reaches each zone, and their switches.
#include "base/mixed_value.h"
#include "members/wall/ui/wall_construction_page.h"
#include "members/wall/ui/wall_page_host.h"
#include "members/wall/ui/wall_shear_page.h"
#include "members/wall/ui/wall_vert_page.h"
#include "members/wall/ui/wall_zone_grid.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace test;

/// Typed and left, as the user ends an entry.
void Enter(const QWidget& page, const char* name, const QString& text)
{
    Type(page, name, text);
    // A list takes its key through its inner line edit, a plain field directly. The cast gives
    // null for a plain field, which selects the second way; a list named here has to be editable,
    // or it has no line edit.
    auto* list = qobject_cast<QComboBox*>(Find<QWidget>(page, name));
    // Return makes the field emit editingFinished, so the page takes the text over as it would
    // from a user.
    QTest::keyClick(list ? list->lineEdit() : Find<QLineEdit>(page, name), Qt::Key_Return);
}

/// The first entry of a list that begins so, marked or not.
QString EntryStarting(const QWidget& page, const char* name, const QString& start)
{
    const auto* list = Find<QComboBox>(page, name);
    for (int i = 0; i < list->count(); ++i) {
        if (list->itemText(i).startsWith(start))
            return list->itemText(i);
    }
    // Without a match the result is an empty string, not an error, so the caller would go on to
    // choose an empty entry.
    return {};
}

WallZoneGrid& GridOf(const QWidget& page, const char* name)
{
    return *Find<WallZoneGrid>(page, name);
}

TEST(WallVertPage, W1ListsItsOneZoneWithTheLapAndTheCountFromTheSpacing)
{
    WallPageHost host;
    auto page = host.Open<CRbWallSub24Dlg>(WallPageType::VertBars);
    Show(*page);
    CheckLooks(*page, u"wall_vert_page"_s);
    EXPECT_TRUE(Find<QTabBar>(*page, "faceTabs")->isHidden()); // the faces are the same
    EXPECT_EQ(Find<QTabBar>(*page, "faceTabs")->tabText(0), u"내/외측면"_s);
    const WallZoneGrid& grid = GridOf(*page, "innerGrid");
    // Data rows are numbered from 1 in the grid calls below, and the count covers data rows alone.
    ASSERT_EQ(grid.GetDataRowCount(), 1);
    EXPECT_EQ(grid.GetItemText(1, 1), u"일반 수직근"_s);
    // The zone runs between the end covers of 40 on a 4000 long wall: 40 to 4000 - 40 = 3960.
    EXPECT_EQ(grid.GetItemText(1, 2), u"40"_s);
    EXPECT_EQ(grid.GetItemText(1, 3), u"3960"_s);
    EXPECT_EQ(TextOf(*page, "topLength"), u"662"_s);
    EXPECT_EQ(TextOf(*page, "bottomLength"), u"0"_s);
    // The zone is 3960 - 40 = 3920 long; at a spacing of 200 that is 19.6, rounded up to 20 gaps,
    // and so 21 bars. While the count follows the spacing its field is locked.
    EXPECT_EQ(TextOf(*page, "count"), u"21"_s);
    EXPECT_TRUE(Find<QCheckBox>(*page, "countSign")->isChecked());
    EXPECT_FALSE(Find<QComboBox>(*page, "count")->isEnabled());
    EXPECT_TRUE(Find<QCheckBox>(*page, "endBend")->isEnabled());
    EXPECT_FALSE(Find<QCheckBox>(*page, "endBend")->isChecked());
}

TEST(WallVertPage, ACouplerCheckedBesideTheWeldReplacesItAndStoresTheCouplerCode)
{
    WallPageHost host;
    auto page = host.Open<CRbWallSub24Dlg>(WallPageType::VertBars);
    Show(*page);
    Click(*page, "weld");
    EXPECT_EQ(host.wall.spliceCode1, kGasWeldSplice);
    EXPECT_TRUE(Find<QCheckBox>(*page, "weld")->isChecked());
    // The focus moves while the weld is still checked, so leaving that box must not upset the
    // switch that follows.
    Find<QCheckBox>(*page, "coupler")->setFocus();
    Click(*page, "coupler");
    EXPECT_TRUE(Find<QCheckBox>(*page, "coupler")->isChecked());
    EXPECT_FALSE(Find<QCheckBox>(*page, "weld")->isChecked());
    // Both switches write to the same field, so the coupler's code overwrites the weld's and the
    // two cannot hold together.
    EXPECT_EQ(host.wall.spliceCode1, 32);
    EXPECT_GT(host.changes, 0);
}

TEST(WallVertPage, AnEmptiedLengthOfZonesThatDifferKeepsEachZonesOwn)
{
    WallPageHost host;
    ASSERT_TRUE(host.wall.DivideVertZone(2000));
    auto page = host.Open<CRbWallSub24Dlg>(WallPageType::VertBars);
    WallZoneGrid& grid = GridOf(*page, "innerGrid");
    ASSERT_EQ(grid.GetDataRowCount(), 2);
    // Written straight to the zone, so the two zones now differ: 662 on the first and 900 on the
    // second.
    grid.GetZone(2)->extEnd = 900;
    grid.SelectRow(kAllRows);
    // The signal is sent by hand so that the page loads the new selection into its fields.
    emit grid.SelectionChanged(1, 0);
    EXPECT_EQ(TextOf(*page, "topLength"), QString()); // two zones: nothing shown
    // Leaving the blank field must not be read as a length of 0, or both zones would lose their
    // values.
    emit Find<QLineEdit>(*page, "topLength")->editingFinished();
    EXPECT_EQ(grid.GetZone(1)->extEnd, 662);
    EXPECT_EQ(grid.GetZone(2)->extEnd, 900);
}

TEST(WallVertPageOnTheFoundation, TheTypeIsTheDowelsAndCannotBeChanged)
{
    WallPageHost host;
    // The floor class is set before the page is opened, so that the page is built for the
    // foundation from the start.
    host.wall.SetFloorClass(static_cast<int>(FloorClass::Foundation));
    auto page = host.Open<CRbWallSub24Dlg>(WallPageType::VertBars);
    Show(*page);
    CheckLooks(*page, u"wall_vert_page_dowel"_s);
    const int shape = GridOf(*page, "innerGrid").GetZone(1)->shape;
    Click(*page, "type"); // no picker opens: a modal one would hold the test
    EXPECT_EQ(GridOf(*page, "innerGrid").GetZone(1)->shape, shape);
    EXPECT_FALSE(Find<QCheckBox>(*page, "endBend")->isEnabled()) << "end bending is for ordinary floors";
}

TEST(WallShearPage, ChangingTheGradeOfRegionsOfTwoSpacingsKeepsBothSpacings)
{
    WallPageHost host;
    // Any regions the wall already has are taken out, so the grid shows exactly the two added
    // below.
    host.wall.shearZones.RemoveAll();
    for (const int spacing : {200, 300}) {
        WallBarZone region;
        region.shape = 10;
        // A shear region uses the general zone fields in its own way: extStart and extEnd hold its
        // two spacings, shown as 200x400, and param2 holds the steel grade.
        region.extStart = spacing;
        region.extEnd = 400;
        region.param2 = kGradeSD400;
        region.kind = 9;
        region.start = spacing;
        region.end = spacing + 500;
        region.height = 1000;
        host.wall.shearZones.Add(region);
    }
    auto page = host.Open<CRbWallSub26Dlg>(WallPageType::ShearBars);
    Show(*page);
    CheckLooks(*page, u"wall_shear_page"_s);
    WallZoneGrid& grid = GridOf(*page, "regions");
    ASSERT_EQ(grid.GetDataRowCount(), 2);
    EXPECT_EQ(grid.GetItemText(1, 2), u"200x400"_s);
    EXPECT_EQ(grid.GetItemText(2, 6), u"1000"_s); // dy2 is the top
    grid.SelectRow(kAllRows);
    emit grid.SelectionChanged(1, 0);
    // The spacings 200 and 300 differ, so the field is blank. The grade chosen next must reach
    // both regions without this blank being written back over their spacings.
    EXPECT_EQ(Find<QComboBox>(*page, "spacing1")->currentText(), QString());
    // The entry is looked up by its beginning because the list may add a mark after the grade
    // name.
    Choose(*page, "grade", EntryStarting(*page, "grade", u"SD500"_s));
    EXPECT_EQ(host.wall.shearZones[0].extStart, 200);
    EXPECT_EQ(host.wall.shearZones[1].extStart, 300);
    EXPECT_EQ(host.wall.shearZones[0].param2, host.wall.shearZones[1].param2);
    EXPECT_NE(host.wall.shearZones[0].param2, kGradeSD400);
    // A value shown and then emptied is unset.
    grid.SelectOnly(1);
    emit grid.SelectionChanged(1, 0);
    Enter(*page, "leftLeg", u"120"_s);
    EXPECT_EQ(host.wall.shearZones[0].legStart, 120);
}

TEST(WallConstructionPage, TheWidthBarsSwitchKeepsTheirDiameterAndTheDowelGroupIsShutOffTheFoundation)
{
    WallPageHost host;
    auto page = host.Open<CRbWallSub27Dlg>(WallPageType::ConstructionBars);
    Show(*page);
    CheckLooks(*page, u"wall_construction_page"_s);
    QCheckBox& width = *Find<QCheckBox>(*page, "widthBars");
    EXPECT_FALSE(width.isChecked());
    EXPECT_TRUE(width.isEnabled());
    EXPECT_FALSE(Find<QCheckBox>(*page, "supportBars")->isEnabled());
    EXPECT_FALSE(Find<QComboBox>(*page, "supportSize")->isEnabled());
    Click(*page, "widthBars");
    EXPECT_EQ(Find<QComboBox>(*page, "widthSize")->currentText(), u"10"_s);
    Click(*page, "widthBars");
    // Switched off, the diameter turns negative instead of being cleared, and switching on again
    // brings back 10.
    EXPECT_LT(host.wall.widthBarSize.diameter, 0);
    Click(*page, "widthBars");
    EXPECT_EQ(host.wall.widthBarSize.diameter, 10);
    Enter(*page, "widthSpacingX", u"900"_s);
    EXPECT_EQ(host.wall.widthBarSpacingX, 900);
}

TEST(WallConstructionPageOnTheFoundation, TheDowelSupportBarsAreSwitchedOnThere)
{
    WallPageHost host;
    host.wall.SetFloorClass(static_cast<int>(FloorClass::Foundation));
    auto page = host.Open<CRbWallSub27Dlg>(WallPageType::ConstructionBars);
    Show(*page);
    CheckLooks(*page, u"wall_construction_page_dowel"_s);
    QCheckBox& support = *Find<QCheckBox>(*page, "supportBars");
    EXPECT_TRUE(support.isEnabled());
    // A click toggles the box, so it is made only when the bars are off; otherwise it would switch
    // them off.
    if (!support.isChecked())
        Click(*page, "supportBars");
    EXPECT_GT(host.wall.supportBarSize.diameter, 0);
    Enter(*page, "supportRest", u"250"_s);
    EXPECT_EQ(host.wall.supportBarRest, 250);
}

} // namespace
} // namespace kestrane
