/// A preview for tall drawings: the canvas fills the width, and a scroll bar moves it in steps.
#pragma once

#include "records/canvas/canvas.h"

#include <QWidget>

class QScrollBar;

namespace kestrane {

class CDrawRect : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    /// Call it when the canvas is filled. It starts at the last step, the drawing's bottom. A negative count
    /// means 10; with 0 or 1 the whole drawing is shown.
    void SetupScroll(QScrollBar* bar, int steps);
    /// How far down the drawing is moved, in pixels.
    int GetScrollOffset(int step) const;

    QSize sizeHint() const override { return {240, 320}; }

    KtDrawLib canvas;
    KtDrawLib* externalCanvas = nullptr;
    int fitMargin = 0;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void OnVScroll(int step);
    int VirtualHeight() const;

    int step_ = 0;
    int stepCount_ = 0;
};

} // namespace kestrane
