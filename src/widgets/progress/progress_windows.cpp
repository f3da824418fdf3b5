/*
 * Top-level windows report on long work that runs in the same thread as the interface, and a
 * shared base lets the user stop it. Between its steps the work sets text or position and pumps;
 * only then can a click on Cancel or the Escape key arrive. Both lead to OnCancel, which sets a
 * flag and hides the window. The flag is not cleared again, so later updates leave the window
 * hidden and each further pump answers false, which tells the work to end.
 */
#include "widgets/progress/progress_windows.h"

#include "platform/program_language.h"
#include "platform/strings.h"
#include "platform/ui/opener_front.h"
#include "widgets/application_services.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/windows/window_tools.h"

#include <QApplication>
#include <QKeyEvent>
#include <QProgressBar>
#include <QScreen>

#include <algorithm>

namespace kestrane {
namespace {

constexpr int kTextWidth = 390;
constexpr int kTextLines = 4;
constexpr int kTaskBarHeight = 30;

} // namespace

WorkWindow::WorkWindow(QWidget* parent, const QString& title, bool cancelDisabled)
    : QDialog(nullptr, Qt::WindowStaysOnTopHint), text_(MakeLabel("text")), bar_(new QProgressBar),
      cancel_(MakeButton("cancel", LabelText(" Cancel ")))
{
    setWindowTitle(title);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_QuitOnClose, false);
    LeaveOpenerWhenClosing(*this);
    // A fixed size for the text keeps the window from changing size with each message, because the
    // layout fits the window to its contents.
    text_->setFixedSize(kTextWidth, kTextLines * fontMetrics().lineSpacing());
    text_->setAlignment(Qt::AlignTop);
    bar_->setTextVisible(false);
    cancel_->setEnabled(!cancelDisabled);
    setLayout(Column({text_, Row({bar_, cancel_})}));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    connect(cancel_, &QPushButton::clicked, this, &WorkWindow::OnCancel);
    // The owner's frame is read once, here. Moving the owner afterwards does not change where
    // Place puts this window.
    const QWidget* owner = parent ? parent : Services().MainWindow();
    if (owner)
        ownerRect_ = WindowFrameAround(*owner);
}

// ParentCorner falls back to the corner of the screen when no owner was found. The size is settled
// first, as both the centring and the corner depend on it.
void WorkWindow::Place(ProgressPlacement placement)
{
    adjustSize();
    const QRect desktop = screen()->geometry();
    if (placement == ProgressPlacement::Centre) {
        CentreWindow(ownerRect_.value_or(desktop), *this);
        return;
    }
    const bool onParent = placement == ProgressPlacement::ParentCorner && ownerRect_;
    const QPoint corner =
        onParent ? ownerRect_->bottomRight() : desktop.bottomRight() - QPoint(0, kTaskBarHeight);
    // On a 1920 by 1080 screen the corner is (1919, 1049). A window of 400 by 120 has its own
    // bottom right at (399, 119), so it moves to (1520, 930).
    move(corner - rect().bottomRight());
}

void WorkWindow::ShowUnlessCancelled()
{
    if (!cancelled_ && !isVisible())
        show();
}

bool WorkWindow::PumpWithCancel(bool watchEsc)
{
    if (cancelled_)
        return false;
    // The filter sits on the application, so it sees keys meant for any window, but only for the
    // length of this pump.
    if (watchEsc)
        qApp->installEventFilter(this);
    PumpMessages();
    qApp->removeEventFilter(this);
    return !cancelled_;
}

// Calls OnCancel without asking whether the button is enabled, unlike reject. That is how Escape
// stops a KtProcessWnd, whose button is disabled. Returning true keeps the key from the widget it
// was meant for.
bool WorkWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
        return QDialog::eventFilter(watched, event);
    OnCancel();
    return true;
}

void WorkWindow::OnCancel()
{
    cancelled_ = true;
    hide();
}

// QDialog comes here for its own Escape handling and for the close box. With the button disabled
// nothing happens and the window stays open.
void WorkWindow::reject()
{
    if (cancel_->isEnabled())
        OnCancel();
}

KtProgressWnd::KtProgressWnd(QWidget* parent, const QString& title, bool cancelDisabled)
    : WorkWindow(parent, title, cancelDisabled), caption_(title.isEmpty() ? u"Progress"_s : title)
{
    setWindowTitle(caption_);
    Place(ProgressPlacement::Centre);
}

void KtProgressWnd::OnCancel()
{
    WorkWindow::OnCancel();
    ActivateWindow(Services().MainWindow());
}

void KtProgressWnd::BeginModal(ProgressPlacement placement)
{
    // Qt applies a new modality only when a window is next shown, hence the hiding first. The
    // window is shown with show, not exec, so the caller goes on with its work.
    hide();
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_ShowWithoutActivating, false);
    Place(placement);
    ShowUnlessCancelled();
}

void KtProgressWnd::SetBounds(int lower, int upper, int step)
{
    lower_ = lower;
    upper_ = upper;
    step_ = step;
    bar_->setRange(lower, upper);
}

int KtProgressWnd::SetProgress(int position)
{
    ShowUnlessCancelled();
    // The upper end is never below the lower one, as std::clamp requires. Only the shown value is
    // limited: position_ keeps what the caller gave, and Advance counts on from there.
    const int shown = std::clamp(position, lower_, std::max(lower_, upper_));
    bar_->setValue(shown);
    // With bounds 10 and 60, position 35 gives 25 * 100 / 50 = 50 percent. An empty range gives 0
    // instead of dividing by zero, and 64 bits keep the product from overflowing.
    const qint64 percent = lower_ < upper_ ? (qint64{shown} - lower_) * 100 / (qint64{upper_} - lower_) : 0;
    setWindowTitle(lower_ == kNoPercentage ? caption_
                                           : u"%1 [%2%]"_s.arg(caption_, QString::number(percent)));
    return std::exchange(position_, position);
}

void KtProgressWnd::SetMessage(const QString& text)
{
    text_->setText(text);
}

KtProcessWnd::KtProcessWnd(QWidget* parent, const QString& title, const QString& firstLine,
                           const QColor& background, ProgressPlacement placement)
    : WorkWindow(parent, title, true), firstLine_(firstLine)
{
    if (background.isValid())
        setPalette(QPalette(palette().color(QPalette::Button), background));
    // An empty range makes QProgressBar show a busy indicator instead of a share of the work.
    bar_->setRange(0, 0);
    SetLine(firstLine);
    Place(placement);
    show();
}

bool KtProcessWnd::ShowText(const QString& text)
{
    ShowUnlessCancelled();
    SetLine(firstLine_ + u'\n' + text);
    return PumpWithCancel();
}

void KtProcessWnd::SetLine(const QString& text)
{
    text_->setText(text);
}

} // namespace kestrane
