/// Bars by value, and the counting together of equal ones.
#pragma once

#include "rebar/rebar.h"

namespace kestrane {

class UcRebarArray : public UcArrayTemplate<UcRebar> {
public:
    using UcArrayTemplate::UcArrayTemplate;

    struct SameCounts {
        bool allSameCount = true;
        bool allSameMultiplier = true;
    };

    /// The index of the first same bar from `start` on, other than `bar` itself.
    std::optional<int> FindSame(const UcRebar& bar, SameBarMode mode, int start = 0) const;

    // Both add the counts of equal bars to the first of them. Bars of different multipliers stay
    // apart, since their counts do not add.
    /// Equal in diameter, shape and coupler type.
    void MergeSameBars();
    /// Equal as for `FindOrAdd`. Returns the number of bars left.
    int MergeDuplicates();

    /// Whether the first bar's mark is "+", shown or hidden.
    bool IsPlusGroup() const;
    bool HasDiameter(int diameter) const;
    /// Whether some bar would have this code when fitted to the catalogue.
    bool HasNormalisedShape(int code) const;
    /// Compares every bar with the first.
    SameCounts CheckSameCounts(bool skipHiddenU) const;
};

/// The index, from `start` on, of the first listed bar of the same size, shape and being a U-bar.
/// Without one, `bar` is appended.
std::optional<int> FindOrAdd(std::vector<UcRebar*>& list, UcRebar& bar, int start = 0);

} // namespace kestrane
