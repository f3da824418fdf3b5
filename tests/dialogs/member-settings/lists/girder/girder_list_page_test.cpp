/*
 * Tests the girder list page as a whole: adding, checking, deleting, applying, saving, exporting
 * and importing types. The page works on its own list, loaded from the building, and the
 * building's list changes only on Apply(). An edit refused by a check stays open, so a test can
 * correct one field and accept again. GetState() is 0 with nothing to apply and 1 after a
 * confirmed change, while a new type being entered gives 100.
 */
#include "base/messages.h"
#include "dialogs/member-settings/lists/girder/girder_list_page.h"
#include "platform/strings.h"
#include "records/typed_buffer.h"
#include "support/members/test_site.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace test;

class GirderListPageTest : public ::testing::Test {
protected:
    GirderListPageTest() : site({1, 2, 3, 4, 5, 6, 7}) {}

    BuildingObject& Building() { return site.GetBuilding(); }
    const MbGirderList& StoredGirders() { return GetSchedules(Building().settings).girders; }
    void AddDefaultGirder(const QString& mark)
    {
        MbGirderType type;
        type.Reset(mark, 1, static_cast<int>(GirderArrangement::Full));
        GetSchedules(Building().settings).girders.AddCopy(type);
    }

    // The page comes from the test, which can thus choose its mode, enter the wizard or store
    // girders before Load reads the building.
    void Open(CSetMbGirderDlg& page)
    {
        page.Load(&Building(), 0);
        page.resize(900, 560);
        Show(page);
    }

    /// New, with the mark and floors typed over the proposed ones unless empty, then OK.
    void AddType(CSetMbGirderDlg& page, const QString& mark, const QString& floors)
    {
        Click(page, "newButton");
        // An empty text leaves the page's proposal in the field, so repeated calls give G1, G2 and
        // so on without a clash.
        if (!mark.isEmpty())
            Type(page, "markEdit", mark);
        if (!floors.isEmpty())
            Type(page, "floorEdit", floors);
        Click(page, "acceptButton");
    }

    TestSite site;
    ScriptedPrompts prompts;
};

TEST_F(GirderListPageTest, NewProposesTheUsualGirderUnderAFreeMark)
{
    CSetMbGirderDlg page;
    Open(page);
    Click(page, "newButton");
    EXPECT_EQ(TextOf(page, "markEdit"), u"G1"_s);
    EXPECT_EQ(TextOf(page, "widthEdit"), u"500"_s);
    EXPECT_EQ(TextOf(page, "depthEdit"), u"700"_s);
    EXPECT_EQ(page.GetState(), 100);
    CheckLooks(page, u"girder_list_page_new"_s);
    Click(page, "acceptButton");
    ASSERT_EQ(page.GetList().GetCount(), 1);
    EXPECT_EQ(page.GetList()[0].width, 500);
    EXPECT_EQ(page.GetList()[0].depth, 700);
    EXPECT_EQ(page.GetState(), 1);

    // G1 has been taken by the accepted type, so the next free mark is proposed.
    Click(page, "newButton");
    EXPECT_EQ(TextOf(page, "markEdit"), u"G2"_s);
    CheckLooks(page, u"girder_list_page"_s);
}

TEST_F(GirderListPageTest, RefusesAMarkWhoseFloorsClash)
{
    CSetMbGirderDlg page;
    Open(page);
    AddType(page, u"G1"_s, u"3~5"_s);
    ASSERT_EQ(page.GetList().GetCount(), 1);

    // Floors 5~7 share floor 5 with the stored 3~5, which is a clash. Exactly 3~5 gets a different
    // message, as a duplicate item. With 6~7 no floor is shared, so the same mark may be used
    // twice.
    AddType(page, u"G1"_s, u"5~7"_s);
    EXPECT_EQ(page.GetEditMode(), MemberListPage::EditMode::Adding);
    EXPECT_EQ(prompts.Texts().value(0), GetMessageText(Message::DuplicateFloor));
    // The refused edit is still open, so the floors are retyped without pressing New again.
    Type(page, "floorEdit", u"3~5"_s);
    Click(page, "acceptButton");
    EXPECT_EQ(prompts.Texts().value(1), GetMessageText(Message::DuplicateItem));
    Type(page, "floorEdit", u"6~7"_s);
    Click(page, "acceptButton");
    EXPECT_EQ(page.GetEditMode(), MemberListPage::EditMode::Browse);
    EXPECT_EQ(page.GetList().GetCount(), 2);
}

