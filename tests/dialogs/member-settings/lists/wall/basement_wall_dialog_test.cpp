/*
 * Works the basement wall dialog through its tabs, its buttons and, in one test, clicks in a
 * scripted drawing, and checks which edits reach the type. The dialog takes the fixture's wall but
 * edits a type of its own, seen through GetEditedType, and Apply carries that back to the wall. A
 * wall with a width has four pages, in the order floors, vertical, horizontal and shear; the tests
 * cast the entries of ShownPages by that order. Without the width, or in section mode, the
 * horizontal page is gone and shear moves up.
 */
#include "dialogs/member-settings/lists/wall/basement_wall_dialog.h"
#include "dialogs/member-settings/lists/wall/basement_wall_pages.h"

#include "host/database/shapes.h"
#include "platform/strings.h"
#include "support/cad/test_cad.h"
#include "support/members/test_site.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "support/widgets/english_shown.h"
#include "support/widgets/korean_desktop.h"
#include "widgets/grid/grid.h"

#include <QApplication>
#include <QComboBox>
#include <QScrollBar>
#include <QWheelEvent>
#include <QLineEdit>
#include <QTest>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

#include <gtest/gtest.h>

#include <tuple>

namespace kestrane {
namespace {

using namespace test;

// Above zero, so that the fixture's wall opens in elevation mode with all four tabs.
constexpr int kWidth = 6000;

MbWallRebar Entry(int first, int last, int thickness)
{
    MbWallRebar entry;
    entry.InitDefault();
    // Set after InitDefault, so that the defaults cannot replace the given floors and thickness.
    entry.SetFloorRange(first, last);
    entry.thickness = thickness;
    return entry;
}

class BasementWallDialogTest : public ::testing::Test {
protected:
    // Basement floors are negative and there is no floor 0, so -1 lies directly below 1.
    BasementWallDialogTest() : site({-2, -1, 1, 2})
    {
        wall.Reset(u"BW1"_s);
        wall.rebars = {Entry(-2, -1, 300), Entry(1, 2, 200)};
        wall.shearZones.width = kWidth;
    }

    // The name has to be that of a push button inside the dialog, as the found pointer is
    // dereferenced at once.
    QPushButton& Button(const CSetMbZWallDlg& dialog, const char* name)
    {
        return *dialog.findChild<QPushButton*>(name);
    }
    QStringList Tabs(const CSetMbZWallDlg& dialog)
    {
        QStringList texts;
        const auto* tabs = dialog.findChild<QTabBar*>("pageTabs");
        for (int i = 0; i < tabs->count(); ++i)
            texts.append(tabs->tabText(i));
        return texts;
    }

