/*
 * Paints a drawing fitted to the widget's width and shifts it up by a scroll bar's step.
 * SetupScroll sets the range and passes the first step to OnVScroll, which stores it and asks for
 * a repaint; paintEvent then turns it into a pixel offset.
 */
#include "widgets/canvas/scrolling_preview.h"

#include "widgets/canvas/canvas_painter.h"

#include <QPainter>
#include <QScrollBar>

namespace kestrane {
namespace {

constexpr int kUsualSteps = 10;

} // namespace

void CDrawRect::SetupScroll(QScrollBar* bar, int steps)
{
    stepCount_ = steps < 0 ? kUsualSteps : steps;
    bar->setRange(1, stepCount_);
    bar->setPageStep(1);
    bar->setValue(stepCount_);
    connect(bar, &QScrollBar::valueChanged, this, &CDrawRect::OnVScroll, Qt::UniqueConnection);
    // Needed because setValue emits nothing when the bar already stands at this value.
    OnVScroll(stepCount_);
}

void CDrawRect::OnVScroll(int step)
{
    step_ = step;
    update();
}

int CDrawRect::VirtualHeight() const
{
    const Extents& box = (externalCanvas ? *externalCanvas : canvas).extents;
    if (stepCount_ <= 1 || box.Width() <= 0)
        return height();
    return static_cast<int>(std::min<double>(box.Height() / box.Width() * width(), QWIDGETSIZE_MAX));
}

int CDrawRect::GetScrollOffset(int step) const
{
    const int hidden = VirtualHeight() - height();
    const int stride = static_cast<int>(static_cast<double>(hidden) / kUsualSteps + 0.5);
    // With 200 hidden pixels and 10 steps, step 10 gives -200 and step 2 gives -40. Step 1 would
    // give -20, so it is set to 0 to reach the top.
    return step == 1 ? 0 : (stepCount_ - step) * stride - hidden;
}

void CDrawRect::paintEvent(QPaintEvent*)
{
    KtDrawLib& shown = externalCanvas ? *externalCanvas : canvas;
    QPainter painter(this);
    painter.fillRect(rect(), CanvasBackground(shown));
    painter.translate(0, GetScrollOffset(step_));
    DrawFittedCanvas(painter, shown, {width(), VirtualHeight()}, fitMargin);
}

} // namespace kestrane
