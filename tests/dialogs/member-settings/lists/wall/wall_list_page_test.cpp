/*
 * Tests the wall list page through its grid, its list, and the files and scan requests it gives
 * out. Walls are put into the building's stored list, Open loads them, and edits then stay in the
 * page's list until Apply. The grid has a header in row 0 and one row for each entry of a type, so
 * selections go by row while many checks go by type and entry. Scripts for modal windows and
 * answers for questions are set up before the call that needs them, since that call runs until the
 * windows are closed.
 */
#include "base/messages.h"
#include "dialogs/member-settings/lists/scan_formats.h"
#include "dialogs/member-settings/lists/schedule_commands.h"
#include "dialogs/member-settings/lists/wall/wall_list_page.h"
#include "platform/strings.h"
#include "records/typed_buffer.h"
#include "schedule/member_schedules.h"
#include "support/harness/paths.h"
#include "support/members/test_site.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"

#include <QCheckBox>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace test;

MbWallRebar Entry(int first, int last, int thickness)
{
    MbWallRebar entry;
    entry.InitDefault();
    // Follows InitDefault, so that the given floors and thickness are the ones that last.
    entry.SetFloorRange(first, last);
    entry.thickness = thickness;
    return entry;
}

// Entries go in as given, with no sorting and no check of their floors, so a test can also store
// entries that overlap.
MbWallType Wall(const QString& mark, std::initializer_list<MbWallRebar> entries)
{
    MbWallType type;
    type.Reset(mark);
    for (const MbWallRebar& entry : entries)
        type.rebars.Add(entry);
    return type;
}

// All types go into one buffer, so equal bytes mean the same types in the same order with the same
// written values.
QByteArray Bytes(const MbWallList& list)
{
    UcTypedBuffer buffer;
    for (const MbWallType& type : list)
        type.Write(buffer);
    return buffer.Serialize();
}

ModalScript::Step PickFromMenu(const QString& text)
{
    // The text is captured by value because the step runs after this function has returned. The
    // menu item is found by its full text and clicked at its centre, as a user would do it.
    return [text](QWidget& window) {
        auto& menu = static_cast<QMenu&>(window);
        for (QAction* action : menu.actions())
            if (action->text() == text)
                QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(action).center());
    };
}

class WallListPageTest : public ::testing::Test {
protected:
    WallListPageTest() : site({1, 2, 3, 4, 5, 6, 7}) {}

    BuildingObject& Building() { return site.GetBuilding(); }
    MbWallList& Stored() { return GetSchedules(Building().settings).walls; }

    void Open()
    {
        page.Load(&Building(), 0);
        page.resize(900, 600);
        Show(page);
    }
    // The first call clears the selection and the others add to it, so an empty list of rows
    // leaves nothing selected.
    void SelectRows(std::initializer_list<int> rows)
    {
        page.Grid().SelectRow(0, false);
        for (int row : rows)
            page.Grid().SelectRow(row, true, true);
    }
    // Starts below the header, so index 0 of the result is grid row 1.
    QStringList Column(int col) const
    {
        QStringList texts;
        for (int row = 1; row < page.Grid().GetRowCount(); ++row)
            texts.append(page.Grid().GetItemText(row, col));
        return texts;
    }
    /// Opens Add and answers the proposal with the floors.
    QString AddAt(const QString& floors)
    {
        QString proposed;
        // Capturing by reference works here because the script runs inside AddEntry, while both
        // strings still exist.
        ModalScript script({[&](QWidget& dialog) {
            proposed = TextOf(dialog, "markEdit");
            Type(dialog, "floorEdit", floors);
            Click(dialog, "ok");
        }});
        page.AddEntry();
        return proposed;
    }

    TestSite site;
    ScriptedPrompts prompts;
    WallListPage page;
};

