/*
 * A pane with a caption and a bar is put at the front of a status bar while work runs. Start
 * builds it, position and step calls drive it, and Clear or the destructor takes it away. Guarded
 * pointers tell whether the pane still exists, so calls before Start or after Clear leave no bar
 * to change.
 */
#include "widgets/progress/status_progress_bar.h"

#include "platform/program_language.h"
#include "platform/strings.h"
#include "widgets/application_services.h"
#include "widgets/forms/layout.h"

#include <QProgressBar>
#include <QStatusBar>

namespace kestrane {
namespace {

constexpr int kLongestBar = 500;

} // namespace

KtStatusProgressBar::KtStatusProgressBar(QStatusBar* statusBar) : statusBar_(statusBar) {}

KtStatusProgressBar::~KtStatusProgressBar()
{
    Clear();
}

// If the given status bar has been destroyed, its pointer is null and the main window's is looked
// up instead.
QStatusBar* KtStatusProgressBar::GetStatusBar() const
{
    if (statusBar_)
        return statusBar_;
    const QWidget* main = Services().MainWindow();
    return main ? main->findChild<QStatusBar*>() : nullptr;
}

bool KtStatusProgressBar::Start(const QString& caption, int widthPercent, int upper)
{
    Clear();
    QStatusBar* statusBar = GetStatusBar();
    if (!statusBar)
        return false;
    statusBar->clearMessage();
    const int room = statusBar->width() - statusBar->fontMetrics().horizontalAdvance(caption);
    bar_ = new QProgressBar;
    bar_->setTextVisible(false);
    // With 1000 pixels, a caption of 200 and 50 percent, the bar gets 400; at 90 percent it would
    // be 720 and is cut to 500. A caption wider than the status bar gives 0, not a negative width.
    bar_->setFixedSize(std::clamp(room * widthPercent / 100, 0, kLongestBar),
                       statusBar->fontMetrics().height());
    pane_ = Panel(caption.isEmpty() ? Row({bar_.data()}) : Row({caption, bar_.data()}));
    statusBar->insertWidget(0, pane_);
    SetBounds(0, upper);
    SetProgress(0);
    return true;
}

bool KtStatusProgressBar::SetBounds(int lower, int upper, int step)
{
    step_ = step;
    if (bar_)
        bar_->setRange(lower, upper);
    return !bar_.isNull();
}

void KtStatusProgressBar::SetProgress(int position)
{
    // QProgressBar ignores a value beyond its range, so a position past the end is lowered to show
    // a full bar.
    if (bar_)
        bar_->setValue(std::min(position, bar_->maximum()));
}

void KtStatusProgressBar::Advance()
{
    if (bar_)
        SetProgress(bar_->value() + step_);
}

void KtStatusProgressBar::Clear()
{
    if (!pane_)
        return;
    // insertWidget made the status bar the pane's parent, so this is the one Start used. Deleting
    // the pane deletes the bar in it, which empties both pointers.
    auto* statusBar = static_cast<QStatusBar*>(pane_->parentWidget());
    delete pane_;
    // The bar stood in the message pane, which then goes back to idle.
    statusBar->showMessage(LabelText("Ready"));
}

} // namespace kestrane
