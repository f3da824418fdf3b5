/*
 * Checks the folder in which a building keeps its member drawings as DXF files: titles, renaming,
 * replacing, export and import. The fixture creates a temporary building with its drawing folder,
 * `Put` writes drawings there and `Titles` reads the folder back, so the tests see the files
 * themselves and not only the returned results. A new drawing goes through a scratch path before
 * it replaces the old one, and an archive is imported by way of a separate import folder. After a
 * refused call the tests also look at the folders above, where a stray file would land.
 */
#include "schedule/member_drawings.h"

#include "platform/files.h"
#include "platform/safe_file.h"
#include "platform/strings.h"
#include "support/harness/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

struct MemberDrawings : testing::Test {
    QTemporaryDir building;
    // Built from the path of `building`, which must therefore be declared first.
    MemberDrawingFolder drawings{GetMemberDrawingFolder(building.path())};

    // The folder must exist before `Put` writes to it. EXPECT is used because the ASSERT macros
    // cannot be used in a constructor.
    MemberDrawings() { EXPECT_TRUE(drawings.Ensure()); }

    // Builds the path directly, without the folder's own name check, and returns it for calls such
    // as `Rename` that take a path.
    QString Put(const QString& title, const QByteArray& content = "drawing")
    {
        const QString path = drawings.Path() + u'/' + title + u".dxf"_s;
        EXPECT_TRUE(WriteFileSafely(path, content));
        return path;
    }

    // Sorted, so that the tests don't depend on the order in which `Find` returns the files.
    QStringList Titles() const
    {
        QStringList titles;
        for (const QString& path : drawings.Find())
            titles << QFileInfo(path).completeBaseName();
        titles.sort();
        return titles;
    }

    /// An archive that our own writer would refuse to make, as another program may make it.
    QString WriteArchive(const QString& name, const QStringList& entries) const
    {
        const QString path = building.filePath(name);
        QProcess python;
        // With `-c`, `sys.argv[0]` is the switch itself, so the archive path arrives as `argv[1]`
        // and the entry names follow from `argv[2]` on. Mode `w` starts the archive afresh if the
        // name was used before.
        python.start(test::PythonPath(), QStringList{u"-c"_s,
                                                     u"import sys, zipfile\n"
                                                     "with zipfile.ZipFile(sys.argv[1], 'w') as z:\n"
                                                     "    for entry in sys.argv[2:]:\n"
                                                     "        z.writestr(entry, 'from the archive')\n"_s,
                                                     path} + entries);
        // The exit code means something only once the process has ended.
        EXPECT_TRUE(python.waitForFinished());
        EXPECT_EQ(python.exitCode(), 0);
        return path;
    }

    // Gives the number of drawings brought in, or no value if the import was refused.
    std::optional<int> Import(const QString& zip) const
    {
        return drawings.Import(zip, GetMemberDrawingImportFolder(building.path()));
    }
};

TEST_F(MemberDrawings, TitlesSplitIntoFloorsAndMarkAtTheFirstSeparator)
{
    Put(u"1_G1"_s);
    Put(u"2~5_G2"_s);
    Put(u"All_TITLE"_s);
    EXPECT_EQ(Titles(), (QStringList{u"1_G1"_s, u"2~5_G2"_s, u"All_TITLE"_s}));
    // Only the first underscore separates: `B1_G1_A` gives B1 and `G1_A`. Without one, as in `G7`,
    // the whole title counts as floors and the mark is empty.
    const struct {
        const char16_t* title;
        const char16_t* floors;
        const char16_t* mark;
    } cases[] = {{u"2~5_G2", u"2~5", u"G2"}, {u"All_TITLE", u"All", u"TITLE"}, {u"B1_G1_A", u"B1", u"G1_A"},
                 {u"G7", u"G7", u""}};
    for (const auto& c : cases) {
        const MemberDrawingTitle split = SplitMemberDrawingTitle(QString::fromUtf16(c.title));
        EXPECT_EQ(split.floors, QString::fromUtf16(c.floors));
        EXPECT_EQ(split.mark, QString::fromUtf16(c.mark));
    }
}

TEST_F(MemberDrawings, NamesThatWouldLeaveTheFolderAreRefused)
{
    // `900_G1` has its separator, but 900 is not accepted as floors. `._G1` is reported as no file
    // name and not as bad floors, so that reason takes precedence.
    const struct {
        const char16_t* title;
        DrawingNameCheck check;
    } cases[] = {
        {u"1_G1", DrawingNameCheck::Ok},
        {u"3~RF_G12", DrawingNameCheck::Ok},
        {u"1G1", DrawingNameCheck::NoSeparator},
        {u"900_G1", DrawingNameCheck::BadFloors},
        {u"1_../../G1", DrawingNameCheck::NotAFileName},
        {u"1_G1/x", DrawingNameCheck::NotAFileName},
        {u"1_G1\\x", DrawingNameCheck::NotAFileName},
        {u"1_G\n1", DrawingNameCheck::NotAFileName},
        {u"._G1", DrawingNameCheck::NotAFileName},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckMemberDrawingName(QString::fromUtf16(c.title)), c.check)
            << QString::fromUtf16(c.title).toStdString();
    // For a name that leads out of the folder both calls give no path at all, so there is nothing
    // to write to.
    EXPECT_FALSE(drawings.PathOf(u"../G1"_s));
    EXPECT_FALSE(drawings.ScratchPathFor(u"../G1"_s));
}

