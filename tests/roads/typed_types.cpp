#include "roads/typed_types.h"

#include "records/grid_table.h"
#include "schedule/column_list.h"
#include "schedule/footing_type.h"
#include "schedule/girder_list.h"
#include "schedule/member_schedules.h"
#include "schedule/scan/scan_table.h"
#include "schedule/scan/schedule_scan.h"
#include "schedule/slab_list.h"
#include "schedule/wall_list.h"
#include "settings/std_settings_db.h"

#include <algorithm>
#include <functional>
#include <set>

namespace kestrane::test {

using namespace Qt::StringLiterals;

namespace {

/// Where a format has its headings: down its first column, a type beside them, or across its first row,
/// a type below them.
enum class Headings { Down, Across };

constexpr double kCellWidth = 2000;
constexpr double kCellHeight = 500;
constexpr double kTextHeight = 200;
constexpr double kLetterWidth = 150;
/// The section picture that a typed row is given: bar dots of this diameter and pitch, the faces of a
/// girder this far apart.
constexpr double kDotDiameter = 22;
constexpr double kDotPitch = 100;
constexpr double kFaceGap = 500;

using Scan = std::function<ScanReport(const UcGridTable&, int format, const ScanContext&, MemberSchedules&)>;

ScanReport ScanColumns(const UcGridTable& table, int format, const ScanContext& context, MemberSchedules& lists)
{
    return ScanColumnSchedule(table, ColumnScanFormat(format), context, lists.columns);
}

ScanReport ScanGirders(const UcGridTable& table, int format, const ScanContext& context, MemberSchedules& lists)
{
    return ScanGirderSchedule(table, {GirderScanFormat(format)}, context, lists.girders);
}

ScanReport ScanSlabs(const UcGridTable& table, int format, const ScanContext& context, MemberSchedules& lists)
{
    return ScanSlabSchedule(table, SlabScanFormat(format), context, lists.slabs);
}

ScanReport ScanFootings(const UcGridTable& table, int format, const ScanContext& context, MemberSchedules& lists)
{
    return ScanFootingSchedule(table, FootingScanFormat(format), context, lists.isolatedFootings);
}

ScanReport ScanWalls(const UcGridTable& table, int format, const ScanContext& context, MemberSchedules& lists)
{
    return ScanWallSchedule(table, WallScanFormat(format), context, lists.walls);
}

struct RowLayout {
    const char16_t* kind;
    int format;
    Headings headings;
    Scan scan;
};

const RowLayout kLayouts[] = {
    {u"column", 0, Headings::Down, ScanColumns}, {u"girder", 0, Headings::Down, ScanGirders},
    {u"slab", 0, Headings::Across, ScanSlabs},   {u"slab", 1, Headings::Across, ScanSlabs},
    {u"footing", 0, Headings::Across, ScanFootings}, {u"footing", 1, Headings::Across, ScanFootings},
    {u"wall", 0, Headings::Across, ScanWalls},
};

const RowLayout* FindLayout(const TypedRow& row)
{
    for (const RowLayout& layout : kLayouts)
        if (row.kind == layout.kind && row.format == layout.format)
            return &layout;
    return nullptr;
}

/// The text in the middle of the cell, as the table's recognition gives a cell's text: its box's four
/// corners from the start of its base line, its height, justification, rotation and width factor.
void WriteText(UcGridTable& table, int row, int column, const QString& text)
{
    UcGridCell* cell = table.AddCell(row, column, text);
    const std::optional<CellRect> rect = table.GetCellRect(row, column);
    if (!cell || !rect || text.isEmpty())
        return;
    const double width = kLetterWidth * text.size();
    const UcPoint start{(rect->topLeft.x + rect->bottomRight.x - width) / 2,
                        (rect->topLeft.y + rect->bottomRight.y - kTextHeight) / 2, 0};
    UcEnt ent;
    ent.kind = EntKind::Text;
    ent.text = text;
    for (const UcPoint& corner : {start, start + UcPoint{width, 0, 0}, start + UcPoint{width, kTextHeight, 0},
                                  start + UcPoint{0, kTextHeight, 0}})
        ent.points.Add(corner);
    ent.numbers = {kTextHeight, 0, 0, 1};
    cell->ents.Add(std::move(ent));
}

/// The bars of a cell's text, "4-HD22"; 0 for none.
int BarCount(const QString& text)
{
    return text.section(u'-', 0, 0).toInt();
}

int BarCountUnder(const TypedRow& row, int category)
{
    for (const auto& [heading, text] : row.cells)
        if (ClassifyHeadingText(heading) == category)
            return BarCount(text);
    return 0;
}

void AddDot(UcGridTable& table, UcGridCell& cell, const UcPoint& centre)
{
    cell.dots.Add(centre);
    table.dotSizes.Add(kDotDiameter);
}

/// The section that the schedule draws beside the bars' texts, as rows of dots: a girder's top and bottom
/// bars on its two faces, a column's main bars round its sides.
void DrawSectionPicture(UcGridTable& table, int row, int column, const TypedRow& typed)
{
    UcGridCell* cell = table.GetCell(row, column);
    const std::optional<CellRect> rect = table.GetCellRect(row, column);
    if (!cell || !rect)
        return;
    const UcPoint centre{(rect->topLeft.x + rect->bottomRight.x) / 2, (rect->topLeft.y + rect->bottomRight.y) / 2, 0};
    if (typed.kind == u"girder") {
        const int faces[] = {BarCountUnder(typed, kTopBarHeading), BarCountUnder(typed, kBottomBarHeading)};
        for (int face = 0; face < 2; ++face) {
            const double left = centre.x - kDotPitch * (faces[face] - 1) / 2;
            for (int i = 0; i < faces[face]; ++i)
                AddDot(table, *cell, {left + i * kDotPitch, centre.y + kFaceGap * (0.5 - face), 0});
        }
        return;
    }
    // A column's bars stand round a square, as many on each side.
    const int side = BarCountUnder(typed, kMainBarHeading) / 4 + 1;
    const double half = kDotPitch * (side - 1) / 2;
    for (int r = 0; r < side; ++r) {
        const bool face = r == 0 || r == side - 1;
        for (int i = 0; i < side; ++i)
            if (face || i == 0 || i == side - 1)
                AddDot(table, *cell, {centre.x - half + i * kDotPitch, centre.y + half - r * kDotPitch, 0});
    }
}

/// The row's headings and texts as two columns, or two rows, of cells, with the section picture of the
/// kinds whose schedules draw one: a row without a shape heading gets one for the picture.
UcGridTable LayOut(TypedRow row, Headings headings)
{
    UcGridTable table;
    const bool pictured = row.kind == u"girder" || row.kind == u"column";
    if (pictured && std::ranges::none_of(row.cells, [](const auto& cell) {
            return ClassifyHeadingText(cell.first) == kShapeHeading;
        }))
        row.cells.emplace_back(u"단면"_s, QString());
    const int cells = static_cast<int>(row.cells.size());
    const int rows = headings == Headings::Down ? cells : 2;
    const int columns = headings == Headings::Down ? 2 : cells;
    for (int i = 0; i < rows; ++i)
        table.AppendRow(kCellHeight);
    for (int i = 0; i < columns; ++i)
        table.AppendColumn(kCellWidth);
    table.maxCorner = {columns * kCellWidth, rows * kCellHeight, 0};
    for (int i = 0; i < cells; ++i) {
        const auto& [heading, text] = row.cells[i];
        if (headings == Headings::Down) {
            WriteText(table, i, 0, heading);
            WriteText(table, i, 1, text);
            if (pictured && ClassifyHeadingText(heading) == kShapeHeading)
                DrawSectionPicture(table, i, 1, row);
        } else {
            WriteText(table, 0, i, heading);
            WriteText(table, 1, i, text);
        }
    }
    table.maxCorner = {columns * kCellWidth, rows * kCellHeight, 0};
    return table;
}

/// Empties the list of the kind's types that the typed rows replace.
void ClearList(const QString& kind, MemberSchedules& lists)
{
    if (kind == u"column")
        lists.columns.Clear();
    else if (kind == u"girder")
        lists.girders.Clear();
    else if (kind == u"slab")
        lists.slabs.Clear();
    else if (kind == u"footing")
        lists.isolatedFootings.Clear();
    else if (kind == u"wall")
        lists.walls.Clear();
}

} // namespace

bool EnterTypedRows(const std::vector<TypedRow>& rows, StdSettingsDB& settings, QString& said)
{
    MemberSchedules& lists = GetSchedules(settings);
    std::set<QString> cleared;
    for (const TypedRow& row : rows) {
        const RowLayout* layout = FindLayout(row);
        if (!layout) {
            said = u"a typed %1 row in format %2, which is no table of headings and cells"_s.arg(row.kind).arg(row.format);
            return false;
        }
        if (cleared.insert(row.kind).second)
            ClearList(row.kind, lists);
        const ScanReport report = layout->scan(LayOut(row, layout->headings), row.format, {.settings = settings}, lists);
        if (!report.found) {
            said = u"the typed %1 row %2 gives no type: %3"_s.arg(row.kind, row.cells.empty() ? QString() : row.cells[0].second,
                                                                   report.warning);
            return false;
        }
    }
    return true;
}

} // namespace kestrane::test
