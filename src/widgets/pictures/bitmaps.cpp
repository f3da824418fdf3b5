#include "widgets/pictures/bitmaps.h"

#include "platform/safe_file.h"

#include <QBitmap>
#include <QDataStream>
#include <QGuiApplication>
#include <QPainter>

namespace kestrane {
namespace {

constexpr int kColorTolerance = 20;
constexpr quint32 kFileHeaderSize = 14;
constexpr quint32 kInfoHeaderSize = 40;

QPixmap WithoutColor(QPixmap picture, const QColor& key)
{
    if (key.isValid() && !picture.isNull())
        picture.setMask(picture.createMaskFromColor(key));
    return picture;
}

/// Bottom row first, each padded to four bytes.
QByteArray BitmapRows(const QImage& picture, int bitsPerPixel)
{
    QByteArray rows;
    for (int y = picture.height() - 1; y >= 0; --y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb rgb = picture.pixel(x, y) & RGB_MASK;
            const quint32 value =
                bitsPerPixel == 16 ? (qRed(rgb) >> 3) << 10 | (qGreen(rgb) >> 3) << 5 | qBlue(rgb) >> 3 : rgb;
            for (int shift = 0; shift < bitsPerPixel; shift += 8)
                rows += static_cast<char>(value >> shift);
        }
        rows.append(-rows.size() & 3, '\0');
    }
    return rows;
}

} // namespace

QSize GetBitmapSize(const QPixmap& picture)
{
    return picture.isNull() ? QSize(0, 0) : picture.deviceIndependentSize().toSize();
}

QPixmap DrawPicture(QSize size, const std::function<void(QPainter&)>& draw)
{
    return DrawPicture(size, Qt::transparent, draw);
}

QPixmap DrawPicture(QSize size, const QColor& background, const std::function<void(QPainter&)>& draw)
{
    const qreal ratio = qGuiApp->devicePixelRatio();
    QPixmap picture(size * ratio);
    if (picture.isNull())
        return picture;
    picture.setDevicePixelRatio(ratio);
    picture.fill(background);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    painter.end();
    return picture;
}

void DrawBitmap(QPainter& painter, const QPixmap& picture, QPoint at, QSize size)
{
    const QSize own = GetBitmapSize(picture);
    painter.drawPixmap(at.x(), at.y(), size.width() < 0 ? own.width() : size.width(),
                       size.height() < 0 ? own.height() : size.height(), picture);
}

void DrawBitmapCentered(QPainter& painter, const QPixmap& picture, const QRect& rect)
{
    const QSize size = GetBitmapSize(picture);
    painter.drawPixmap(rect.left() + rect.width() / 2 - size.width() / 2,
                       rect.top() + rect.height() / 2 - size.height() / 2, picture);
}

void DrawTransparentBitmap(QPainter& painter, const QPixmap& picture, QPoint at, const QColor& transparent,
                           QSize size)
{
    DrawBitmap(painter, WithoutColor(picture, transparent), at, size);
}

QImage ReplaceBitmapColor(const QImage& picture, const QColor& from, const QColor& to)
{
    const auto close = [](int a, int b) { return std::abs(a - b) < kColorTolerance; };
    QImage copy = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < copy.height(); ++y) {
        for (int x = 0; x < copy.width(); ++x) {
            const QRgb rgb = copy.pixel(x, y);
            if (close(qRed(rgb), from.red()) && close(qGreen(rgb), from.green()) &&
                close(qBlue(rgb), from.blue()))
                copy.setPixel(x, y, to.rgba());
        }
    }
    return copy;
}

QPixmap FitBitmap(const QPixmap& picture, QSize size, const QColor& background, const QColor& key)
{
    return DrawPicture(size, [&](QPainter& painter) {
        painter.fillRect(QRect({}, size), background);
        DrawBitmapCentered(painter, WithoutColor(picture, key), QRect({}, size));
    });
}

QImage LoadBitmapFile(const QString& path)
{
    return QImage(path, "BMP");
}

bool SaveBitmapFile(const QImage& picture, const QString& path, int bitsPerPixel)
{
    if (picture.isNull() || (bitsPerPixel != 16 && bitsPerPixel != 24 && bitsPerPixel != 32))
        return false;
    const QByteArray rows = BitmapRows(picture, bitsPerPixel);
    const auto rowBytes = static_cast<quint32>(rows.size());
    constexpr quint32 kPixelOffset = kFileHeaderSize + kInfoHeaderSize;
    QByteArray header;
    QDataStream out(&header, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint8('B') << quint8('M') << kPixelOffset + rowBytes << quint32(0) << kPixelOffset;
    out << kInfoHeaderSize << qint32(picture.width()) << qint32(picture.height()) << quint16(1)
        << quint16(bitsPerPixel) << quint32(0) << rowBytes << quint64(0) << quint64(0);
    return WriteFileSafely(path, QByteArray(header + rows));
}

void FillGradientRect(QPainter& painter, const QRect& rect, const QColor& from, const QColor& to,
                      Qt::Orientation direction)
{
    QLinearGradient gradient(rect.bottomLeft(),
                             direction == Qt::Vertical ? rect.topLeft() : rect.bottomRight());
    gradient.setStops({{0, from}, {1, to}});
    painter.fillRect(rect, gradient);
}

} // namespace kestrane