TEST_F(WallListPageTest, AddProposesTheNextFreeMarkAfterTheSelectedType)
{
    Stored().AddCopy(Wall(u"W3"_s, {Entry(1, 1, 200)}));
    Stored().AddCopy(Wall(u"W4"_s, {Entry(1, 1, 200)}));
    Open();
    CheckLooks(page, u"wall_list_page"_s);
    SelectRows({});
    // With nothing selected the search begins at the first number, and W1 is free.
    EXPECT_EQ(AddAt(u"2"_s), u"W1"_s);
    SelectRows({1});
    // Row 1 is W3. The search goes on from there, finds W4 taken and stops at W5.
    EXPECT_EQ(AddAt(u"3"_s), u"W5"_s);
    // New types go to the end of the list, whichever row was selected.
    EXPECT_EQ(Column(1), (QStringList{u"W3"_s, u"W4"_s, u"W1"_s, u"W5"_s}));
    EXPECT_TRUE(page.IsModified());
}

TEST_F(WallListPageTest, AnEntryUnderAnExistingMarkGoesInFloorOrder)
{
    Stored().AddCopy(Wall(u"W1"_s, {Entry(1, 2, 200), Entry(5, 5, 200)}));
    Stored().AddCopy(Wall(u"W2"_s, {Entry(1, 7, 250)}));
    Open();
    ModalScript script({[](QWidget& dialog) {
        // Marks are matched without regard to case: "w1" finds W1, and the list still has two
        // types at the end.
        Type(dialog, "markEdit", u"w1"_s);
        Type(dialog, "floorEdit", u"3~4"_s);
        Type(dialog, "thicknessList", u"180"_s);
        Click(dialog, "ok");
    }});
    page.AddEntry();
    // Floors 3~4 fit between 1~2 and 5 of the same type, so the new row comes second and not last.
    EXPECT_EQ(Column(3), (QStringList{u"1~2"_s, u"3~4"_s, u"5"_s, u"1~7"_s}));
    EXPECT_EQ(Column(4), (QStringList{u"200"_s, u"180"_s, u"200"_s, u"250"_s}));
    // Column 0 numbers the types and not the rows: the three rows of W1 come under 1, and row 4
    // starts type 2.
    EXPECT_EQ(page.Grid().GetItemText(1, 0), u"1"_s);
    EXPECT_EQ(page.Grid().GetItemText(4, 0), u"2"_s);
    EXPECT_EQ(page.GetList().GetCount(), 2);
}

TEST_F(WallListPageTest, AnOverlappingNewEntryIsRefused)
{
    Stored().AddCopy(Wall(u"W1"_s, {Entry(3, 5, 200)}));
    Open();
    ModalScript script({[](QWidget& dialog) {
        Type(dialog, "markEdit", u"W1"_s);
        // Shares floor 5 with the stored 3~5; one common floor is enough for the refusal.
        Type(dialog, "floorEdit", u"5~7"_s);
        Click(dialog, "ok");
        // The refusal leaves the dialog open, so it has to be cancelled for AddEntry to return.
        Click(dialog, "cancel");
    }});
    page.AddEntry();
    EXPECT_EQ(prompts.Texts(), QStringList{GetMessageText(Message::FloorsOverlap)});
    EXPECT_EQ(page.GetList()[0].rebars.GetCount(), 1);
    EXPECT_FALSE(page.IsModified());
}

TEST_F(WallListPageTest, AnEntryMovedOntoTheFloorsOfAnotherEntryOfItsTypeIsRefused)
{
    Stored().AddCopy(Wall(u"W1"_s, {Entry(1, 2, 200), Entry(3, 5, 200)}));
    Open();
    SelectRows({1});
    {
        // Its own floors may stay.
        ModalScript script({[](QWidget& dialog) { Click(dialog, "ok"); }});
        page.ModifySelected();
    }
    EXPECT_TRUE(prompts.Texts().isEmpty());
    SelectRows({1});
    ModalScript script({[](QWidget& dialog) {
        // Lies inside the 3~5 of the second entry. The entry being changed is left out of the
        // comparison, and the others of its type are not.
        Type(dialog, "floorEdit", u"3~4"_s);
        Click(dialog, "ok");
        Click(dialog, "cancel");
    }});
    page.ModifySelected();
    EXPECT_EQ(prompts.Texts(), QStringList{GetMessageText(Message::FloorsOverlap)});
    EXPECT_EQ(page.GetList()[0].rebars[0].GetFloorRange(), std::make_pair(1, 2));
}

