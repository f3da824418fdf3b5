/*
 * Answers questions about floors from the table's rows and stores those rows. FindRow gives the
 * first row that holds a floor, and the index and the storey height rest on it. GetLevel adds up
 * the rows in table order, so it depends on their running from the bottom up.
 */
#include "settings/floor_table.h"

#include "settings/floor_text.h"
#include "settings/stored_rows.h"

namespace kestrane {
namespace {

constexpr int kRowVersion = 1;

} // namespace

void FloorTableRow::Write(UcTypedBuffer& out) const
{
    // Read takes the fields in this same order, the version first and the floors last.
    out.Write(kRowVersion, storeyHeight, slabThickness, beamDepth, name);
    floors.Write(out);
}

void FloorTableRow::Read(TypedReader& in)
{
    int version = 0;
    in.Read(version, storeyHeight, slabThickness, beamDepth, name);
    floors.Read(in);
}

std::optional<int> FloorTable::IndexOfFloor(int floor) const
{
    const FloorTableRow* row = FindRow(floor);
    return row ? std::optional(static_cast<int>(row - data())) : std::nullopt;
}

const FloorTableRow* FloorTable::FindRow(int floor) const
{
    for (const FloorTableRow& row : *this) {
        if (row.floors.Contains(floor))
            return &row;
    }
    return nullptr;
}

int FloorTable::GetStoreyHeight(int floor) const
{
    const FloorTableRow* row = FindRow(floor);
    return row ? row->storeyHeight : 0;
}

UcArrayTemplate<int> FloorTable::CollectFloors(FloorFilter filter) const
{
    if (IsEmpty())
        return {1};
    UcArrayTemplate<int> floors;
    for (const FloorTableRow& row : *this) {
        for (const int floor : row.floors.Expand(filter))
            floors.AddUnique(floor);
    }
    return floors;
}

int FloorTable::GetLevel(int floor) const
{
    int level = 0;
    for (const FloorTableRow& row : *this) {
        const UcArrayTemplate<int> floors = row.floors.Expand();
        // Find gives how many of the row's floors lie below the one sought: for floor 4 in a row
        // of 2 to 5 at 3000 it adds 2 × 3000 = 6000. A row without the floor adds its whole
        // height, 12000 here.
        level += row.storeyHeight * floors.Find(floor).value_or(floors.GetCount());
        if (row.floors.Contains(floor))
            break;
    }
    return level;
}

void FloorTable::Write(UcTypedBuffer& out) const
{
    WriteRows(out, *this);
}

bool FloorTable::Read(TypedReader& in)
{
    return ReadRows(in, *this);
}

int FloorTable::GetFloorNo(QStringView name) const
{
    const QString trimmed = name.trimmed().toString();
    for (const FloorTableRow& row : *this) {
        // A row of several codes is passed over, since its name would not tell which floor is
        // meant.
        if (!row.name.isEmpty() && row.name.compare(trimmed, Qt::CaseInsensitive) == 0 &&
            row.floors.codes.GetCount() == 1)
            return row.floors.GetFirstCode();
    }
    const UcArrayTemplate<int> codes = ParseFloorList(trimmed);
    return codes.IsEmpty() ? kAllFloors : FloorOfCode(codes.GetFirst());
}

} // namespace kestrane
