/// The grid of a wall page that lists zones, one to a row: "No" and a kind, read-only on grey, then its
/// numbers. Each row keeps the index of its zone in the list that the page shows, so that a row finds its
/// zone again after the list moved.
#pragma once

#include "members/wall/ui/wall_detail_host.h"
#include "widgets/grid/grid.h"

#include <vector>

namespace kestrane {

class WallBarZoneList;

/// The grey of the read-only cells of the wall pages.
inline const QColor kWallReadOnlyCell(238, 238, 238);

class WallZoneGrid : public KtGridCtrl {
    Q_OBJECT

public:
    using KtGridCtrl::KtGridCtrl;

    /// The usual columns, whole rows selected, no horizontal scroll bar.
    void Create(std::initializer_list<Column> columns);
    /// Empties the rows; `list` is the list whose zones the rows name.
    void Clear(WallBarZoneList* list);
    /// A row for the zone: its number, then the texts; the first of them read-only too.
    int AddZone(int index, const QStringList& texts);
    /// The zone of a row, or null.
    WallBarZone* GetZone(int row) const;
    int GetZoneIndex(int row) const;
    /// The zones of the selected rows, in row order.
    WallZoneSelection GetSelectedZones() const;
    std::vector<int> GetSelectedIndices() const;
    int GetDataRowCount() const { return GetRowCount() - GetFixedRowCount(); }
    /// Selects the row alone, scrolled into view; the heading row selects nothing.
    void SelectOnly(int row);
    /// The row that shows the zone, or 0.
    int FindRow(const WallBarZone* zone) const;
    /// After a removal: the row before the first one that was selected.
    void SelectBefore(int firstRemovedRow);

private:
    WallBarZoneList* list_ = nullptr;
};

/// The selected rows' zones merged for an edit; answers their number.
int MergeZones(const WallZoneSelection& zones, WallBarZone* merged);

/// "12.5" and "100" without trailing zeros.
QString FormatZoneNumber(double value);

} // namespace kestrane