TEST_F(GirderListPageTest, ABadFloorTextKeepsTheEditOpen)
{
    CSetMbGirderDlg page;
    Open(page);
    AddType(page, {}, u"1~PIT"_s);
    EXPECT_EQ(page.GetEditMode(), MemberListPage::EditMode::Adding);
    EXPECT_EQ(prompts.Texts().value(0), GetMessageText(Message::BadFloorRange));
    Click(page, "cancelButton");
    EXPECT_EQ(page.GetList().GetCount(), 0);
    // The single row left is the header; the row shown for the new type has gone with the
    // cancelled edit.
    EXPECT_EQ(page.Grid().GetRowCount(), 1);
}

TEST_F(GirderListPageTest, ApplyWritesTheListThatTheBuildingFileKeeps)
{
    CSetMbGirderDlg page;
    Open(page);
    AddType(page, {}, {});
    AddType(page, {}, u"2~4"_s);
    // Accepted types are so far in the page's list alone. Apply() copies them into the building,
    // and Save() then writes the building to its folder.
    EXPECT_TRUE(StoredGirders().IsEmpty());
    ASSERT_TRUE(page.Apply());
    EXPECT_EQ(page.GetState(), 0);
    ASSERT_TRUE(Building().Save());

    // A second object reads the folder afresh, so what is checked below comes from the file and
    // not from memory.
    BuildingObject reread(Building().GetFolder());
    const FileResult result = reread.Load();
    ASSERT_TRUE(result) << static_cast<int>(result.status) << result.dropped.join(u",").toStdString();
    const MbGirderList& girders = GetSchedules(reread.settings).girders;
    ASSERT_EQ(girders.GetCount(), 2);
    EXPECT_EQ(girders[0].mark, u"G1"_s);
    EXPECT_EQ(girders[1].mark, u"G2"_s);
    EXPECT_EQ(girders[1].floors.Format(), u"2~4"_s);
    EXPECT_EQ(girders[1].width, 500);
}

TEST_F(GirderListPageTest, DeleteRemovesTheTypesOfTheSelectedRows)
{
    CSetMbGirderDlg page;
    Open(page);
    for (int i = 0; i < 5; ++i)
        AddType(page, {}, {});
    page.Grid().SelectRow(3);
    // Adds row 5 to the selection without taking in row 4, so G3 and G5 go and G4 stays.
    page.Grid().SelectRow(5, true, true);
    prompts.WillAnswer(Answer::Yes);
    Click(page, "deleteButton");
    QStringList marks;
    for (const MbGirderType& type : page.GetList())
        marks.append(type.mark);
    EXPECT_EQ(marks, (QStringList{u"G1"_s, u"G2"_s, u"G4"_s}));
    // After the delete, the row just above the first deleted one is selected, here row 2 with G2.
    EXPECT_EQ(page.Grid().GetSelectedRows(), std::vector<int>{2});
}

TEST_F(GirderListPageTest, ALintelListStartsWithAFixedFloorSet)
{
    // In this mode New proposes a mark, width and depth of its own, and the floors cannot be
    // typed.
    CSetMbGirderDlg page(GirderListMode::Lintels);
    Open(page);
    Click(page, "newButton");
    EXPECT_EQ(TextOf(page, "markEdit"), u"LB1"_s);
    EXPECT_EQ(TextOf(page, "widthEdit"), u"200"_s);
    EXPECT_EQ(TextOf(page, "depthEdit"), u"500"_s);
    EXPECT_TRUE(Find<QLineEdit>(page, "floorEdit")->isReadOnly());
    EXPECT_TRUE(page.GetBuffer().IsLintel());
}

TEST_F(GirderListPageTest, ANewRowShowsItsFloorsWhileItIsEdited)
{
    CSetMbGirderDlg page;
    Open(page);
    Click(page, "newButton");
    // The type has not been accepted yet, but its row already shows the proposed mark and floor.
    EXPECT_EQ(page.Grid().GetItemText(1, 1), u"G1"_s);
    EXPECT_EQ(page.Grid().GetItemText(1, 2), u"1"_s);
}

