// The installed tree runs by itself: its programs find their libraries, the plug-in and the shipped files
// beside them, from any working folder and without the build tree's paths.
#include "support/harness/paths.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

// Bounds each run on its own, the install step as much as the host and the launcher.
constexpr int kRunTimeoutMs = 120'000;

// The status stays -1 for a program that did not start, crashed or ran out of time, so it cannot
// pass for the exit codes 0 and 1 that the test expects.
struct Outcome {
    QString said;
    int status = -1;
};

// Named: a display is named but never opened, for a launcher that refuses before it starts anything.
enum class Screen { Offscreen, None, Named };

// Runs one program to its end in the given folder and returns its output and exit code. Only the
// offscreen case sets the Qt platform; the other two leave whatever the caller's environment
// holds.
Outcome RunQuietly(const QString& program, const QStringList& arguments, const QString& folder,
                   Screen screen = Screen::Offscreen)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setWorkingDirectory(folder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // An inherited library path could lead the installed programs to libraries outside their tree
    // and hide a broken install.
    environment.remove(u"LD_LIBRARY_PATH"_s);
    if (screen == Screen::None) {
        environment.remove(u"DISPLAY"_s);
        environment.remove(u"WAYLAND_DISPLAY"_s);
    } else if (screen == Screen::Named) {
        environment.insert(u"DISPLAY"_s, u":0"_s);
    } else {
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    }
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // Waiting also succeeds for a process that crashed, so the exit status is checked as well
    // before the exit code is used.
    const bool ended = process.waitForFinished(kRunTimeoutMs) && process.exitStatus() == QProcess::NormalExit;
    if (!ended)
        process.kill();
    return {QString::fromUtf8(process.readAll()), ended ? process.exitCode() : -1};
}

TEST(Install, GivesATreeWhoseHostStartsWithThePlugInFromAnotherFolder)
{
    const QString cmake = QStandardPaths::findExecutable(u"cmake"_s);
    ASSERT_FALSE(cmake.isEmpty());
    // Cleaning the path works on the text alone: /b/bin/Drafter/../.. becomes /b, although Drafter
    // is a file and no folder.
    const QString build = QDir::cleanPath(ProgramPath(u"Drafter"_s) + u"/../.."_s);
    const QTemporaryDir scratch;
    const QDir prefix(scratch.filePath(u"kestrane"_s));
    const Outcome installed = RunQuietly(cmake, {u"--install"_s, build, u"--prefix"_s, prefix.path()}, build);
    ASSERT_EQ(installed.status, 0) << installed.said.toStdString();

    // These are expectations and not assertions, so one run names every file that is absent.
    for (const QString& file : {u"bin/Drafter"_s, u"bin/QoEdit.so"_s, u"bin/Kestrane"_s, u"bin/Mollivar"_s, u"bin/kestrane"_s,
                                u"lib/libkestrane_base.so"_s, u"share/kestrane/support"_s,
                                u"share/kestrane/examples/work/도면/plan.dxf"_s, u"share/kestrane/examples/Kestrane.cfg"_s})
        EXPECT_TRUE(QFile::exists(prefix.filePath(file))) << file.toStdString();

    // A sibling of the installed tree: a file looked up relative to this working folder is not
    // found there by chance.
    const QString elsewhere = scratch.filePath(u"elsewhere"_s);
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    QFile script(QDir(elsewhere).filePath(u"quit.scr"_s));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("QUIT\n");
    script.close();
    // The plug-in is given by its bare name and the working folder holds no such file. The
    // script's QUIT ends the host, which the run waits for.
    const Outcome host = RunQuietly(prefix.filePath(u"bin/Drafter"_s),
                                {u"--load"_s, u"QoEdit.so"_s, u"--script"_s, script.fileName()}, elsewhere);
    EXPECT_EQ(host.status, 0) << host.said.toStdString();
    EXPECT_FALSE(host.said.contains(u"플러그인을 불러올 수 없습니다"_s)) << host.said.toStdString();

    // The launcher of the installed tree says what it needs rather than failing inside the host.
    QFile dwg(QDir(elsewhere).filePath(u"plan.DWG"_s));
    // An empty file is enough, as the drawing only has to exist under its upper-case ending to get
    // a different answer from the missing one.
    ASSERT_TRUE(dwg.open(QIODevice::WriteOnly));
    dwg.close();
    // The two drawing cases name a display so that the lack of one is not what stops the launcher.
    const struct {
        QStringList arguments;
        Screen screen;
        QString said;
    } refusals[] = {
        {{}, Screen::None, u"needs a display"_s},
        {{u"missing.dxf"_s}, Screen::Named, u"there is no drawing missing.dxf"_s},
        {{u"plan.DWG"_s}, Screen::Named, u"save it as DXF"_s},
    };
    for (const auto& refusal : refusals) {
        const Outcome launched = RunQuietly(prefix.filePath(u"bin/kestrane"_s), refusal.arguments, elsewhere,
                                            refusal.screen);
        // Exactly 1, as a crash or a timeout would give -1.
        EXPECT_EQ(launched.status, 1) << refusal.said.toStdString();
        EXPECT_TRUE(launched.said.contains(refusal.said)) << launched.said.toStdString();
    }
}

} // namespace
} // namespace kestrane::test
