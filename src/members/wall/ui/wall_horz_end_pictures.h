/// The pictures of how a wall's horizontal bars end: each end type drawn over the wall's end in plan, both
/// bar layers, or the one of a single-layer wall, for the left end and mirrored for the right, with the
/// letters of the lengths that the type uses when asked.
#pragma once

#include <QPixmap>

namespace kestrane {

/// The end types that a zone's end can take; 10 only at the start, stored as the code -99.
inline constexpr int kHorzEndTypeCount = 11;

struct HorzEndPicture {
    int type = 0;
    bool left = true;
    bool singleLayer = false;
    /// The letters a, b and c at the lengths that the type uses.
    bool withLetters = false;
};

QPixmap DrawHorzEndPicture(const HorzEndPicture& picture, QSize size);

/// The switches of the horizontal-bar page: a short zone closed by one U (the codes 21 and 22), a zone
/// closed into one loop (a 9), and a loop with a lap (-99).
enum class HorzEndSwitch { ClosedByU, Loop, LoopWithLap };
QPixmap DrawHorzEndSwitchPicture(HorzEndSwitch which, QSize size);

} // namespace kestrane
