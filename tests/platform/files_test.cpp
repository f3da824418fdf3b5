/*
 * Exercises saving, deleting, listing and archiving against real files in a temporary folder, new
 * for each test of the fixture; the last test uses the user's private folder instead. Most tests
 * check what is left on disk besides the returned result, since a refused call must neither harm
 * the older file nor leave a partial one. The fixture's helpers are built on the functions under
 * test, so a broken `WriteFileSafely` or `WriteZip` fails many tests at once. The file size limit,
 * the working directory and the private folder's permissions outlast a test, so they are put back
 * where they are changed.
 */
#include "platform/files.h"

#include "platform/archive/zip_archive.h"
#include "platform/draft_file.h"
#include "platform/folders.h"
#include "platform/safe_file.h"
#include "platform/strings.h"
#include "platform/user_folders.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kestrane {
namespace {

using testing::ElementsAre;

class Files : public testing::Test {
protected:
    QString At(const char* name) const { return root_.filePath(QString::fromUtf8(name)); }

    // Creates the folders on the way and replaces a file that is already there, so a loop may call
    // it again to reset the content.
    QString Make(const char* name, const QByteArray& content = "x") const
    {
        EXPECT_TRUE(EnsureFolder(QFileInfo(At(name)).path()) && WriteFileSafely(At(name), content));
        return At(name);
    }

    /// An archive of "ok" and a second entry whose four-byte name no honest writer would store.
    QString MakeArchiveNaming(const QByteArray& name) const
    {
        EXPECT_TRUE(WriteZip(At("a.zip"), {{u"ok"_s, Make("source")}, {u"@@@@"_s, At("source")}}));
        // A zip holds each name twice, before the entry's data and in the directory at its end,
        // and both are replaced. `name` must have four bytes like "@@@@", or the stored lengths
        // and offsets no longer fit.
        return Make("a.zip", ReadWholeFile(At("a.zip"))->replace("@@@@", name));
    }

