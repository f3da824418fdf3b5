/*
 * Keeps a dock pane in the host's window and an endpoint through which other programs find it.
 * CreatePalette must come first: it builds the pane, publishes the endpoint and starts the timers.
 * PlaceWindow then records the main program's window and, where the platform allows, embeds it,
 * while ClearHostedWindow puts a notice in its place. Changes to visibility or the enabled state
 * made here are published again, so the endpoint's description follows the pane.
 */
#include "plugin/ui/palette.h"

#include "host/editor/frame.h"
#include "platform/endpoint_directory.h"
#include "plugin/cad/editor/command_line.h"
#include "plugin/command_window.h"
#include "plugin/host_frame.h"
#include "plugin/module/program_watch.h"

#include <QDockWidget>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>
#include <QWindow>

namespace kestrane {
namespace {

constexpr int kPaletteSize = 230;
constexpr int kLargeScreenExtra = 20;
constexpr double kStandardDpi = 96;
constexpr int kGuardPeriod = 2000;
constexpr int kFlushPeriod = 1000;
constexpr int kWatchPeriod = 1000;
constexpr int kWordMargin = 12;
/// What the pane says once the main program that lived in it has ended.
constexpr QStringView kProgramEndedText =
    u"메인 프로그램이 종료되었습니다.\n\n명령행에 qtv를 입력하면 다시 시작합니다.";

// 230 at up to 96 dpi or when no screen is known, 250 above that.
int PaletteSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen && screen->logicalDotsPerInchX() > kStandardDpi ? kPaletteSize + kLargeScreenExtra
                                                                  : kPaletteSize;
}

} // namespace

XCommandBar::XCommandBar(XCommandWnd& window) : window_(window) {}

// The host's window may have destroyed the dock already; the guarded pointer is then null and the
// delete does nothing.
XCommandBar::~XCommandBar()
{
    delete dock_.data();
}

void XCommandBar::CreatePalette()
{
    // Existence is judged by the endpoint, not the dock, so a second call does nothing even when
    // the host has no window and no dock was made.
    if (Exists())
        return;
    drafter::Editor& editor = window_.editor;
    if (editor.Variables().GetAs<int>(u"LOCKUI"_s).value_or(0) != 0)
        editor.Variables().Set(u"LOCKUI"_s, 0);
    if (drafter::Frame* frame = editor.Windows()) {
        dock_ = frame->AddPalette(kPaletteTitle);
        const int size = PaletteSize();
        dock_->resize(size, size);
        if (auto* window = qobject_cast<QMainWindow*>(frame->Window()))
            window->resizeDocks({dock_.data()}, {size}, Qt::Horizontal);
        QObject::connect(dock_, &QDockWidget::topLevelChanged, [this] { NotifyDockState(); });
    }
    // Publishing comes before ShowPane, which updates an endpoint but doesn't create one.
    Publish();
    ShowPane(false);
    FocusCadFrame(editor);
    // Runs the guard once right away, since the timer started next first fires only after its
    // period.
    window_.OnTimer(WindowTimer::CursorGuard);
    window_.StartTimer(WindowTimer::CursorGuard, kGuardPeriod);
    window_.StartTimer(WindowTimer::FlushHandles, kFlushPeriod);
    window_.StartTimer(WindowTimer::PaletteWatch, kWatchPeriod);
}

void XCommandBar::Publish()
{
    EndpointInfo info{.title = kPaletteTitle,
                      .parent = window_.Frame().Token(),
                      .nativeWindow = ShareableWindow(dock_),
                      .visible = IsVisible(),
                      .enabled = enabled_};
    // Updating the endpoint in place keeps its token, which other programs may already hold as the
    // address of the pane. The handler answers 0 to whatever message arrives.
    if (endpoint_)
        endpoint_->SetInfo(info);
    else
        endpoint_ = std::make_unique<Endpoint>(info, [](const PeerMessage&) { return qint64{0}; });
}

void XCommandBar::PlaceWindow(EndpointToken hosted)
{
    // The token is kept even if embedding isn't possible, because dock notices and the test for a
    // living program rely on it.
    hosted_ = hosted;
    if (const std::optional<EndpointInfo> info = GetEndpointInfo(hosted))
        Embed(info->nativeWindow);
}

