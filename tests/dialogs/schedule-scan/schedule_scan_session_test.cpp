/*
 * Follows scanned members on their way into the building: types in a session's scratch list are
 * moved to the building's schedules by a transfer, which overwrites, keeps or refuses. Other tests
 * drive a session through the wizard window, covering the compare mode, edits on the page and a
 * mode that just hands back a choice. Some start earlier, with a table or wall boxes picked in a
 * test drawing by queued clicks. The fixture holds the building, its schedules and the scripted
 * prompts that all of them work on.
 */
#include "dialogs/schedule-scan/schedule_scan_session.h"
#include "dialogs/schedule-scan/schedule_scan_wizard.h"
#include "dialogs/member-settings/lists/column/column_list_pages.h"
#include "dialogs/member-settings/lists/girder/girder_list_pages.h"
#include "dialogs/member-settings/lists/wall/wall_list_pages.h"
#include "dialogs/member-settings/lists/member_list_page.h"

#include "base/messages.h"
#include "cadlink/cad_link.h"
#include "core/progress_displays.h"
#include "records/link_modes.h"
#include "model/building_object.h"
#include "platform/strings.h"
#include "schedule/member_schedules.h"
#include "support/cad/test_cad.h"
#include "support/members/test_site.h"
#include "support/prompts/scripted_prompts.h"

#include <QLineEdit>
#include <QProcessEnvironment>
#include <QPushButton>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

FloorSet Floors(int first, int last)
{
    FloorSet floors;
    floors.SetRange(first, last);
    return floors;
}

// Makes a square column. Reset runs before the floors and sizes are filled in, so nothing it sets
// can replace the values given here.
MbColumnType Column(const QString& mark, int first, int last, int size)
{
    MbColumnType type;
    type.Reset(mark, first);
    type.floors = Floors(first, last);
    type.sizeX = type.sizeY = size;
    return type;
}

// The range stays empty, so cells made here differ in their bounds alone. Callers pass the larger
// y as the top, as in CellAt(0, 100, 100, 0).
SourceCell CellAt(double left, double top, double right, double bottom)
{
    return {.range = {}, .bounds = {{left, top, 0}, {right, bottom, 0}}};
}

constexpr double kBoxRow = 400;
constexpr double kBoxColumn = 1000;
// The tests also pass this colour as the scan option: negative when the boxes are picked one by
// one, positive when they are looked for within a selection.
constexpr int kBoxLineColour = 1;

/// A wall's box at `left`: vertical bars under "V" and horizontal bars under "H", each with a floor and a
/// bar column, its lines in one colour.
void DrawWallBox(test::TestCad& cad, double left, const QString& verticalBars)
{
    // Appended with properties of its own, because the boxes are later recognised by the colour of
    // their lines; the texts need none.
    const auto line = [&](double x1, double y1, double x2, double y2) {
        cad.Db().Append({drafter::Line{{left + x1, y1, 0}, {left + x2, y2, 0}}, {.color = kBoxLineColour}});
    };
    // Five lines bound four rows of 400. The second and fourth begin at x 1000 instead of 0, which
    // leaves the first column undivided from y 0 to -800 and from -800 to -1600.
    for (int row = 0; row <= 4; ++row) {
        // The labels span two rows each.
        line(row == 1 || row == 3 ? kBoxColumn : 0, -row * kBoxRow, 3 * kBoxColumn, -row * kBoxRow);
    }
    for (int column = 0; column <= 3; ++column)
        line(column * kBoxColumn, 0, column * kBoxColumn, -4 * kBoxRow);
    // A text starts 100 in from the left line and 100 above the lower line of its cell: row 1,
    // column 2 of a box at 0 gives (2100, -700).
    const auto text = [&](int row, int column, const QString& value) {
        cad.Add(drafter::Text{.text = value,
                              .position = {left + column * kBoxColumn + 100, -(row + 1) * kBoxRow + 100, 0},
                              .height = 100});
    };
    text(0, 0, u"V"_s);
    text(0, 1, u"1~2"_s);
    // The bars that differ between boxes stand in the row for floors 1 to 2, so a test has to look
    // them up on one of these floors and not on 3.
    text(0, 2, verticalBars);
    text(1, 1, u"3"_s);
    text(1, 2, u"HD10@200"_s);
    text(2, 0, u"H"_s);
    text(2, 1, u"1~3"_s);
    text(2, 2, u"HD10@300"_s);
}

