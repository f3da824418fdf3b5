#include "settings/fck_table.h"

#include "settings/sorted_ints.h"
#include "settings/stored_rows.h"

namespace kestrane {

bool FckTableRow::Equals(const FckTableRow& other) const
{
    return fck == other.fck && kind == other.kind && floors == other.floors;
}

void FckTableRow::Set(int startFloor, int endFloor, MemberKind newKind, int newFck)
{
    floors.SetRange(startFloor, endFloor);
    kind = newKind;
    fck = newFck;
}

void FckTableRow::Write(UcTypedBuffer& out) const
{
    out.Write(kind, fck, note);
    floors.Write(out);
}

void FckTableRow::Read(TypedReader& in)
{
    in.Read(kind, fck, note);
    floors.Read(in);
}

bool FckTable::Equals(const FckTable& other) const
{
    return defaultFck == other.defaultFck && std::ranges::equal(*this, other, &FckTableRow::Equals);
}

std::optional<int> FckTable::FindFck(int floor, MemberKind kind) const
{
    for (const FckTableRow& row : *this) {
        if (row.AppliesTo(kind) && row.floors.Contains(floor))
            return row.fck;
    }
    return std::nullopt;
}

UcArrayTemplate<int> FckTable::CollectFckValues(std::optional<MemberKind> kind,
                                                UcArrayTemplate<int> values) const
{
    for (const FckTableRow& row : *this) {
        if (!kind || row.AppliesTo(*kind))
            InsertSortedOnce(values, row.fck);
    }
    return values;
}

void FckTable::Write(UcTypedBuffer& out) const
{
    out.WriteInt(defaultFck);
    WriteRows(out, *this);
}

bool FckTable::Read(TypedReader& in)
{
    defaultFck = in.ReadInt();
    return ReadRows(in, *this);
}

} // namespace kestrane
