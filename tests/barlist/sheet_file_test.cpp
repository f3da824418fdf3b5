/*
 * Checks the text files that carry a schedule's quantities to other programs, and the record that
 * a drawn table keeps on an entity. Bar lists go out through WriteSheetFile or WriteNestingFile as
 * semicolon-separated lines in code page 949, and DwgRebarList reads sheet files back with
 * ReadQuantityFile, grouped by member kind or as one group; CollectSizes then sums the weights per
 * bar size. Several tests feed the reader hand-written or altered files to fix which rows it skips
 * and which make it refuse the whole file.
 */
#include "barlist/sheet_file.h"
#include "barlist/table_record_keys.h"
#include "platform/code_page.h"
#include "platform/safe_file.h"
#include "platform/strings.h"
#include "rebar/dwg_rebar_list.h"
#include "records/ent.h"
#include "records/typed_buffer.h"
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

// Checks the line ends while reading: the file must end in CR LF, and equal counts of LF and CR LF
// mean that no bare LF occurs. A file that cannot be read counts as empty and fails the first
// check.
QStringList ReadLines(const QString& path)
{
    const QByteArray bytes = ReadWholeFile(path).value_or(QByteArray());
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    QString text = FromCp949(bytes);
    EXPECT_EQ(text.count(u'\n'), text.count(u"\r\n"_s));
    text.remove(u'\r');
    QStringList lines = text.split(u'\n');
    // The final line break leaves an empty string after the last line: two lines split into three
    // parts.
    lines.removeLast();
    return lines;
}

// The writers take plain pointers, so the caller must keep the returned owner alive until the file
// is written.
std::unique_ptr<UcBarList> MakeSheet(const QString& title, std::initializer_list<UcRebar> bars)
{
    auto list = std::make_unique<UcBarList>();
    list->title = title;
    for (const UcRebar& bar : bars)
        list->AddRebar(bar, MergeMode::Like);
    list->Distribute(true);
    return list;
}

TEST(SheetFile, WritesOneSheetPerTableWithPrefixedMarksAndSetCounts)
{
    TestBuilding building;
    QTemporaryDir folder;
    UcRebar doubled = Straight(6000, 4);
    doubled.SetMultiplier(2);
    // The semicolon separates fields, so it may not survive in a title: the sheet line below reads
    // 기초 1층.
    auto first = MakeSheet(u"기초; 1층"_s, {doubled});
    first->settings.setCount = 3;
    first->settings.colorMemberKind = 5;
    auto second = MakeSheet(u"보"_s, {Straight(3000, 2)});
    second->SetTableLink(0, {});
    const std::vector<const UcBarList*> lists{first.get(), second.get()};
    const QString path = folder.filePath(u"plan.dxf.rbs"_s);
    ASSERT_TRUE(WriteSheetFile(lists, path));

    const QStringList lines = ReadLines(path);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], u"#Kestrane;2;0"_s);
    EXPECT_EQ(lines[1], u"#Sheet;0;기초 1층;5"_s);
    const QStringList row = lines[2].split(u';');
    // Eleven fields, each closed by a semicolon, split into twelve parts with an empty one at the
    // end.
    ASSERT_EQ(row.size(), 12);
    EXPECT_EQ(row.last(), QString());
    EXPECT_EQ(row[1], u"1"_s);
    EXPECT_EQ(row[3], u"D13"_s);
    EXPECT_EQ(row[4], u"6000"_s);
    // 4 bars, twice, in 3 sets: 24 bars of 6 m at 0.995 kg/m.
    EXPECT_EQ(row[6], u"24"_s);
    // 24 x 6 m x 0.995 kg/m is 143.28, written as whole kilograms.
    EXPECT_EQ(row[9], u"143"_s);
    EXPECT_EQ(lines[3], u"#Sheet;1;보;0"_s);
    // The second sheet's mark 1 is written as 1_1, which keeps it apart from the plain mark 1 of
    // the first sheet.
    EXPECT_TRUE(lines[4].startsWith(u"1;1_1;"_s));

    DwgRebarList read;
    ASSERT_TRUE(read.ReadQuantityFile(path, true));
    ASSERT_EQ(read.groups.size(), 2u);
    // The member kind travels as the last field of the sheet line and comes back as the group's
    // code.
    EXPECT_EQ(read.groups[0].code, 5);
    EXPECT_EQ(read.groups[0].rows[0].quantity, 24);
    EXPECT_EQ(read.groups[0].rows[0].weight, 143);
    EXPECT_EQ(read.groups[0].rows[0].barSize, (UcBarSize{kGradeSD400, 13}));
}

