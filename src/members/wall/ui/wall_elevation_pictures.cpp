/*
 * Paints small elevation sketches on a white pixmap of the size the caller asks for. Walls,
 * openings and steps are placed by shares of that size, so a sketch scales with it, while pen
 * widths, arrows and letter gaps stay in pixels. The public functions set the letter font first,
 * fill the wall as one polygon, then lay the opening or the highlighted step and the dimensions
 * over it. Pen, brush and font live in the painter between these steps, so their order matters;
 * nothing is kept between calls.
 */
#include "members/wall/ui/wall_elevation_pictures.h"

#include "widgets/pictures/bitmaps.h"
#include "widgets/pictures/dimension_line.h"
#include "widgets/pictures/picture_colours.h"

#include <QPainter>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

const QColor kGirder(0xC8, 0xC8, 0xC8);
const QColor kHighlight(0xD0, 0x20, 0x20);
/// Shares of the picture's width or height.
constexpr double kMargin = 0.1;
// Handed to DrawDimensionLine unscaled, unlike kMargin, which is multiplied by the picture's size.
constexpr double kArrow = 4;
/// Pixels beside a letter.
constexpr double kLetterRoom = 4;

// A twelfth of the height cut to whole pixels, but at least 9 so that letters stay readable:
// height 240 gives 20, height 100 would give 8 and gets 9. Must run before DrawDimension, which
// measures its letter in the painter's current font.
void SetLetterFont(QPainter& painter, double height)
{
    QFont font = painter.font();
    font.setPixelSize(std::max(9, static_cast<int>(height / 12)));
    painter.setFont(font);
}

/// Which side of a vertical dimension its letter stands on.
enum class LetterSide { After, Before };

/// A dimension line with ticks at both ends and its letter beside the middle, as wide as the letter needs.
void DrawDimension(QPainter& painter, QPointF a, QPointF b, const QString& letter,
                   LetterSide side = LetterSide::After)
{
    DrawDimensionLine(painter, a, b, kPictureDimension, kArrow);
    const QPointF along = b - a;
    // With both ends on one point there is no middle to label, so the letter is dropped.
    if (std::hypot(along.x(), along.y()) <= 0)
        return;
    const QPointF middle = (a + b) / 2;
    // Compares absolute lengths, so a dimension may run up or down, left or right; equal lengths
    // count as horizontal.
    const bool vertical = std::abs(along.x()) < std::abs(along.y());
    const double width = painter.fontMetrics().horizontalAdvance(letter) + kLetterRoom;
    const bool before = side == LetterSide::Before;
    // A horizontal line has its letter above it, the box ending 3 pixels over the line (17 less
    // 14). A vertical one has it 3 pixels to the side, centred on the middle.
    const QRectF box = !vertical ? QRectF(middle.x() - width / 2, middle.y() - 17, width, 14)
                       : before  ? QRectF(middle.x() - 3 - width, middle.y() - 8, width, 16)
                                 : QRectF(middle.x() + 3, middle.y() - 8, width, 16);
    // Aligned towards the line, so that the spare room in the box falls on the far side.
    const Qt::Alignment placing = !vertical ? Qt::AlignHCenter : before ? Qt::AlignRight : Qt::AlignLeft;
    painter.drawText(box, placing | Qt::AlignVCenter, letter);
}

void DrawWall(QPainter& painter, const QPolygonF& outline)
{
    painter.setPen(QPen(kPictureOutline, 1.5));
    painter.setBrush(kPictureConcrete);
    painter.drawPolygon(outline);
    // The concrete brush would otherwise stay set and fill the closed shapes drawn next.
    painter.setBrush(Qt::NoBrush);
}

} // namespace

// In a 200 by 200 picture the wall spans x 20 to 190 and y 24 to 156, and the opening x 80 to 150
// from y 60 down to 116 for a window or 156 for a door.
QPixmap DrawWallOpeningPicture(bool door, QSize size)
{
    return DrawPicture(size, Qt::white, [&](QPainter& painter) {
        const double w = size.width();
        const double h = size.height();
        SetLetterFont(painter, h);
        const double left = w * kMargin;
        const double right = w * (1 - kMargin / 2);
        const double top = h * 0.12;
        const double bottom = h * 0.78;
        DrawWall(painter, QPolygonF(QRectF(QPointF(left, top), QPointF(right, bottom))));
        const double x0 = w * 0.4;
        const double x1 = w * 0.75;
        const double y1 = h * 0.3;
        const double y0 = door ? bottom : h * 0.58;
        painter.setPen(QPen(kPictureOutline, 1.5));
        // White over the finished concrete makes the opening look cut through, so the wall has to
        // be drawn first.
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(QPointF(x0, y1), QPointF(x1, y0)));
        painter.setBrush(Qt::NoBrush);
        if (door) {
            // The leaf, hung on the left jamb.
            painter.setPen(QPen(Qt::gray, 1));
            painter.drawLine(QPointF(x0, y1), QPointF(x1 - (x1 - x0) * 0.2, (y1 + y0) / 2));
            painter.drawLine(QPointF(x1 - (x1 - x0) * 0.2, (y1 + y0) / 2), QPointF(x0, y0));
        } else {
            painter.setPen(QPen(Qt::gray, 1));
            painter.drawLine(QPointF((x0 + x1) / 2, y1), QPointF((x0 + x1) / 2, y0));
            painter.drawLine(QPointF(x0, (y0 + y1) / 2), QPointF(x1, (y0 + y1) / 2));
        }
        const double below = bottom + h * 0.1;
        DrawDimension(painter, QPointF(left, below), QPointF(x0, below), u"PL"_s);
        DrawDimension(painter, QPointF(x0, top - 2 + h * 0.08), QPointF(x1, top - 2 + h * 0.08), u"W"_s);
        const double side = x1 + w * 0.04;
        DrawDimension(painter, QPointF(side, y1), QPointF(side, y0), u"H"_s);
        // A door reaches the wall's bottom line, which leaves no sill to measure.
        if (!door)
            DrawDimension(painter, QPointF(side, y0), QPointF(side, bottom), u"BH"_s);
    });
}

