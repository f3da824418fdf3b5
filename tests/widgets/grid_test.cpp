/*
 * Drives grids with simulated clicks and keys, then reads back their texts, signals, selection,
 * sizes and pictures. The shared fixture shows a grid that refuses edits until SetEditable is
 * called; the other tests build their own. An edit runs from the click or key through the cell's
 * editor or list to CellEdited, and a handler of that signal or of SelectionChanged may rewrite
 * rows while the edit is under way. Steps within a test depend on their order, since later checks
 * build on the current row, lists and merges left by earlier ones.
 */
#include "platform/strings.h"
#include "support/widgets/driver.h"
#include "widgets/grid/property_grid.h"

#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gmock/gmock.h>

namespace kestrane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Grid : public testing::Test {
protected:
    void SetUp() override
    {
        // The headings become row 0, so the data rows run from 1 to 40 and match the number in
        // column 0. The first three widths add up to 230, which the stretching test counts on.
        grid.CreateGrid({{u"No"_s, 40}, {u"부호"_s, 90}, {u"정착"_s, 100}, {u"SIZE"_s, 80}});
        for (int row = 1; row <= 40; ++row)
            grid.AppendRow({QString::number(row), u"G%1"_s.arg(row), u"통과"_s, u"400x600"_s});
        grid.resize(420, 260);
        Show(grid);
    }

    KtGridCtrl grid;
};

TEST(EmptyGrid, GrowsToTakeAText)
{
    KtGridCtrl grid;
    // Rows and columns count from 0, so a text at (5, 3) needs 6 rows and 4 columns.
    grid.PutText(5, 3, u"철근"_s);
    EXPECT_EQ(grid.GetRowCount(), 6);
    EXPECT_EQ(grid.GetColumnCount(), 4);
    EXPECT_EQ(grid.GetItemText(5, 3), u"철근"_s);
    // Unlike a text, a colour for a cell outside the grid adds no rows.
    grid.SetCellColors(9, 9, Qt::red);
    EXPECT_EQ(grid.GetRowCount(), 6);
}

TEST_F(Grid, TakesTypedTextOnlyInEditableCells)
{
    // The spy listens before the refused edits, so the single (3, 1) expected below also proves
    // that a refusal sends no signal.
    QSignalSpy edited(&grid, &KtGridCtrl::CellEdited);
    EXPECT_FALSE(EditGridCell(grid, 1, 1, u"B1"_s));
    grid.SetEditable(true);
    grid.SetCellEditable(2, 1, false, Qt::lightGray);
    EXPECT_FALSE(EditGridCell(grid, 2, 1, u"B2"_s));
    EXPECT_TRUE(EditGridCell(grid, 3, 1, u"큰보3"_s));
    EXPECT_EQ(grid.GetItemText(3, 1), u"큰보3"_s);
    EXPECT_THAT(edited, ElementsAre(QVariantList{3, 1}));
    EXPECT_EQ(grid.GetFocusRow(), 4) << "Enter goes down";
}

TEST_F(Grid, EditsAnEditableCellAtTheFirstTry)
{
    grid.SetEditable(true);
    // Enter moves the current cell from row 3 to row 4, so the next edit starts on a cell that is
    // already current, where a click changes no selection.
    EXPECT_TRUE(EditGridCell(grid, 3, 1, u"B3"_s));
    EXPECT_TRUE(EditGridCell(grid, 4, 1, u"B4"_s)) << "the cell below the edited one is current and selected";
    EXPECT_EQ(grid.GetItemText(4, 1), u"B4"_s);
    EXPECT_EQ(grid.GetFocusRow(), 5) << "Enter goes down one row";
    grid.SelectRow(6);
    EXPECT_TRUE(EditGridCell(grid, 6, 3, u"500x700"_s)) << "a cell of a selected row";
    EXPECT_EQ(grid.GetItemText(6, 3), u"500x700"_s);
    EXPECT_EQ(grid.GetFocusRow(), 7);
    grid.ClickCell(8, 1);
    // The key goes to the grid because no editor is open yet; the grid has to open one and hand
    // the key on.
    QTest::keyClicks(&grid, u"G"_s);
    QWidget* editor = grid.indexWidget(grid.model()->index(8, 1));
    ASSERT_TRUE(editor) << "typing starts an edit";
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(grid.GetItemText(8, 1), u"G"_s) << "the typed key replaces the text";
}

