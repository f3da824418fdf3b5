/// Development and lap lengths in millimetres, by kind of member, grade, Fck and diameter.
#pragma once

#include "base/array.h"
#include "base/member_kind.h"
#include "rebar/bar_table.h"

#include <compare>

namespace kestrane {

class FckTable;
class SteelTable;
class TypedReader;
class UcTypedBuffer;

/// Walls have a second table for their vertical bars.
enum class LapPosition : int { General = 0, WallVertical = 1 };

struct LapKey {
    /// As `GradeToMPa` gives it.
    int grade = 0;
    int fck = 0;
    int diameter = 0;

    auto operator<=>(const LapKey&) const = default;
};

/// The code formula, under the site's bar standard. Walls have no top bars, so theirs are the plain lengths.
LapLengths ComputeFormulaLengths(MemberKind kind, const LapKey& key);

struct LapLengthRow {
    LapKey key;
    /// A positive length comes from the formula; one that the user entered is stored negated.
    LapLengths lengths;

    bool operator==(const LapLengthRow&) const = default;
    bool HasOverride() const;
    void Write(UcTypedBuffer& out) const;
    void Read(TypedReader& in);
};

struct LapLengthTable {
    MemberKind kind = MemberKind::Any;
    LapPosition position = LapPosition::General;
    UcArrayTemplate<LapLengthRow> rows{};

    bool operator==(const LapLengthTable&) const = default;
    std::optional<int> FindRow(const LapKey& key) const;
    /// Overwrites the row of that key, or inserts it in key order.
    void SetRow(const LapLengthRow& row);
    /// Overwrites the row of that key, or appends it.
    void MergeRow(const LapLengthRow& row);

    void Write(UcTypedBuffer& out) const;
    void Read(TypedReader& in);
};

class LapTableList : public UcArrayTemplate<LapLengthTable> {
public:
    std::optional<int> FindSubTable(MemberKind kind, LapPosition position) const;
    /// Appends an empty table when there is none.
    LapLengthTable& EnsureSubTable(MemberKind kind, LapPosition position);
    /// As stored, with their signs.
    const LapLengths* FindLengths(MemberKind kind, LapPosition position, const LapKey& key) const;
    void SetRow(MemberKind kind, LapPosition position, const LapLengthRow& row);

    /// Adds the formula's row for every kind, grade, Fck and diameter that has none.
    void AddMissingRows(const FckTable& fck, const SteelTable& steel);
    /// Keeps only the rows in which the user entered a length.
    void RemoveRowsWithoutOverride();
    void ApplyOverrides(const LapTableList& stored);

    void Write(UcTypedBuffer& out) const;
    bool Read(TypedReader& in);
};

} // namespace kestrane
