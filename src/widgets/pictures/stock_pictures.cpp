#include "widgets/pictures/stock_pictures.h"

#include "widgets/pictures/bitmaps.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace kestrane {
namespace {

constexpr int kSmall = 16;
constexpr int kLarge = 32;
constexpr int kMarker = 14;

QPixmap FromStyle(QStyle::StandardPixmap name, int size)
{
    return QApplication::style()->standardIcon(name).pixmap(size);
}

void DrawPickedText(QPainter& painter)
{
    painter.setPen(QPen(Qt::darkBlue, 1, Qt::DotLine));
    painter.drawRect(QRectF(0.5, 0.5, kSmall - 1, kSmall - 1));
    painter.setPen(QPen(Qt::darkBlue, 2));
    painter.drawLine(4, 4, 12, 4);
    painter.drawLine(8, 4, 8, 12);
}

void DrawGroupMarker(QPainter& painter)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::darkGray);
    painter.drawPolygon(QPolygon({QPoint(4, 6), QPoint(14, 6), QPoint(9, 12)}));
}

} // namespace

QPixmap GetStockPicture(StockPicture picture)
{
    switch (picture) {
    case StockPicture::Question:
        return FromStyle(QStyle::SP_MessageBoxQuestion, kLarge);
    case StockPicture::Notice:
        return FromStyle(QStyle::SP_MessageBoxWarning, kLarge);
    case StockPicture::Folder:
        return FromStyle(QStyle::SP_DirIcon, kSmall);
    case StockPicture::Page:
        return FromStyle(QStyle::SP_FileIcon, kSmall);
    case StockPicture::Back:
        return FromStyle(QStyle::SP_ArrowBack, kSmall);
    case StockPicture::Forward:
        return FromStyle(QStyle::SP_ArrowForward, kSmall);
    case StockPicture::FromText:
        return DrawPicture({kSmall, kSmall}, DrawPickedText);
    case StockPicture::GroupMarker:
        return DrawPicture({kMarker, kMarker}, DrawGroupMarker);
    }
    return {};
}

} // namespace kestrane
