/*
 * Runs the floor_saver program as a child process, ends it during its saves and then loads or
 * lists what is left on disk. The saver gives the members of one round the same name and prints a
 * line after its first save, so output on its pipe means that a complete file exists. One test
 * kills it after various delays, the other has it end at the rename through a preloaded library.
 * Each test works in a temporary folder of its own.
 */
#include "model/floor_object.h"
#include "support/harness/paths.h"
#include "support/members/test_member.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <thread>

namespace kestrane {
namespace {

using namespace std::chrono_literals;

/// The members of a whole file were all written in one round.
bool IsWholeRound(const FloorObject& floor)
{
    // An empty floor is no whole round, and leaving here keeps GetMember(0) from being asked of a
    // floor without members.
    if (floor.GetMemberCount() == 0)
        return false;
    const QString name = floor.GetMember(0)->GetName();
    for (int i = 0; i < floor.GetMemberCount(); ++i) {
        if (floor.GetMember(i)->GetName() != name)
            return false;
    }
    return true;
}

TEST(InterruptedSaveTest, KillingTheProgramDuringASaveLeavesTheOldOrTheNewFile)
{
    constexpr int kMembers = 3000;
    TestMemberKind kind;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Floor.dbf"));
    const std::chrono::milliseconds delays[] = {5ms, 23ms, 41ms, 67ms, 89ms, 131ms};
    for (const auto delay : delays) {
        QProcess saver;
        saver.start(test::ProgramPath(QStringLiteral("floor_saver")), {path, QString::number(kMembers)});
        // The saver prints after round 0, so the delay starts with one complete file on disk and
        // the kill falls into a later round.
        ASSERT_TRUE(saver.waitForReadyRead(20000)) << "the first save ends";
        std::this_thread::sleep_for(delay);
        saver.kill();
        // The process must have ended before the load, or it could still be writing while the file
        // is read.
        ASSERT_TRUE(saver.waitForFinished(5000));

        FloorObject floor(nullptr, 1);
        const FileResult read = floor.LoadFile(path);
        ASSERT_TRUE(read.IsOk()) << "after " << delay.count()
                                 << " ms: " << DescribeFileResult(read).toStdString();
        EXPECT_EQ(floor.GetMemberCount(), kMembers);
        // Members named R7 beside others named R8 would show a file mixed from two rounds, which
        // the right count alone would not reveal.
        EXPECT_TRUE(IsWholeRound(floor));
    }
}

TEST(InterruptedSaveTest, ASaveKilledBeforeItsRenameLeavesACopyThatTheNextSaveRemoves)
{
    TestMemberKind kind;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Floor.dbf"));
    FloorObject floor(nullptr, 1);
    floor.AddMember(std::make_unique<QoTestMember>(QStringLiteral("OLD"), UcPoint{}));
    ASSERT_TRUE(floor.SaveTo(path).IsOk());

    QProcess saver;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_PRELOAD"), test::ProgramPath(QStringLiteral("StopAtRename.so")));
    environment.insert(QStringLiteral("KESTRANE_STOP_AT_RENAME"), path);
    // The option is appended to those already set, so they stay in force. Without it,
    // AddressSanitizer would refuse to start a program in which a preloaded library comes before
    // its runtime.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), environment.value(QStringLiteral("ASAN_OPTIONS")) +
                                                           QStringLiteral(":verify_asan_link_order=0"));
    saver.setProcessEnvironment(environment);
    saver.start(test::ProgramPath(QStringLiteral("floor_saver")), {path, QStringLiteral("10")});
    ASSERT_TRUE(saver.waitForFinished(20000));
    // A saver whose save merely failed would return 1, a normal exit; a crash exit shows that it
    // was ended in the middle.
    ASSERT_EQ(saver.exitStatus(), QProcess::CrashExit);
    const QStringList left = QDir(folder.path()).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(left.size(), 3) << left.join(u' ').toStdString();
    EXPECT_TRUE(left[2].startsWith(QStringLiteral("Floor.dbf."))) << left[2].toStdString();

    ASSERT_TRUE(floor.SaveTo(path).IsOk());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files, QDir::Name).join(u' '),
              QStringLiteral("Floor.dbf Floor.dbf.bak"));
    FloorObject read(nullptr, 1);
    ASSERT_TRUE(read.LoadFile(path).IsOk());
    // The floor of this process still holds OLD, while the saver's members are named R0, so the
    // name tells whose save the file comes from.
    EXPECT_EQ(read.GetMember(0)->GetName(), QStringLiteral("OLD"));
}

} // namespace
} // namespace kestrane
