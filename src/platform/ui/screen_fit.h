/// Keeping every window of the program within the screen's available area, wherever it was placed.
#pragma once

#include <QMargins>
#include <QRect>

class QWidget;
class QWindow;

namespace kestrane {

/// The frame `frame` moved, and made smaller where it is larger, so that it lies within `available`. A frame
/// that must be moved keeps its top-left corner in reach: the title bar is never moved out of the area.
QRect FitFrameWithin(const QRect& frame, const QRect& available);

/// The frame of the top-level window `window`, title bar and borders included, never smaller than the window
/// itself. While the window manager frames a new window on a busy desk, the window system may measure a frame
/// that is still being made, a pixel square, and the frame's right and bottom edges then lie inside the
/// window: placed by that frame, a window would go wherever a point would fit.
QRect WindowFrameGeometry(const QWidget& window);

/// Fits the top-level window `window`, frame and all, within the available area of the screen on which its
/// frame's centre lies, or else of its own screen. False when it was within already.
bool FitWindowOnScreen(QWindow& window);

/// From now on fits each top-level window of the application on its screen whenever it is shown, and again
/// whenever it moves or changes size until the window manager has framed and placed it: a place remembered
/// on a larger screen, one worked out beside another window, or one that the window manager chose, is moved
/// in, title bar and borders included. Once; the application must exist.
void KeepWindowsOnScreen();

} // namespace kestrane
