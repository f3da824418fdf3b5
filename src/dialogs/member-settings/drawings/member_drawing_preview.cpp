/*
 * Publishes a page area as an endpoint that another program can draw over, then sets a preview on
 * it. `Start` tries the viewer program first when asked and falls back to the host's own preview;
 * from then on `viewer_` decides which way `Show` goes. Requests to the viewer travel through the
 * shared `viewerPage_`, which also brings the answer back. `Start` has to come before `Show`, and
 * `Stop` needs the link to remove the host's window.
 */
#include "dialogs/member-settings/drawings/member_drawing_preview.h"

#include "cadlink/window_requests.h"
#include "platform/endpoint_directory.h"
#include "platform/processes.h"
#include "platform/strings.h"
#include "records/link_args.h"
#include "records/link_request.h"
#include "records/program_message.h"
#include "records/typed_buffer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QWidget>

namespace kestrane {
namespace {

using enum LinkKey;

/// The viewer gets this long to show its window, in steps of `kViewerWaitStep` milliseconds.
constexpr int kViewerWaitTries = 10;
constexpr int kViewerWaitStep = 100;
/// What the viewer's view is asked to look like.
constexpr int kViewerViewStyle = 225;
constexpr double kViewerZoom = 0.95;
/// The host's preview shows this in place of a drawing.
const QString kNoDrawing = u"dummy"_s;

void PumpFor(int milliseconds)
{
    QElapsedTimer waited;
    waited.start();
    // One pass may return early when no events are left, so the loop goes on until the time is up.
    while (waited.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, milliseconds);
}

// Only under xcb is `winId` an X11 window number that another program can use; elsewhere 0 goes
// out.
qint64 NativeWindow(QWidget& widget)
{
    return QGuiApplication::platformName() == u"xcb" ? static_cast<qint64>(widget.winId()) : 0;
}

} // namespace

MemberDrawingPreview::MemberDrawingPreview(QWidget& area) : area_(&area) {}

MemberDrawingPreview::~MemberDrawingPreview()
{
    // Without a link only the viewer can be closed here; the host's preview has to be taken down
    // by `Stop`.
    if (viewer_ != EndpointToken::None)
        Post(viewer_, MakeMessage(ProgramMessage::Close));
}

EndpointToken MemberDrawingPreview::AreaToken() const
{
    return endpoint_ ? endpoint_->Token() : EndpointToken::None;
}

void MemberDrawingPreview::Publish()
{
    if (!area_)
        return;
    EndpointInfo info{.title = u"memberDrawingPreview"_s, .nativeWindow = NativeWindow(*area_),
                      .visible = area_->isVisible()};
    // The first call makes the endpoint, and later ones update the same object instead of
    // replacing it.
    if (endpoint_)
        endpoint_->SetInfo(info);
    else
        endpoint_ = std::make_unique<Endpoint>(info, [](const PeerMessage&) { return qint64{0}; });
}

bool MemberDrawingPreview::Start(UcCadLink& link, bool throughViewer, const QString& viewerProgram)
{
    Publish();
    if (throughViewer && StartViewer(viewerProgram))
        return true;
    cadPreview_ = ShowCadPreview(link, AreaToken(), 0);
    return cadPreview_;
}

bool MemberDrawingPreview::StartViewer(const QString& program)
{
    // The viewer takes our number as its title, and is found among our children by it.
    const QString title = QString::number(ToNumber(AreaToken()));
    if (!StartProgram(program, {u'"' + title + u'"'}))
        return false;
    for (int attempt = 0; attempt < kViewerWaitTries && viewer_ == EndpointToken::None; ++attempt) {
        // Events are handled while waiting; ten steps of 100 ms give the viewer about one second.
        PumpFor(kViewerWaitStep);
        viewer_ = FindChildWindow(AreaToken(), title);
    }
    if (viewer_ == EndpointToken::None || !viewerPage_.Open(viewer_)) {
        // Cleared so that `IsThroughViewer` is false and `Start` goes on to the host's preview.
        viewer_ = EndpointToken::None;
        return false;
    }
    UcTypedBuffer items;
    items.AddKeyHandle(Handle3, UcEntId{ToNumber(AreaToken())});
    items.AddKeyInt(Int15, kViewerViewStyle);
    if (AskViewer(kCreateViewerView, items)) {
        UcLinkArgs args;
        items.ReadArgs(args);
        view_ = EndpointToken{args.handle3.handle};
    }
    return true;
}

bool MemberDrawingPreview::AskViewer(LinkRequest request, UcTypedBuffer& items)
{
    // The page must be written before the message is sent and read only after it; either failure
    // ends the exchange with false.
    if (viewer_ == EndpointToken::None || !viewerPage_.WriteToPage(items, AreaToken()) ||
        !Send(viewer_, MakeMessage(AreaToken(), request)))
        return false;
    viewerPage_.ReadFromPage(items);
    UcLinkArgs args;
    items.ReadArgs(args);
    return args.result != 0;
}

bool MemberDrawingPreview::Show(UcCadLink& link, const std::optional<QString>& path)
{
    if (IsThroughViewer()) {
        if (view_ == EndpointToken::None)
            return false;
        UcTypedBuffer items;
        if (path) {
            items.AddKeyString(Text1, *path);
            items.AddKeyDouble(Real9, kViewerZoom);
        }
        return AskViewer(path ? LinkRequest::OpenDrawing : LinkRequest::ApplyEnvironment, items);
    }
    return cadPreview_ && ShowPreviewDrawing(link, path.value_or(kNoDrawing));
}

void MemberDrawingPreview::Stop(UcCadLink& link)
{
    if (cadPreview_)
        ShowCadPreview(link, EndpointToken::None);
    cadPreview_ = false;
    if (viewer_ != EndpointToken::None)
        Post(viewer_, MakeMessage(ProgramMessage::Close));
    // With both tokens cleared, a second call and the destructor post nothing more.
    viewer_ = view_ = EndpointToken::None;
}

} // namespace kestrane