TEST(SheetFile, HoldsOnlyItsFirstLineWithoutTablesAndReportsAFailedWrite)
{
    TestBuilding building;
    QTemporaryDir folder;
    const QString path = folder.filePath(u"plan.dxf.rbs"_s);
    const std::vector<const UcBarList*> none;
    ASSERT_TRUE(WriteSheetFile(none, path));
    EXPECT_EQ(ReadLines(path), QStringList{u"#Kestrane;0;0"_s});
    // A file stands where the folder should be.
    EXPECT_FALSE(WriteSheetFile(none, path + u"/x.rbs"_s));
    EXPECT_FALSE(WriteNestingFile(none, path + u"/Mollivar.dat"_s));
}

TEST(NestingFile, NumbersTheSheetsFromOneOnlyWhenThereAreSeveral)
{
    TestBuilding building;
    QTemporaryDir folder;
    const QString path = folder.filePath(u"Mollivar.dat"_s);
    std::vector<std::unique_ptr<UcBarList>> sheets;
    for (int i = 0; i < 3; ++i)
        sheets.push_back(MakeSheet(u"S"_s, {Straight(3000 + 1000 * i, 2)}));
    for (const std::size_t count : {std::size_t{1}, std::size_t{3}}) {
        std::vector<const UcBarList*> lists;
        for (std::size_t i = 0; i < count; ++i)
            lists.push_back(sheets[i].get());
        ASSERT_TRUE(WriteNestingFile(lists, path));
        const QStringList lines = ReadLines(path);
        // Two heading lines, then one row for each sheet, since each sheet holds a single bar.
        ASSERT_EQ(lines.size(), static_cast<qsizetype>(count + 2));
        EXPECT_EQ(lines[1], u"Sheet;Mark;Grade;Size;Length;Code;Quantity;Dim Data"_s);
        for (std::size_t i = 0; i < count; ++i) {
            const QStringList row = lines[static_cast<qsizetype>(i + 2)].split(u';');
            ASSERT_EQ(row.size(), 9);
            // A lone sheet keeps the plain mark 1. Three sheets give 1_1, 2_1 and 3_1, so the
            // prefix starts at 1 here, while the second sheet in a sheet file has prefix 1.
            EXPECT_EQ(row[1], count == 1 ? u"1"_s : QStringLiteral("%1_1").arg(i + 1));
        }
    }
}

