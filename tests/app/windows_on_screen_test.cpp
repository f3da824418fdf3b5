// Every window of the program lies within the screen's available area, on a small and on a large screen: the
// test runs itself once on each, and there opens every window that the palette's commands open without the
// drawing host and in it after the least picks, every page of the option sheets, the member sheet, the rebar
// sheet and the window of every member kind, the walls' horizontal bars from the palette's command, and a
// window placed above, beside and below the screen, and one larger than it.
#include "app/features.h"
#include "base/names.h"
#include "core/commands.h"
#include "dialogs/member-settings/building_settings_window.h"
#include "dialogs/member-settings/lists/member_info_dialog.h"
#include "dialogs/object-manager/member_kind_editors.h"
#include "dialogs/system-settings/system_settings_sheet.h"
#include "model/member_kinds.h"
#include "palette_windows.h"
#include "platform/ui/screen_fit.h"
#include "core/app_core.h"
#include "settings/drawing/drawing_environment.h"
#include "shop/wall/ui/wall_hbar_dialog.h"
#include "support/cad/test_cad.h"
#include "support/girder/test_girders.h"
#include "support/members/test_site.h"
#include "support/prompts/scripted_prompts.h"
#include "support/system/local_system_host.h"
#include "support/widgets/driver.h"
#include "support/widgets/screens.h"
#include "widgets/dialogs/option_sheet.h"

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <gtest/gtest.h>

#include <functional>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace test;

/// What lies outside the screen's available area, or nothing.
QString Outside(const QWidget& window)
{
    const QRect available = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    if (available.contains(frame))
        return {};
    return u"%1 \"%2\": frame %3,%4 %5x%6 on %7x%8"_s
        .arg(window.metaObject()->className(), window.windowTitle())
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height())
        .arg(available.width())
        .arg(available.height());
}

void ExpectInside(const QWidget& window, const QString& where)
{
    const QString outside = Outside(window);
    EXPECT_TRUE(outside.isEmpty()) << where.toStdString() << ": " << outside.toStdString();
}

struct WindowsOnScreen : testing::Test {
    TestSite site{{-1, 1, 2, 3}};
    ScriptedPrompts prompts;

    WindowsOnScreen()
    {
        KeepWindowsOnScreen();
        RegisterFeatures(GetCommandTable());
    }
};

TEST_F(WindowsOnScreen, EveryPageOfTheOptionSheetsLiesWithinTheScreen)
{
    if (!OnConfiguredScreen())
        return RunOnEachScreen();
    WalkOptionSheets(site.GetBuilding(), [&](QWidget& window, const QString& name) {
        auto& sheet = dynamic_cast<COptionMainDlg&>(window);
        ExpectInside(window, name);
        CheckLooks(window, name + u'_' + ConfiguredScreen());
        int pages = 0;
        for (const OptionPageEntry& entry : sheet.Pages()) {
            sheet.SelectPage(entry.treeItem);
            QApplication::processEvents();
            ExpectInside(window, name + u' ' + entry.key);
            ++pages;
        }
        EXPECT_GT(pages, 1) << name.toStdString();
        prompts.WillAnswer(Answer::No);
        Click(window, "cancel");
    });
}

/// Every page of the option sheet `window`, each shown in turn.
void ExpectEveryPageInside(QWidget& window, const QString& name)
{
    ExpectInside(window, name);
    auto& sheet = dynamic_cast<COptionMainDlg&>(window);
    for (const OptionPageEntry& entry : sheet.Pages()) {
        sheet.SelectPage(entry.treeItem);
        QApplication::processEvents();
        ExpectInside(window, name + u' ' + entry.key);
    }
}

/// A window that a command opened: every page of it when it is an option sheet.
void ExpectWindowInside(QWidget& window, const QString& name)
{
    if (dynamic_cast<COptionMainDlg*>(&window))
        ExpectEveryPageInside(window, name);
    else
        ExpectInside(window, name);
}

TEST_F(WindowsOnScreen, TheSheetOfEveryMemberKindLiesWithinTheScreen)
{
    if (!OnConfiguredScreen())
        return RunOnEachScreen();
    const int sheets = WalkMemberSheets([&](QWidget& window, MemberKind kind) {
        ExpectEveryPageInside(window, GetMemberKindName(kind));
        prompts.WillAnswer(Answer::No);
        Click(window, "cancel");
    });
    EXPECT_GE(sheets, 7);
}