// Each comparison adds 1 or 0. The tests use the count to see how many outlines stand on the
// temporary layer.
int CountOnLayer(test::TestCad& cad, const QString& layer)
{
    int count = 0;
    for (const drafter::ObjectId id : cad.Db().Entities())
        count += cad.Db().Find(id)->properties.layer == layer;
    return count;
}

class ScheduleScanSessionTest : public testing::Test {
protected:
    // Registers the list pages of the three kinds for which a wizard is opened below. The footing
    // and slab tests work on the session alone.
    ScheduleScanSessionTest()
    {
        RegisterGirderListPages();
        RegisterColumnListPages();
        RegisterWallListPages();
    }

    // Declared before the references that follow, since they point into it and are initialised in
    // this order.
    TestSite site;
    BuildingObject& building = site.GetBuilding();
    MemberSchedules& target = GetSchedules(building.settings);
    ScriptedPrompts prompts;

    // Returns a reference into the session, so what a test adds here is what the session will
    // transfer.
    MemberSchedules& Scratch(ScheduleScanSession& session) { return GetSchedules(session.Scratch().settings); }

    /// A girder scan that read one girder.
    std::unique_ptr<ScheduleScanSession> GirderSession(const QString& mark)
    {
        // Made on the heap because the wizard takes the session over by moving the pointer.
        auto session = std::make_unique<ScheduleScanSession>(MemberKind::Girder, 0, building);
        MbGirderType type;
        type.Reset(mark, 1);
        Scratch(*session).girders.AddCopy(type);
        return session;
    }
};

TEST_F(ScheduleScanSessionTest, AnExistingNameIsOverwrittenOrKeptInTheScratchList)
{
    for (const DuplicatePolicy policy : {DuplicatePolicy::Overwrite, DuplicatePolicy::KeepExisting}) {
        // Both rounds share one building, so the list is emptied to start each from the single
        // column of size 500.
        target.columns.Clear();
        target.columns.AddCopy(Column(u"C1"_s, 1, 3, 500));
        ScheduleScanSession session(MemberKind::Column, 0, building);
        // This one matches the existing C1 although the case differs, and its floors are the same.
        // The next has the same mark but floors 4 to 5, so it is a type of its own and goes over
        // under either policy.
        Scratch(session).columns.AddCopy(Column(u"c1"_s, 1, 3, 800));
        Scratch(session).columns.AddCopy(Column(u"C1"_s, 4, 5, 700));

        const TransferResult result = session.Transfer(policy);
        EXPECT_FALSE(result.refused);
        ASSERT_EQ(target.columns.GetCount(), 2);
        EXPECT_EQ(target.columns[1].floors, Floors(4, 5));
        const bool overwrite = policy == DuplicatePolicy::Overwrite;
        EXPECT_EQ(target.columns[0].sizeX, overwrite ? 800 : 500);
        // Overwriting empties the scratch list, while a column held back by KeepExisting stays
        // there and is not lost.
        ASSERT_EQ(session.GetScannedCount(), overwrite ? 0 : 1);
        if (!overwrite) {
            EXPECT_EQ(session.GetScanned(0)->mark, u"c1"_s);
        }
    }
}

