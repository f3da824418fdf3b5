#include "plugin/host_frame.h"

#include "host/editor/editor.h"
#include "host/editor/frame.h"

#include <QGuiApplication>
#include <QWidget>

namespace kestrane {
namespace {

qint64 AnswerNothing(const PeerMessage&)
{
    return 0;
}

} // namespace

qint64 ShareableWindow(QWidget* widget)
{
    // Only X11 lets another process embed or raise a window by its number.
    if (!widget || QGuiApplication::platformName() != u"xcb")
        return 0;
    return static_cast<qint64>(widget->winId());
}

HostFrame::HostFrame(drafter::Editor& editor) : editor_(editor), frame_(FrameInfo(true), AnswerNothing)
{
    Refresh();
}

HostFrame::~HostFrame() = default;

QWidget* HostFrame::Window() const
{
    drafter::Frame* frame = editor_.Windows();
    return frame ? frame->Window() : nullptr;
}

EndpointInfo HostFrame::FrameInfo(bool enabled) const
{
    QWidget* window = Window();
    return {.title = window && !window->windowTitle().isEmpty() ? window->windowTitle()
                                                                : kHostFrameTitle.toString(),
            .parent = EndpointToken::None,
            .nativeWindow = ShareableWindow(window),
            .visible = window ? window->isVisible() : true,
            .enabled = enabled};
}

void HostFrame::SetEnabled(bool enabled)
{
    if (QWidget* window = Window())
        window->setEnabled(enabled);
    frame_.SetInfo(FrameInfo(enabled));
}

void HostFrame::BringToFront()
{
    if (QWidget* window = Window()) {
        if (window->isMinimized())
            window->showNormal();
        window->raise();
        window->activateWindow();
    }
    if (drafter::Frame* frame = editor_.Windows())
        frame->TakeFocus();
}

void HostFrame::Refresh()
{
    const drafter::Document* current = editor_.Docs().Current();
    if (current != viewDocument_)
        view_.reset();
    viewDocument_ = current;
    if (!current)
        return;
    if (!view_) {
        drafter::Frame* frame = editor_.Windows();
        view_ = std::make_unique<Endpoint>(
            EndpointInfo{.title = kDrawingViewTitle.toString(),
                         .parent = Token(),
                         .nativeWindow = ShareableWindow(frame ? frame->View() : nullptr),
                         .visible = true},
            AnswerNothing);
    }
}

} // namespace kestrane
