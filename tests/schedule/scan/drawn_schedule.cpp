/*
 * Draws a schedule as plain lines, texts and circles, then reads it back through GridTableReader,
 * so that a scan test starts from a recognized table and not from one built by hand. The row
 * heights and column widths fix the grid, whose top left corner is the origin; x grows to the
 * right and y falls below zero. Texts and dots are placed at once, from the merges known at that
 * moment, so a merge has to come before what is centred in it. Recognize adds the rulings after
 * the contents and reads the entities of the whole database.
 */
#include "drawn_schedule.h"

#include "plugin/table/grid_table_reader.h"

#include <numeric>

namespace kestrane {

DrawnSchedule::DrawnSchedule(std::vector<double> rowHeights, std::vector<double> columnWidths)
    : rowHeights_(std::move(rowHeights)), columnWidths_(std::move(columnWidths))
{
}

double DrawnSchedule::Top(int row) const
{
    // The y of the upper edge of a row, negative because rows run downwards: with heights 400, 400
    // and 1600, Top(2) is -800. The row count itself is accepted and gives the bottom edge; a
    // larger index would run past the vector.
    return -std::accumulate(rowHeights_.begin(), rowHeights_.begin() + row, 0.0);
}

double DrawnSchedule::Left(int column) const
{
    return std::accumulate(columnWidths_.begin(), columnWidths_.begin() + column, 0.0);
}

void DrawnSchedule::Merge(const GridRange& range)
{
    merges_.push_back(range);
}

UcPoint DrawnSchedule::CellCenter(int row, int column) const
{
    GridRange range{row, column, row, column};
    for (const GridRange& merge : merges_) {
        // A position outside the merges keeps its own one-cell range. The loop does not stop at a
        // match, so of overlapping merges the last one added wins.
        if (merge.Contains(row, column))
            range = merge;
    }
    return {(Left(range.firstColumn) + Left(range.lastColumn + 1)) / 2,
            (Top(range.firstRow) + Top(range.lastRow + 1)) / 2};
}

void DrawnSchedule::Write(int row, int column, const QString& text, double height)
{
    maker.AddText({text, CellCenter(row, column), height, kMiddleCenter, 0, {}});
}

void DrawnSchedule::DrawSection(int row, int column, std::vector<int> rows, double pitch, double rowGap,
                                 double dotDiameter)
{
    const UcPoint center = CellCenter(row, column);
    // Centres the rows about the cell: two rows 500 apart lie 250 above and 250 below the centre.
    // The size becomes a double before 1 is taken off, so an empty list does not wrap round.
    const double top = center.y + rowGap * (static_cast<double>(rows.size()) - 1) / 2;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Each row is centred by its own count. At pitch 100 a row of 4 starts 150 left of the
        // centre and a row of 3 starts 100 left, so their dots do not stand above each other.
        const double left = center.x - pitch * (rows[r] - 1) / 2.0;
        for (int i = 0; i < rows[r]; ++i)
            maker.AddCircle({left + i * pitch, top - static_cast<double>(r) * rowGap}, dotDiameter / 2);
    }
}

void DrawnSchedule::DrawBoxSection(int row, int column, int top, int rows, double pitch, double dotDiameter)
{
    const UcPoint center = CellCenter(row, column);
    const double left = center.x - pitch * (top - 1) / 2.0;
    const double right = center.x + pitch * (top - 1) / 2.0;
    const double upper = center.y + pitch * (rows - 1) / 2.0;
    for (int r = 0; r < rows; ++r) {
        const double y = upper - r * pitch;
        // The first and last rows carry the full count; rows between them get one bar at each
        // side. A single row counts as a face.
        const bool face = r == 0 || r == rows - 1;
        for (int i = 0; i < (face ? top : 2); ++i) {
            const double x = face ? left + i * pitch : (i == 0 ? left : right);
            maker.AddCircle({x, y}, dotDiameter / 2);
        }
    }
}

void DrawnSchedule::WriteRows(const std::vector<QStringList>& rows)
{
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        for (int c = 0; c < rows[r].size(); ++c) {
            // Positions covered by a merge are passed as empty texts. Writing them would put a
            // second text at the centre of the merged cell.
            if (!rows[r][c].isEmpty())
                Write(r, c, rows[r][c]);
        }
    }
}

void DrawnSchedule::DrawLine(const UcPoint& a, const UcPoint& b)
{
    maker.AddLine(a, b);
}

bool DrawnSchedule::IsInsideMerge(int row, int column, bool horizontalRuling) const
{
    return std::ranges::any_of(merges_, [&](const GridRange& m) {
        // Ruling `row` is the upper edge of that row, so a merge of rows 0 to 1 hides ruling 1 but
        // keeps 0 and 2. Columns follow the same rule with their left edges.
        return horizontalRuling ? (row > m.firstRow && row <= m.lastRow && m.Contains(m.firstRow, column))
                                : (column > m.firstColumn && column <= m.lastColumn && m.Contains(row, m.firstColumn));
    });
}

std::optional<UcGridTable> DrawnSchedule::Recognize()
{
    const int rows = static_cast<int>(rowHeights_.size());
    const int columns = static_cast<int>(columnWidths_.size());
    // Rulings are drawn once, so a second call reads again without doubling the lines. A merge
    // added after the first call no longer removes a ruling.
    if (!ruled_) {
        ruled_ = true;
        // Each ruling is drawn a position at a time, so that merged cells lack theirs.
        for (int r = 0; r <= rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                if (r == 0 || r == rows || !IsInsideMerge(r, c, true))
                    maker.AddLine({Left(c), Top(r)}, {Left(c + 1), Top(r)});
            }
        }
        for (int c = 0; c <= columns; ++c) {
            for (int r = 0; r < rows; ++r) {
                if (c == 0 || c == columns || !IsInsideMerge(r, c, false))
                    maker.AddLine({Left(c), Top(r)}, {Left(c), Top(r + 1)});
            }
        }
    }
    UcGridTable table;
    if (!GridTableReader(db, table).ReadFromDrawing(db.Entities()))
        return std::nullopt;
    return table;
}

} // namespace kestrane
