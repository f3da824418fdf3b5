/*
 * Holds its items in one box layout and picks that layout's direction on a resize: a row if the
 * new width holds the items side by side, a column if not.
 */
#include "widgets/forms/stacking_row.h"

#include <QResizeEvent>

namespace kestrane {

StackingRow::StackingRow(const LayoutItems& items, QWidget* parent) : QWidget(parent), layout_(Row(items))
{
    layout_->setContentsMargins(0, 0, 0, 0);
    setLayout(layout_);
}

// The widest item alone sets the width, so that a parent can narrow the row far enough to stack
// it.
QSize StackingRow::minimumSizeHint() const
{
    int widest = 0;
    for (int index = 0; index < layout_->count(); ++index)
        widest = std::max(widest, layout_->itemAt(index)->minimumSize().width());
    return {widest, layout_->minimumSize().height()};
}

bool StackingRow::IsStacked() const
{
    return layout_->direction() == QBoxLayout::TopToBottom;
}

// Adds up the items, since the layout's own minimum shrinks to the widest item once stacked.
int StackingRow::LeastRowWidth() const
{
    int width = 0;
    int shown = 0;
    for (int index = 0; index < layout_->count(); ++index) {
        const QLayoutItem* item = layout_->itemAt(index);
        // Hidden items take neither width nor spacing: three shown ones of 60 with spacing 6 need
        // 192.
        if (item->isEmpty())
            continue;
        width += item->minimumSize().width();
        ++shown;
    }
    return width + std::max(0, shown - 1) * layout_->spacing();
}

void StackingRow::resizeEvent(QResizeEvent* event)
{
    const auto direction = event->size().width() >= LeastRowWidth() ? QBoxLayout::LeftToRight
                                                                       : QBoxLayout::TopToBottom;
    if (direction != layout_->direction()) {
        layout_->setDirection(direction);
        // Stacked, the row is taller: the window's layout gives it that height.
        updateGeometry();
    }
    QWidget::resizeEvent(event);
}

} // namespace kestrane
