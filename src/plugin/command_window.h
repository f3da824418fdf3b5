/// Where the drawing host and the main program meet: it receives the requests, sends the notices, and
/// owns what outlives a request.
#pragma once

#include "platform/messenger.h"
#include "plugin/cad/editor/document_session.h"
#include "plugin/input/user_input.h"
#include "plugin/plugin_state.h"
#include "records/link_page.h"
#include "records/link_request.h"
#include "records/program_message.h"

#include <QObject>

#include <chrono>
#include <memory>

namespace kestrane {

class ClickHandler;
class CommandBarSlot;
class CPreviewWnd;
class DrawingOpener;
class HostFrame;
class PaletteKeeper;
class ProgramWatch;
class ProgressDisplay;
class XTAGReactor;

/// What a run of the host command "LkCommand" is for.
enum class HostTask { None, CallBack, DoubleClick, RightClick, OpenDrawing };
enum class Delivery { Send, Post };

/// It is a `QObject` so that deferred work dies with it.
class XCommandWnd : public QObject {
public:
    XCommandWnd(Editor& host, const QString& pluginFolder);
    ~XCommandWnd() override;

    Editor& editor;
    PluginState state;
    UserInput input;
    DocumentSession documents;
    /// May be null.
    std::unique_ptr<CPreviewWnd> preview;

    HostFrame& Frame() const { return *frame_; }
    XTAGReactor& TagReactor() const { return *tagReactor_; }
    ProgramWatch& Program() const { return *program_; }
    PaletteKeeper& Palette() const { return *palette_; }
    CommandBarSlot& CommandBar() const { return *commandBar_; }
    ClickHandler& Clicks() const { return *clicks_; }
    /// The `ReadProgress` for long readings.
    ProgressDisplay& Progress() const { return *progress_; }

    EndpointToken Token() const { return endpoint_.Token(); }
    /// The sender of the last request.
    EndpointToken Partner() const { return partner_; }
    bool HasPartner() const { return IsEndpointAlive(partner_); }
    /// A drawing is open, and no host command runs.
    bool IsIdle() const;

    // What requests leave to be done later.
    void RegenSoon();
    /// "$NEW$" asks for a new drawing.
    void OpenDrawingSoon(const QString& path);
    /// Until the next request, a run of the host command calls the main program back.
    void KeepCallbackPending();
    bool IsCallbackPending() const;
    /// Holds a prompt open for so many milliseconds, so that the host shows what was drawn. Nothing for 0.
    void ContinuePrompt(int delay);
    bool IsOwnEscape() const { return ownEscape_; }

    // The host command.
    /// Types it, to carry out `task`.
    void StartHostCommand(HostTask task, bool cancelFirst = true);
    void RunHostCommand();

    // Telling the main program.
    /// A target of None is the partner.
    void Notify(EndpointToken target, LinkNotice notice, Delivery delivery);
    void NotifyCommand(int number);
    void NotifyDocument(DrawingEvent event);
    /// Hands over the links of the members that the user erased, once the host is idle.
    void FlushPendingHandles();

private:
    qint64 OnMessage(const PeerMessage& message);
    qint64 OnRequest(EndpointToken sender, LinkRequest code);
    void OnCopyData(CopyDataKind kind, const QString& text);
    void ExecuteRequest(LinkRequest code);
    void AnswerAndNotify(int result);
    UcTypedBuffer ReadRequest();
    void RunTask(HostTask task);

    std::unique_ptr<HostFrame> frame_;
    Endpoint endpoint_;
    LinkPage page_;
    EndpointToken partner_ = EndpointToken::None;
    /// The code under execution, or that of a call-back which is kept pending.
    int currentRequest_;
    /// Apart from `currentRequest_`, so that a request which comes before the command starts cannot undo it.
    HostTask typedTask_ = HostTask::None;
    bool ownEscape_ = false;

    std::unique_ptr<XTAGReactor> tagReactor_;
    std::unique_ptr<ProgramWatch> program_;
    std::unique_ptr<PaletteKeeper> palette_;
    std::unique_ptr<CommandBarSlot> commandBar_;
    std::unique_ptr<ClickHandler> clicks_;
    std::unique_ptr<ProgressDisplay> progress_;
    std::unique_ptr<DrawingOpener> opener_;
};

} // namespace kestrane