TEST(QuantityFile, GroupsSheetsByMemberKindButNeverKindMinusOne)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"a.rbs"_s);
    const QByteArray text = ToCp949(u"#Kestrane;4;0\r\n"
                                    "1;1;SD400;D13;6000;G1001;2;6000;G1;12;A:6000;\r\n" // before any sheet
                                    "#Sheet;0;보;5\r\n"
                                    "1;1;SD400;D13;6000;G1001;2;6000;G1;12;A:6000;\r\n"
                                    "1;2;SD400;D13;6000;G1001;2;6000;G1;12;\r\n" // one field short
                                    "1;3;SD400;D13;6000;G1001;2;6000;G1;12;A:6000;;\r\n" // one too many
                                    "#Sheet;1;기둥;6\r\n"
                                    "1;1;SD400;D16;3000;G1001;5;3000;C1;23;A:3000;\r\n"
                                    "#Sheet;2;A;-1\r\n"
                                    "#Sheet;3;B;-1\r\n"
                                    "#Sheet;4;보2;5\r\n"
                                    "1;1;SD500;D10;1000;G1001;5;1000;;3;;\r\n"_s);
    ASSERT_TRUE(WriteFileSafely(path, text));
    DwgRebarList byKind;
    ASSERT_TRUE(byKind.ReadQuantityFile(path, true));
    // Kinds 5 and 6 give one group each, and the two sheets of kind -1 stay separate even though
    // they have no rows.
    ASSERT_EQ(byKind.groups.size(), 4u);
    // One row from sheet 0 and one from sheet 4, both of kind 5. The row before any sheet and the
    // rows that split into 11 or 13 parts instead of 12 are left out.
    EXPECT_EQ(byKind.groups[0].rows.size(), 2u);
    EXPECT_EQ(byKind.groups[2].code, -1);
    EXPECT_EQ(byKind.groups[3].code, -1);
    DwgRebarList whole;
    ASSERT_TRUE(whole.ReadQuantityFile(path, false));
    ASSERT_EQ(whole.groups.size(), 1u);
    whole.CollectSizes();
    ASSERT_EQ(whole.sizeTotals.GetCount(), 3);
    EXPECT_EQ(whole.sizeTotals[0].diameter, 13);
    // Four D13 rows of 12 kg stand in the file, but only one is valid, so the total is 12. Grade
    // orders before diameter, which puts the D10 of SD500 last.
    EXPECT_EQ(whole.sizeTotals[0].spare, 12);
    EXPECT_EQ(whole.sizeTotals[2].grade, kGradeSD500);

    for (const char* notASheetFile : {"Kestrane;1;0\r\n", "#Kestrane;1\r\n", ""}) {
        SCOPED_TRACE(notASheetFile);
        ASSERT_TRUE(WriteFileSafely(path, notASheetFile));
        EXPECT_FALSE(whole.ReadQuantityFile(path, false));
        // The group from the earlier successful read is still there: a file that is refused does
        // not empty the list.
        EXPECT_EQ(whole.groups.size(), 1u);
    }
}

TEST(SheetFile, WeightsThatATotalCannotHoldMakeTheFileDamagedAndANegativeOneIsSkipped)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"a.rbs"_s);
    ASSERT_TRUE(WriteFileSafely(path, "#Kestrane;4;0\r\n"
                                      "#Sheet;0;G1;5\r\n"
                                      "1;1;SD400;D13;6000;G1001;2;6000;G1;-12;;\r\n"
                                      "1;2;SD400;D13;6000;G1001;2;6000;G1;12;;\r\n"));
    DwgRebarList list;
    ASSERT_TRUE(list.ReadQuantityFile(path, false));
    list.CollectSizes();
    ASSERT_EQ(list.sizeTotals.GetCount(), 1);
    // The row of -12 is left out; added in, it would bring the total down to 0.
    EXPECT_EQ(list.sizeTotals[0].spare, 12);

    // Found by fuzzing: two rows of 2147483647 kg overflowed the size's total.
    ASSERT_TRUE(WriteFileSafely(path, "#Kestrane;4;0\r\n"
                                      "#Sheet;0;G1;5\r\n"
                                      "1;1;SD400;D13;6000;G1001;2;6000;G1;2147483647;;\r\n"
                                      "1;2;SD400;D13;6000;G1001;2;6000;G1;1;;\r\n"));
    // 2147483647 + 1 is one more than a 32-bit integer holds, so the whole file is refused and the
    // list keeps its single row from the read before.
    EXPECT_FALSE(list.ReadQuantityFile(path, false));
    EXPECT_EQ(list.groups.size(), 1u);
    EXPECT_EQ(list.groups[0].rows.size(), 1u);
}

