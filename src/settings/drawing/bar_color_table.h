/// The drawing colour of each bar size, in a section for each bar standard.
#pragma once

#include "rebar/bar_standard.h"

#include <vector>

namespace kestrane {

/// The key of a bar of an S grade is its diameter plus this.
inline constexpr int kSeismicColorKey = 100;

/// A diameter and its colour or, with key 0, the header of a section and its bar standard.
struct BarColorPair {
    int key = 0;
    int value = 0;

    bool IsHeader() const { return key == 0; }
    bool operator==(const BarColorPair&) const = default;
};

/// Pairs before the first header are of KS.
struct BarColorTable {
    std::vector<BarColorPair> pairs;

    const BarColorPair* Find(int key, BarStandard standard) const;
    /// KS for a pair that is not this table's.
    BarStandard GetSectionCode(const BarColorPair& pair) const;
    /// A new pair goes to the end of its section, which is opened when the table lacks it.
    void Set(int key, int color, BarStandard standard);

    bool operator==(const BarColorTable&) const = default;
};

} // namespace kestrane
