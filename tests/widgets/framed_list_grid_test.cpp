/*
 * Checks that a grid numbers its rows as they are added and starts again once cleared, and that
 * its frame is painted on the parent widget around the grid. The row test works on a grid that is
 * not shown; the frame test shows a page and reads single pixels from a grab of it.
 */
#include "support/harness/slowdown.h"
#include "widgets/grid/framed_list_grid.h"

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

/// How long a window may take to be shown or activated on an idle machine.
constexpr int kWindowMs = 5000;

using namespace Qt::StringLiterals;

TEST(FramedListGrid, RowsFollowTheCounterWithOneEmptyRowAfterThem)
{
    CSubGridWnd2 grid;
    grid.CreateGrid({{u"No."_s, 30}, {u"A"_s, 60}, {u"B"_s, 60}, {u"C"_s, 60}, {u"D"_s, 60}, {u"E"_s, 60}});
    EXPECT_EQ(grid.AddRow({u"1"_s, u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s}), 1);
    EXPECT_EQ(grid.GetItemText(1, 4), u"d"_s);
    EXPECT_EQ(grid.GetItemText(1, 5), QString()) << "a row takes five texts";
    EXPECT_EQ(grid.AddRow(2, u"x"_s), 2);
    EXPECT_EQ(grid.GetItemText(2, 0), u"2"_s);
    EXPECT_EQ(grid.GetItemText(2, 1), u"x"_s);
    EXPECT_EQ(grid.GetRowCount(), 4) << "heading, two rows and the empty one";
    // The counter is the number the next row will get: rows 1 and 2 exist, so it stands at 3.
    EXPECT_EQ(grid.GetRowCounter(), 3);

    grid.ClearRows();
    // The empty row goes too, leaving the heading alone.
    EXPECT_EQ(grid.GetRowCount(), 1);
    EXPECT_EQ(grid.AddRow({u"again"_s}), 1);
}

TEST(FramedListGrid, TheFrameIsDrawnOnTheParentOnePixelOutside)
{
    QWidget page;
    page.resize(200, 150);
    page.setAutoFillBackground(true);
    QPalette white = page.palette();
    white.setColor(QPalette::Window, Qt::white);
    page.setPalette(white);
    CSubGridWnd2 grid(&page);
    grid.setGeometry(20, 20, 100, 80);
    grid.CreateGrid({{u"No."_s, 30}});
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page, test::Stretched(kWindowMs)));
    const QImage picture = page.grab().toImage();
    const QColor frame = QColor::fromRgb(CSubGridWnd2::kFrameColor);
    // The grid covers x 20 to 119 and y 20 to 99, so its frame runs at 19 and 120 across and at 19
    // and 100 down.
    EXPECT_EQ(picture.pixelColor(19, 50), frame) << "left";
    EXPECT_EQ(picture.pixelColor(60, 19), frame) << "top";
    EXPECT_EQ(picture.pixelColor(120, 50), frame) << "right";
    EXPECT_EQ(picture.pixelColor(60, 100), frame) << "bottom";
    EXPECT_EQ(picture.pixelColor(10, 10), QColor(Qt::white));
}

} // namespace
} // namespace kestrane
