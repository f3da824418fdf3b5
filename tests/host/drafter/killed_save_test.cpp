// A save killed between writing the drawing's temporary copy and putting it in the drawing's place leaves
// the old drawing and the copy; the next save of that drawing removes the copy.
#include "host/dxf/drawing_file.h"
#include "support/harness/paths.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace drafter {
namespace {

using kestrane::test::ProgramPath;
using kestrane::test::SourcePath;

/// Saves the drawing in the program and quits; with `stopAt`, the program is killed as it renames the
/// saved copy over that file.
QProcess::ExitStatus Save(const QString& drawing, const QString& stopAt = {})
{
    const QString script = QFileInfo(drawing).dir().filePath(u"script"_s);
    QFile file(script);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write("SAVE\nQUIT\n") > 0);
    file.close();
    QProcess program;
    if (!stopAt.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"LD_PRELOAD"_s, ProgramPath(u"StopAtRename.so"_s));
        environment.insert(u"KESTRANE_STOP_AT_RENAME"_s, stopAt);
        // Under the address sanitizer its library must otherwise come first.
        environment.insert(u"ASAN_OPTIONS"_s,
                           environment.value(u"ASAN_OPTIONS"_s) + u":verify_asan_link_order=0"_s);
        program.setProcessEnvironment(environment);
    }
    program.start(ProgramPath(u"Drafter"_s), {drawing, u"--script"_s, script});
    EXPECT_TRUE(program.waitForFinished());
    EXPECT_TRUE(QFile::remove(script));
    return program.exitStatus();
}

QStringList FilesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

TEST(KilledSave, LeavesTheOldDrawingAndTheNextSaveRemovesItsCopy)
{
    const QTemporaryDir folder;
    const QString drawing = folder.filePath(u"Plan.dxf"_s);
    ASSERT_TRUE(QFile::copy(SourcePath(u"tests/host/dxf/data/early_header_end.dxf"_s), drawing));
    QFile original(drawing);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray before = original.readAll();
    original.close();

    ASSERT_EQ(Save(drawing, drawing), QProcess::CrashExit);
    const QStringList left = FilesIn(folder.path());
    ASSERT_EQ(left.size(), 2) << left.join(u' ').toStdString();
    EXPECT_EQ(left[0], u"Plan.dxf"_s);
    EXPECT_TRUE(left[1].startsWith(u"Plan.dxf."_s)) << left[1].toStdString();
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(original.readAll(), before) << "the old drawing stays as it was";
    original.close();

    ASSERT_EQ(Save(drawing), QProcess::NormalExit);
    EXPECT_EQ(FilesIn(folder.path()).join(u' ').toStdString(), "Plan.dxf");
    const LoadedDrawing saved = LoadDrawing(drawing);
    ASSERT_TRUE(saved.database);
    EXPECT_EQ(saved.database->EntityCount(), 3U);
}

} // namespace
} // namespace drafter
