/// Starting the main program, watching that it lives, restarting and closing it, and the login state
/// that it reports.
#pragma once

#include "platform/messenger.h"
#include "platform/processes.h"
#include "records/launcher_notes.h"
#include "records/link_request.h"

#include <chrono>

namespace kestrane {

class XCommandWnd;
enum class WindowTimer : int;

/// Where a start notes the host's program: in the user's private folder, which no other user can write or
/// read. Empty when there is none.
QString GetStartFilePath();
/// The main program, beside the plug-in.
inline const QString kProgramName = QStringLiteral("Kestrane");
/// The title of the palette among the host window's children.
inline const QString kPaletteTitle = QStringLiteral("QTV");

/// 0 no main program; 1 started and not logged in; 100 more while logged in.
inline constexpr int kNoProgram = 0;
inline constexpr int kStarted = 1;
inline constexpr int kLoggedIn = 100;

class ProgramWatch {
public:
    /// A program that answers nothing for this long, and whose process has ended, is lost.
    static constexpr std::chrono::seconds kSilenceLimit{5};
    static constexpr std::chrono::milliseconds kProbeLimit{1000};
    /// What the program's close does beside its logout.
    static constexpr std::chrono::milliseconds kCloseMargin{5000};
    /// How long a program that has said it is logging out is waited for: its logout times out first.
    static constexpr std::chrono::milliseconds kLogoutLimit =
        std::chrono::milliseconds{kLogoutTimeoutMilliseconds} + kCloseMargin;

    explicit ProgramWatch(XCommandWnd& window) : window_(window) {}

    /// The main program's window among the host window's children; only while it takes clicks.
    EndpointToken FindProgramWindow() const;
    /// Posts it a close, or with `force` ends its process. False when it is not running. A program is asked
    /// once: its close ends it, and a second one would only come in while it logs out.
    bool CloseProgram(bool force);
    /// Asks the program to close and gives it `grace` to save its work before its process is ended, or
    /// `kLogoutLimit` once it says that it is logging out.
    void EndProgram(std::chrono::milliseconds grace);
    /// Nothing while a start is pending or the program runs.
    void StartProgram(int autoLogin);
    /// The argument that tells the main program its host: "$2_#<host window>_*<auto-login>".
    QString StartArgument(int autoLogin) const;

    int LoginState() const { return loginState_; }
    bool IsLoggedIn() const { return loginState_ >= kLoggedIn; }
    /// The program is running and has told us something.
    bool HasStarted() const { return loginState_ != kNoProgram; }

    qint64 OnLoginRequest(LinkRequest request);
    qint64 OnQueryLogin();
    void OnLoggingOut() { loggingOut_ = true; }
    void OnRestartProgram();
    void OnTimer(WindowTimer timer);

    /// Passes unless the partner is silent and its process has ended.
    bool CheckPartnerAlive();

private:
    void Restart();
    void WatchProgram();
    void LaunchProgram(const QString& argument);
    /// The program launched last runs and has not yet told us anything.
    bool IsStarting() const;

    XCommandWnd& window_;
    int loginState_ = kNoProgram;
    /// The running program has said that it ends its session.
    bool loggingOut_ = false;
    /// The program's window that a close was posted to, None before.
    EndpointToken closeAsked_ = EndpointToken::None;
    std::chrono::steady_clock::time_point lastAnswer_ = std::chrono::steady_clock::now();
    /// The process of the program launched last, until it has told us something; 0 before.
    ProcessId launched_ = 0;
};

} // namespace kestrane
