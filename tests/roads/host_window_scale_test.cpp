// The host started at a large scale on the desk's screen, which its usual size does not fit there: its
// window stands on the screen whole, down to the command line and the palette's foot.
#include "roads/desk.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

#include <map>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

/// The desk's screen, in its pixels.
constexpr QSize kScreen{1600, 1000};
/// At this scale the host's usual 1400 × 900 takes 2100 × 1350 of them.
const QByteArray kLargeScale = "1.5";
constexpr int kSettleMs = 20'000;
constexpr int kPollMs = 100;

bool WriteOneLine(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write("0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n1000\n21\n0\n0\nENDSEC\n0\nEOF\n") > 0 &&
           file.flush();
}

/// The window's place and size on the screen, as xdotool reads them.
std::optional<QRect> WindowPlace(const Desk& desk, const QString& title)
{
    const std::optional<QString> geometry = desk.Xdo(
        {u"search"_s, u"--onlyvisible"_s, u"--name"_s, title, u"getwindowgeometry"_s, u"--shell"_s});
    if (!geometry)
        return std::nullopt;
    std::map<QString, int> place;
    for (const QString& line : geometry->split(u'\n', Qt::SkipEmptyParts))
        place[line.section(u'=', 0, 0)] = line.section(u'=', 1).toInt();
    return QRect(place[u"X"_s], place[u"Y"_s], place[u"WIDTH"_s], place[u"HEIGHT"_s]);
}

TEST(HostWindowScale, AtALargeScaleTheHostsWindowStandsOnTheScreenWhole)
{
    const QByteArray before = qgetenv("QT_SCALE_FACTOR");
    qputenv("QT_SCALE_FACTOR", kLargeScale);
    Desk desk{true};
    ASSERT_TRUE(desk.HasScreen());
    ASSERT_TRUE(WriteOneLine(desk.Plan()));
    desk.StartHost();
    if (before.isEmpty())
        qunsetenv("QT_SCALE_FACTOR");
    else
        qputenv("QT_SCALE_FACTOR", before);
    const QString title = u"plan.dxf - Drafter"_s;
    ASSERT_TRUE(desk.AwaitShown(title)) << desk.Account().toStdString();

    // The window manager places the window a moment after it shows. Its place as xdotool reads it counts
    // the frame's title twice, so the size alone is held against the screen's.
    std::optional<QRect> place;
    QElapsedTimer waited;
    waited.start();
    do {
        place = WindowPlace(desk, title);
        if (place && kScreen.expandedTo(place->size()) == kScreen)
            break;
        QThread::msleep(kPollMs);
    } while (waited.elapsed() < kSettleMs);
    ASSERT_TRUE(place) << desk.Account().toStdString();
    EXPECT_LE(place->width(), kScreen.width());
    EXPECT_LE(place->height(), kScreen.height());
}

} // namespace
} // namespace kestrane::test
