/*
 * Draws a grey column and girder with the red bar on top, whose end depends on the mode. The
 * shapes share the pixel constants below, so the bar keeps its place relative to the column's left
 * side.
 */
#include "dialogs/rebar-settings/end_treatment_picture.h"

#include "platform/strings.h"
#include "widgets/pictures/bitmaps.h"

#include <QPainter>
#include <QPainterPath>

namespace kestrane {
namespace {

constexpr QSize kPictureSize{170, 90};
constexpr int kColumnLeft = 20;
constexpr int kColumnRight = 70;
constexpr int kGirderTop = 20;
constexpr int kGirderBottom = 70;
constexpr int kBarY = 30;
constexpr int kFaceCover = 8;
constexpr int kHookOffset = 18;
constexpr int kHookDrop = 30;

enum EndMode { Straight = 0, Hook = 1 };

} // namespace

QPixmap DrawEndTreatmentPicture(int mode)
{
    return DrawPicture(kPictureSize, Qt::white, [&](QPainter& painter) {
        painter.setPen(QPen(Qt::darkGray, 1));
        painter.setBrush(QColor(235, 235, 235));
        painter.drawRect(QRect(QPoint(kColumnLeft, 4), QPoint(kColumnRight, kPictureSize.height() - 4)));
        painter.drawRect(
            QRect(QPoint(kColumnRight, kGirderTop), QPoint(kPictureSize.width() - 4, kGirderBottom)));

        // Straight and hooked bars end 8 pixels inside the column's left side, at x = 28. Any
        // other mode counts as the offset hook and ends at 20 + 18 = 38.
        const int hookX =
            mode == Straight || mode == Hook ? kColumnLeft + kFaceCover : kColumnLeft + kHookOffset;
        QPainterPath bar;
        bar.moveTo(kPictureSize.width() - 4, kBarY);
        bar.lineTo(hookX, kBarY);
        if (mode != Straight)
            bar.lineTo(hookX, kBarY + kHookDrop);
        painter.setPen(QPen(Qt::red, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(bar);
        // The offset is dimensioned 10 pixels above the bar, from the column's side at x = 20 to
        // the hook at x = 38.
        if (mode != Straight && mode != Hook) {
            painter.setPen(QPen(Qt::black, 1));
            painter.drawLine(kColumnLeft, kBarY - 10, hookX, kBarY - 10);
            painter.drawText(QPoint(kColumnLeft + 1, kBarY - 13), u"a"_s);
        }
    });
}

} // namespace kestrane
