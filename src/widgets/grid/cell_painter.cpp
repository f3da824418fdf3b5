/*
 * Paints one grid cell from its GridCell record, the grid's palette and font, and a rectangle.
 * PaintGridCell fixes the order of background, text, button, picture and arrow, so later layers
 * lie over earlier ones. The helpers change the painter's font, pen and brush freely and rely on
 * PaintGridCell to save and restore them. CellButtonRect also serves callers outside, which keeps
 * the drawn button and the area that takes a click the same.
 */
#include "widgets/grid/cell_painter.h"

#include "base/number_parse.h"
#include "platform/strings.h"
#include "widgets/grid/grid_cell.h"
#include "widgets/pictures/bitmaps.h"

#include <QPainter>
#include <QStyleOption>
#include <QWidget>
#include <QtMath>

namespace kestrane {
namespace {

constexpr int kButtonHeight = 20;
constexpr int kSmallButtonWidth = 18;
constexpr int kArrowWidth = 14;
constexpr QStringView kSwatchPrefix = u"F:";

bool HasPicture(const GridCell& cell)
{
    return cell.decoration && !cell.decoration->picture.isNull();
}

QColor BackColor(const QPalette& palette, const GridCell& cell, CellLook look)
{
    // Selection beats the cell's own colour, and that beats the palette. Naming the Active group
    // keeps the selection's colour when the window loses focus.
    if (look == CellLook::Selected)
        return palette.color(QPalette::Active, QPalette::Highlight);
    if (cell.backColor.isValid())
        return cell.backColor;
    return palette.color(look == CellLook::Heading ? QPalette::Button : QPalette::Base);
}

QColor TextColor(const QPalette& palette, const GridCell& cell, CellLook look)
{
    if (look == CellLook::Selected)
        return palette.color(QPalette::Active, QPalette::HighlightedText);
    return cell.textColor.isValid() ? cell.textColor : palette.color(QPalette::Text);
}

void PaintText(QPainter& painter, const QRect& rect, const GridCell& cell)
{
    if (cell.decoration && cell.decoration->hasFont)
        painter.setFont(cell.decoration->font);
    if (cell.decoration && cell.decoration->textAngle != 0) {
        painter.save();
        painter.translate(QRectF(rect).center());
        // QPainter turns clockwise for positive degrees, so the sign is reversed: an angle of pi/2
        // becomes -90 and the text reads upwards. Margin, format and shortening do not apply to
        // turned text.
        painter.rotate(-qRadiansToDegrees(cell.decoration->textAngle));
        painter.drawText(QRect(), Qt::AlignCenter | Qt::TextDontClip, cell.text);
        painter.restore();
        return;
    }
    // A number cut off without a sign of it would read as another number.
    const QFontMetrics metrics = painter.fontMetrics();
    // The margins give way before the text does. With a width of 100 and a margin of 4, text up to
    // 92 wide keeps them, text of 93 to 100 uses the whole width uncut, and only wider lines end
    // in an ellipsis.
    const bool fits = metrics.size(0, cell.text).width() <= rect.width() - 2 * cell.margin;
    const QRect room = fits ? rect.adjusted(cell.margin, 0, -cell.margin, 0) : rect;
    QStringList lines = cell.text.split(u'\n');
    for (QString& line : lines)
        line = metrics.elidedText(line, Qt::ElideRight, rect.width());
    painter.drawText(room, cell.format, lines.join(u'\n'));
}

void PaintPicture(QPainter& painter, const QRect& rect, const CellDecoration& decoration)
{
    const QPoint offset = decoration.pictureOffset;
    if (offset.isNull()) {
        painter.drawPixmap(rect.topLeft(), decoration.picture);
        return;
    }
    // The marker on one axis counts as no shift there, so (kPictureCentred, 5) only moves the
    // picture down by 5.
    const auto shift = [](int value) { return value == kPictureCentred ? 0 : value; };
    DrawBitmapCentered(painter, decoration.picture, rect.translated(shift(offset.x()), shift(offset.y())));
}

void PaintButton(QPainter& painter, const QWidget& grid, const QRect& rect, const GridCell& cell)
{
    QStyleOptionButton option;
    option.initFrom(&grid);
    option.rect = CellButtonRect(rect, cell);
    // Drops focus, hover and other states taken from the grid, which would otherwise show on its
    // buttons.
    option.state &= QStyle::State_Enabled;
    option.state |= cell.pressed ? QStyle::State_Sunken : QStyle::State_Raised;
    if (cell.framed)
        grid.style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter, &grid);
    if (!cell.pressed && cell.text.startsWith(kSwatchPrefix))
        painter.fillRect(option.rect.adjusted(2, 2, -2, -2),
                         FromColorRef(ParseInt(cell.text.mid(kSwatchPrefix.size()))));
    if (cell.framed && !HasPicture(cell)) {
        painter.setPen(grid.palette().color(QPalette::ButtonText));
        painter.drawText(option.rect.translated(0, -2), Qt::AlignCenter, u".."_s);
    }
}

void PaintArrow(QPainter& painter, const QRect& rect)
{
    const QPointF tip(rect.right() - kArrowWidth / 2, rect.center().y() + 3);
    painter.setRenderHint(QPainter::Antialiasing);
    // The pen still holds the text colour here; the brush must take it before the pen is switched
    // off.
    painter.setBrush(painter.pen().color());
    painter.setPen(Qt::NoPen);
    painter.drawPolygon(QPolygonF{{tip, tip + QPointF(-3.5, -4), tip + QPointF(3.5, -4)}});
}

} // namespace

QRect CellButtonRect(const QRect& rect, const GridCell& cell)
{
    // A cell 40 high leaves (40 - 2 - 20) / 2 = 9 spare above and below a button of 20; in a cell
    // of 22 or less the button fills all but a one-pixel edge.
    const int spare = std::max(0, (rect.height() - 2 - kButtonHeight) / 2);
    QRect button = rect.adjusted(1, 1 + spare, -1, -1 - spare);
    if (!HasPicture(cell))
        button.setLeft(std::max(button.left(), button.right() - kSmallButtonWidth + 1));
    return button;
}

void PaintGridCell(QPainter& painter, const QWidget& grid, const QRect& rect, const GridCell& cell,
                   CellLook look)
{
    const bool button = cell.state & kCellButton;
    const bool arrow = cell.combo && !button && !(cell.state & kCellReadOnly);
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.fillRect(rect, BackColor(grid.palette(), cell, look));
    painter.setPen(TextColor(grid.palette(), cell, look));
    painter.setFont(grid.font());
    const int reserved = button ? kSmallButtonWidth : arrow ? kArrowWidth : 0;
    if (!(button && (HasPicture(cell) || cell.text.startsWith(kSwatchPrefix))))
        PaintText(painter, rect.adjusted(0, 0, -reserved, 0), cell);
    if (button)
        PaintButton(painter, grid, rect, cell);
    if (HasPicture(cell))
        PaintPicture(painter, rect, *cell.decoration);
    if (arrow)
        PaintArrow(painter, rect);
    painter.restore();
}

} // namespace kestrane