TEST_F(ScheduleScanSessionTest, AFootingIsFoundByItsTrimmedMarkInAnyCase)
{
    MbFootType existing;
    existing.Reset(FootingKind::Isolated);
    existing.mark = u"F1 "_s;
    existing.lx = 1000;
    target.isolatedFootings.AddCopy(existing);
    ScheduleScanSession session(MemberKind::IsolatedFooting, 0, building);
    // A copy of the existing footing, so the two differ just in lx and in the mark: "f1" against
    // "F1" with a blank behind it.
    MbFootType scanned = existing;
    scanned.mark = u"f1"_s;
    scanned.lx = 2400;
    Scratch(session).isolatedFootings.AddCopy(scanned);
    session.Transfer(DuplicatePolicy::Overwrite);
    // Marks that did not match would have left two footings here instead of one with the new lx.
    ASSERT_EQ(target.isolatedFootings.GetCount(), 1);
    EXPECT_EQ(target.isolatedFootings[0].lx, 2400);
}

TEST_F(ScheduleScanSessionTest, RefusedTransfersChangeNothing)
{
    {
        ScheduleScanSession session(MemberKind::Wall, 0, building);
        MbWallType wall;
        // A mark made of a blank counts as no mark at all.
        wall.Reset(u" "_s);
        Scratch(session).walls.AddCopy(wall);
        // Compared with a count taken beforehand, so the test does not depend on the walls the
        // site starts with.
        const int before = target.walls.GetCount();
        const TransferResult result = session.Transfer(DuplicatePolicy::Overwrite);
        EXPECT_TRUE(result.refused);
        EXPECT_EQ(result.message, GetMessageText(Message::MemberWithoutMark));
        EXPECT_EQ(target.walls.GetCount(), before);
        EXPECT_EQ(session.GetScannedCount(), 1);
    }
    {
        ScheduleScanSession session(MemberKind::Slab, 0, building);
        MbSlabType slab;
        slab.InitNew(u"S1"_s);
        // This letter makes the transfer refuse the slab as one whose type is unset, although its
        // mark is fine.
        slab.letter = u'Z';
        Scratch(session).slabs.AddCopy(slab);
        const TransferResult result = session.Transfer(DuplicatePolicy::Overwrite);
        EXPECT_TRUE(result.refused);
        EXPECT_EQ(result.message, GetMessageText(Message::SlabTypeUnset));
        EXPECT_EQ(session.GetScannedCount(), 1);
    }
}

TEST_F(ScheduleScanSessionTest, AGirderWithBarsOfNoStandardSizeStaysInTheScratchList)
{
    ScheduleScanSession session(MemberKind::Girder, 0, building);
    MbGirderType good;
    good.Reset(u"G1"_s, 1);
    // Given a value here so that the end of the test can show it does not travel into the building
    // with the girder.
    good.scannedTotals.emplace();
    MbGirderType odd = good;
    odd.mark = u"G2"_s;
    // A single odd diameter, on the stirrups alone, is enough to hold the whole girder back.
    odd.stirrupBar.diameter = 11;
    Scratch(session).girders.AddCopy(good);
    Scratch(session).girders.AddCopy(odd);
    // The second round works on what the first left: G1 has already gone over, and G2 is held back
    // again with the same message under the other policy.
    for (const DuplicatePolicy policy : {DuplicatePolicy::Overwrite, DuplicatePolicy::KeepExisting}) {
        const TransferResult result = session.Transfer(policy);
        EXPECT_EQ(result.message, GetMessageText(Message::InvalidBarSize));
        ASSERT_EQ(session.GetScannedCount(), 1);
        EXPECT_EQ(session.GetScanned(0)->mark, u"G2"_s);
    }
    // Asserted because the last check dereferences the girder found.
    ASSERT_NE(target.girders.FindMark(u"G1"), nullptr);
    EXPECT_EQ(target.girders.FindMark(u"G2"), nullptr);
    EXPECT_FALSE(target.girders.FindMark(u"G1")->scannedTotals);
}

