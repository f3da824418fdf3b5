/*
 * Holds one shape code per member kind, part letter and size key, and knows which shapes a part
 * may take. Lookups of a value try the exact size key and then the general row. Changes and merges
 * go through `SetRow`, which overwrites a row with the same three keys instead of adding a second.
 */
#include "settings/std_bar_type_table.h"

#include "settings/stored_rows.h"

namespace kestrane {
namespace {

using enum MemberKind;

// `letters` lists several parts that share the shapes, one character each. A line with
// `kAnySizeKey` matches whatever size key is asked for, so a line for one variant must stand
// before the general one.
struct AllowedTypes {
    MemberKind kind;
    std::string_view letters;
    int sizeKey;
    std::initializer_list<int> shapeCodes;
};

/// The first match counts.
const AllowedTypes kAllowedTypes[] = {
    {Column, "M", kRoundColumnSizeKey, {6101, 6104}},
    {Column, "M", kAnySizeKey, {4401, 4402, 4403, 4404, 3410, 3411, 3412, 3413, 3401, 3403, 4405, 4406}},
    {Column, "XY", kAnySizeKey, {2306, 2313, 2318}},
    {Column, "BG", kAnySizeKey, {4401, 4402, 4403, 4404}},
    {Girder, "M", kGirderVariantSizeKey, {3414, 3401}},
    {Girder, "M", kAnySizeKey, {3409, 3402, 3406, 4405, 4406}},
    {Girder, "WU", kAnySizeKey, {3409, 3402, 3406}},
    {Girder, "CFX", kAnySizeKey, {2306, 2313, 2318}},
    {Girder, "B", kAnySizeKey, {4401, 4402, 4403, 4404}},
    {Girder, "Y", kAnySizeKey, {2306, 2318, 2305, 2307}},
};

// Each shape here also occurs among the allowed shapes of its part; keep that so when changing
// either table.
constexpr StdBarTypeRow kBuiltInRows[] = {
    {Column, 'M', kAnySizeKey, 4403},         {Column, 'M', kEndZoneSizeKey, 4401},
    {Column, 'M', kRoundColumnSizeKey, 6104}, {Column, 'X', kAnySizeKey, 2306},
    {Column, 'Y', kAnySizeKey, 2306},         {Column, 'B', kAnySizeKey, 4402},
    {Column, 'G', kAnySizeKey, 4402},         {Girder, 'M', kAnySizeKey, 3409},
    {Girder, 'C', kAnySizeKey, 2306},         {Girder, 'Y', kAnySizeKey, 2306},
    {Girder, 'U', kAnySizeKey, 3409},         {Girder, 'W', kAnySizeKey, 3402},
};

} // namespace

// A column's 'M' with size key 2 gets 6101 and 6104. With size key 100 it passes over that line
// and gets the general list, which holds 4401. A part that no line names gets an empty list.
UcArrayTemplate<int> StdBarTypeRow::ListAllowedTypes() const
{
    for (const AllowedTypes& allowed : kAllowedTypes) {
        if (allowed.kind == kind && std::ranges::count(allowed.letters, letter) > 0 &&
            (allowed.sizeKey == kAnySizeKey || allowed.sizeKey == sizeKey))
            return allowed.shapeCodes;
    }
    return {};
}

void StdBarTypeRow::Write(UcTypedBuffer& out) const
{
    out.Write(kind, letter, sizeKey, shapeCode);
}

void StdBarTypeRow::Read(TypedReader& in)
{
    in.Read(kind, letter, sizeKey, shapeCode);
}

StdBarTypeTable StdBarTypeTable::BuiltIn()
{
    StdBarTypeTable table;
    table.Append(std::span(kBuiltInRows));
    return table;
}

// Matches the size key exactly, without falling back. `SetRow` relies on this: a fallback would
// make it overwrite the general row when a variant is set.
std::optional<int> StdBarTypeTable::Find(MemberKind kind, int letter, int sizeKey) const
{
    for (int i = 0; i < GetCount(); ++i) {
        const StdBarTypeRow& row = GetAt(i);
        if (row.kind == kind && row.letter == letter && row.sizeKey == sizeKey)
            return i;
    }
    return std::nullopt;
}

int StdBarTypeTable::GetValue(MemberKind kind, int letter, int sizeKey) const
{
    // With the built-in rows, a column's 'M' gives 4401 for size key 100, but 4403 for size key 5,
    // which has no row of its own.
    for (const int key : {sizeKey, kAnySizeKey}) {
        if (const auto index = Find(kind, letter, key))
            return GetAt(*index).shapeCode;
    }
    return 0;
}

void StdBarTypeTable::SetRow(const StdBarTypeRow& row)
{
    // With no such row the index is the count, one past the end, so the row is appended.
    SetAtGrow(Find(row.kind, row.letter, row.sizeKey).value_or(GetCount()), row);
}

void StdBarTypeTable::RemoveKind(MemberKind kind)
{
    RemoveIf([kind](const StdBarTypeRow& row) { return row.kind == kind; });
}

// Rows of this kind that `source` lacks stay in place. Calling `RemoveKind` first gives a plain
// replacement.
void StdBarTypeTable::MergeKind(const StdBarTypeTable& source, MemberKind kind)
{
    for (const StdBarTypeRow& row : source) {
        if (row.kind == kind)
            SetRow(row);
    }
}

void StdBarTypeTable::Write(UcTypedBuffer& out) const
{
    WriteRows(out, *this);
}

bool StdBarTypeTable::Read(TypedReader& in)
{
    return ReadRows(in, *this);
}

} // namespace kestrane
