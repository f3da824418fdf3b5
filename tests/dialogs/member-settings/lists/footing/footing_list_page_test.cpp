/*
 * Tests the footing list page for isolated footings, strip footings and mats. A test fills the
 * building's schedules, opens the page on them through Open, and then works the buttons as a user
 * would. What is being edited sits in GetBuffer(), acceptButton moves it to GetList(), and Apply
 * ends the work on the page, so the checks look at the stage that the step under test should have
 * reached. The list has to be filled before Open, because Load is what hands the building to the
 * page.
 */
#include "dialogs/member-settings/lists/footing/footing_list_page.h"
#include "platform/strings.h"
#include "records/typed_buffer.h"
#include "schedule/member_schedules.h"
#include "support/members/test_site.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace test;

MbFootType Footing(FootingKind kind, const QString& mark)
{
    MbFootType type;
    type.Reset(kind);
    type.mark = mark;
    return type;
}

// Joins all the types in list order, so a changed order or number of types shows up as well as a
// changed value.
QByteArray Bytes(const MbFootList& list)
{
    UcTypedBuffer buffer;
    for (const MbFootType& type : list)
        type.Write(buffer);
    return buffer.Serialize();
}

struct FootingListPageTest : testing::Test {
    TestSite site{{1, 2, 3}};
    ScriptedPrompts prompts;

    BuildingObject& Building() { return site.GetBuilding(); }
    MemberSchedules& Schedules() { return GetSchedules(Building().settings); }

    void Open(CSetMbFootDlg& page)
    {
        page.Load(&Building(), 0);
        page.resize(1000, 700);
        Show(page);
    }
    static bool Checked(const QWidget& page, const char* name) { return Find<QCheckBox>(page, name)->isChecked(); }
};

TEST_F(FootingListPageTest, NewIsolatedFootingTakesTheNextMarkAndTheUsualValues)
{
    Schedules().isolatedFootings.AddCopy(Footing(FootingKind::Isolated, u"F1"_s));
    Schedules().isolatedFootings.AddCopy(Footing(FootingKind::Isolated, u"F2"_s));
    CSetMbFootDlg page(MemberKind::IsolatedFooting);
    Open(page);
    Click(page, "newButton");
    CheckLooks(page, u"footing_list_page"_s);
    // F1 and F2 are taken, so the new footing gets F3.
    EXPECT_EQ(TextOf(page, "markEdit"), u"F3"_s);
    EXPECT_EQ(TextOf(page, "lxEdit"), u"3000"_s);
    EXPECT_EQ(TextOf(page, "lyEdit"), u"3000"_s);
    EXPECT_EQ(TextOf(page, "depthEdit"), u"1000"_s);
    EXPECT_EQ(TextOf(page, "groundList"), u"Auto"_s);
    EXPECT_TRUE(Checked(page, "bottomLayer"));
    EXPECT_FALSE(Checked(page, "topLayer"));
    EXPECT_TRUE(Find<QRadioButton>(page, "isolatedRadio")->isEnabled());
    EXPECT_FALSE(Find<QRadioButton>(page, "stripRadio")->isEnabled());
    Click(page, "acceptButton");
    ASSERT_EQ(page.GetList().GetCount(), 3);
    EXPECT_EQ(page.GetList()[2].mark, u"F3"_s);
}

TEST_F(FootingListPageTest, AddCopiesTheSelectedStripFootingUnderTheNextFreeMark)
{
    MbFootType strip = Footing(FootingKind::Strip, u"WF4"_s);
    strip.lx = 1200;
    strip.depth = 600;
    Schedules().stripFootings.AddCopy(strip);
    CSetMbFootDlg page(MemberKind::StripFooting);
    Open(page);
    for (const QString& mark : {u"WF5"_s, u"WF6"_s}) {
        // Row 1, WF4, is the source both times. The first copy becomes WF5; with that mark taken,
        // the second becomes WF6.
        page.Grid().SelectRow(1);
        Click(page, "addButton");
        EXPECT_EQ(TextOf(page, "markEdit"), mark);
        EXPECT_TRUE(TextOf(page, "lyEdit").isEmpty());
        Click(page, "acceptButton");
    }
    ASSERT_EQ(page.GetList().GetCount(), 3);
    // These are the source's values, not the 3000 and 1000 that a new isolated footing starts
    // with.
    EXPECT_EQ(page.GetList()[2].lx, 1200);
    EXPECT_EQ(page.GetList()[2].depth, 600);
}

