#include "roads/desk.h"

#include "roads/sample_site.h"

#include "support/harness/paths.h"
#include "support/harness/slowdown.h"
#include "support/widgets/screens.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>

#include <sys/prctl.h>
#include <unistd.h>

namespace kestrane::test {

using namespace Qt::StringLiterals;

namespace {

/// xdotool and our own small programs beside the roads: the grabs and readers of this build.
const int kToolLimitMs = Stretched(20'000);
/// What a window manager needs to take a new window before the first click.
constexpr int kWindowSettleMs = 400;
/// How long a click or a key waits for its window, which a busy program may be a moment in showing again.
constexpr int kWindowLimitMs = 10'000;
/// A search that a closing window spoils is made again, this many times at most.
constexpr int kSearchAttempts = 50;
constexpr int kActivateAttempts = 5;
/// How long one window is given to take the keyboard before the newest window of its title is sought again.
constexpr int kActivateLimitMs = 3'000;
/// How long a request to activate a window is given before it is sent again.
constexpr int kActivateAnswerMs = 500;
/// How much of a host's output a failed road shows.
constexpr int kAccountTailChars = 4'000;
/// What xwininfo says of a window that the window manager leaves alone, as a menu.
const QString kOverRedirected = u"Override Redirect State: yes"_s;
/// The kind of window, "_NET_WM_WINDOW_TYPE_TOOLTIP", that a program gives a tooltip.
const QString kTooltipKind = u"_TOOLTIP"_s;
/// xdotool's exit code when a search ran whole and matched nothing.
constexpr int kFoundNothing = 1;
constexpr int kHexadecimal = 16;
/// Between two letters typed on the host's command line, in milliseconds.
const QString kHostTypingDelay = u"30"_s;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
/// The options through which each sanitizer of a program is told where to write its report.
const QStringList kSanitizerOptions = {u"ASAN_OPTIONS"_s, u"UBSAN_OPTIONS"_s};

/// How a process of the desk stands, for a failed road's account: a crash gives the signal that ended it.
} // namespace

QString ProcessState(const QProcess& process)
{
    if (process.state() != QProcess::NotRunning)
        return u"running"_s;
    return (process.exitStatus() == QProcess::CrashExit ? u"ended by signal %1"_s : u"ended, exit %1"_s)
        .arg(process.exitCode());
}

QString ProcessOutputTail(QProcess& process)
{
    return QString::fromLocal8Bit(process.readAll()).right(kAccountTailChars);
}

bool WaitUntil(const std::function<bool()>& done, int limitMs)
{
    const int stretchedMs = Stretched(limitMs);
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > stretchedMs)
            return false;
        QThread::msleep(kPollMs);
    }
    return true;
}

void Pause(int ms)
{
    QThread::msleep(Stretched(ms));
}

bool IsRunning(qint64 pid)
{
    if (pid <= 0 || ::kill(static_cast<pid_t>(pid), 0) != 0)
        return false;
    QFile status(u"/proc/%1/stat"_s.arg(pid));
    return status.open(QIODevice::ReadOnly) && !status.readAll().contains(") Z ");
}

namespace {

QString ScreenSize()
{
    return OnConfiguredScreen() ? ConfiguredScreen() : kDeskScreen;
}

/// Has the system end `process` as the test ends, however it ends: a road that crashes or is killed takes
/// its desk's server and window manager with it, as the programs on that screen end with their display.
/// The signal lets the server take away its lock and socket.
void EndWithTheTest(QProcess& process)
{
    const pid_t test = ::getpid();
    process.setChildProcessModifier([test] {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != test) // the test ended before the signal was asked for
            ::_exit(EXIT_FAILURE);
    });
}

} // namespace

QRect Desk::ScreenArea()
{
    const QStringList size = ScreenSize().split(u'x');
    return {0, 0, size.value(0).toInt(), size.value(1).toInt()};
}

