// The main program's questions over the host, in the real programs on a desk with a window manager: the
// question that the palette docked in the host's window asks stays above the host's window while it waits,
// however the user clicks the host, keeps the keyboard, and gives it back as it closes; a question that a
// window of the program's own asks stands over that window, and both stay above the host while it waits;
// after it the window has the keyboard. The program's window on the register floats over the host, as the
// program's other windows do: a click into the drawing gives the host the keyboard and leaves the register
// in view. The login window, which stays on top of the host, has its server dialog stand over it in the
// same way.
#include "roads/road_user.h"
#include "roads/worker_computers.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

/// The palette's "메뉴" button at its foot, from the palette's bottom right corner, in its pixels.
constexpr int kMenuButtonFromRight = 30;
constexpr int kMenuButtonFromBottom = 14;
/// "E&xit" of the palette's menu and of the program window's "파일(F)", which asks before it ends the program.
const QString kExitKey = u"x"_s;
constexpr int kBase = 16;
/// The palette's command that opens the program's own window on its drawing register, and "파일(F)" on that
/// window's menu bar, in its pixels.
const QString kRegisterCommand = u"도면 등록대장"_s;
constexpr Spot kFileMenu{20, 10};
/// A point of the host's drawing that the register, where the window manager places it, leaves free.
constexpr Spot kDrawingSpot{1000, 150};
/// The settings that the palette menu's first item, "설정 ...", opens, and the chooser of their work folder,
/// which the button beside the folder's box, next in the tab order, opens.
const QString kSettingsTitle = u"설정"_s;
const QString kFolderChooserTitle = u"작업 디렉토리를 선택하십시오\\."_s;
const QStringList kFirstItemKeys{u"Down"_s, u"Return"_s};
const QStringList kBrowseKeys{u"Tab"_s, u"space"_s};
/// "다른 사용자로 로그인 ..." of the palette's menu, which stands above its last entry, "Exit"; the login
/// window's "추가" under its server list, in its pixels, and the server dialog that it opens.
const QStringList kOtherUserKeys{u"Up"_s, u"Up"_s, u"Return"_s};
constexpr Spot kAddServer{110, 70};
const QString kServerDialogTitle = u"서버 설정"_s;

class BoxesOverHost : public RoadTest {
protected:
    void SetUp() override
    {
        StartOnSampleSite();
        if (HasFatalFailure())
            return;
        host_ = NewestWindow(kHostTitle);
        ASSERT_NE(host_, 0u) << "the host's window shows";
    }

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

    /// Whether `above` stands above `below` in the window manager's stack.
    bool IsStackedAbove(qulonglong above, qulonglong below) const
    {
        const std::vector<qulonglong> stack = Stack();
        const auto aboveAt = std::ranges::find(stack, above);
        const auto belowAt = std::ranges::find(stack, below);
        return aboveAt != stack.end() && belowAt != stack.end() && aboveAt > belowAt;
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

    /// Whether `box` stands above the host in the stack and has the keyboard, as the user sees and types,
    /// and `under`, the window that it came over when not the host, stands between the host and the box.
    bool IsAboveWithKeyboard(qulonglong box, qulonglong under) const
    {
        const std::vector<qulonglong> stack = Stack();
        const auto boxAt = std::ranges::find(stack, box);
        const auto underAt = std::ranges::find(stack, under);
        const auto hostAt = std::ranges::find(stack, host_);
        return boxAt != stack.end() && underAt != stack.end() && hostAt != stack.end() && boxAt >= underAt &&
               underAt >= hostAt && Active() == box;
    }

    void ExpectAboveWithKeyboard(qulonglong box, const char* after, qulonglong under = 0)
    {
        if (under == 0)
            under = host_;
        EXPECT_TRUE(WaitUntil([&] { return IsAboveWithKeyboard(box, under); }, kChooseMs))
            << after << ": the box " << box << " stands above " << under << " and the host " << host_
            << " with the keyboard; stack " << Property({u"-root"_s}, u"_NET_CLIENT_LIST_STACKING"_s).toStdString()
            << ", active " << Active();
    }

    qulonglong NewestWindow(const QString& title) const
    {
        const QStringList windows = desk_.ShownWindows(title);
        return windows.isEmpty() ? 0 : windows.last().toULongLong();
    }

    /// Clicks the host's command line where the screen shows it: a smaller screen fits the host shorter.
    void ClickTheCommandLine()
    {
        const Spot line = HostFoot(host::kCommandLine);
        ASSERT_TRUE(desk_.Click(kHostTitle, line.x, line.y));
    }

    /// Clicks the host's command line, then has the window manager bring the host forward; `box` belongs to
    /// `owner`, the host's window or one of the program's that belongs to the host's, and stays above it with
    /// the keyboard throughout. Pictures the screen then.
    void ClickTheHostUnderTheBox(qulonglong box, const QString& picture, qulonglong owner = 0)
    {
        if (owner == 0)
            owner = host_;
        EXPECT_EQ(StandsOver(box), owner) << "the box belongs to the window that it came over";
        if (owner != host_) {
            EXPECT_EQ(StandsOver(owner), host_) << "the program's window belongs to the host's window";
        }
        ExpectAboveWithKeyboard(box, "as it shows", owner);
        ClickTheCommandLine();
        ExpectAboveWithKeyboard(box, "after a click on the host", owner);
        desk_.Xdo({u"windowactivate"_s, QString::number(host_)});
        ExpectAboveWithKeyboard(box, "after the host was brought forward", owner);
        Pause(kPromptMs);
        desk_.Picture(picture);
    }

    /// The program's window opened on the register from the palette, and activated; 0 where it did not open.
    qulonglong OpenTheRegister()
    {
        Choose(kRegisterCommand, kWorkspaceTitle);
        const QStringList windows = desk_.ShownWindows(kWorkspaceTitle);
        EXPECT_EQ(windows.size(), 1) << "the register opens in the program's window";
        if (HasFailure() || windows.size() != 1 || !desk_.Activate(kWorkspaceTitle))
            return 0;
        return windows.constFirst().toULongLong();
    }

    /// The palette's menu opened by its button, and its "Exit" chosen.
    void AskToExitFromThePalette()
    {
        OpenThePalettesMenu();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(desk_.Xdo({u"key"_s, kExitKey}).has_value());
        ASSERT_TRUE(desk_.AwaitShown(kQuestionTitle, kStepLimitMs)) << "the program asks before it ends";
    }

    void OpenThePalettesMenu()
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
    }

