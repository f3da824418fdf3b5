// The grids of the building settings that take numbers, on every page: in each, the first cell of a number
// column or number row gets "abc" typed and left in its editor, and OK is clicked. The window must refuse it
// by the field's name, stay open and edit the cell again, and the building must stay as it was.
#include "app/features.h"
#include "core/commands.h"
#include "dialogs/member-settings/building_settings_window.h"
#include "model/building_object.h"
#include "records/typed_buffer.h"
#include "settings/std_settings_db.h"
#include "support/members/test_site.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "widgets/dialogs/option_sheet.h"
#include "widgets/grid/property_grid.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace test;

// A cell to type into. The grid belongs to its page and is not owned here; the name is what the
// window's refusal must begin with.
struct NumberCell {
    GridView* grid;
    int row;
    int col;
    QString name;
};

// Visibility counts, so the page must already be the selected one when this is asked. A missing
// cell, a read-only one and a button are all turned down.
bool TakesTyping(const GridView& grid, int row, int col)
{
    const GridCell* cell = grid.GetCell(row, col);
    return grid.IsEditable() && grid.isVisible() && cell && !(cell->state & (kCellReadOnly | kCellButton));
}

/// The first cell that takes a number in each grid of `page`.
std::vector<NumberCell> NumberCells(QWidget& page)
{
    std::vector<NumberCell> cells;
    for (GridView* grid : page.findChildren<GridView*>()) {
        // In a property grid the number rule belongs to the item and not to the column, so its
        // items are searched, and the column search below is skipped.
        if (auto* properties = dynamic_cast<KtPropertyGridCtrl*>(grid)) {
            const auto item = std::ranges::find_if(properties->Items(), [&](const PropertyItem& each) {
                return each.number && TakesTyping(*grid, each.row, KtPropertyGridCtrl::kValueColumn);
            });
            if (item != properties->Items().end())
                cells.push_back({grid, item->row, KtPropertyGridCtrl::kValueColumn, item->caption.trimmed()});
            continue;
        }
        // The first row under the headings stands for the whole column. With two fixed rows, row 2
        // is tried and row 1 gives the heading.
        const int row = grid->GetFixedRowCount();
        for (int col = 0; col < grid->GetColumnCount(); ++col) {
            if (grid->GetColumnNumberRule(col) && TakesTyping(*grid, row, col)) {
                // The field by its heading, and by its row's first cell where that is another one.
                const QString heading = grid->GetItemText(row - 1, col).simplified();
                // Column 0 would name itself, so it gets no row name. Elsewhere a heading Width in
                // a row that starts with B1 gives Width (B1).
                const QString rowName = col > 0 ? grid->GetItemText(row, 0).simplified() : QString();
                cells.push_back(
                    {grid, row, col, rowName.isEmpty() ? heading : u"%1 (%2)"_s.arg(heading, rowName)});
                break;
            }
        }
    }
    return cells;
}

// The editor can be a plain line or a combo box with a line in it. The combo box's list is closed
// first, as an open popup would take the keys. The result is null for any other editor and for a
// list that cannot be typed into; the caller passes over such cells.
QLineEdit* OpenEditor(const NumberCell& cell)
{
    QWidget* editor = OpenGridEditor(*cell.grid, cell.row, cell.col);
    auto* list = qobject_cast<QComboBox*>(editor);
    if (list)
        list->hidePopup();
    return list ? list->lineEdit() : qobject_cast<QLineEdit*>(editor);
}

/// One text left in one cell, and OK clicked: what came of it.
struct Try {
    // The flags start as false, so a result counts as a failure until the walk has seen otherwise.
    QString what;
    QString told;
    bool refused = false;
    bool editedAgain = false;
    bool unchanged = false;
};

/// Every page of the sheet once.
std::vector<const OptionPageEntry*> Pages(const COptionMainDlg& sheet)
{
    // Several tree entries can lead to the same page, of which the first is kept; entries without
    // a page are dropped. The pointers go into the sheet's own list and must not be used after the
    // sheet is gone.
    std::vector<const OptionPageEntry*> pages;
    for (const OptionPageEntry& entry : sheet.Pages())
        if (entry.page &&
            std::ranges::none_of(pages, [&](const auto* each) { return each->page == entry.page; }))
            pages.push_back(&entry);
    return pages;
}

