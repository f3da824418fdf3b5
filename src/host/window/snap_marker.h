/// The small figure that tells which object snap has caught the cursor.
#pragma once

#include "host/display/snapping.h"

#include <QPointF>

class QPainter;

namespace drafter {

void PaintSnapMarker(QPainter& painter, SnapMode mode, QPointF pixel);

} // namespace drafter
