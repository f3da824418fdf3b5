/// A window's content that scrolls when the screen is too small for it.
#pragma once

#include <QScrollArea>

namespace kestrane {

/// Asks for the size its content asks for, as if it were not there, but may be made smaller than the
/// content's least size, and then scrolls: a window built round it fits on any screen.
class ScrolledContent : public QScrollArea {
public:
    explicit ScrolledContent(QWidget* content, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    /// The window's layout asks again for the size when the content's layout changed, as when a page of it
    /// was shown or hidden.
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace kestrane
