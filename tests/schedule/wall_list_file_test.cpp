/*
 * Sends a wall list through export and import as a tab file and as a workbook, and imports
 * hand-made tables straight into a list. Lists are compared as lines of text, one for each entry,
 * so a difference shows in readable form. Imports add to the list they are given: new marks are
 * appended, and rows of a known mark change its entries. The fixture starts each test with W1,
 * which has two entries, and W2, a single-layer basement wall.
 */
#include "base/text_file.h"
#include "platform/strings.h"
#include "schedule/wall_list_file.h"
#include "support/building/test_building.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

// The vertical text has two parts, so the inner face gets D13@200 and the outer D16@300. A file
// that kept one face only would show up in the comparison.
MbWallType MakeWall(const QString& mark, std::initializer_list<std::pair<int, int>> ranges, int thickness = 200)
{
    MbWallType type;
    type.Reset(mark);
    for (const auto& [from, to] : ranges) {
        // Add returns the index of the new entry. The reference is taken after it and used up
        // before the next Add, which may move the array.
        MbWallRebar& entry = type.rebars[type.rebars.Add({})];
        entry.SetFloorRange(from, to);
        entry.thickness = thickness;
        entry.ParseVertText(u"D13@200,D16@300"_s);
        entry.ParseHorzText(u"D10@250"_s);
    }
    return type;
}

/// Mark, floor, thickness, vertical and horizontal bars of every entry.
QStringList Describe(const MbWallList& list)
{
    QStringList rows;
    for (const MbWallType& type : list) {
        for (const MbWallRebar& entry : type.rebars) {
            // Each arg call fills the lowest places still open, so the calls must keep the order
            // of the numbers. The layer kind is not in this text and needs its own check.
            rows.append(u"%1 %2 %3 %4 / %5"_s.arg(type.mark, entry.FormatFloorText())
                            .arg(entry.thickness)
                            .arg(entry.FormatVertText(WallFace::Both, false), entry.FormatHorzText(WallFace::Both, false)));
        }
    }
    return rows;
}

/// An empty text leaves its place to a cell merged over it.
UcGridTable Table(std::initializer_list<QStringList> rows)
{
    UcGridTable table;
    int row = 0;
    for (const QStringList& cells : rows) {
        for (int column = 0; column < cells.size(); ++column) {
            // The column index still advances past an empty text, so the later cells keep their
            // places.
            if (!cells[column].isEmpty())
                table.AddCell(row, column, cells[column]);
        }
        ++row;
    }
    return table;
}

struct WallListFile : testing::Test {
    TestBuilding building;
    QTemporaryDir folder;
    MbWallList list;

    // AddCopy returns the stored copy, which lets the line change it in place. The 250 makes W1's
    // entries differ in thickness, so they cannot be taken for one run of floors.
    WallListFile()
    {
        list.AddCopy(MakeWall(u"W1"_s, {{1, 2}, {3, 5}})).rebars[1].thickness = 250;
        list.AddCopy(MakeWall(u"W2"_s, {{-2, -1}}, 350)).layerKind = kSingleLayerWall;
    }
};

TEST_F(WallListFile, BothFileKindsBringTheListBack)
{
    // The path is all that tells the export which kind of file to write.
    for (const QString& name : {u"wall.tab"_s, u"wall.xlsx"_s}) {
        const QString path = folder.filePath(name);
        ASSERT_TRUE(ExportWallList(list, building.settings, path)) << name.toStdString();
        // A fresh list for each kind keeps the second import from being compared with what the
        // first brought in.
        MbWallList read;
        ASSERT_TRUE(ImportWallList(read, path)) << name.toStdString();
        EXPECT_EQ(Describe(read), Describe(list)) << name.toStdString();
        ASSERT_EQ(read.GetCount(), 2) << "no nameless type from " << name.toStdString();
        EXPECT_EQ(read[1].layerKind, kSingleLayerWall);
    }
}

