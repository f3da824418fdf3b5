/*
 * Sends synthetic right clicks to the drawing list page and checks two results side by side: the
 * number carried by the RowMenuRequested signal and the selection left in the grid. The fixture
 * shows a page of fixed size filled with two drawings. The test then clicks a drawing, the first
 * spare row and a point near the lower edge. One spy collects the signals for the whole test, so
 * the expected counts depend on the steps before them.
 */
#include "app/drawing_list_page.h"

#include "server/dwg_item.h"
#include "support/widgets/driver.h"
#include "widgets/grid/framed_list_grid.h"

#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kestrane {
namespace {

struct ListOfTwoDrawings : testing::Test {
    CDrawingListPage page{false, {}};
    CSubGridWnd2& grid = page.Grid();
    QSignalSpy menus{&page, &CDrawingListPage::RowMenuRequested};

    ListOfTwoDrawings()
    {
        page.resize(800, 400);
        test::Show(page);
        DwgItem first;
        first.fileName = u"D1.dxf"_s;
        DwgItem second;
        second.fileName = u"D2.dxf"_s;
        page.ShowDrawings({first, second});
    }

    /// The middle of a cell of the row, in the grid's viewport.
    QPoint CellPoint(int row) const { return grid.visualRect(grid.model()->index(row, 1)).center(); }
    void RightClick(const QPoint& at) const { QTest::mouseClick(grid.viewport(), Qt::RightButton, {}, at); }
    bool Selected() const { return grid.selectionModel()->hasSelection(); }
};

TEST_F(ListOfTwoDrawings, ARightClickOnADrawingSelectsItsRowAndBelowThemNothing)
{
    // Row 0 holds the headings, rows 1 and 2 the drawings, the spare rows follow down to the bottom.
    RightClick(CellPoint(2));
    ASSERT_EQ(menus.count(), 1);
    // The signal counts drawings from 0, while the grid counts its heading row too: grid row 2 is
    // announced as 1.
    EXPECT_EQ(menus[0][0].toInt(), 1);
    EXPECT_TRUE(grid.IsCellSelected(2, 1));

    const QPoint spare = CellPoint(3);
    ASSERT_GT(spare.y(), CellPoint(2).y());
    const QPoint bottom{spare.x(), grid.viewport()->height() - 2};
    for (const QPoint& below : {spare, bottom}) {
        RightClick(below);
        ASSERT_EQ(menus.count(), 2);
        EXPECT_EQ(menus[1][0].toInt(), -1);
        EXPECT_FALSE(Selected()) << "the click at " << below.y() << " leaves a highlight";
        // Back to one signal, so that the next pass finds its own at index 1 again.
        menus.removeLast();
    }

    // Something has to be selected first, or the last check would pass on a selection that was
    // already empty.
    test::ClickGridCell(grid, 1, 1);
    EXPECT_TRUE(Selected());
    RightClick(bottom);
    EXPECT_FALSE(Selected()) << "the menu below the drawings names no row";
}

} // namespace
} // namespace kestrane
