/*
 * Tests the steel page, which edits the table of bar grades and sizes, the unit weights and the
 * letters of the grades. The fixture puts three rows into the building, then loads and shows a
 * page whose working copy the tests read through Table. Boxes opened from the page are modal, so
 * their steps are queued before the click and hand results out through captured locals. The last
 * test opens the whole settings window to see an edit on this page reach the lap page.
 */
#include "core/commands.h"
#include "dialogs/member-settings/building_settings_window.h"
#include "dialogs/member-settings/settings_commands.h"
#include "dialogs/member-settings/tables/lap_page.h"
#include "dialogs/member-settings/tables/steel_entry_dialog.h"
#include "dialogs/member-settings/tables/steel_page.h"
#include "page_file_steps.h"
#include "model/building_object.h"
#include "platform/strings.h"
#include "rebar/bar_context.h"
#include "rebar/steel_grade.h"
#include "records/typed_buffer.h"
#include "support/members/test_site.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "widgets/dialogs/option_sheet.h"
#include "widgets/grid/grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTabBar>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace test;

// The floors are left at their default, which counts as all floors.
SteelTableRow Row(int grade, int diameter, MemberKind kind = MemberKind::Any)
{
    return {.grade = grade, .diameter = diameter, .kind = kind};
}

struct SteelPage : testing::Test {
    TestSite site{{1, 2, 3, 4, 5}};
    ScriptedPrompts prompts;
    CSetSteelDlg page;

    SteelPage()
    {
        // The table must be filled before Load, as the page takes a copy. The order becomes 16,
        // 22, 25, and grid row n shows table index n - 1 because row 0 is the header.
        SteelTable& table = Building().settings.steelTable;
        table.RemoveAll();
        table.AddSorted(Row(kGradeSD400, 16));
        table.AddSorted(Row(kGradeSD400, 22));
        table.AddSorted(Row(kGradeSD500, 25));
        page.Load(&Building(), 0);
        Show(page);
    }

    BuildingObject& Building() { return site.GetBuilding(); }
    // Returns a reference into the page, so it follows later edits. A test that needs the state
    // before an edit has to copy it.
    const SteelTable& Table() const { return page.WorkingCopy().steelTable; }

    /// The add box with kind boxes, filled in and confirmed.
    ModalScript::Step Add(const QString& grade, const QString& size, const QString& start, const QString& end,
                          std::vector<std::string_view> kinds)
    {
        // The arguments are captured by value because the box opens after Add has returned. The
        // kinds are views, so they must refer to text that lives on, such as the literals used
        // here.
        return [=](QWidget& box) {
            // The choice of kind boxes belongs to the class and not to one box, so it can carry
            // over from an earlier box. An unconditional toggle would then switch it off again.
            if (!CSetSteelAddDlg::UsesKindBoxes())
                Click(box, "toggle");
            Choose(box, "grade", grade);
            Choose(box, "size", size);
            Choose(box, "startFloor", start);
            Choose(box, "endFloor", end);
            CheckLooks(box, u"steel_add_box"_s);
            // ALL is cleared first, so that the single boxes below decide which kinds are added.
            if (Find<QCheckBox>(box, "kindALL")->isChecked())
                Find<QCheckBox>(box, "kindALL")->click();
            for (const char* name : {"kindMAT", "kindWALL", "kindCOLUMN", "kindGIRDER", "kindSLAB"}) {
                auto* check = Find<QCheckBox>(box, name);
                // A click flips the box, so it is made just where the present state differs from
                // the wanted one.
                if (check->isChecked() != (std::ranges::find(kinds, std::string_view(name)) != kinds.end()))
                    check->click();
            }
            Click(box, "ok");
            // A refused entry keeps the box open. Cancelling it lets the modal call return, so the
            // test can look at the table.
            if (box.isVisible())
                Click(box, "cancel");
        };
    }

    // Writes through the given function and not through a page's export, so a test can produce a
    // file that no page would write.
    QString WriteFile(const QString& name, const std::function<void(UcTypedBuffer&)>& write)
    {
        const QString path = site.GetFolder() + u"/"_s + name;
        UcTypedBuffer file;
        write(file);
        EXPECT_TRUE(file.SaveToFile(path));
        return path;
    }

    void Import(const char* button, const QString& path)
    {
        ImportPageFrom(prompts, page, path, button);
    }
};