TEST_F(GirderListPageTest, ATypeWhoseRowsDisagreeWithTheDrawnScheduleSaysSo)
{
    MbGirderType scanned;
    scanned.Reset(u"G1"_s, 1, static_cast<int>(GirderArrangement::Full));
    scanned.SetScannedTotal(0, GirderFace::Top, 4);
    scanned.SetScannedTotal(0, GirderFace::Bottom, 4);
    GetSchedules(Building().settings).girders.AddCopy(scanned);
    scanned.mark = u"G2"_s;
    // G1 carries scanned totals of 4 and 4, which match its rows. For G2 the bottom total becomes
    // 5 while the bars stay the same, and that difference has to bring up the notice.
    scanned.SetScannedTotal(0, GirderFace::Bottom, 5);
    GetSchedules(Building().settings).girders.AddCopy(scanned);
    CSetMbGirderDlg page;
    Open(page);
    const auto* notice = Find<QLabel>(page, "noticeLabel");
    EXPECT_FALSE(notice->isVisible());
    ClickGridCell(page.Grid(), 2, 1);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->text(), GetMessageText(Message::MainBarCountShapeMismatch));
}

TEST_F(GirderListPageTest, TheStirrupTabOfATypeWithoutEndBarsGoesBackToTheBarData)
{
    MbGirderType bare;
    bare.Reset(u"G9"_s, 1, static_cast<int>(GirderArrangement::Full));
    // A full girder is described by section 0, so clearing its rows leaves the type without main
    // bars.
    for (int row = 0; row < kGirderRowCount; ++row)
        bare.SetBarCount(0, row, 0);
    GetSchedules(Building().settings).girders.AddCopy(bare);
    AddDefaultGirder(u"G1"_s);
    CSetMbGirderDlg page;
    Open(page);
    auto* tabs = Find<QTabWidget>(page, "typeTabs");
    ClickGridCell(page.Grid(), 2, 1);
    tabs->setCurrentIndex(1);
    // The page would leave the tab with a delay, so an immediate check would pass even if it were
    // about to do so.
    QTest::qWait(300);
    EXPECT_EQ(tabs->currentIndex(), 1) << "a type with bars keeps the tab";
    ClickGridCell(page.Grid(), 1, 1);
    // Setting the index that is already current emits no signal, so the tab first goes to 0 to
    // make sure that opening tab 1 is noticed.
    tabs->setCurrentIndex(0);
    tabs->setCurrentIndex(1);
    // The page goes back from within the event loop and not inside setCurrentIndex, so the test
    // has to wait for it.
    WaitUntil([tabs] { return tabs->currentIndex() == 0; });
    EXPECT_EQ(tabs->currentIndex(), 0);
}

TEST_F(GirderListPageTest, TheScanWizardShowsOnlyTheBarData)
{
    CSetMbGirderDlg page;
    // Wizard mode is entered before the page is loaded and shown, and it leaves just the first tab
    // visible.
    page.EnterWizard(0);
    Open(page);
    const auto* tabs = Find<QTabWidget>(page, "typeTabs");
    EXPECT_EQ(tabs->tabText(0), u"배근정보"_s);
    EXPECT_FALSE(tabs->isTabVisible(1));
    EXPECT_FALSE(tabs->isTabVisible(2));
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

TEST_F(GirderListPageTest, ExportThenImportOnThisPageGivesTheSameTypes)
{
    MbGirderType type;
    type.Reset(u"G7"_s, 2, static_cast<int>(GirderArrangement::ThreeSections));
    // Values set apart from the defaults, so that a field lost on the way through the file would
    // change the bytes compared at the end.
    type.SetBarCount(2, kBottomRow1, 6);
    type.outerEndMarks = u"G3,G4"_s;
    GetSchedules(Building().settings).girders.AddCopy(type);
    CSetMbGirderDlg page;
    Open(page);
    const QString file = site.GetFolder() + u"/lists.lkm"_s;
    // The file name and the answer are queued first because Export() asks for them while it runs.
    prompts.WillChoose(file);
    prompts.WillAnswer(Answer::No);
    page.Export();
    ASSERT_TRUE(QFile::exists(file));

    prompts.WillChoose(file);
    ModalScript script({[](QWidget& box) {
        // The second choice in the import box makes the file's types replace the present ones. The
        // list therefore still holds one type, and the state of 1 marks the import as a change yet
        // to be applied.
        box.findChildren<QRadioButton*>().at(1)->click();
        static_cast<QDialog&>(box).accept();
    }});
    page.Import(false);
    ASSERT_EQ(page.GetList().GetCount(), 1);
    UcTypedBuffer before, after;
    type.Write(before);
    page.GetList()[0].Write(after);
    EXPECT_EQ(after.Serialize(), before.Serialize());
    EXPECT_EQ(page.GetState(), 1);
}

} // namespace
} // namespace kestrane
