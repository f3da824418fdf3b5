/// Where the drawing host and the main program meet: it receives the requests, sends the notices, runs
/// the deferred work of the plug-in, and owns what outlives a request.
#pragma once

#include "platform/messenger.h"
#include "plugin/cad/editor/document_session.h"
#include "plugin/host_frame.h"
#include "plugin/input/user_input.h"
#include "plugin/plugin_state.h"
#include "records/link_page.h"
#include "records/link_request.h"
#include "records/program_message.h"

#include <QObject>

#include <map>
#include <memory>
#include <vector>

class QTimer;

namespace kestrane {

class ClickHandler;
class CommandBarSlot;
class CPreviewWnd;
class XCommandBar;
class ProgramWatch;
class PauseLine;
class ProgressDisplay;
class XTAGReactor;

/// The deferred work of the window, by the numbers that the timers have always had.
enum class WindowTimer : int {
    CursorGuard = 100,
    Regen = 110,
    OpenDrawing = 120,
    FunctionKey = 130,
    PaletteWatch = 200,
    FlushHandles = 250,
    AutoStart = 300,
    Restart = 400,
    ProgramWatch = 500,
    PickFirst = 600,
    FocusFrame = 700,
    EndPrompt = 800,
    RestoreMenu = 900,
};

enum class Delivery { Send, Post };

/// The codes that the request window keeps as its current one besides real requests.
inline constexpr int kNoRequest = -1;
inline constexpr int kCallBackCode = static_cast<int>(LinkNotice::CallBack);
inline constexpr int kProgramStarted = 0;

/// The text that runs the plug-in's host command on the command line.
inline const QString kHostCommandText = QStringLiteral("LkCommand ");

/// It is a `QObject` so that deferred work dies with it.
class XCommandWnd : public QObject {
public:
    XCommandWnd(drafter::Editor& host, const QString& pluginFolder);
    ~XCommandWnd() override;

    drafter::Editor& editor;
    /// Without a trailing slash.
    const QString pluginFolder;
    PluginState state;
    UserInput input;
    DocumentSession documents;
    /// May be null.
    std::unique_ptr<CPreviewWnd> preview;

    HostFrame& Frame() const { return *frame_; }
    ProgramWatch& Program() const { return *program_; }
    XTAGReactor& TagReactor() const { return *tagReactor_; }
    XCommandBar& Palette() const { return *palette_; }
    CommandBarSlot& CommandBar() const { return *commandBar_; }
    ClickHandler& Clicks() const { return *clicks_; }
    /// The `ReadProgress` for long readings.
    ProgressDisplay& Progress() const { return *progress_; }

    EndpointToken Token() const { return endpoint_.Token(); }
    /// The sender of the last request.
    EndpointToken Partner() const { return partner_; }
    bool HasPartner() const { return IsEndpointAlive(partner_); }
    /// Until the next request, as when a new program starts in place of one that is gone.
    void ForgetPartner() { partner_ = EndpointToken::None; }
    /// The callback window, or else the partner.
    EndpointToken NoticeTarget() const;
    /// A drawing is open.
    bool HasDrawing() const;
    /// A drawing is open and no host command runs.
    bool IsIdle() const { return HasDrawing() && state.commands.IsEmpty(); }

    int CurrentRequest() const { return currentRequest_; }
    void SetCurrentRequest(int code) { currentRequest_ = code; }

    // Deferred work.
    void StartTimer(WindowTimer timer, int milliseconds);
    void StopTimer(WindowTimer timer);
    bool IsTimerActive(WindowTimer timer) const;
    /// Runs the work of a timer now, as its time-out would.
    void OnTimer(WindowTimer timer);

    void RegenSoon();
    /// "$NEW$" asks for a new drawing.
    void OpenDrawingSoon(const QString& path);
    /// Holds a prompt open for so many milliseconds, so that the host shows what was drawn. Nothing for 0.
    /// A pause that follows another in the same host command, with nothing printed between them, is over
    /// with it: the history keeps one line.
    void ContinuePrompt(int delay);

    // The host command.
    /// Types it, after cancelling the running command when asked; it then carries out `code`. What was
    /// started and has not run yet stays: the host command that runs next carries out each, in order.
    void StartHostCommand(int code, bool cancelFirst = true);
    /// The work of "LkCommand".
    void RunHostCommand();
    /// The program has left a command for the host command (request 1208): Enter in the host runs it, and
    /// again, until the user presses Escape or the program has nothing left to run.
    void ArmCallBack();
    void DisarmCallBack();
    /// Carries out a request, or one of the codes that the host command runs. Answers 1 when an answer was
    /// written, 0 when it could not be.
    int ExecuteRequest(int code);

    // Telling the main program.
    /// A target of None is the partner. The answer of a sent notice; 0 for a posted one or a peer that is
    /// gone.
    qint64 Notify(EndpointToken target, LinkNotice notice, Delivery delivery);
    void NotifyCommand(int number);
    void NotifyDocument(DrawingEvent event);
    /// Leaves the items in the page and asks the partner, with a code of its own, to take them.
    void HandOver(const UcTypedBuffer& items, int code);
    /// Answers a request with only a result, and tells the partner that it ended.
    void AnswerAndNotify(int result);
    /// Hands over the handles that wait, once the host is idle.
    void FlushPendingHandles();

    /// Sees each key in the drawing window first; true keeps it from the host.
    bool KeyFilter(Qt::Key key);
    /// Drops a half-composed syllable, when the main program asked for it.
    void ResetInputMethod();
    /// Puts SHORTCUTMENU back as it was before the plug-in changed it.
    void RestoreShortcutMenu();

private:
    qint64 OnMessage(const PeerMessage& message);
    qint64 OnRequest(EndpointToken sender, int code);
    void OnCopyData(CopyDataKind kind, const QString& text);
    qint64 ShowDialog();
    void PlacePreview();
    void OpenPendingDrawing();
    void RunHostWork(int code);
    void OpenDrawingInCommand();
    void GuardCursor();
    void WatchPalette();

    std::unique_ptr<HostFrame> frame_;
    Endpoint endpoint_;
    LinkPage page_;
    EndpointToken partner_ = EndpointToken::None;
    /// The code under execution.
    int currentRequest_ = kNoRequest;
    /// What the host commands typed and not yet run are to carry out, each code once. Kept apart from the
    /// current request, which every request of the program sets and clears.
    std::vector<int> hostWork_;
    bool callBackArmed_ = false;
    /// The drawing that request 1206 asked for, and how often it was looked for.
    QString pendingDrawing_;
    int openAttempts_ = 0;

    std::map<WindowTimer, QTimer*> timers_;
    std::unique_ptr<ProgramWatch> program_;
    std::unique_ptr<XTAGReactor> tagReactor_;
    std::unique_ptr<XCommandBar> palette_;
    std::unique_ptr<CommandBarSlot> commandBar_;
    std::unique_ptr<ClickHandler> clicks_;
    std::unique_ptr<ProgressDisplay> progress_;
    std::unique_ptr<PauseLine> pauseLine_;
};

} // namespace kestrane
