/*
 * A list grid whose frame line is drawn on the parent widget, just outside the grid's own area. It
 * filters the parent's events to paint the line after the parent, and its own events to follow a
 * change of parent. AddRow fills rows at counter_, which ClearRows resets.
 */
#include "widgets/grid/framed_list_grid.h"

#include <QEvent>
#include <QPainter>

namespace kestrane {

CSubGridWnd2::CSubGridWnd2(QWidget* parent) : KtGridCtrl(parent)
{
    setFrameShape(QFrame::NoFrame);
    SetFixedCellColor(QColor::fromRgb(kHeadingColor));
    WatchParent();
}

void CSubGridWnd2::SetGridLineColor(const QColor& color)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Mid, color);
    setPalette(colours);
}

void CSubGridWnd2::SetFixedCellColor(const QColor& color)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Button, color);
    setPalette(colours);
}

int CSubGridWnd2::AddRow(const QStringList& texts, Qt::Alignment format)
{
    // With one heading row the first call lifts the counter from 0 to 1, writes row 1 and leaves
    // the counter at 2; the row count then becomes at least 3.
    counter_ = std::max(counter_, GetFixedRowCount());
    const int row = counter_++;
    for (int col = 0; col < std::min<int>(texts.size(), kRowTexts); ++col)
        PutTextFormat(row, col, texts[col], format);
    // The empty row after the last shows where the list ends.
    if (GetRowCount() < counter_ + 1)
        SetRowCount(counter_ + 1);
    return row;
}

int CSubGridWnd2::AddRow(int number, const QString& text, Qt::Alignment format)
{
    return AddRow({QString::number(number), text}, format);
}

void CSubGridWnd2::ClearRows()
{
    DeleteNonFixedRows();
    counter_ = GetFixedRowCount();
}

bool CSubGridWnd2::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == watched_ && event->type() == QEvent::Paint && isVisible()) {
        // The parent paints first; the frame goes over what it painted.
        static_cast<QObject*>(watched_)->event(event);
        PaintFrame();
        // The parent has already handled this event in the direct call above, which bypasses event
        // filters; passing it on would paint the parent again, over the frame.
        return true;
    }
    if (event->type() == QEvent::ParentChange && watched == this)
        WatchParent();
    return KtGridCtrl::eventFilter(watched, event);
}

void CSubGridWnd2::moveEvent(QMoveEvent* event)
{
    KtGridCtrl::moveEvent(event);
    // The frame lies on the parent, so only a repaint there removes the line at the old place.
    if (parentWidget())
        parentWidget()->update();
}

void CSubGridWnd2::resizeEvent(QResizeEvent* event)
{
    KtGridCtrl::resizeEvent(event);
    if (parentWidget())
        parentWidget()->update();
}

void CSubGridWnd2::WatchParent()
{
    if (watched_)
        watched_->removeEventFilter(this);
    watched_ = parentWidget();
    if (watched_)
        watched_->installEventFilter(this);
    // Makes the grid see its own ParentChange in eventFilter. Qt does not add the same filter
    // twice, so repeated calls do no harm.
    installEventFilter(this);
}

QRect CSubGridWnd2::FrameRect() const
{
    // drawRect with a one-pixel pen reaches one pixel past the rectangle's width and height. A
    // grid covering x 10 to 109 thus gets its lines at x 9 and 110.
    return geometry().adjusted(-1, -1, 0, 0);
}

void CSubGridWnd2::PaintFrame()
{
    QPainter painter(watched_);
    painter.setPen(frame_);
    painter.drawRect(FrameRect());
}

} // namespace kestrane