TEST_F(ScheduleScanSessionTest, MarksAndRegionsAreChecked)
{
    ScheduleScanSession session(MemberKind::Column, 0, building);
    MbColumnList& columns = Scratch(session).columns;
    for (const auto& [mark, cell] :
         {std::pair{u"C1"_s, CellAt(0, 100, 100, 0)}, {u"W1"_s, CellAt(100, 100, 200, 0)},
          {u"G1"_s, CellAt(0, 100, 100, 0)}}) {
        MbColumnType type = Column(mark, 1, 1, 500);
        type.sourceCells.Add(cell);
        columns.AddCopy(type);
    }
    // In a column session C1 passes, while W1 and G1 are counted as bad.
    EXPECT_EQ(session.CountBadMarks(), 2);
    // Side by side, and on the same cell: no overlap.
    EXPECT_FALSE(session.HasOverlappingRegions());
    MbColumnType across = Column(u"C9"_s, 1, 1, 500);
    // Covers x 50 to 150 and y 50 to 150, so it cuts into the cells at x 0 to 100 and 100 to 200
    // without coinciding with either.
    across.sourceCells.Add(CellAt(50, 150, 150, 50));
    columns.AddCopy(across);
    EXPECT_TRUE(session.HasOverlappingRegions());
}

TEST_F(ScheduleScanSessionTest, AWizardWhoseTypesCannotBeSentStaysOpenWithThem)
{
    UcCadLink link;
    auto session = std::make_unique<ScheduleScanSession>(MemberKind::Wall, 0, building);
    MbWallType wall;
    wall.Reset(QString());
    // Filled before the session is moved into the wizard, because the local pointer is empty
    // afterwards; later checks go through wizard.Session().
    GetSchedules(session->Scratch().settings).walls.AddCopy(wall);
    CSetMbListScanDlg wizard(std::move(session), link, {.kind = MemberKind::Wall, .target = &building});
    wizard.show();
    // Agrees to the question put on closing. The transfer is then refused for the missing mark,
    // and closing anyway would lose the wall.
    prompts.WillAnswer(Answer::Yes);
    wizard.reject();
    EXPECT_TRUE(wizard.isVisible());
    EXPECT_EQ(wizard.Session().GetScannedCount(), 1);
    EXPECT_TRUE(prompts.Texts().contains(GetMessageText(Message::MemberWithoutMark)));
}

TEST_F(ScheduleScanSessionTest, ASelectionThatIsNoTableChangesNothingAndSaysSo)
{
    test::TestCad cad;
    // One line and one text make no grid, although the window below encloses both.
    cad.Add(drafter::Line{{0, 0, 0}, {1000, 0, 0}});
    cad.Add(drafter::Text{.text = u"G1"_s, .position = {100, 100, 0}, .height = 100});
    const int before = target.girders.GetCount();
    cad.user.Click({-500, -500}).Click({2000, 1000}).Enter();
    CSetMbListScanDlg* wizard = cad.FromCommand([&] {
        return OpenMbListScan({.kind = MemberKind::Girder, .mode = 0, .target = &building}, cad.link);
    });
    EXPECT_EQ(wizard, nullptr);
    EXPECT_EQ(target.girders.GetCount(), before);
    // Checks that the user was told something, without fixing which message it was.
    EXPECT_FALSE(prompts.Texts().isEmpty());
}

