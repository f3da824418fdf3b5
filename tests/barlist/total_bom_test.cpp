/*
 * Writes small drawings with sheet files beside them, has TotalBom collect them, and checks the
 * rows, the column sums and the grand total that come out. Sheet weights are given in kilograms
 * and read back as tons with three decimals. The first test covers repeated, absent and sheetless
 * drawings and both ways of grouping, the second sums beyond the range of an int.
 */
#include "barlist/total_bom.h"
#include "platform/code_page.h"
#include "platform/safe_file.h"
#include "platform/strings.h"
#include "rebar/steel_grade.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

/// A drawing and its sheet file of `lines` after the first.
QString WriteDrawing(const QTemporaryDir& folder, const QString& name, const QString& lines)
{
    const QString path = folder.filePath(name);
    // The name may hold a folder, as "sub/other.dxf" does, which must exist before the file is
    // written.
    QDir().mkpath(QFileInfo(path).path());
    EXPECT_TRUE(WriteFileSafely(path, "0\r\nEOF\r\n"));
    // The sheet file's name is the drawing's whole name with .rbs added, as in plan.dxf.rbs, and
    // its Korean text is stored in code page 949.
    EXPECT_TRUE(WriteFileSafely(path + u".rbs"_s, ToCp949(u"#Kestrane;1;0\r\n"_s + lines)));
    return path;
}

TEST(TotalBom, AddsTonsPerDrawingStructureAndSize)
{
    QTemporaryDir folder;
    // By sheet, the plan weighs 18 + 60 = 78 kg of SD400 D13, 47 kg of SD400 D16 and 1234 kg of
    // D13 without a grade.
    const QString plan = WriteDrawing(folder, u"plan.dxf"_s,
                                      u"#Sheet;0;보;5\r\n"
                                      "1;1;SD400;D13;9000;G1001;2;9000; ;18;A:9000;\r\n"
                                      "1;2;SD400;D13;6000;G1001;10;6000; ;60;A:6000;\r\n"
                                      "#Sheet;1;기둥;6\r\n"
                                      "1;1;SD400;D16;3000;G1001;10;3000; ;47;A:3000;\r\n"
                                      "#Sheet;2;기타;-1\r\n"
                                      "1;1;Auto;D13;3000;G1001;10;3000; ;1234;A:3000;\r\n"_s);
    const QString other = WriteDrawing(folder, u"sub/other.dxf"_s,
                                       u"#Sheet;0;A;-1\r\n"
                                       "1;1;SD300;D16;3000;G1001;1;3000; ;500;;\r\n"_s);
    TotalBom byStructure;
    const QString missing = folder.filePath(u"missing.dxf"_s);
    const QString unsheeted = folder.filePath(u"unsheeted.dxf"_s);
    ASSERT_TRUE(WriteFileSafely(unsheeted, "0\r\nEOF\r\n"));
    // The plan is given twice and counts twice, which makes three drawings with the other one. The
    // empty path is passed over and does not appear among the unread.
    byStructure.Collect({plan, missing, plan, other, QString(), unsheeted}, true);
    ASSERT_EQ(byStructure.GetDrawings().size(), 3u);
    EXPECT_EQ(byStructure.GetUnread(), (QStringList{missing, unsheeted})) << "what the totals leave out";
    // Grade code first, then diameter; a size without grade keeps a column of its own, beside the
    // graded size of its diameter, and is counted there.
    const UcBarSizeArray& sizes = byStructure.GetSizes();
    ASSERT_EQ(sizes.GetCount(), 4);
    EXPECT_EQ(sizes[0], (UcBarSize{kGradeAuto, 13}));
    EXPECT_EQ(sizes[1], (UcBarSize{kGradeSD300, 16}));
    EXPECT_EQ(sizes[2], (UcBarSize{kGradeSD400, 13}));
    EXPECT_EQ(sizes[3], (UcBarSize{kGradeSD400, 16}));
    const std::vector<TotalRow> rows = byStructure.MakeRows();
    // Three sheets for each of the two plans and one for the other drawing: 3 + 3 + 1.
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[0].drawingName, u"plan.dxf"_s);
    // Cells follow the order of the sizes above, and a size that the sheet lacks leaves its cell
    // empty instead of zero.
    EXPECT_EQ(rows[0].cells, (QStringList{{}, {}, u"0.078"_s, {}}));
    EXPECT_EQ(rows[1].groupCode, 6);
    EXPECT_EQ(rows[1].cells[3], u"0.047"_s);
    EXPECT_EQ(rows[2].cells[0], u"1.234"_s);
    // Both plans count: 2 x 1.234, 0.500 from the other drawing, 2 x 0.078 and 2 x 0.047, together
    // 3.218.
    EXPECT_EQ(byStructure.MakeSummationCells(),
              (QStringList{u"2.468"_s, u"0.500"_s, u"0.156"_s, u"0.094"_s}));
    EXPECT_EQ(byStructure.FormatSummationTotal(), u"3.218"_s);

    TotalBom whole;
    // Without grouping by structure, the plan's three sheets fall into one row.
    whole.Collect({plan}, false);
    EXPECT_TRUE(whole.GetUnread().isEmpty());
    const std::vector<TotalRow> wholeRows = whole.MakeRows();
    ASSERT_EQ(wholeRows.size(), 1u);
    EXPECT_NEAR(wholeRows[0].tons, 0.078 + 0.047 + 1.234, 1e-9);
    EXPECT_EQ(whole.FormatSummationTotal(), u"1.359"_s);
}

TEST(TotalBom, AddsDrawingsBeyondWhatAnIntHolds)
{
    QTemporaryDir folder;
    // 1.5 million tons a drawing: each file's total fits an int, the sum of two does not.
    const QString heavy = u"#Sheet;0;보;5\r\n1;1;SD400;D13;6000;G1001;1;6000; ;1500000000;;\r\n"_s;
    const QString first = WriteDrawing(folder, u"a.dxf"_s, heavy);
    const QString second = WriteDrawing(folder, u"b.dxf"_s, heavy);
    TotalBom totals;
    totals.Collect({first, second}, true);
    EXPECT_EQ(totals.MakeSummationCells(), QStringList{u"3000000.000"_s});
    // A total this large is written without decimals, unlike its column's sum and the 3.218 of the
    // test above.
    EXPECT_EQ(totals.FormatSummationTotal(), u"3000000"_s);
}

} // namespace
} // namespace kestrane::test
