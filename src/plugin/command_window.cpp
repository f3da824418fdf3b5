/*
 * Links the drawing editor to a partner program that sends numbered requests to a hidden message
 * window. Small requests are answered inside OnMessage, larger ones go through ExecuteRequest, and
 * work that must run as an editor command is queued by StartHostCommand until RunHostCommand picks
 * it up. Arguments and answers travel through the shared page_, so an answer is written there
 * before the other side is told of it. Notices go the other way, to partner_ or to a callback
 * window where one is set. Named timers drive whatever has to wait: opening a drawing, ending a
 * pause, restoring editor variables and watching the program.
 */
#include "plugin/command_window.h"

#include "host/editor/document.h"
#include "host/editor/frame.h"
#include "platform/prompts.h"
#include "plugin/cad/editor/command_line.h"
#include "plugin/input/point_prompts.h"
#include "plugin/input/selections.h"
#include "plugin/module/click_handler.h"
#include "plugin/module/host_commands.h"
#include "plugin/module/program_watch.h"
#include "plugin/pause_line.h"
#include "plugin/requests/executor.h"
#include "plugin/takeoff/building_data.h"
#include "plugin/takeoff/tag_reactor.h"
#include "plugin/ui/command_bar.h"
#include "plugin/ui/palette.h"
#include "plugin/ui/preview_window.h"
#include "plugin/ui/progress_display.h"
#include "records/ent_file.h"
#include "records/exchange_folder.h"
#include "records/typed_buffer.h"

#include <QCoreApplication>
#include <QTimer>