TEST_F(ScheduleScanSessionTest, WallBoxesPickedInTheDrawingOpenTheWizardWithTheirWalls)
{
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "ended with Escape" : "ended with Enter");
        test::TestCad cad;
        DrawWallBox(cad, 0, u"HD13@200"_s);
        DrawWallBox(cad, 5000, u"HD16@150"_s);
        const double right = 3 * kBoxColumn;
        const double bottom = -4 * kBoxRow;
        // Two opposite corners pick one box, so four clicks pick two: (0, 0) to (3000, -1600) and
        // (5000, 0) to (8000, -1600).
        cad.user.Click({0, 0}).Click({right, bottom}).Click({5000, 0}).Click({5000 + right, bottom});
        // Either key ends the picking, and the boxes picked before it are read in both cases.
        escape ? cad.user.Escape() : cad.user.Enter();
        CSetMbListScanDlg* wizard = cad.FromCommand([&] {
            return OpenMbListScan({.kind = MemberKind::Wall, .mode = kWallBoxes, .target = &building,
                                   .scanOption = -kBoxLineColour},
                                  cad.link);
        });
        ASSERT_NE(wizard, nullptr);
        const MbWallList& walls = GetSchedules(wizard->Session().Scratch().settings).walls;
        ASSERT_EQ(walls.GetCount(), 2);
        // Floors 1 and 2 both fall in the row "1~2", so HD13@200 comes back as 13 and 200 from the
        // first wall, and HD16@150 as 16 and 150 from the second.
        const MbWallRebar* first = walls[0].FindRebarForFloor(1, false);
        const MbWallRebar* second = walls[1].FindRebarForFloor(2, false);
        ASSERT_TRUE(first && second);
        EXPECT_EQ(std::pair(first->vertInnerDia, first->vertInnerSpacing), std::pair(13, 200));
        EXPECT_EQ(std::pair(second->vertInnerDia, second->vertInnerSpacing), std::pair(16, 150));
        // Each wall is found again by the box it was read from.
        const std::optional<Extents> region = wizard->Session().GetRegion(1);
        ASSERT_TRUE(region);
        // The boxes share their y range, so x alone tells them apart: the second runs from 5000 to
        // 8000.
        EXPECT_EQ(std::pair(region->min.x, region->max.x), std::pair(5000.0, 5000 + right));
        // The outlines of the boxes read are erased when the picking ends, and stay after Escape.
        EXPECT_EQ(CountOnLayer(cad, kTemporaryLayer), escape ? 2 : 0);
        wizard->close();
    }
}

TEST_F(ScheduleScanSessionTest, WallBoxesAreFoundAmongTheLinesOfTheirColourInASelection)
{
    test::TestCad cad;
    DrawWallBox(cad, 0, u"HD13@200"_s);
    DrawWallBox(cad, 5000, u"HD16@150"_s);
    // One window around both boxes, which together reach from (0, 0) to (8000, -1600); no box is
    // picked by itself.
    cad.user.Click({-100, 100}).Click({9000, -2000}).Enter();
    CSetMbListScanDlg* wizard = cad.FromCommand([&] {
        return OpenMbListScan({.kind = MemberKind::Wall, .mode = kWallBoxes, .target = &building,
                               .scanOption = kBoxLineColour},
                              cad.link);
    });
    ASSERT_NE(wizard, nullptr);
    EXPECT_EQ(wizard->Session().GetScannedCount(), 2);
    // The process window of the reading is gone again.
    EXPECT_EQ(GetProgressDisplays().GetProcessWindow(), nullptr);
    wizard->close();
}

