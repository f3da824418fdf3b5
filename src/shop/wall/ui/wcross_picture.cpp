/*
 * Draws a small picture of a crossing's bar arrangement into a pixmap, with the selected bars in
 * red. The kind and counts of the given crossing go into a sample with fixed picture dimensions,
 * the sample lays out its own bar positions, and each position becomes a symbol over the outline.
 * Drawing uses coordinates around the origin with y upward, scaled to the requested size. Count
 * bars take a shorter path that only writes two words.
 */
#include "shop/wall/ui/wcross_bar_dialog.h"

#include "geometry/extents.h"

#include <QPainter>

namespace kestrane {

namespace {

/// The box of the picture, around the origin.
constexpr double kHalfBox = 100;
constexpr double kPictureCover = 35;
constexpr int kPictureSpacing = 75;
constexpr double kMargin = 2;
/// The extents of the count-bar picture, which shows only its two words.
constexpr double kCountBarReach = 300;
const QColor kOutlineColor(128, 128, 128);
const QColor kSelectedColor(Qt::red);
const QColor kOtherColor(128, 128, 128);

// Decided by the fullest side: counts of 3, 5, 2 and 2 give 8, and a side of 8 bars gives 4. At 4
// the drawing also changes from filled circles to open squares.
double SymbolSize(const VyShopWCross& cross)
{
    if (!cross.IsCrossingBars())
        return 18;
    const int most = std::max({cross.countBottom, cross.countTop, cross.countLeft, cross.countRight});
    return most > 7 ? 4 : most > 4 ? 8 : 18;
}

} // namespace

QPixmap DrawWallCrossPicture(const VyShopWCross& cross, const std::vector<bool>& selected, QSize size)
{
    QPixmap picture(size);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const double reach = cross.IsCountBars() ? kCountBarReach : kHalfBox + SymbolSize(cross);
    // The margin is in pixels, so it comes off before the division. A 240 by 240 picture with
    // symbols of 18 has a reach of 118 and a scale of 236 / 236 = 1.
    const double scale =
        std::min((size.width() - 2 * kMargin) / (2 * reach), (size.height() - 2 * kMargin) / (2 * reach));
    painter.translate(size.width() / 2.0, size.height() / 2.0);
    painter.scale(scale, -scale);
    if (cross.IsCountBars()) {
        // Undoes the upward y axis, under which the words would come out upside down.
        painter.scale(1, -1);
        QFont font = painter.font();
        font.setPixelSize(static_cast<int>(150));
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(-kCountBarReach, -kCountBarReach, 2 * kCountBarReach, kCountBarReach),
                         Qt::AlignCenter, QStringLiteral("개수"));
        painter.drawText(QRectF(-kCountBarReach, 0, 2 * kCountBarReach, kCountBarReach), Qt::AlignCenter,
                         QStringLiteral("보강근"));
        return picture;
    }
    VyShopWCross sample;
    sample.kind = cross.kind;
    sample.countBottom = cross.countBottom;
    sample.countTop = cross.countTop;
    sample.countLeft = cross.countLeft;
    sample.countRight = cross.countRight;
    sample.endCount = cross.endCount;
    sample.endRows = cross.endRows;
    sample.cover = sample.coverTop = sample.endGapStart = sample.endGapEnd = kPictureCover;
    sample.spacing = kPictureSpacing;
    PointList positions;
    painter.setPen(QPen(kOutlineColor, 0));
    if (cross.IsEndBars()) {
        sample.face1 = UcCurve(UcPoint(-kHalfBox, kHalfBox, 0), UcPoint(kHalfBox, kHalfBox, 0));
        sample.LayEndBars(false, positions, true);
        painter.drawPolyline(QPolygonF({QPointF(-kHalfBox, -kHalfBox), QPointF(-kHalfBox, kHalfBox),
                                        QPointF(kHalfBox, kHalfBox), QPointF(kHalfBox, -kHalfBox)}));
    } else {
        sample.face1 = UcCurve(UcPoint(-kHalfBox, -kHalfBox, 0), UcPoint(kHalfBox, -kHalfBox, 0));
        sample.face2 = UcCurve(UcPoint(-kHalfBox, kHalfBox, 0), UcPoint(kHalfBox, kHalfBox, 0));
        sample.LayCrossingBars(false, positions, true);
        painter.drawRect(QRectF(-kHalfBox, -kHalfBox, 2 * kHalfBox, 2 * kHalfBox));
    }
    const double s = SymbolSize(cross);
    // `selected` is matched by laying order, and a position beyond its end counts as not selected.
    for (int i = 0; i < positions.GetCount(); ++i) {
        const bool on =
            static_cast<std::size_t>(i) < selected.size() && selected[static_cast<std::size_t>(i)];
        const QColor color = on ? kSelectedColor : kOtherColor;
        const QPointF at(positions[i].x, positions[i].y);
        painter.setPen(QPen(color, 0));
        painter.setBrush(s > 4 ? QBrush(color) : QBrush(Qt::NoBrush));
        if (s > 4)
            painter.drawEllipse(at, s, s);
        else
            painter.drawRect(QRectF(at.x() - s / 2, at.y() - s / 2, s, s));
    }
    return picture;
}

} // namespace kestrane
