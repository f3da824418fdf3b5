/// What the division of bar runs reads of the current building. Millimetres.
#pragma once

namespace kestrane {

/// For a run that is shorter than the order length and yet needs two pieces.
struct ShortRunRule {
    /// The first length to try for the long piece.
    double startLength = 0;
    /// By which it is lowered; 0 switches the rule off.
    int step = 0;
    /// Bars cut at the same joint come out equally long.
    bool equalSplit = false;

    /// The first length tried that does not exceed `limit`.
    double GetLengthWithin(double limit) const;
};

/// Without a building the rule is off.
ShortRunRule GetShortRunRule(double orderLength);

} // namespace kestrane
