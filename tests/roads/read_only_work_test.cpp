// The host with the plug-in, and the main program it starts, on a work folder that they may read but not
// write: each save tells the user that it failed, the files stay as they were, and the next start on the
// writable folder works and saves.
#include "roads/road_user.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <csignal>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

/// Runs the command that follows it with the folder `$0` read-only, in a mount namespace of its own, so that
/// nothing outside it sees the change.
const QString kReadOnlyScript = u"mount --bind \"$0\" \"$0\" && mount -o remount,bind,ro \"$0\" && exec \"$@\""_s;
/// The caption of the main program's messages.
const QString kMessageTitle = u"Kestrane"_s;

QStringList ReadOnlyWrapper(const QString& folder)
{
    return {u"unshare"_s, u"--mount"_s, u"--propagation"_s, u"private"_s, u"sh"_s, u"-c"_s, kReadOnlyScript, folder};
}

/// Whether this machine lets the test make a mount namespace with a read-only bind mount in it.
bool CanMountReadOnly(const QString& folder)
{
    QProcess probe;
    const QStringList command =
        ReadOnlyWrapper(folder) + QStringList{u"sh"_s, u"-c"_s, u"! touch \"$0/.probe\" 2>/dev/null"_s, folder};
    probe.start(command.first(), command.mid(1));
    return probe.waitForFinished() && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
}

QByteArray DigestOf(const QString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (file.open(QIODevice::ReadOnly))
        hash.addData(&file);
    return hash.result();
}

class ReadOnlyWork : public RoadTest {
protected:
    /// The main program's message, which the user reads and closes.
    void Acknowledge(const char* what)
    {
        ASSERT_TRUE(desk_.AwaitShown(kMessageTitle, kStepLimitMs)) << what;
        ASSERT_TRUE(desk_.Keys(kMessageTitle, {u"Return"_s}));
        ASSERT_TRUE(desk_.AwaitGone(kMessageTitle, kStepLimitMs));
    }

    void AwaitLogin(qint64 other = 0)
    {
        program_ = desk_.AwaitProgram(other);
        ASSERT_NE(program_, 0) << "the plug-in starts the main program with the drawing";
        ASSERT_TRUE(desk_.AwaitShown(kCommandsOn, kStepLimitMs)) << "the palette logs in";
    }

    qint64 program_ = 0;
};

TEST_F(ReadOnlyWork, EverySaveSaysItFailedNothingChangesAndTheNextStartSaves)
{
    ASSERT_TRUE(desk_.HasScreen());
    const QString work = QDir::cleanPath(desk_.Site() + u"/.."_s);
    if (!CanMountReadOnly(work))
        GTEST_SKIP() << "this machine does not let a test mount the work folder read-only in a namespace of its own";
    const auto site = desk_.Digest();
    const QByteArray plan = DigestOf(desk_.Plan());

    QProcess& host = desk_.StartHost(ReadOnlyWrapper(work));
    AwaitLogin();
    TurnOnQuantityFile();
    Acknowledge("the settings say that they could not be saved");
    Choose(u"기둥 관리"_s, kColumnManagerTitle);
    ScanPlan(kColumnManagerTitle);
    Click(kColumnManagerTitle, manager::kOk);
    Acknowledge("the floor says that it could not be saved");
    ASSERT_TRUE(desk_.IsShown(kColumnManagerTitle)) << "the manager stays open with what was found";
    Click(kColumnManagerTitle, manager::kCancel);
    ASSERT_TRUE(desk_.AwaitGone(kColumnManagerTitle, kStepLimitMs));
    ASSERT_TRUE(desk_.Keys(kHostTitle, {u"ctrl+s"_s}));
    Acknowledge("the quantity file says that it could not be saved");
    EXPECT_EQ(host.state(), QProcess::Running) << host.readAll().toStdString();
    EXPECT_TRUE(desk_.IsShown(kCommandsOn));
    EXPECT_EQ(desk_.Digest(), site) << "nothing saved is changed";
    EXPECT_EQ(DigestOf(desk_.Plan()), plan);

    // The next start, on the writable folder, saves the floor.
    const qint64 first = program_;
    host.kill();
    ASSERT_TRUE(host.waitForFinished());
    ::kill(static_cast<pid_t>(first), SIGKILL);
    ASSERT_TRUE(WaitUntil([&] { return !IsRunning(first); }, kStartLimitMs));
    desk_.StartHost();
    AwaitLogin(first);
    Choose(u"기둥 관리"_s, kColumnManagerTitle);
    ScanPlan(kColumnManagerTitle);
    CloseManager(kColumnManagerTitle);
    EXPECT_FALSE(desk_.IsShown(kMessageTitle));
    EXPECT_NE(desk_.Digest(), site) << "the floor is saved";
}

} // namespace
} // namespace kestrane::test
