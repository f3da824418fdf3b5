/// Curves in a typed buffer: a start point, an end point and a vertex list each.
#pragma once

#include "geometry/dbl_line.h"
#include "records/typed_reader.h"

namespace kestrane {

void AddCurve(UcTypedBuffer& buffer, const UcCurve& curve);
/// The first face, then the second.
void AddCurvePair(UcTypedBuffer& buffer, const UcDblLine& line);
/// The count, then the curves.
void AddCurveArray(UcTypedBuffer& buffer, std::span<const UcCurve> curves);

/// A failure sticks to the reader, as for its other reads.
UcCurve ReadCurve(TypedReader& reader);
UcDblLine ReadCurvePair(TypedReader& reader);
UcCurveArray ReadCurveArray(TypedReader& reader);

} // namespace kestrane