TEST_F(WindowsOnScreen, EveryWindowThatAPaletteCommandOpensWithoutTheHostLiesWithinTheScreen)
{
    if (!OnConfiguredScreen())
        return RunOnEachScreen();
    QStringList opened;
    for (const Command* command : HostFreeCommands())
        CommandRun(*command, opened)([&](QWidget& window) {
            ExpectWindowInside(window, command->name);
            prompts.WillAnswer(Answer::No);
        });
    EXPECT_GE(opened.size(), 6) << opened.join(u", "_s).toStdString();
}

/// The girders and their columns of `TestGirders`, and the host that the palette's commands draw in.
struct RebarWindowsOnScreen : testing::Test {
    TestGirders girders;
    test::TestCad cad;
    ScriptedPrompts prompts;

    RebarWindowsOnScreen()
    {
        KeepWindowsOnScreen();
        RegisterFeatures(GetCommandTable());
        GetDrawingEnvironment().SetInt(DrawingOption::WallDbCheck, 0);
    }
    ~RebarWindowsOnScreen() override { GetDrawingEnvironment().SetInt(DrawingOption::WallDbCheck, 1); }
};

TEST_F(RebarWindowsOnScreen, TheGirdersRebarSheetLiesWithinTheScreen)
{
    if (!OnConfiguredScreen())
        return RunOnEachScreen();
    const QoGirderPtrArray made = girders.AddMembers({.spans = {6000, 6000}});
    std::vector<std::unique_ptr<QoColumn>> columns;
    std::vector<QoObject*> supports;
    for (const double x : {300.0, 6900.0, 13500.0})
        supports.push_back(columns.emplace_back(MakeSupportColumn(x, 0)).get());
    const std::vector<QoObject*> members(made.begin(), made.end());
    const MemberCommandContext context{.link = cad.link, .floor = TestGirders::kFloor, .listed = members,
                                       .supports = supports};
    bool shown = false;
    ModalScript script({[&](QWidget& window) {
        EXPECT_EQ(window.windowTitle(), u"철근배근"_s);
        ExpectEveryPageInside(window, u"철근배근"_s);
        prompts.WillAnswer(Answer::No);
        Click(window, "cancel");
        shown = true;
    }});
    FindMemberKindEditor(MemberKind::Girder)->makeRebar(context, members);
    EXPECT_TRUE(shown);
}

TEST_F(RebarWindowsOnScreen, EveryWindowThatAPaletteCommandOpensInTheHostLiesWithinTheScreen)
{
    if (!OnConfiguredScreen())
        return RunOnEachScreen();
    QStringList opened;
    for (const Command* command : WalkedHostCommands())
        HostCommandRun(*command, cad, opened)([&](QWidget& window) {
            ExpectWindowInside(window, command->name);
            prompts.WillAnswer(Answer::No);
        });
    EXPECT_GE(opened.size(), 9) << opened.join(u", "_s).toStdString();
}

TEST_F(RebarWindowsOnScreen, TheRebarSheetAndTheWindowOfEveryMemberKindLieWithinTheScreen)
{
    if (!OnConfiguredScreen())
        return RunOnEachScreen();
    QStringList shown;
    const auto expectInside = [&](const QString& name) {
        return [&, name](QWidget& window) {
            ExpectWindowInside(window, name);
            shown << name + u' ' + window.windowTitle();
            prompts.WillAnswer(Answer::No);
        };
    };
    QStringList opened;
    for (const MemberKind kind : GetRegisteredMemberKinds()) {
        const MemberKindEditor* editor = FindMemberKindEditor(kind);
        if (!editor)
            continue;
        const QString name = GetMemberKindName(kind);
        if (editor->openWindow)
            WindowRun([&] { editor->openWindow(1, nullptr, Placement::OverCad); }, opened)(expectInside(name));
        // The girders' sheet needs their spans and columns, which the test above gives them.
        if (!editor->makeRebar || kind == MemberKind::Girder)
            continue;
        std::unique_ptr<QoObject> member = CreateMember(kind);
        member->SetFloor(TestGirders::kFloor);
        member->SetName(u"M1"_s);
        std::vector<QoObject*> members{member.get()};
        const MemberCommandContext context{.link = cad.link, .floor = TestGirders::kFloor, .listed = members};
        WindowRun([&] { editor->makeRebar(context, members); }, opened)(expectInside(name));
    }
    // The slabs', mats' and flat slabs' windows open in the main program alone, and a stair or a ramp without
    // its picked outline has no rebar to show.
    for (const QString& sheet : {u"벽체 철근배근"_s, u"기둥 철근배근"_s, u"발코니 난간 철근배근"_s})
        EXPECT_TRUE(shown.contains(sheet)) << sheet.toStdString() << ": " << shown.join(u", "_s).toStdString();
}

