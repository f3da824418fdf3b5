/// Schedules drawn with lines, texts and dots into a drawing, and read back as the plug-in reads them.
#pragma once

#include "plugin/cad/entity_maker.h"
#include "records/grid_table.h"

#include <optional>
#include <vector>

namespace kestrane {

/// A grid of rows and columns whose cells may span several; texts and pictures go into cells.
class DrawnSchedule {
public:
    /// Heights from the top row down, widths from the left.
    DrawnSchedule(std::vector<double> rowHeights, std::vector<double> columnWidths);

    /// Leaves out the rulings between the positions that the cell covers.
    void Merge(const GridRange& range);
    /// Centred in the cell, 0.4 of its smallest row high unless given.
    void Write(int row, int column, const QString& text, double height = 100);
    /// A section of dots: `rows` from the top, each a count, at `pitch` apart, centred in the cell.
    void DrawSection(int row, int column, std::vector<int> rows, double pitch = 100, double rowGap = 100,
                     double dotDiameter = 22);
    /// The bars of a box: `top` along the top and bottom faces and `rows` rows in all, `pitch` apart.
    void DrawBoxSection(int row, int column, int top, int rows, double pitch, double dotDiameter = 22);
    /// A text for each cell of the rows, from the top left; empty texts are left out.
    void WriteRows(const std::vector<QStringList>& rows);
    void DrawLine(const UcPoint& a, const UcPoint& b);
    /// Of the cell at the position, in drawing coordinates.
    UcPoint CellCenter(int row, int column) const;

    /// Draws the rulings and reads the table back; nothing when the plug-in finds none.
    std::optional<UcGridTable> Recognize();

    Database db;
    CadEntityMaker maker{db};

private:
    double Top(int row) const;
    double Left(int column) const;
    bool IsInsideMerge(int row, int column, bool horizontalRuling) const;

    std::vector<double> rowHeights_;
    std::vector<double> columnWidths_;
    std::vector<GridRange> merges_;
    bool ruled_ = false;
};

} // namespace kestrane