TEST(SheetFile, ARowWhoseSizeNoBarHasMakesTheFileDamaged)
{
    TestBuilding building;
    QTemporaryDir folder;
    const QString path = folder.filePath(u"plan.dxf.rbs"_s);
    auto sheet = MakeSheet(u"보"_s, {Straight(6000, 4), Straight(3000, 2, 22)});
    const std::vector<const UcBarList*> lists{sheet.get()};
    ASSERT_TRUE(WriteSheetFile(lists, path));
    const QByteArray written = ReadWholeFile(path).value_or(QByteArray());
    ASSERT_TRUE(written.contains(";D22;"));

    struct Case {
        const char* size;
        bool read;
    };
    // A diameter may run from 0 to 99999, whether or not such a bar exists: D550 is read, while
    // D100000 and the negative one are not.
    const Case cases[] = {{"D2147483647", false}, {"D-22", false}, {"D100000", false},
                          {"D99999", true},       {"D0", true},    {"D550", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        // Each case alters a copy of the bytes first written, so ;D22; is there to replace every
        // time.
        ASSERT_TRUE(
            WriteFileSafely(path, QByteArray(written).replace(";D22;", ";" + QByteArray(c.size) + ";")));
        DwgRebarList list;
        EXPECT_EQ(list.ReadQuantityFile(path, false), c.read);
        // One bad row costs the whole file: the D13 row beside it is intact, yet the list stays
        // without a group.
        EXPECT_EQ(list.groups.size(), c.read ? 1u : 0u);
    }
}

TEST(TableRecord, CarriesTheSettingsAndItemsOfOneGradeGroup)
{
    TestBuilding building;
    UcBarList list;
    list.settings.perGradeTables = true;
    // These two settings are given values other than their defaults, so that finding them after
    // the read proves they came from the record.
    list.settings.setCount = 2;
    list.settings.tagUpdate = TagUpdate::Off;
    list.AddRebar(Straight(6000, 4), MergeMode::Like);
    UcRebar other = Straight(3000, 2);
    other.barSize.grade = kGradeSD500;
    list.AddRebar(other, MergeMode::Like);
    list.Distribute(true);
    UcEnt marker;
    // Groups count from 0, so the group count itself is one past the last and nothing is written
    // for it.
    EXPECT_FALSE(list.WriteTableRecord(marker, list.GetGroupCount()));
    // A record's group number is the position of its grade in the grade list, looked up here
    // instead of assumed.
    const auto sd400 = std::ranges::find(list.GetGradeList(), kGradeSD400) - list.GetGradeList().begin();
    ASSERT_TRUE(list.WriteTableRecord(marker, static_cast<int>(sd400)));

    UcBarList read;
    ASSERT_TRUE(read.ReadTableRecord(marker, 1));
    EXPECT_EQ(read.GetCount(), 1);
    EXPECT_EQ(read.settings.setCount, 2);
    EXPECT_EQ(read.settings.tagUpdate, TagUpdate::Off);
    EXPECT_EQ(read[0].GetLength(), 6000);

    // Version 3 lacks the later settings, which keep their defaults.
    UcTypedBuffer old;
    // The first value is the version. The 5 near the end is the member kind checked below, and the
    // 0 after it is the number of items.
    old.Write(3, 0, 1, 30, 1, 100, 1, 0, 0, 1, 2, 5, 0);
    marker.SetXData(kTableApplication, kBarListKey, old);
    UcBarList fromOld;
    ASSERT_TRUE(fromOld.ReadTableRecord(marker, 1));
    EXPECT_EQ(fromOld.settings.longBarSplit, LongBarSplit::ByWholeMetres);
    EXPECT_EQ(fromOld.settings.colorMemberKind, 5);
    EXPECT_TRUE(fromOld.settings.seismicS);
    EXPECT_EQ(fromOld.settings.tagUpdate, TagUpdate::RenumberAndColorArrows);

    // A count of items that are not there.
    UcTypedBuffer truncated;
    // The item count after the 5 is now 1, but the data breaks off after two values of that item,
    // so the read must fail.
    truncated.Write(3, 0, 1, 30, 1, 100, 1, 0, 0, 1, 2, 5, 1, 2, u"1"_s);
    marker.SetXData(kTableApplication, kBarListKey, truncated);
    EXPECT_FALSE(fromOld.ReadTableRecord(marker, 1));
}

} // namespace
} // namespace kestrane::test
