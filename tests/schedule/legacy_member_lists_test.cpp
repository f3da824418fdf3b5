/*
 * Runs the import of the older program's wall, column and girder lists and checks what arrives in
 * the building's schedules. The fixture makes a project folder in a temporary directory. Each test
 * puts list files there, named after the member kind and the subject number, runs an import and
 * reads the result through `lists`. The tests keep two outcomes apart: an import that fails and
 * leaves the old list standing, and one that succeeds but drops single records or entries.
 */
#include "base/text_file.h"
#include "platform/strings.h"
#include "schedule/legacy_member_lists.h"
#include "schedule/member_schedules.h"
#include "support/building/test_building.h"
#include "support/harness/paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

/// A project of the older program with the schedules of its subject 2.
struct LegacyLists : testing::Test {
    // The order of these members matters: `settings` refers into `building`, and `lists` is
    // fetched through `settings`, so each must be declared after the one it uses.
    QTemporaryDir root;
    TestBuilding building;
    StdSettingsDB& settings = building.settings;
    MemberSchedules& lists = GetSchedules(settings);
    const QString project = u"A"_s;
    static constexpr int kSubject = 2;

    // The project folder is made before the ini file goes into it. The tests then add only the
    // list files they need.
    LegacyLists()
    {
        QDir().mkpath(root.filePath(u"Project/A"_s));
        Write(u"Fenwold.ini"_s, u"#Purnex 3\n#\n#Tower\\x\\0\n#0\n"_s);
    }

    // The assertion returns from this function only. After a failed write the failure is recorded,
    // but the calling test runs on.
    void Write(const QString& file, const QString& text)
    {
        ASSERT_TRUE(WriteTextFile(root.filePath(u"Project/A/"_s + file), text));
    }

    // Each call builds a new importer on the root.
    FenwoldImporter Importer() const { return FenwoldImporter(root.path()); }
};

TEST_F(LegacyLists, WallsTakeTheirEntriesWithTheInnerVerticalsOnBothFaces)
{
    // The `x` entry stands before the first WALL record and yields no wall, so W1 is the only one.
    // W1's first entry has 16 fields between colons, its second only five. The outer verticals
    // match fields 7 and 11, HD13 and 200, and the horizontals D10 and 250, not the D13 and 150
    // beside them.
    Write(u"FenwoldWall2.xdb"_s,
          u"FenwoldDb:Wall:2\nx;DATA;1:1:200:1:0:0:D10:D10:D10:D10:200:200:200:200:0:0\n"
          u"W1;WALL;10\n\nW1;DATA;1:3:250:1:0:0:HD13:HD16:D10:D13:200:300:250:150:0:0\n"
          u"W1;DATA;4:4:250:0:0\n"_s);
    ASSERT_TRUE(ImportLegacyWallList(settings, Importer(), project, kSubject));
    ASSERT_EQ(lists.walls.GetCount(), 1);
    const MbWallType& wall = lists.walls[0];
    EXPECT_EQ(wall.layerKind, kSingleLayerWall);
    ASSERT_EQ(wall.rebars.GetCount(), 1) << "an entry of the wrong length is dropped";
    const MbWallRebar& entry = wall.rebars[0];
    EXPECT_EQ(entry.GetFloorRange(), (std::pair{1, 3}));
    EXPECT_EQ(entry.vertOuterDia, 13);
    EXPECT_EQ(entry.vertOuterSpacing, 200);
    EXPECT_EQ(entry.horzOuterDia, 10) << "the faces of the horizontals are alike";
    EXPECT_EQ(entry.horzOuterSpacing, 250);
}

TEST_F(LegacyLists, AListThatCannotBeReadStaysAndIsNamed)
{
    // Both lists get an entry beforehand, so that a failed import can be told from one that
    // empties the list.
    lists.walls.AddCopy({}).Reset(u"KEPT"_s);
    lists.columns.AddCopy({}).Reset(u"C9"_s);
    // Three ways to fail: the wall header carries 1 where the readable files have 2, the column
    // line ends after five fields, and there is no girder file at all.
    Write(u"FenwoldWall2.xdb"_s, u"FenwoldDb:Wall:1\nW1;WALL;0\n"_s);
    Write(u"FenwoldColumn2.xdb"_s, u"FenwoldDb:Column:0\nC1:0,1;0;1;600;600\n"_s);
    const std::vector<MemberKind> failed = ImportLegacyMemberLists(settings, Importer(), project, kSubject);
    // The kinds come back in the order column, girder, wall, whatever the order in which the files
    // were written.
    EXPECT_EQ(failed, (std::vector{MemberKind::Column, MemberKind::Girder, MemberKind::Wall}));
    EXPECT_EQ(lists.walls[0].mark, u"KEPT"_s);
    EXPECT_EQ(lists.columns[0].mark, u"C9"_s);
}

