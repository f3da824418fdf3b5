/// The chains of drawn groups whose axes continue one another along one line, as the stagger of their axes
/// finds them: a group joins the first chain whose first axis is parallel to its own and passes near its
/// start and whose last axis passes near its end, and chains whose ends meet become one. Chains are found
/// by direction and by where their lines lie, and chain ends by a box index, so that the cost grows with
/// the groups. Millimetres.
#pragma once

#include "geometry/point.h"

#include <map>
#include <optional>
#include <vector>

namespace kestrane {

/// One group of a chain: its index and axis.
struct ChainElement {
    int group = 0;
    UcPoint start;
    UcPoint end;

    UcPoint Middle() const;
};
using Chain = std::vector<ChainElement>;

class AxisChains {
public:
    /// `reach`: how near a line or an end must pass.
    explicit AxisChains(double reach);

    /// In the order of the groups.
    void Add(const ChainElement& element);
    /// Joins chains that continue one another until none does, and answers them.
    std::vector<Chain>& Join();

private:
    struct Key {
        int bucket = 0;
        std::multimap<double, int>::iterator at;
    };
    /// The chain whose first line this element follows, and whose last line passes near its end.
    std::optional<std::size_t> FindChain(const ChainElement& element) const;
    void Insert(Chain& chain, const ChainElement& element);
    void IndexFirst(std::size_t chain);
    double GetOffset(int bucket, const UcPoint& p) const;

    double reach_;
    std::vector<Chain> chains_;
    std::vector<Key> keys_;
    /// For each direction bucket, the chains by the offset of their first line across that direction.
    std::vector<std::multimap<double, int>> byOffset_;
    /// How far from the origin the lines of a bucket pass through their first points.
    std::vector<double> farthest_;
};

} // namespace kestrane
