/// A dimensioned sketch of a bar shape for the drawing: the shape's outline laid flat, with chains of
/// dimensions under it and to its right. Lengths are drawing units at scale 100.
#pragma once

namespace kestrane {

class QoEntMake;
struct XShapeCode;

/// False, and nothing drawn, for the families S, B and D, the free-length bar and outlines of fewer than
/// two points.
bool BuildShapeSketch(const XShapeCode& shape, QoEntMake& maker);

} // namespace kestrane
