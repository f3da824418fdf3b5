/// Bar sizes in ascending order of grade code and diameter, each with a running total (kilograms or
/// pieces) in its spare field.
#pragma once

#include "rebar/bar_size.h"

#include <vector>

namespace kestrane {

class UcBarSizeArray {
public:
    int GetCount() const { return static_cast<int>(sizes_.size()); }
    bool IsEmpty() const { return sizes_.empty(); }
    UcBarSize& operator[](int index) { return sizes_.at(static_cast<std::size_t>(index)); }
    const UcBarSize& operator[](int index) const { return sizes_.at(static_cast<std::size_t>(index)); }
    auto begin() const { return sizes_.begin(); }
    auto end() const { return sizes_.end(); }
    void Clear() { sizes_.clear(); }

    /// The index of the entry of the same grade and diameter, or of a copy inserted in order (its
    /// total included).
    int FindOrInsert(const UcBarSize& size);
    /// -1 when there is none.
    int Find(const UcBarSize& size) const;
    /// Adds `amount` to the total of the size, inserting it when new. A total beyond an int stays at
    /// its limit; sums that may grow so far are kept in 64 bits by their owners.
    void Add(const UcBarSize& size, int amount);
    /// The sum of the totals.
    long long Total() const;

private:
    std::vector<UcBarSize> sizes_;
};

} // namespace kestrane
