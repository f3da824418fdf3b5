// Where the main program's windows open over the host, in the real programs on a desk with a window manager,
// on a small and on a large screen: the totals window, which opens over the host, and the notice that it
// shows stand in the middle of the host's window, inside the screen.
#include "roads/road_user.h"
#include "support/widgets/screens.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

const QString kTotalsCommand = u"총물량 집계"_s;
const QString kTotalsTitle = u"총물량 집계"_s;
/// Its "실행" button, in its pixels, and the box that tells when there is nothing to count.
constexpr Spot kRunButton{313, 301};
const QString kNoticeTitle = u"Kestrane"_s;
/// The wall box's scale window, opened by its keyword beside the palette, over the bottom of the drawing.
const QString kWallBox = u"벽체 일람박스"_s;
const QString kScaleKeyword = u"5"_s;
const QString kScaleTitle = u"축척 & 문자높이"_s;
constexpr int kBesidePalette = 5;
/// How far the middle of a window may lie from the host's: the frames that the window manager reports to
/// the test and to the program differ by a few pixels.
constexpr int kCentreSlack = 12;

class WindowsOverHost : public RoadTest {
protected:
    void SetUp() override
    {
        if (!OnConfiguredScreen())
            return;
        StartOnSampleSite();
    }

    /// The newest window titled so, with the frame that the window manager gave it; empty when unread.
    QRect Frame(const QString& title) const
    {
        const QStringList windows = desk_.ShownWindows(title);
        if (windows.isEmpty())
            return {};
        const QRect client = ScreenRect(title);
        QProcess tool;
        tool.setProcessEnvironment(desk_.Environment());
        tool.start(u"xprop"_s, {u"-id"_s, windows.last(), u"-notype"_s, u"_NET_FRAME_EXTENTS"_s});
        if (!tool.waitForFinished(kStepLimitMs) || tool.exitCode() != 0)
            return {};
        // "_NET_FRAME_EXTENTS = 1, 1, 22, 4": left, right, top, bottom.
        const QStringList extents =
            QString::fromUtf8(tool.readAllStandardOutput()).section(u'=', 1).split(u',', Qt::SkipEmptyParts);
        if (extents.size() != 4)
            return client;
        return client.marginsAdded(QMargins(extents[0].trimmed().toInt(), extents[2].trimmed().toInt(),
                                            extents[1].trimmed().toInt(), extents[3].trimmed().toInt()));
    }

    /// The frame of the window titled so once it stands still; empty when it does not in time.
    QRect AwaitStill(const QString& title) const
    {
        QRect window;
        const bool still = WaitUntil(
            [&] {
                const QRect before = window;
                window = Frame(title);
                return !window.isEmpty() && window == before;
            },
            kStepLimitMs);
        return still ? window : QRect();
    }

    /// The window titled so stands inside the screen, in the middle of the host's window as far as the
    /// screen lets it; pictured so.
    void ExpectOverTheHostInsideTheScreen(const QString& title, const QString& picture)
    {
        const QRect host = Frame(kHostTitle);
        ASSERT_FALSE(host.isEmpty()) << "the host's window shows";
        const QRect window = AwaitStill(title);
        ASSERT_FALSE(window.isEmpty()) << "the window stands still";
        desk_.Picture(picture);
        const QRect screen = Screen();
        EXPECT_TRUE(screen.contains(window))
            << DescribePlace(title, window) << " lies inside " << DescribePlace(u"the screen"_s, screen);
        // Centred on the host, then moved in where the screen ends.
        QPoint wanted = host.center() - QRect(QPoint(), window.size()).center();
        wanted.setX(std::clamp(wanted.x(), screen.left(), screen.right() + 1 - window.width()));
        wanted.setY(std::clamp(wanted.y(), screen.top(), screen.bottom() + 1 - window.height()));
        EXPECT_LE((window.topLeft() - wanted).manhattanLength(), kCentreSlack)
            << DescribePlace(title, window) << " stands in the middle of " << DescribePlace(u"the host"_s, host);
    }

    void ChooseFromThePalette(const QString& command, const QString& shows)
    {
        ChooseUntil(command, [&] { return desk_.IsShown(shows); });
    }

};

TEST_F(WindowsOverHost, TheTotalsWindowAndItsNoticeStandInTheMiddleOfTheHostInsideTheScreen)
{
    if (!OnConfiguredScreen()) {
        RunOnEachScreen();
        return;
    }
    ASSERT_FALSE(HasFatalFailure());
    ChooseFromThePalette(kTotalsCommand, kTotalsTitle);
    ASSERT_FALSE(HasFatalFailure());
    ExpectOverTheHostInsideTheScreen(kTotalsTitle, u"totals-over-host-"_s + ConfiguredScreen());
    ASSERT_FALSE(HasFatalFailure());

    // Run with no files, the window says so in a box of its own, which stands over the host too.
    Click(kTotalsTitle, kRunButton);
    ASSERT_TRUE(desk_.AwaitShown(kNoticeTitle, kStepLimitMs)) << "the window tells that it has no files";
    ExpectOverTheHostInsideTheScreen(kNoticeTitle, u"totals-notice-over-host-"_s + ConfiguredScreen());
    ASSERT_TRUE(desk_.Xdo({u"key"_s, u"Return"_s}).has_value());
    EXPECT_TRUE(desk_.AwaitGone(kNoticeTitle, kStepLimitMs));
    EXPECT_TRUE(desk_.IsShown(kTotalsTitle)) << "the window stays for the files to be given";
}

TEST_F(WindowsOverHost, TheScaleWindowStandsBesideThePaletteOverTheHostInsideTheScreen)
{
    if (!OnConfiguredScreen()) {
        RunOnEachScreen();
        return;
    }
    ASSERT_FALSE(HasFatalFailure());
    const QRect palette = ScreenRect(kCommandsOn);
    ChooseFromThePalette(kWallBox, kCommandsBusy);
    ASSERT_FALSE(HasFatalFailure());
    Pause(kPromptMs);
    Type(kScaleKeyword);
    ASSERT_TRUE(desk_.AwaitShown(kScaleTitle, kStepLimitMs)) << "the wall box opens its scale window";
    const QRect window = AwaitStill(kScaleTitle);
    ASSERT_FALSE(window.isEmpty()) << "the window stands still";
    desk_.Picture(u"scale-beside-palette-"_s + ConfiguredScreen());
    const QRect host = Frame(kHostTitle);
    const QRect screen = Screen();
    EXPECT_TRUE(screen.contains(window)) << DescribePlace(kScaleTitle, window) << " lies inside the screen";
    EXPECT_LE(std::abs(window.left() - (palette.right() + 1 + kBesidePalette)), kCentreSlack)
        << DescribePlace(kScaleTitle, window) << " stands beside " << DescribePlace(u"the palette"_s, palette);
    // Over the bottom of the host's drawing, which ends above the command line.
    const std::string over = DescribePlace(kScaleTitle, window) + " over " + DescribePlace(u"the host"_s, host);
    EXPECT_GT(window.top(), host.center().y()) << over;
    EXPECT_LT(window.top(), host.bottom()) << over;
    ASSERT_TRUE(desk_.Keys(kScaleTitle, {u"Escape"_s}));
    EXPECT_TRUE(desk_.AwaitGone(kScaleTitle, kStepLimitMs));
}

} // namespace
} // namespace kestrane::test
