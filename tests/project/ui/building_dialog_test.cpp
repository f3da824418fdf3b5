/*
 * Shows the building dialog, works its widgets by their object names and reads back the floor
 * grid, the messages and the accepted record. Each test builds its own dialog, mostly from the
 * choices of BlockAndBuilding, and changes spin boxes, combo boxes or grid cells before it clicks.
 * Prompts and modal boxes are answered by scripts that have to be in place before the click that
 * brings them up. The import test also puts a project of the older program on disk and removes it
 * at the end.
 */
#include "base/floor_code.h"
#include "project/ui/building_dialog.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "widgets/grid/grid.h"

#include "base/text_file.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kestrane {
namespace {

// Only levels 1 and 4 are offered. Level numbers start at 1 and levelNames at 0, so level 4 is
// levelNames[3]. The last list holds the names already taken, which OK refuses.
BuildingDialogChoices BlockAndBuilding()
{
    return {{{1, u"블럭"_s, {u"A"_s, u"B"_s}}, {4, u"동"_s, {u"102동"_s}}}, {u"102동"_s}};
}

TEST(BuildingDialog, CountsFillTheGridAndKeepWhatTheUserGaveTheFloorsThatStay)
{
    CSetBuildingDlg dialog({}, BlockAndBuilding());
    test::Show(dialog);
    test::Find<QSpinBox>(dialog, "basements")->setValue(1);
    test::Find<QSpinBox>(dialog, "storeys")->setValue(3);
    auto* floors = test::Find<KtGridCtrl>(dialog, "floors");
    // GetRowCount includes the heading rows, so they are taken off. From here the foundation is
    // row 0, B1F row 1, 1F row 2 and 2F row 3.
    const int first = floors->GetFixedRowCount();
    ASSERT_EQ(floors->GetRowCount() - first, 6) << "foundation, B1F, 1F to 3F and the roof";
    EXPECT_EQ(floors->GetItemText(first + 1, CSetBuildingDlg::FloorColumn), u"B1F"_s);
    EXPECT_EQ(floors->GetItemText(first + 3, CSetBuildingDlg::HeightColumn), u"3000"_s);
    EXPECT_EQ(floors->GetItemText(first + 3, CSetBuildingDlg::SlabColumn), u"200"_s);
    EXPECT_EQ(floors->GetItemText(first + 3, CSetBuildingDlg::GirderColumn), u"800"_s);
    ASSERT_TRUE(test::EditGridCell(*floors, first + 3, CSetBuildingDlg::HeightColumn, u"4500"_s));
    // The fourth storey comes in above 2F, which therefore keeps its row. It must still show 4500
    // and not fall back to the 3000 of a new floor.
    test::Find<QSpinBox>(dialog, "storeys")->setValue(4);
    EXPECT_EQ(floors->GetItemText(first + 3, CSetBuildingDlg::HeightColumn), u"4500"_s);
    test::CheckLooks(dialog, u"building_dialog"_s);
}

TEST(BuildingDialog, TheClassificationChooserGivesTheLevelsThatTheDialogShowsThen)
{
    BuildingDialogChoices choices = BlockAndBuilding();
    int asked = 0;
    // The answer holds level 4 alone, so the dialog has to drop the box for level 1 that it showed
    // until then.
    choices.chooseClassDepth = [&](QWidget*) -> std::optional<std::vector<BuildingLevelChoice>> {
        ++asked;
        return std::vector<BuildingLevelChoice>{{4, u"동"_s, {u"102동"_s}}};
    };
    BuildingRecord record;
    // This name is not in the offered list, so the dialog has to show it from the record, and must
    // still do so after the levels have changed.
    record.levelNames[3] = u"103동"_s;
    CSetBuildingDlg dialog(record, choices);
    test::Show(dialog);
    ASSERT_NE(dialog.findChild<QComboBox*>(u"level1"_s), nullptr);
    test::Click(dialog, "classChooser");
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(dialog.findChild<QComboBox*>(u"level1"_s), nullptr) << "the block is undivided now";
    EXPECT_EQ(test::Find<QComboBox>(dialog, "level4")->currentText(), u"103동"_s);
    test::CheckLooks(dialog, u"building_dialog_server"_s);
    // Without a chooseClassDepth function there is no button at all.
    EXPECT_EQ(CSetBuildingDlg({}, BlockAndBuilding()).findChild<QPushButton*>(u"classChooser"_s), nullptr)
        << "working alone the depth is the site dialog's";
}

TEST(BuildingDialog, OkRefusesATakenOrForbiddenNameAndTakesTheLevels)
{
    CSetBuildingDlg dialog({}, BlockAndBuilding());
    test::Show(dialog);
    test::Choose(dialog, "level1", u"B"_s);
    ScriptedPrompts prompts;
    // In turn a name already taken, one with a forbidden ':' and an empty one. Each has to give
    // one message and leave the dialog open, which makes the three counted below.
    for (const QString& refused : {u"102동"_s, u"10:1"_s, QString()}) {
        test::Find<QComboBox>(dialog, "level4")->setCurrentText(refused);
        test::Click(dialog, "ok");
        EXPECT_TRUE(dialog.isVisible()) << refused.toStdString();
    }
    EXPECT_EQ(prompts.Messages().size(), 3u);

    test::Find<QComboBox>(dialog, "level4")->setCurrentText(u"101동"_s);
    test::Click(dialog, "ok");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetName(), u"101동"_s);
    // The level chosen before the three refusals has survived them.
    EXPECT_EQ(dialog.Record().levelNames[0], u"B"_s);
}

