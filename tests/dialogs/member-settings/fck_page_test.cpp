/*
 * Drives the Fck table page through its buttons, its add and change boxes, its file and the
 * settings window around it. Each test starts from two rows, floors 1 to 2 with 24 and floor 6
 * with 27, in a building of six floors. The ModalScript that works a box is made before the click
 * that opens it, and its steps serve the boxes in the order they open. Results are mostly read
 * from the page's working copy; the building's own table is checked where the whole window is
 * cancelled.
 */
#include "core/commands.h"
#include "dialogs/member-settings/building_settings_window.h"
#include "dialogs/member-settings/settings_commands.h"
#include "dialogs/member-settings/tables/fck_page.h"
#include "dialogs/member-settings/tables/lap_page.h"
#include "model/building_object.h"
#include "page_file_steps.h"
#include "platform/strings.h"
#include "platform/ui/screen_fit.h"
#include "support/members/test_site.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "support/widgets/english_shown.h"
#include "support/widgets/korean_desktop.h"
#include "support/widgets/screens.h"
#include "widgets/dialogs/option_sheet.h"
#include "widgets/grid/grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace test;

/// The grid's first row of the table, below its heading, and the column of the kinds.
constexpr int kFirstRow = 1;
constexpr int kKindColumn = 1;

FckTableRow Row(int start, int end, MemberKind kind, int fck)
{
    FckTableRow row;
    row.Set(start, end, kind, fck);
    return row;
}

// Members are destroyed in reverse order, so the page goes before the building it was loaded from.
struct FckPage : testing::Test {
    TestSite site{{1, 2, 3, 4, 5, 6}};
    ScriptedPrompts prompts;
    CSetFckDlg page;

    FckPage()
    {
        FckTable& table = Building().settings.fckTable;
        // The rows the building starts with are dropped so that the tests can rely on indexes 0
        // and 1. This has to happen before Load, which gives the page its own copy of the table.
        // Floors 3 to 5 stay free for rows that the tests add.
        table.RemoveAll();
        table.Add(Row(1, 2, MemberKind::Any, 24));
        table.Add(Row(6, 6, MemberKind::Any, 27));
        page.Load(&Building(), 0);
        Show(page);
    }

    BuildingObject& Building() { return site.GetBuilding(); }
    // Reads the page's copy, not the building's table, so a test sees an edit before it is
    // applied.
    const FckTable& Table() const { return page.WorkingCopy().fckTable; }
    QString Floor(int floor) { return Building().GetFloorName(floor); }

    /// The box of Add or Change, filled in and confirmed.
    ModalScript::Step Fill(std::optional<int> start, std::optional<int> end, const QString& fck,
                           std::vector<const char*> checks = {})
    {
        // The step runs only when the box opens, after Fill has returned, so it holds copies of
        // the arguments. An end without a value, or a null fck, leaves that field as the box shows
        // it.
        return [=, this](QWidget& box) {
            if (start)
                Choose(box, "startFloor", *start == kAllFloors ? u"All"_s : Floor(*start));
            if (end)
                Choose(box, "endFloor", *end == kAllFloors ? u"All"_s : Floor(*end));
            if (!fck.isNull())
                Find<QComboBox>(box, "fck")->setEditText(fck);
            // A click toggles the check box, so each name flips the state the box opened with
            // instead of setting it.
            for (const char* check : checks)
                Find<QCheckBox>(box, check)->click();
            Click(box, "ok");
            // A box that is still visible after OK has refused the input. Cancelling it lets the
            // click that opened it return, so the test can go on to its checks.
            if (box.isVisible())
                Click(box, "cancel");
        };
    }
};

TEST_F(FckPage, AddsARowForEachKindBeforeTheFirstRowThatStartsHigher)
{
    CheckLooks(page, u"fck_page"_s);
    {
        // One confirmation with two kinds adds two rows, which makes four with the two of the
        // fixture.
        ModalScript script({Fill(3, 5, u"30"_s, {"kindAll", "kindMAT", "kindWALL"})});
        Click(page, "add");
    }
    ASSERT_EQ(Table().GetCount(), 4);
    // The new rows start at floor 3, so they go after the row that starts at 1 and before the one
    // that starts at 6. The wall row comes before the mat row although kindMAT is clicked first.
    EXPECT_EQ(Table()[1].kind, MemberKind::Wall);
    EXPECT_EQ(Table()[2].kind, MemberKind::Mat);
    EXPECT_EQ(Table()[2].fck, 30);
    EXPECT_EQ(Table()[2].floors.codes.GetFirst(), 3);
    EXPECT_TRUE(page.IsModified());
}