TEST_F(LegacyLists, ColumnsAreReadAndGetTheirHoops)
{
    // C1 is the record that is kept. C2 differs from it by the 1 in its second field, which marks
    // it as skipped, and P1 by the 3 in its third, which marks a polygon. The last line, `note`,
    // is no record and does not make the import fail.
    const QString box = u"C1:1,1,3;0;1;600;800;HD22;4,4;0;50;D13;0;D22;0;0;D10;150;100;1;"
                        u"4404|0|M|0|0|0|300:500:300"_s;
    Write(u"FenwoldColumn2.xdb"_s, u"FenwoldDb:Column:0\n"_s + box +
                                       u"\nC2:0,1;1;1;600;600;HD22;4,4;0;50;D13;0;"
                                       u"D22;0;0;D10;150;100;0\n"
                                       u"P1:0,1;0;3;600;600;HD22;4,4;0;50;D13;0;"
                                       u"D22;0;0;D10;150;100;0\nnote\n"_s);
    ASSERT_TRUE(ImportLegacyColumnList(settings, Importer(), project, kSubject));
    ASSERT_EQ(lists.columns.GetCount(), 1) << "a skipped and a polygon record are dropped";
    const MbColumnType& column = lists.columns[0];
    EXPECT_EQ(column.mark, u"C1"_s);
    EXPECT_EQ(column.GetFloorText(), u"1~3"_s);
    // Four bars on each side share the corner bars: 2 * 4 + 2 * 4 - 4 = 12.
    EXPECT_EQ(column.GetTotalBarCount(), 12);
    EXPECT_EQ(column.mainBar.grade, 0) << "the steel table gives the grade";
    EXPECT_EQ(column.hoopEndSpacing, 100);
    ASSERT_FALSE(column.barItems.IsEmpty());
    EXPECT_EQ(column.barItems[0].shapeCode, 4404);
    EXPECT_EQ(column.barItems[0].segments.GetCount(), 4);

    SectionBarItem item;
    // The text gives three lengths, yet the item has four segments; the last one comes out as 300.
    ASSERT_TRUE(item.ParseLegacy(u"4404|0|M|1|0|0|300:500:300"_s));
    EXPECT_EQ(item.segments, (UcArrayTemplate<int>{300, 500, 300, 300}));
}

// A damaged column line whose bar list "50215021Fenwold..." read as 50,215,021 bars: 512 MB and 45 s.
TEST_F(LegacyLists, AColumnCountRunningIntoLettersDropsItsRecord)
{
    ASSERT_TRUE(QFile::copy(test::SourcePath(u"tests/schedule/data/column_count_into_letters.xdb"_s),
                            root.filePath(u"Project/A/FenwoldColumn2.xdb"_s)));
    // Dropping the only record still counts as a successful import, so the list is empty and the
    // result is true.
    ASSERT_TRUE(ImportLegacyColumnList(settings, Importer(), project, kSubject));
    EXPECT_EQ(lists.columns.GetCount(), 0);
}

TEST_F(LegacyLists, ColumnCountsAreHeldToWhatAColumnHoldsAndNumbersRunningIntoLettersAreRefused)
{
    // Builds a column line in which only the bar counts, the hoop spacing and the bar item vary.
    const auto record = [](const QString& counts, const QString& hoopSpacing, const QString& item) {
        return u"C1:1,1,3;0;1;600;800;HD22;"_s + counts + u";0;50;D13;0;D22;0;0;D10;"_s + hoopSpacing +
               u";100;1;"_s + item;
    };
    const QString item = u"4404|0|M|0|0|0|300:500:300"_s;
    // `columns` is the number of records kept and `mostOnASide` the larger of the two bar counts.
    // A count that is too large is cut to the bound, so 50215021 gives 1000 and the column stays.
    // Letters after the digits, as in `4,4x` or `150mm`, cost the whole record, while letters
    // before them, as in `@150`, do not.
    const struct {
        const char* what;
        QString line;
        int columns;
        int mostOnASide;
    } cases[] = {
        {"counts within the bound", record(u"4,1000"_s, u"150"_s, item), 1, 1000},
        {"a count beyond it", record(u"4,50215021"_s, u"150"_s, item), 1, 1000},
        {"a count into letters", record(u"4,4x"_s, u"150"_s, item), 0, 0},
        {"a spacing into letters", record(u"4,4"_s, u"150mm"_s, item), 0, 0},
        {"letters before a number", record(u"4,4"_s, u"@150"_s, item), 1, 4},
    };
    for (const auto& [what, line, columns, mostOnASide] : cases) {
        SCOPED_TRACE(what);
        // The same file is written anew for each case, and each import replaces the list: the
        // third case expects no column although the second left one.
        Write(u"FenwoldColumn2.xdb"_s, u"FenwoldDb:Column:0\n"_s + line + u'\n');
        ASSERT_TRUE(ImportLegacyColumnList(settings, Importer(), project, kSubject));
        ASSERT_EQ(lists.columns.GetCount(), columns);
        // A dropped record leaves no first column to look at.
        if (columns > 0) {
            EXPECT_EQ(std::ranges::max(lists.columns[0].barCounts[0]), mostOnASide);
        }
    }
    SectionBarItem barItem;
    EXPECT_FALSE(barItem.ParseLegacy(u"4404|0|M|0|0|0|300:500A:300"_s)) << "a bar item is dropped";
}

