#include "plugin/module/program_watch.h"

#include "platform/endpoint_directory.h"
#include "platform/processes.h"
#include "platform/safe_file.h"
#include "platform/user_folders.h"
#include "plugin/cad/editor/command_line.h"
#include "plugin/command_window.h"
#include "plugin/ui/command_bar.h"
#include "plugin/ui/palette.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>

#include <algorithm>

namespace kestrane {
namespace {

constexpr int kWatchPeriod = 1000;
constexpr int kFocusDelay = 500;
constexpr int kRestartPasses = 10;
constexpr int kForceClosePass = 8;
constexpr int kPassLength = 20;

/// Lets the other programs and our own window get on for a while.
void DispatchFor(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents,
                                        milliseconds - static_cast<int>(clock.elapsed()));
}

EndpointToken FindByTitleEnd(EndpointToken parent, const QString& suffix)
{
    return FindChildByTitle(parent, suffix, TitleMatch::EndsWith);
}

} // namespace

EndpointToken ProgramWatch::FindProgramWindow() const
{
    const EndpointToken found = FindByTitleEnd(window_.Frame().Token(), kProgramTitleSuffix.toString());
    const std::optional<EndpointInfo> info = GetEndpointInfo(found);
    return info && info->enabled ? found : EndpointToken::None;
}

bool ProgramWatch::CloseProgram(bool force)
{
    const EndpointToken program = FindByTitleEnd(window_.Frame().Token(), kProgramTitleSuffix.toString());
    if (program == EndpointToken::None)
        return false;
    loginState_ = kNoProgram;
    if (force) {
        // The host's own process is never the main program's, whatever a window may be called.
        const qint64 process = GetWindowProcessId(program);
        if (process != 0 && process != QCoreApplication::applicationPid())
            TerminateProcessById(process);
    } else if (program != closeAsked_ && Post(program, MakeMessage(ProgramMessage::Close))) {
        closeAsked_ = program;
    }
    return true;
}

void ProgramWatch::EndProgram(std::chrono::milliseconds grace)
{
    if (!CloseProgram(false))
        return;
    QElapsedTimer clock;
    clock.start();
    // A program that is logging out is not hung: ended now, it would leave its session on the server.
    while (clock.elapsed() < (loggingOut_ ? std::max(grace, kLogoutLimit) : grace).count()) {
        if (FindByTitleEnd(window_.Frame().Token(), kProgramTitleSuffix.toString()) == EndpointToken::None)
            return;
        DispatchFor(kPassLength);
    }
    CloseProgram(true);
}

QString ProgramWatch::StartArgument(int autoLogin) const
{
    return u"$2_#%1_*%2"_s.arg(ToNumber(window_.Frame().Token())).arg(autoLogin);
}

bool ProgramWatch::IsStarting() const
{
    if (launched_ == 0)
        return false;
    const std::vector<ProcessId> running = FindProcessesOfProgram(window_.pluginFolder + u'/' + kProgramName);
    return std::ranges::find(running, launched_) != running.end();
}

void ProgramWatch::StartProgram(int autoLogin)
{
    // The program launched a moment ago has not shown its window yet: the plug-in's own start after a
    // drawing opened and a qtv typed meanwhile start it once.
    if (window_.CurrentRequest() == kCallBackCode || FindProgramWindow() != EndpointToken::None ||
        IsStarting())
        return;
    window_.SetCurrentRequest(kCallBackCode);
    // No program runs, so the last sender is a program that has gone: the watch must not judge the new one,
    // still at its login, by that one's silence.
    window_.ForgetPartner();
    loggingOut_ = false;
    closeAsked_ = EndpointToken::None;
    LaunchProgram(StartArgument(autoLogin));
    loginState_ = kStarted;
    lastAnswer_ = std::chrono::steady_clock::now();
    window_.StartTimer(WindowTimer::ProgramWatch, kWatchPeriod);
    window_.StartTimer(WindowTimer::FocusFrame, kFocusDelay);
    window_.SetCurrentRequest(kProgramStarted);
}

