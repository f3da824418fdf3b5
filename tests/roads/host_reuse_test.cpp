// `kestrane` started on a desktop where its host already runs: the host takes the drawing and the start of
// the main program, and no second host comes, also after the main program has died in it.
#include "roads/desk.h"
#include "roads/road_user.h"
#include "roads/worker_computers.h"

#include "support/harness/paths.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <csignal>
#include <vector>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

/// A start that only hands its drawing over ends as soon as the host has it.
constexpr int kHandOverMs = 20'000;

std::string Describe(const QRect& frame)
{
    return u"%1,%2 %3x%4"_s.arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height()).toStdString();
}

/// The user's start of Kestrane: the script that the installation puts in its bin folder.
class StartScript {
public:
    explicit StartScript(const Desk& desk) : desk_(desk) {}
    ~StartScript()
    {
        for (auto& start : starts_)
            if (start->state() != QProcess::NotRunning) {
                start->kill();
                start->waitForFinished();
            }
    }

    QProcess& Start(const QStringList& drawings)
    {
        auto& start = *starts_.emplace_back(std::make_unique<QProcess>());
        start.setProcessEnvironment(desk_.Environment());
        start.setProcessChannelMode(QProcess::MergedChannels);
        start.start(ProgramPath(u"kestrane"_s), drawings);
        start.waitForStarted();
        return start;
    }

    /// A start that hands its drawings to the running host and ends, with what it printed when it did not.
    testing::AssertionResult HandsOver(const QStringList& drawings)
    {
        QProcess& start = Start(drawings);
        // Polled, as the process's end is only seen while it is waited for.
        if (!WaitUntil(
                [&] { return start.waitForFinished(kPollMs) || start.state() == QProcess::NotRunning; },
                kHandOverMs))
            return testing::AssertionFailure() << "the second start goes on, as a host of its own";
        if (start.exitStatus() != QProcess::NormalExit || start.exitCode() != 0)
            return testing::AssertionFailure()
                   << "exit " << start.exitCode() << ": " << start.readAll().toStdString();
        return testing::AssertionSuccess();
    }

private:
    const Desk& desk_;
    std::vector<std::unique_ptr<QProcess>> starts_;
};

TEST(HostReuse, ASecondStartOpensItsDrawingInTheRunningHostAndARestartFillsItsPaneAgain)
{
    Desk desk(true);
    ASSERT_TRUE(desk.HasScreen());
    StartScript kestrane(desk);
    kestrane.Start({desk.Plan()});
    const qint64 program = desk.AwaitProgram();
    ASSERT_NE(program, 0) << desk.Account().toStdString();
    ASSERT_TRUE(desk.AwaitShown(kCommandsOn, kStepMs)) << desk.Account().toStdString();
    const std::vector<qint64> hosts = desk.FindHosts();
    ASSERT_EQ(hosts.size(), 1u);
    const auto paletteFrame = [&] { return desk.FrameOf(desk.ShownWindows(kCommandsOn).value(0)); };
    const QRect docked = paletteFrame();
    ASSERT_FALSE(docked.isEmpty());

    // The second start with another drawing of the site: the host opens it, and the program goes on.
    const QString foundation = QFileInfo(desk.Plan()).dir().filePath(u"foundation.dxf"_s);
    ASSERT_TRUE(kestrane.HandsOver({foundation}));
    EXPECT_TRUE(desk.AwaitShown(u"foundation.dxf - Drafter"_s, kStepMs)) << desk.Account().toStdString();
    EXPECT_TRUE(desk.AwaitInFront(kHostTitle, kStepMs)) << "the host comes to the front";
    desk.Picture(u"host_reuse_second_start"_s);
    EXPECT_EQ(desk.FindHosts(), hosts) << "no second host";
    EXPECT_TRUE(IsRunning(program));
    EXPECT_EQ(desk.FindPrograms(), std::vector<qint64>{program})
        << "the running program is only brought forward";

    // The main program dies; the host's pane says so; the next start starts it again in the same host.
    ::kill(static_cast<pid_t>(program), SIGKILL);
    ASSERT_TRUE(WaitUntil([&] { return !IsRunning(program); }, kStartLimitMs));
    ASSERT_TRUE(desk.AwaitGone(kCommandsOn, kStepMs));
    Pause(kPollMs * 20);
    desk.Picture(u"host_reuse_program_ended"_s);
    ASSERT_TRUE(kestrane.HandsOver({}));
    const qint64 again = desk.AwaitProgram(program);
    ASSERT_NE(again, 0) << "the start starts the main program in the running host";
    ASSERT_TRUE(desk.AwaitShown(kLoginTitle, kStepMs)) << desk.Account().toStdString();
    ASSERT_TRUE(desk.Activate(kLoginTitle));
    ASSERT_TRUE(desk.Keys(kLoginTitle, {u"Return"_s}));
    EXPECT_TRUE(desk.AwaitShown(kCommandsOn, kStepMs))
        << "the pane holds the palette again: " << desk.Account().toStdString();
    EXPECT_TRUE(WaitUntil([&] { return paletteFrame().size() == docked.size(); }, kStepMs))
        << "the palette fills the pane as it did: " << Describe(paletteFrame()) << " for " << Describe(docked);
    desk.Picture(u"host_reuse_pane_filled"_s);
    EXPECT_EQ(desk.FindHosts(), hosts);
    EXPECT_EQ(desk.FindPrograms(), std::vector<qint64>{again});

    for (const qint64 host : desk.FindHosts())
        ::kill(static_cast<pid_t>(host), SIGKILL);
}

} // namespace
} // namespace kestrane::test
