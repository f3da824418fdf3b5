/// Waiting for a top-level window to stand where the window manager puts it.
#pragma once

#include <functional>

class QObject;
class QWidget;

namespace kestrane {

/// Calls `then` once the window in which `widget` lies is on the screen, framed and placed, or once that
/// has not happened within a few seconds; never after `context` is gone. A box centred over a window that
/// has only just shown would otherwise stand where the window was before the window manager moved it.
void WhenWindowPlaced(QWidget& widget, QObject& context, std::function<void()> then);

} // namespace kestrane
