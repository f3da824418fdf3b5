#include "core/progress_displays.h"

#include "widgets/application_services.h"

#include <QApplication>
#include <QDeadlineTimer>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

constexpr int kStatusBarWidthPercent = 40;
constexpr int kSettleMs = 10;
const QString kProgressCaption = u"Progress"_s;

void PumpFor(int ms)
{
    const QDeadlineTimer deadline(ms);
    do
        QApplication::processEvents(QEventLoop::AllEvents, ms);
    while (!deadline.hasExpired());
}

} // namespace

ProgressDisplays::ProgressDisplays() = default;
ProgressDisplays::~ProgressDisplays() = default;

void ProgressDisplays::BeginProgress(const ProgressRequest& request)
{
    const QString text = request.text.isEmpty() ? kDefaultText : request.text;
    if (text == kStatusText) {
        statusBar_ = std::make_unique<KtStatusProgressBar>();
        statusBar_->Start(kProgressCaption, kStatusBarWidthPercent, request.range);
        statusBar_->SetProgress(0);
        return;
    }
    if (!progress_) {
        QWidget* parent = request.parent ? request.parent : Services().MainWindow();
        progress_ = std::make_unique<KtProgressWnd>(parent, kProgressCaption, !request.allowCancel);
        progress_->BeginModal(request.placement);
    }
    range_ = request.range;
    position_ = 0;
    progress_->SetMessage(text);
    progress_->SetBounds(request.zeroBased ? 0 : -1, request.range);
    progress_->SetProgress(0);
    progress_->repaint();
    PumpFor(kSettleMs);
}

bool ProgressDisplays::StepProgress()
{
    if (statusBar_ && !progress_) {
        statusBar_->Advance();
        return true;
    }
    if (!progress_)
        return true;
    progress_->Advance();
    return progress_->PumpWithCancel();
}

bool ProgressDisplays::SetProgressValue(int value)
{
    if (!progress_)
        return false;
    if (value < 0) {
        range_ = -value;
        position_ = 0;
        progress_->SetBounds(0, range_);
        progress_->SetProgress(0);
        return false;
    }
    position_ = position_ < range_ ? position_ + value : 0;
    progress_->SetProgress(position_);
    progress_->repaint();
    return progress_->PumpWithCancel();
}

void ProgressDisplays::EndProgress()
{
    if (progress_) {
        progress_.reset();
        return;
    }
    if (statusBar_) {
        statusBar_->Clear();
        statusBar_.reset();
    }
}

void ProgressDisplays::OpenProcessWindow(const QString& title, const QString& line, QWidget* parent)
{
    CloseProcessWindow();
    process_ = std::make_unique<KtProcessWnd>(parent ? parent : Services().MainWindow(), title, line);
}

void ProgressDisplays::UpdateProcessWindow(const QString& text)
{
    if (!process_)
        return;
    if (text.isEmpty())
        process_->PumpWithCancel();
    else
        process_->ShowText(text);
}

void ProgressDisplays::CloseProcessWindow()
{
    if (process_) {
        process_->hide();
        process_.reset();
    }
}

ProgressDisplays& GetProgressDisplays()
{
    static ProgressDisplays displays;
    return displays;
}

} // namespace kestrane
