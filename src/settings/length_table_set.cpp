/*
 * Answers hook and bar-end lengths by kind and diameter, preferring entered values to those worked
 * out from the bar table. GetLength turns the diameter into a row key and uses that key for both
 * sources. Each entered kind has one table, which SetValue adds when it is missing.
 */
#include "settings/length_table_set.h"

#include "rebar/bar_context.h"
#include "settings/stored_rows.h"

namespace kestrane {
namespace {

/// The hooks of bars that only hold others in place are this much shorter than a tie's.
constexpr int kSpacerHookReduction = 10;
/// Thicker wall bars take the lengths of this one.
constexpr int kLargestWallDiameter = 16;
constexpr int kVerticalEndBend = 100;

// Main bars and ties ignore the sign, so -13 reads row 13. Wall kinds, from VerticalEndBend on,
// stop at 16, so a 22 reads row 16. The kinds between use the diameter unchanged.
int GetRowKey(HookKind kind, int diameter)
{
    if (kind <= HookKind::Tie135)
        return std::abs(diameter);
    return kind >= HookKind::VerticalEndBend ? std::min(diameter, kLargestWallDiameter) : diameter;
}

int GetBuiltInLength(HookKind kind, int diameter)
{
    using enum HookKind;
    const UcBarLapDB& bars = GetBarTable();
    switch (kind) {
    case MainBar:
        return bars.GetMainBarHookLength(diameter);
    case Tie90:
    case YLBarFirst90:
        return bars.GetTieHook90Length(diameter);
    case Tie135:
        return bars.GetTieHook135Length(diameter);
    case YLBarSecond90:
    case WidthBar90:
        return bars.GetTieHook90Length(diameter) - kSpacerHookReduction;
    case YLBar135:
    case WidthBar135:
        return bars.GetTieHook135Length(diameter) - kSpacerHookReduction;
    case VerticalEndBend:
        return kVerticalEndBend;
    case WallShearA:
    case WallShearB:
        return diameter == 10 ? 80 : diameter == 13 ? 90 : 100;
    // No angle is built in, so without an entered row the answer is 0.
    case VerticalEndBendAngle:
        break;
    }
    return 0;
}

} // namespace

void LengthTable::Write(UcTypedBuffer& out) const
{
    out.Write(kind);
    WriteRows(out, lengths.rows);
}

void LengthTable::Read(TypedReader& in)
{
    in.Read(kind);
    ReadRows(in, lengths.rows);
}

const BarSizeTable* LengthTableSet::FindKind(HookKind kind) const
{
    const auto table = std::ranges::find(*this, kind, &LengthTable::kind);
    return table == end() ? nullptr : &table->lengths;
}

int LengthTableSet::GetLength(HookKind kind, int diameter) const
{
    const int key = GetRowKey(kind, diameter);
    const BarSizeTable* table = FindKind(kind);
    const std::optional<int> entered = table ? table->Find(key) : std::nullopt;
    // Presence is tested, not the value, so an entered 0 still overrides the built-in length.
    return entered ? *entered : GetBuiltInLength(kind, key);
}

void LengthTableSet::SetValue(HookKind kind, int diameter, int value)
{
    if (!FindKind(kind))
        Add({kind});
    // Searched again because FindKind gives a const pointer; the kind is certain to be present by
    // now.
    std::ranges::find(*this, kind, &LengthTable::kind)->lengths.SetSorted(diameter, value);
}

void LengthTableSet::RemoveKind(HookKind kind)
{
    RemoveIf([kind](const LengthTable& table) { return table.kind == kind; });
}

bool LengthTableSet::KindEquals(const LengthTableSet& other, HookKind kind) const
{
    const BarSizeTable* own = FindKind(kind);
    const BarSizeTable* others = other.FindKind(kind);
    // A kind entered on one side only is a difference, even if its lengths equal the built-in
    // ones.
    return own && others ? own->rows == others->rows : !own && !others;
}

void LengthTableSet::Write(UcTypedBuffer& out) const
{
    WriteRows(out, *this);
}

bool LengthTableSet::Read(TypedReader& in)
{
    return ReadRows(in, *this);
}

} // namespace kestrane
