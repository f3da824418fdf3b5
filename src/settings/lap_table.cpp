/*
 * Fills, searches and merges tables of bar lengths, one sub-table for each kind of member and
 * position. AddMissingRows adds a formula row for each key that has none, and
 * RemoveRowsWithoutOverride takes away the rows that hold formula lengths alone. ApplyOverrides
 * lays stored rows over the list. The sign of a length carries the user's entry through all of
 * this, so FindLengths can return negative lengths.
 */
#include "settings/lap_table.h"

#include "rebar/bar_context.h"
#include "settings/fck_table.h"
#include "settings/steel_table.h"
#include "settings/stored_rows.h"

namespace kestrane {
namespace {

constexpr std::pair<MemberKind, LapPosition> kSubTables[] = {
    {MemberKind::Any, LapPosition::General},    {MemberKind::Mat, LapPosition::General},
    {MemberKind::Column, LapPosition::General}, {MemberKind::Girder, LapPosition::General},
    {MemberKind::Wall, LapPosition::General},   {MemberKind::Wall, LapPosition::WallVertical},
    {MemberKind::Slab, LapPosition::General},   {MemberKind::DeckSlab, LapPosition::General},
};

std::vector<LapKey> ListKeys(const FckTable& fckTable, const SteelTable& steel)
{
    const UcArrayTemplate<int> strengths = fckTable.CollectFckValues(std::nullopt, {fckTable.defaultFck});
    const GradesAndDiameters sizes = steel.CollectGradesAndDiameters();
    std::vector<LapKey> keys;
    // Grades that GradeToMPa maps to one value repeat a key; AddMissingRows then finds the first
    // one's row and adds no second.
    for (const int grade : sizes.grades) {
        for (const int fck : strengths) {
            for (const int diameter : sizes.diameters)
                keys.push_back({GradeToMPa(grade), fck, diameter});
        }
    }
    return keys;
}

} // namespace

LapLengths ComputeFormulaLengths(MemberKind kind, const LapKey& key)
{
    LapLengths lengths = GetBarTable().ComputeLapLengths(key.diameter, key.grade, key.fck);
    if (kind == MemberKind::Wall) {
        lengths.topDevelopment = lengths.development;
        lengths.topLap = lengths.lap;
    }
    return lengths;
}

bool LapLengthRow::HasOverride() const
{
    // One length at or below zero marks the row: 500, -450, 650, 600 and 300 have the minimum
    // -450. A zero counts as an entry too.
    return std::min({lengths.topDevelopment, lengths.development, lengths.topLap, lengths.lap,
                     lengths.hookedDevelopment}) <= 0;
}

void LapLengthRow::Write(UcTypedBuffer& out) const
{
    out.Write(key.grade, key.fck, key.diameter);
    out.Write(lengths.topDevelopment, lengths.development, lengths.topLap, lengths.lap,
              lengths.hookedDevelopment);
}

void LapLengthRow::Read(TypedReader& in)
{
    in.Read(key.grade, key.fck, key.diameter);
    in.Read(lengths.topDevelopment, lengths.development, lengths.topLap, lengths.lap,
            lengths.hookedDevelopment);
}

std::optional<int> LapLengthTable::FindRow(const LapKey& key) const
{
    const auto row = std::ranges::find(rows, key, &LapLengthRow::key);
    return row == rows.end() ? std::nullopt : std::optional(static_cast<int>(row - rows.begin()));
}

void LapLengthTable::SetRow(const LapLengthRow& row)
{
    if (const auto index = FindRow(row.key)) {
        rows[*index] = row;
        return;
    }
    // The new row goes before the first greater key, by grade, then Fck, then diameter: 13 goes
    // between 10 and 16. This needs rows that are already in order, which MergeRow does not see
    // to.
    const auto next =
        std::ranges::find_if(rows, [&row](const LapLengthRow& other) { return other.key > row.key; });
    rows.InsertAt(static_cast<int>(next - rows.begin()), row);
}

void LapLengthTable::MergeRow(const LapLengthRow& row)
{
    // Without a row of that key the index is the count, where SetAtGrow appends.
    rows.SetAtGrow(FindRow(row.key).value_or(rows.GetCount()), row);
}

void LapLengthTable::Write(UcTypedBuffer& out) const
{
    out.Write(kind, position);
    WriteRows(out, rows);
}

void LapLengthTable::Read(TypedReader& in)
{
    in.Read(kind, position);
    ReadRows(in, rows);
}

std::optional<int> LapTableList::FindSubTable(MemberKind kind, LapPosition position) const
{
    for (int i = 0; i < GetCount(); ++i) {
        if (GetAt(i).kind == kind && GetAt(i).position == position)
            return i;
    }
    return std::nullopt;
}

LapLengthTable& LapTableList::EnsureSubTable(MemberKind kind, LapPosition position)
{
    const auto index = FindSubTable(kind, position);
    return ElementAt(index ? *index : Add({kind, position}));
}

const LapLengths* LapTableList::FindLengths(MemberKind kind, LapPosition position, const LapKey& key) const
{
    const auto table = FindSubTable(kind, position);
    const auto row = table ? GetAt(*table).FindRow(key) : std::nullopt;
    // The pointer leads into the row itself, so it holds only until the rows or tables change.
    return row ? &GetAt(*table).rows[*row].lengths : nullptr;
}

void LapTableList::SetRow(MemberKind kind, LapPosition position, const LapLengthRow& row)
{
    EnsureSubTable(kind, position).SetRow(row);
}

void LapTableList::AddMissingRows(const FckTable& fck, const SteelTable& steel)
{
    const std::vector<LapKey> keys = ListKeys(fck, steel);
    for (const auto& [kind, position] : kSubTables) {
        for (const LapKey& key : keys) {
            // An existing row stays whole, with the user's lengths in it.
            if (!FindLengths(kind, position, key))
                SetRow(kind, position, {key, ComputeFormulaLengths(kind, key)});
        }
    }
}

void LapTableList::RemoveRowsWithoutOverride()
{
    for (LapLengthTable& table : *this)
        table.rows.RemoveIf([](const LapLengthRow& row) { return !row.HasOverride(); });
    // This comes second, because the step above can empty a table.
    RemoveIf([](const LapLengthTable& table) { return table.rows.IsEmpty(); });
}

void LapTableList::ApplyOverrides(const LapTableList& stored)
{
    for (const LapLengthTable& table : stored) {
        // A stored row replaces all five lengths, its positive ones too, so those do not follow a
        // changed formula.
        for (const LapLengthRow& row : table.rows)
            EnsureSubTable(table.kind, table.position).MergeRow(row);
    }
}

void LapTableList::Write(UcTypedBuffer& out) const
{
    WriteRows(out, *this);
}

bool LapTableList::Read(TypedReader& in)
{
    return ReadRows(in, *this);
}

} // namespace kestrane