TEST_F(FckPage, RefusesAnAddWithOnlyOneEndOnEveryFloor)
{
    // The start is on all floors and the end on floor 5. The box stays open, Fill cancels it, and
    // the table keeps its two rows.
    ModalScript script({Fill(kAllFloors, 5, u"30"_s)});
    Click(page, "add");
    EXPECT_EQ(Table().GetCount(), 2);
    EXPECT_TRUE(prompts.Texts().isEmpty()) << "refused without a message";
}

TEST_F(FckPage, AnFckThatIsNoStrengthIsRefusedWithItsRange)
{
    // The last two would lie far above the limit of 1000 even if they were read as numbers.
    for (const QString& wrong : {u"abc"_s, u"-1"_s, u""_s, u"1e9"_s, u"999,999"_s}) {
        SCOPED_TRACE(wrong.toStdString());
        bool stayed = false;
        ModalScript script({[&](QWidget& box) {
            Find<QComboBox>(box, "fck")->setEditText(wrong);
            Find<QCheckBox>(box, "kindAll")->click();
            Click(box, "ok");
            // Has to be read before the cancel, which closes the box whether or not OK was
            // refused.
            stayed = box.isVisible();
            Click(box, "cancel");
        }});
        Click(page, "add");
        EXPECT_TRUE(stayed);
        // Unlike last(), value() gives a default string when the list is empty, so a missing
        // message fails the comparison instead of breaking the access.
        EXPECT_EQ(prompts.Texts().value(prompts.Texts().size() - 1),
                  u"Fck (MPa): 1~1000 사이의 정수를 입력하십시오."_s);
        EXPECT_EQ(Table().GetCount(), 2);
    }
}

TEST_F(FckPage, AChangeOverRowsWithDifferentFckKeepsEachUnlessOneIsGiven)
{
    // Grid row 0 is the heading, so grid rows 1 and 2 are table rows 0 and 1.
    page.Grid().SelectRow(1, true, true);
    page.Grid().SelectRow(2, true, true);
    // Starts with a text that the box is not expected to show, so the check below also fails if
    // the step never runs.
    QString shownFck = u"?"_s;
    {
        ModalScript script({[&](QWidget& box) {
            shownFck = Find<QComboBox>(box, "fck")->currentText();
            Choose(box, "kind", u"COLUMN"_s);
            Click(box, "ok");
        }});
        Click(page, "change");
    }
    EXPECT_EQ(shownFck, u""_s);
    EXPECT_EQ(Table()[0].fck, 24);
    EXPECT_EQ(Table()[1].fck, 27);
    EXPECT_EQ(Table()[0].kind, MemberKind::Column);
    EXPECT_EQ(Table()[1].kind, MemberKind::Column);
    EXPECT_EQ(Table()[1].floors.codes.GetFirst(), 6) << "floors that differ stay";
}

TEST_F(FckPage, ReadsKoreanOnAKoreanDesktopInTheTableAndBothBoxes)
{
    const KoreanDesktop korean;
    // The fixture loaded the page before the desktop was Korean; loading it again fills the grid
    // with Korean names.
    page.Load(&Building(), 0);
    EXPECT_EQ(page.Grid().GetItemText(kFirstRow, kKindColumn), u"전체"_s);
    QStringList addKinds;
    QStringList changeKinds;
    {
        ModalScript script({[&](QWidget& box) {
                                EXPECT_EQ(EnglishShown(box), QStringList());
                                for (const QCheckBox* kind : box.findChildren<QCheckBox*>())
                                    addKinds << kind->text();
                                CheckLooks(box, u"fck_add_korean"_s);
                                Find<QCheckBox>(box, "kindWALL")->click();
                                Find<QComboBox>(box, "fck")->setEditText(u"30"_s);
                                Click(box, "ok");
                            },
                            [&](QWidget& box) {
                                // The second step serves the change box, which opens only after
                                // the add box has closed.
                                EXPECT_EQ(EnglishShown(box), QStringList());
                                const auto* kinds = Find<QComboBox>(box, "kind");
                                for (int entry = 0; entry < kinds->count(); ++entry)
                                    changeKinds << kinds->itemText(entry);
                                CheckLooks(box, u"fck_change_korean"_s);
                                Choose(box, "kind", u"기둥"_s);
                                Click(box, "ok");
                            }});
        Click(page, "add");
        page.Grid().SelectRow(kFirstRow, true, false);
        Click(page, "change");
    }
    EXPECT_EQ(addKinds, (QStringList{u"매트"_s, u"벽체"_s, u"기둥"_s, u"거더"_s, u"슬라브"_s, u"전체"_s}));
    EXPECT_EQ(changeKinds, (QStringList{u"매트"_s, u"벽체"_s, u"기둥"_s, u"거더"_s, u"슬라브"_s, u"전체"_s}));
    EXPECT_EQ(Table()[0].kind, MemberKind::Column) << "the entries are told apart by their place";
    EXPECT_EQ(page.Grid().GetItemText(kFirstRow, kKindColumn), u"기둥"_s);
}

