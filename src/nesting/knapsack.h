/// The most valuable way to cut one stock bar. Lengths are whole steps of the cutting grid.
#pragma once

#include <span>
#include <vector>

namespace kestrane {

class PatternKnapsack {
public:
    /// `weights` are the piece lengths, all positive. The tables are allocated here, once.
    PatternKnapsack(std::vector<int> weights, int largestCapacity);

    /// How many of each piece give the greatest sum of `values` within `capacity`.
    /// Among equals it takes the fewest of the earlier pieces.
    std::vector<int> SolveKnapsack(std::span<const double> values, int capacity);

private:
    std::size_t At(std::size_t piece, int capacity) const { return piece * width_ + capacity; }

    std::vector<int> weights_;
    std::size_t width_;
    std::vector<double> bestValue_; ///< From a piece on, with a capacity left.
    std::vector<int> bestCount_;    ///< How many of that piece it takes.
};

} // namespace kestrane
