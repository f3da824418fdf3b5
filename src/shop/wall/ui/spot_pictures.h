/// The pictures of the spot-bar dialogs, drawn from the geometry they show: a vertical bar's shape in
/// elevation between the floor and the storey top, and the layout of spot bars along a wall face with the
/// cover and the end gaps.
#pragma once

#include <QPixmap>

namespace kestrane {

struct SpotShape;

/// The bar of `shape` over a storey of `storeyHeight`, fitted into `size` with the floor and the storey top
/// drawn as thin lines. A null picture for a shape without a sketch.
QPixmap DrawSpotShapePicture(const SpotShape& shape, int storeyHeight, QSize size);
/// Dots along a wall face, the cover from the face and the gaps "L" and "R" at its ends.
QPixmap DrawSpotLayoutPicture(QSize size);

} // namespace kestrane
