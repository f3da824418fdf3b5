/// The pictures of the shear-tie dialogs, drawn from the geometry they show: the plan symbol of one tie with
/// the length of its hook mark, a wall in elevation with its ties repeated in tiers between the floor and
/// the slab above, and a wall section with the offsets of its highest and lowest horizontal bars.
#pragma once

#include <QPixmap>

namespace kestrane {

/// A tie across the wall with a 90-degree leg at one face and a 135-degree hook at the other; the hook's
/// length is measured "L".
QPixmap DrawShearTieSymbolPicture(QSize size);
/// A wall between the floor and the slab above with its horizontal bars and the ties in tiers: the storey
/// height "층고", the slab depth "슬라브(보춤)" and the tier spacing.
QPixmap DrawShearStoreyPicture(QSize size);
/// A wall section under a slab with the dots of the horizontal bars; the offsets of the highest bar below
/// the slab and of the lowest above the floor are measured "상부" and "하부".
QPixmap DrawHorzBarOffsetsPicture(QSize size);

} // namespace kestrane