    // The tests create their dialogs as locals, so the building and the wall that a dialog was
    // given outlive it.
    TestSite site;
    ScriptedPrompts prompts;
    MbWallType wall;
};

TEST_F(BasementWallDialogTest, AnEditOfAFloorEnablesOkAndApplyGivesTheSourceTheEdit)
{
    CSetMbZWallDlg dialog(wall, &site.GetBuilding());
    Show(dialog);
    EXPECT_FALSE(Button(dialog, "ok").isEnabled());
    EXPECT_EQ(Button(dialog, "cancel").text(), u"취소"_s);
    // Away from the drawing's window nothing is picked there, and the type can go on to the drawing.
    EXPECT_TRUE(Button(dialog, "editOnCadButton").isEnabled());
    EXPECT_FALSE(Button(dialog, "pickWidthButton").isEnabled());
    for (BasementWallPage* page : dialog.ShownPages())
        for (QPushButton* button : page->findChildren<QPushButton*>())
            if (button->objectName().startsWith(u"pick"_s)) {
                EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
            }
    // Two basement floors share one entry: two rows, last floor first.
    auto* floors = static_cast<CSetMbZWallSub1Dlg*>(dialog.ShownPages()[0]);
    // Row 0 is the header, which leaves two rows for the floors -1 and -2. The entry for floors 1
    // to 2 gets no row on this page.
    ASSERT_EQ(floors->Grid().GetRowCount(), 3);
    EXPECT_EQ(floors->Grid().GetItemText(1, 1), u"300"_s);
    EXPECT_EQ(floors->Grid().GetItemText(2, 1), u"300"_s);

    // EditRow opens a modal editor and comes back only when it is closed, so the steps that type
    // and press ok are set up first.
    ModalScript script({[](QWidget& editor) {
        Type(editor, "thicknessList", u"350"_s);
        Click(editor, "ok");
    }});
    floors->EditRow(1);
    EXPECT_TRUE(Button(dialog, "ok").isEnabled());
    EXPECT_TRUE(Button(dialog, "applyButton").isEnabled());
    // The shared entry shows its edit in both rows.
    EXPECT_EQ(floors->Grid().GetItemText(2, 1), u"350"_s);
    // The edit is still in the dialog's own type; the source keeps 300 until Apply.
    EXPECT_EQ(wall.rebars[0].thickness, 300);

    dialog.Apply();
    EXPECT_EQ(wall.rebars[0].thickness, 350);
    EXPECT_FALSE(Button(dialog, "ok").isEnabled());
    // After Apply there is nothing left to cancel, and the caption changes from "취소" (cancel) to
    // "종료" (close).
    EXPECT_EQ(Button(dialog, "cancel").text(), u"종료"_s);
    CheckLooks(dialog, u"basement-wall-floors"_s);
}

TEST_F(BasementWallDialogTest, ReadsKoreanOnAKoreanDesktopOnEveryTab)
{
    // Declared before the dialog, so it is in force while the dialog makes its texts and is
    // destroyed after it.
    const KoreanDesktop korean;
    CSetMbZWallDlg dialog(wall, &site.GetBuilding());
    Show(dialog);
    auto* tabs = dialog.findChild<QTabBar*>("pageTabs");
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        // Names the tab in the message of a failed check, which would otherwise not tell which
        // turn of the loop it came from.
        SCOPED_TRACE(tabs->tabText(tab).toStdString());
        EXPECT_EQ(EnglishShown(dialog), QStringList());
        CheckLooks(dialog, u"basement_wall_korean_%1"_s.arg(tab));
    }
    EXPECT_EQ(Button(dialog, "addButton").text(), u"추가"_s);
}

TEST_F(BasementWallDialogTest, SectionAndBackKeepsTheWidthAndDropsTheEndZones)
{
    // The two zones differ in kind alone, so the kind of the one left over tells which of them was
    // dropped.
    wall.shearZones.zones = {MbWallShearZone{.kind = 0, .fromHeight = 0, .toHeight = 1000, .diameter = 13,
                                             .spacing = 500, .spacing2 = 500},
                             MbWallShearZone{.kind = 1, .fromHeight = 0, .toHeight = 1000, .diameter = 13,
                                             .spacing = 500, .spacing2 = 500}};
    CSetMbZWallDlg dialog(wall, &site.GetBuilding());
    Show(dialog);
    EXPECT_EQ(Tabs(dialog), (QStringList{u"층별정보"_s, u"수직보강"_s, u"수평보강"_s, u"전단보강"_s}));
    prompts.WillAnswer(Answer::Yes);
    Click(dialog, "sectionRadio");
    EXPECT_EQ(Tabs(dialog), (QStringList{u"층별정보"_s, u"수직보강"_s, u"전단보강"_s}));
    EXPECT_TRUE(Button(dialog, "ok").isEnabled());
    prompts.WillAnswer(Answer::Yes);
    Click(dialog, "elevationRadio");
    // The width is kept through section mode, and that is what allows the way back to elevation.
    EXPECT_EQ(dialog.GetEditedType().shearZones.width, kWidth);
    ASSERT_EQ(dialog.GetEditedType().shearZones.zones.GetCount(), 1);
    EXPECT_EQ(dialog.GetEditedType().shearZones.zones[0].kind, 0);
    // No keeps the mode.
    prompts.WillAnswer(Answer::No);
    Click(dialog, "sectionRadio");
    EXPECT_TRUE(dialog.GetEditedType().shearZones.IsShearZoneModeOn());
    // The click itself checks sectionRadio, so after a No the dialog has to check elevationRadio
    // again.
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("elevationRadio")->isChecked());
}