    QTemporaryDir root_;
};

TEST_F(Files, ASaveThatFailsMidwayLeavesTheOldFile)
{
    for (const Durability durability : {Durability::Synced, Durability::HandOver}) {
        const QString path = Make("Floor.dbf", "old");
        // `write` returns 4 here, so `4 < 0` makes the callback report failure after bytes have
        // gone out.
        EXPECT_FALSE(WriteFileSafely(
            path, [](QIODevice& file) { return file.write("half") < 0; }, durability));

        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        // Only the soft limit drops to 10 bytes. The hard limit stays, because an ordinary process
        // could not raise it again.
        const rlimit fullDisk{10, usual.rlim_max};
        // Unless ignored, this signal would end the test process at the limit; ignored, it lets
        // the write of 100 bytes fail with an error.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &fullDisk);
        const bool saved = WriteFileSafely(path, QByteArray(100, 'n'), durability);
        // Restored before any expectation, so that a failing one can still write its report to a
        // file.
        setrlimit(RLIMIT_FSIZE, &usual);

        EXPECT_FALSE(saved);
        EXPECT_EQ(ReadWholeFile(path), "old");
        EXPECT_THAT(FindFilesInFolder(root_.path(), u"*.*"_s), ElementsAre(path));

        EXPECT_TRUE(WriteFileSafely(path, "new", durability));
        EXPECT_EQ(ReadWholeFile(path), "new");
        EXPECT_THAT(FindFilesInFolder(root_.path(), u"*.*"_s), ElementsAre(path));
    }
}

TEST_F(Files, ASaveRemovesTheDraftsOfItsFileThatEndedWritersLeftAndNoOthers)
{
    for (const Durability durability : {Durability::Synced, Durability::HandOver}) {
        // This removes the root itself, which `Make` creates again; otherwise the second pass
        // would find the files of the first.
        QDir(root_.path()).removeRecursively();
        const QString path = Make("Plan.dxf", "old");
        Make("Plan.dxf.k3Xq9Z.saving", "left by a killed save");
        // Near misses that must stay: another ending, five characters instead of six, another
        // file's draft, and a character that is neither letter nor digit.
        const QStringList others = {Make("Plan.dxf.backup"), Make("Plan.dxf.k3Xq9.saving"),
                                    Make("Other.dxf.k3Xq9Z.saving"), Make("Plan.dxf.k3-q9Z.saving")};
        {
            const DraftFile live(path, durability);
            ASSERT_TRUE(live.IsOpen());
            EXPECT_TRUE(WriteFileSafely(path, "new", durability));
            QStringList drafts = QDir(root_.path()).entryList({u"Plan.dxf.??????.saving"_s}, QDir::Files);
            // The pattern's `?` takes the hyphen too, so this near miss is dropped from the list
            // before counting.
            drafts.removeOne(u"Plan.dxf.k3-q9Z.saving"_s);
            ASSERT_EQ(drafts.size(), 1) << "the draft of a live writer stays";
            EXPECT_NE(drafts[0], u"Plan.dxf.k3Xq9Z.saving"_s);
        }
        EXPECT_EQ(ReadWholeFile(path), "new");
        // The live writer's draft is gone as well, since `live` ended with the block above.
        QStringList expected = others + QStringList{path};
        expected.sort();
        QStringList found = FindFilesInFolder(root_.path(), u"*"_s);
        found.sort();
        EXPECT_EQ(found, expected);
    }
}

TEST_F(Files, AKeptFileKeepsItsPermissionsAndAHandedOverOneIsItsOwnersAlone)
{
    const QString path = Make("Plan.dxf", "old");
    const auto mode = [&path] {
        struct stat file {};
        stat(QFile::encodeName(path).constData(), &file);
        return file.st_mode & 0777;
    };
    ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0640), 0);
    EXPECT_TRUE(WriteFileSafely(path, "new"));
    EXPECT_EQ(mode(), 0640U);
    EXPECT_TRUE(WriteFileSafely(path, "handed over", Durability::HandOver));
    EXPECT_EQ(mode(), 0600U);

    // Skipping ends the test here, so the checks that hold for every user come first.
    if (geteuid() == 0)
        GTEST_SKIP() << "no file is read-only to the superuser";
    // Replacing a file by renaming needs write permission on its folder only, so this shows that a
    // save heeds the mode of the file itself.
    ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0440), 0);
    EXPECT_FALSE(WriteFileSafely(path, "newer")) << "a read-only file stays";
    EXPECT_EQ(ReadWholeFile(path), "handed over");
}

TEST_F(Files, ANewHandOverIsItsOwnersAloneTakesNoNameTwiceAndLeavesNothingWhenCutShort)
{
    const QString path = At("qoshare-1.txt");
    EXPECT_TRUE(WriteFileSafely(path, "handed over", Durability::HandOverNew));
    EXPECT_EQ(ReadWholeFile(path), "handed over");
    struct stat file {};
    ASSERT_EQ(stat(QFile::encodeName(path).constData(), &file), 0);
    EXPECT_EQ(file.st_mode & 0777, 0600U);
    EXPECT_FALSE(WriteFileSafely(path, "again", Durability::HandOverNew));
    EXPECT_EQ(ReadWholeFile(path), "handed over");

    const QString cut = At("qoshare-2.txt");
    EXPECT_FALSE(WriteFileSafely(
        cut, [](QIODevice& device) { return device.write("half") < 0; }, Durability::HandOverNew));
    const QString link = At("qoshare-3.txt");
    // The link's target does not exist. A save that followed the link would create elsewhere.txt,
    // which the listing below would show.
    ASSERT_TRUE(QFile::link(At("elsewhere.txt"), link));
    EXPECT_FALSE(WriteFileSafely(link, "through a link", Durability::HandOverNew));
    EXPECT_THAT(FindFilesInFolder(root_.path(), u"*.*"_s), ElementsAre(path));
}

