#include "settings/bar_size_table.h"

#include "settings/stored_rows.h"

namespace kestrane {

void BarSizeRow::Write(UcTypedBuffer& out) const
{
    out.Write(key, value);
}

void BarSizeRow::Read(TypedReader& in)
{
    in.Read(key, value);
}

std::optional<int> BarSizeTable::Find(int key) const
{
    const auto row = std::ranges::find(rows, key, &BarSizeRow::key);
    return row == rows.end() ? std::nullopt : std::optional(row->value);
}

bool BarSizeTable::Remove(int key)
{
    return rows.RemoveIf([key](const BarSizeRow& row) { return row.key == key; }) > 0;
}

void BarSizeTable::Set(int key, int value)
{
    if (key == kEveryKey)
        *this = {value};
    else if (value == defaultValue)
        Remove(key);
    else
        SetSorted(key, value);
}

void BarSizeTable::SetValue(int key, int value)
{
    if (key == kEveryKey || value == defaultValue || Find(key))
        Set(key, value);
    else
        rows.Add({key, value});
}

void BarSizeTable::SetSorted(int key, int value)
{
    // Imported rows may be in any order, so all are searched before one is added.
    if (const auto row = std::ranges::find(rows, key, &BarSizeRow::key); row != rows.end()) {
        row->value = value;
        return;
    }
    const auto next = std::ranges::find_if(rows, [key](const BarSizeRow& row) { return row.key > key; });
    rows.InsertAt(static_cast<int>(next - rows.begin()), {key, value});
}

void BarSizeTable::Write(UcTypedBuffer& out) const
{
    out.WriteInt(defaultValue);
    WriteRows(out, rows);
}

bool BarSizeTable::Read(TypedReader& in)
{
    defaultValue = in.ReadInt();
    return ReadRows(in, rows);
}

} // namespace kestrane
