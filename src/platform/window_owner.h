/// Telling the window manager whose window a shown window stands over.
#pragma once

#include <QtGlobal>

class QWindow;

namespace kestrane {

/// Whether the window manager stacks the top-level window `window` above `other`, another program's
/// window or one of ours, both given by their native numbers. False where either is not in its stack, or
/// where no window manager keeps one.
bool IsStackedAbove(qint64 window, qint64 other);

/// Tells the window manager at once that `window` stands over its transient parent, or over none. The
/// toolkit tells it only as the window maps, so a window that shows already keeps its old owner without.
void UpdateWindowOwner(QWindow& window);

} // namespace kestrane