TEST_F(ScheduleScanSessionTest, TheCompareModeStepsThroughTheTypesAndAppliesOrDropsTheirEdits)
{
    test::TestCad cad;
    auto session = std::make_unique<ScheduleScanSession>(MemberKind::Girder, 0, building);
    // The two cells meet at x 1000, and they give each girder a region that can be outlined in the
    // drawing.
    for (const auto& [mark, cell] : {std::pair{u"G1"_s, CellAt(0, 100, 1000, 0)}, {u"G2"_s, CellAt(1000, 100, 2000, 0)}}) {
        MbGirderType type;
        type.Reset(mark, 1);
        type.sourceCells.Add(cell);
        GetSchedules(session->Scratch().settings).girders.AddCopy(type);
    }
    CSetMbListScanDlg wizard(std::move(session), cad.link, {.kind = MemberKind::Girder, .target = &building});
    wizard.resize(1000, 700);
    wizard.show();
    // Kept to be compared twice: the compare mode has to widen the window, and leaving it has to
    // restore exactly this size.
    const QSize normal = wizard.size();
    const auto button = [&](const char* name) { return wizard.findChild<QPushButton*>(QString::fromLatin1(name)); };
    // The first three values tell what is enabled, the last two what is visible, in the order
    // previous, next, applyEdit, leaveCompare, cancelEdit.
    const auto states = [&] {
        return std::tuple(button("previous")->isEnabled(), button("next")->isEnabled(),
                          button("applyEdit")->isEnabled(), button("leaveCompare")->isVisible(),
                          button("cancelEdit")->isVisible());
    };
    // A reference into the session's own list, so the checks below see edits without fetching it
    // again.
    const MbGirderList& scanned = GetSchedules(wizard.Session().Scratch().settings).girders;

    // Entering puts an outline on the temporary layer, so it runs inside a command of the test
    // drawing.
    cad.InCommand([&] { wizard.EnterCompareMode(); });
    EXPECT_TRUE(wizard.IsComparing());
    EXPECT_GT(wizard.width(), normal.width());
    EXPECT_FALSE(button("transfer")->isEnabled());
    EXPECT_EQ(CountOnLayer(cad, kTemporaryLayer), 1);
    // The first type is open on the page: nothing before it, and no edit yet to apply.
    EXPECT_EQ(states(), std::tuple(false, true, false, true, false));

    // Typing into the page holds the steps until the edit is applied or dropped.
    if (const QString folder = QProcessEnvironment::systemEnvironment().value(u"KESTRANE_SCREENSHOTS"_s);
        !folder.isEmpty())
        wizard.grab().save(folder + u"/schedule-scan-wizard-compare.png"_s);
    // Takes the first line edit found on the page as the one for the mark. value(0) yields null
    // rather than failing when there is none, which the assertion then catches.
    QLineEdit* mark = wizard.Page()->AsPage().findChildren<QLineEdit*>().value(0);
    ASSERT_NE(mark, nullptr);
    // setText does not emit editingFinished, so the signal is sent by hand, as leaving the field
    // would do. From then on both steps are disabled until the edit is settled.
    const auto type = [&](const QString& typed) {
        mark->setText(typed);
        emit mark->editingFinished();
        EXPECT_EQ(states(), std::tuple(false, false, true, false, true));
    };
    type(u"G7"_s);
    button("cancelEdit")->click();
    EXPECT_EQ(states(), std::tuple(false, true, false, true, false));
    EXPECT_EQ(scanned[0].mark, u"G1"_s);
    // An applied edit is in the scratch list, which keeps the order of marks: G9 now follows G2, and the
    // wizard follows it there.
    type(u"G9"_s);
    button("applyEdit")->click();
    // The edited girder is now the last of two, so previous is enabled and next is not, and there
    // is no edit left to apply or cancel.
    EXPECT_EQ(states(), std::tuple(true, false, false, true, false));
    EXPECT_EQ(wizard.CurrentIndex(), 1);
    EXPECT_EQ(QStringList({scanned[0].mark, scanned[1].mark}), QStringList({u"G2"_s, u"G9"_s}));

    cad.InCommand([&] { wizard.ShowCurrentType(0); });
    EXPECT_EQ(wizard.CurrentIndex(), 0);
    // Still one outline: showing another type replaces the outline of the one before and does not
    // add to it.
    EXPECT_EQ(CountOnLayer(cad, kTemporaryLayer), 1);
    EXPECT_EQ(std::pair(button("previous")->isEnabled(), button("next")->isEnabled()), std::pair(false, true));

    cad.InCommand([&] { wizard.LeaveCompareMode(); });
    EXPECT_FALSE(wizard.IsComparing());
    EXPECT_EQ(wizard.size(), normal);
    EXPECT_EQ(CountOnLayer(cad, kTemporaryLayer), 0);
    EXPECT_FALSE(button("applyEdit")->isVisible());
    EXPECT_TRUE(button("transfer")->isEnabled());
}

