/*
 * Gives each computer a folder tree of its own and runs copies of the program there as separate
 * processes, driven by keys and clicks through the desk. Make comes first: Start and StartHost run
 * the copy that it laid down, with an environment that points at the same home. Programs and hosts
 * started here are kept in two lists, which the destructor ends. A program that a host's plug-in
 * starts is in neither list, so it is looked up in /proc by its path, which ties the code to
 * Linux.
 */
#include "roads/worker_computers.h"

#include "base/text_file.h"
#include "support/harness/paths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <signal.h>

#include <gtest/gtest.h>

namespace kestrane::test {

using namespace Qt::StringLiterals;

namespace {

const QString kLocalBuildingFile = u"Building.dbf"_s;
const QString kTypingDelay = u"30"_s;
/// The login window's ID box, in its pixels.
constexpr int kIdBoxX = 207;
constexpr int kIdBoxY = 98;

/// The desk's display with the computer's home, whose folders the programs take for their own.
QProcessEnvironment ComputerEnvironment(const Desk& desk, const Computer& computer)
{
    // The XDG variables, where set, take precedence over the folders below HOME, so a value
    // inherited from the desk would lead the program away from SettingsFolder(). Make creates the
    // folder that TMPDIR names.
    QProcessEnvironment environment = desk.Environment();
    environment.insert(u"HOME"_s, computer.home);
    environment.insert(u"TMPDIR"_s, computer.home + u"/tmp"_s);
    environment.remove(u"XDG_CONFIG_HOME"_s);
    environment.remove(u"XDG_DATA_HOME"_s);
    return environment;
}

} // namespace

QString Computer::ProgramFolder() const
{
    return home + u"/program"_s;
}
QString Computer::SettingsFolder() const
{
    return home + u"/.config/Kestrane"_s;
}
// Make writes this path into the settings file as "Local", so the program and BuildingFiles look
// in the same place.
QString Computer::SitesFolder() const
{
    return home + u"/sites"_s;
}
QString Computer::SettingsFile() const
{
    return SettingsFolder() + u"/Kestrane.cfg"_s;
}

QStringList Computer::BuildingFiles() const
{
    // A missing sites folder gives an empty list, and the order of the paths is whatever the file
    // system yields.
    QStringList found;
    QDirIterator files(SitesFolder(), {kLocalBuildingFile}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        found << files.next();
    return found;
}

QString AllFiles(const QString& folder)
{
    QStringList found;
    QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        found << u"%1 (%2)"_s.arg(QDir(folder).relativeFilePath(path)).arg(QFileInfo(path).size());
    }
    return found.join(u", "_s);
}

// Only a reference to the desk is kept, so the desk must outlive this object.
WorkerComputers::WorkerComputers(Desk& desk, QString folder) : desk_(desk), folder_(std::move(folder)) {}

WorkerComputers::~WorkerComputers()
{
    // Hosts end before /proc is searched, so none of them can start another program after the
    // search.
    for (auto& process : hosts_)
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished();
        }
    // A host's program was started by its plug-in, not by us; it is ended by its own id all the same.
    for (const qint64 pid : ProgramsOfHosts())
        ::kill(static_cast<pid_t>(pid), SIGKILL);
    // These are our own child processes, so waiting collects them; the programs killed by id above
    // are not, and are not waited for.
    for (auto& program : programs_)
        if (program->state() != QProcess::NotRunning) {
            program->kill();
            program->waitForFinished();
        }
}

// Covers the programs from Start, numbered from 1 in the order they were started; hosts and the
// programs that they start are not listed.
QString WorkerComputers::Account() const
{
    QStringList lines;
    for (std::size_t i = 0; i < programs_.size(); ++i) {
        QProcess& program = *programs_[i];
        // Its end is seen once asked for.
        program.waitForFinished(0);
        lines << u"program %1 (%2): %3"_s.arg(i + 1).arg(program.program(), ProcessState(program));
        lines << ProcessOutputTail(program);
    }
    return lines.join(u'\n');
}

std::vector<qint64> WorkerComputers::ProgramsOfHosts() const
{
    // The closing slash keeps a folder such as /t/firm from matching /t/firm2. The path is
    // absolute, so a program whose command line begins with a relative path is not found.
    const QString programs = QDir(folder_).absolutePath() + u'/';
    std::vector<qint64> found;
    for (const QString& entry : QDir(u"/proc"_s).entryList(QDir::Dirs)) {
        bool number = false;
        // Entries such as "self" are no numbers and are skipped, as is a process that ended before
        // its command line could be opened.
        const qint64 pid = entry.toLongLong(&number);
        QFile command(u"/proc/%1/cmdline"_s.arg(entry));
        if (!number || !command.open(QIODevice::ReadOnly))
            continue;
        // The arguments in cmdline are separated by zero bytes: "/t/a/program/Kestrane\0@0\0"
        // gives "/t/a/program/Kestrane". An empty command line gives an empty name, which matches
        // nothing.
        const QString first = QFile::decodeName(command.readAll().split('\0').value(0));
        // Programs from Start have the same kind of path, so only their process ids tell them from
        // those that a host started.
        const bool started = std::ranges::any_of(
            programs_, [pid](const auto& program) { return program->processId() == pid; });
        if (first.startsWith(programs) && first.endsWith(u"/program/Kestrane"_s) && !started &&
            IsRunning(pid))
            found.push_back(pid);
    }
    return found;
}