namespace kestrane {
namespace {

// StartTimer makes these fire until stopped, and every other timer single-shot. OnTimer asks the
// same list, so a timer added here needs no second change.
constexpr WindowTimer kRepeatingTimers[] = {WindowTimer::CursorGuard, WindowTimer::PaletteWatch,
                                            WindowTimer::FlushHandles, WindowTimer::ProgramWatch};

// The int delays are milliseconds, as QTimer takes them.
constexpr int kRegenDelay = 200;
constexpr int kFirstOpenDelay = 500;
constexpr int kNextOpenDelay = 300;
// The opening command itself counts as the first attempt, so at most nine looks for the drawing
// follow it.
constexpr int kMostOpenAttempts = 10;
constexpr int kFunctionKeyDelay = 100;
// Code of F1; the codes run on from it, so F24 is 135.
constexpr int kFirstFunctionKey = 112;
// CURSORSIZE or PICKBOX below this counts as shrunk, and GuardCursor then puts the saved sizes
// back.
constexpr int kSmallestCursor = 2;
constexpr std::chrono::milliseconds kProgramGrace{2500};

// Stands in pendingDrawing_ where a path would, and asks for a new document instead of an existing
// file.
const QString kNewDrawing = QStringLiteral("$NEW$");
const QString kContinuePrompt = QStringLiteral("\n>> Continue:");
/// Ends the pause that a finished drawing leaves open: the command is done, not cancelled.
const QString kFinishedWord = QStringLiteral("완료");

bool IsRepeating(WindowTimer timer)
{
    return std::ranges::find(kRepeatingTimers, timer) != std::end(kRepeatingTimers);
}

// A variable without an int value reads as 0. RunHostWork then takes dynamic input as off, and
// GuardCursor takes the cursor as shrunk.
int GetInt(const drafter::Editor& editor, const QString& name)
{
    return editor.Variables().GetAs<int>(name).value_or(0);
}

void SetInt(drafter::Editor& editor, const QString& name, int value)
{
    editor.Variables().Set(name, value);
}

} // namespace

// endpoint_ takes frame_->Token() as its parent, so the class must declare frame_ before
// endpoint_: members are initialised in the order of declaration, whatever the order of this list.
XCommandWnd::XCommandWnd(drafter::Editor& host, const QString& folder)
    : editor(host), pluginFolder(folder), input(host), documents(host),
      frame_(std::make_unique<HostFrame>(host)),
      endpoint_({.title = kRequestWindowTitle.toString(), .parent = frame_->Token(), .visible = false},
                [this](const PeerMessage& message) { return OnMessage(message); })
{
    // The page and the exchange folder both take this window's token, so neither can be set up
    // before endpoint_ exists.
    page_.Open(Token());
    UseExchangeFolderOf(Token());
    program_ = std::make_unique<ProgramWatch>(*this);
    tagReactor_ = std::make_unique<XTAGReactor>(this);
    palette_ = std::make_unique<XCommandBar>(*this);
    commandBar_ = std::make_unique<CommandBarSlot>(*this);
    clicks_ = std::make_unique<ClickHandler>(*this);
    pauseLine_ = std::make_unique<PauseLine>(host);
    progress_ = std::make_unique<ProgressDisplay>();
}

XCommandWnd::~XCommandWnd()
{
    // Timers stop first, because a timeout runs OnTimer, which reaches into program_, palette_ and
    // clicks_ while these are being taken down. The timers themselves are children of this object
    // and are deleted with it.
    for (auto& [id, timer] : timers_)
        timer->stop();
    palette_->ShowPalette(false);
    // The program is told to close first, so that it keeps its settings; only one that hangs is ended.
    if (HasDrawing())
        program_->EndProgram(kProgramGrace);
    commandBar_->CloseCommandBar();
    tagReactor_->Detach(nullptr);
    // Released in the body, while frame_, whose window it was placed in, still exists.
    preview.reset();
}

// A callback window, once set, takes precedence over the partner that sent the last request.
EndpointToken XCommandWnd::NoticeTarget() const
{
    return state.callbackWindow != EndpointToken::None ? state.callbackWindow : partner_;
}

// Both uses of editor.Doc() in NotifyDocument are guarded by this.
bool XCommandWnd::HasDrawing() const
{
    return editor.Docs().Current() != nullptr;
}

// --- Messages ---------------------------------------------------------------------------------------

qint64 XCommandWnd::OnMessage(const PeerMessage& message)
{
    // The value returned is the reply to a sender that waits. For a Link message, wParam carries
    // the sender's token and lParam the request code.
    switch (static_cast<ProgramMessage>(message.id)) {
    case ProgramMessage::Link:
        return OnRequest(EndpointToken{message.wParam}, static_cast<int>(message.lParam));
    case ProgramMessage::CopyData:
        OnCopyData(static_cast<CopyDataKind>(message.lParam), message.text);
        return 0;
    case ProgramMessage::Attach:
        // Without the mark in wParam the message changes nothing, and the reply is 0 either way.
        if (message.wParam == kValueMark)
            state.settings.autoStart = message.lParam != 0;
        return 0;
    case ProgramMessage::QueryLogin:
        return program_->OnQueryLogin();
    case ProgramMessage::RestartProgram:
        program_->OnRestartProgram();
        return 0;
    default:
        return 0;
    }
}

namespace {

bool IsCallBack(int code)
{
    return code == static_cast<int>(LinkRequest::CallBack) ||
           code == static_cast<int>(LinkRequest::CancelAndCallBack);
}

} // namespace

qint64 XCommandWnd::OnRequest(EndpointToken sender, int code)
{
    // The latest sender becomes the partner even if its request is refused below, so that the
    // refusal reaches it.
    partner_ = sender;
    frame_->Refresh();
    // A call-back comes even without a drawing: the program's window that waits for it must be able to
    // end, and whatever it then asks of the drawing is refused below.
    if (IsCallBack(code)) {
        // A step asked for once takes the place of one that was armed to repeat.
        DisarmCallBack();
        // Queued as host command work rather than run here. The two call-back codes differ just in
        // whether the running command is cancelled first, so both are queued under the same
        // kCallBackCode.
        StartHostCommand(kCallBackCode, code == static_cast<int>(LinkRequest::CancelAndCallBack));
        return 0;
    }
    if (!HasDrawing()) {
        AnswerAndNotify(0);
        return 0;
    }
    switch (static_cast<LinkRequest>(code)) {
    case LinkRequest::GetHostPath: {
        // The path is left on the page; the 1 returned tells the sender merely that it can be read
        // there.
        UcTypedBuffer answer;
        answer.AddKeyInt(LinkKey::Result, 1);
        answer.AddKeyString(LinkKey::Text1, QCoreApplication::applicationFilePath());
        page_.WriteAnswer(answer);
        return 1;
    }
    case LinkRequest::SessionStarted:
    case LinkRequest::LoggedIn:
    case LinkRequest::LoggedOut:
        currentRequest_ = code;
        return program_->OnLoginRequest(static_cast<LinkRequest>(code));
    case LinkRequest::LoggingOut:
        program_->OnLoggingOut();
        return 1;
    case LinkRequest::PlacePreview:
        PlacePreview();
        return 1;
    case LinkRequest::Ping:
    case LinkRequest::StartProgram:
        // The reply is the token of the view as a number, not a success flag.
        return ToNumber(frame_->ViewToken());
    case LinkRequest::FocusCad:
        FocusCadFrame(editor);
        AnswerAndNotify(1);
        return 0;
    case LinkRequest::ShowDialog:
        return ShowDialog();
    default:
        FocusCadFrame(editor);
        // Runs inside the message, so the sender waits until the request is done. The 0 returned
        // says nothing about success; the result is in the answer on the page.
        currentRequest_ = code;
        ExecuteRequest(code);
        return 0;
    }
}

void XCommandWnd::OnCopyData(CopyDataKind kind, const QString& text)
{
    if (kind == CopyDataKind::CancelAndType)
        SendCommandString(editor, text, true);
    else if (kind == CopyDataKind::Type)
        SendCommandString(editor, text, false);
}

// A message box returns the button chosen. A file dialog returns 1 and leaves the path on the
// page, or returns 0 when cancelled; an unknown kind also gives 0.
qint64 XCommandWnd::ShowDialog()
{
    UcTypedBuffer items;
    page_.ReadFromPage(items);
    UcLinkArgs args;
    items.ReadArgs(args);
    QWidget* owner = frame_->Window();
    switch (static_cast<CadDialogKind>(args.int7)) {
    case CadDialogKind::Message: {
        MessagePrompt prompt{.text = args.text2, .caption = args.text1, .owner = owner};
        prompt.SetStyle(args.int15);
        // z serves as a flag here: (300, 200, 1) puts the box at 300, 200, while (300, 200, 0)
        // leaves the position unset.
        if (args.point10.z != 0)
            prompt.position = QPoint(static_cast<int>(args.point10.x), static_cast<int>(args.point10.y));
        return static_cast<qint64>(CurrentPrompts().ShowMessage(prompt));
    }
    case CadDialogKind::OpenFile:
    case CadDialogKind::SaveFile: {
        const bool save = args.int7 == static_cast<int>(CadDialogKind::SaveFile);
        // text2 holds the extension, a bar and the file name: "dwg|plan.dwg" gives "dwg" and
        // "plan.dwg". Without a bar the whole text is the extension and the name is empty; further
        // bars stay in the name.
        const FilePrompt prompt{.kind = save ? FilePrompt::Kind::Save : FilePrompt::Kind::Open,
                                .defaultExtension = args.text2.section(u'|', 0, 0),
                                .fileName = args.text2.section(u'|', 1),
                                .filter = args.text1,
                                .owner = owner};
        const std::optional<QString> path = CurrentPrompts().ChoosePath(prompt);
        // After a cancel the page still holds what it held before, so the sender must check the
        // returned 0 before reading it.
        if (!path)
            return 0;
        UcTypedBuffer answer;
        answer.AddKeyInt(LinkKey::Result, 1);
        answer.AddKeyString(LinkKey::Text1, *path);
        page_.WriteAnswer(answer);
        return 1;
    }
    }
    return 0;
}

void XCommandWnd::PlacePreview()
{
    UcTypedBuffer items;
    page_.ReadFromPage(items);
    UcLinkArgs args;
    items.ReadArgs(args);
    switch (static_cast<PreviewAction>(args.int7)) {
    case PreviewAction::Place:
        // The new preview is made before the assignment lets go of the one it replaces.
        preview = CPreviewWnd::Place(EndpointToken{args.handle3.handle}, args.int5, frame_->Window());
        break;
    case PreviewAction::Remove:
        preview.reset();
        break;
    }
}

// --- The executor's frame -------------------------------------------------------------------------

int XCommandWnd::ExecuteRequest(int code)
{
    // Sent rather than posted, since the reply decides whether the step stays armed. Notify turns
    // a failed send into 0 too, so a partner that cannot be reached also disarms it.
    if (code == kCallBackCode) {
        // The program answers 0 when it had nothing to run, as when the window that armed it has closed.
        if (Notify(partner_, LinkNotice::CallBack, Delivery::Send) == 0)
            DisarmCallBack();
        return 1;
    }
    if (code == static_cast<int>(LinkNotice::DoubleClick) ||
        code == static_cast<int>(LinkNotice::RightClick)) {
        // The notice is sent, so the receiver has dealt with the click before the second that
        // leads to RestoreShortcutMenu starts to run.
        Notify(NoticeTarget(), static_cast<LinkNotice>(code), Delivery::Send);
        StartTimer(WindowTimer::RestoreMenu, 1000);
        return 1;
    }
    if (code == static_cast<int>(LinkRequest::FirstSlice) ||
        code == static_cast<int>(LinkRequest::NextSlice)) {
        // A slice is just collected: no Request is made and no answer is written for it.
        const bool collected = page_.CollectPage(code == static_cast<int>(LinkRequest::FirstSlice));
        currentRequest_ = kNoRequest;
        return collected;
    }
    UcTypedBuffer items;
    page_.ReadFromPage(items);
    // The items are moved into the request, so from here on they are to be read from there. Its
    // answer goes to the page after Execute has filled it.
    Request request(*this, static_cast<LinkRequest>(code), std::move(items));
    Execute(request);
    const bool written = page_.WriteAnswer(request.answer);
    // A message handled while Execute ran may have put its own code here, and that one must not be
    // wiped.
    if (currentRequest_ == code)
        currentRequest_ = kNoRequest;
    return written;
}

void XCommandWnd::StartHostCommand(int code, bool cancelFirst)
{
    // A code already waiting is not queued twice, but the command is typed again all the same, in
    // case the earlier one was swallowed by a prompt. A spare command finds the queue empty.
    if (std::ranges::find(hostWork_, code) == hostWork_.end())
        hostWork_.push_back(code);
    SendCommandString(editor, kHostCommandText, cancelFirst);
}

void XCommandWnd::ArmCallBack()
{
    // SetPendingRequestRepeatable is called just on a change from unarmed to armed, so repeated
    // arming is harmless; DisarmCallBack mirrors this.
    if (!std::exchange(callBackArmed_, true))
        SetPendingRequestRepeatable(*this, true);
}

void XCommandWnd::DisarmCallBack()
{
    if (std::exchange(callBackArmed_, false))
        SetPendingRequestRepeatable(*this, false);
}

// With codes A and B started in turn, two commands are typed: the first to run does A and then B,
// and the second finds nothing unless a call-back is armed.
void XCommandWnd::RunHostCommand()
{
    // Whichever of the typed commands gets to run carries out all that waits, in the order it was started:
    // one typed while a prompt was open may have been taken as the prompt's input. What the work starts
    // itself waits for the command that it types.
    std::vector<int> work = std::exchange(hostWork_, {});
    // Enter repeats the host command, which then runs the armed command, or nothing after an Escape.
    if (work.empty() && callBackArmed_)
        work.push_back(kCallBackCode);
    for (const int code : work)
        RunHostWork(code);
}

void XCommandWnd::RunHostWork(int code)
{
    // Opening leaves before the palette and DYNMODE are touched, so there is nothing to restore
    // afterwards.
    if (code == static_cast<int>(LinkRequest::OpenDrawing)) {
        OpenDrawingInCommand();
        return;
    }
    SavedHostSettings& saved = state.saved;
    // Read once and kept, so that the negative value set below is never taken for the user's own.
    if (saved.dynamicMode == kNotRead)
        saved.dynamicMode = GetInt(editor, u"DYNMODE"_s);
    // Decided once, so that the restoring below matches the suspending even if the settings change
    // while the request runs.
    const bool suspend = saved.dynamicMode > 0 && state.settings.suspendDynamicInput;
    // A negative DYNMODE switches dynamic input off but remembers the mode: 3 becomes -3 during
    // the work and 3 again after it.
    if (suspend)
        SetInt(editor, u"DYNMODE"_s, -std::abs(saved.dynamicMode));
    palette_->SetEnabled(false);
    currentRequest_ = code;
    ExecuteRequest(code);
    // ExecuteRequest returns early for a call-back or a click without clearing the code, so it is
    // cleared here as well.
    if (currentRequest_ == code)
        currentRequest_ = kNoRequest;
    palette_->SetEnabled(true);
    if (suspend)
        SetInt(editor, u"DYNMODE"_s, saved.dynamicMode);
}

void XCommandWnd::OpenDrawingInCommand()
{
    // The drawing may have been found open since the command was typed.
    if (pendingDrawing_.isEmpty())
        return;
    if (pendingDrawing_ == kNewDrawing)
        documents.NewDocument();
    else
        documents.OpenDocument(pendingDrawing_);
    // Lifts the count from 0, so that the next timeout looks for the drawing instead of typing the
    // command again.
    ++openAttempts_;
    StartTimer(WindowTimer::OpenDrawing, kNextOpenDelay);
}

// --- Notices ------------------------------------------------------------------------------------------

qint64 XCommandWnd::Notify(EndpointToken target, LinkNotice notice, Delivery delivery)
{
    // With no target given, the notice goes to the partner.
    if (target == EndpointToken::None)
        target = partner_;
    const PeerMessage message = MakeMessage(Token(), notice);
    // Send waits for the receiver's reply, and 0 also stands for a failed send. A posted notice
    // returns 0 at once.
    if (delivery == Delivery::Send)
        return Send(target, message).value_or(0);
    Post(target, message);
    return 0;
}

void XCommandWnd::NotifyCommand(int number)
{
    Post(partner_, MakeMessage(ProgramMessage::Command, kValueMark, number));
}

void XCommandWnd::NotifyDocument(DrawingEvent event)
{
    if (partner_ == EndpointToken::None)
        return;
    const PeerMessage message =
        MakeMessage(ProgramMessage::DrawingEvent, ToNumber(Token()), static_cast<qint64>(event));
    switch (event) {
    case DrawingEvent::Saving:
        // Sent, not posted, because the reply is the building number to store before the save goes
        // on. A reply of 0 stores nothing.
        if (const int building = static_cast<int>(Send(partner_, message).value_or(0));
            building != 0 && HasDrawing())
            StoreBuildingData(editor.Doc().Db(), building);
        return;
    case DrawingEvent::Activated:
        // Switching to a drawing that the tag reactor is not attached to is not reported.
        if (HasDrawing() && tagReactor_->IsAttached(editor.Doc().Db()))
            Post(partner_, message);
        return;
    default:
        Post(partner_, message);
    }
}

void XCommandWnd::HandOver(const UcTypedBuffer& items, int code)
{
    // The partner hears of the items just when they reached the page.
    if (page_.WriteAnswer(items))
        Send(partner_, MakeMessage(ProgramMessage::Link, 0, code));
}

void XCommandWnd::AnswerAndNotify(int result)
{
    UcTypedBuffer answer;
    answer.AddKeyInt(LinkKey::Result, result);
    // Written before the message is posted, so that the answer is there when the partner reads it.
    page_.WriteAnswer(answer);
    Post(partner_, MakeMessage(ProgramMessage::Command, ToNumber(Token()), currentRequest_));
}

void XCommandWnd::FlushPendingHandles()
{
    // During a command, or without a drawing, the handles stay and gather until a later tick of
    // the timer.
    if (!HasDrawing() || !state.commands.IsEmpty() || state.pendingHandles.empty())
        return;
    // Taken out before the target is checked: with no callback window they are dropped, not kept
    // for a window that opens later.
    const std::vector<UcEntId> handles = std::exchange(state.pendingHandles, {});
    if (state.callbackWindow == EndpointToken::None)
        return;
    // Removed first, so that a failed write cannot leave the previous list to be read as the new
    // one.
    RemoveExchangeFile(MakeExchangePath(kErasedHandlesFileName));
    if (!WriteHandleListFile(kErasedHandlesFileName, handles).isEmpty())
        Post(state.callbackWindow,
             MakeMessage(ProgramMessage::Link, kValueMark, static_cast<qint64>(LinkNotice::EntitiesErased)));
}

// --- Keys ---------------------------------------------------------------------------------------------

bool XCommandWnd::KeyFilter(Qt::Key key)
{
    // Here quiet means that a command is running. The filter returns true just for a function key
    // that the program has claimed; Escape and Delete do their work and still return false.
    const bool quiet = !state.commands.IsEmpty();
    if (key == Qt::Key_Escape) {
        // Also inside the armed command's own prompt: nothing runs again after a cancel.
        DisarmCallBack();
        if (quiet)
            return false;
        if (state.callbackWindow != EndpointToken::None) {
            if (palette_->IsVisible())
                palette_->ShowPalette(true);
            Post(state.callbackWindow, MakeMessage(Token(), LinkNotice::EscapePressed));
        }
        ResetInputMethod();
        state.keptIds.clear();
        if (clicks_->RightClickMenuOn())
            SetInt(editor, u"SHORTCUTMENU"_s, state.settings.shortcutMenu);
        state.selectionNoticed = false;
        return false;
    }
    if (key == Qt::Key_Delete) {
        if (!quiet && state.callbackWindow != EndpointToken::None)
            Send(state.callbackWindow, MakeMessage(Token(), LinkNotice::EntitiesErased));
        return false;
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) {
        // F5, for example, becomes 112 + 4 = 116, which must be among state.functionKeys.
        const int code = kFirstFunctionKey + (key - Qt::Key_F1);
        if (!HasPartner() || !program_->IsLoggedIn() || !state.functionKeys.contains(code))
            return false;
        // One slot and one timer serve all the keys, so a second key within the delay replaces the
        // first and restarts the wait.
        state.pressedFunctionKey = code;
        StartTimer(WindowTimer::FunctionKey, kFunctionKeyDelay);
        return true;
    }
    return false;
}

void XCommandWnd::ResetInputMethod()
{
    // Does nothing when the setting is off or the editor has no frame.
    if (!state.settings.resetInputMethod)
        return;
    if (drafter::Frame* windows = editor.Windows())
        windows->ResetInputMethod();
}

void XCommandWnd::RestoreShortcutMenu()
{
    // A reference, so that the last line marks the value in state as not saved. The variable is
    // written just when the saved value is positive and differs from the present one.
    int& saved = state.saved.shortcutMenu;
    if (saved > 0 && saved != GetInt(editor, u"SHORTCUTMENU"_s))
        SetInt(editor, u"SHORTCUTMENU"_s, saved);
    saved = kNotSaved;
}

// --- Timers -------------------------------------------------------------------------------------------

void XCommandWnd::StartTimer(WindowTimer id, int milliseconds)
{
    // A reference into the map: a first use inserts a null pointer, which is then filled with the
    // new timer. Later calls reuse that timer, and starting it while it runs begins its wait
    // afresh.
    QTimer*& timer = timers_[id];
    if (!timer) {
        timer = new QTimer(this);
        timer->setSingleShot(!IsRepeating(id));
        connect(timer, &QTimer::timeout, this, [this, id] { OnTimer(id); });
    }
    timer->start(milliseconds);
}

void XCommandWnd::StopTimer(WindowTimer id)
{
    if (const auto found = timers_.find(id); found != timers_.end())
        found->second->stop();
}

bool XCommandWnd::IsTimerActive(WindowTimer id) const
{
    const auto found = timers_.find(id);
    return found != timers_.end() && found->second->isActive();
}

void XCommandWnd::OnTimer(WindowTimer id)
{
    // Done before the switch, so that a case that starts the same timer again, as
    // OpenPendingDrawing does, is not undone.
    if (!IsRepeating(id))
        StopTimer(id);
    switch (id) {
    case WindowTimer::CursorGuard:
        GuardCursor();
        break;
    case WindowTimer::Regen:
        SendCommandString(editor, u"REGEN "_s, false);
        break;
    case WindowTimer::OpenDrawing:
        OpenPendingDrawing();
        break;
    case WindowTimer::FunctionKey:
        Post(partner_, MakeMessage(ProgramMessage::FunctionKey, ToNumber(Token()), state.pressedFunctionKey));
        break;
    case WindowTimer::PaletteWatch:
        WatchPalette();
        break;
    case WindowTimer::FlushHandles:
        FlushPendingHandles();
        break;
    case WindowTimer::AutoStart:
    case WindowTimer::Restart:
    case WindowTimer::ProgramWatch:
    case WindowTimer::FocusFrame:
        program_->OnTimer(id);
        break;
    case WindowTimer::PickFirst:
        clicks_->OnPickFirstChanged(true);
        break;
    case WindowTimer::EndPrompt:
        // Answers the GetPoint in ContinuePrompt with its own keyword, as if the user had typed
        // it.
        editor.Queue(kFinishedWord + u'\n');
        break;
    case WindowTimer::RestoreMenu:
        state.selectionNoticed = false;
        RestoreShortcutMenu();
        break;
    }
}

void XCommandWnd::RegenSoon()
{
    // Calls less than 200 ms apart keep restarting the timer, so a burst of changes ends in one
    // REGEN.
    StartTimer(WindowTimer::Regen, kRegenDelay);
}

void XCommandWnd::OpenDrawingSoon(const QString& path)
{
    // A later call replaces a drawing still waiting and starts the count again.
    pendingDrawing_ = path;
    openAttempts_ = 0;
    StartTimer(WindowTimer::OpenDrawing, kFirstOpenDelay);
}

void XCommandWnd::OpenPendingDrawing()
{
    if (pendingDrawing_.isEmpty())
        return;
    // The first timeout types the command and starts no timer; OpenDrawingInCommand does that once
    // it runs. Later timeouts check whether the drawing has appeared.
    if (openAttempts_ == 0) {
        StartHostCommand(static_cast<int>(LinkRequest::OpenDrawing));
        return;
    }
    const bool isNew = pendingDrawing_ == kNewDrawing;
    // For a new drawing, which has no path to look up, any current document counts as the one
    // opened, and it needs no activating.
    drafter::Document* opened = isNew ? editor.Docs().Current() : documents.FindDocument(pendingDrawing_);
    if (opened) {
        CurrentPrompts().ShowMessage({.text = u"The drawing was opened Sucessfully."_s});
        if (!isNew)
            editor.Docs().Activate(*opened);
        // Emptied so that a command still waiting in the queue finds nothing to open.
        pendingDrawing_.clear();
        return;
    }
    // The count is 1 after the command, and each failed look adds one. The ninth look brings it to
    // 10 and starts no timer, about 2.7 seconds after the opening.
    if (++openAttempts_ < kMostOpenAttempts)
        StartTimer(WindowTimer::OpenDrawing, kNextOpenDelay);
}

void XCommandWnd::ContinuePrompt(int delay)
{
    if (delay == 0)
        return;
    // The pause before this one has shown the drawing and was ended, by the user or by its time: waiting
    // again, without a prompt that the user could answer, would hold the command for nothing.
    if (pauseLine_->StandsLast())
        return;
    // Started before GetPoint, which returns once the prompt is answered; the timeout supplies
    // that answer if the user does not.
    StartTimer(WindowTimer::EndPrompt, delay);
    GetPoint(input, kContinuePrompt, {kFinishedWord});
    // A pause that the user ended leaves no word behind for whatever prompt comes next.
    StopTimer(WindowTimer::EndPrompt);
    pauseLine_->NoteEnded();
}

void XCommandWnd::GuardCursor()
{
    // Sizes are neither judged nor saved while a command runs, since it may change them for its
    // own use.
    if (state.commands.IsEmpty()) {
        SavedHostSettings& saved = state.saved;
        const int cursorSize = GetInt(editor, u"CURSORSIZE"_s);
        const int pickBox = GetInt(editor, u"PICKBOX"_s);
        // One shrunk size is enough to restore both. With 5 saved, a CURSORSIZE of 1 goes back to
        // 5; a size never saved is left alone.
        if (cursorSize < kSmallestCursor || pickBox < kSmallestCursor) {
            if (saved.cursorSize != kNotSaved)
                SetInt(editor, u"CURSORSIZE"_s, saved.cursorSize);
            if (saved.pickBox != kNotSaved)
                SetInt(editor, u"PICKBOX"_s, saved.pickBox);
            SetInt(editor, u"PICKSTYLE"_s, 1);
        } else {
            // Saved just when both sizes are large enough, so a shrunk one never becomes the value
            // to restore.
            saved.cursorSize = cursorSize;
            saved.pickBox = pickBox;
        }
    }
    // Checked during commands too: once no block-like entity is left in the kept selection, the
    // shortcut menu goes back to its saved setting.
    if (!KeptSelectionHasBlockLike(input, state.nameText)) {
        state.selectionNoticed = false;
        RestoreShortcutMenu();
    }
}

void XCommandWnd::WatchPalette()
{
    // Both must hold: a hosted window in the palette and a program window that can be found.
    // Losing either ends the watch and clears up.
    if (palette_->HasHostedWindow() && program_->FindProgramWindow() != EndpointToken::None)
        return;
    StopTimer(WindowTimer::PaletteWatch);
    // A pane that shows says that the program ended; it hides as any pane does.
    palette_->ClearHostedWindow();
    commandBar_->CloseCommandBar();
    frame_->SetEnabled(true);
}

} // namespace kestrane