TEST_F(Grid, EditsACellWhoseRowTheSelectionHandlerRefills)
{
    grid.SetEditable(true);
    const auto refill = [this](int row, int) {
        // Rows below 1 are left alone, so the handler cannot write over the headings.
        if (row < 1)
            return;
        grid.PutText(row, 0, QString::number(row));
        grid.PutText(row, 2, u"통과"_s);
        grid.SetCellEditable(row, 2, false, Qt::lightGray);
        grid.SetCellEditable(row, 3, true, Qt::lightGray);
    };
    // Editing row 2 moves the selection there, so the row is rewritten while its own edit is
    // starting. The handler's PutText calls must not count as edits: just two signals are
    // expected.
    QObject::connect(&grid, &KtGridCtrl::SelectionChanged, &grid, refill);
    grid.SelectRow(1);
    QSignalSpy edited(&grid, &KtGridCtrl::CellEdited);
    EXPECT_TRUE(EditGridCell(grid, 1, 3, u"357"_s));
    EXPECT_TRUE(EditGridCell(grid, 2, 3, u"468"_s));
    EXPECT_THAT(edited, ElementsAre(QVariantList{1, 3}, QVariantList{2, 3}));
    EXPECT_EQ(grid.GetItemText(1, 3), u"357"_s);
    EXPECT_EQ(grid.GetItemText(2, 3), u"468"_s);
}

/// The warnings that Qt gives while it lives, but the off-screen display's of what it cannot do.
class QtWarnings {
public:
    // Installing returns the handler to put back later. The list is shared by all objects of this
    // class, so creating a second one while the first lives would empty the first one's list.
    QtWarnings() : previous_(qInstallMessageHandler(&QtWarnings::Take)) { heard().clear(); }
    ~QtWarnings() { qInstallMessageHandler(previous_); }

    const QStringList& Heard() const { return heard(); }

private:
    // Qt takes a plain function as its handler, with no object to write to, so the texts are kept
    // in a static list.
    static QStringList& heard()
    {
        static QStringList messages;
        return messages;
    }
    static void Take(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        if (type == QtWarningMsg && !text.startsWith(u"This plugin does not support"_s))
            heard() << text;
    }

    QtMessageHandler previous_;
};

TEST_F(Grid, AChoiceWhoseHandlerRefillsTheRowsClosesItsListQuietly)
{
    grid.SetEditable(true);
    grid.SetColumnComboList(2, {u"통과"_s, u"Hook"_s});
    // As a settings page does: the choice is stored and the rows are listed again from what was stored.
    QObject::connect(&grid, &KtGridCtrl::CellEdited, &grid, [this](int row, int col) {
        // Read before the rows are deleted, as the cell goes with them.
        const QString chosen = grid.GetItemText(row, col);
        grid.DeleteNonFixedRows();
        // Three rows come back. Choosing Hook in row 2 leaves it there alone; choosing it later in
        // row 3 sets row 2 back to the default text.
        for (int i = 1; i < 4; ++i)
            grid.AppendRow({QString::number(i), {}, i == row ? chosen : u"통과"_s});
    });
    const QtWarnings warnings;
    EXPECT_TRUE(EditGridCell(grid, 2, 2, u"Hook"_s));
    EXPECT_EQ(grid.GetItemText(2, 2), u"Hook"_s);
    EXPECT_TRUE(warnings.Heard().isEmpty()) << warnings.Heard().join(u"; "_s).toStdString();
    EXPECT_TRUE(EditGridCell(grid, 3, 2, u"Hook"_s)) << "the refilled rows edit again";
    EXPECT_EQ(grid.GetItemText(3, 2), u"Hook"_s);
}

