/// Telling the window manager whose window a shown window stands over.
#pragma once

#include <QtGlobal>

class QWindow;

namespace kestrane {

/// Tells the window manager at once that `window` stands over its transient parent, or over none. The
/// toolkit tells it only as the window maps, so a window that shows already keeps its old owner without.
void UpdateWindowOwner(QWindow& window);

} // namespace kestrane
