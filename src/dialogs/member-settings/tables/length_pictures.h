/// The pictures of the length page "길이-3": each bar of a length table with its length A marked, and the
/// slab end from which a neck anchor applies.
#pragma once

#include <QPixmap>

namespace kestrane {

enum class LengthPicture {
    WallHorizontalUBar,
    WallVerticalUBar,
    OpeningBar,
    OpeningDiagonalBar,
    FootingDowel,
    SlabNeckAnchor,
    NeckAnchorEnd,
};

QPixmap DrawLengthPicture(LengthPicture picture);

} // namespace kestrane