// Only the part right of the middle moves. At height 200 the step is 32: the top edge at 50 goes
// to 18 when rising and 82 when falling, the bottom edge at 150 to 118 or 182.
QPixmap DrawWallStepPicture(bool atTop, bool rising, QSize size)
{
    return DrawPicture(size, Qt::white, [&](QPainter& painter) {
        const double w = size.width();
        const double h = size.height();
        SetLetterFont(painter, h);
        const double left = w * kMargin;
        const double right = w * (1 - kMargin);
        const double x = w * 0.5;
        const double step = h * 0.16;
        double top = h * 0.25;
        double bottom = h * 0.75;
        // The edge beyond the step moves by SH: up when it rises, down otherwise.
        const double shift = rising ? -step : step;
        // Both outlines run clockwise from the upper left corner; the two points at x form the
        // vertical jump.
        QPolygonF outline;
        if (atTop) {
            outline << QPointF(left, top) << QPointF(x, top) << QPointF(x, top + shift)
                    << QPointF(right, top + shift) << QPointF(right, bottom) << QPointF(left, bottom);
        } else {
            outline << QPointF(left, top) << QPointF(right, top) << QPointF(right, bottom + shift)
                    << QPointF(x, bottom + shift) << QPointF(x, bottom) << QPointF(left, bottom);
        }
        DrawWall(painter, outline);
        const double edge = atTop ? top : bottom;
        painter.setPen(QPen(kHighlight, 2));
        painter.drawLine(QPointF(x, edge), QPointF(x, edge + shift));
        // PL is measured along the edge that stays straight, 0.1 of the height outside the wall,
        // so its line keeps clear of the step.
        const double line = atTop ? bottom + h * 0.1 : top - h * 0.1;
        DrawDimension(painter, QPointF(left, line), QPointF(x, line), u"PL"_s);
        const double side = x + w * 0.08;
        DrawDimension(painter, QPointF(side, edge), QPointF(side, edge + shift), u"SH"_s);
    });
}

// Shows one fixed example for each line: the girder line drops, the top and the bottom step both
// rise. At height 200 the jump is 24, so the girder line goes from 60 to 84, the top from 60 to 36
// and the bottom from 160 to 136.
QPixmap DrawWallLevelLinePicture(WallLevelLine line, QSize size)
{
    return DrawPicture(size, Qt::white, [&](QPainter& painter) {
        const double w = size.width();
        const double h = size.height();
        SetLetterFont(painter, h);
        const double left = w * kMargin;
        const double right = w * (1 - kMargin);
        const double x = w * 0.55;
        const double step = h * 0.12;
        const double top = h * 0.3;
        const double bottom = h * 0.8;
        QPolygonF outline;
        // The page gets its value by casting its tab number less one, so the enumerators have to
        // stay in the order of the tabs.
        switch (line) {
        case WallLevelLine::GirderLine: {
            // The girder over the wall; its bottom line drops at the point.
            painter.setPen(QPen(kPictureOutline, 1));
            painter.setBrush(kGirder);
            // The second rectangle hangs under the first from x on, and the wall outline below
            // follows its underside. DrawWall sets its own pen and brush afterwards, so the
            // girder's colour does not reach the wall.
            painter.drawRect(QRectF(QPointF(left, h * 0.08), QPointF(right, top)));
            painter.drawRect(QRectF(QPointF(x, top), QPointF(right, top + step)));
            outline << QPointF(left, top) << QPointF(x, top) << QPointF(x, top + step)
                    << QPointF(right, top + step) << QPointF(right, bottom) << QPointF(left, bottom);
            break;
        }
        case WallLevelLine::TopSteps:
            outline << QPointF(left, top) << QPointF(x, top) << QPointF(x, top - step)
                    << QPointF(right, top - step) << QPointF(right, bottom) << QPointF(left, bottom);
            break;
        case WallLevelLine::BottomSteps:
            outline << QPointF(left, top) << QPointF(right, top) << QPointF(right, bottom - step)
                    << QPointF(x, bottom - step) << QPointF(x, bottom) << QPointF(left, bottom);
            break;
        }
        DrawWall(painter, outline);
        const bool underTop = line != WallLevelLine::BottomSteps;
        const double edge = underTop ? top : bottom;
        // y grows downwards: adding the step lowers the edge, subtracting it raises the edge.
        const double moved = line == WallLevelLine::GirderLine ? top + step
                             : underTop                        ? top - step
                                                               : bottom - step;
        painter.setPen(QPen(kHighlight, 2));
        painter.drawLine(QPointF(x, edge), QPointF(x, moved));
        // Under the wall when its upper edge changes, above it when the bottom does.
        const double dimension = underTop ? bottom + h * 0.1 : h * 0.15;
        DrawDimension(painter, QPointF(left, dimension), QPointF(x, dimension), u"Distance"_s);
        // Left of its measure, clear of the step itself.
        DrawDimension(painter, QPointF(x - w * 0.06, edge), QPointF(x - w * 0.06, moved), u"Height"_s,
                      LetterSide::Before);
    });
}

} // namespace kestrane