/// The palette's command of that name.
const Command* FindPaletteCommand(const QString& name)
{
    for (const int group : GetCommandTable().GetGroups())
        for (const Command* command : GetCommandTable().GetGroup(group))
            if (command->name == name)
                return command;
    return nullptr;
}

TEST_F(RebarWindowsOnScreen, TheWallsHorizontalBarsLieWithinTheScreen)
{
    if (!OnConfiguredScreen())
        return RunOnEachScreen();
    const Command* command = FindPaletteCommand(u"벽체 수평근"_s);
    ASSERT_TRUE(command);
    cad.user.Click({0, 0}).Click({3000, 200}).Enter();
    cad.InCommand([&] {
        command->handler({.number = command->number, .param1 = CShopWallHBarDlg::kTwoCornersItem});
    });
    QApplication::processEvents();
    int shown = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<CShopWallHBarDlg*>(window) && window->isVisible()) {
            ExpectInside(*window, command->name);
            ++shown;
        }
    EXPECT_EQ(shown, 1);
    WallShopDialog::CloseRegistered(CShopWallHBarDlg::kDialogId);
}

TEST_F(WindowsOnScreen, TheMemberInformationOfEachKindOpensWithinTheScreenWhereverItIsPlaced)
{
    if (!OnConfiguredScreen())
        return RunOnEachScreen();
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // Beside a list near the screen's lower right corner, as the member lists place it.
    const QPoint besideAList = available.bottomRight() - QPoint(120, 40);
    for (int number = static_cast<int>(MemberKind::Mat); number <= static_cast<int>(MemberKind::Opening);
         ++number) {
        const auto kind = static_cast<MemberKind>(number);
        if (kind == MemberKind::Any)
            continue;
        CSetMbDataDlg dialog(kind, nullptr);
        dialog.position = besideAList;
        Show(dialog);
        ExpectInside(dialog, u"부재정보 of kind %1"_s.arg(number));
    }
}

TEST_F(WindowsOnScreen, AWindowPlacedOutsideOrLargerThanTheScreenIsMovedIn)
{
    if (!OnConfiguredScreen())
        return RunOnEachScreen();
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        const char* what;
        QPoint corner;
        QSize size;
    };
    const Case cases[] = {
        {"title bar above the screen", {200, -64}, {400, 300}},
        {"past the bottom", {200, available.bottom() - 285}, {400, 300}},
        {"left of the screen", {-500, 100}, {400, 300}},
        {"remembered on a larger screen", {2600, 1500}, {400, 300}},
        {"taller and wider than the screen", {0, 0}, {2600, 1400}},
    };
    for (const Case& each : cases) {
        QDialog window;
        window.setWindowTitle(QString::fromLatin1(each.what));
        window.resize(each.size);
        window.move(each.corner);
        Show(window);
        ExpectInside(window, QString::fromLatin1(each.what));
        window.hide();
        // Shown again where it was moved meanwhile, as a remembered place is restored.
        window.move(each.corner);
        Show(window);
        ExpectInside(window, QString::fromLatin1(each.what) + u", shown again"_s);
        // Placed there a moment after it shows, as a window manager places a window that names no place.
        window.move(each.corner);
        QApplication::processEvents();
        ExpectInside(window, QString::fromLatin1(each.what) + u", placed after it shows"_s);
    }
}

TEST(FitFrameWithin, MovesInAndShrinksKeepingTheTopLeftInReach)
{
    const QRect screen(0, 0, 1280, 800);
    struct Case {
        QRect frame;
        QRect fitted;
    };
    const Case cases[] = {
        {{100, 100, 400, 300}, {100, 100, 400, 300}},   {{100, -64, 400, 300}, {100, 0, 400, 300}},
        {{1000, 700, 400, 300}, {880, 500, 400, 300}},  {{-20, 600, 1400, 900}, {0, 0, 1280, 800}},
        {{3000, 2000, 400, 300}, {880, 500, 400, 300}},
    };
    for (const Case& each : cases)
        EXPECT_EQ(FitFrameWithin(each.frame, screen), each.fitted) << each.frame.x() << "," << each.frame.y();
    EXPECT_EQ(FitFrameWithin({10, 10, 100, 100}, {1280, 0, 1920, 1080}), QRect(1280, 10, 100, 100));
}

} // namespace
} // namespace kestrane