// Tries the number cells page by page in the one open window, which works because a refused OK
// leaves it open. At the end it cancels the window, so the modal call that opened it can return.
std::vector<Try> WalkOpenEditors(COptionMainDlg& sheet, ScriptedPrompts& prompts,
                                 const std::function<QByteArray()>& snapshot)
{
    std::vector<Try> tries;
    for (const OptionPageEntry* entry : Pages(sheet)) {
        // The page is shown and pending events are handled before its cells are collected, since
        // hidden grids are passed over.
        sheet.SelectPage(entry->treeItem);
        QApplication::processEvents();
        QWidget* page = entry->page;
        for (const NumberCell& cell : NumberCells(*page)) {
            Try result{u"%1 / %2"_s.arg(QString::fromLatin1(page->metaObject()->className()), cell.name)};
            QLineEdit* editor = OpenEditor(cell);
            if (!editor)
                continue;
            // Taken again for each cell, so a change or message from an earlier try is not counted
            // against this one.
            const QByteArray before = snapshot();
            const std::size_t told = prompts.Messages().size();
            // The typed text has to replace the old value: a cell holding 12 would otherwise end
            // up as 12abc.
            editor->selectAll();
            QTest::keyClicks(editor, u"abc"_s);
            QTest::mouseClick(sheet.findChild<QPushButton*>(u"ok"_s), Qt::LeftButton);
            QApplication::processEvents();
            if (prompts.Messages().size() > told)
                result.told = prompts.Messages().back().text;
            // Three things make a refusal: the window is still open, exactly one message came, and
            // it starts with this cell's name and a colon. A second message or another field's
            // name counts as not refused.
            result.refused = sheet.isVisible() && prompts.Messages().size() == told + 1 &&
                             result.told.startsWith(cell.name + u": "_s);
            // The editor is looked up again because it may be another widget than the one typed
            // into. In a combo box the focus can sit on the inner line, so a focused child counts
            // too.
            QWidget* again = cell.grid->indexWidget(cell.grid->model()->index(cell.row, cell.col));
            const QWidget* focus = QApplication::focusWidget();
            result.editedAgain = again && (again == focus || again->isAncestorOf(focus));
            result.unchanged = snapshot() == before;
            tries.push_back(result);
            // Once the window has closed there is nothing left to walk or cancel. The try that
            // closed it is already in the list and will be reported.
            if (!sheet.isVisible())
                return tries;
            // Drops the abc from the reopened editor; left there, it could make the next OK fail
            // because of this cell.
            if (again)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        }
    }
    prompts.WillAnswer(Answer::No); // to the question whether to keep the changes
    QTest::mouseClick(sheet.findChild<QPushButton*>(u"cancel"_s), Qt::LeftButton);
    return tries;
}

// The minimum keeps an empty walk from passing, since the loop below checks nothing when no cells
// were found.
void ExpectEachRefused(const std::vector<Try>& tries, std::size_t least)
{
    EXPECT_GE(tries.size(), least) << "the number cells are found";
    for (const Try& each : tries) {
        EXPECT_TRUE(each.refused) << "not refused: " << each.what.toStdString() << ", told "
                                  << each.told.toStdString();
        EXPECT_TRUE(each.editedAgain) << "not edited again: " << each.what.toStdString();
        EXPECT_TRUE(each.unchanged) << "stored: " << each.what.toStdString();
    }
}

struct GridEditsTest : testing::Test {
    TestSite site{{-1, 1, 2, 3}};
    ScriptedPrompts prompts;

    GridEditsTest() { RegisterFeatures(GetCommandTable()); }
};

TEST_F(GridEditsTest, TheBuildingSettingsRefuseANumberLeftInACellWhenOkIsClicked)
{
    BuildingObject& building = site.GetBuilding();
    // Comparing the serialized settings covers whatever Write puts out, without naming the fields
    // one by one.
    const auto snapshot = [&] {
        UcTypedBuffer buffer;
        building.settings.Write(buffer);
        return buffer.Serialize();
    };
    std::vector<Try> tries;
    // The script has to be ready before the window opens, because the call that shows it returns
    // after it has closed. By then the walk has filled tries.
    ModalScript script({[&](QWidget& window) {
        tries = WalkOpenEditors(dynamic_cast<COptionMainDlg&>(window), prompts, snapshot);
    }});
    ShowBuildingSettingsWindow(building, nullptr, SettingsGroup::All, 0, true);
    ExpectEachRefused(tries, 5);
}

} // namespace
} // namespace kestrane
