/*
 * Keeps the bar patterns of the standard slab types and finds single bars in them. A row copies
 * the two code groups of its type when it is added, and the queries work on that copy, which is
 * also what gets stored. Queries filter codes by sign, layer and units digit and give the slot of
 * the first match, so the order of codes within a group matters. The table finds rows by letter or
 * by type.
 */
#include "settings/slab_letter_table.h"

#include "settings/stored_rows.h"

namespace kestrane {
namespace {

using Codes = SlabLetterRow::Codes;
constexpr int kAny = SlabLetterRow::kAny;

// Type 1 is the first row. Stored rows refer to types by number, so new patterns belong at the
// end. Groups with fewer than seven codes are filled up with 0, which counts as no bar.
constexpr Codes kStandardTypes[][2] = {
    {{102, 104, -101, 1, -1}, {102, 104, -101, 1, -1}},
    {{101, 104, -101, 1, -1}, {101, 104, -101, 1, -1}},
    {{101, 104, -101, 1, -1}, {201, -201}},
    {{102, 104, -101, 1, -1}, {201, -201}},
    {{201, -201}, {201, -201}},
    {{101, -101, 1, -1}, {101, -101, 1, -1}},
    {{101, 102, -103, -101, 1, -1}, {101, 102, -103, -101, 1, -1}},
    {{102, 104, -101, 1, -1, 103}, {101, 102, -101, 1, -1}},
    {{201, -201}, {201, -201}},
    {{201, 204, -201}, {201, -201}},
    {{202, 204, -201}, {201, -201}},
    {{102, 106, -101, 1, -1}, {102, 106, -101, 1, -1}},
    {{101, 102, -101, 1, -1}, {101, 102, -101, 1, -1}},
    {{102, 106, -103, -101, 1, -1}, {102, 106, -103, -101, 1, -1}},
};

/// Position type and units digit.
constexpr std::pair<int, int> kUnitsOfPositions[] = {{0, 1},   {1, 1},   {6, 1},   {7, 1},   {2, 4},
                                                     {3, 4},   {4, 2},   {5, 2},   {100, 3}, {101, 3},
                                                     {104, 3}, {105, 3}, {200, 6}, {201, 6}};

// True for 0, 100 and -200, false for -101.
bool IsEmptyCode(int code)
{
    return code % 100 == 0;
}

int GetHundreds(int code)
{
    return std::abs(code / 100);
}

// A `sign` other than 1 or `kAny` selects codes that are not positive. Zero would pass as
// negative, so callers rule out empty codes first.
bool HasSign(int code, int sign)
{
    return sign == kAny || (sign == 1) == (code > 0);
}

// The hundreds digit 2 passes for both layers: 201 suits 0 and 1, whereas 102 suits only layer 1
// and -1 only layer 0.
bool IsInLayer(int code, int layer)
{
    return layer == kAny || GetHundreds(code) != (layer == 1 ? 0 : 1);
}

} // namespace

bool SlabLetterRow::HasBar(int group, int index) const
{
    return !IsEmptyCode(groups.at(group).at(index));
}

// In group 0 of standard type 1, layer 1, sign 1 and unit 4 pass over 102 for its units digit and
// give slot 1, which holds 104. An empty slot is skipped and does not end the search.
std::optional<int> SlabLetterRow::FindBar(int group, int layer, int sign, int unit) const
{
    for (int i = 0; i < kBarsPerGroup; ++i) {
        const int code = groups.at(group)[i];
        if (!IsEmptyCode(code) && HasSign(code, sign) && IsInLayer(code, layer) &&
            (unit == kAny || std::abs(code % 10) == unit))
            return i;
    }
    return std::nullopt;
}

std::optional<int> SlabLetterRow::FindBarByPosition(int group, int layer, int sign, int position) const
{
    const auto known = std::ranges::find(kUnitsOfPositions, position, &std::pair<int, int>::first);
    // Position 2 looks for units digit 4. A position missing from the table drops the digit test,
    // so the first bar of that sign and layer is taken.
    return FindBar(group, layer, sign, known == std::end(kUnitsOfPositions) ? kAny : known->second);
}

bool SlabLetterRow::IsSingleBar(int group, int sign) const
{
    int count = 0;
    bool hasHundredsZero = false;
    for (const int code : groups.at(group)) {
        if (IsEmptyCode(code))
            break;
        if (HasSign(code, sign)) {
            ++count;
            hasHundredsZero |= GetHundreds(code) == 0;
        }
    }
    // For sign 1, {201, 204, -201} gives true: two bars, neither with hundreds digit 0. {102, 104,
    // -101, 1, -1} gives false because of the 1. No bar at all is false too.
    return count == 1 || (count > 1 && !hasHundredsZero);
}

void SlabLetterRow::Write(UcTypedBuffer& out) const
{
    out.Write(static_cast<int>(letter), type);
    for (const Codes& codes : groups)
        out.WriteIntArray(codes, ArrayForm::AsItems);
}

void SlabLetterRow::Read(TypedReader& in)
{
    letter = static_cast<char16_t>(in.ReadInt());
    type = in.ReadInt();
    for (Codes& codes : groups) {
        const UcArrayTemplate<int> stored = in.ReadIntArray(ArrayForm::AsItems);
        // Cleared first, so that a shorter stored array leaves zeros behind it; a longer one is
        // cut at seven codes.
        codes = {};
        std::copy_n(stored.begin(), std::min(stored.GetCount(), kBarsPerGroup), codes.begin());
    }
}

SlabLetterTable SlabLetterTable::BuiltIn()
{
    SlabLetterTable table;
    for (const char16_t letter : {u'A', u'B', u'C', u'D', u'E'})
        table.AddStandardRow(table.GetCount() + 1)->letter = letter;
    return table;
}

int SlabLetterTable::GetStandardTypeCount()
{
    return static_cast<int>(std::size(kStandardTypes));
}

SlabLetterRow* SlabLetterTable::AddStandardRow(int type)
{
    if (type < 1 || type > GetStandardTypeCount())
        return nullptr;
    Add({0, type, std::to_array(kStandardTypes[type - 1])});
    // Points into the table, so use it before rows are added or removed.
    return &GetLast();
}

const SlabLetterRow* SlabLetterTable::Find(char16_t letter, int type) const
{
    for (const SlabLetterRow& row : *this) {
        // A negative stored type is found by its positive number. With both arguments 0 nothing
        // matches.
        if (letter != 0 ? row.letter == letter : type != 0 && std::abs(row.type) == type)
            return &row;
    }
    return nullptr;
}

int SlabLetterTable::GetStandardType(char16_t letter) const
{
    const SlabLetterRow* row = Find(letter);
    return row ? std::abs(row->type) : 0;
}

char16_t SlabLetterTable::GetLetterOfType(int type) const
{
    const SlabLetterRow* row = Find(0, type);
    return row ? row->letter : u'\0';
}

bool SlabLetterTable::AddLetter(char16_t letter, int type)
{
    // The letter is checked first, so a refused duplicate leaves no row behind.
    SlabLetterRow* row = Find(letter) ? nullptr : AddStandardRow(type);
    if (row)
        row->letter = letter;
    return row != nullptr;
}

bool SlabLetterTable::RemoveLetter(char16_t letter)
{
    const auto row = std::ranges::find(*this, letter, &SlabLetterRow::letter);
    if (row == end())
        return false;
    RemoveAt(static_cast<int>(row - begin()));
    return true;
}

bool SlabLetterTable::AssignFrom(const SlabLetterTable& other)
{
    // Must be compared before the assignment, after which both are equal.
    const bool changes = *this != other;
    *this = other;
    return changes;
}

void SlabLetterTable::Write(UcTypedBuffer& out) const
{
    WriteRows(out, *this);
}

bool SlabLetterTable::Read(TypedReader& in)
{
    return ReadRows(in, *this);
}

} // namespace kestrane