Desk::Desk(bool withWindowManager) : managed_(withWindowManager)
{
    screen_.setProcessChannelMode(QProcess::SeparateChannels);
    EndWithTheTest(screen_);
    // Left to itself the server starts afresh whenever its last client leaves, and drops whoever is
    // connecting meanwhile: the window manager, started as the first look for it left, ended at once.
    // A road run on each of the test screens takes that screen's size.
    screen_.start(u"Xvfb"_s, {u"-displayfd"_s, u"1"_s, u"-screen"_s, u"0"_s, ScreenSize() + u"x24"_s, u"-nolisten"_s,
                              u"tcp"_s, u"-noreset"_s});
    if (screen_.waitForReadyRead(Stretched(kStartLimitMs)))
        display_ = u":"_s + QString::fromLatin1(screen_.readLine()).trimmed();
    if (withWindowManager && HasScreen()) {
        windowManager_.setProcessEnvironment(Environment());
        windowManager_.setProcessChannelMode(QProcess::MergedChannels);
        EndWithTheTest(windowManager_);
        windowManager_.start(u"openbox"_s, {});
        windowManager_.waitForStarted(Stretched(kStartLimitMs));
        // The manager has taken the screen once it names its window on the root. Without it no window
        // comes to the front: the desk has no screen to work on.
        if (!WaitUntil([this] { return ManagesTheScreen(); }, kStartLimitMs)) {
            qWarning("The window manager did not take the screen: %s", windowManager_.readAll().constData());
            display_.clear();
        }
    }
    plan_ = CopySampleSite();
}

Desk::~Desk()
{
    // The main program was started by the host, not by us; it is ended by its own id all the same.
    for (const qint64 pid : FindPrograms())
        ::kill(static_cast<pid_t>(pid), SIGKILL);
    for (auto& host : hosts_)
        if (host->state() != QProcess::NotRunning) {
            host->kill();
            host->waitForFinished();
        }
    for (QProcess* process : {&windowManager_, &screen_})
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished();
        }
    ReportSanitizerFindings();
}

QString Desk::SanitizerReports() const
{
    const QString folder = QDir::home().filePath(u"sanitizer-reports"_s);
    QDir().mkpath(folder);
    return folder;
}

void Desk::ReportSanitizerFindings() const
{
    for (const QFileInfo& found : QDir(SanitizerReports()).entryInfoList(QDir::Files, QDir::Name)) {
        QFile report(found.filePath());
        const QByteArray text = report.open(QIODevice::ReadOnly) ? report.readAll() : QByteArray();
        ADD_FAILURE() << "a program on the desk met a fault that its sanitizer reports in "
                      << found.fileName().toStdString() << ":\n" << text.toStdString();
        report.remove();
    }
}

void Desk::UsePlan(const QString& name)
{
    plan_ = QFileInfo(plan_).dir().filePath(name);
}

QString Desk::Site() const
{
    return SampleSiteFolder();
}

QProcessEnvironment Desk::Environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"DISPLAY"_s, display_);
    environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    // The programs' private folders, and the workbooks they export, stay in the test's home.
    environment.insert(u"TMPDIR"_s, TemporaryFolder());
    // A road tried as a user of another locale would try it: the programs run in that locale.
    if (const QString locale = qEnvironmentVariable("KESTRANE_ROAD_LOCALE"); !locale.isEmpty())
        environment.insert(u"LC_ALL"_s, locale);
    if constexpr (kSanitized) {
        // A program that the host or another program started writes its report there too, where no test
        // reads its output; the option given last is the one taken.
        const QString reports = u"log_path="_s + QDir(SanitizerReports()).filePath(u"report"_s);
        for (const QString& variable : kSanitizerOptions) {
            const QString options = environment.value(variable);
            environment.insert(variable, options.isEmpty() ? reports : options + u':' + reports);
        }
    }
    return environment;
}

QString Desk::TemporaryFolder() const
{
    const QString folder = QDir::home().filePath(u"tmp"_s);
    QDir().mkpath(folder);
    return folder;
}

