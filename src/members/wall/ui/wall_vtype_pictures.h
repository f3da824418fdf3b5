/// The pictures of the wall vertical-bar types: each type's bar in elevation, drawn from its sketch with
/// the type's default lengths over a storey, between the floor and the storey top. Every wall page and
/// shop dialog that shows a type takes its picture from here.
#pragma once

#include <QColor>
#include <QPixmap>

namespace kestrane {

struct SpotShape;

/// The entry of the picker that asks for more types.
inline constexpr int kOtherVBarTypes = 9999;
/// No type.
inline constexpr int kNoVBarType = -1;

/// The size of a type's picture.
inline constexpr QSize kVBarTypePictureSize(64, 110);

/// The picture of a vertical-bar type code; "..." for `kOtherVBarTypes`, and an empty frame for any
/// other code. Null for none only when the size is empty.
QPixmap LoadVBarTypePicture(int code, const QColor& barColor = {});
/// The bar of `shape` over a storey of `storeyHeight`, fitted into `size`; null without a sketch.
QPixmap DrawSpotShapePicture(const SpotShape& shape, int storeyHeight, QSize size,
                             const QColor& barColor = {});

} // namespace kestrane