TEST_F(Grid, DropDownOpensOnClickAndWritesTheChoice)
{
    grid.SetEditable(true);
    grid.SetColumnComboList(2, {u"통과"_s, u"Hook"_s});
    ClickGridCell(grid, 2, 2);
    ASSERT_TRUE(QApplication::activePopupWidget());
    // The cell's text is entry 0 of the list, so one Down reaches Hook at index 1.
    QTest::keyClick(QApplication::activePopupWidget()->focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::activePopupWidget()->focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(grid.GetComboIndex(2, 2), 1);
    // Matching is case-sensitive: "hook" is not the entry "Hook", so the index is -1.
    grid.SetItemText(2, 2, u"hook"_s);
    EXPECT_EQ(grid.GetComboIndex(2, 2), -1);

    // The list given to row 5 takes the column's list away from row 4 as well. An editable list
    // accepts a text it lacks, here 350 beside its only entry 300.
    grid.SetCellCombo(5, 2, {u"300"_s}, ComboStyle::Editable);
    EXPECT_FALSE(grid.HasComboList(4, 2)) << "a cell's list replaces its column's";
    EXPECT_TRUE(EditGridCell(grid, 5, 2, u"350"_s));
    EXPECT_EQ(grid.GetItemText(5, 2), u"350"_s);
}

TEST_F(Grid, ButtonCellIsPressedOnlyOnItsButton)
{
    grid.SetCellButton(1, 2);
    std::vector<bool> presses;
    // The press is asked for inside the click's signal, so each click adds one answer to the list.
    QObject::connect(&grid, &KtGridCtrl::CellClicked,
                     [&](int row, int col) { presses.push_back(grid.TakeCellButtonPress(row, col)); });
    const QRect cell = grid.visualRect(grid.model()->index(1, 2));
    // The column is 100 wide, so its centre lies about 50 pixels from the right edge and misses
    // the button, while 8 pixels from the edge hits it.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, {cell.right() - 8, cell.center().y()});
    EXPECT_THAT(presses, ElementsAre(false, true));
}

TEST(ComboLists, TheOlderOfACellsAndItsColumnsListCounts)
{
    KtGridCtrl grid;
    grid.PutText(1, 2, u"B"_s);
    grid.PutText(3, 2, u"B"_s);
    // The order of these two calls decides the result: the cell's list is set first and so wins
    // over the column's.
    grid.SetComboList(1, 2, QStringList{u"A"_s});
    grid.SetColumnComboList(2, {u"B"_s, u"C"_s});
    EXPECT_EQ(grid.GetComboIndex(1, 2), -1) << "the cell's own list is the older one";
    EXPECT_EQ(grid.GetComboIndex(3, 2), 0);
    grid.AddComboItem(1, 2, u"B"_s);
    grid.AddComboItem(1, 2, u"B"_s);
    EXPECT_EQ(grid.GetComboIndex(1, 2), 1);
    grid.SetComboList(1, 2, std::nullopt);
    EXPECT_EQ(grid.GetComboIndex(1, 2), 0) << "the column's list covers the cell now";
    // Row 3 has no list of its own, so this call reaches the column's list and row 1 loses it too.
    grid.SetComboList(3, 2, std::nullopt);
    EXPECT_FALSE(grid.HasComboList(1, 2)) << "the list removed for row 3 was the column's";
}

TEST_F(Grid, SwatchOfAButtonCellHidesWhilePressed)
{
    grid.SetCellButton(1, 2);
    grid.PutText(1, 2, u"F:255"_s);
    const QRect cell = grid.visualRect(grid.model()->index(1, 2));
    const QPoint swatch(cell.right() - 9, cell.center().y());
    const auto shown = [&] {
        const QImage picture = grid.viewport()->grab().toImage();
        // The grabbed picture is in device pixels, so the point is scaled: at a ratio of 2, x =
        // 100 is read at 200.
        return picture.pixelColor(swatch * picture.devicePixelRatio());
    };
    EXPECT_EQ(shown(), QColor(Qt::red));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, swatch);
    EXPECT_NE(shown(), QColor(Qt::red));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(shown(), QColor(Qt::red)) << "any click in the cell releases the button";
}