TEST_F(FckPage, ItsFileGivesBackTheRowsWithTheirNotesAndTheDefault)
{
    BuildingObject& other = Building(); // the page keeps its copy of the rows without notes
    other.settings.fckTable[1].note = u"지하 주차장"_s;
    other.settings.fckTable.defaultFck = 27;
    // This second page is loaded after the note and the default were set, so its working copy has
    // both. The fixture's page still holds the rows as they were before.
    CSetFckDlg exporting;
    exporting.Load(&other, 0);
    const FckTable exported = exporting.WorkingCopy().fckTable;
    const QString path = site.GetFolder() + u"/data.stf"_s;
    ExportPageTo(prompts, exporting, path);

    // The answer has to be waiting before the click, because the question comes up while the click
    // is still running.
    prompts.WillAnswer(Answer::Yes);
    Click(page, "clearAll");
    // An empty table here shows that the rows compared below come from the file and are not left
    // over.
    ASSERT_EQ(Table().GetCount(), 0);
    ImportPageFrom(prompts, page, path);
    EXPECT_EQ(Table(), exported);
    EXPECT_EQ(TextOf(page, "defaultFck"), u"27"_s);
    EXPECT_TRUE(page.IsModified());
}

TEST_F(FckPage, TheLapPageOffersAnFckAddedOnThisPageBeforeItIsApplied)
{
    RegisterBuildingSettingsCommands(GetCommandTable());
    // The first step works the window. Its click on Add opens the box, so the second step runs
    // nested inside the first, which then goes on to the lap page.
    ModalScript script(
        {[this](QWidget& window) {
             auto& sheet = dynamic_cast<COptionMainDlg&>(window);
             const auto select = [&](const QString& caption) {
                 // The caption has to belong to a page of the sheet, since the found iterator is
                 // dereferenced without a check.
                 sheet.SelectPage(
                     std::ranges::find(sheet.Pages(), caption, &OptionPageEntry::caption)->treeItem);
             };
             select(u"Fck"_s);
             Click(*sheet.CurrentPage(), "add");
             select(u"이음/정착"_s);
             EXPECT_EQ(TextOf(*sheet.CurrentPage(), "fck3"), u"35"_s);
             Click(window, "cancel");
         },
         Fill(3, 4, u"35"_s)});
    prompts.WillAnswer(Answer::No);
    ShowBuildingSettingsWindow(Building(), nullptr, SettingsGroup::StandardTables, 11, true);
    // The added row lived only in the window's copy: after the cancel the building still has its
    // two rows.
    EXPECT_EQ(Building().settings.fckTable.GetCount(), 2);
}

TEST_F(FckPage, ShowsEveryButtonWithoutScrollingThoughAnotherPageOfTheSheetIsTaller)
{
    // Unless the test already runs on a configured screen, it only starts the runs for each
    // screen; the checks below belong to those runs.
    if (!OnConfiguredScreen())
        return RunOnEachScreen();
    KeepWindowsOnScreen();
    RegisterBuildingSettingsCommands(GetCommandTable());
    ModalScript script({[](QWidget& window) {
        auto& sheet = dynamic_cast<COptionMainDlg&>(window);
        sheet.SelectPage(std::ranges::find(sheet.Pages(), u"Fck"_s, &OptionPageEntry::caption)->treeItem);
        QApplication::processEvents();
        QWidget& page = *sheet.CurrentPage();
        // The page sits in a holder widget, the holder in the viewport, and the viewport in the
        // scroll area, hence three parents up. Another layer around the page would make the cast
        // give null.
        auto* area = qobject_cast<QScrollArea*>(page.parentWidget()->parentWidget()->parentWidget());
        ASSERT_TRUE(area);
        // At 0 the page is unscrolled, so the places measured below are what the user sees on
        // opening it.
        EXPECT_EQ(area->verticalScrollBar()->value(), 0);
        const QRect visible = area->viewport()->rect();
        for (const char* name : {"add", "delete", "change", "clearAll", "defaultFck", "copyFrom", "importFile",
                                 "exportFile"}) {
            QWidget* control = Find<QWidget>(page, name);
            // The place is taken in viewport coordinates, so a control even partly below the lower
            // edge is not contained in the visible rectangle and fails.
            const QRect place(control->mapTo(area->viewport(), QPoint(0, 0)), control->size());
            EXPECT_TRUE(visible.contains(place)) << ConfiguredScreen().toStdString() << " " << name;
        }
        CheckLooks(window, u"fck_sheet_"_s + ConfiguredScreen());
        Click(window, "cancel");
    }});
    ShowBuildingSettingsWindow(Building(), nullptr, SettingsGroup::StandardTables, 11, true);
}

} // namespace
} // namespace kestrane