QProcess& Desk::StartHost(const QStringList& wrapper)
{
    auto& host = hosts_.emplace_back(std::make_unique<QProcess>());
    host->setProcessEnvironment(Environment());
    host->setProcessChannelMode(QProcess::MergedChannels);
    const QStringList command = wrapper + QStringList{ProgramPath(u"Drafter"_s), u"--load"_s, u"QoEdit.so"_s, Plan()};
    host->start(command.first(), command.mid(1));
    host->waitForStarted();
    return *host;
}

std::vector<qint64> Desk::FindPrograms() const
{
    return FindProcessesInHome(ProgramPath(u"Kestrane"_s));
}

std::vector<qint64> Desk::FindHosts() const
{
    return FindProcessesInHome(ProgramPath(u"Drafter"_s));
}

std::vector<qint64> Desk::FindProcessesInHome(const QString& path)
{
    const QByteArray program = QFile::encodeName(path);
    const QByteArray home = "HOME=" + QFile::encodeName(QDir::homePath());
    std::vector<qint64> found;
    for (const QString& entry : QDir(u"/proc"_s).entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        QFile command(u"/proc/%1/cmdline"_s.arg(entry));
        QFile environment(u"/proc/%1/environ"_s.arg(entry));
        if (!number || !command.open(QIODevice::ReadOnly) || !environment.open(QIODevice::ReadOnly))
            continue;
        const QByteArray first = command.readAll().split('\0').value(0);
        const QList<QByteArray> variables = environment.readAll().split('\0');
        if (QFileInfo(QFile::decodeName(first)) == QFileInfo(QFile::decodeName(program)) &&
            variables.contains(home) && IsRunning(pid))
            found.push_back(pid);
    }
    return found;
}

qint64 Desk::AwaitProgram(qint64 other) const
{
    qint64 found = 0;
    WaitUntil(
        [&] {
            for (const qint64 pid : FindPrograms())
                if (pid != other)
                    found = pid;
            return found != 0;
        },
        kStartLimitMs);
    return found;
}

std::optional<QString> Desk::Xdo(const QStringList& arguments) const
{
    // Typed, a letter that no key gives would have xdotool change the keyboard's map for it, and back,
    // faster than a busy program reads the map.
    if (arguments.value(0) == u"type"_s) {
        QProcess keys;
        keys.setProcessEnvironment(Environment());
        keys.start(ProgramPath(u"key_map"_s), {arguments.last()});
        if (!keys.waitForFinished(kToolLimitMs) || keys.exitStatus() != QProcess::NormalExit ||
            keys.exitCode() != 0) {
            qWarning("key_map: %s", keys.readAllStandardError().constData());
            return std::nullopt;
        }
    }
    QProcess tool;
    tool.setProcessEnvironment(Environment());
    tool.start(u"xdotool"_s, arguments);
    if (!tool.waitForFinished(kToolLimitMs) || tool.exitCode() != 0) {
        qWarning("xdotool %s: %s", qPrintable(arguments.join(u' ')), tool.readAllStandardError().constData());
        return std::nullopt;
    }
    return QString::fromUtf8(tool.readAllStandardOutput());
}

