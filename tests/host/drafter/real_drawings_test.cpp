// Real drawings from a folder that KESTRANE_DRAWINGS names: each opens in the program, is saved with
// SAVEAS by a script, and an independent reader finds the same entities in the copy and no new faults.
// With KESTRANE_SCREENSHOTS set, each is also pictured in the window as a user first sees it.
#include "host/commands/host_commands.h"
#include "host/editor/document.h"
#include "host/editor/editor.h"
#include "host/window/main_window.h"
#include "support/harness/paths.h"
#include "support/harness/slowdown.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

namespace drafter {
namespace {

/// How long a window may take to be shown or activated on an idle machine.
constexpr int kWindowMs = 5000;

using kestrane::test::ProgramPath;
using kestrane::test::PythonPath;
using kestrane::test::SourcePath;

constexpr int kProgramTimeoutMs = 120'000;

QFileInfoList Drawings()
{
    const QString folder = qEnvironmentVariable("KESTRANE_DRAWINGS");
    return folder.isEmpty() ? QFileInfoList()
                            : QDir(folder).entryInfoList({u"*.dxf"_s, u"*.DXF"_s}, QDir::Files, QDir::Name);
}

/// What the program printed, and its exit status; -1 after a crash or a hang.
std::pair<QString, int> RunProgram(const QString& program, const QStringList& arguments,
                            const QString& folder = {})
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    const bool ended = process.waitForFinished(kProgramTimeoutMs) && process.exitStatus() == QProcess::NormalExit;
    if (!ended)
        process.kill();
    return {QString::fromUtf8(process.readAll()).trimmed(), ended ? process.exitCode() : -1};
}

void Picture(const QFileInfo& drawing, const QString& folder)
{
    Editor editor;
    AddHostCommands(editor.Commands());
    MainWindow window(editor);
    window.resize(1280, 800);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, kestrane::test::Stretched(kWindowMs)));
    editor.Docs().Open(drawing.absoluteFilePath()).View().ZoomExtents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.grab().save(QDir(folder).filePath(drawing.completeBaseName() + u".png"_s)));
}

TEST(RealDrawings, OpenSaveAndReadBackWhole)
{
    const QFileInfoList drawings = Drawings();
    if (drawings.isEmpty())
        GTEST_SKIP() << "KESTRANE_DRAWINGS names no folder of drawings";
    const QTemporaryDir folder;
    for (const QFileInfo& drawing : drawings) {
        SCOPED_TRACE(drawing.fileName().toStdString());
        const QString copy = folder.filePath(drawing.completeBaseName() + u".dxf"_s);
        QFile script(folder.filePath(u"script"_s));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
        script.write("SAVEAS " + copy.toUtf8() + "\nQUIT\n");
        script.close();

        const auto [said, status] =
            RunProgram(ProgramPath(u"Drafter"_s), {drawing.absoluteFilePath(), u"--script"_s, script.fileName()},
                folder.path());
        ASSERT_EQ(status, 0) << said.toStdString();
        const auto [differences, compared] = RunProgram(
            PythonPath(), {SourcePath(u"tests/host/drafter/compare_drawings.py"_s), drawing.absoluteFilePath(), copy});
        EXPECT_EQ(compared, 0);
        EXPECT_EQ(differences.toStdString(), "");

        if (const QString shots = qEnvironmentVariable("KESTRANE_SCREENSHOTS"); !shots.isEmpty())
            Picture(drawing, shots);
    }
}

} // namespace
} // namespace drafter
