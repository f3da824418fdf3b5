/*
 * Runs the Drafter program as a process of its own on a script and judges it from outside: by its
 * exit status, by what it prints and by the drawings it leaves. The fixture gives each test a
 * temporary folder that holds the script and is the working directory, so relative names in
 * scripts and arguments land there. Saved drawings are then read back in the test's own process
 * with LoadDrawing.
 */
#include "host/dxf/drawing_file.h"
#include "host/editor/plugin_host.h"
#include "support/harness/paths.h"

#include <gmock/gmock.h>

#include <QFileInfo>
#include <QProcess>

namespace drafter {
namespace {

using kestrane::test::ProgramPath;
using kestrane::test::SourcePath;
using testing::IsEmpty;

struct Program : ::testing::Test {
    static void Write(const QString& path, const QByteArray& content)
    {
        // The folder of the file may not exist yet, as with the list of plug-ins. The file itself
        // is closed, and so flushed, when this function returns, before the program is started.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    /// The exit status; -1 after a crash or a hang.
    int Run(const QByteArray& script, const QStringList& arguments = {})
    {
        Write(folder.filePath(u"script"_s), script);
        process.setWorkingDirectory(folder.path());
        process.start(ProgramPath(u"Drafter"_s), QStringList{u"--script"_s, u"script"_s} + arguments);
        // waitForFinished gives up after 30 seconds by default and returns false, which ends here
        // as -1 too.
        return process.waitForFinished() && process.exitStatus() == QProcess::NormalExit ? process.exitCode()
                                                                                         : -1;
    }

    QTemporaryDir folder;
    // A member, so that a test can read the streams after Run has returned. Declared after
    // `folder`, it is destroyed first, and a child still running is killed before its folder is
    // removed.
    QProcess process;
};

TEST_F(Program, ScriptsDrawSaveAndReopenWithAPlugIn)
{
    ASSERT_EQ(Run("LINE 0,0 1,1\n\n\nSTAMP\nSAVEAS a b.dxf\nQUIT",
                  {u"--load"_s, ProgramPath(u"SamplePlugin.so"_s)}),
              0);
    EXPECT_EQ(process.readAllStandardOutput(), "load drawing saved quit unload");

    // A name in this list that cannot be loaded does not stop the program, unlike one given with
    // --load in the failure cases below.
    Write(AutoloadListPath(), "Missing.so\nSamplePlugin.so\n");
    // Opens what the first run saved, this time with a script in CRLF lines. The line and the
    // circle from before and the circle stamped now make the three entities expected below.
    EXPECT_EQ(Run("STAMP\r\nSAVE\r\nQUIT\r\n", {u"a b.dxf"_s}), 0);
    QFile::remove(AutoloadListPath());
    EXPECT_EQ(LoadDrawing(folder.filePath(u"a b.dxf"_s)).database->EntityCount(), 3U);
}

TEST_F(Program, ADrawingWhoseHeaderEndsEarlyOpensAndIsSavedWhole)
{
    const QString drawing = SourcePath(u"tests/host/dxf/data/early_header_end.dxf"_s);
    ASSERT_EQ(Run("SAVEAS whole.dxf\nQUIT", {drawing}), 0) << process.readAllStandardError().toStdString();
    const LoadedDrawing saved = LoadDrawing(folder.filePath(u"whole.dxf"_s));
    ASSERT_TRUE(saved.database);
    EXPECT_THAT(saved.warnings, IsEmpty());
    EXPECT_EQ(saved.database->Variable(u"DIMASZ"_s)->Real(), 2.5);
    EXPECT_EQ(saved.database->Variable(u"LTSCALE"_s)->Real(), 10.0);
    EXPECT_EQ(saved.database->EntityCount(), 3U);
}

TEST_F(Program, AFailureEndsItWithAMessageBeforeAnythingIsSaved)
{
    Write(folder.filePath(u"broken.dxf"_s), "no drawing");
    // `named` is what the error output must contain. The last case fails without a wrong command:
    // it quits with a line drawn and not saved.
    const struct {
        QByteArray script;
        QStringList arguments;
        const char* named;
    } cases[] = {
        {"SAVEAS out.dxf\nQUIT", {u"broken.dxf"_s}, "broken.dxf"},
        {"SAVEAS out.dxf\nQUIT", {u"--load"_s, u"Missing.so"_s}, "Missing.so"},
        {"NOSUCH\nSAVEAS out.dxf\nQUIT", {}, "NOSUCH"},
        {"LINE 0,0 oops\n\nSAVEAS out.dxf\nQUIT", {}, "oops"},
        {"SAVEAS no/folder.dxf\nQUIT", {}, "folder.dxf"},
        {"LINE 0,0 1,1\n\nQUIT", {}, "도면1.dxf"},
    };
    for (const auto& [script, arguments, named] : cases) {
        EXPECT_EQ(Run(script, arguments), 1) << named;
        EXPECT_TRUE(process.readAllStandardError().contains(named)) << named;
        // The script must stop at the failure, so the SAVEAS after it leaves no file.
        EXPECT_FALSE(QFile::exists(folder.filePath(u"out.dxf"_s))) << named;
    }
}

} // namespace
} // namespace drafter
