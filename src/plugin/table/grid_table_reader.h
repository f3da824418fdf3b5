/// Recognises a table that is drawn with lines and texts, and sorts its content into cells.
#pragma once

#include "geometry/box_index.h"
#include "plugin/cad/ids.h"
#include "records/grid_table.h"

namespace kestrane {

/// Fills a new table. Time grows with the number of entities.
class GridTableReader {
public:
    GridTableReader(const Database& db, UcGridTable& table) : db_(db), table_(table) {}

    /// The window, by two opposite corners, cuts the lines and is the table's frame. False without a
    /// text, or without a whole row and column.
    bool ReadFromDrawing(IdSpan ids, const std::optional<LineSegment>& window = {});

    /// The first cell that holds both points, not on its border.
    UcGridCell* FindCellAt(const UcPoint& a, const UcPoint& b) const;
    /// Puts an entity into its cell or, a text, among the outside texts. False when it has no place.
    bool AssignEntity(ObjectId id);

private:
    void IndexCells();
    void AssignLine(const UcCurve& line);
    void AssignDots(PointSpan dots);

    const Database& db_;
    UcGridTable& table_;
    BoxIndex cellIndex_;
};

} // namespace kestrane