    /// The window titled `title` that the entry of the palette's menu that `keys` choose opens; 0 where none
    /// opens.
    qulonglong ChooseFromThePalettesMenu(const QStringList& keys, const QString& title)
    {
        OpenThePalettesMenu();
        if (HasFatalFailure() || !desk_.Xdo(QStringList{u"key"_s, u"--delay"_s, u"300"_s} + keys) ||
            !desk_.AwaitShown(title, kStepLimitMs))
            return 0;
        return NewestWindow(title);
    }

    qulonglong host_ = 0;
};

TEST_F(BoxesOverHost, TheQuestionOfThePaletteInTheHostStaysAboveTheHostWithTheKeyboardAndGivesItBack)
{
    AskToExitFromThePalette();
    ASSERT_FALSE(HasFatalFailure());
    const qulonglong box = NewestWindow(kQuestionTitle);
    ASSERT_NE(box, 0u);
    ClickTheHostUnderTheBox(box, u"palette-question-over-host"_s);
    ASSERT_FALSE(HasFatalFailure());

    // No: the program goes on, and the keyboard goes back to the host, in which the palette stands.
    ASSERT_TRUE(desk_.Xdo({u"key"_s, u"Escape"_s}).has_value());
    ASSERT_TRUE(desk_.AwaitGone(kQuestionTitle, kStepLimitMs));
    EXPECT_TRUE(WaitUntil([&] { return Active() == host_; }, kChooseMs)) << "the host has the keyboard again";
    EXPECT_TRUE(desk_.IsShown(kCommandsOn)) << "the program still runs";
}

TEST_F(BoxesOverHost, TheQuestionOfTheRegistersWindowStandsOverItAndBothStayAboveTheHostWhileItWaits)
{
    const qulonglong workspace = OpenTheRegister();
    ASSERT_NE(workspace, 0u);
    ASSERT_TRUE(desk_.OpenMenu(kWorkspaceTitle, kFileMenu.x, kFileMenu.y, kLeftButton, kStepLimitMs));
    Pause(kPromptMs);
    ASSERT_TRUE(desk_.Xdo({u"key"_s, kExitKey}).has_value());
    qulonglong box = 0;
    ASSERT_TRUE(WaitUntil(
        [&] {
            box = NewestWindow(kWorkspaceTitle);
            return box != 0 && box != workspace;
        },
        kStepLimitMs))
        << "the program asks before it ends";
    ClickTheHostUnderTheBox(box, u"program-question-over-host"_s, workspace);
    ASSERT_FALSE(HasFatalFailure());

    // No: the keyboard goes back to the window that asked, above the host, which no longer holds it there.
    ASSERT_TRUE(desk_.Xdo({u"key"_s, u"Escape"_s}).has_value());
    EXPECT_TRUE(WaitUntil([&] { return desk_.ShownWindows(kWorkspaceTitle).size() == 1; }, kStepLimitMs));
    ExpectAboveWithKeyboard(workspace, "after the question");
    EXPECT_EQ(StandsOver(workspace), host_) << "the register still floats over the host";
}