TEST_F(WallListFile, HorizontalBarsByTiersAloneDoNotComeBack)
{
    // "4-D10": four tiers of horizontal bars, a text that the horizontal reader takes for none.
    MbWallRebar& tiers = list[0].rebars[0];
    tiers.horzCount = 4;
    // Taken after the change to the fixture's own list, so the text holds the tiers that the
    // export is about to write.
    const QStringList written = Describe(list);
    ASSERT_TRUE(written[0].endsWith(u"/ 4-D10"_s)) << written[0].toStdString();
    for (const QString& name : {u"wall.tab"_s, u"wall.xlsx"_s}) {
        const QString path = folder.filePath(name);
        ASSERT_TRUE(ExportWallList(list, building.settings, path)) << name.toStdString();
        MbWallList read;
        ASSERT_TRUE(ImportWallList(read, path)) << name.toStdString();
        const QStringList back = Describe(read);
        // The sizes must agree before the lines are indexed, or a lost entry would end in a bad
        // access instead of a failure message.
        ASSERT_EQ(back.size(), written.size()) << name.toStdString();
        EXPECT_EQ(read[0].rebars[0].horzCount, 0) << name.toStdString();
        EXPECT_FALSE(back[0].endsWith(u"/ 4-D10"_s)) << name.toStdString();
        // Its vertical bars and every other entry come back whole.
        EXPECT_EQ(back[0].section(u'/', 0, 0), written[0].section(u'/', 0, 0)) << name.toStdString();
        EXPECT_EQ(back.mid(1), written.mid(1)) << name.toStdString();
    }
}

TEST_F(WallListFile, AnUnreadableFileIsAFailureAndChangesNothing)
{
    const QStringList before = Describe(list);
    EXPECT_FALSE(ImportWallList(list, folder.filePath(u"missing.tab"_s)));
    const QString broken = folder.filePath(u"broken.xlsx"_s);
    // The write has to succeed, otherwise the import would fail because the file is missing and
    // the case of a workbook with unreadable contents would go untested.
    ASSERT_TRUE(WriteTextFile(broken, u"no workbook"));
    EXPECT_FALSE(ImportWallList(list, broken));
    EXPECT_EQ(Describe(list), before);
}

TEST_F(WallListFile, RowsOfAFloorReplaceItsEntryAndEqualFloorsJoin)
{
    // The mark cells are left out here and filled by one merged cell over rows 1 to 4, so four
    // rows share W3.
    UcGridTable table = Table({{u"부호"_s, u"층"_s, u"벽두께"_s, u"수직근"_s, u"수평근"_s, u"UBAR"_s},
                               {u""_s, u"3"_s, u"250"_s, u"D13@150"_s, u"D10@200"_s, u"yes"_s},
                               {u""_s, u"4"_s, u"250"_s, u"D13@150"_s, u"D10@200"_s, u"No"_s},
                               {u""_s, u"5"_s, u"250"_s, u"D13@150"_s, u"D10@200"_s, u"No"_s},
                               {u""_s, u"6"_s, u"250"_s, u"D13@150"_s, u"D10@200"_s}});
    table.AddMergedCell({1, 0, 4, 0}, u"W3"_s);
    ASSERT_TRUE(ImportWallTable(list, table, false));
    // Floors 4 and 5 agree in all columns and become one entry. Floor 3 has the same bars but says
    // yes, and floor 6 has no cell in the last column.
    list.CompactWallEntries();
    // The mark is found whatever its case: w3 gives W3.
    const MbWallType* added = list.FindMark(u"w3");
    ASSERT_TRUE(added);
    // The U-bars keep apart floors that are otherwise equal; an empty cell leaves them on.
    ASSERT_EQ(added->rebars.GetCount(), 3);
    EXPECT_EQ(added->rebars[0].GetFloorRange(), (std::pair{3, 3}));
    EXPECT_EQ(added->rebars[1].GetFloorRange(), (std::pair{4, 5}));
    EXPECT_EQ(added->rebars[2].GetFloorRange(), (std::pair{6, 6}));
    EXPECT_EQ(added->rebars[1].uBar, 0);
    EXPECT_EQ(added->rebars[2].uBar, 1);

    // W1 already holds floors 3 to 5 with thickness 250. The row for floor 3 must win there with
    // 300, while the entry for floors 1 and 2 keeps its 200.
    const UcGridTable again = Table({{u"부호"_s, u"층"_s, u"벽두께"_s, u"수직근"_s, u"수평근"_s},
                                     {u"W1"_s, u"3"_s, u"300"_s, u"D16@200"_s, u"D13@200"_s}});
    ASSERT_TRUE(ImportWallTable(list, again, false));
    const MbWallType& w1 = *list.FindMark(u"W1");
    EXPECT_EQ(w1.FindRebarForFloor(3, false)->thickness, 300);
    EXPECT_EQ(w1.FindRebarForFloor(2, false)->thickness, 200);
}

