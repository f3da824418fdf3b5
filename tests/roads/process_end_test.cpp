// The host with the plug-in, and the main program that the plug-in starts, as separate processes on a
// virtual display of their own: either may be killed, and the other goes on, the sample site's files are
// as they were saved, and the next start works.
#include "roads/desk.h"

#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

/// Longer than the plug-in's watch gives a silent program.
constexpr int kWatchMs = 8'000;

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
