#include "core/pictures.h"

#include "base/names.h"
#include "records/canvas/canvas.h"
#include "widgets/canvas/canvas_painter.h"
#include "widgets/pictures/bitmaps.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

constexpr int kOutlineColour = 7;
const QString kBitmapSuffix = u".bmp"_s;
const QString kPngSuffix = u".png"_s;
const QString kSvgSuffix = u".svg"_s;

} // namespace

QPixmap LoadImageFile(const QString& imageFolder, const QString& name)
{
    const bool hasFolder = name.contains(u'/') || name.contains(u'\\');
    QString path = hasFolder ? QString(name).replace(u'\\', u'/') : imageFolder + u'/' + name;
    if (!path.endsWith(kBitmapSuffix, Qt::CaseInsensitive))
        path += kBitmapSuffix;
    if (QFileInfo::exists(path)) {
        const QImage bitmap = LoadBitmapFile(path);
        return bitmap.isNull() ? QPixmap(path) : QPixmap::fromImage(bitmap);
    }
    path.chop(kBitmapSuffix.size());
    if (QFileInfo::exists(path + kPngSuffix))
        return QPixmap(path + kPngSuffix);
    // Our own drawn pictures ship as SVG, shown in the size they give.
    return QPixmap(path + kSvgSuffix);
}

void SetButtonBitmapCentered(QAbstractButton& button, const QPixmap& picture)
{
    if (picture.isNull()) {
        button.setIcon({});
        return;
    }
    const QSize size = button.size();
    QPixmap composed(size);
    composed.fill(Qt::white);
    QPainter painter(&composed);
    painter.drawPixmap((size.width() - picture.width()) / 2, (size.height() - picture.height()) / 2, picture);
    painter.end();
    button.setIcon(composed);
    button.setIconSize(size);
}

void SetTagStyleButtonImage(QAbstractButton& button, const QString& imageFolder, int tagStyle)
{
    const QString name = GetTagStyleBitmapName(tagStyle);
    SetButtonBitmapCentered(button, name.isEmpty() ? QPixmap() : LoadImageFile(imageFolder, name));
}

QPixmap RenderOutlineBitmap(PointSpan outline, bool closed, const QRect& rectangle, int margin)
{
    KtDrawLib canvas;
    canvas.backgroundColour = kCanvasWhite;
    canvas.currentColour = kOutlineColour;
    canvas.AddPolyline(outline, closed, kOutlineColour);
    if (closed)
        canvas.AddFilledPolygon(outline);
    QPixmap picture(rectangle.size());
    picture.fill(Qt::white);
    QPainter painter(&picture);
    DrawFittedCanvas(painter, canvas, rectangle.size(), margin);
    return picture;
}

} // namespace kestrane
