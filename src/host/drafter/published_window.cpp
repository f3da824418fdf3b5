/*
 * Shows the window to other programs as two endpoints, a frame and a command line that is its
 * child. Messages arrive in the two handlers, which answer 1 for what they acted on and 0 for the
 * rest; text for the command line goes into the editor's queue.
 */
#include "host/drafter/published_window.h"

#include "host/editor/editor.h"

#include <QGuiApplication>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace drafter {

namespace {

qint64 NativeWindowOf(QWidget& window)
{
    // Only X11 lets another process raise a window by its number.
    return QGuiApplication::platformName() == u"xcb" ? static_cast<qint64>(window.winId()) : 0;
}

} // namespace

PublishedWindow::PublishedWindow(QWidget& window, Editor& editor) : window_(window), editor_(editor)
{
    frame_ = std::make_unique<kestrane::Endpoint>(
        FrameInfo(), [this](const kestrane::PeerMessage& message) { return OnFrameMessage(message); });
    // Made after the frame, whose token it names as its parent.
    commandLine_ = std::make_unique<kestrane::Endpoint>(
        kestrane::EndpointInfo{.title = kCommandLineEndpointTitle.toString(), .parent = frame_->Token(), .visible = true},
        [this](const kestrane::PeerMessage& message) { return OnCommandLineMessage(message); });
    // The frame's info holds the window's title, so a change of title sends the info anew.
    connect(&window_, &QWidget::windowTitleChanged, this, [this] { frame_->SetInfo(FrameInfo()); });
}

PublishedWindow::~PublishedWindow() = default;

kestrane::EndpointInfo PublishedWindow::FrameInfo() const
{
    return {.title = window_.windowTitle(), .nativeWindow = NativeWindowOf(window_), .visible = true};
}

qint64 PublishedWindow::OnFrameMessage(const kestrane::PeerMessage& message)
{
    if (message.id != kestrane::kRaiseWindowMessage)
        return 0;
    // Raising and activating leave a minimized window minimized, so it is restored first.
    if (window_.isMinimized())
        window_.showNormal();
    window_.raise();
    window_.activateWindow();
    return 1;
}

qint64 PublishedWindow::OnCommandLineMessage(const kestrane::PeerMessage& message)
{
    if (message.id != kCopyDataMessage || message.text.isEmpty())
        return 0;
    // Typed input: a blank or a line feed in the text is Enter, as in queued text.
    editor_.Queue(message.text);
    return 1;
}

} // namespace drafter
