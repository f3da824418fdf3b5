/*
 * Draws schedule tables, writes their entities to a file and exports that file as transform
 * records, which are compared line by line. The table's solid carries the record from which the
 * table is read back, and the text before it gives the title. The other checks feed in a marker
 * without a record, damaged take-off files and set counts on both sides of the limit, and expect a
 * refusal instead of wrong sums.
 */
#include "barlist/schedule_table_maker.h"
#include "barlist/transform_records.h"
#include "base/text_file.h"
#include "platform/code_page.h"
#include "platform/safe_file.h"
#include "platform/strings.h"
#include "records/ent_file.h"
#include "support/building/test_building.h"
#include "support/harness/paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

UcRebar Straight(int length, int count, int diameter = 13)
{
    UcRebar bar({}, {kGradeSD400, diameter}, kShapeStraight, count);
    bar.segments = {length};
    return bar;
}

TEST(TransformRecords, TakeTheHeadersAndRowsOfTheDrawnTables)
{
    TestBuilding building;
    QTemporaryDir folder;
    UcBarList list;
    // The bars differ in length or diameter, so merging like bars still leaves three rows.
    for (const UcRebar& bar : {Straight(9000, 2), Straight(6000, 10), Straight(3000, 10, 16)})
        list.AddRebar(bar, MergeMode::Like);
    // The bars must be distributed before the tables are drawn from the list.
    list.Distribute(true);
    // This value comes back in the table line below, "5;8;3": the member kind, then eight columns
    // and three rows.
    list.settings.colorMemberKind = 5;
    ScheduleTableMaker drawn(&list);
    drawn.SetScale(100, TableKind::Bars);
    ASSERT_TRUE(drawn.DrawTables({0, 0, 0}));
    UcEnt title;
    title.kind = EntKind::Text;
    title.text = u"보 집계"_s;
    UcEntList pairs;
    // The title must come right before the solid to be taken as that table's title.
    pairs.Add(title);
    pairs.Add(*drawn.FindEnt(0, EntKind::Solid));
    const QString entityData = folder.filePath(u"tables.txt"_s);
    UcTextFile file;
    ASSERT_TRUE(file.OpenWrite(entityData));
    pairs.WriteFile(file);
    // The file is closed before the export opens it by its path.
    ASSERT_TRUE(file.Close());

    const QString output = folder.filePath(u"xform.txt"_s);
    ASSERT_TRUE(ExportTablesAsTransformRecords(entityData, output));
    QString text = FromCp949(ReadWholeFile(output).value_or(QByteArray()));
    text.remove(u'\r');
    const QStringList lines = text.split(u'\n');
    // The format line, the table line, the headers and three rows make six; an unreadable output
    // becomes empty text and stops here.
    ASSERT_GE(lines.size(), 6);
    EXPECT_EQ(lines[0], u"LK_XFORM_DATA;1"_s);
    EXPECT_EQ(lines[1], u"#Table;보 집계;5;8;3"_s);
    EXPECT_EQ(lines[2], u"부호;형번;철근형상;규격;길이;개수;총길이;총중량;"_s);
    const QStringList first = lines[3].split(u';');
    // Eight cells, each ended by a semicolon, split into nine parts, the last one empty.
    ASSERT_EQ(first.size(), 9);
    EXPECT_EQ(first[0], u"1"_s);
    EXPECT_EQ(first[1], u"G1001"_s);
    EXPECT_TRUE(first[2].contains(u"A=9000"_s)) << first[2].toStdString();
    // Two bars of 9000 mm are 18.00 m, which at 0.995 kg/m is 17.91 kg, shown as 18.
    EXPECT_EQ(first.mid(3, 5), (QStringList{u"HD13"_s, u"9,000"_s, u"2"_s, u"18.00"_s, u"18"_s}));

    // A marker without a record ends the list.
    UcEntList none;
    none.Add(title);
    none.Add(UcEnt{});
    ASSERT_TRUE(file.OpenWrite(entityData));
    none.WriteFile(file);
    ASSERT_TRUE(file.Close());
    EXPECT_FALSE(ExportTablesAsTransformRecords(entityData, folder.filePath(u"none.txt"_s)));
}


/// A take-off file of a damaged drawing kept as bytes, less the first, which named its reader.
QString WriteKeptTakeoff(const QDir& folder, const QString& file)
{
    const std::optional<QByteArray> bytes = ReadWholeFile(SourcePath(u"tests/barlist/data/"_s + file));
    EXPECT_TRUE(bytes && !bytes->isEmpty());
    const QString path = folder.filePath(file + u".txt"_s);
    QFile out(path);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes->sliced(1));
    return path;
}

// Two damaged take-off files: a table of 2 x 10^9 sets, and a bar whose count times its places passes 2^31.
// Their products wrapped in the schedule's sums; no member has such counts, and the tables are refused.
TEST(TransformRecords, ATableOfCountsThatNoMemberHasIsRefusedAsDamage)
{
    TestBuilding building;
    QTemporaryDir folder;
    for (const QString& file : {u"takeoff_set_count_beyond_int.bin"_s, u"takeoff_bar_count_beyond_int.bin"_s}) {
        SCOPED_TRACE(file.toStdString());
        const QString path = WriteKeptTakeoff(QDir(folder.path()), file);
        EXPECT_FALSE(ExportTablesAsTransformRecords(path, folder.filePath(u"xform.txt"_s)));
    }

    UcBarList list;
    list.AddRebar(Straight(6000, 10), MergeMode::Like);
    list.Distribute(true);
    // The largest set count accepted and the first one refused. Drawing succeeds with both; it is
    // reading the record back that refuses 100,001.
    for (const int sets : {100'000, 100'001}) {
        list.settings.setCount = sets;
        // A new maker for each count, so that the first solid found belongs to the table just
        // drawn.
        ScheduleTableMaker drawn(&list);
        drawn.SetScale(100, TableKind::Bars);
        ASSERT_TRUE(drawn.DrawTables({0, 0, 0}));
        UcBarList read;
        EXPECT_EQ(read.ReadTableRecord(*drawn.FindEnt(0, EntKind::Solid), 1), sets == 100'000) << sets;
    }
}

} // namespace
} // namespace kestrane::test
