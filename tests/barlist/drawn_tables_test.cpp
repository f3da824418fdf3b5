/*
 * Writes take-off files with marked tables and checks which tables ConvertTakeoffFile carries over
 * into a drawing's sheet file. AddTable makes the records, UcEntList writes them out, the
 * conversion replaces the take-off file with a sheet file, and DwgRebarList reads that back. A
 * second test covers the file that marks a folder and those below it.
 */
#include "barlist/drawn_tables.h"
#include "barlist/sheet_file.h"
#include "base/text_file.h"
#include "platform/strings.h"
#include "rebar/dwg_rebar_list.h"
#include "records/ent_file.h"
#include "support/building/test_building.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

UcRebar Straight(int length, int count)
{
    UcRebar bar({}, {kGradeSD400, 13}, kShapeStraight, count);
    bar.segments = {length};
    return bar;
}

/// A title and a marker solid with the record of a one-row table.
void AddTable(UcEntList& records, int length, bool grouped, bool titled)
{
    // The title record is added even when no title is wanted, then with kind None, so the marker
    // has a record before it in either case.
    UcEnt& title = records.Add(UcEnt{});
    title.kind = titled ? EntKind::Text : EntKind::None;
    UcBarList list;
    list.AddRebar(Straight(length, 2), MergeMode::Like);
    list.Distribute(true);
    UcEnt marker;
    marker.kind = EntKind::Solid;
    marker.points = {{0, 0, 0}, {0.1, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    if (grouped)
        marker.firstRelated = UcEntId(77 + length);
    // A failed ASSERT leaves only this helper, not the test that called it, and it compiles only
    // because the helper returns void.
    ASSERT_TRUE(list.WriteTableRecord(marker, 0));
    records.Add(std::move(marker));
}

TEST(TakeoffFile, BecomesTheSheetFileOfTheGroupedTables)
{
    TestBuilding building;
    QTemporaryDir folder;
    const QString drawing = folder.filePath(u"Plan.dxf"_s);
    UcEntList records;
    AddTable(records, 3000, true, true);
    AddTable(records, 4000, false, true); // its group was dissolved
    AddTable(records, 5000, true, false); // it has no title
    // Each pass writes the take-off file anew because a conversion removes it. Without takeAll
    // only the table with both a group and a title counts; with it all three rows land in one
    // group.
    for (const bool takeAll : {false, true}) {
        UcTextFile file;
        ASSERT_TRUE(file.OpenWrite(folder.filePath(u"plan.dxf.rbx"_s)));
        records.WriteFile(file);
        ASSERT_TRUE(file.Close());
        ASSERT_TRUE(ConvertTakeoffFile(drawing, takeAll));
        EXPECT_FALSE(QFile::exists(folder.filePath(u"plan.dxf.rbx"_s)));
        DwgRebarList read;
        ASSERT_TRUE(read.ReadQuantityFile(SheetFilePathOf(drawing), false));
        ASSERT_EQ(read.groups.size(), 1u);
        EXPECT_EQ(read.groups[0].rows.size(), takeAll ? 3u : 1u);
    }
    // Without a take-off file nothing is written, and the sheet file of the last one stays whole.
    EXPECT_FALSE(ConvertTakeoffFile(drawing, true));
    DwgRebarList kept;
    ASSERT_TRUE(kept.ReadQuantityFile(SheetFilePathOf(drawing), false));
    EXPECT_EQ(kept.groups.at(0).rows.size(), 3u);
}

TEST(TakeoffFile, MarksTheFoldersWhoseDrawingsGetNoSheetFiles)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath(u"a/b"_s));
    EXPECT_FALSE(IsInTakeoffFolder(folder.filePath(u"a/b/plan.dxf"_s)));
    // The marker lies one level above the drawing's folder and may be empty. The drawing itself
    // need not exist.
    QFile info(folder.filePath(u"a/Kestrane.info"_s));
    ASSERT_TRUE(info.open(QIODevice::WriteOnly));
    info.close();
    EXPECT_TRUE(IsInTakeoffFolder(folder.filePath(u"a/b/plan.dxf"_s)));
}

} // namespace
} // namespace kestrane::test
