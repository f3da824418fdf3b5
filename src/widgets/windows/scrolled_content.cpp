#include "widgets/windows/scrolled_content.h"

#include <QEvent>
#include <QScrollBar>

namespace kestrane {
namespace {

/// The least room left to the content, that a scroll bar may take a part of.
constexpr QSize kLeastRoom(120, 80);

} // namespace

ScrolledContent::ScrolledContent(QWidget* content, QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    // The window's first field takes the keyboard when it opens, not the area round it.
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setWidget(content);
}

QSize ScrolledContent::sizeHint() const
{
    const QWidget* content = widget();
    return content ? content->sizeHint().expandedTo(content->minimumSizeHint()) : QScrollArea::sizeHint();
}

QSize ScrolledContent::minimumSizeHint() const
{
    return kLeastRoom;
}

bool ScrolledContent::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}

} // namespace kestrane