TEST_F(SteelPage, AddsOneRowForEachKindBeforeTheSameGradeAndRefusesARepeat)
{
    CheckLooks(page, u"steel_page"_s);
    {
        ModalScript script({Add(u"SD400"_s, u"13"_s, u"All"_s, u"All"_s, {"kindMAT", "kindWALL"})});
        Click(page, "add");
    }
    // Three rows plus one for each of the two kinds. The mat row goes in first and the wall row
    // then in front of it, so they end at 0 and 1 and the old 16 moves to 2.
    ASSERT_EQ(Table().GetCount(), 5);
    EXPECT_EQ(Table()[0].diameter, 13);
    EXPECT_EQ(Table()[0].kind, MemberKind::Wall) << "each goes before the rows of its grade and size";
    EXPECT_EQ(Table()[1].kind, MemberKind::Mat);
    EXPECT_EQ(Table()[2].diameter, 16);
    EXPECT_EQ(page.SteelGrid().GetItemText(1, 3), u"WALL"_s);
    // The new rows are left selected. Grid rows 1 and 2 are table indexes 0 and 1.
    EXPECT_EQ(page.SteelGrid().GetSelectedRows(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(page.IsModified());

    // The box lists floors by name, so the names are taken from the building.
    const QString floor2 = Building().GetFloorName(2);
    const QString floor4 = Building().GetFloorName(4);
    {
        ModalScript script({Add(u"SD400"_s, u"13"_s, floor2, floor4, {"kindWALL"})});
        Click(page, "add");
    }
    EXPECT_EQ(Table().GetCount(), 5) << "the wall row of every floor covers floor 3";
    EXPECT_TRUE(prompts.Texts().contains(u"중복된 아이템이 있습니다."_s)) << prompts.Texts().join(u'|').toStdString();
    {
        // No column row exists for this grade and size, so a clash cannot be the reason here: the
        // reversed range from floor 4 to floor 2 is.
        ModalScript script({Add(u"SD400"_s, u"13"_s, floor4, floor2, {"kindCOLUMN"})});
        Click(page, "add");
    }
    EXPECT_EQ(Table().GetCount(), 5) << "a range that ends below its start";
}

TEST_F(SteelPage, AWeightThatIsNoneIsRefusedWithItsRange)
{
    const int rows = Table().GetCount();
    for (const QString& wrong : {u"abc"_s, u"-1"_s, u""_s}) {
        SCOPED_TRACE(wrong.toStdString());
        bool stayed = false;
        ModalScript script({[&](QWidget& box) {
            Choose(box, "grade", u"SD400"_s);
            Choose(box, "size", u"13"_s);
            Type(box, "unitWeight", wrong);
            Click(box, "ok");
            // Visibility is read inside the step, as the box is gone by the time the outer click
            // returns. The cancel that follows ends the modal call.
            stayed = box.isVisible();
            Click(box, "cancel");
        }});
        Click(page, "add");
        EXPECT_TRUE(stayed);
        // With an empty list value(-1) gives an empty string, so a missing prompt fails the test
        // and does not read out of range.
        EXPECT_TRUE(prompts.Texts().value(prompts.Texts().size() - 1).endsWith(u"0보다 큰 수를 입력하십시오."_s))
            << prompts.Texts().value(prompts.Texts().size() - 1).toStdString();
        EXPECT_EQ(Table().GetCount(), rows);
    }
}

TEST_F(SteelPage, AChangeOfSeveralRowsKeepsWhatItLeavesUnset)
{
    for (int row = 1; row <= 3; ++row)
        page.SteelGrid().SelectRow(row, true, true);
    // A question mark is not what the box would show, so the empty text checked below also proves
    // that the step ran.
    QString shownSize = u"?"_s;
    {
        ModalScript script({[&](QWidget& box) {
            CheckLooks(box, u"steel_change_box"_s);
            shownSize = Find<QComboBox>(box, "size")->currentText();
            Choose(box, "grade", FormatSteelGrade(kGradeSD500));
            Click(box, "ok");
        }});
        Click(page, "change");
    }
    // The selected rows have different diameters, so the size shows empty. A field left empty is
    // not written, and 16, 22 and 25 survive the change of grade.
    EXPECT_EQ(shownSize, u""_s);
    ASSERT_EQ(Table().GetCount(), 3);
    const std::vector<int> diameters = {Table()[0].diameter, Table()[1].diameter, Table()[2].diameter};
    EXPECT_EQ(diameters, (std::vector<int>{16, 22, 25}));
    for (const SteelTableRow& row : Table()) {
        EXPECT_EQ(row.grade, kGradeSD500);
        EXPECT_EQ(row.kind, MemberKind::Any);
    }
    EXPECT_EQ(page.SteelGrid().GetItemText(1, 0), FormatSteelGrade(kGradeSD500));
}

TEST_F(SteelPage, AChangeOverRowsOfDifferentFloorsKeepsEachRowsFloors)
{
    // The change is made in the building and the page loaded again, since its copy dates from the
    // fixture. The first row now covers all floors and the second floors 2 to 4.
    SteelTable& table = Building().settings.steelTable;
    table[1].floors.SetRange(2, 4);
    page.Load(&Building(), 0);
    page.SteelGrid().SelectRow(1, true, true);
    page.SteelGrid().SelectRow(2, true, true);
    bool floorsShown = false;
    {
        ModalScript script({[&](QWidget& box) {
            floorsShown = Find<QWidget>(box, "floorPart")->isVisible();
            // The note is the one field the step sets. It must reach both rows while their
            // differing floors stay as they are.
            Find<QLineEdit>(box, "note")->setText(u"checked"_s);
            Click(box, "ok");
        }});
        Click(page, "change");
    }
    EXPECT_TRUE(floorsShown);
    EXPECT_TRUE(Table()[0].floors.IsEmptyOrAll());
    EXPECT_EQ(Table()[1].floors, table[1].floors);
    EXPECT_EQ(Table()[0].note, u"checked"_s);
    EXPECT_EQ(Table()[1].note, u"checked"_s);
}

TEST_F(SteelPage, TheWireGradeOffersWireSizesWithTheirWeights)
{
    int size = 0;
    QString weight;
    {
        ModalScript script({[&](QWidget& box) {
            auto* grade = Find<QComboBox>(box, "grade");
            grade->setCurrentIndex(grade->findText(FormatSteelGrade(kGradeWire)));
            // setCurrentIndex does not emit activated, which Qt keeps for choices made by the
            // user. It is emitted by hand so that the box reacts to the grade and offers the wire
            // sizes.
            emit grade->activated(grade->currentIndex());
            size = Find<QComboBox>(box, "size")->currentIndex();
            weight = Find<QLineEdit>(box, "unitWeight")->text();
            Click(box, "cancel");
        }});
        Click(page, "add");
    }
    // The box starts at the size with index 3, and the weight shown must be that of the same entry
    // in the wire table.
    EXPECT_EQ(size, 3);
    EXPECT_EQ(weight.toDouble(), UcBarLapDB::GetWireSizes()[3].unitWeight);
}

// Uses no fixture, because the bar standard has to be set before the page loads and the fixture
// loads its page in the constructor.
TEST(SteelPageOnAstm, NotesTheYieldStrengthOfThePlainGrades)
{
    TestSite site{{1, 2}};
    site.bars.SetStandard(BarStandard::ASTM);
    CSetSteelDlg page;
    page.Load(&site.GetBuilding(), 0);
    QString grade40;
    for (int row = 1; row < page.LetterGrid().GetRowCount(); ++row) {
        // The row is found by turning its label back into a grade code, so the test need not know
        // how the label reads under this standard.
        if (ParseSteelGrade(page.LetterGrid().GetItemText(row, 0)) == kGradeSD400)
            grade40 = page.LetterGrid().GetItemText(row, 2);
    }
    EXPECT_EQ(grade40, u"fy = 420 MPa"_s);
    EXPECT_FALSE(Find<QCheckBox>(page, "markS")->isEnabled());
}

TEST_F(SteelPage, DeleteAsksAndRemovesTheSelectedRows)
{
    // Rows 1 and 3 are the 16 and the 25. They are not neighbours, so deleting one shifts the
    // other: with index 0 gone, the 25 moves from 2 to 1. Just the 22 may remain.
    page.SteelGrid().SelectRow(1, true, true);
    page.SteelGrid().SelectRow(3, true, true);
    // The first answer shows that declining leaves all three rows. The selection is still there
    // for the second click.
    prompts.WillAnswer(Answer::No);
    Click(page, "delete");
    EXPECT_EQ(Table().GetCount(), 3);
    prompts.WillAnswer(Answer::Yes);
    Click(page, "delete");
    ASSERT_EQ(Table().GetCount(), 1);
    EXPECT_EQ(Table()[0].diameter, 22);
    EXPECT_EQ(page.SteelGrid().GetRowCount(), 2);
}

TEST_F(SteelPage, OneSeismicMarkAtATimeGivesEverySGradeItsLetter)
{
    auto* markS = Find<QCheckBox>(page, "markS");
    auto* markQuoted = Find<QCheckBox>(page, "markQuotedS");
    markS->click();
    // kGradeSD400 + 1 is one of the S grades that the mark covers.
    EXPECT_EQ(page.WorkingCopy().gradeLetters.GetLetter(kGradeSD400 + 1), u"*"_s);
    // Counted while a mark is on, when the S grades are hidden. Switching to the other mark must
    // keep this number, and clearing both must raise it.
    const int plainRows = page.LetterGrid().GetRowCount();
    markQuoted->click();
    EXPECT_FALSE(markS->isChecked());
    EXPECT_TRUE(markQuoted->isChecked());
    for (const int grade : FillSteelGradeCodes()) {
        if (IsSeismicGrade(grade)) {
            EXPECT_EQ(page.WorkingCopy().gradeLetters.GetLetter(grade), u"'"_s) << grade;
        }
    }
    EXPECT_EQ(page.LetterGrid().GetRowCount(), plainRows) << "the S grades are not listed";
    // Clicking the checked box clears it, so no mark is left. The S grades are listed again and
    // lose the shared letter.
    markQuoted->click();
    EXPECT_GT(page.LetterGrid().GetRowCount(), plainRows);
    EXPECT_NE(page.WorkingCopy().gradeLetters.GetLetter(kGradeSD400 + 1), u"'"_s);
    EXPECT_TRUE(page.IsModified());
}

TEST_F(SteelPage, AnEmptyLetterPutsTheStoredOneBack)
{
    const int row = 1;
    const int grade = ParseSteelGrade(page.LetterGrid().GetItemText(row, 0));
    const QString before = page.WorkingCopy().gradeLetters.GetLetter(grade);
    // Blanks alone count as empty: the stored letter returns to the cell and the page stays
    // unmodified. The second edit shows the trimming, with " X " stored as X.
    EditGridCell(page.LetterGrid(), row, 1, u"  "_s);
    EXPECT_EQ(page.LetterGrid().GetItemText(row, 1), before);
    EXPECT_FALSE(page.IsModified());
    EditGridCell(page.LetterGrid(), row, 1, u" X "_s);
    EXPECT_EQ(page.WorkingCopy().gradeLetters.GetLetter(grade), u"X"_s);
    EXPECT_TRUE(page.IsModified());
}

TEST_F(SteelPage, ApplyWithoutAnEditKeepsEveryValue)
{
    // Taken by value, because Apply writes into the settings it is compared with.
    const StdSettingsDB before = Building().settings;
    ASSERT_TRUE(page.Apply());
    EXPECT_TRUE(Building().settings.steelTable.Equals(before.steelTable));
    EXPECT_EQ(Building().settings.unitWeights, before.unitWeights);
    EXPECT_EQ(Building().settings.gradeLetters, before.gradeLetters);
}

TEST_F(SteelPage, ItsFilesComeBackWholeAndABrokenOrForeignFileChangesNothing)
{
    // These values are set after the fixture loaded its page, so the exporting page has them and
    // the fixture's page does not. The import therefore has a visible difference to bring over.
    Building().settings.unitWeights.SetWeight(16, 1.5);
    Building().settings.gradeLetters.SetLetter(kGradeSD400, u"Q"_s);
    CSetSteelDlg exporting;
    exporting.Load(&Building(), 0);
    const QString steelFile = site.GetFolder() + u"/data.ste"_s;
    const QString letterFile = site.GetFolder() + u"/data.stt"_s;
    for (const auto& [path, button] : {std::pair{steelFile, "exportSteel"}, std::pair{letterFile, "exportLetters"}}) {
        ExportPageTo(prompts, exporting, path, button);
        ASSERT_TRUE(QFile::exists(path));
    }

    // A reference that follows the page through the imports, while the two tables below it are
    // copies of the state before them.
    const StdSettingsDB& working = page.WorkingCopy();
    const SteelTable steelBefore = working.steelTable;
    const UnitWeightTable weightsBefore = working.unitWeights;
    // The letter file is offered to the steel button, to see a file of the wrong sort refused.
    Import("importSteel", letterFile);
    EXPECT_TRUE(prompts.Texts().contains(u"File Read에 실패했습니다."_s));
    // The steel table in this file is complete and the data ends after it. A page that took values
    // over while reading would be left with the single SD300 row, so the file has to be read to
    // its end first.
    const QString broken = WriteFile(u"broken.ste"_s, [](UcTypedBuffer& out) {
        out.WriteString(u"STDSTE_V1");
        SteelTable one;
        one.AddSorted(Row(kGradeSD300, 10));
        one.Write(out);
    });
    Import("importSteel", broken);
    EXPECT_TRUE(working.steelTable.Equals(steelBefore)) << "a file without its weights";
    EXPECT_EQ(working.unitWeights, weightsBefore);
    EXPECT_FALSE(page.IsModified());

    Import("importSteel", steelFile);
    Import("importLetters", letterFile);
    EXPECT_TRUE(working.steelTable.Equals(exporting.WorkingCopy().steelTable));
    EXPECT_EQ(working.unitWeights, exporting.WorkingCopy().unitWeights);
    EXPECT_EQ(working.gradeLetters, exporting.WorkingCopy().gradeLetters);
    // 1.5 has an exact binary form, so the comparison needs no tolerance.
    EXPECT_EQ(*working.unitWeights.FindWeight(16), 1.5);
    EXPECT_TRUE(page.IsModified());
}

TEST_F(SteelPage, ResettingOneTableLeavesTheOther)
{
    // Q differs from the default letter, so the test can tell a letter that was left alone from
    // one that was reset. It is set before the new page loads.
    Building().settings.gradeLetters.SetLetter(kGradeSD400, u"Q"_s);
    CSetSteelDlg edited;
    edited.Load(&Building(), 0);
    Show(edited);
    prompts.WillAnswer(Answer::Yes);
    Click(edited, "resetSteel");
    // The default table has more rows than the three of the fixture, so the count shows that the
    // reset took place.
    EXPECT_GT(edited.WorkingCopy().steelTable.GetCount(), 3);
    EXPECT_EQ(edited.WorkingCopy().gradeLetters.GetLetter(kGradeSD400), u"Q"_s);
    prompts.WillAnswer(Answer::Yes);
    Click(edited, "resetLetters");
    EXPECT_NE(edited.WorkingCopy().gradeLetters.GetLetter(kGradeSD400), u"Q"_s);
}

TEST_F(SteelPage, TheLapPageListsARowAddedHereBeforeItIsApplied)
{
    // The fixture does not register the pages of the settings window, so it is done here before
    // the window opens.
    RegisterBuildingSettingsCommands(GetCommandTable());
    bool listed = false;
    // The first step drives the settings window. The add box opens inside its click on add, and
    // the second step fills that box before the first goes on to the lap page.
    ModalScript script({[&](QWidget& window) {
                            auto& sheet = dynamic_cast<COptionMainDlg&>(window);
                            const auto select = [&](const QString& caption) {
                                sheet.SelectPage(std::ranges::find(sheet.Pages(), caption,
                                                                   &OptionPageEntry::caption)
                                                     ->treeItem);
                            };
                            select(u"철근강종"_s);
                            CheckLooks(*sheet.CurrentPage(), u"steel_page_in_window"_s);
                            Click(*sheet.CurrentPage(), "add");
                            select(u"이음/정착"_s);
                            auto& laps = dynamic_cast<CSetFxLapDlg&>(*sheet.CurrentPage());
                            const KtGridCtrl& grid = laps.Grid(4);
                            for (int row = 1; row < grid.GetRowCount(); ++row) {
                                // One matching row is enough, and the flag stays true once it is
                                // found. Both the grade and the size must match in the same row.
                                listed = listed || (grid.GetItemText(row, 0) == FormatSteelGrade(kGradeSD600) &&
                                                    grid.GetItemText(row, 1) == u"13"_s);
                            }
                            Click(window, "cancel");
                        },
                        Add(u"SD600"_s, u"13"_s, u"All"_s, u"All"_s, {"kindGIRDER"})});
    // Cancelling with an edit pending asks a question, and the answer is queued first because the
    // next call returns after the window has closed. The row seen on the lap page is then dropped,
    // and the building keeps its three.
    prompts.WillAnswer(Answer::No);
    ShowBuildingSettingsWindow(Building(), nullptr, SettingsGroup::StandardTables, 11, true);
    EXPECT_TRUE(listed);
    EXPECT_EQ(Building().settings.steelTable.GetCount(), 3) << "cancelled";
}

} // namespace
} // namespace kestrane
