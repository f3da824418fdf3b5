/// The sheet's drawing button on the wall pages: the wall's elevation preview drawn into the host.
#pragma once

class QWidget;

namespace kestrane {

class RbWall;

/// Nothing while the sheet holds unsaved changes. In the host's command context the sheet steps aside while
/// the preview is drawn and the user confirms it with Enter; when nothing was drawn the sheet is cancelled.
void DrawWallPreviewFromSheet(QWidget& page, RbWall& wall, bool modified);

} // namespace kestrane
