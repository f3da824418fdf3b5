/// The bar pattern that each type letter of a slab schedule stands for.
#pragma once

#include "base/array.h"

#include <array>

namespace kestrane {

class TypedReader;
class UcTypedBuffer;

struct SlabLetterRow {
    static constexpr int kBarsPerGroup = 7;
    /// As a selector: every bar passes.
    static constexpr int kAny = -1;
    /// A code's sign, hundreds digit and units digit classify a bar; a multiple of 100 is no bar.
    using Codes = std::array<int, kBarsPerGroup>;

    char16_t letter = 0;
    /// The standard type, whatever its sign.
    int type = 0;
    /// Group 0 goes with a slab type's short-span bars, group 1 with its long-span bars.
    std::array<Codes, 2> groups{};

    bool operator==(const SlabLetterRow&) const = default;

    bool HasBar(int group, int index) const;
    /// The first bar that passes. `layer` 1 wants a hundreds digit other than 0, and 0 one other
    /// than 1; `sign` 1 wants a positive code, and 0 a negative one; `unit` is the units digit.
    std::optional<int> FindBar(int group, int layer, int sign, int unit) const;
    /// The same, with the units digit that belongs to a bar's position type.
    std::optional<int> FindBarByPosition(int group, int layer, int sign, int position) const;
    /// Whether the bars of this sign are one, or several of which none has the hundreds digit 0.
    bool IsSingleBar(int group, int sign) const;

    void Write(UcTypedBuffer& out) const;
    void Read(TypedReader& in);
};

class SlabLetterTable : public UcArrayTemplate<SlabLetterRow> {
public:
    /// A to E, for the first five standard types.
    static SlabLetterTable BuiltIn();
    static int GetStandardTypeCount();

    /// The new row has no letter yet. Null for a number that is no standard type.
    SlabLetterRow* AddStandardRow(int type);
    /// By the letter, or with letter 0 by the type.
    const SlabLetterRow* Find(char16_t letter, int type = 0) const;
    // These three give 0 when there is no such row.
    int GetStandardType(char16_t letter) const;
    char16_t GetLetterOfType(int type) const;
    char16_t GetLetterAt(int index) const { return IsValidIndex(index) ? GetAt(index).letter : u'\0'; }
    /// False when the letter has a row, or the number is no standard type.
    bool AddLetter(char16_t letter, int type);
    bool RemoveLetter(char16_t letter);
    /// Whether anything changed.
    bool AssignFrom(const SlabLetterTable& other);

    void Write(UcTypedBuffer& out) const;
    bool Read(TypedReader& in);
};

} // namespace kestrane
