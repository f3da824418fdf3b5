/// Drawing, recolouring, fitting and storing the pictures of the user interface.
#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>

#include <functional>

class QPainter;

namespace kestrane {

/// Stored colours keep red in the low byte, then green, then blue.
constexpr QColor FromColorRef(unsigned value)
{
    return {int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF)};
}

/// The size on the screen, which is less than the pixel count on a dense display.
QSize GetBitmapSize(const QPixmap& picture);

/// A picture drawn in code, sharp on every display. `draw` gets a transparent, antialiased surface.
QPixmap DrawPicture(QSize size, const std::function<void(QPainter&)>& draw);
/// The same on a surface of `background`.
QPixmap DrawPicture(QSize size, const QColor& background, const std::function<void(QPainter&)>& draw);

/// A width or height of -1 is the picture's own.
void DrawBitmap(QPainter& painter, const QPixmap& picture, QPoint at, QSize size = {-1, -1});
void DrawBitmapCentered(QPainter& painter, const QPixmap& picture, const QRect& rect);
void DrawTransparentBitmap(QPainter& painter, const QPixmap& picture, QPoint at, const QColor& transparent,
                           QSize size = {-1, -1});

/// Replaces the pixels that are within 19 of `from` in every channel.
QImage ReplaceBitmapColor(const QImage& picture, const QColor& from, const QColor& to);

/// The picture centred on a background of `size`, without the pixels of colour `key`.
QPixmap FitBitmap(const QPixmap& picture, QSize size, const QColor& background, const QColor& key = {});

/// Null when the file is no .bmp picture.
QImage LoadBitmapFile(const QString& path);
/// Writes a .bmp file of 16, 24 or 32 bits a pixel.
[[nodiscard]] bool SaveBitmapFile(const QImage& picture, const QString& path, int bitsPerPixel);

/// `from` is at the left, or at the bottom.
void FillGradientRect(QPainter& painter, const QRect& rect, const QColor& from, const QColor& to,
                      Qt::Orientation direction);

} // namespace kestrane
