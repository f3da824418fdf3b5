#include "roads/desk.h"

#include "support/harness/paths.h"
#include "support/widgets/screens.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <vector>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

// A program that the host starts writes no output that a test reads: its sanitizer's report, left on the
// desk, fails the test all the same.
TEST(Desk, AReportThatASanitizerLeftOnTheDeskFailsTheTestWithTheReport)
{
    EXPECT_NONFATAL_FAILURE(
        {
            const Desk desk;
            QFile report(QDir(desk.SanitizerReports()).filePath(u"report.4242"_s));
            if (report.open(QIODevice::WriteOnly))
                report.write("ERROR: AddressSanitizer: heap-use-after-free on address 0x6020000000f0\n");
        },
        "heap-use-after-free");
    EXPECT_TRUE(QDir(QDir::home().filePath(u"sanitizer-reports"_s)).isEmpty()) << "each report fails one test";
}

/// Set for the copy of the test that holds a desk open until it is killed.
constexpr auto kHeldDeskVariable = "KESTRANE_TEST_HELD_DESK";
/// What the held copy prints once its desk has a screen and a window manager.
constexpr char kDeskHeld[] = "desk held";
/// Longer than any wait of the test that kills it.
constexpr unsigned long kHeldSeconds = 600;
/// The programs with which a desk makes its screen.
const QStringList kDeskPrograms{u"Xvfb"_s, u"openbox"_s};

/// The processes that `pid` started, by their ids, that run one of `names`.
std::vector<qint64> ChildrenNamed(qint64 pid, const QStringList& names)
{
    QFile children(u"/proc/%1/task/%1/children"_s.arg(pid));
    std::vector<qint64> found;
    if (!children.open(QIODevice::ReadOnly))
        return found;
    for (const QByteArray& child : children.readAll().split(' ')) {
        QFile name(u"/proc/%1/comm"_s.arg(QString::fromLatin1(child)));
        if (!child.isEmpty() && name.open(QIODevice::ReadOnly) &&
            names.contains(QString::fromLatin1(name.readAll().trimmed())))
            found.push_back(child.toLongLong());
    }
    return found;
}

void HoldADeskUntilKilled()
{
    const Desk desk(true);
    ASSERT_TRUE(desk.HasScreen());
    std::puts(kDeskHeld);
    std::fflush(stdout);
    QThread::sleep(kHeldSeconds);
}

// A road that crashes, or is killed mid-way, takes its desk's X server and window manager with it: left
// running, each would hold a display for as long as the machine runs.
TEST(Desk, ARoadKilledMidwayLeavesNoServerOrWindowManagerOfItsDesk)
{
    if (qEnvironmentVariableIsSet(kHeldDeskVariable))
        return HoldADeskUntilKilled();
    QProcess road;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kHeldDeskVariable), u"1"_s);
    road.setProcessEnvironment(environment);
    road.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    road.start(QCoreApplication::applicationFilePath(), ThisTestAlone());
    QByteArray said;
    ASSERT_TRUE(WaitUntil(
        [&] {
            road.waitForReadyRead(kPollMs);
            said += road.readAll();
            return said.contains(kDeskHeld) || road.state() == QProcess::NotRunning;
        },
        kStartLimitMs));
    ASSERT_TRUE(said.contains(kDeskHeld)) << said.toStdString();
    const std::vector<qint64> desk = ChildrenNamed(road.processId(), kDeskPrograms);
    ASSERT_EQ(desk.size(), kDeskPrograms.size()) << "the held desk's screen and window manager";

    ::kill(static_cast<pid_t>(road.processId()), SIGKILL);
    ASSERT_TRUE(road.waitForFinished());
    EXPECT_TRUE(WaitUntil([&] { return std::none_of(desk.begin(), desk.end(), IsRunning); }, kStartLimitMs))
        << "a process of the killed road's desk still runs";
    for (const qint64 pid : desk)
        if (IsRunning(pid))
            ::kill(static_cast<pid_t>(pid), SIGKILL);
}

// The nesting program, which starts with no drawing and no login: its menu bar's "File (F)", and a spot of
// its empty list, which opens nothing.
const QString kNestingTitle = u"Mollivar"_s;
constexpr int kFileMenuX = 28;
constexpr int kFileMenuY = 8;
constexpr int kListX = 600;
constexpr int kListY = 400;
/// How long a click that opens nothing is watched.
constexpr int kNothingOpensMs = 2'000;

// A road types into a menu only once it shows: a menu that the program opens is seen by its window, whatever
// kind the program gives it, and a click that opens none is not taken for one.
TEST(Desk, AMenuIsAwaitedUntilItShowsAndAClickThatOpensNoneIsNotTakenForOne)
{
    const Desk desk(true);
    ASSERT_TRUE(desk.HasScreen());
    QProcess nesting;
    nesting.setProcessEnvironment(desk.Environment());
    nesting.start(ProgramPath(u"Mollivar"_s), {});
    ASSERT_TRUE(desk.AwaitShown(kNestingTitle)) << desk.Account().toStdString();
    ASSERT_TRUE(desk.Activate(kNestingTitle));

    EXPECT_FALSE(desk.OpenMenu(kNestingTitle, kListX, kListY, kLeftButton, kNothingOpensMs));
    EXPECT_TRUE(desk.OpenMenu(kNestingTitle, kFileMenuX, kFileMenuY, kLeftButton, kStartLimitMs))
        << desk.Account().toStdString();
    EXPECT_TRUE(desk.Xdo({u"key"_s, u"Escape"_s}).has_value());
    // Closed, the same menu shows again as a click opens it once more.
    EXPECT_TRUE(desk.OpenMenu(kNestingTitle, kFileMenuX, kFileMenuY, kLeftButton, kStartLimitMs));
    nesting.kill();
    nesting.waitForFinished();
}

} // namespace
} // namespace kestrane::test
