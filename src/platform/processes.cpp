#include "platform/processes.h"

#include "platform/endpoint_directory.h"
#include "platform/strings.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>
#include <array>
#include <csignal>
#include <functional>
#include <limits>

#include <unistd.h>

namespace kestrane {

std::optional<ProcessId> RunProcess(const QString& program, const QStringList& arguments)
{
    ProcessId id = 0;
    if (program.isEmpty() || !QProcess::startDetached(program, arguments, {}, &id))
        return std::nullopt;
    return id;
}

bool StartProgram(const QString& program, const QStringList& arguments)
{
    return RunProcess(program, arguments).has_value();
}

bool RunAndWait(const QString& program, const QStringList& arguments)
{
    constexpr int kCouldNotStart = -2;
    return QProcess::execute(program, arguments) != kCouldNotStart;
}

bool TerminateProcessById(ProcessId id)
{
    // To the system, zero and negative ids mean whole groups of processes.
    return id > 0 && id <= std::numeric_limits<pid_t>::max() && kill(static_cast<pid_t>(id), SIGKILL) == 0;
}

namespace {

constexpr std::array<QByteArrayView, 2> kDisplayVariables{"DISPLAY", "WAYLAND_DISPLAY"};

/// ":1" and ":1.0" name the same display; only the screen differs.
QByteArray WithoutScreen(QByteArray display)
{
    const qsizetype colon = display.lastIndexOf(':');
    const qsizetype dot = display.lastIndexOf('.');
    if (colon >= 0 && dot > colon)
        display.truncate(dot);
    return display;
}

/// The displays that a process was started with, in the order of `kDisplayVariables`; nothing when its
/// environment cannot be read.
std::optional<std::array<QByteArray, 2>> DisplaysOf(const QString& processFolder)
{
    QFile file(processFolder + u"/environ"_s);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    std::array<QByteArray, 2> displays;
    for (const QByteArray& entry : file.readAll().split('\0')) {
        for (std::size_t i = 0; i < kDisplayVariables.size(); ++i) {
            const QByteArrayView variable = kDisplayVariables[i];
            if (entry.size() > variable.size() && entry.startsWith(variable) && entry[variable.size()] == '=')
                displays[i] = WithoutScreen(entry.mid(variable.size() + 1));
        }
    }
    return displays;
}

std::array<QByteArray, 2> OwnDisplays()
{
    std::array<QByteArray, 2> displays;
    for (std::size_t i = 0; i < kDisplayVariables.size(); ++i)
        displays[i] = WithoutScreen(qgetenv(kDisplayVariables[i].data()));
    return displays;
}

} // namespace

std::vector<ProcessId> FindProcessesByName(const QString& name, bool exact)
{
    const std::array<QByteArray, 2> own = OwnDisplays();
    std::vector<ProcessId> ids;
    for (const QFileInfo& process : QDir(u"/proc"_s).entryInfoList({u"[0-9]*"_s}, QDir::Dirs)) {
        const QString file = QFileInfo(QFile::symLinkTarget(process.filePath() + u"/exe"_s)).fileName();
        const bool matches =
            file.startsWith(name, Qt::CaseInsensitive) && (!exact || file.size() == name.size());
        // This process is on this desktop whatever it was started with.
        const ProcessId id = process.fileName().toLongLong();
        if (matches && !file.isEmpty() && process.ownerId() == geteuid() &&
            (id == getpid() || DisplaysOf(process.filePath()) == own))
            ids.push_back(id);
    }
    std::ranges::sort(ids);
    return ids;
}

std::vector<ProcessId> FindProcessesOfProgram(const QString& programPath)
{
    const QString wanted = QFileInfo(programPath).canonicalFilePath();
    std::vector<ProcessId> ids = FindProcessesByName(QFileInfo(programPath).fileName(), true);
    std::erase_if(ids, [&wanted](ProcessId id) {
        return wanted.isEmpty() || QFile::symLinkTarget(u"/proc/%1/exe"_s.arg(id)) != wanted;
    });
    return ids;
}

namespace {

/// Of this desktop's processes of that name, the ones that hold a top-level endpoint that `wanted` accepts.
std::vector<ProcessId> FindProcessesWithEndpoint(const QString& name, bool exact,
                                                 const std::function<bool(const EndpointInfo&)>& wanted)
{
    const std::vector<EndpointToken> windows = ListEndpoints(EndpointToken::None);
    const auto shows = [&windows, &wanted](ProcessId process) {
        return std::ranges::any_of(windows, [process, &wanted](EndpointToken window) {
            if (GetWindowProcessId(window) != process)
                return false;
            const std::optional<EndpointInfo> info = GetEndpointInfo(window);
            return info && wanted(*info);
        });
    };
    std::vector<ProcessId> ids = FindProcessesByName(name, exact);
    std::erase_if(ids, [&shows](ProcessId process) { return !shows(process); });
    return ids;
}

} // namespace

std::vector<ProcessId> FindProcessesByName(const QString& name, bool exact, const QString& titlePart)
{
    return FindProcessesWithEndpoint(name, exact, [&titlePart](const EndpointInfo& info) {
        return info.title.contains(titlePart) || info.title.toLower().contains(titlePart);
    });
}

std::vector<ProcessId> FindProcessesWithWindow(const QString& name, bool exact)
{
    return FindProcessesWithEndpoint(name, exact, [](const EndpointInfo&) { return true; });
}

int CountProcesses(const QString& name, bool exact)
{
    return static_cast<int>(FindProcessesByName(name, exact).size());
}

} // namespace kestrane