TEST_F(Grid, MergesFollowTheirRowsAndDoNotCountAsSelected)
{
    // A range of one cell is no merge and leaves the cell plain.
    grid.MergeCellRange(2, 2, 2, 2);
    EXPECT_EQ(grid.GetCellMergeState(2, 2), CellMergeState::Plain);
    grid.MergeCellRange(3, 0, 4, 3);
    EXPECT_EQ(grid.GetItemText(3, 1), QString());
    // Rows 3 to 4 of the merge become 2 to 3, and a cell inside it now reports the rectangle of
    // the whole merge, two rows high.
    grid.DeleteRow(1);
    EXPECT_EQ(grid.GetCellMergeRange(3, 2), (CellRange{2, 0, 3, 3}));
    EXPECT_EQ(grid.GetCellMergeState(2, 0), CellMergeState::First);
    EXPECT_EQ(grid.GetCellRect(3, 1).height(), 2 * grid.GetDefaultRowHeight());
    grid.SelectRow(4);
    // Row 2 lies in the merge, so it is left out of the selected rows although it is picked here.
    grid.SelectRow(2, true, true);
    grid.SelectRow(1, true, true);
    EXPECT_THAT(grid.GetSelectedRows(), ElementsAre(1, 4));
    // Losing one of its two rows ends the merge, even though it was four columns wide.
    grid.DeleteRow(2);
    EXPECT_EQ(grid.GetCellMergeState(2, 1), CellMergeState::Plain);
}

TEST_F(Grid, ReportsOnlyTheUsersSelection)
{
    QSignalSpy changed(&grid, &KtGridCtrl::SelectionChanged);
    QSignalSpy deleted(&grid, &KtGridCtrl::DeletePressed);
    grid.SetLastRowIsInput(true);
    // Of the 40 data rows the last is for input and is not counted, which leaves 39. A selection
    // made by code sends no signal.
    grid.SelectRow(kAllRows);
    EXPECT_EQ(grid.GetSelectedRows().size(), 39u);
    grid.ClickCell(38, 1);
    EXPECT_THAT(changed, IsEmpty()) << "row 38 is out of view";
    grid.ClickCell(2, 1);
    QTest::keyClick(&grid, Qt::Key_Down);
    QTest::keyClick(&grid, Qt::Key_Delete);
    EXPECT_THAT(changed, ElementsAre(QVariantList{2, 1}, QVariantList{3, 1}));
    EXPECT_THAT(deleted, ElementsAre(QVariantList{3, 1}));
    QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), u"3\tG3\t통과\t400x600\n"_s);
    grid.ClickCell(-1, -1);
    EXPECT_THAT(grid.GetSelectedRows(), IsEmpty());
}

TEST_F(Grid, StretchesToItsWindow)
{
    // The last column takes what the other three leave: 40 + 90 + 100 = 230.
    EXPECT_EQ(grid.GetColumnWidth(3), grid.viewport()->width() - 230);
    EXPECT_EQ(grid.GetRowHeight(40), grid.GetDefaultRowHeight());
    // Now 40 + 900 + 100 is wider than the window. With no room left over, StretchToFit gives the
    // last column and the last row 100 each.
    grid.SetColumnWidth(1, 900);
    grid.StretchToFit();
    EXPECT_EQ(grid.GetColumnWidth(3), 100);
    EXPECT_EQ(grid.GetRowHeight(40), 100);
    grid.InsertRow();
    EXPECT_EQ(grid.GetRowHeight(40), grid.GetDefaultRowHeight());
}