TEST_F(BasementWallDialogTest, AWrongNumberIsRefusedOnOkWithItsTabInFrontAndTheTypeAsItWas)
{
    wall.shearZones.zones = {MbWallShearZone{.kind = 0, .fromHeight = 0, .toHeight = 1000, .diameter = 13,
                                             .spacing = 500, .spacing2 = 500}};
    const MbWallShearZoneSet before = wall.shearZones;
    CSetMbZWallDlg dialog(wall, &site.GetBuilding());
    Show(dialog);
    auto* shear = dialog.findChild<CSetMbZWallSub4Dlg*>();
    ASSERT_TRUE(shear);
    auto* tabs = dialog.findChild<QTabBar*>("pageTabs");
    const int shearTab = static_cast<int>(Tabs(dialog).indexOf(u"전단보강"_s));
    // Each case names the widget to search, the field, a text to refuse and the range in the
    // refusal. The ranges differ: a start may be 0, while an end, a spacing and the width must be
    // above 0, and the ratio takes any number and not just an integer.
    const struct {
        QWidget* within;
        const char* field;
        QString text;
        QString refusal;
    } cases[] = {
        {shear, "spacingList", u"abc"_s, u"0보다 크고 100000 이하인 정수"_s},
        {shear, "spacing2List", u"-1"_s, u"0보다 크고 100000 이하인 정수"_s},
        {shear, "startEdit", u"-1"_s, u"0~100000 사이의 정수"_s},
        {shear, "endEdit", u"abc"_s, u"0보다 크고 100000 이하인 정수"_s},
        {&dialog, "widthEdit", u"-1"_s, u"0보다 크고 100000 이하인 정수"_s},
        {&dialog, "leftRatioList", u"abc"_s, u"0~100000 사이의 수"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        tabs->setCurrentIndex(shearTab);
        auto* control = Find<QWidget>(*c.within, c.field);
        auto* list = qobject_cast<QComboBox*>(control);
        // A combo box is typed into through its inner line edit; the other fields are line edits
        // themselves.
        QLineEdit* edit = list ? list->lineEdit() : qobject_cast<QLineEdit*>(control);
        const QString original = edit->text();
        Type(*c.within, c.field, c.text);
        // Sent by hand, so that the field counts as finished without depending on a real change of
        // focus.
        emit edit->editingFinished();
        // Leaves the shear tab before ok, so that finding it in front afterwards proves that the
        // refusal brought it back.
        tabs->setCurrentIndex(0);
        Click(dialog, "ok");
        EXPECT_TRUE(dialog.isVisible());
        // The texts pile up over the cases, so the newest one is at the back. Only its end is
        // compared, which leaves the start of the message open.
        EXPECT_TRUE(prompts.Texts().back().endsWith(c.refusal + u"를 입력하십시오."_s))
            << prompts.Texts().back().toStdString();
        EXPECT_EQ(edit->text(), c.text);
        // The width and the left ratio are looked up in the dialog itself, so no tab is expected
        // to come forward for them.
        if (c.within == shear) {
            EXPECT_EQ(tabs->currentIndex(), shearTab) << "the refused field's tab comes forward";
        }
        const MbWallShearZoneSet& edited = dialog.GetEditedType().shearZones;
        EXPECT_EQ(edited.width, before.width);
        EXPECT_EQ(edited.leftRatio, before.leftRatio);
        const MbWallShearZone& zone = edited.zones[0];
        EXPECT_EQ(std::tie(zone.fromHeight, zone.toHeight, zone.spacing, zone.spacing2),
                  std::tie(before.zones[0].fromHeight, before.zones[0].toHeight, before.zones[0].spacing,
                           before.zones[0].spacing2));
        EXPECT_EQ(wall.shearZones.width, before.width);
        // Puts the accepted text back; otherwise the next ok would meet this case's wrong value as
        // well as its own.
        tabs->setCurrentIndex(shearTab);
        Type(*c.within, c.field, original);
        emit edit->editingFinished();
    }
}

TEST_F(BasementWallDialogTest, ATypeWithoutAWidthStaysASectionType)
{
    wall.shearZones.width = 0;
    CSetMbZWallDlg dialog(wall, &site.GetBuilding());
    Show(dialog);
    prompts.WillAnswer(Answer::Yes);
    Click(dialog, "elevationRadio");
    // The mode stays off even though the question was answered with Yes, because the width is 0.
    EXPECT_FALSE(dialog.GetEditedType().shearZones.IsShearZoneModeOn());
    EXPECT_EQ(Tabs(dialog).size(), 3);
}

TEST_F(BasementWallDialogTest, TheLeftRatioGivesTheRightOneAndTheRightAloneKeepsTheLeft)
{
    CSetMbZWallDlg dialog(wall, &site.GetBuilding());
    Show(dialog);
    Choose(dialog, "leftRatioList", u"L/4"_s);
    // The field holds two forms of value: "L/4" is kept as the fraction 0.25, while "1500" below
    // is kept as 1500.
    EXPECT_DOUBLE_EQ(dialog.GetEditedType().shearZones.leftRatio, 0.25);
    EXPECT_DOUBLE_EQ(dialog.GetEditedType().shearZones.rightRatio, 0.25);
    EXPECT_EQ(dialog.findChild<QComboBox*>("rightRatioList")->currentText(), u"L/4"_s);
    Choose(dialog, "rightRatioList", u"1500"_s);
    EXPECT_DOUBLE_EQ(dialog.GetEditedType().shearZones.leftRatio, 0.25);
    EXPECT_DOUBLE_EQ(dialog.GetEditedType().shearZones.rightRatio, 1500);
}

TEST_F(BasementWallDialogTest, ZonesAreAddedOnlyAfterACompleteOneAndCopyIt)
{
    CSetMbZWallDlg dialog(wall, &site.GetBuilding());
    Show(dialog);
    const std::vector<BasementWallPage*> pages = dialog.ShownPages();
    auto* shear = static_cast<CSetMbZWallSub4Dlg*>(pages[3]);
    dialog.ShowPage(3);
    shear->AddRecord();
    // A reference into the edited type, so the counts below follow each AddRecord without being
    // fetched again.
    const auto& zones = dialog.GetEditedType().shearZones.zones;
    ASSERT_EQ(zones.GetCount(), 1);
    EXPECT_EQ(zones[0].diameter, 13);
    EXPECT_EQ(zones[0].spacing, 500);
    EXPECT_EQ(zones[0].spacing2, 500);
    // The first zone has no heights yet.
    shear->AddRecord();
    EXPECT_EQ(zones.GetCount(), 1);
    Type(*shear, "startEdit", u"0"_s);
    Type(*shear, "endEdit", u"1200"_s);
    Choose(*shear, "diameterList", u"16"_s);
    shear->AddRecord();
    ASSERT_EQ(zones.GetCount(), 2);
    // The copy shows in the 16 of the zone before it; a zone with the starting values would have
    // 13.
    EXPECT_EQ(zones[1].diameter, 16);

    auto* horizontal = static_cast<BasementAddBarPage*>(pages[2]);
    dialog.ShowPage(2);
    horizontal->AddRecord();
    // The first bar has no heights, so this second call adds nothing and the count stays at 1.
    horizontal->AddRecord();
    EXPECT_EQ(dialog.GetEditedType().addHorzBars.GetCount(), 1);
    CheckLooks(dialog, u"basement-wall-shear"_s);
}

TEST_F(BasementWallDialogTest, APanelOverDifferentBarsWritesOnlyWhatIsTyped)
{
    // The bars differ in diameter, start and end, so a value carried over from one to the other
    // would show.
    wall.addVertBars = {MbWallAddBar{.diameter = 13, .fromHeight = 0, .toHeight = 1000},
                        MbWallAddBar{.diameter = 16, .fromHeight = 200, .toHeight = 1500}};
    CSetMbZWallDlg dialog(wall, &site.GetBuilding());
    Show(dialog);
    dialog.ShowPage(1);
    auto* vertical = static_cast<BasementAddBarPage*>(dialog.ShownPages()[1]);
    vertical->Grid().SelectRow(1);
    // The last argument adds the row to the selection; row 1 stays selected and the panel stands
    // for both bars.
    vertical->Grid().SelectRow(2, true, true);
    vertical->ShowPanel();
    // The diameters 13 and 16 have no common value, so the field is empty, and left empty it
    // changes neither bar.
    EXPECT_EQ(TextOf(*vertical, "diameterList"), QString());
    Type(*vertical, "startEdit", u"300"_s);
    // Return commits the typed start, which replaces 0 in the first bar and 200 in the second.
    QTest::keyClick(vertical->findChild<QLineEdit*>("startEdit"), Qt::Key_Return);
    const auto& bars = dialog.GetEditedType().addVertBars;
    EXPECT_EQ(bars[0].fromHeight, 300);
    EXPECT_EQ(bars[1].fromHeight, 300);
    EXPECT_EQ(bars[0].diameter, 13);
    EXPECT_EQ(bars[1].diameter, 16);
    EXPECT_EQ(bars[1].toHeight, 1500);
    CheckLooks(dialog, u"basement-wall-vertical"_s);
}

TEST_F(BasementWallDialogTest, TheWheelOverTheScrollViewMovesItAStepANotch)
{
    CSetMbZWallDlg dialog(wall, &site.GetBuilding());
    Show(dialog);
    dialog.findChild<QTabBar*>("viewTabs")->setCurrentIndex(1);
    auto* bar = dialog.findChild<QScrollBar*>("wallViewScroll");
    auto* view = dialog.findChild<QWidget*>("wallView");
    const int before = bar->value();
    const QPointF centre = view->mapToGlobal(view->rect().center());
    // An angle of 120 is one notch of a usual wheel, and a positive one turns away from the user,
    // which lowers the bar's value. The event goes to the dialog and not to the view, so the
    // dialog has to tell from the position that the pointer is over the view.
    QWheelEvent up(dialog.mapFromGlobal(centre), centre, {}, {0, 120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&dialog, &up);
    // This needs a bar that does not start at its minimum, where the value could not go down.
    EXPECT_EQ(bar->value(), before - 1);
}

TEST_F(BasementWallDialogTest, AVerticalBarFromTheDrawingRunsFromItsFloorsBasePointAndMustHaveALength)
{
    test::TestCad cad;
    cad.Add(drafter::Text{.text = u"B1F"_s, .position = {0, 0, 0}, .height = 200});
    CSetMbZWallDlg dialog(wall, &site.GetBuilding());
    auto* vertical = static_cast<BasementAddBarPage*>(dialog.ShownPages()[1]);
    // The first click is by the text "B1F" and gives the base floor -1. The next sets the base
    // point at y 3000, and the heights are measured from there: 3500.04 - 3000 is rounded to 500,
    // and 6000 - 3000 gives 3000. The clicks must be queued before AddAtCad, which takes them in
    // this order.
    cad.user.Click({50, 100}).Click({1000, 3000}).Click({1000, 3500.04}).Click({1000, 6000});
    cad.InCommand([&] { vertical->AddAtCad(cad.link); });
    const auto& bars = dialog.GetEditedType().addVertBars;
    ASSERT_EQ(bars.GetCount(), 1);
    EXPECT_EQ(bars[0].baseFloor, -1);
    EXPECT_EQ(bars[0].fromHeight, 500);
    EXPECT_EQ(bars[0].toHeight, 3000);
    EXPECT_EQ(bars[0].diameter, 10);
    EXPECT_TRUE(dialog.IsChanged());

    // The last point lies 200 across but only 90 up from the one before it, and no bar comes of
    // it.
    cad.user.Click({50, 100}).Click({1000, 3000}).Click({1000, 3500}).Click({1200, 3590});
    cad.InCommand([&] { vertical->AddAtCad(cad.link); });
    EXPECT_EQ(bars.GetCount(), 1);
}

} // namespace
} // namespace kestrane
