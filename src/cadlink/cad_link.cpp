/*
 * Keeps the connection to the drawing host: it finds the window that answers requests, exchanges
 * data with it through a page and window messages, and runs program steps when the host calls
 * back. Bind sets the windows and opens the page that requests rely on, and CheckLink tests that
 * binding or makes a new one. Steps for the host's command wait in deferred_ until
 * RunDeferredCommand takes them out, while callBackAsked_ records that a call-back is still
 * expected.
 */
#include "cadlink/cad_link.h"

#include "base/messages.h"
#include "base/program_caption.h"
#include "platform/endpoint_directory.h"
#include "platform/prompts.h"
#include "records/exchange_folder.h"
#include "records/program_message.h"
#include "records/typed_buffer.h"

#include <QScopedValueRollback>

namespace kestrane {
namespace {

UcCadLink* currentLink = nullptr;

void Warn(Message message)
{
    CurrentPrompts().ShowMessage(
        {GetMessageText(message), MessageIcon::Warning, MessageButtons::Ok, kProgramCaption});
}

EndpointToken FindPartner(EndpointToken cadMainWnd)
{
    return FindChildWindow(cadMainWnd, kRequestWindowTitle.toString());
}

bool IsEnabled(EndpointToken window)
{
    const std::optional<EndpointInfo> info = GetEndpointInfo(window);
    return info && info->enabled;
}

} // namespace

// Links stack up: a new one becomes current and remembers its predecessor, which the destructor
// puts back. They must therefore end in the reverse order of their construction.
UcCadLink::UcCadLink(EndpointToken ownWnd, LinkWindows windows)
    : ownWnd_(ownWnd), windows_(std::move(windows)), previous_(std::exchange(currentLink, this))
{
}

UcCadLink::~UcCadLink()
{
    if (currentLink == this)
        currentLink = previous_;
}

bool UcCadLink::Bind(EndpointToken cadMainWnd, BindMode mode)
{
    cadMainWnd_ = cadMainWnd;
    // The old binding goes first, so that after a failed bind requests return at once instead of
    // reaching the former partner.
    cadViewWnd_ = partnerWnd_ = EndpointToken::None;
    if (cadMainWnd == EndpointToken::None)
        return false;

    const EndpointToken partner = FindPartner(cadMainWnd);
    if (partner == EndpointToken::None || !page_.Open(partner)) {
        Activate(cadMainWnd);
        if (mode != BindMode::Quiet)
            Warn(Message::PluginNotInstalled);
        return false;
    }
    // Set only once the page is open, because the request methods take a partner as the sign that
    // they can go ahead.
    partnerWnd_ = partner;
    UseExchangeFolderOf(partner);
    EnableCadWindow();

    if (mode == BindMode::ActivateAndPing)
        Activate(cadMainWnd);
    // A quiet bind succeeds without a ping, so it does not prove that a drawing is open.
    if (mode == BindMode::Quiet || PingCad())
        return true;
    // The binding stays although the result is false, so a later CheckLink can simply ping again
    // once a drawing is open.
    Activate(cadMainWnd);
    Warn(Message::DrawingNotReady);
    Activate(ownWnd_);
    return false;
}

bool UcCadLink::CheckLink(bool activate)
{
    if (IsBound()) {
        if (activate)
            Activate(cadMainWnd_);
        // Without `activate` an enabled host window is enough, and no ping is sent.
        if (EnableCadWindow() && (!activate || PingCad()))
            return true;
        if (!activate)
            Activate(cadMainWnd_);
        Warn(Message::DrawingNotReady);
        return false;
    }
    // A plain check on an unbound link fails silently, without searching for a host or showing a
    // message.
    if (!activate)
        return false;
    const EndpointToken found = FindCadWindow();
    if (found == EndpointToken::None)
        CurrentPrompts().ShowMessage({GetMessageText(Message::CadNotRunning)});
    // With no host found this still runs: Bind then clears the stale windows and returns false.
    return Bind(found, BindMode::ActivateAndPing);
}

bool UcCadLink::IsBound() const
{
    // The tokens outlive the windows they name, so both are checked again in case the host has
    // closed since Bind.
    return partnerWnd_ != EndpointToken::None && IsEndpointAlive(cadMainWnd_) && IsEndpointAlive(partnerWnd_);
}

bool UcCadLink::EnableCadWindow()
{
    if (IsEnabled(cadMainWnd_))
        return true;
    UcTypedBuffer items;
    items.AddKeyInt(LinkKey::Int15, 1);
    SendRequest(LinkRequest::EnableCadWindow, items);
    // Success is judged by the window's state afterwards, not by the result of the request.
    return IsEnabled(cadMainWnd_);
}

void UcCadLink::Activate(EndpointToken window) const
{
    if (windows_.activate)
        windows_.activate(window);
}

EndpointToken UcCadLink::FindCadWindow() const
{
    if (windows_.findCadWindow)
        return windows_.findCadWindow();
    for (const EndpointToken window : ListEndpoints(EndpointToken::None)) {
        // A window counts as a host when it has the plug-in's request window as a child.
        if (FindPartner(window) != EndpointToken::None)
            return window;
    }
    return EndpointToken::None;
}

bool UcCadLink::PingCad()
{
    // The message's result is itself the view window's token, so a ping both tests for a drawing
    // and refreshes cadViewWnd_.
    cadViewWnd_ = EndpointToken{SendBare(LinkRequest::Ping)};
    return cadViewWnd_ != EndpointToken::None;
}

void UcCadLink::RedrawCadView()
{
    // Only the host can have its own view painted.
    if (UcTypedBuffer items; PingCad())
        SendRequest(LinkRequest::Regenerate, items);
}

EndpointToken UcCadLink::GetCadFrame() const
{
    return partnerWnd_ == EndpointToken::None ? EndpointToken::None : cadMainWnd_;
}

EndpointToken UcCadLink::GetCadViewWnd()
{
    // A remembered view can close while the host lives on, so a dead one is asked for again; None
    // is returned without a ping.
    if (cadViewWnd_ != EndpointToken::None && !IsEndpointAlive(cadViewWnd_))
        PingCad();
    return cadViewWnd_;
}

std::optional<qint64> UcCadLink::SendRequest(LinkRequest request, UcTypedBuffer& items, bool readAnswer)
{
    if (partnerWnd_ == EndpointToken::None || !page_.WriteToPage(items, ownWnd_))
        return {};
    lastRequest_ = request;
    const std::optional<qint64> result = Send(partnerWnd_, MakeMessage(ownWnd_, request));
    // When the send fails or no answer is wanted, `items` still holds what was sent.
    if (result && readAnswer)
        page_.ReadFromPage(items);
    return result;
}

qint64 UcCadLink::SendBare(LinkRequest request)
{
    // A 0 can be the host's own answer or a failed send, and callers cannot tell the two apart.
    return partnerWnd_ == EndpointToken::None ? 0
                                              : Send(partnerWnd_, MakeMessage(ownWnd_, request)).value_or(0);
}

bool UcCadLink::PostBare(LinkRequest request)
{
    return partnerWnd_ != EndpointToken::None && Post(partnerWnd_, MakeMessage(ownWnd_, request));
}

bool UcCadLink::Printf(const QString& text)
{
    UcTypedBuffer items;
    items.AddKeyString(LinkKey::Text1, QString(u'\n' + text));
    return SendRequest(LinkRequest::Print, items, false).has_value();
}

void UcCadLink::SetDeferredCommand(QObject* owner, std::function<void()> step)
{
    // No owner is kept as nullopt, because a null QPointer means that the owner was destroyed and
    // the step must not run. Replacing the whole record also clears `repeats`.
    deferred_ = {owner ? std::optional(QPointer(owner)) : std::nullopt, std::move(step)};
}

bool UcCadLink::IsCallBackWaiting(std::chrono::milliseconds patience) const
{
    return callBackAsked_ && deferred_.step && std::chrono::steady_clock::now() - *callBackAsked_ < patience;
}

bool UcCadLink::RunCommandInCad(QObject* owner, std::function<void()> step, bool interrupt)
{
    const auto now = std::chrono::steady_clock::now();
    // Must be worked out before the new step is stored, since IsCallBackWaiting looks at the
    // stored one. A pending call-back serves the new step too, unless that step has to interrupt
    // and the earlier request does not cancel.
    const bool waiting = IsCallBackWaiting() && (callBackInterrupts_ || !interrupt);
    SetDeferredCommand(owner, std::move(step));
    if (waiting)
        return true;
    const LinkRequest request = interrupt ? LinkRequest::CancelAndCallBack : LinkRequest::CallBack;
    if (partnerWnd_ != EndpointToken::None && Post(partnerWnd_, MakeMessage(ownWnd_, request))) {
        callBackAsked_ = now;
        callBackInterrupts_ = interrupt;
        return true;
    }
    // It must not run by surprise when some later host calls back.
    deferred_ = {};
    callBackAsked_.reset();
    return false;
}

bool UcCadLink::DeferCommand(QObject* owner, std::function<void()> step)
{
    // A step asked for since, whose call-back has not come, is the user's later action: it stays however long
    // a busy host takes to call back, and the repeat of the earlier one is not armed.
    if (callBackAsked_ && deferred_.step && !deferred_.repeats)
        return false;
    SetDeferredCommand(owner, std::move(step));
    // Set after SetDeferredCommand, which would clear it.
    deferred_.repeats = true;
    return KeepCallbackPending();
}

bool UcCadLink::KeepCallbackPending()
{
    UcTypedBuffer items;
    return SendRequest(LinkRequest::KeepCallbackPending, items, false).has_value();
}

bool UcCadLink::RunDeferredCommand()
{
    // The call-back has come even if its step is gone, so the next RunCommandInCad must post a new
    // request.
    callBackAsked_.reset();
    // Taken first, because the step may defer its successor.
    const DeferredCommand command = std::exchange(deferred_, {});
    if (!command.step || (command.owner && command.owner->isNull()))
        return false;
    // The former value comes back on leaving, even when the step throws.
    const QScopedValueRollback inCommand(inCadCommand, true);
    command.step();
    // A repeating step is armed again only if it left no successor of its own.
    if (command.repeats && !deferred_.step)
        deferred_ = command;
    return true;
}

UcCadLink& GetCadLink()
{
    if (currentLink)
        return *currentLink;
    // The constructor makes this link the current one, so later calls return it above, and a link
    // created afterwards falls back to it when it ends.
    static UcCadLink unbound;
    return unbound;
}

} // namespace kestrane
