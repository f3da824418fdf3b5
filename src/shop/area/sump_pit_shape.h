/// The one bar into which the facing bars of two groups at a sump pit are joined: which of the four cases
/// the two groups make, and the shape code and segments of the joined bar in each, with the pit's depth
/// and width between the two sides. Millimetres.
#pragma once

#include <optional>
#include <vector>

namespace kestrane {

/// A bar item read as the joining sees it: the leg at its outer end, away from the pit (0 for none), and
/// its straight part.
struct PieceLegs {
    int A = 0;
    int B = 0;
};

/// The shape and segments of the joined bar.
struct JoinedShape {
    int shapeCode = 0;
    std::vector<int> segments;
    /// The joined bar has no leg of its own left: its leg code goes.
    bool clearLegCode = false;
};

/// What the joining knows of the two groups and of the pit.
struct PitJoin {
    /// The last bar item of the group that ends at the pit, and the first of the one that starts there.
    PieceLegs x;
    PieceLegs y;
    /// The pit's depth, the span between the bars across it rounded up to 10, and the short-bar module.
    int h = 0;
    int w = 0;
    int m = 0;
    /// The lengths of the two groups' axes, which cap the side that takes up the rounding.
    int lenA = 0;
    int lenB = 0;
    /// The first group's outer start and the second group's outer end are bent.
    bool startBent = false;
    bool endBent = false;
};

/// By how many bar items and drawn bars each side has.
enum class PitCase { SeveralBoth = 1, SeveralFirst = 2, SeveralSecond = 3, SingleBars = 4 };

/// Nothing for any other combination than the four cases.
std::optional<PitCase> GetPitCase(int nA, int sA, int nB, int sB);
JoinedShape GetJoinedPitShape(PitCase pitCase, const PitJoin& j);

} // namespace kestrane