TEST_F(WallListPageTest, DeleteRemovesTheEntriesOfTheRowsAndTypesLeftEmpty)
{
    Stored().AddCopy(Wall(u"W1"_s, {Entry(1, 2, 200), Entry(3, 3, 210), Entry(4, 4, 220)}));
    Stored().AddCopy(Wall(u"W2"_s, {Entry(1, 1, 250)}));
    Open();
    // Rows 1 to 3 are the entries of W1 and row 4 is the only one of W2. Deleting rows 2 and 4
    // takes the 210 entry from W1 and leaves W2 empty, so W2 goes as a whole.
    SelectRows({2, 4});
    prompts.WillAnswer(Answer::Yes);
    page.DeleteSelected();
    EXPECT_EQ(prompts.Texts(), QStringList{GetMessageText(Message::DeleteSelectedItems)});
    ASSERT_EQ(page.GetList().GetCount(), 1);
    EXPECT_EQ(Column(4), (QStringList{u"200"_s, u"220"_s}));
    EXPECT_EQ(page.GetList()[0].mark, u"W1"_s);
}

TEST_F(WallListPageTest, ReversedFloorsRunFromTheLastFloorAndRowsStillHitTheirEntries)
{
    Stored().AddCopy(Wall(u"W1"_s, {Entry(1, 2, 200), Entry(3, 3, 210)}));
    Open();
    page.ReverseFloorOrder();
    EXPECT_EQ(Column(3), (QStringList{u"3"_s, u"1~2"_s}));
    // Row 1 now stands for floor 3, so the deletion has to take the 210 entry and leave the 200
    // one.
    SelectRows({1});
    prompts.WillAnswer(Answer::Yes);
    page.DeleteSelected();
    ASSERT_EQ(page.GetList()[0].rebars.GetCount(), 1);
    EXPECT_EQ(page.GetList()[0].rebars[0].thickness, 200);
}

TEST_F(WallListPageTest, BatchChangesTheThicknessOfEverySelectedRowAndIgnoresBadValues)
{
    Stored().AddCopy(Wall(u"W1"_s, {Entry(1, 2, 200), Entry(3, 3, 210)}));
    Stored().AddCopy(Wall(u"W2"_s, {Entry(1, 1, 250)}));
    Open();
    for (const QString& value : {u"0"_s, u"abc"_s, u"300"_s}) {
        SelectRows({1, 3});
        // With several rows selected ModifySelected first opens a menu and then a box for the
        // value, so the script needs two steps in that order.
        ModalScript script({PickFromMenu(u"두께 일괄변경"_s), [&](QWidget& box) {
                                Type(box, "value", value);
                                Click(box, "ok");
                            }});
        page.ModifySelected();
    }
    // Rows 1 and 3 take the 300, while the unselected row 2 keeps its 210.
    EXPECT_EQ(Column(4), (QStringList{u"300"_s, u"210"_s, u"300"_s}));
}

TEST_F(WallListPageTest, RenamingToAnotherTypesMarkIsRefused)
{
    Stored().AddCopy(Wall(u"W1"_s, {Entry(1, 1, 200)}));
    Stored().AddCopy(Wall(u"W2"_s, {Entry(1, 1, 200)}));
    Open();
    SelectRows({2});
    ModalScript script({[](QWidget& box) {
        // Differs from W1 only in case and still counts as the same mark, so W2 keeps its name.
        Type(box, "value", u"w1"_s);
        Click(box, "ok");
    }});
    page.RenameType();
    EXPECT_EQ(prompts.Texts(), QStringList{GetMessageText(Message::DuplicateItem)});
    EXPECT_EQ(page.GetList()[1].mark, u"W2"_s);
}

