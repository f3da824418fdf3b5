/// Moving, turning, scaling and mirroring entities.
#pragma once

#include "geometry/matrix.h"
#include "host/database/entity.h"

namespace drafter {

class Database;

UcMatrix Translation(const UcPoint& offset);
/// About the vertical through `center`.
UcMatrix Rotation(const UcPoint& center, double angle);
UcMatrix Scaling(const UcPoint& center, double factor);
/// In the upright plane through two points; the identity when they coincide in plan.
UcMatrix Mirroring(const UcPoint& a, const UcPoint& b);
/// Drops every point to the plane z = 0, leaving plan positions and the depth of block references.
UcMatrix Flattening();
/// First `first`, then `second`.
UcMatrix Then(const UcMatrix& first, const UcMatrix& second);
/// Applies the matrix without its translation.
UcPoint TransformDirection(const UcMatrix& matrix, const UcPoint& direction);

/// From the coordinates of the block to those of its reference (of the first, in an array).
UcMatrix BlockTransform(const Insert& insert, const UcPoint& basePoint);

/// Mirrored text reads backward; uneven scaling turns arcs into ellipses. False, with nothing
/// changed, for a foreign shape.
bool Transform(Entity& entity, const UcMatrix& matrix);

/// Turns a mirrored text, or the attributes of a mirrored reference, to read forward in the same place.
void MakeTextReadable(Entity& entity);

} // namespace drafter
