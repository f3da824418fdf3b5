/// The wall in three dimensions, as the member and make pages show it: a wall standing on its floor with
/// the slab and the girder of the floor above, or a balcony parapet on the edge of its slab.
#pragma once

#include <QPixmap>

namespace kestrane {

enum class WallSolidKind { Wall, Balcony };

/// With `withLevels` the storey height, girder depth and slab thickness are marked, as the make page edits
/// them.
QPixmap DrawWallSolidPicture(WallSolidKind kind, QSize size, bool withLevels = false);

} // namespace kestrane
