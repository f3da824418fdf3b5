/// The group codes of entities.
#pragma once

#include "host/database/entity.h"
#include "host/dxf/field_io.h"

namespace drafter::dxf {

/// An empty shape of the kind that a record of this type holds. A POLYLINE may turn out to be a mesh.
Shape ShapeOfType(std::string_view type);

void Fields(FieldIo& io, Properties& properties);
/// Not for a POLYLINE, and without the attributes of an INSERT.
void Fields(FieldIo& io, Shape& shape);
void Fields(FieldIo& io, Hatch& hatch);

/// The bits of a POLYLINE's flags that say what it is.
enum PolylineFlag : int { kClosedPolyline = 1, kSpacePolyline = 8, kGridPolyline = 16, kPolyFace = 64 };
/// The same for a VERTEX.
enum VertexFlag : int { kHasTangent = 2, kSpaceVertex = 32, kMeshVertex = 64, kPolyFaceVertex = 128 };

/// Whether the kept groups give a normal that points down.
bool IsSeenFromBelow(const FileData& file);
/// Changes such a shape from the file's coordinates to the world's, or back.
void FlipOver(Shape& shape);

} // namespace drafter::dxf
