/// The main program's one connection to the drawing host. The requests themselves are free functions
/// that take the link, one header for each family.
#pragma once

#include "platform/endpoint_token.h"
#include "records/link_args.h"
#include "records/link_modes.h"
#include "records/link_page.h"

#include <QPointer>

#include <chrono>
#include <functional>
#include <optional>

namespace kestrane {

enum class LinkRequest : int;

enum class BindMode { Ping = 0, ActivateAndPing = 1, Quiet = 100 };

/// What the link asks of the program's windows. A program without windows leaves them empty.
struct LinkWindows {
    /// The host's main window, or None. Without it, the newest host that has the plug-in is taken.
    std::function<EndpointToken()> findCadWindow{};
    /// Restores a window, the host's or the program's own, and brings it to the front.
    std::function<void(EndpointToken)> activate{};
};

/// A link is the current one from its construction to its destruction.
class UcCadLink {
public:
    /// `ownWnd` is where the plug-in calls back; its handler answers `LinkNotice::CallBack` with
    /// `RunDeferredCommand`.
    explicit UcCadLink(EndpointToken ownWnd = EndpointToken::None, LinkWindows windows = {});
    ~UcCadLink();
    UcCadLink(const UcCadLink&) = delete;
    UcCadLink& operator=(const UcCadLink&) = delete;

    /// Set while the host waits in its command for the program; only then may the program draw.
    bool inCadCommand = false;
    /// A request that finds no host counts as cancelled, so loops that ask until Escape always end.
    LinkInputStatus lastInputStatus = LinkInputStatus::Normal;
    /// Where the user last clicked in a selection.
    UcPoint lastPickPoint;
    /// What the last pick of a text or of spot bars found.
    UcEntId lastPickedEntity;
    /// The last keyed answer.
    UcLinkArgs lastAnswer;

    bool WasCancelled() const { return lastInputStatus == LinkInputStatus::Cancelled; }

    /// Tells the user what is missing, unless the mode is quiet.
    bool Bind(EndpointToken cadMainWnd, BindMode mode);
    /// With `activate` it also finds the host when needed, brings it to the front and pings.
    bool CheckLink(bool activate = false);
    /// Whether the host has a drawing open.
    bool PingCad();
    void RedrawCadView();

    void SetOwnWnd(EndpointToken ownWnd) { ownWnd_ = ownWnd; }
    EndpointToken GetPartnerWnd() const { return partnerWnd_; }
    /// These two are None while the link is unbound.
    EndpointToken GetCadFrame() const;
    EndpointToken GetCadViewWnd();

    /// Sends the items and replaces them by the answer's, when that is to be read. Gives the message's
    /// own result; nothing when the host is gone.
    std::optional<qint64> SendRequest(LinkRequest request, UcTypedBuffer& items, bool readAnswer = true);
    /// For a request without arguments whose whole answer is the message's result; 0 when the host is gone.
    qint64 SendBare(LinkRequest request);
    /// The same without waiting for the host; false when it is gone.
    bool PostBare(LinkRequest request);

    /// Prints on a new line of the host's command line; `FormatText` fills in values.
    bool Printf(const QString& text);

    /// Keeps `step` for the next call-back. It is dropped when its `owner`, if it has one, is destroyed
    /// first.
    void SetDeferredCommand(QObject* owner, std::function<void()> step);
    /// Also asks the host to start its command, after cancelling a running one with `interrupt`. Returns at
    /// once.
    bool RunCommandInCad(QObject* owner, std::function<void()> step, bool interrupt = true);
    /// A call-back asked for and not yet come: a later step takes the place of the one waiting, without a
    /// second request, whose cancel would end the prompt that the step opens when the first call-back
    /// runs it. After this long without the call-back the host is asked again.
    static constexpr std::chrono::milliseconds kCallBackPatience{2000};

    /// Whether a step asked for with `RunCommandInCad` still waits for the host's call-back, which has not
    /// been overdue for longer than `patience`.
    bool IsCallBackWaiting(std::chrono::milliseconds patience = kCallBackPatience) const;
    /// Arms `step` for the host's command: whoever next starts it runs the step, and Enter in the host runs
    /// it again, until the user presses Escape there, the owner is destroyed or another step replaces it.
    /// False, arming nothing, while the call-back of a step asked for with `RunCommandInCad` is on its way.
    bool DeferCommand(QObject* owner, std::function<void()> step);
    bool KeepCallbackPending();
    /// Runs the kept step with `inCadCommand` set: once, or while it stays armed. False when there is none,
    /// which the call-back answers, so that the host stops repeating.
    bool RunDeferredCommand();

private:
    struct DeferredCommand {
        std::optional<QPointer<QObject>> owner;
        std::function<void()> step;
        bool repeats = false;
    };
    bool IsBound() const;
    bool EnableCadWindow();
    void Activate(EndpointToken window) const;
    EndpointToken FindCadWindow() const;

    EndpointToken ownWnd_;
    EndpointToken cadMainWnd_ = EndpointToken::None;
    EndpointToken cadViewWnd_ = EndpointToken::None;
    EndpointToken partnerWnd_ = EndpointToken::None;
    LinkWindows windows_;
    LinkPage page_;
    LinkRequest lastRequest_{};
    DeferredCommand deferred_;
    std::optional<std::chrono::steady_clock::time_point> callBackAsked_;
    /// The call-back asked for cancels what the host runs.
    bool callBackInterrupts_ = false;
    UcCadLink* previous_;
};

/// The current link; without one, a link that is not bound.
UcCadLink& GetCadLink();

} // namespace kestrane
