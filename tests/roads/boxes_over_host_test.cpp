// The main program's questions over the host, in the real programs on a desk with a window manager: the
// question that the palette docked in the host's window asks stays above the host's window while it waits,
// however the user clicks the host, keeps the keyboard, and gives it back as it closes.
#include "roads/road_user.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

/// The palette's "메뉴" button at its foot, from the palette's bottom right corner, in its pixels.
constexpr int kMenuButtonFromRight = 30;
constexpr int kMenuButtonFromBottom = 14;
/// The menu's last item, "Exit", which asks before it ends the program.
const QStringList kExitKeys{u"Up"_s, u"Return"_s};
constexpr int kBase = 16;

class BoxesOverHost : public RoadTest {
protected:
    /// A property of a window or of the root, as xprop prints it; empty when it could not be read.
    QString Property(const QStringList& where, const QString& name) const
    {
        QProcess tool;
        tool.setProcessEnvironment(desk_.Environment());
        tool.start(u"xprop"_s, where + QStringList{u"-notype"_s, name});
        if (!tool.waitForFinished(kStepLimitMs) || tool.exitCode() != 0)
            return {};
        return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
    }

    /// The windows that the property lists, by their ids, as "NAME: window id # 0x400007, 0x600003" gives them.
    static std::vector<qulonglong> Windows(const QString& printed)
    {
        std::vector<qulonglong> windows;
        for (const QString& entry : printed.section(u'#', 1).split(u',', Qt::SkipEmptyParts))
            windows.push_back(entry.trimmed().toULongLong(nullptr, kBase));
        return windows;
    }

    /// The window manager's stack, the bottom first.
    std::vector<qulonglong> Stack() const
    {
        return Windows(Property({u"-root"_s}, u"_NET_CLIENT_LIST_STACKING"_s));
    }

    qulonglong Active() const
    {
        const std::vector<qulonglong> active = Windows(Property({u"-root"_s}, u"_NET_ACTIVE_WINDOW"_s));
        return active.size() == 1 ? active.front() : 0;
    }

    /// The window that `box` stands over for the window manager, 0 for none.
    qulonglong StandsOver(qulonglong box) const
    {
        const std::vector<qulonglong> over =
            Windows(Property({u"-id"_s, QString::number(box)}, u"WM_TRANSIENT_FOR"_s));
        return over.size() == 1 ? over.front() : 0;
    }

    /// Whether `box` stands above `host` in the stack and has the keyboard, as the user sees and types.
    bool IsAboveWithKeyboard(qulonglong box, qulonglong host) const
    {
        const std::vector<qulonglong> stack = Stack();
        const auto boxAt = std::ranges::find(stack, box);
        const auto hostAt = std::ranges::find(stack, host);
        return boxAt != stack.end() && hostAt != stack.end() && boxAt > hostAt && Active() == box;
    }

    void ExpectAboveWithKeyboard(qulonglong box, qulonglong host, const char* after)
    {
        EXPECT_TRUE(WaitUntil([&] { return IsAboveWithKeyboard(box, host); }, kChooseMs))
            << after << ": the box " << box << " stands above the host " << host << " with the keyboard; stack "
            << Property({u"-root"_s}, u"_NET_CLIENT_LIST_STACKING"_s).toStdString() << ", active " << Active();
    }

    qulonglong NewestWindow(const QString& title) const
    {
        const QStringList windows = desk_.ShownWindows(title);
        return windows.isEmpty() ? 0 : windows.last().toULongLong();
    }

    /// The palette's menu opened by its button, and its last item, "Exit", chosen.
    void AskToExitFromThePalette()
    {
        const std::optional<QString> geometry =
            desk_.Xdo({u"search"_s, u"--onlyvisible"_s, u"--name"_s, u"^"_s + kCommandsOn + u"$"_s,
                       u"getwindowgeometry"_s, u"--shell"_s});
        ASSERT_TRUE(geometry) << "the palette shows";
        int width = 0;
        int height = 0;
        for (const QString& line : geometry->split(u'\n', Qt::SkipEmptyParts)) {
            if (line.startsWith(u"WIDTH="_s))
                width = line.section(u'=', 1).toInt();
            if (line.startsWith(u"HEIGHT="_s))
                height = line.section(u'=', 1).toInt();
        }
        ASSERT_GT(width, kMenuButtonFromRight);
        ASSERT_TRUE(desk_.OpenMenu(kCommandsOn, width - kMenuButtonFromRight, height - kMenuButtonFromBottom,
                                   kLeftButton, kStepLimitMs))
            << "the palette's menu opens";
        Pause(kPromptMs);
        ASSERT_TRUE(desk_.Xdo(QStringList{u"key"_s, u"--delay"_s, u"300"_s} + kExitKeys).has_value());
        ASSERT_TRUE(desk_.AwaitShown(kQuestionTitle, kStepLimitMs)) << "the program asks before it ends";
    }
};

TEST_F(BoxesOverHost, TheQuestionOfThePaletteInTheHostStaysAboveTheHostWithTheKeyboardAndGivesItBack)
{
    StartOnSampleSite();
    ASSERT_FALSE(HasFatalFailure());
    const qulonglong host = NewestWindow(kHostTitle);
    ASSERT_NE(host, 0u);
    AskToExitFromThePalette();
    ASSERT_FALSE(HasFatalFailure());
    const qulonglong box = NewestWindow(kQuestionTitle);
    ASSERT_NE(box, 0u);
    EXPECT_EQ(StandsOver(box), host) << "the box belongs to the host's window, in which the palette stands";
    ExpectAboveWithKeyboard(box, host, "as it shows");

    // The user clicks the host's command line, and then has the window manager bring the host forward.
    ASSERT_TRUE(desk_.Click(kHostTitle, host::kCommandLine.x, host::kCommandLine.y));
    ExpectAboveWithKeyboard(box, host, "after a click on the host");
    desk_.Xdo({u"windowactivate"_s, QString::number(host)});
    ExpectAboveWithKeyboard(box, host, "after the host was brought forward");
    Pause(kPromptMs);
    desk_.Picture(u"palette-question-over-host"_s);

    // No: the program goes on, and the keyboard goes back to the host, in which the palette stands.
    ASSERT_TRUE(desk_.Xdo({u"key"_s, u"Escape"_s}).has_value());
    ASSERT_TRUE(desk_.AwaitGone(kQuestionTitle, kStepLimitMs));
    EXPECT_TRUE(WaitUntil([&] { return Active() == host; }, kChooseMs)) << "the host has the keyboard again";
    EXPECT_TRUE(desk_.IsShown(kCommandsOn)) << "the program still runs";
}

} // namespace
} // namespace kestrane::test