TEST_F(WallListPageTest, SingleTypesAreThoseOfOneThicknessNotAboveTheInput)
{
    Stored().AddCopy(Wall(u"W1"_s, {Entry(1, 2, 200), Entry(3, 3, 250)}));
    Stored().AddCopy(Wall(u"W2"_s, {Entry(1, 1, 180), Entry(2, 7, 180)}));
    Stored().AddCopy(Wall(u"W3"_s, {Entry(1, 1, 300)}));
    Open();
    ModalScript script(
        {PickFromMenu(u"입력한 두께 이하의 벽체를 싱글벽체로 일괄 변경합니다."_s), [](QWidget& box) {
             Type(box, "value", u"250"_s);
             Click(box, "ok");
         }});
    page.PressExtraButton(ExtraButton::Second);
    // The input is 250. W1 has nothing above it but two thicknesses, 200 and 250, so it stays
    // ordinary. W2 is 180 throughout and becomes a single-layer wall. W3 has one thickness, but
    // 300 is above the input.
    EXPECT_EQ(page.GetList()[0].layerKind, kOrdinaryWall);
    EXPECT_EQ(page.GetList()[1].layerKind, kSingleLayerWall);
    EXPECT_EQ(page.GetList()[2].layerKind, kOrdinaryWall);
    // W1 fills rows 1 and 2, W2 rows 3 and 4, and W3 row 5, so these are the first row of W2 and
    // the row of W3.
    EXPECT_EQ(page.Grid().GetItemText(3, 2), u"싱글"_s);
    EXPECT_EQ(page.Grid().GetItemText(5, 2), u"일반"_s);
}

TEST_F(WallListPageTest, ApplyWithoutAnEditKeepsTheListAndTheColumnOptions)
{
    MbWallRebar sheared = Entry(1, 7, 200);
    sheared.shearBar = 1302;
    sheared.uBar = 0;
    // Floor 2 is in both entries. A new entry like that would be refused, but one already stored
    // has to pass through the page unchanged.
    Stored().AddCopy(Wall(u"W1"_s, {sheared, Entry(2, 2, 210)}));
    // Set before Open, so that the page loads with both columns shown and Apply has to write the
    // same options back.
    Building().settings.Set(WallOption::WallScheduleShowUBar, 1);
    Building().settings.Set(WallOption::WallScheduleShowSAdd, 1);
    // Taken before Open, so a change made while loading would show as well as one made by Apply.
    const QByteArray before = Bytes(Stored());
    Open();
    CheckLooks(page, u"wall_list_page_with_columns"_s);
    EXPECT_FALSE(page.IsModified());
    EXPECT_TRUE(page.Apply());
    EXPECT_EQ(Bytes(Stored()), before);
    EXPECT_EQ(Building().settings.Get(WallOption::WallScheduleShowUBar), 1);
    EXPECT_EQ(Building().settings.Get(WallOption::WallScheduleShowSAdd), 1);
}

TEST_F(WallListPageTest, ExportThenImportOnThisPageGivesTheSameTypes)
{
    Stored().AddCopy(Wall(u"W7"_s, {Entry(1, 3, 200), Entry(4, 7, 180)}));
    const QByteArray before = Bytes(Stored());
    Open();
    const QString file = site.GetFolder() + u"/lists.lkm"_s;
    // The file and the answer are both queued first, because Export asks for them while it runs.
    prompts.WillChoose(file);
    prompts.WillAnswer(Answer::No);
    page.Export();
    ASSERT_TRUE(QFile::exists(file));
    // Empties the page's list, so that the types compared below can only come from the file. The
    // grid does not follow a direct change of the list, hence the Refill.
    page.EditedList().Clear();
    page.Refill(false);

    prompts.WillChoose(file);
    ModalScript script({[](QWidget& box) {
        // Takes the second radio button by its place among the box's children, so this depends on
        // the order in which the box creates them.
        box.findChildren<QRadioButton*>().at(1)->click();
        static_cast<QDialog&>(box).accept();
    }});
    page.Import(false);
    EXPECT_EQ(Bytes(page.GetList()), before);
    EXPECT_TRUE(page.IsModified());
}

