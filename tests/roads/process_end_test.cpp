// The host with the plug-in, and the main program that the plug-in starts, as separate processes on a
// virtual display of their own: either may be killed, and the other goes on, the sample site's files are
// as they were saved, and the next start works.
#include "support/harness/paths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <map>
#include <memory>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

constexpr int kStartLimitMs = 30'000;
/// Longer than the plug-in's watch gives a silent program.
constexpr int kWatchMs = 8'000;
constexpr int kPollMs = 100;
const QString kSampleSite = u"예제현장"_s;

bool WaitUntil(const std::function<bool()>& done, int limitMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > limitMs)
            return false;
        QThread::msleep(kPollMs);
    }
    return true;
}

bool IsRunning(qint64 pid)
{
    if (pid <= 0 || ::kill(static_cast<pid_t>(pid), 0) != 0)
        return false;
    QFile status(u"/proc/%1/stat"_s.arg(pid));
    // A process that has ended and waits for its parent counts as ended.
    return status.open(QIODevice::ReadOnly) && !status.readAll().contains(") Z ");
}

/// A screen, a home with a copy of the sample site, and the programs started on them.
class Desk {
public:
    Desk()
    {
        screen_.setProcessChannelMode(QProcess::SeparateChannels);
        screen_.start(u"Xvfb"_s, {u"-displayfd"_s, u"1"_s, u"-screen"_s, u"0"_s, u"1600x1000x24"_s,
                                  u"-nolisten"_s, u"tcp"_s});
        if (screen_.waitForReadyRead(kStartLimitMs))
            display_ = u":"_s + QString::fromLatin1(screen_.readLine()).trimmed();
        const QString examples = QFileInfo(ProgramPath(u"Drafter"_s)).path() + u"/../share/kestrane/examples"_s;
        work_ = QDir::home().filePath(u"Kestrane"_s);
        const QString config = qEnvironmentVariable("XDG_CONFIG_HOME") + u"/Kestrane"_s;
        QDir().mkpath(work_);
        QDir().mkpath(config);
        if (!QFileInfo::exists(Site()))
            QProcess::execute(u"cp"_s, {u"-R"_s, examples + u"/work/"_s + kSampleSite, work_});
        QFile::copy(examples + u"/Kestrane.cfg"_s, config + u"/Kestrane.cfg"_s);
    }

    ~Desk()
    {
        // The main program was started by the host, not by us; it is ended by its own id all the same.
        for (const qint64 pid : FindPrograms())
            ::kill(static_cast<pid_t>(pid), SIGKILL);
        for (auto& host : hosts_)
            if (host->state() != QProcess::NotRunning) {
                host->kill();
                host->waitForFinished();
            }
        screen_.kill();
        screen_.waitForFinished();
    }

    bool HasScreen() const { return !display_.isEmpty(); }
    QString Site() const { return work_ + u"/"_s + kSampleSite; }

    QProcessEnvironment Environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"DISPLAY"_s, display_);
        environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
        return environment;
    }

    QProcess& StartHost()
    {
        auto& host = hosts_.emplace_back(std::make_unique<QProcess>());
        host->setProcessEnvironment(Environment());
        host->setProcessChannelMode(QProcess::MergedChannels);
        host->start(ProgramPath(u"Drafter"_s), {u"--load"_s, u"QoEdit.so"_s, Site() + u"/plan.dxf"_s});
        host->waitForStarted();
        return *host;
    }

    /// The main programs that run in this home, found by their program file and environment.
    std::vector<qint64> FindPrograms() const
    {
        const QByteArray program = QFile::encodeName(ProgramPath(u"Kestrane"_s));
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

    /// The one main program, once it runs; 0 when none came.
    qint64 AwaitProgram(qint64 other = 0) const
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

    /// Types on the host's command line as the user does.
    bool TypeInHost(const QString& text) const
    {
        QProcess tool;
        tool.setProcessEnvironment(Environment());
        tool.start(u"sh"_s, {u"-c"_s, u"w=$(xdotool search --name ' - Drafter$' | head -n 1) && "
                                      "xdotool windowfocus --sync \"$w\" && xdotool type --delay 30 \"$1\" && "
                                      "xdotool key Return"_s,
                             u"type"_s, text});
        return tool.waitForFinished(kStartLimitMs) && tool.exitCode() == 0;
    }

    /// Every file of the site with its digest.
    std::map<QString, QByteArray> Digest() const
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

private:
    QProcess screen_;
    QString display_;
    QString work_;
    std::vector<std::unique_ptr<QProcess>> hosts_;
};

TEST(ProcessEnd, AKilledMainProgramLeavesTheHostRunningAndTheNextStartFromTheHostStays)
{
    Desk desk;
    ASSERT_TRUE(desk.HasScreen());
    QProcess& host = desk.StartHost();
    const qint64 first = desk.AwaitProgram();
    ASSERT_NE(first, 0) << "the plug-in starts the main program with the drawing";
    QThread::msleep(kWatchMs / 2);
    const auto saved = desk.Digest();

    ::kill(static_cast<pid_t>(first), SIGKILL);
    ASSERT_TRUE(WaitUntil([&] { return !IsRunning(first); }, kStartLimitMs));
    EXPECT_FALSE(host.waitForFinished(kWatchMs)) << "the host goes on: " << host.readAll().toStdString();

    ASSERT_TRUE(desk.TypeInHost(u"qtv"_s));
    const qint64 second = desk.AwaitProgram(first);
    ASSERT_NE(second, 0) << "qtv starts the main program again";
    QThread::msleep(kWatchMs);
    EXPECT_TRUE(IsRunning(second)) << "the watch leaves the new program at its login";
    EXPECT_EQ(host.state(), QProcess::Running);
    EXPECT_EQ(desk.Digest(), saved) << "nothing saved is changed";
}

TEST(ProcessEnd, AKilledHostLeavesTheSavedSiteWholeAndTheNextStartWorks)
{
    Desk desk;
    ASSERT_TRUE(desk.HasScreen());
    QProcess& host = desk.StartHost();
    const qint64 first = desk.AwaitProgram();
    ASSERT_NE(first, 0);
    QThread::msleep(kWatchMs / 2);
    const auto saved = desk.Digest();

    host.kill();
    ASSERT_TRUE(host.waitForFinished());
    EXPECT_TRUE(WaitUntil([&] { return !IsRunning(first); }, kWatchMs))
        << "the main program ends with its host rather than run on unseen";
    EXPECT_EQ(desk.Digest(), saved);

    QProcess& again = desk.StartHost();
    const qint64 next = desk.AwaitProgram(first);
    ASSERT_NE(next, 0) << "the next start starts the main program";
    QThread::msleep(kWatchMs);
    EXPECT_TRUE(IsRunning(next));
    EXPECT_EQ(again.state(), QProcess::Running);
    EXPECT_EQ(desk.Digest(), saved);
}

} // namespace
} // namespace kestrane::test