TEST_F(LegacyLists, GirdersAndWallsWhoseNumbersRunIntoLettersAreDropped)
{
    // G1 is the sound line. G2 has `3x` among its bar counts and G3 has `700b` as a size; either
    // one costs the whole girder.
    Write(u"FenwoldGirder2.xdb"_s,
          u"FenwoldDb:Girder:0\n"
          u"G1:0,1;1;400;700;0;HD22;3,0,0,0,0,3;3,0,0,0,0,3;3,0,0,0,0,3;D10;200;200;200;D13;2@150;0\n"
          u"G2:0,1;1;400;700;0;HD22;3,0,0,0,0,3;3,0,0,0,0,3x;3,0,0,0,0,3;D10;200;200;200;D13;2@150;0\n"
          u"G3:0,1;1;400;700b;0;HD22;3,0,0,0,0,3;3,0,0,0,0,3;3,0,0,0,0,3;D10;200;200;200;D13;2@150;0\n"_s);
    ASSERT_TRUE(ImportLegacyGirderList(settings, Importer(), project, kSubject));
    ASSERT_EQ(lists.girders.GetCount(), 1);
    EXPECT_EQ(lists.girders[0].mark, u"G1"_s);

    // In a wall list the damage stays with the entry: `250Fen` drops the second DATA line, but W1
    // and its first entry remain.
    Write(u"FenwoldWall2.xdb"_s, u"FenwoldDb:Wall:2\nW1;WALL;0\n"
                                 u"W1;DATA;1:3:250:1:0:0:HD13:HD13:D10:D10:200:200:250:250:0:0\n"
                                 u"W1;DATA;4:4:250Fen:1:0:0:HD13:HD13:D10:D10:200:200:250:250:0:0\n"_s);
    ASSERT_TRUE(ImportLegacyWallList(settings, Importer(), project, kSubject));
    ASSERT_EQ(lists.walls.GetCount(), 1);
    EXPECT_EQ(lists.walls[0].rebars.GetCount(), 1);
}

TEST_F(LegacyLists, GirdersNeedTheirSixteenFields)
{
    // G1 has 17 fields between semicolons, the last being its note, and G2 stops at 15. So a field
    // beyond the sixteenth does no harm, but one too few drops the girder.
    Write(u"FenwoldGirder2.xdb"_s,
          u"FenwoldDb:Girder:0\n"
          u"G1:0,1;1;400;700;0;HD22;3,0,0,0,0,3;3,0,0,0,0,3;3,0,0,0,0,3;D10;200;200;200;D13;2@150;0;a note\n"
          u"G2:0,1;1;400;700;0;HD22;3,0,0,0,0,3;3,0,0,0,0,3;3,0,0,0,0,3;D10;200;200;200;D13;2@150\n"_s);
    ASSERT_TRUE(ImportLegacyGirderList(settings, Importer(), project, kSubject));
    ASSERT_EQ(lists.girders.GetCount(), 1);
    const MbGirderType& girder = lists.girders[0];
    EXPECT_EQ(girder.mark, u"G1"_s);
    EXPECT_EQ(girder.GetBarCount(0, kBottomRow1), 3);
    EXPECT_EQ(girder.sideBarSpacing, 150);
    EXPECT_FALSE(girder.bars.IsEmpty()) << "the stirrups are refreshed";
}

TEST_F(LegacyLists, AGirderNoteStandsAfterItsBarItemsAndACountBeyondTheRecordGivesNone)
{
    // These are the first 15 fields. Each case adds the sixteenth, the count of bar items, and
    // what follows it.
    const QString fields =
        u"G1:0,1;1;400;700;0;HD22;3,0,0,0,0,3;3,0,0,0,0,3;3,0,0,0,0,3;D10;200;200;200;D13;2@150;"_s;
    // Counting fields from 0, the note stands at 16 + count: at 16 without bar items, at 17 after
    // one. A count of 2 with one item points past the end. Taken at its word, -1 would give field
    // 15, the count itself, -16 would give field 0, the mark, and 2147483647 would overflow the
    // sum. In these cases the girder stays and its note is empty.
    const struct {
        QString rest;
        QString note;
    } cases[] = {
        {u"1;4404|0|M|0|0|0|300:500:300;the note"_s, u"the note"_s},
        {u"0;the note"_s, u"the note"_s},
        {u"2;4404|0|M|0|0|0|300;a bar item"_s, QString()},
        {u"-1;a note"_s, QString()},
        {u"-16;a note"_s, QString()},
        {u"2147483647;a note"_s, QString()},
    };
    for (const auto& [rest, note] : cases) {
        Write(u"FenwoldGirder2.xdb"_s, u"FenwoldDb:Girder:0\n"_s + fields + rest + u'\n');
        ASSERT_TRUE(ImportLegacyGirderList(settings, Importer(), project, kSubject)) << rest.toStdString();
        ASSERT_EQ(lists.girders.GetCount(), 1) << rest.toStdString();
        EXPECT_EQ(lists.girders[0].outerEndMarks, note) << rest.toStdString();
    }
}

} // namespace
} // namespace kestrane