TEST(GridStretch, ResizingStretchesTheChosenColumnOrNone)
{
    KtGridCtrl grid;
    grid.CreateGrid({{u"A"_s, 50}, {u"B"_s, 50}, {u"C"_s, 50}});
    grid.AppendRow({u"1"_s});
    // With -1 the middle column is stretched, so the other two keep 50 each, 100 together.
    grid.m_nStretchColumn = -1;
    grid.resize(300, 200);
    Show(grid);
    EXPECT_EQ(grid.GetColumnWidth(1), grid.viewport()->width() - 100);
    EXPECT_EQ(grid.GetColumnWidth(2), 50);
    const int width = grid.GetColumnWidth(1);
    grid.m_nStretchColumn = 0;
    grid.resize(400, 200);
    QCoreApplication::processEvents();
    EXPECT_EQ(grid.GetColumnWidth(1), width) << "0 stops stretching on resize";
    grid.StretchToFit();
    EXPECT_EQ(grid.GetColumnWidth(2), grid.viewport()->width() - 50 - width) << "but not when asked";
}

TEST_F(Grid, HeadingsStayInPlaceWhileItScrolls)
{
    // A second heading row goes in at 1, which moves G1 down to row 2.
    grid.InsertRow({}, 1);
    grid.SetFixedRowCount(2);
    grid.SetFixedColumnCount(1);
    grid.MergeCellRange(0, 0, 1, 0);
    grid.MergeCellRange(0, 1, 0, 2);
    grid.FillRange(1, 1, 1, 3, u"상부"_s);
    grid.SetCellCombo(4, 2, {u"통과"_s});
    grid.SetCellButton(5, 2);
    grid.SetCellButton(6, 2);
    grid.PutText(6, 2, u"F:255"_s);
    grid.MergeCellRange(7, 1, 8, 2);
    grid.SetRowColors(9, Qt::yellow, Qt::red);
    grid.SelectRow(10);
    const QRect heading = grid.GetCellRect(0, 2);
    grid.verticalScrollBar()->setValue(30);
    EXPECT_EQ(grid.GetCellRect(0, 2), heading);
    // The merged heading starts after the first column, at 40, and is 90 + 100 = 190 wide.
    EXPECT_EQ(heading, QRect(40, 0, 190, grid.GetDefaultRowHeight()));
    CheckLooks(grid, u"grid"_s);
}

TEST(PropertyGrid, LaysOutGroupsAndFindsRowsByKey)
{
    KtPropertyGridCtrl grid;
    grid.AddGroup(u"일반"_s);
    grid.AddItem(u"간격"_s, 7);
    grid.AddItem(u"정착"_s, 9, QStringList{u"일반"_s, u"Hook"_s});
    grid.AddGroup(u"기타"_s);
    grid.BuildGrid(20, 120, 100);
    grid.resize(300, 200);
    Show(grid);
    // The groups take rows 0 to 2 and 3 to 3, each counting its title row. Row 4 belongs to
    // neither and refuses edits, as does the name column.
    EXPECT_EQ(grid.GetRowCount(), 5);
    EXPECT_EQ(grid.GetGroupRows(0), std::pair(0, 2));
    EXPECT_EQ(grid.GetGroupRows(1), std::pair(3, 3));
    EXPECT_FALSE(grid.GetGroupRows(2));
    EXPECT_TRUE(EditGridCell(grid, grid.RowOfKey(9), 2, u"Hook"_s));
    EXPECT_EQ(grid.GetItemText(2, 2), u"Hook"_s);
    EXPECT_FALSE(EditGridCell(grid, 1, 1, u"x"_s));
    EXPECT_FALSE(EditGridCell(grid, 4, 2, u"x"_s));
    CheckLooks(grid, u"property_grid"_s);
}

} // namespace
} // namespace kestrane::test
