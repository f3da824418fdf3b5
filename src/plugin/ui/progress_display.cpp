/*
 * Keeps one progress window across readings that follow closely. Close starts a single-shot timer
 * instead of destroying the window, and a Show within those 500 ms stops the timer and restarts
 * the same window with its new range.
 */
#include "plugin/ui/progress_display.h"

#include "base/program_caption.h"
#include "platform/program_language.h"
#include "platform/strings.h"

namespace kestrane {

ProgressDisplay::ProgressDisplay()
{
    holding_.setSingleShot(true);
    holding_.setInterval(kHeldForTheNext);
    QObject::connect(&holding_, &QTimer::timeout, [this] { Discard(); });
}

void ProgressDisplay::Show(int steps)
{
    holding_.stop();
    // A cancelled window is not taken over; Discard also clears the flag, so the new reading
    // starts uncancelled.
    if (cancelled_)
        Discard();
    if (progress_)
        progress_->Restart(steps);
    else
        progress_ = CurrentPrompts().BeginProgress(kProgramCaption, steps);
    progress_->SetText(LabelText("Process operation is being performed.\nPlease wait a moment."));
    open_ = true;
}

void ProgressDisplay::Close()
{
    if (!open_)
        return;
    open_ = false;
    if (cancelled_)
        Discard();
    else
        holding_.start();
}

bool ProgressDisplay::StepProgress()
{
    if (!open_)
        return true;
    cancelled_ = cancelled_ || !progress_->Step();
    return !cancelled_;
}

void ProgressDisplay::Discard()
{
    holding_.stop();
    progress_.reset();
    open_ = false;
    cancelled_ = false;
}

} // namespace kestrane
