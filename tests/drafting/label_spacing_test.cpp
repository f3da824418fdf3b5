// Labels moved off the marks that they would cover.
#include "drafting/label_spacing.h"

#include "geometry/extents.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <vector>

namespace kestrane {
namespace {

Extents Box(double x0, double y0, double x1, double y1)
{
    return {{x0, y0, 0}, {x1, y1, 0}};
}

// Negated for the lower bound, it leaves the label free to move either way without limit.
constexpr double kAnywhere = std::numeric_limits<double>::infinity();

TEST(BoxesClearOfMarks, TheShortestMoveThatClearsEveryMarkAndStaysWithin)
{
    // A label 0..10 x 0..2 moved along x past marks.
    const Extents label = Box(0, 0, 10, 2);
    struct Case {
        const char* what;
        std::vector<Extents> marks;
        double from;
        double to;
        std::optional<double> move;
    };
    // The bounds hold the label's ends, not the move: between 0 and 12 a mark at 4..6 would put
    // the label at -6..4 or 6..16, both outside. With a mark at 8..9 the choice is -2 (right end
    // to 8) or 9 (left end to 9), so -2 wins until a bound of 0 or the mark at -4..-1 rules it
    // out.
    const Case cases[] = {
        {"clear already", {Box(12, 0, 14, 2)}, -kAnywhere, kAnywhere, 0.0},
        {"touching is clear", {Box(10, 0, 12, 2)}, -kAnywhere, kAnywhere, 0.0},
        {"nearer its right end: left", {Box(8, 0, 9, 2)}, -kAnywhere, kAnywhere, -2.0},
        {"nearer its left end: right", {Box(1, 1, 2, 3)}, -kAnywhere, kAnywhere, 2.0},
        {"the shorter way is out of bounds", {Box(8, 0, 9, 2)}, 0, 30, 9.0},
        {"the other way where the shorter move meets a second mark", {Box(8, 0, 9, 2), Box(-4, 0, -1, 2)},
         -kAnywhere, kAnywhere, 9.0},
        {"no room within", {Box(4, 0, 6, 2)}, 0, 12, std::nullopt},
        {"beside its line is no cover", {Box(4, 3, 6, 5)}, 0, 10, 0.0},
    };
    for (const Case& c : cases) {
        const std::optional<double> move = GetMoveClearOfBoxes(label, {1, 0, 0}, c.marks, c.from, c.to);
        EXPECT_EQ(move, c.move) << c.what;
    }
}

TEST(BoxesClearOfMarks, AcrossItsLineAMarkOnTheLineIsCoveredWhateverTheMoveAlong)
{
    // Moved along y, a mark that shares its x range covers it until it has passed.
    const std::vector<Extents> marks{Box(4, 0, 6, 2)};
    // Up and down both take 2 here, and the tie goes to the negative move. Raised by 0.5, the
    // label needs 1.5 up against 2.5 down.
    EXPECT_DOUBLE_EQ(GetMoveClearOfBoxes(Box(0, 0, 10, 2), {0, 1, 0}, marks, -kAnywhere, kAnywhere).value(), -2);
    EXPECT_DOUBLE_EQ(GetMoveClearOfBoxes(Box(0, 0.5, 10, 2.5), {0, 1, 0}, marks, -kAnywhere, kAnywhere).value(), 1.5);
}

} // namespace
} // namespace kestrane
