// A schedule table of any content, read as the main program reads it (the first byte picks the form: the
// exchange file of a table that the plug-in recognised, a tab-separated text or a workbook), then scanned
// as a schedule of each member kind in each of its drawn formats, and imported as the wall list's own file
// is: into an empty list, then again into the list it gave, kept in order.
#include "base/text_file.h"
#include "records/grid_table_file.h"
#include "schedule/column_list.h"
#include "schedule/footing_type.h"
#include "schedule/girder_list.h"
#include "schedule/scan/schedule_scan.h"
#include "schedule/slab_list.h"
#include "schedule/wall_list.h"
#include "schedule/wall_list_file.h"
#include "support/fuzz_site.h"
#include "support/fuzz_support.h"

namespace {

using namespace kestrane;

// Each scan takes its own copy, so one that changes the table cannot hide a fault from the next.
template <typename List, typename Format, typename Scan>
void ScanEachFormat(const UcGridTable& table, const ScanContext& context, std::initializer_list<Format> formats,
                    Scan scan)
{
    for (const Format format : formats) {
        List into;
        (void)scan(UcGridTable(table), format, context, into);
    }
}

void ScanAll(const UcGridTable& table)
{
    const ScanContext context{.settings = fuzz::GetDefaultSettings()};
    using enum ColumnScanFormat;
    ScanEachFormat<MbColumnList>(table, context, {HeadingBlocks, HeadingsAcross, FiveRowGroups, FourRowBlocks},
                                 ScanColumnSchedule);
    ScanEachFormat<MbFootList>(table, context, {FootingScanFormat::SevenColumns, FootingScanFormat::NineColumns},
                               ScanFootingSchedule);
    for (const bool cellsOnly : {false, true}) {
        for (const GirderScanFormat format :
             {GirderScanFormat::HeadingBlocks, GirderScanFormat::TitledBlocks, GirderScanFormat::ThreeRowBlocks}) {
            MbGirderList into;
            (void)ScanGirderSchedule(table, {.format = format, .cellsOnly = cellsOnly}, context, into);
        }
    }
    ScanEachFormat<MbSlabList>(
        table, context, {SlabScanFormat::ByHeadings, SlabScanFormat::FixedColumns, SlabScanFormat::BesideThickness},
        ScanSlabSchedule);
    ScanEachFormat<MbWallList>(
        table, context, {WallScanFormat::RowTable, WallScanFormat::ColumnGroups, WallScanFormat::CornerFloors},
        ScanWallSchedule);
}

void ImportAsWallList(const UcGridTable& table)
{
    MbWallList list;
    if (!ImportWallTable(list, table, false))
        return;
    (void)ImportWallTable(list, table, true);
    list.CompactWallEntries();
    (void)FillWallTable(list, fuzz::GetDefaultSettings());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    kestrane::fuzz::SetUp();
    (void)fuzz::GetDefaultSettings();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    UcGridTable table;
    bool read = false;
    switch (data[0] % 3) {
    case 0: {
        UcTextFile file;
        read = file.OpenRead(kestrane::fuzz::WriteInput(data + 1, size - 1, QStringLiteral(".txt"))) &&
               ReadGridTableFile(file, table);
        break;
    }
    case 1: read = table.ReadTextFile(kestrane::fuzz::WriteInput(data + 1, size - 1, QStringLiteral(".tsv"))); break;
    case 2: read = table.ReadExcel(kestrane::fuzz::WriteInput(data + 1, size - 1, QStringLiteral(".xlsx"))); break;
    }
    if (read) {
        ScanAll(table);
        ImportAsWallList(table);
    }
    return 0;
}