std::optional<QStringList> Desk::SearchOnce(const QString& title) const
{
    QProcess tool;
    tool.setProcessEnvironment(Environment());
    tool.start(u"xdotool"_s, {u"search"_s, u"--onlyvisible"_s, u"--name"_s, u"^"_s + title + u"$"_s});
    if (!tool.waitForFinished(kToolLimitMs) || tool.exitStatus() != QProcess::NormalExit)
        return std::nullopt;
    const QStringList windows = QString::fromUtf8(tool.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    if (tool.exitCode() == 0 && !windows.isEmpty())
        return windows;
    // A window that closes while the search walks the tree ends it with an X error, which says nothing of
    // the window sought.
    if (tool.exitCode() == kFoundNothing && tool.readAllStandardError().trimmed().isEmpty())
        return QStringList();
    return std::nullopt;
}

std::optional<std::vector<qulonglong>> Desk::RootWindows(const QString& property) const
{
    // "_NET_CLIENT_LIST: window id # 0x400007, 0x600003"; "_NET_ACTIVE_WINDOW: window id # 0x0" while no
    // window is active.
    QProcess tool;
    tool.setProcessEnvironment(Environment());
    tool.start(u"xprop"_s, {u"-root"_s, u"-notype"_s, property});
    if (!tool.waitForFinished(kToolLimitMs) || tool.exitCode() != 0)
        return std::nullopt;
    const QString list = QString::fromUtf8(tool.readAllStandardOutput()).section(u'#', 1);
    std::vector<qulonglong> windows;
    for (const QString& entry : list.split(u',', Qt::SkipEmptyParts))
        windows.push_back(entry.trimmed().toULongLong(nullptr, kHexadecimal));
    return windows;
}

std::optional<QStringList> Desk::EveryShownWindow() const
{
    // Every program names its windows' class, which a menu shares with the window it opens over.
    for (int attempt = 0; attempt < kSearchAttempts; ++attempt) {
        QProcess tool;
        tool.setProcessEnvironment(Environment());
        tool.start(u"xdotool"_s, {u"search"_s, u"--onlyvisible"_s, u"--class"_s, u"."_s});
        if (!tool.waitForFinished(kToolLimitMs) || tool.exitStatus() != QProcess::NormalExit)
            return std::nullopt;
        // As for a search by title, a window that closes meanwhile spoils the search.
        const bool foundNothing =
            tool.exitCode() == kFoundNothing && tool.readAllStandardError().trimmed().isEmpty();
        if (tool.exitCode() == 0 || foundNothing)
            return QString::fromUtf8(tool.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        QThread::msleep(kPollMs);
    }
    return std::nullopt;
}

bool Desk::IsPopup(const QString& window) const
{
    // A menu and the list of a choice box stand over the windows outside the window manager; of the other
    // such windows only a tooltip comes under the pointer, and its program names its kind.
    const std::optional<QString> attributes = RunTool(u"xwininfo"_s, {u"-id"_s, window});
    if (!attributes || !attributes->contains(kOverRedirected))
        return false;
    const std::optional<QString> kinds =
        RunTool(u"xprop"_s, {u"-id"_s, window, u"-notype"_s, u"_NET_WM_WINDOW_TYPE"_s});
    return kinds && !kinds->contains(kTooltipKind);
}

std::optional<QString> Desk::RunTool(const QString& program, const QStringList& arguments) const
{
    QProcess tool;
    tool.setProcessEnvironment(Environment());
    tool.start(program, arguments);
    const bool ran = tool.waitForFinished(kToolLimitMs) && tool.exitStatus() == QProcess::NormalExit;
    if (!ran || tool.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(tool.readAllStandardOutput());
}

bool Desk::IsTaken(const QString& window) const
{
    const std::optional<std::vector<qulonglong>> managed = RootWindows(u"_NET_CLIENT_LIST"_s);
    return managed && std::ranges::find(*managed, window.toULongLong()) != managed->end();
}

QStringList Desk::OldestFirst(QStringList windows) const
{
    const auto id = [](const QString& window) { return window.toULongLong(); };
    std::ranges::sort(windows, {}, id);
    if (!managed_)
        return windows;
    const std::optional<std::vector<qulonglong>> list = RootWindows(u"_NET_CLIENT_LIST"_s);
    if (!list)
        return windows;
    const std::vector<qulonglong>& managed = *list;
    // A window that the manager does not list, such as a menu, is the newest.
    const auto taken = [&](const QString& window) {
        return std::ranges::distance(managed.begin(), std::ranges::find(managed, id(window)));
    };
    std::ranges::stable_sort(windows, {}, taken);
    return windows;
}

QStringList Desk::ShownWindows(const QString& title) const
{
    for (int attempt = 0; attempt < kSearchAttempts; ++attempt) {
        if (const std::optional<QStringList> windows = SearchOnce(title))
            return OldestFirst(*windows);
        QThread::msleep(kPollMs);
    }
    return {};
}

QString Desk::ShownWindow(const QString& title) const
{
    const QStringList windows = ShownWindows(title);
    return windows.isEmpty() ? QString() : windows.last();
}

QString Desk::AwaitWindow(const QString& title) const
{
    QString window;
    WaitUntil(
        [&] {
            window = ShownWindow(title);
            return !window.isEmpty();
        },
        kWindowLimitMs);
    return window;
}

bool Desk::IsShown(const QString& title) const
{
    return !ShownWindow(title).isEmpty();
}

bool Desk::AwaitShown(const QString& title, int limitMs) const
{
    const bool shown = WaitUntil([&] { return IsShown(title); }, limitMs);
    if (shown)
        QThread::msleep(kWindowSettleMs);
    return shown;
}

bool Desk::AwaitGone(const QString& title, int limitMs) const
{
    return WaitUntil([&] { return !IsShown(title); }, limitMs);
}

bool Desk::ManagesTheScreen() const
{
    QProcess tool;
    tool.setProcessEnvironment(Environment());
    tool.start(u"xprop"_s, {u"-root"_s, u"-notype"_s, u"_NET_SUPPORTING_WM_CHECK"_s});
    return tool.waitForFinished(kToolLimitMs) && tool.exitCode() == 0 &&
           tool.readAllStandardOutput().contains("window id");
}

bool Desk::HasKeyboard(const QString& window) const
{
    // Without a window manager no window is active: the keyboard's focus tells.
    if (!managed_) {
        const std::optional<QString> focus = Xdo({u"getwindowfocus"_s});
        return focus && focus->trimmed() == window;
    }
    // The root's property, which xdotool takes for a failure while it names no window, as it does a moment
    // while the manager moves the keyboard.
    const std::optional<std::vector<qulonglong>> active = RootWindows(u"_NET_ACTIVE_WINDOW"_s);
    return active && active->size() == 1 && active->front() == window.toULongLong();
}

bool Desk::AwaitInFront(const QString& title, int limitMs) const
{
    return WaitUntil(
        [&] {
            const QString window = ShownWindow(title);
            return !window.isEmpty() && HasKeyboard(window);
        },
        limitMs);
}

QString Desk::AwaitNewInFront(const QString& title, const QStringList& others, int limitMs) const
{
    QString window;
    const bool shown = WaitUntil(
        [&] {
            QStringList windows = ShownWindows(title);
            windows.removeIf([&](const QString& each) { return others.contains(each); });
            window = windows.isEmpty() ? QString() : windows.last();
            return !window.isEmpty();
        },
        limitMs);
    return shown && ActivateWindow(window, limitMs) ? window : QString();
}

bool Desk::GiveKeyboard(const QString& title) const
{
    const QString window = AwaitWindow(title);
    return !window.isEmpty() && Xdo({u"windowfocus"_s, u"--sync"_s, window}).has_value();
}

bool Desk::ActivateWindow(const QString& window, int limitMs) const
{
    // Without a window manager only the keyboard's focus can move.
    if (!managed_) {
        return WaitUntil(
            [&] { return Xdo({u"windowfocus"_s, u"--sync"_s, window}).has_value() && HasKeyboard(window); },
            limitMs);
    }
    // The manager ignores a request for a window that it has not taken yet, as a new window is a moment
    // after it shows; xdotool's own wait gives up at once while no window is active, so the desk waits for
    // the keyboard itself, and asks again while the window does not have it.
    return WaitUntil(
        [&] {
            if (!IsTaken(window))
                return false;
            if (HasKeyboard(window))
                return true;
            Xdo({u"windowactivate"_s, window});
            return WaitUntil([&] { return HasKeyboard(window); }, kActivateAnswerMs);
        },
        limitMs);
}

bool Desk::Activate(const QString& title) const
{
    for (int attempt = 0; attempt < kActivateAttempts; ++attempt) {
        const QString window = AwaitWindow(title);
        if (window.isEmpty())
            return false;
        if (ActivateWindow(window, kActivateLimitMs))
            return true;
    }
    return false;
}

bool Desk::Click(const QString& title, int x, int y, int times, int button) const
{
    const QString window = AwaitWindow(title);
    return !window.isEmpty() &&
           Xdo({u"mousemove"_s, u"--window"_s, window, QString::number(x), QString::number(y), u"sleep"_s,
                 u"0.2"_s, u"click"_s, u"--repeat"_s, QString::number(times), u"--delay"_s, u"120"_s,
                 QString::number(button)})
                .has_value();
}

bool Desk::ClickAndAwaitChange(const QString& title, int x, int y, int limitMs) const
{
    const QImage before = Look(title, {});
    if (!Click(title, x, y))
        return false;
    WaitUntil(
        [&] {
            const QImage now = Look(title, {});
            return !now.isNull() && now != before;
        },
        limitMs);
    return true;
}

bool Desk::OpenMenu(const QString& title, int x, int y, int button, int limitMs) const
{
    // A menu shown before is hidden while it is closed: it counts as new when it shows again.
    const std::optional<QStringList> before = EveryShownWindow();
    if (!before || !Click(title, x, y, 1, button))
        return false;
    return WaitUntil(
        [&] {
            const std::optional<QStringList> shown = EveryShownWindow();
            return shown && std::ranges::any_of(*shown, [&](const QString& window) {
                       return !before->contains(window) && IsPopup(window);
                   });
        },
        limitMs);
}

bool Desk::Keys(const QString& title, const QStringList& keys) const
{
    return Activate(title) && Xdo(QStringList{u"key"_s, u"--delay"_s, u"80"_s} + keys).has_value();
}

bool Desk::TypeIn(const QString& title, const QString& text, const QString& delayMs) const
{
    // A point such as "-100,200" is no option of xdotool's.
    return Activate(title) && Xdo({u"type"_s, u"--delay"_s, delayMs, u"--"_s, text}).has_value();
}

bool Desk::TypeInHost(const QString& text) const
{
    return TypeIn(kHostTitle, text, kHostTypingDelay) && Xdo({u"key"_s, u"Return"_s}).has_value();
}

std::optional<QStringList> Desk::ManagedWindows() const
{
    const std::optional<std::vector<qulonglong>> managed = RootWindows(u"_NET_CLIENT_LIST"_s);
    if (!managed)
        return std::nullopt;
    QStringList windows;
    for (const qulonglong window : *managed)
        windows << QString::number(window);
    return windows;
}

QRect Desk::AwaitStill(const QString& window, int limitMs) const
{
    QRect frame;
    const bool still = WaitUntil(
        [&] {
            const QRect before = frame;
            Pause(kPollMs * 3);
            frame = FrameOf(window);
            return !frame.isEmpty() && frame == before;
        },
        limitMs);
    return still ? frame : QRect();
}

QRect Desk::FrameOf(const QString& window) const
{
    // "Absolute upper-left X:  210", "Width: 960": the window's own area on the root, which the frame's
    // extents, "_NET_FRAME_EXTENTS = 1, 1, 22, 4" for left, right, top and bottom, surround.
    const std::optional<QString> info = RunTool(u"xwininfo"_s, {u"-id"_s, window});
    if (!info)
        return {};
    std::map<QString, int> values;
    for (const QString& line : info->split(u'\n', Qt::SkipEmptyParts))
        values[line.section(u':', 0, 0).trimmed()] = line.section(u':', 1).trimmed().toInt();
    const QRect client(values[u"Absolute upper-left X"_s], values[u"Absolute upper-left Y"_s],
                       values[u"Width"_s], values[u"Height"_s]);
    if (client.isEmpty())
        return {};
    const std::optional<QString> extents =
        RunTool(u"xprop"_s, {u"-id"_s, window, u"-notype"_s, u"_NET_FRAME_EXTENTS"_s});
    const QStringList sides = extents.value_or(QString()).section(u'=', 1).split(u',', Qt::SkipEmptyParts);
    if (sides.size() != 4)
        return client;
    return client.marginsAdded(QMargins(sides[0].trimmed().toInt(), sides[2].trimmed().toInt(),
                                        sides[1].trimmed().toInt(), sides[3].trimmed().toInt()));
}

QString Desk::TitleOf(const QString& window) const
{
    return Xdo({u"getwindowname"_s, window}).value_or(QString()).trimmed();
}

bool Desk::CloseWindow(const QString& window, int limitMs) const
{
    const auto gone = [&] {
        const std::optional<QStringList> managed = ManagedWindows();
        return managed && !managed->contains(window);
    };
    return WaitUntil(
        [&] {
            if (gone())
                return true;
            if (ActivateWindow(window, kActivateAnswerMs))
                Xdo({u"key"_s, u"alt+F4"_s});
            return WaitUntil(gone, kActivateAnswerMs);
        },
        limitMs);
}

bool Desk::IsStackedAbove(const QString& window, const QString& other) const
{
    // The manager lists the windows from the bottom of the stack to its top.
    const std::optional<std::vector<qulonglong>> stack = RootWindows(u"_NET_CLIENT_LIST_STACKING"_s);
    if (!stack)
        return false;
    const auto above = std::ranges::find(*stack, window.toULongLong());
    const auto below = std::ranges::find(*stack, other.toULongLong());
    return above != stack->end() && below != stack->end() && above > below;
}

QString Desk::Account() const
{
    QStringList lines;
    const QStringList windows =
        Xdo({u"search"_s, u"--onlyvisible"_s, u"--name"_s, u"."_s}).value_or(QString()).split(u'\n', Qt::SkipEmptyParts);
    for (const QString& window : windows)
        if (const std::optional<QString> name = Xdo({u"getwindowname"_s, window}))
            lines << u"shown: "_s + name->trimmed();
    const std::optional<QString> active = Xdo({u"getactivewindow"_s, u"getwindowname"_s});
    lines << u"in front: "_s + active.value_or(u"nothing"_s).trimmed();
    for (const auto& host : hosts_) {
        lines << u"host "_s + ProcessState(*host);
        lines << ProcessOutputTail(*host);
    }
    lines << u"main programs running: %1"_s.arg(FindPrograms().size());
    if (managed_) {
        lines << u"window manager "_s + ProcessState(windowManager_);
        lines << ProcessOutputTail(windowManager_);
    }
    return lines.join(u'\n');
}

bool Desk::Grab(const QString& path, const QString& window) const
{
    QProcess grab;
    grab.setProcessEnvironment(Environment());
    grab.start(ProgramPath(u"screen_grab"_s),
               QStringList{path} + (window.isEmpty() ? QStringList() : QStringList{window}));
    return grab.waitForFinished(kToolLimitMs) && grab.exitStatus() == QProcess::NormalExit &&
           grab.exitCode() == 0;
}

std::optional<QString> Desk::ClipboardText() const
{
    QProcess reader;
    reader.setProcessEnvironment(Environment());
    reader.start(ProgramPath(u"clipboard_text"_s), {});
    if (!reader.waitForFinished(kToolLimitMs) || reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(reader.readAllStandardOutput());
}

bool Desk::ClearClipboard() const
{
    return RunTool(ProgramPath(u"clipboard_text"_s), {u"--clear"_s}).has_value();
}

QString Desk::AwaitClipboardText(int limitMs) const
{
    QString text;
    WaitUntil(
        [&] {
            text = ClipboardText().value_or(QString());
            return !text.isEmpty();
        },
        limitMs);
    return text;
}

void Desk::Picture(const QString& name) const
{
    const QString folder = qEnvironmentVariable("KESTRANE_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    Grab(QDir(folder).filePath(name + u".png"_s));
}

QImage Desk::Look(const QString& title, const QRect& area) const
{
    const QString window = ShownWindow(title);
    const QString path = QDir(TemporaryFolder()).filePath(u"look.png"_s);
    if (window.isEmpty() || !Grab(path, window))
        return {};
    const QImage shown(path);
    return shown.isNull() ? QImage() : shown.copy(area).convertToFormat(QImage::Format_RGB32);
}

std::map<QString, QByteArray> Desk::Digest() const
{
    std::map<QString, QByteArray> files;
    QDirIterator it(Site(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        QCryptographicHash hash(QCryptographicHash::Sha256);
        if (file.open(QIODevice::ReadOnly))
            hash.addData(&file);
        files[file.fileName()] = hash.result();
    }
    return files;
}

} // namespace kestrane::test
