#include "widgets/windows/step_aside.h"

namespace kestrane {

void HideKeepingRun(QWidget& widget)
{
    QWidget* window = widget.window();
    // A dialog's own hiding ends its modal run, so go past it to the plain window's. A hidden window drops
    // out of the list of modal windows by itself, and joins it again when shown.
    window->QWidget::setVisible(false);
}

void ShowAfterStepAside(QWidget& widget)
{
    QWidget* window = widget.window();
    window->show();
    window->raise();
    window->activateWindow();
}

StepAside::StepAside(QWidget* widget)
{
    if (!widget || !widget->window()->isVisible())
        return;
    window_ = widget->window();
    HideKeepingRun(*window_);
}

StepAside::~StepAside()
{
    if (window_)
        ShowAfterStepAside(*window_);
}

} // namespace kestrane