TEST_F(BoxesOverHost, TheRegisterFloatsOverTheHostWhileTheDetailerWorksInTheDrawing)
{
    const qulonglong workspace = OpenTheRegister();
    ASSERT_NE(workspace, 0u);
    EXPECT_EQ(StandsOver(workspace), host_) << "the register belongs to the host's window";
    ExpectAboveWithKeyboard(workspace, "as the register shows");

    // A click into the drawing gives the host the keyboard; the register stays in view above it, also once
    // the window manager has brought the host forward.
    const auto registerStaysInView = [&] { return Active() == host_ && IsStackedAbove(workspace, host_); };
    ASSERT_TRUE(desk_.Click(kHostTitle, kDrawingSpot.x, kDrawingSpot.y));
    EXPECT_TRUE(WaitUntil(registerStaysInView, kChooseMs))
        << "after a click into the drawing; stack "
        << Property({u"-root"_s}, u"_NET_CLIENT_LIST_STACKING"_s).toStdString() << ", active " << Active();
    desk_.Xdo({u"windowactivate"_s, QString::number(host_)});
    EXPECT_TRUE(WaitUntil(registerStaysInView, kChooseMs))
        << "after the host was brought forward; stack "
        << Property({u"-root"_s}, u"_NET_CLIENT_LIST_STACKING"_s).toStdString() << ", active " << Active();
    Pause(kPromptMs);
    desk_.Picture(u"register-over-host"_s);

    // A click on the register takes the keyboard back to it.
    ASSERT_TRUE(desk_.Activate(kWorkspaceTitle));
    ExpectAboveWithKeyboard(workspace, "after a click on the register");
}

TEST_F(BoxesOverHost, TheDialogThatThePaletteOpensAndItsFolderChooserStayAboveTheHostWithTheKeyboard)
{
    const qulonglong settings = ChooseFromThePalettesMenu(kFirstItemKeys, kSettingsTitle);
    ASSERT_NE(settings, 0u) << "the settings open";
    ClickTheHostUnderTheBox(settings, u"palette-settings-over-host"_s);
    ASSERT_FALSE(HasFatalFailure());

    // The chooser stands over the settings, which stand over the host.
    ASSERT_TRUE(desk_.Xdo(QStringList{u"key"_s, u"--delay"_s, u"300"_s} + kBrowseKeys).has_value());
    ASSERT_TRUE(desk_.AwaitShown(kFolderChooserTitle, kStepLimitMs)) << "the folder chooser opens";
    const qulonglong chooser = NewestWindow(kFolderChooserTitle);
    EXPECT_EQ(StandsOver(chooser), settings) << "the chooser belongs to the settings";
    ExpectAboveWithKeyboard(chooser, "as the chooser shows");
    ClickTheCommandLine();
    ExpectAboveWithKeyboard(chooser, "after a click on the host");
    Pause(kPromptMs);
    desk_.Picture(u"palette-settings-chooser-over-host"_s);

    // Cancelled, each gives the keyboard back to the window it came over.
    ASSERT_TRUE(desk_.Xdo({u"key"_s, u"Escape"_s}).has_value());
    ASSERT_TRUE(desk_.AwaitGone(kFolderChooserTitle, kStepLimitMs));
    EXPECT_TRUE(WaitUntil([&] { return Active() == settings; }, kChooseMs)) << "the settings have the keyboard";
    ASSERT_TRUE(desk_.Xdo({u"key"_s, u"Escape"_s}).has_value());
    ASSERT_TRUE(desk_.AwaitGone(kSettingsTitle, kStepLimitMs));
    EXPECT_TRUE(WaitUntil([&] { return Active() == host_; }, kChooseMs)) << "the host has the keyboard again";
}

TEST_F(BoxesOverHost, TheServerDialogOfTheLoginWindowStandsOverItAndBothStayAboveTheHost)
{
    const qulonglong login = ChooseFromThePalettesMenu(kOtherUserKeys, kLoginTitle);
    ASSERT_NE(login, 0u) << "the login window opens";
    ASSERT_TRUE(desk_.Activate(kLoginTitle));
    ASSERT_TRUE(desk_.Click(kLoginTitle, kAddServer.x, kAddServer.y));
    ASSERT_TRUE(desk_.AwaitShown(kServerDialogTitle, kStepLimitMs)) << "the server dialog opens";

    // The login window stays on top of the host; tied to the host, the dialog would open under the login
    // window, where the user sees nothing of it while it has the keyboard.
    const qulonglong dialog = NewestWindow(kServerDialogTitle);
    EXPECT_EQ(StandsOver(dialog), login) << "the dialog belongs to the login window";
    ExpectAboveWithKeyboard(dialog, "as the server dialog shows", login);
    Pause(kPromptMs);
    desk_.Picture(u"login-server-dialog-over-host"_s);

    ASSERT_TRUE(desk_.Xdo({u"key"_s, u"Escape"_s}).has_value());
    ASSERT_TRUE(desk_.AwaitGone(kServerDialogTitle, kStepLimitMs));
    EXPECT_TRUE(WaitUntil([&] { return Active() == login; }, kChooseMs)) << "the login window has the keyboard";
}

} // namespace
} // namespace kestrane::test