TEST_F(FootingListPageTest, AMatShowsNoSizesAndKeepsTheLayerNotJustSwitchedOff)
{
    Schedules().mats.AddCopy(Footing(FootingKind::Mat, u"MF1"_s));
    CSetMbFootDlg page(MemberKind::Mat);
    Open(page);
    page.Grid().SelectRow(1);
    Click(page, "editButton");
    CheckLooks(page, u"mat_list_page"_s);
    for (const char* size : {"lxEdit", "lyEdit", "depthEdit"}) {
        EXPECT_TRUE(TextOf(page, size).isEmpty()) << size;
        EXPECT_TRUE(Find<QLineEdit>(page, size)->isReadOnly()) << size;
    }
    // An index of -1 means that nothing is chosen.
    EXPECT_EQ(Find<QComboBox>(page, "groundList")->currentIndex(), -1);
    // Both layers are on at first. Switching the top off leaves the bottom; switching the bottom
    // off too would leave none, so the top comes back.
    Click(page, "topLayer");
    EXPECT_EQ(page.GetBuffer().layers, FootingLayers::Bottom);
    Click(page, "bottomLayer");
    EXPECT_EQ(page.GetBuffer().layers, FootingLayers::Top);
}

TEST_F(FootingListPageTest, ShearBarsComeWithTheirUsualValuesOnlyForIsolatedTypes)
{
    Schedules().isolatedFootings.AddCopy(Footing(FootingKind::Isolated, u"F1"_s));
    // A strip type placed in the list of isolated footings shows that the page goes by the kind of
    // the type and not by the kind of the list.
    Schedules().isolatedFootings.AddCopy(Footing(FootingKind::Strip, u"WF1"_s));
    CSetMbFootDlg page(MemberKind::IsolatedFooting);
    Open(page);
    auto* tabs = Find<QTabBar>(page, "footingTabs");
    auto* pages = Find<QStackedWidget>(page, "footingTabPages");
    page.Grid().SelectRow(1);
    Click(page, "editButton");
    tabs->setCurrentIndex(1);
    EXPECT_EQ(pages->currentWidget()->objectName(), u"shearPage"_s);
    EXPECT_FALSE(Find<QComboBox>(page, "shearDiameter")->isEnabled());
    Click(page, "shearBarsCheck");
    CheckLooks(page, u"footing_shear_page"_s);
    // The shear bars are optional: they exist only once the box is checked, and then start with
    // the default values, here diameter 13.
    ASSERT_TRUE(page.GetBuffer().shearBars);
    EXPECT_EQ(*page.GetBuffer().shearBars, MbFootShearBars{});
    EXPECT_EQ(TextOf(page, "shearDiameter"), u"13"_s);
    Click(page, "acceptButton");
    EXPECT_TRUE(page.GetList()[0].shearBars);

    page.Grid().SelectRow(2);
    page.RefillGrid();
    // Row 2 is selected again after the refill, so that the edit surely starts on the strip type.
    page.Grid().SelectRow(2);
    Click(page, "editButton");
    tabs->setCurrentIndex(1);
    // For the strip type the same tab index leads to a page that is neither the shear page nor the
    // bar page.
    EXPECT_NE(pages->currentWidget()->objectName(), u"shearPage"_s);
    EXPECT_NE(pages->currentWidget()->objectName(), u"barPage"_s);
}

TEST_F(FootingListPageTest, GradesSetToAutoLeaveEveryBarAtAuto)
{
    MbFootType type = Footing(FootingKind::Isolated, u"F1"_s);
    // Two of the four bars get a grade of their own, so the check below shows that these are reset
    // as well.
    type.topBarLx.grade = type.bottomBarLy.grade = kGradeSD400;
    Schedules().isolatedFootings.AddCopy(type);
    CSetMbFootDlg page(MemberKind::IsolatedFooting);
    Open(page);
    // The script comes first because the extra button opens the box. The second radio button found
    // in it is the one that sets Auto.
    ModalScript script({[](QWidget& box) {
        box.findChildren<QRadioButton*>().at(1)->click();
        Click(box, "ok");
    }});
    // No row is selected for editing, so the change is looked for in the list itself and not in
    // the buffer.
    page.PressExtraButton(ExtraButton::First);
    const MbFootType& changed = page.GetList()[0];
    for (const UcBarSize& bar : {changed.topBarLx, changed.topBarLy, changed.bottomBarLx, changed.bottomBarLy})
        EXPECT_EQ(bar.grade, kGradeAuto);
    EXPECT_TRUE(page.IsModified());
}

TEST_F(FootingListPageTest, ApplyWithoutAnEditKeepsEveryValue)
{
    MbFootType type = Footing(FootingKind::Isolated, u"F2"_s);
    // These fields are set so that a value lost between the type and the page's controls changes
    // the bytes; 22 and 25 differ, so swapped directions would show too.
    type.shearBars.emplace();
    type.bottomAlternate = true;
    type.bottomBarLx2 = 22;
    type.bottomBarLy2 = 25;
    Schedules().isolatedFootings.AddCopy(type);
    // Taken before the page opens, as Apply may write to this same list.
    const QByteArray before = Bytes(Schedules().isolatedFootings);
    CSetMbFootDlg page(MemberKind::IsolatedFooting);
    Open(page);
    page.Grid().SelectRow(1);
    Click(page, "editButton");
    Click(page, "acceptButton");
    EXPECT_TRUE(page.Apply());
    EXPECT_EQ(Bytes(Schedules().isolatedFootings), before);
}

} // namespace
} // namespace kestrane