void XCommandBar::Embed(qint64 nativeWindow)
{
    // Embedding is tried only under X11. Elsewhere the pane keeps its content and hostedWindow_
    // stays null, which turns FitHostedWindow into a no-op.
    if (!dock_ || nativeWindow == 0 || QGuiApplication::platformName() != u"xcb")
        return;
    if (QWindow* foreign = QWindow::fromWinId(static_cast<WId>(nativeWindow))) {
        QWidget* container = QWidget::createWindowContainer(foreign, dock_);
        // A foreign window tells the layout nothing of its size: the pane keeps its own width.
        container->setMinimumWidth(PaletteSize());
        // Removes the earlier container or the notice left by ClearHostedWindow. A container owns
        // its foreign window object, so hostedWindow_ can become null here and is set only
        // afterwards.
        delete dock_->widget();
        dock_->setWidget(container);
        container->show();
        hostedWindow_ = foreign;
    }
}

void XCommandBar::FitHostedWindow()
{
    if (!hostedWindow_ || !dock_ || !dock_->isVisible())
        return;
    // The place that the container gave the window, which the window's own program may have changed since:
    // given again unchanged it would be taken for the window's place and not sent.
    const QRect fitted = hostedWindow_->geometry();
    if (fitted.isEmpty())
        return;
    // A 230 by 600 window is set to 231 by 601 and then back, so that both calls carry a real
    // change.
    hostedWindow_->setGeometry(fitted.adjusted(0, 0, 1, 1));
    hostedWindow_->setGeometry(fitted);
}

// A recorded token isn't enough: it stays set after the program has ended, until ClearHostedWindow
// resets it.
bool XCommandBar::HasHostedWindow() const
{
    return hosted_ != EndpointToken::None && IsEndpointAlive(hosted_);
}

void XCommandBar::ClearHostedWindow()
{
    hosted_ = EndpointToken::None;
    if (!dock_)
        return;
    // Deleting the container also deletes the window object inside it, which sets hostedWindow_ to
    // null.
    delete dock_->widget();
    // The pane stays where the user put it, and tells why it is empty.
    auto* word = new QLabel(kProgramEndedText.toString(), dock_);
    word->setObjectName(u"programEnded"_s);
    word->setWordWrap(true);
    word->setAlignment(Qt::AlignCenter);
    word->setMargin(kWordMargin);
    dock_->setWidget(word);
}

bool XCommandBar::IsVisible() const
{
    // The dock is asked directly because the user can close it without going through ShowPane;
    // visible_ answers only when there is no dock.
    return dock_ ? dock_->isVisible() : visible_;
}

bool XCommandBar::IsFloating() const
{
    return dock_ && dock_->isFloating();
}

void XCommandBar::ShowPalette(bool show)
{
    if (Exists()) {
        // The main program's command window, wherever it hangs among the endpoints.
        const EndpointToken command =
            hosted_ != EndpointToken::None ? hosted_ : FindChildWindow(Token(), kHostedWindowPattern);
        const std::optional<EndpointInfo> info = GetEndpointInfo(command);
        // Dropping the pattern's "*" leaves the prefix, so "QTV_COMMAND0" matches and
        // "QTV_COMMAND1" doesn't. On a match the pane stays as it is, whether it was to be shown
        // or hidden, but the notice is still sent.
        if (info && info->title.startsWith(kHostedWindowPattern.chopped(1)) && info->title.endsWith(u'0')) {
            window_.Notify(EndpointToken::None, LinkNotice::PaletteShown, Delivery::Send);
            return;
        }
        ShowPane(show);
    }
    if (show) {
        NotifyDockState();
        window_.Notify(EndpointToken::None, LinkNotice::PaletteShown, Delivery::Send);
    }
    FocusCadFrame(window_.editor);
}

void XCommandBar::ShowPane(bool show)
{
    visible_ = show;
    if (dock_)
        dock_->setVisible(show);
    // Must follow setVisible, because FitHostedWindow returns at once while the dock is hidden.
    if (show)
        FitHostedWindow();
    if (endpoint_)
        Publish();
}

void XCommandBar::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    if (dock_)
        dock_->setEnabled(enabled);
    if (endpoint_)
        Publish();
}

// Sends 1 for docked and 0 for floating, both when the user docks or detaches the pane and when
// ShowPalette shows it. Without a dock the answer is 1, as IsFloating is then false.
void XCommandBar::NotifyDockState()
{
    if (hosted_ == EndpointToken::None)
        return;
    Send(hosted_, MakeMessage(ProgramMessage::DockState, ToNumber(Token()), IsFloating() ? 0 : 1));
}

} // namespace kestrane
