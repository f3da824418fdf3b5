/// The lengths of hooks and bar ends in millimetres, by bar diameter.
#pragma once

#include "settings/bar_size_table.h"

namespace kestrane {

enum class HookKind : int {
    MainBar = 1,
    Tie90 = 2,
    Tie135 = 3,
    YLBarFirst90 = 4,
    YLBarSecond90 = 5,
    YLBar135 = 6,
    WidthBar90 = 7,
    WidthBar135 = 8,
    VerticalEndBend = 9,
    WallShearA = 10,
    WallShearB = 11,
    VerticalEndBendAngle = 12, ///< Degrees.
};

struct LengthTable {
    HookKind kind = HookKind::MainBar;
    /// Its default is neither used nor stored.
    BarSizeTable lengths{};

    bool operator==(const LengthTable&) const = default;
    void Write(UcTypedBuffer& out) const;
    void Read(TypedReader& in);
};

/// Holds only the lengths that the user entered.
class LengthTableSet : public UcArrayTemplate<LengthTable> {
public:
    const BarSizeTable* FindKind(HookKind kind) const;
    /// The entered length, else the built-in one under the site's bar standard.
    int GetLength(HookKind kind, int diameter) const;
    void SetValue(HookKind kind, int diameter, int value);
    void RemoveKind(HookKind kind);
    /// Whether both have the same lengths for the same diameters, or neither has the kind.
    bool KindEquals(const LengthTableSet& other, HookKind kind) const;

    void Write(UcTypedBuffer& out) const;
    bool Read(TypedReader& in);
};

} // namespace kestrane