TEST_F(Files, DeletingAFolderRefusesAnEmptyPathAndFollowsNoLink)
{
    const QString precious = Make("kept/file");
    QFile::setPermissions(Make("gone/sub/.hidden"), QFile::ReadOwner);
    QFile::link(At("kept"), At("gone/link"));
    QFile::link(At("nowhere"), At("gone/broken"));
    QFile::link(At("kept"), At("top"));

    const QString working = QDir::currentPath();
    // Qt takes an empty path for the current folder, so the precious file is put at stake there.
    QDir::setCurrent(At("kept"));
    EXPECT_FALSE(DeleteFolder({}));
    QDir::setCurrent(working);
    // The trailing slash makes the system resolve the link, which is how `kept` could be emptied
    // through `top`.
    EXPECT_FALSE(EmptyFolder(At("top/")));
    EXPECT_FALSE(DeletePath(At("gone")));
    EXPECT_TRUE(DeleteFolder(At("top/")));
    EXPECT_TRUE(DeleteFolder(At("gone")));
    EXPECT_FALSE(FileExists(At("gone")));
    EXPECT_TRUE(FileExists(precious));
}

TEST_F(Files, ListsInAnyCaseAndDepthFirst)
{
    for (const char* name : {"a/x/3.dxf", "a/2.DXF", "b/[4].dxf", "z.dxf", "z.txt"})
        Make(name);
    // A folder's own files come before those of its subfolders, hence z.dxf ahead of a/2.DXF.
    EXPECT_THAT(FindFilesInFolder(root_.path(), u"*.dxf"_s, true),
                ElementsAre(At("z.dxf"), At("a/2.DXF"), At("a/x/3.dxf"), At("b/[4].dxf")));
    EXPECT_THAT(FindFilesInFolder(root_.path(), u"<>"_s), ElementsAre(At("a"), At("b")));
    // Brackets are plain characters here; as a character set, `[4]*` would want a name that begins
    // with 4.
    EXPECT_THAT(FindFilesInFolder(At("b"), u"[4]*"_s), ElementsAre(At("b/[4].dxf")));
    EXPECT_EQ(GetTrueCasePath(At("A/2.dxf")), At("a/2.DXF"));
    EXPECT_EQ(GetTrueCasePath(At("A/none")), std::nullopt);
    EXPECT_TRUE(CreateFolderPath(At("c/d")));
    EXPECT_FALSE(CreateFolderPath(At("c/d")));
}

TEST_F(Files, InsideAFolderMeansAfterLinksAndDots)
{
    Make("in/a");
    Make("inner/a");
    QFile::link(At("inner"), At("in/link"));
    EXPECT_TRUE(IsInsideFolder(At("in/a"), At("in")));
    // The folder is not inside itself, "inner" merely begins with the same letters, and the last
    // two leave the folder by dots and by a link.
    for (const char* name : {"in", "in/..", "inner/a", "in/../inner/a", "in/link/a"})
        EXPECT_FALSE(IsInsideFolder(At(name), At("in"))) << name;
}

TEST_F(Files, BackupNamesCountUp)
{
    const QString tag = u"old"_s;
    EXPECT_EQ(MakeBackupPath(At("a.dxf"), tag), At("a.dxf"));
    EXPECT_EQ(MakeBackupPath(Make("a.dxf"), tag), At("old_a.dxf"));
    Make("old_a.dxf");
    Make("old1_a.dxf");
    EXPECT_EQ(MakeBackupPath(At("a.dxf"), tag), At("old2_a.dxf"));
    // With the flag the answer is old1_, a name already taken, where the call above goes on to the
    // free old2_.
    EXPECT_EQ(MakeBackupPath(At("a.dxf"), tag, true), At("old1_a.dxf"));
    EXPECT_TRUE(IsFileLocked(At("old1_a.dxf")));
    EXPECT_FALSE(IsFileLocked(At("old_a.dxf")));
}

