/// Curves as chains of points. A tolerance of 0 stands for a thousandth of the radius.
#pragma once

#include "host/database/outline.h"
#include "host/database/segment.h"

namespace drafter {

/// How many chords keep an arc within the tolerance.
int ChordCount(double radius, double sweep, double tolerance);

Path Flatten(const Line& line, double tolerance);
Path Flatten(const Arc& arc, double tolerance);
Path Flatten(const Circle& circle, double tolerance);
Path Flatten(const Ellipse& ellipse, double tolerance);
/// A malformed spline gives its fit points or its frame.
Path Flatten(const Spline& spline, double tolerance);
Path Flatten(const VertexList& vertices, bool closed, double tolerance);

} // namespace drafter
