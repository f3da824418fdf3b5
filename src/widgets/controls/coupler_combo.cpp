/*
 * Draws small pictures of a bar's end at a coupler and puts them in the list. Fill goes through
 * the kinds in ascending order, which is what ties an item's index to its kind. DrawBarEnd has the
 * tip at the left for either end, and CouplerPicture mirrors the painter where the tip belongs at
 * the right.
 */
#include "widgets/controls/coupler_combo.h"

#include "widgets/pictures/bitmaps.h"

#include <QPainter>

namespace kestrane {
namespace {

constexpr QSize kFullSize(65, 15);
constexpr QSize kTipSize(35, 15);
constexpr QColor kSteel(70, 70, 70);
constexpr QColor kCoupler(240, 170, 60);

enum Kind { kPlain, kSleeve, kThread, kThreadedCoupler, kReducer };

/// The tip is at the left.
void DrawBarEnd(QPainter& painter, int kind)
{
    // The bar is wider than the space left for it, so it runs off the edge at both picture sizes.
    painter.fillRect(QRectF(kind == kPlain || kind == kThread ? 4 : 12, 5, kFullSize.width(), 5), kSteel);
    painter.setPen(kSteel);
    painter.setBrush(kCoupler);
    if (kind == kSleeve || kind == kThreadedCoupler)
        painter.drawRect(QRectF(3.5, 1.5, 20, 12));
    else if (kind == kReducer)
        painter.drawPolygon(
            QPolygonF({{3.5, 4.5}, {13.5, 1.5}, {23.5, 1.5}, {23.5, 13.5}, {13.5, 13.5}, {3.5, 10.5}}));
    if (kind == kThread || kind == kThreadedCoupler) {
        for (int x = 6; x < 22; x += 3)
            painter.drawLine(QPointF(x, 12), QPointF(x + 2, 3));
    }
}

QPixmap CouplerPicture(CouplerEnd end, int kind, QSize size)
{
    return DrawPicture(size, [=](QPainter& painter) {
        painter.fillRect(QRect({}, size), Qt::white);
        if (end != CouplerEnd::Start) {
            // The shift has to precede the flip: x is then drawn at width - x, so 4 lands on 61 in
            // a picture 65 wide.
            painter.translate(size.width(), 0);
            painter.scale(-1, 1);
        }
        DrawBarEnd(painter, kind);
    });
}

} // namespace

void CCouplerCombo::Fill(CouplerEnd end)
{
    clear();
    for (int kind = 0; kind < kKindCount; ++kind)
        AddBitmap(CouplerPicture(end, kind, fullSize ? kFullSize : kTipSize));
}

void CCouplerCombo::ShowSingle(CouplerEnd end, int kind)
{
    clear();
    // The list holds just this item, so its index does not tell the kind here.
    setCurrentIndex(AddBitmap(CouplerPicture(end, kind, fullSize ? kFullSize : kTipSize)));
}

} // namespace kestrane