TEST_F(WallListPageTest, TheWorkbookExportOffersWorkbooksAndTabbedText)
{
    Stored().AddCopy(Wall(u"W7"_s, {Entry(1, 3, 200)}));
    Open();
    const QString file = site.GetFolder() + u"/wall.tab"_s;
    prompts.WillChoose(file);
    page.ExportExcel();
    // Counted before the second export below, which asks for a file again.
    ASSERT_EQ(prompts.FilePrompts().size(), 1u);
    // Pairs of a description and its patterns, as every file question of the program takes them.
    EXPECT_EQ(prompts.FilePrompts()[0].filter, u"Excel Files(*.xlsx)|*.xlsx|Tabled Files(*.tab)|*.tab||"_s);
    EXPECT_TRUE(QFile::exists(file));

    // A workbook read by another reader holds the list's numbers as numbers.
    const QString book = site.GetFolder() + u"/wall.xlsx"_s;
    prompts.WillChoose(book);
    page.ExportExcel();
    QProcess python;
    // The script prints the text cells that look like numbers, such as "1,200" or "12.5", and then
    // whether the number 200 is among the cells. "[] True" thus means that no number was stored as
    // text and that the thickness is a real number. The error output is added to the comparison,
    // so a script that fails shows its reason there.
    python.start(test::PythonPath(), {u"-c"_s, uR"(
import re, sys, openpyxl
looks = re.compile(r'-?[0-9][0-9,]*([.][0-9]+)?$')
cells = [c.value for row in openpyxl.load_workbook(sys.argv[1]).active.iter_rows() for c in row]
print([v for v in cells if isinstance(v, str) and looks.match(v)], 200 in cells)
)"_s,
                                      book});
    ASSERT_TRUE(python.waitForFinished());
    EXPECT_EQ(QString::fromUtf8(python.readAllStandardOutput() + python.readAllStandardError()).trimmed(),
              u"[] True"_s);
}

TEST_F(WallListPageTest, TheBoxFormatOffersTheBoxColourWhichTheScanTakesAndTheNextGalleryShows)
{
    std::vector<ScheduleScanRequest> started;
    // Stands in for the scan and keeps each request. It refers to the local vector, so it must be
    // replaced before the test ends.
    InstallScheduleServices({.startScan = [&started](const ScheduleScanRequest& request) {
        started.push_back(request);
        return true;
    }});
    Open();
    QStringList captions;
    bool designateShown = false;
    const auto toBoxes = [&](QWidget& sheet) {
        // Reads a caption and then moves on, four times, which ends on the fifth format; its
        // caption is read after the loop. One step back then gives the fourth, the one with the
        // check box for the colour.
        for (int i = 0; i < 4; ++i) {
            captions.append(TextOf(sheet, "formatCaption"));
            Click(sheet, "nextFormatButton");
        }
        captions.append(TextOf(sheet, "formatCaption"));
        Click(sheet, "prevFormatButton");
        designateShown = Find<QCheckBox>(sheet, "designateCheck")->isVisible();
        CheckLooks(sheet, u"scan_format_gallery_colour"_s);
        Click(sheet, "designateCheck");
        Click(sheet, "ok");
    };
    {
        ModalScript script({toBoxes});
        Click(page, "scanButton");
    }
    EXPECT_EQ(captions, (QStringList{u"일람표 형식1"_s, u"일람표 형식2"_s, u"일람표 형식3"_s,
                                     u"일람표 형식4"_s, u"Excel Import"_s}));
    EXPECT_TRUE(designateShown);
    ASSERT_EQ(started.size(), 1u);
    // The request counts formats from 0, one less than the constant.
    EXPECT_EQ(started[0].format, kWallColourFormat - 1);
    // Picked on the screen, in the colour that the boxes had.
    EXPECT_EQ(started[0].option, -kDefaultScanColour);

    bool designated = false;
    {
        ModalScript script({[&](QWidget& sheet) {
            // No button is pressed to reach the format: the sheet opens on the one used last, with
            // the box still checked. Rejecting it must not start a second scan.
            designated = Find<QCheckBox>(sheet, "designateCheck")->isChecked();
            static_cast<QDialog&>(sheet).reject();
        }});
        Click(page, "scanButton");
    }
    EXPECT_TRUE(designated);
    EXPECT_EQ(started.size(), 1u);
    // The services, the colour and the format outlive the page, so they are put back here for the
    // tests that run later in the same process.
    InstallScheduleServices({});
    RememberedScanColour() = kDefaultScanColour;
    RememberedScanFormat(MemberKind::Wall) = 0;
}

} // namespace
} // namespace kestrane