// Each name serves once: QFile::copy does not overwrite, so a second Make with the same name fails
// the test. The checks do not stop it, and the computer is returned even after a failure.
Computer WorkerComputers::Make(const QString& name, int port, const QString& settings) const
{
    const Computer computer{QDir(folder_).filePath(name)};
    QDir().mkpath(computer.ProgramFolder());
    QDir().mkpath(computer.SettingsFolder());
    QDir().mkpath(computer.home + u"/tmp"_s);
    // A copy of the program, as installed, finds its deployment's settings beside it.
    EXPECT_TRUE(QFile::copy(ProgramPath(u"Kestrane"_s), computer.ProgramFolder() + u"/Kestrane"_s));
    if (port > 0) {
        EXPECT_TRUE(WriteTextFile(computer.ProgramFolder() + u"/Kestrane.cfg"_s,
                                  u"[Server0]\nNAME=시험\nURL=127.0.0.1:%1\n"_s.arg(port)));
    }
    // The extra settings follow "Local" directly, so they belong to "[Main]" as long as they open
    // no section of their own.
    EXPECT_TRUE(WriteTextFile(computer.SettingsFile(),
                              u"[Main]\nLocal=%1\n%2"_s.arg(computer.SitesFolder(), settings)));
    return computer;
}

QProcess& WorkerComputers::Start(const Computer& computer, const QString& argument)
{
    // The list holds pointers, so the returned reference stays valid when later starts make it
    // grow. The result of waitForStarted is not passed on; a failed start shows in the process's
    // state.
    auto& program = programs_.emplace_back(std::make_unique<QProcess>());
    program->setProcessEnvironment(ComputerEnvironment(desk_, computer));
    program->setProcessChannelMode(QProcess::MergedChannels);
    program->start(computer.ProgramFolder() + u"/Kestrane"_s, {argument});
    program->waitForStarted();
    return *program;
}

// Drafter and the plug-in are copied only when absent, so a host can be started again on the same
// computer.
QProcess& WorkerComputers::StartHost(const Computer& computer, const QString& drawing)
{
    for (const QString& file : {u"Drafter"_s, u"QoEdit.so"_s}) {
        const QString installed = computer.ProgramFolder() + u'/' + file;
        if (!QFileInfo::exists(installed)) {
            EXPECT_TRUE(QFile::copy(ProgramPath(file), installed)) << file.toStdString();
        }
    }
    auto& host = hosts_.emplace_back(std::make_unique<QProcess>());
    host->setProcessEnvironment(ComputerEnvironment(desk_, computer));
    host->setProcessChannelMode(QProcess::MergedChannels);
    host->start(computer.ProgramFolder() + u"/Drafter"_s, {u"--load"_s, u"QoEdit.so"_s, drawing});
    host->waitForStarted();
    return *host;
}

// The steps run in order and the first that fails ends the login, its name and the desk's account
// going to `failed` unless that is null. True means that Return was sent, not that the server
// accepted the login.
bool WorkerComputers::LogIn(const QString& id, const QString& password, bool automatic, QString* failed) const
{
    const auto fail = [&](const QString& step) {
        if (failed)
            *failed = step + u": "_s + desk_.Account();
        return false;
    };
    if (!desk_.AwaitShown(kLoginTitle, kStepMs))
        return fail(u"no login window"_s);
    // A login window that remembers the last ID shows it and starts in the password: the ID box is chosen
    // and each box's text replaced.
    // Each key goes to the window in front: on a loaded machine the window manager may be a moment in giving
    // the new window the keyboard, or take it away once more as the program raises the window itself.
    if (!desk_.Activate(kLoginTitle) || !desk_.Click(kLoginTitle, kIdBoxX, kIdBoxY) ||
        !desk_.Keys(kLoginTitle, {u"ctrl+a"_s}) || !desk_.TypeIn(kLoginTitle, id, kTypingDelay) ||
        !desk_.Keys(kLoginTitle, {u"Tab"_s, u"ctrl+a"_s}) ||
        !desk_.TypeIn(kLoginTitle, password, kTypingDelay))
        return fail(u"the ID and password not typed"_s);
    // Tab moves on from the password box, where the typing left the keyboard. Space toggles a tick
    // box, so this ticks it only if it starts unticked.
    if (automatic && !desk_.Keys(kLoginTitle, {u"Tab"_s, u"space"_s}))
        return fail(u"the automatic login not ticked"_s);
    desk_.Picture(u"firm-login-"_s + id);
    if (!desk_.Keys(kLoginTitle, {u"Return"_s}))
        return fail(u"no Return"_s);
    return true;
}

bool WorkerComputers::Close(QProcess& program) const
{
    // The keys go to a window by its title, not by process, so `program` must be the one whose
    // window matches. The exit code means something only after a normal exit, hence the status is
    // tested before it.
    return desk_.Keys(kWorkspaceTitle, {u"alt+F4"_s}) && program.waitForFinished(kStepMs) &&
           program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0;
}

} // namespace kestrane::test