TEST(BuildingDialog, AFloorsNumberThatItsColumnRefusesIsToldByTheColumnAndEditedAgainOnOk)
{
    CSetBuildingDlg dialog({}, BlockAndBuilding());
    test::Show(dialog);
    // A valid name comes first; otherwise OK would complain about the name as well and the message
    // counts below would be off.
    test::Find<QComboBox>(dialog, "level4")->setCurrentText(u"101동"_s);
    test::Find<QSpinBox>(dialog, "storeys")->setValue(1);
    auto* floors = test::Find<KtGridCtrl>(dialog, "floors");
    // There is no basement, so 1F follows directly after the foundation.
    const int row = floors->GetFixedRowCount() + 1;
    ASSERT_EQ(floors->GetItemText(row, CSetBuildingDlg::FloorColumn), u"1F"_s);
    ScriptedPrompts prompts;
    // A height must be a number above 0 and has an upper limit that 200000 exceeds. A slab may not
    // be negative, but 0 is accepted further down.
    const struct {
        int column;
        QString typed;
        QString field;
    } refused[] = {{CSetBuildingDlg::HeightColumn, u"abc"_s, u"층고"_s},
                   {CSetBuildingDlg::HeightColumn, u"-1"_s, u"층고"_s},
                   {CSetBuildingDlg::HeightColumn, u""_s, u"층고"_s},
                   {CSetBuildingDlg::HeightColumn, u"0"_s, u"층고"_s},
                   {CSetBuildingDlg::HeightColumn, u"200000"_s, u"층고"_s},
                   {CSetBuildingDlg::SlabColumn, u"-200"_s, u"슬라브"_s},
                   {CSetBuildingDlg::GirderColumn, u"abc"_s, u"보춤"_s}};
    for (const auto& each : refused) {
        const std::string what = (each.field + u" "_s + each.typed).toStdString();
        const QString before = floors->GetItemText(row, each.column);
        // The editor is left open when OK is clicked, so the typed text is judged by that click
        // and not by leaving the cell beforehand.
        auto* editor = qobject_cast<QLineEdit*>(test::OpenGridEditor(*floors, row, each.column));
        ASSERT_NE(editor, nullptr) << what;
        editor->selectAll();
        // Typing an empty text sends no keys, so the selected old value has to be deleted
        // explicitly.
        if (each.typed.isEmpty())
            QTest::keyClick(editor, Qt::Key_Delete);
        QTest::keyClicks(editor, each.typed);
        // The messages pile up over the rounds, so only the increase by one is compared.
        const std::size_t told = prompts.Messages().size();
        test::Click(dialog, "ok");
        EXPECT_TRUE(dialog.isVisible()) << what;
        ASSERT_EQ(prompts.Messages().size(), told + 1) << what;
        // The floor's row is named with the column.
        EXPECT_TRUE(prompts.Messages().back().text.startsWith(each.field + u" (1F): "_s))
            << what << ": " << prompts.Messages().back().text.toStdString();
        QWidget* again = floors->indexWidget(floors->model()->index(row, each.column));
        ASSERT_NE(again, nullptr) << what << ": the cell is edited again";
        // The focus may lie on the cell's widget or on a child of it; both count as editing.
        EXPECT_TRUE(again == QApplication::focusWidget() || again->isAncestorOf(QApplication::focusWidget()))
            << what;
        // Escape drops the refused text, so the cell shows its former value and the next round
        // starts with no editor open.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_EQ(floors->GetItemText(row, each.column), before) << what;
    }

    // A floor without a slab or girders is one.
    ASSERT_TRUE(test::EditGridCell(*floors, row, CSetBuildingDlg::SlabColumn, u"0"_s));
    test::Click(dialog, "ok");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const auto& taken = dialog.Record().schedule.floors;
    // Entry 0 is the foundation and entry 1 is 1F, so two are needed before the next lines may
    // index.
    ASSERT_GT(taken.size(), 1u);
    EXPECT_EQ(taken[1].slabThickness, 0);
    // None of the five refused heights has left a trace.
    EXPECT_EQ(taken[1].storeyHeight, 3000);
}

TEST(BuildingDialog, TheImportTakesTheFloorsOfASubjectOfTheOlderProgram)
{
    const QString root = FenwoldImporter().GetRoot();
    const QString main = root + u"/Project/Tower/Fenwold.ini"_s;
    ASSERT_TRUE(QDir().mkpath(QFileInfo(main).absolutePath()));
    // The [Floor] line is expected to give two storeys, with 3300 as the height of the first.
    ASSERT_TRUE(WriteTextFile(main, u"#Purnex 3\n#Kestrane\n#Tower\\site\\0\n#0\n[Floor]\n1,1,2:3300:200:700:\n"_s));

    CSetBuildingDlg dialog({}, BlockAndBuilding());
    test::Show(dialog);
    // The import opens a modal box and the click returns only after it has closed, so the script
    // that confirms it must exist beforehand.
    const test::ModalScript script({[](QWidget& box) {
        EXPECT_EQ(box.windowTitle(), u"*DB Import"_s);
        test::Click(box, "ok");
    }});
    test::Click(dialog, "import");
    auto* floors = test::Find<KtGridCtrl>(dialog, "floors");
    const int first = floors->GetFixedRowCount();
    ASSERT_EQ(floors->GetRowCount() - first, 4) << "the foundation, 1F, 2F and the roof";
    EXPECT_EQ(floors->GetItemText(first + 1, CSetBuildingDlg::HeightColumn), u"3300"_s);
    // The spin box has to follow the imported floors, or it would disagree with the grid.
    EXPECT_EQ(test::Find<QSpinBox>(dialog, "storeys")->value(), 2);
    QDir(root).removeRecursively();
}

} // namespace
} // namespace kestrane