QString GetStartFilePath()
{
    const QString folder = GetPrivateFolder();
    return folder.isEmpty() ? QString() : folder + u'/' + kStartNoteName;
}

void ProgramWatch::LaunchProgram(const QString& argument)
{
    // A start that fails shows as the watch finding no program.
    launched_ = RunProcess(window_.pluginFolder + u'/' + kProgramName, {argument}).value_or(0);
    const QString startFile = GetStartFilePath();
    if (startFile.isEmpty() || !WriteFileSafely(startFile, QCoreApplication::applicationFilePath().toUtf8()))
        PrintMessage(window_.editor, u"%1 파일을 쓰지 못했습니다."_s.arg(startFile));
}

qint64 ProgramWatch::OnLoginRequest(LinkRequest request)
{
    launched_ = 0;
    if (request == LinkRequest::SessionStarted) {
        loginState_ = kLoggedIn + kStarted;
        return 1;
    }
    if (FindByTitleEnd(window_.Frame().Token(), kPaletteTitle) == EndpointToken::None) {
        loginState_ %= kLoggedIn;
        return 0;
    }
    if (request == LinkRequest::LoggedIn) {
        loginState_ = loginState_ % kLoggedIn + kLoggedIn;
    } else {
        CloseProgram(false);
        loginState_ %= kLoggedIn;
        window_.Palette().ShowPalette(false);
    }
    return 1;
}

qint64 ProgramWatch::OnQueryLogin()
{
    launched_ = 0;
    if (window_.HasPartner() && IsLoggedIn())
        return loginState_ / kLoggedIn;
    Post(window_.Token(), MakeMessage(ProgramMessage::RestartProgram));
    return 0;
}

void ProgramWatch::OnRestartProgram()
{
    OnLoginRequest(LinkRequest::LoggedOut);
    window_.StartTimer(WindowTimer::Restart, 100);
}

void ProgramWatch::OnTimer(WindowTimer timer)
{
    switch (timer) {
    case WindowTimer::AutoStart:
        if (FindProgramWindow() == EndpointToken::None)
            StartProgram(1);
        break;
    case WindowTimer::Restart:
        Restart();
        break;
    case WindowTimer::ProgramWatch:
        WatchProgram();
        break;
    case WindowTimer::FocusFrame:
        FocusCadFrame(window_.editor);
        break;
    default:
        break;
    }
}

void ProgramWatch::Restart()
{
    for (int pass = 0; pass < kRestartPasses; ++pass) {
        DispatchFor(kPassLength);
        if (FindByTitleEnd(window_.Frame().Token(), kProgramTitleSuffix.toString()) == EndpointToken::None) {
            StartProgram(0);
            return;
        }
        if (pass == kForceClosePass)
            CloseProgram(true);
    }
}

bool ProgramWatch::CheckPartnerAlive()
{
    const EndpointToken partner = window_.Partner();
    if (partner == EndpointToken::None ||
        SendWithin(partner, MakeMessage(ProgramMessage::Probe), kProbeLimit)) {
        lastAnswer_ = std::chrono::steady_clock::now();
        return true;
    }
    // A program that is only busy keeps its unsaved work: it is lost once its process has ended.
    if (IsEndpointAlive(partner))
        return true;
    return std::chrono::steady_clock::now() - lastAnswer_ < kSilenceLimit;
}

void ProgramWatch::WatchProgram()
{
    const bool frameDisabled = !window_.Frame().IsEnabled();
    const bool lost = (HasStarted() && !CheckPartnerAlive()) ||
                      (frameDisabled && FindProgramWindow() == EndpointToken::None);
    if (!lost)
        return;
    window_.StopTimer(WindowTimer::ProgramWatch);
    CloseProgram(true);
    window_.CommandBar().CloseCommandBar();
    window_.Frame().SetEnabled(true);
    window_.Frame().BringToFront();
}

} // namespace kestrane
