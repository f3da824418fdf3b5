/// The drawing under the detail page's tabs: the elevation of the wall run for the pages that edit over its
/// height, the plan of the run for the end and crossing page, each marking what the shown page selects,
/// with the run's "L" and "R" ends. Millimetres of the wall; texts are sized from pixels.
#pragma once

#include "members/wall/ui/wall_detail_host.h"

#include <QRect>

namespace kestrane {

class KtDrawLib;

/// Replaces what the canvas holds. The selection comes from the host's pages.
void DrawWallDetailPreview(KtDrawLib& canvas, const QRect& target, RbWall& wall, const WallDetailHost& host,
                           WallPageType page);

/// The size of the preview's texts for a drawing of that size: 15 pixels once the room for the texts is
/// added.
double GetDetailPreviewTextSize(const KtDrawLib& canvas, const QRect& target, double width, double height);

} // namespace kestrane