TEST_F(ScheduleScanSessionTest, ATypeCorrectedOnThePageIsSentAsCorrected)
{
    UcCadLink link;
    CSetMbListScanDlg wizard(GirderSession(u"G1"_s), link, {.kind = MemberKind::Girder, .target = &building});
    wizard.show();
    wizard.Page()->EditExternally(0);
    QLineEdit* mark = wizard.Page()->AsPage().findChildren<QLineEdit*>().value(0);
    ASSERT_NE(mark, nullptr);
    mark->setText(u"G5"_s);
    // Without this signal the new text would stand in the field without being finished as an edit.
    emit mark->editingFinished();
    // The wizard is not comparing here, so no apply step comes between the edit and the transfer.
    wizard.TransferToDB();
    EXPECT_NE(target.girders.FindMark(u"G5"), nullptr);
    EXPECT_EQ(target.girders.FindMark(u"G1"), nullptr);
}

TEST_F(ScheduleScanSessionTest, WallsByHandOpenTheWizardOnAnEmptyListWithoutAskingTheDrawing)
{
    test::TestCad cad;
    CSetMbListScanDlg* wizard = cad.FromCommand([&] {
        return OpenMbListScan({.kind = MemberKind::Wall, .mode = kWallsByHand, .target = &building}, cad.link);
    });
    // A mode that reads would have found no table, for the user picks none, and opened nothing.
    ASSERT_NE(wizard, nullptr);
    EXPECT_EQ(wizard->Session().GetScannedCount(), 0);
    wizard->close();
}

TEST_F(ScheduleScanSessionTest, WithoutAScanTheColumnWizardOnlyHandsBackTheChosenType)
{
    UcCadLink link;
    auto session = std::make_unique<ScheduleScanSession>(MemberKind::Column, kNoScanMode, building);
    // Nothing is scanned in this mode, so the column to choose from is put into the scratch list
    // by hand.
    GetSchedules(session->Scratch().settings).columns.AddCopy(Column(u"C3"_s, 1, 2, 600));
    QString chosen;
    // The callback writes to chosen by reference, so that string is declared first and outlives
    // the wizard.
    CSetMbListScanDlg wizard(std::move(session), link,
                              {.kind = MemberKind::Column, .mode = kNoScanMode, .target = &building,
                               .typeChosen = [&](const MbType& type) { chosen = type.mark; }});
    wizard.show();
    const int before = target.columns.GetCount();
    EXPECT_EQ(wizard.findChild<QPushButton*>(u"transfer"_s)->text(), u"선택 (&s)"_s);
    EXPECT_FALSE(wizard.findChild<QPushButton*>(u"areas"_s)->isVisible());
    // The same call that sends types elsewhere here passes the column to typeChosen and accepts
    // the dialog, leaving the building's columns as they were.
    wizard.TransferToDB();
    EXPECT_EQ(chosen, u"C3"_s);
    EXPECT_EQ(wizard.result(), QDialog::Accepted);
    EXPECT_EQ(target.columns.GetCount(), before);
}

TEST_F(ScheduleScanSessionTest, TheWizardShowsTheScannedTypesOnTheListPage)
{
    UcCadLink link;
    CSetMbListScanDlg wizard(GirderSession(u"G1"_s), link, {.kind = MemberKind::Girder, .target = &building});
    wizard.resize(1000, 700);
    wizard.show();
    ASSERT_NE(wizard.Page(), nullptr);
    EXPECT_EQ(wizard.Page()->TypeCountOfList(), 1);
    const QString folder = QProcessEnvironment::systemEnvironment().value(u"KESTRANE_SCREENSHOTS"_s);
    // A picture is written just when the variable names a folder; otherwise the run leaves no file
    // behind.
    if (!folder.isEmpty())
        wizard.grab().save(folder + u"/schedule-scan-wizard.png"_s);
    wizard.TransferToDB();
    EXPECT_NE(target.girders.FindMark(u"G1"), nullptr);
    // The page shows the scratch list, so a girder that has been sent is gone from the page as
    // well.
    EXPECT_EQ(wizard.Page()->TypeCountOfList(), 0);
}

} // namespace
} // namespace kestrane
