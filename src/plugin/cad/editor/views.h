/// Measures of the drawing view, zooms, and marks that are only on the screen. A drawing must be open.
#pragma once

#include "geometry/extents.h"
#include "host/editor/editor.h"
#include "plugin/cad/entity_list_writer.h"

namespace kestrane {

using drafter::Editor;

/// The drawing length of five pixels.
double GetPickTolerance(const Editor& editor);
Extents GetViewCorners(const Editor& editor);

/// Widens the view until it shows both points.
void ZoomToInclude(Editor& editor, const UcPoint& a, const UcPoint& b);

/// The lines last until the view moves or is redrawn. The width is in pixels.
void DrawTempPolyline(Editor& editor, PointSpan points, int color, int width = 1);
void DrawTempBulgePolyline(Editor& editor, PointSpan points, BulgeSpan bulges, int color);

/// With the pick tolerance, and the switch by which a new group is picked as a whole.
WriterContext MakeWriterContext(Editor& editor);

} // namespace kestrane
