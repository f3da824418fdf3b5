#include "barlist/schedule_table_maker.h"
#include "barlist/transform_records.h"
#include "base/text_file.h"
#include "platform/code_page.h"
#include "platform/safe_file.h"
#include "platform/strings.h"
#include "records/ent_file.h"
#include "support/building/test_building.h"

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
    for (const UcRebar& bar : {Straight(9000, 2), Straight(6000, 10), Straight(3000, 10, 16)})
        list.AddRebar(bar, MergeMode::Like);
    list.Distribute(true);
    list.settings.colorMemberKind = 5;
    ScheduleTableMaker drawn(&list);
    drawn.SetScale(100, TableKind::Bars);
    ASSERT_TRUE(drawn.DrawTables({0, 0, 0}));
    UcEnt title;
    title.kind = EntKind::Text;
    title.text = u"보 집계"_s;
    UcEntList pairs;
    pairs.Add(title);
    pairs.Add(*drawn.FindEnt(0, EntKind::Solid));
    const QString entityData = folder.filePath(u"tables.txt"_s);
    UcTextFile file;
    ASSERT_TRUE(file.OpenWrite(entityData));
    pairs.WriteFile(file);
    ASSERT_TRUE(file.Close());

    const QString output = folder.filePath(u"xform.txt"_s);
    ASSERT_TRUE(ExportTablesAsTransformRecords(entityData, output));
    QString text = FromCp949(ReadWholeFile(output).value_or(QByteArray()));
    text.remove(u'\r');
    const QStringList lines = text.split(u'\n');
    ASSERT_GE(lines.size(), 6);
    EXPECT_EQ(lines[0], u"LK_XFORM_DATA;1"_s);
    EXPECT_EQ(lines[1], u"#Table;보 집계;5;8;3"_s);
    EXPECT_EQ(lines[2], u"부호;형번;철근형상;규격;길이;개수;총길이;총중량;"_s);
    const QStringList first = lines[3].split(u';');
    ASSERT_EQ(first.size(), 9);
    EXPECT_EQ(first[0], u"1"_s);
    EXPECT_EQ(first[1], u"G1001"_s);
    EXPECT_TRUE(first[2].contains(u"A=9000"_s)) << first[2].toStdString();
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

} // namespace
} // namespace kestrane::test
