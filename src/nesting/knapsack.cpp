/*
 * Fills a table from the last piece to the first with the best value for each capacity left, then
 * walks it forwards to read off the counts. Calls reuse the tables, so a capacity must not exceed
 * the largest one given at construction.
 */
#include "nesting/knapsack.h"

namespace kestrane {

PatternKnapsack::PatternKnapsack(std::vector<int> weights, int largestCapacity)
    : weights_(std::move(weights)), width_(largestCapacity + 1), bestValue_((weights_.size() + 1) * width_),
      bestCount_(bestValue_.size())
{
}

std::vector<int> PatternKnapsack::SolveKnapsack(std::span<const double> values, int capacity)
{
    // The row after the last piece stays zero: nothing is left to take there.
    for (std::size_t piece = weights_.size(); piece-- > 0;) {
        const int weight = weights_[piece];
        const double* rest = &bestValue_[At(piece + 1, 0)];
        for (int left = 0; left <= capacity; ++left) {
            double best = rest[left];
            int bestCount = 0;
            // A weight of zero would never end this loop.
            for (int count = 1; count * weight <= left; ++count) {
                const double value = rest[left - count * weight] + count * values[piece];
                // With weights 3 and 2, values 4 and 3 and capacity 5, one of each gives 7 and
                // beats two of the second, 6.
                if (value > best) {
                    best = value;
                    bestCount = count;
                }
            }
            bestValue_[At(piece, left)] = best;
            bestCount_[At(piece, left)] = bestCount;
        }
    }

    std::vector<int> pattern(weights_.size());
    for (std::size_t piece = 0; piece < pattern.size(); ++piece) {
        pattern[piece] = bestCount_[At(piece, capacity)];
        capacity -= pattern[piece] * weights_[piece];
    }
    return pattern;
}

} // namespace kestrane
