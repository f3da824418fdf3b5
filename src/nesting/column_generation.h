/// The fewest stock bars that cover a demand when bars may be cut in fractions: a linear program,
/// solved by column generation. Lengths are millimetres on the cutting grid.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace kestrane {

/// Every length that the linear program sees is a multiple of this.
inline constexpr int kCuttingGrid = 100;

struct PieceDemand {
    int length = 0;
    std::int64_t count = 0;
};

struct PatternPiece {
    int length = 0;
    int count = 0; ///< Per stock bar. It is -1 in a surplus column, which cuts nothing.
};

struct FractionalPattern {
    int stockLength = 0;
    double bars = 0; ///< In a surplus column: the pieces that are cut beyond the demand.
    std::vector<PatternPiece> pieces;
};

/// The columns of the optimal basis that are in use. Every piece must fit the first stock length.
std::vector<FractionalPattern> SolveCuttingProgram(std::span<const int> stockLengths,
                                                   std::span<const PieceDemand> demands);

} // namespace kestrane
