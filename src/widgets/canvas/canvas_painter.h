/// Draws a canvas onto a window, a picture or a page, with the view transform that the canvas holds.
#pragma once

#include "records/canvas/canvas.h"

#include <QFont>

namespace kestrane {

/// With `displayOnly`, just the figures tagged `kDisplayTag`.
void DrawCanvas(QPainter& painter, const KtDrawLib& canvas, bool displayOnly = false);

/// As previews show a canvas: fitted into `size`, with the display figures once more on top.
void DrawFittedCanvas(QPainter& painter, KtDrawLib& canvas, QSize size, int margin);

QColor CanvasBackground(const KtDrawLib& canvas);

/// `height` is that of a line of text, in device units.
QFont CreateTextFont(int height, bool underline, bool bold, const QString& face = {});

/// One line in device units, turned anticlockwise about `at` by `angle` radians.
void DrawTextAt(QPainter& painter, QPoint at, const QString& text, const QColor& colour, Keypad alignment,
                const QFont& font, double angle = 0);

} // namespace kestrane