TEST_F(Files, AFolderComesBackFromItsArchive)
{
    constexpr qint64 kWritten = 1'700'000'000;
    SetFileWriteTime(Make("site/101동/Building.dbf", QByteArray(200'000, 'b')), kWritten);
    // No file's path implies this folder, so it comes back only if the archive stores it as an
    // entry of its own.
    EnsureFolder(At("site/empty"));
    ASSERT_TRUE(ZipFolder(At("site.zip"), At("site")));
    // A missing source fails the writing, and the archive already there must survive it, as the
    // extraction below needs it.
    EXPECT_FALSE(WriteZip(At("site.zip"), {{u"lost"_s, At("missing")}}));
    ASSERT_TRUE(ExtractZip(At("site.zip"), At("copy")));

    EXPECT_EQ(GetFileSize64(At("copy/101동/Building.dbf")), 200'000);
    EXPECT_EQ(GetFileWriteTime(At("copy/101동/Building.dbf")), kWritten);
    EXPECT_TRUE(FolderExists(At("copy/empty")));
    ASSERT_TRUE(WriteZip(At("none.zip"), {}));
    EXPECT_EQ(ListZipEntries(At("none.zip")), QStringList());
}

TEST_F(Files, ALargeArchiveTellsItsProgressAndAStopLeavesTheOlderArchive)
{
    // Bytes that do not pack away, so that the packing takes many reports.
    QByteArray noise(4 * 1024 * 1024, Qt::Uninitialized);
    quint32 seed = 7;
    // The product wraps at 32 bits, and the top byte is taken because the low bits of such a
    // generator repeat soon. The fixed seed gives the same bytes on every run.
    for (char& byte : noise)
        byte = static_cast<char>((seed = seed * 1664525u + 1013904223u) >> 24);
    const QString drawing = Make("D9.dxf", noise);
    std::vector<double> told;
    ASSERT_TRUE(WriteZip(At("d9.zip"), {{u"D9.dxf"_s, drawing}}, [&](double done) {
        told.push_back(done);
        return true;
    }));
    ASSERT_GT(told.size(), 10u);
    EXPECT_TRUE(std::ranges::is_sorted(told));
    EXPECT_GT(told.back(), 0.99);
    const QByteArray written = *ReadWholeFile(At("d9.zip"));

    int reports = 0;
    // The fifth report returns false, as `5 < 5` fails, and that stops the packing.
    EXPECT_FALSE(WriteZip(At("d9.zip"), {{u"other.dxf"_s, drawing}}, [&](double) { return ++reports < 5; }));
    EXPECT_EQ(reports, 5) << "no report after the stop";
    EXPECT_EQ(ReadWholeFile(At("d9.zip")), written);
    EXPECT_EQ(QDir(root_.path()).entryList(QDir::Files).size(), 2) << "no packing left behind";
}

TEST_F(Files, AnArchiveThatReachesOutsideIsRefusedWhole)
{
    EnsureFolder(At("out"));
    QFile::link(root_.path(), At("out/up"));
    for (const char* name : {"../x", "..\\x", "/x/y", "C:/x", "up/x"}) {
        EXPECT_FALSE(ExtractZip(MakeArchiveNaming(name), At("out"))) << name;
        // "../x" and "up/x" would both land at x in the root. The harmless "ok" must be absent
        // too, so no entry may be written before all names are checked.
        EXPECT_FALSE(FileExists(At("x")) || FileExists(At("out/ok"))) << name;
    }
}

TEST_F(Files, KoreanEntryNamesOfOlderArchivesAreRead)
{
    // These bytes are no valid UTF-8, as B1 cannot begin a character, so the name has to be read
    // in the older Korean encoding, two bytes a syllable.
    EXPECT_EQ(ReadZipEntry(MakeArchiveNaming("\xC3\xB6\xB1\xD9"), u"철근"_s), "x");
}

TEST(UserFolders, APrivateFolderThatOthersCanEnterIsNotUsed)
{
    const QString folder = GetPrivateFolder();
    const QFile::Permissions usual = QFile::permissions(folder);
    ASSERT_TRUE(QFile::setPermissions(folder, usual | QFile::WriteOther));
    // The permissions have to be checked on every call, as the first one accepted this folder. An
    // expectation rather than an assertion lets the restoring line run after a failure.
    EXPECT_EQ(GetPrivateFolder(), QString());
    QFile::setPermissions(folder, usual);
}

} // namespace
} // namespace kestrane