TEST_F(WallListFile, HeadingsAreReadByTheScheduleScansWordsInAnyOrder)
{
    // Thickness stands before the floor, and English headings mix with Korean ones, so columns
    // have to be told by their words and not by their positions.
    UcGridTable table = Table({{u"MARK"_s, u"두께"_s, u"STORY"_s, u"VER. BAR"_s, u"수평 철근"_s, u"S ADD"_s},
                               {u"W7"_s, u"350"_s, u"2"_s, u"D16@200"_s, u"D13@250"_s, u"2"_s}});
    ASSERT_TRUE(ImportWallTable(list, table, false));
    const MbWallType* added = list.FindMark(u"W7");
    ASSERT_TRUE(added);
    ASSERT_EQ(added->rebars.GetCount(), 1);
    const MbWallRebar& entry = added->rebars[0];
    EXPECT_EQ(entry.GetFloorRange(), (std::pair{2, 2}));
    EXPECT_EQ(entry.thickness, 350);
    EXPECT_EQ(entry.shearBar, 2);
    // The bars read as under the program's own headings.
    MbWallList own;
    // The same wall under the usual headings goes into a separate list. Comparing the formatted
    // texts shows that the other words led to the same bar fields.
    ASSERT_TRUE(ImportWallTable(own,
                                Table({{u"부호"_s, u"층"_s, u"벽두께"_s, u"수직근"_s, u"수평근"_s},
                                       {u"W7"_s, u"2"_s, u"350"_s, u"D16@200"_s, u"D13@250"_s}}),
                                false));
    EXPECT_EQ(entry.FormatVertText(WallFace::Both, false),
              own.FindMark(u"W7")->rebars[0].FormatVertText(WallFace::Both, false));
    EXPECT_EQ(entry.FormatHorzText(WallFace::Both, false),
              own.FindMark(u"W7")->rebars[0].FormatHorzText(WallFace::Both, false));

    // A heading of another category of the scan is none of the wall's.
    EXPECT_FALSE(ImportWallTable(list,
                                 Table({{u"부호"_s, u"층"_s, u"크기"_s, u"수직근"_s, u"수평근"_s},
                                        {u"W8"_s, u"1"_s, u"200"_s, u"x"_s, u"y"_s}}),
                                 false));
}

TEST_F(WallListFile, ATableWithoutTheWallHeadingsIsNoWallTable)
{
    const QStringList before = Describe(list);
    // In the first table the floor heading stands before the mark; in the second, 타입 stands where
    // a thickness heading is expected. Both are refused as a whole, so W9 is not added.
    for (const UcGridTable& table :
         {Table({{u"층"_s, u"부호"_s, u"벽두께"_s, u"수직근"_s, u"수평근"_s}, {u"1"_s, u"W9"_s, u"200"_s, u"x"_s, u"y"_s}}),
          Table({{u"부호"_s, u"층"_s, u"타입"_s, u"수직근"_s, u"수평근"_s}, {u"W9"_s, u"1"_s, u"0"_s, u"x"_s, u"y"_s}})})
        EXPECT_FALSE(ImportWallTable(list, table, false));
    EXPECT_EQ(Describe(list), before);
}

} // namespace
} // namespace kestrane