TEST_F(MemberDrawings, RenameKeepsAnExistingDrawingAndStaysInTheFolder)
{
    const QString g1 = Put(u"1_G1"_s);
    Put(u"2_G2"_s);
    // The first title is taken, the other two lead out of the folder. `g1` must still name the
    // file after all three refusals, since the last rename starts from it.
    EXPECT_FALSE(drawings.Rename(g1, u"2_G2"_s));
    EXPECT_FALSE(drawings.Rename(g1, u"1_../../G1"_s));
    EXPECT_FALSE(drawings.Rename(g1, u"../1_G1"_s));
    EXPECT_TRUE(drawings.Rename(g1, u"1~3_G1"_s));
    EXPECT_EQ(Titles(), (QStringList{u"1~3_G1"_s, u"2_G2"_s}));
    // Only files are listed, so the subfolders on the way to the drawings don't count.
    EXPECT_EQ(QDir(building.path()).entryList(QDir::Files), QStringList());
    EXPECT_EQ(QDir(building.path() + u"/mbf"_s).entryList(QDir::Files), QStringList());
}

TEST_F(MemberDrawings, ANewDrawingReplacesTheOldOnlyOnceItIsWritten)
{
    Put(u"1_G1"_s, "old");
    // This only hands out a path; the file has to be written by the caller.
    const std::optional<QString> scratch = drawings.ScratchPathFor(u"1_G1"_s);
    ASSERT_TRUE(scratch);
    // Nothing was written: the old drawing stays.
    EXPECT_FALSE(drawings.Replace(u"1_G1"_s, *scratch));
    EXPECT_EQ(ReadWholeFile(*drawings.PathOf(u"1_G1"_s)), QByteArray("old"));
    // The scratch path stays usable after the refused replacement.
    ASSERT_TRUE(WriteFileSafely(*scratch, QByteArray("new")));
    EXPECT_TRUE(drawings.Replace(u"1_G1"_s, *scratch));
    EXPECT_EQ(ReadWholeFile(*drawings.PathOf(u"1_G1"_s)), QByteArray("new"));
    // The scratch file does not remain among the drawings.
    EXPECT_EQ(Titles(), QStringList{u"1_G1"_s});
}

TEST_F(MemberDrawings, ExportThenImportIntoAnotherBuildingPlacesTheFilesDirectlyInItsFolder)
{
    Put(u"1_G1"_s, "g1");
    Put(u"All_TITLE"_s, "title");
    const QString zip = building.filePath(u"drawings.zip"_s);
    ASSERT_TRUE(drawings.Export(drawings.Find(), zip));

    QTemporaryDir other;
    MemberDrawingFolder theirs(GetMemberDrawingFolder(other.path()));
    ASSERT_TRUE(theirs.Ensure());
    // The other building already has a `1_G1`. Unlike `Rename`, an import writes over an existing
    // drawing, and the replaced one is included in the count of 2.
    ASSERT_TRUE(WriteFileSafely(*theirs.PathOf(u"1_G1"_s), QByteArray("older")));
    EXPECT_EQ(theirs.Import(zip, GetMemberDrawingImportFolder(other.path())), 2);
    EXPECT_EQ(ReadWholeFile(*theirs.PathOf(u"1_G1"_s)), QByteArray("g1"));
    EXPECT_EQ(ReadWholeFile(*theirs.PathOf(u"All_TITLE"_s)), QByteArray("title"));
}

TEST_F(MemberDrawings, AHostileArchiveImportsNothingAndWritesNothingOutside)
{
    Put(u"1_G1"_s, "mine");
    // Each archive holds an entry that leads out of the folder: by parent steps, by an absolute
    // path or by a backslash. The first also holds the harmless `2_G2.dxf`, which must not arrive
    // either: one bad entry refuses the whole archive.
    for (const QStringList& entries : {QStringList{u"2_G2.dxf"_s, u"../../1_G1.dxf"_s},
                                       QStringList{u"/tmp/1_G1.dxf"_s}, QStringList{u"..\\1_G1.dxf"_s}}) {
        EXPECT_FALSE(Import(WriteArchive(u"hostile.zip"_s, entries))) << entries.join(u' ').toStdString();
        EXPECT_EQ(Titles(), QStringList{u"1_G1"_s});
        EXPECT_EQ(ReadWholeFile(*drawings.PathOf(u"1_G1"_s)), QByteArray("mine"));
        EXPECT_FALSE(FileExists(building.filePath(u"1_G1.dxf"_s)));
        EXPECT_FALSE(FileExists(building.filePath(u"mbf/1_G1.dxf"_s)));
    }
    // Only drawings that lie directly in the archive come in.
    EXPECT_EQ(Import(WriteArchive(u"nested.zip"_s, {u"sub/3_G3.dxf"_s, u"4_G4.dxf"_s, u"notes.txt"_s})), 1);
    // `3_G3` lies in a subfolder and `notes.txt` is no drawing. Both are passed over without
    // making the import fail, so the count is 1.
    EXPECT_EQ(Titles(), (QStringList{u"1_G1"_s, u"4_G4"_s}));
    // An archive that does not exist gives no value, which differs from an import of 0 drawings.
    EXPECT_FALSE(Import(building.filePath(u"missing.zip"_s)));
}

} // namespace
} // namespace kestrane
