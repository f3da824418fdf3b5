// The host started on a drawing that takes it a while to read, on a virtual display: its window is on the
// screen while it reads, where the status bar shows how far it has come, and takes the drawing's name
// once it has read it.
#include "roads/desk.h"

#include "support/harness/paths.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

/// Enough lines that reading them outlasts many looks at the screen: the status bar shows the progress only
/// once a reading has taken 0.3 s, and the release build reads them in about 1.2 s on an idle machine, where a
/// look takes 0.13 s, so that a machine twice as fast still shows the progress to several looks. The drawing
/// is about 270 MB and the host holds about 1.4 GB while it reads it.
constexpr int kLines = 6'000'000;
/// The status bar's background is light; a window not yet painted is black, the progress bar's chunk dark blue.
constexpr int kLightGray = 160;
/// The status bar's row, this far above the window's bottom as xdotool places it on the desk's window manager.
constexpr int kStatusBarRise = 30;
/// Points of that row, as shares of the window's width: between the coordinates and the progress bar, where
/// the bar is always light, and a sixth of the way into the progress bar, which its chunk passes once the
/// reading is a sixth done.
constexpr double kBackgroundShare = 1.0 / 3;
constexpr double kProgressShare = 0.5;
/// How long the host may take to read them: a build with its checks on reads many times slower than a release.
constexpr int kReadLimitMs = 300'000;
/// The title of the host's window before it holds a drawing.
const QString kEmptyHostTitle = u"Drafter"_s;

/// A drawing of nothing but its entities: a row of short lines.
bool WriteLines(const QString& path, int lines)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write("0\nSECTION\n2\nENTITIES\n");
    for (int i = 0; i < lines; ++i) {
        const QByteArray x = QByteArray::number(i * 10);
        file.write("0\nLINE\n8\n0\n10\n" + x + "\n20\n0\n11\n" + x + "\n21\n5\n");
    }
    file.write("0\nENDSEC\n0\nEOF\n");
    return file.flush();
}

/// Where xdotool places the window titled so, as its X, Y, WIDTH and HEIGHT; empty when it shows none.
std::map<QString, int> PlaceOf(const Desk& desk, const QString& title)
{
    std::map<QString, int> place;
    const std::optional<QString> geometry =
        desk.Xdo({u"search"_s, u"--onlyvisible"_s, u"--name"_s, u"^"_s + title + u"$"_s, u"getwindowgeometry"_s,
                  u"--shell"_s});
    if (geometry)
        for (const QString& line : geometry->split(u'\n', Qt::SkipEmptyParts))
            place[line.section(u'=', 0, 0)] = line.section(u'=', 1).toInt();
    return place;
}

/// What the screen shows now; null when it could not be grabbed.
QImage GrabScreen(const Desk& desk)
{
    const QString file = QDir(desk.TemporaryFolder()).filePath(u"screen.png"_s);
    QProcess grab;
    grab.setProcessEnvironment(desk.Environment());
    grab.start(ProgramPath(u"screen_grab"_s), {file});
    if (!grab.waitForFinished() || grab.exitCode() != 0)
        return {};
    return QImage(file);
}

/// Whether `screen` shows the status bar of the window at `place` light at `share` of its width.
bool IsLight(const QImage& screen, std::map<QString, int> place, double share)
{
    const QPoint point(place[u"X"_s] + static_cast<int>(place[u"WIDTH"_s] * share),
                       place[u"Y"_s] + place[u"HEIGHT"_s] - kStatusBarRise);
    return screen.valid(point) && qGray(screen.pixel(point)) > kLightGray;
}

TEST(LargeDrawingStart, TheHostsWindowIsOnTheScreenWhileItReadsTheDrawingItStartsWith)
{
    Desk desk{true};
    ASSERT_TRUE(desk.HasScreen());
    ASSERT_TRUE(WriteLines(desk.Plan(), kLines));
    desk.StartHost();
    // The host starts reading as soon as its window is on the screen, so the test looks at once, without
    // the pause in which a window settles, and finds the window's place only once.
    ASSERT_TRUE(WaitUntil([&] { return desk.IsShown(kEmptyHostTitle); }, kStartLimitMs))
        << "the window shows before the drawing is read";
    const std::map<QString, int> place = PlaceOf(desk, kEmptyHostTitle);
    // The window comes on the screen a moment before it is painted, and the status bar shows the progress
    // once the reading has taken a moment. A look counts only while the title says the drawing is not read.
    bool painted = false;
    bool progressShown = false;
    while (!progressShown && desk.IsShown(kEmptyHostTitle)) {
        const QImage screen = GrabScreen(desk);
        const bool reading = desk.IsShown(kEmptyHostTitle);
        const bool statusBarPainted = reading && IsLight(screen, place, kBackgroundShare);
        painted = painted || statusBarPainted;
        progressShown = statusBarPainted && !IsLight(screen, place, kProgressShare);
        if (progressShown)
            desk.Picture(u"large-drawing-opening"_s);
    }
    EXPECT_TRUE(painted) << "the window is painted while the host reads";
    EXPECT_TRUE(progressShown) << "the status bar shows the reading's progress";
    EXPECT_TRUE(desk.AwaitShown(u"plan.dxf - Drafter"_s, kReadLimitMs)) << "the drawing is read";
}

} // namespace
} // namespace kestrane::test
