/*
 * Ties the rows of a grid to zones of a list that the grid does not own. Clear names the list and
 * empties the rows, AddZone stores a zone's index in its row, and the lookups turn that index back
 * into a pointer. The pointers lead into the list itself, so they have to be fetched again after
 * zones are added or removed, and the rows filled again.
 */
#include "members/wall/ui/wall_zone_grid.h"

#include "base/number_format.h"
#include "members/wall/wall_bar_zone.h"

namespace kestrane {

namespace {

constexpr int kNumberColumn = 0;
constexpr int kKindColumn = 1;
constexpr int kNoZone = -1;

} // namespace

void WallZoneGrid::Create(std::initializer_list<Column> columns)
{
    CreateGrid(columns);
    SetListMode(true);
    ShowGridScrollBar(Qt::Horizontal, false);
    ShowGridScrollBar(Qt::Vertical, true);
}

void WallZoneGrid::Clear(WallBarZoneList* list)
{
    list_ = list;
    DeleteNonFixedRows();
}

int WallZoneGrid::AddZone(int index, const QStringList& texts)
{
    // The number shown counts rows of this grid, while the stored index counts places in the list:
    // the third row reads "3" even if its zone stands at index 7.
    QStringList cells{QString::number(GetDataRowCount() + 1)};
    cells += texts;
    const int row = AppendRow(cells);
    SetItemData(row, kNumberColumn, index);
    SetCellEditable(row, kNumberColumn, false, kWallReadOnlyCell);
    if (texts.size() > 0)
        SetCellEditable(row, kKindColumn, false, kWallReadOnlyCell);
    return row;
}

int WallZoneGrid::GetZoneIndex(int row) const
{
    if (row < GetFixedRowCount() || row >= GetRowCount())
        return kNoZone;
    const QVariant data = GetItemData(row, kNumberColumn);
    return data.isValid() ? data.toInt() : kNoZone;
}

WallBarZone* WallZoneGrid::GetZone(int row) const
{
    const int index = GetZoneIndex(row);
    // The index is checked against the list as it is now, so a row left over from a longer list
    // gives null.
    return list_ && list_->IsValidIndex(index) ? &(*list_)[index] : nullptr;
}

std::vector<int> WallZoneGrid::GetSelectedIndices() const
{
    std::vector<int> indices;
    for (const int row : GetSelectedRows()) {
        if (GetZone(row))
            indices.push_back(GetZoneIndex(row));
    }
    return indices;
}

WallZoneSelection WallZoneGrid::GetSelectedZones() const
{
    WallZoneSelection zones;
    for (const int row : GetSelectedRows()) {
        if (WallBarZone* zone = GetZone(row))
            zones.push_back(zone);
    }
    return zones;
}

void WallZoneGrid::SelectOnly(int row)
{
    SelectRow(kAllRows, false);
    if (row >= GetFixedRowCount() && row < GetRowCount()) {
        SelectRow(row);
        EnsureVisible(row, kNumberColumn);
    }
}

int WallZoneGrid::FindRow(const WallBarZone* zone) const
{
    for (int row = GetFixedRowCount(); row < GetRowCount(); ++row) {
        if (GetZone(row) == zone)
            return row;
    }
    return 0;
}

void WallZoneGrid::SelectBefore(int firstRemovedRow)
{
    // With one heading row, a first removed row 4 selects row 3, and row 1 stays at 1. If no rows
    // are left, the second limit gives row 0, the heading, and nothing is selected.
    const int row = std::max(firstRemovedRow - 1, GetFixedRowCount());
    SelectOnly(std::min(row, GetRowCount() - 1));
}

int MergeZones(const WallZoneSelection& zones, WallBarZone* merged)
{
    // The first zone is copied and the others merged into that copy, so the zones themselves stay
    // as they are. An empty selection leaves `merged` untouched; a null `merged` just asks for the
    // number.
    if (merged && !zones.empty()) {
        *merged = *zones.front();
        for (std::size_t i = 1; i < zones.size(); ++i)
            merged->MergeForEdit(*zones[i]);
    }
    return static_cast<int>(zones.size());
}

QString FormatZoneNumber(double value)
{
    return FormatDouble(value);
}

} // namespace kestrane
