/// The bar sizes of each standard, with the unit weights by which the nesting program totals them.
#pragma once

#include "nesting/project_data.h"

#include <map>
#include <vector>

namespace kestrane {

struct WovBarSize {
    int size = 0;        ///< The number after "D".
    double diameter = 0; ///< mm in the metric lists.
    double weight = 0;   ///< kg/m in the metric lists.
};

class CBarDB {
public:
    /// Reads a ".rdb" file; false when it cannot be opened.
    bool Load(const QString& path);
    void LoadDefaults();

    std::vector<int> GetSizes(WovStandard standard) const;
    /// Of two sizes that are equally near, the later. Null without a list.
    const WovBarSize* FindNearestSize(int size, WovStandard standard, WovUnits units) const;
    /// Per metre, or per foot; in newtons for SI units.
    double UnitWeight(int size, WovStandard standard, WovUnits units) const;

private:
    using ListKey = std::pair<WovStandard, WovUnits>;

    static ListKey KeyOf(WovStandard standard, WovUnits units);
    std::span<const WovBarSize> FindList(WovStandard standard, WovUnits units) const;

    std::map<ListKey, std::vector<WovBarSize>> lists_;
};

} // namespace kestrane
