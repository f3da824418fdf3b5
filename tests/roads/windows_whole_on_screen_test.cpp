// Every window that the palette opens lies whole on the screen, title bar, borders and buttons, in the real
// programs on a desk with a window manager, on a small and on a large screen; and a window that opened
// another comes back in front of the host when that one closes. The wall drawings that start from a drawn
// tag group are walked on their tags, with the elevation's opening window, and the elevation asks again
// for a tag that it cannot take.
#include "barlist/sheet_file.h"
#include "base/floor_code.h"
#include "roads/building_road.h"
#include "roads/road_user.h"
#include "roads/sample_site.h"
#include "roads/schedule_road.h"
#include "support/harness/paths.h"
#include "support/widgets/screens.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iostream>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

/// The palette's commands that open a window of their own at once, without a pick in the drawing, in the
/// order of its groups.
const QStringList kProjectWindows{u"프로젝트 관리"_s, u"빌딩 관리"_s, u"도면 등록대장"_s,
                                  u"3D 모델 보기"_s,  u"설정"_s,      u"시스템 설정"_s};
const QStringList kSettingsWindows{u"기본설정"_s, u"배근설정"_s, u"부재일람"_s, u"총물량 집계"_s,
                                   u"배근정의 목록"_s};
const QStringList kMemberManagers{u"기둥 관리"_s,        u"보 관리"_s,          u"벽체 관리"_s,
                                  u"독립기초 관리"_s,    u"줄기초 관리"_s,      u"피트 관리"_s,
                                  u"계단 관리"_s,        u"TYPE 슬라브 관리"_s, u"타워기초 관리"_s,
                                  u"발코니 난간 관리"_s, u"경사로 관리"_s,      u"개구부 관리"_s};
const QStringList kUtilityWindows{u"명령어 설정"_s, u"도면 타이틀"_s};
/// The workspace's window on the model's page, which shows the model tree and the 3-D model view.
const QString kModelViewTitle = u"모델 영역 - Kestrane"_s;
const QString kModelView = u"3D 모델 보기"_s;
/// "기둥" in the model tree, below the current floor, on the model's page as it first opens.
constexpr Spot kColumnsInModelTree{98, 150};

/// A command of the palette whose window opens once the host has been answered, on a plan of the sample
/// building that has its member: the plan and the floor that it is opened on, and the answers typed in turn.
struct PickWindow {
    const char* name;
    QString command;
    QString plan;
    int floor;
    QStringList answers;
    /// A command above it in its group, where its name begins another one further up the palette.
    QString above = {};
};
/// A point of the wall drawings, beside the sample plan so that nothing of it lies on their walls.
QString Aside(int x, int y)
{
    constexpr int kAside = -40000;
    return u"%1,%2"_s.arg(kAside + x).arg(y);
}

/// The pit of the foundation plan by its box and mark, with the depth and thickness proposed; the bending
/// schedule typed in, with Enter at its pick of the tags; the slab plan's stair by the start line, end line
/// and landing of each flight, with what the command proposes for it; and each wall drawing of the palette
/// whose window opens once its wall is given: spot bars by their line and side, added bars and shear bars by
/// their box, the shear bars' wall by its mark, the vertical and horizontal bars by the wall's box with the
/// mark proposed.
const PickWindow kPickWindows[] = {
    {"PitSheet", u"피트 배근도"_s, kFoundationPlan, kFoundationFloor,
     {u"2400,2100"_s, u"4800,3900"_s, u"i"_s, u"PIT1"_s, QString(), QString()}},
    {"TypedSchedule", u"집계표"_s, QString(), 0, {QString()}},
    {"StairSheet", u"계단 배근도"_s, kSlabPlan, kSlabFloor,
     {u"23600,0"_s, u"24800,0"_s, u"24200,3000"_s, u"24200,4400"_s, u"25000,3000"_s, u"26200,3000"_s,
      u"25600,0"_s, u"25600,-1400"_s, QString(), QString(), QString(), QString(), QString()}},
    {"WallSpotBars", u"점철근 배근"_s, QString(), 0, {Aside(0, -1000), Aside(2000, -1000), Aside(1000, -500)}},
    {"WallAddedBars", u"벽체 보강근"_s, QString(), 0, {Aside(0, 0), Aside(200, 200)}, u"벽체 수평근"_s},
    {"WallVerticalBars", u"벽체 수직근"_s, QString(), 0, {Aside(0, 0), Aside(2000, 200), QString()}},
    {"WallShearBars", u"벽체 전단보강"_s, QString(), 0, {Aside(0, -2500), Aside(2000, -2300), u"i"_s, u"W1"_s}},
    {"WallHorizontalBars", u"벽체 수평근"_s, QString(), 0, {Aside(0, 3000), Aside(3000, 3200), QString()}},
};

/// The walk to "TOTAL 집계표": a wall's vertical bars beside the plan, by its box with the mark proposed, their
/// bending schedule of every tag in the drawing placed beside them, and the total over that table, picked by
/// a crossing window from its right-hand corner and placed beside it.
namespace total {
const QString kWallCommand = u"벽체 수직근"_s;
const QString kCommand = u"TOTAL 집계표"_s;
const QString kTitle = u"TOTAL 집계표"_s;
const QString kTablePoint = Aside(4000, 0);
const QString kPickCorner = Aside(38000, 2000);
const QString kPickOtherCorner = Aside(3000, -30000);
const QString kTotalPoint = Aside(4000, -32000);
/// "확인" of the wall's dialog, left from its right edge and up from its foot: the buttons keep to the
/// dialog's right-hand corner whatever its width and frame.
constexpr Spot kWallOk{137, 25};
} // namespace total

/// The project manager's "추가 ..", which opens the site dialog, in its own pixels.
constexpr Spot kAddSite{436, 50};
const QString kProjectManager = u"프로젝트 관리"_s;

/// The window of the totals' quantity files, "총물량 집계", in its own pixels: the folder typed or chosen
/// with
/// "...", "리스트 재갱신" and the list of the drawings found.
namespace totals {
const QString kTitle = u"총물량 집계"_s;
const QString kCommand = u"총물량 집계"_s;
constexpr Spot kFolder{180, 48};
constexpr Spot kBrowse{398, 48};
constexpr Spot kRefresh{210, 75};
constexpr Spot kFileList{200, 150};
constexpr Spot kRun{313, 302};
} // namespace totals

class WindowsWholeOnScreen : public ScheduleRoad {
protected:
    void SetUp() override
    {
        if (!OnConfiguredScreen())
            return;
        StartOnSampleSite();
    }

    /// The windows that the window manager has taken now.
    QStringList Managed() const { return desk_.ManagedWindows().value_or(QStringList()); }

    /// The newest window taken that `before` does not hold; empty while there is none.
    QString NewWindow(const QStringList& before) const
    {
        const QStringList now = Managed();
        for (auto window = now.rbegin(); window != now.rend(); ++window)
            if (!before.contains(*window))
                return *window;
        return {};
    }

    /// Chooses the command on the palette and checks that the window that it opens lies whole on the screen;
    /// the window is left open and returned, empty when none came.
    QString ExpectOpensWholeOnScreen(const QString& command)
    {
        const QStringList before = Managed();
        QString window;
        ChooseUntil(command, [&] { return !(window = NewWindow(before)).isEmpty(); });
        if (HasFatalFailure() || window.isEmpty()) {
            ADD_FAILURE() << command.toStdString() << " opens a window";
            return {};
        }
        const QRect frame = AwaitStill(window);
        const QString title = desk_.TitleOf(window);
        desk_.Picture(u"whole-on-screen-%1-%2"_s.arg(ConfiguredScreen(), command));
        EXPECT_FALSE(frame.isEmpty()) << command.toStdString() << ": the window stands still";
        EXPECT_TRUE(Screen().contains(frame))
            << command.toStdString() << ": " << DescribePlace(title, frame) << " lies whole on "
            << DescribePlace(u"the screen"_s, Screen());
        return window;
    }

    /// The text of the field or list of the window titled so at `spot`, all selected and copied as the user
    /// copies it.
    QString CopyText(const QString& title, Spot spot)
    {
        Click(title, spot);
        if (!desk_.ClearClipboard() || !desk_.Keys(title, {u"ctrl+a"_s, u"ctrl+c"_s}))
            return {};
        return desk_.AwaitClipboardText(kChooseMs).trimmed();
    }

    /// Checks that every window taken since `before` lies whole on the screen.
    void ExpectNewWindowsWholeOnScreen(const QStringList& before)
    {
        for (const QString& window : Managed()) {
            if (before.contains(window))
                continue;
            const QRect frame = AwaitStill(window);
            EXPECT_TRUE(Screen().contains(frame)) << DescribePlace(desk_.TitleOf(window), frame)
                                                  << " lies whole on " << DescribePlace(u"the screen"_s, Screen());
        }
    }

    /// Clicks the window titled `owner` at `spot` and checks that the window it opens, pictured as `picture`,
    /// lies whole on the screen and over `owner`; that window is returned, empty when none came.
    QString ExpectClickOpensOver(const QString& owner, Spot spot, const QString& picture)
    {
        const QRect ownerFrame = AwaitStill(desk_.ShownWindows(owner).value(0));
        const QStringList before = Managed();
        Click(owner, spot);
        QString window;
        if (!WaitUntil([&] { return !(window = NewWindow(before)).isEmpty(); }, kStepLimitMs)) {
            ADD_FAILURE() << picture.toStdString() << " shows";
            return {};
        }
        const QRect frame = AwaitStill(window);
        desk_.Picture(picture + u'-' + ConfiguredScreen());
        EXPECT_TRUE(Screen().contains(frame)) << DescribePlace(desk_.TitleOf(window), frame) << " lies whole on "
                                              << DescribePlace(u"the screen"_s, Screen());
        EXPECT_TRUE(ownerFrame.contains(frame.center()))
            << DescribePlace(desk_.TitleOf(window), frame) << " stands over " << DescribePlace(owner, ownerFrame);
        return window;
    }

    /// Opens each window in turn, checks it and closes it.
    void ExpectEachOpensWholeOnScreen(const QStringList& commands)
    {
        for (const QString& command : commands) {
            const QString window = ExpectOpensWholeOnScreen(command);
            ASSERT_FALSE(HasFatalFailure());
            if (!window.isEmpty()) {
                ASSERT_TRUE(desk_.CloseWindow(window)) << command.toStdString() << ": its window closes";
            }
        }
    }
};

TEST_F(WindowsWholeOnScreen, ThePalettesProjectAndSettingsWindowsLieWholeOnTheScreen)
{
    if (!OnConfiguredScreen()) {
        RunOnEachScreen();
        return;
    }
    ASSERT_FALSE(HasFatalFailure());
    ExpectEachOpensWholeOnScreen(kProjectWindows + kSettingsWindows);
}

TEST_F(WindowsWholeOnScreen, ThePalettesMemberManagersAndUtilitiesLieWholeOnTheScreen)
{
    if (!OnConfiguredScreen()) {
        RunOnEachScreen();
        return;
    }
    ASSERT_FALSE(HasFatalFailure());
    ExpectEachOpensWholeOnScreen(kMemberManagers + kUtilityWindows);
}

TEST_F(WindowsWholeOnScreen, TheModelViewComesBackInFrontOfTheHostWhenTheManagerThatItOpenedCloses)
{
    if (!OnConfiguredScreen()) {
        RunOnEachScreen();
        return;
    }
    ASSERT_FALSE(HasFatalFailure());
    const QString view = ExpectOpensWholeOnScreen(kModelView);
    ASSERT_FALSE(view.isEmpty());
    EXPECT_EQ(desk_.TitleOf(view), kModelViewTitle) << "told apart from the host and the other windows";
    const QString host = desk_.ShownWindows(kHostTitle).value(0);
    ASSERT_FALSE(host.isEmpty());
    const QStringList before = Managed();
    Click(kModelViewTitle, kColumnsInModelTree);
    ASSERT_TRUE(desk_.AwaitShown(kColumnManagerTitle, kStepLimitMs))
        << "기둥 in the model tree opens its manager";
    const QString manager = NewWindow(before);
    ASSERT_FALSE(manager.isEmpty());
    const QRect frame = AwaitStill(manager);
    desk_.Picture(u"model-view-column-manager-"_s + ConfiguredScreen());
    EXPECT_TRUE(Screen().contains(frame)) << DescribePlace(u"the column manager"_s, frame);
    ASSERT_TRUE(desk_.CloseWindow(manager));
    EXPECT_TRUE(WaitUntil([&] { return desk_.IsStackedAbove(view, host); }, kStepLimitMs))
        << "the model view stands in front of the host again";
    desk_.Picture(u"model-view-after-manager-"_s + ConfiguredScreen());
}

TEST_F(WindowsWholeOnScreen, ASecondHostOnTheSameDeskLiesWholeOnTheScreen)
{
    if (!OnConfiguredScreen()) {
        RunOnEachScreen();
        return;
    }
    ASSERT_FALSE(HasFatalFailure());
    // The window manager places a second window of the same size lower and to the right of the first.
    const QStringList before = Managed();
    QProcess& second = desk_.StartHost();
    QString window;
    ASSERT_TRUE(WaitUntil([&] { return !(window = NewWindow(before)).isEmpty(); }, kStepLimitMs))
        << "the second host shows";
    const QRect frame = AwaitStill(window);
    desk_.Picture(u"second-host-"_s + ConfiguredScreen());
    EXPECT_FALSE(frame.isEmpty()) << "the second host stands still";
    EXPECT_TRUE(Screen().contains(frame)) << DescribePlace(desk_.TitleOf(window), frame) << " lies whole on "
                                          << DescribePlace(u"the screen"_s, Screen());
    second.kill();
    second.waitForFinished();
}

TEST_F(WindowsWholeOnScreen, TheSiteDialogOpensOverTheProjectManagerWholeOnTheScreen)
{
    if (!OnConfiguredScreen()) {
        RunOnEachScreen();
        return;
    }
    ASSERT_FALSE(HasFatalFailure());
    const QString manager = ExpectOpensWholeOnScreen(kProjectManager);
    ASSERT_FALSE(manager.isEmpty());
    const QString site = ExpectClickOpensOver(kProjectManager, kAddSite, u"site-dialog"_s);
    ASSERT_FALSE(site.isEmpty());
    ASSERT_TRUE(desk_.CloseWindow(site));
    ASSERT_TRUE(desk_.CloseWindow(manager));
}

TEST_F(WindowsWholeOnScreen, TheTotalsFolderChooserStartsAtTheDrawingsFolderAndATypedFolderIsListedAgain)
{
    if (!OnConfiguredScreen()) {
        RunOnEachScreen();
        return;
    }
    ASSERT_FALSE(HasFatalFailure());
    Choose(totals::kCommand, totals::kTitle);
    ASSERT_FALSE(HasFatalFailure());

    // "..." opens the desktop's folder chooser, which the user accepts as it opens.
    const QStringList before = Managed();
    Click(totals::kTitle, totals::kBrowse);
    QString chooser;
    ASSERT_TRUE(WaitUntil([&] { return !(chooser = NewWindow(before)).isEmpty(); }, kStepLimitMs))
        << "the folder chooser shows";
    const QRect frame = AwaitStill(chooser);
    desk_.Picture(u"totals-folder-chooser-"_s + ConfiguredScreen());
    EXPECT_TRUE(Screen().contains(frame)) << DescribePlace(desk_.TitleOf(chooser), frame) << " lies whole on "
                                          << DescribePlace(u"the screen"_s, Screen());
    const QString chooserTitle = QRegularExpression::escape(desk_.TitleOf(chooser));
    ASSERT_TRUE(desk_.Keys(chooserTitle, {u"Return"_s}));
    ASSERT_TRUE(desk_.AwaitGone(chooserTitle, kStepLimitMs)) << "the chooser takes the folder that it shows";
    EXPECT_EQ(CopyText(totals::kTitle, totals::kFolder), QFileInfo(desk_.Plan()).absolutePath())
        << "the chooser started at the drawing's folder";

    // A folder typed, without Enter, is the one that "리스트 재갱신" lists.
    QTemporaryDir other;
    const QString drawing = QDir(other.path()).filePath(u"wall.dxf"_s);
    for (const QString& file : {drawing, SheetFilePathOf(drawing)}) {
        QFile made(file);
        ASSERT_TRUE(made.open(QIODevice::WriteOnly)) << file.toStdString();
    }
    Click(totals::kTitle, totals::kFolder);
    ASSERT_TRUE(desk_.Keys(totals::kTitle, {u"ctrl+a"_s}));
    ASSERT_TRUE(desk_.Xdo({u"type"_s, u"--delay"_s, u"30"_s, u"--"_s, other.path()}).has_value());
    Click(totals::kTitle, totals::kRefresh);
    Pause(kPromptMs);
    desk_.Picture(u"totals-typed-folder-"_s + ConfiguredScreen());
    EXPECT_EQ(CopyText(totals::kTitle, totals::kFileList), drawing) << "the typed folder's drawing is listed";
}

TEST_F(WindowsWholeOnScreen, TheTotalsNoticeOfNoQuantityFileStandsOverItsWindow)
{
    if (!OnConfiguredScreen()) {
        RunOnEachScreen();
        return;
    }
    ASSERT_FALSE(HasFatalFailure());
    Choose(totals::kCommand, totals::kTitle);
    ASSERT_FALSE(HasFatalFailure());
    // The drawing's folder holds no quantity file: "실행" says so.
    const QString notice = ExpectClickOpensOver(totals::kTitle, totals::kRun, u"totals-no-files"_s);
    ASSERT_FALSE(notice.isEmpty());
    ASSERT_TRUE(desk_.CloseWindow(notice));
    ASSERT_TRUE(desk_.CloseWindow(desk_.ShownWindows(totals::kTitle).value(0)));
}

TEST_F(WindowsWholeOnScreen, TheTotalScheduleOverADrawnTableIsPlacedWithEveryWindowWholeOnTheScreen)
{
    if (!OnConfiguredScreen()) {
        RunOnEachScreen();
        return;
    }
    ASSERT_FALSE(HasFatalFailure());
    Choose(total::kWallCommand);
    ASSERT_FALSE(HasFatalFailure());
    for (const QString& answer : {Aside(0, 0), Aside(2000, 200), QString()})
        Type(answer);
    ASSERT_TRUE(desk_.AwaitShown(total::kWallCommand, kStepLimitMs));
    const QRect wall = ScreenRect(total::kWallCommand);
    Click(total::kWallCommand, {wall.width() - total::kWallOk.x, wall.height() - total::kWallOk.y});
    ASSERT_TRUE(desk_.AwaitGone(total::kWallCommand, kStepLimitMs)) << "the wall's bars are drawn";
    ASSERT_TRUE(desk_.AwaitShown(kCommandsOn, kStepLimitMs)) << "the palette takes commands again";
    OpenSchedule({ScheduleKind::Wall, total::kTablePoint, {}, {}, {}}, {});
    ASSERT_FALSE(HasFatalFailure());
    PlaceTable(total::kTablePoint);
    ASSERT_FALSE(HasFatalFailure());

    const QStringList before = Managed();
    Choose(total::kCommand);
    ASSERT_FALSE(HasFatalFailure());
    Type(total::kPickCorner);
    Type(total::kPickOtherCorner);
    ASSERT_TRUE(desk_.Keys(kHostTitle, {u"Return"_s}));
    AwaitPrompt();
    desk_.Picture(u"total-placing-"_s + ConfiguredScreen());
    Type(total::kTotalPoint);
    // Enter keeps the drawing's own scale at the next base point.
    ASSERT_TRUE(desk_.Keys(kHostTitle, {u"Return"_s}));
    ASSERT_TRUE(desk_.AwaitShown(kCommandsOn, kStepLimitMs)) << "the palette takes commands again";
    Type(u"ZOOM"_s);
    Type(u"E"_s);
    desk_.Picture(u"total-placed-"_s + ConfiguredScreen());
    ExpectNewWindowsWholeOnScreen(before);
    ASSERT_TRUE(desk_.Keys(kHostTitle, {u"ctrl+s"_s}));
    const QString savedTitle = QFileInfo(desk_.Plan()).fileName() + u" - Drafter"_s;
    ASSERT_TRUE(desk_.AwaitShown(QRegularExpression::escape(savedTitle), kStepLimitMs)) << "the drawing is saved";
    QFile saved(desk_.Plan());
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(saved.readAll()).contains(total::kTitle)) << "the total is drawn";
}

/// Each window that opens once its picks are answered, on its plan.
class PickWindowsWholeOnScreen : public WindowsWholeOnScreen,
                                 public testing::WithParamInterface<PickWindow> {
protected:
    void SetUp() override {}
};

TEST_P(PickWindowsWholeOnScreen, TheWindowThatThePicksOpenLiesWholeOnTheScreen)
{
    if (!OnConfiguredScreen()) {
        RunOnEachScreen();
        return;
    }
    const PickWindow& pick = GetParam();
    if (!pick.plan.isEmpty()) {
        desk_.UsePlan(pick.plan);
        ASSERT_TRUE(SetStartFloor(pick.floor));
    }
    ASSERT_NO_FATAL_FAILURE(StartOnSampleSite());
    if (pick.above.isEmpty())
        Choose(pick.command);
    else
        ChooseBelow(pick.above, pick.command);
    ASSERT_FALSE(HasFatalFailure());
    const QStringList before = Managed();
    for (const QString& answer : pick.answers)
        Type(answer);
    QString window;
    ASSERT_TRUE(WaitUntil([&] { return !(window = NewWindow(before)).isEmpty(); }, kStepLimitMs))
        << pick.command.toStdString() << " opens a window once it is answered";
    const QRect frame = AwaitStill(window);
    desk_.Picture(u"whole-on-screen-%1-%2"_s.arg(ConfiguredScreen(), pick.command));
    EXPECT_FALSE(frame.isEmpty()) << pick.command.toStdString() << ": the window stands still";
    EXPECT_TRUE(Screen().contains(frame)) << pick.command.toStdString() << ": "
                                          << DescribePlace(desk_.TitleOf(window), frame) << " lies whole on "
                                          << DescribePlace(u"the screen"_s, Screen());
}

INSTANTIATE_TEST_SUITE_P(EachPick, PickWindowsWholeOnScreen, testing::ValuesIn(kPickWindows),
                         [](const testing::TestParamInfo<PickWindow>& info) { return info.param.name; });

/// The nesting program started on its own, as a user starts it from the desktop.
class NestingAloneOnScreen : public WindowsWholeOnScreen {
protected:
    void SetUp() override {}
};

TEST_F(NestingAloneOnScreen, TheNestingProgramStartedOnItsOwnLiesWholeOnTheScreen)
{
    if (!OnConfiguredScreen()) {
        RunOnEachScreen();
        return;
    }
    ASSERT_TRUE(desk_.HasScreen());
    QProcess nesting;
    nesting.setProcessEnvironment(desk_.Environment());
    nesting.start(ProgramPath(u"Mollivar"_s), {});
    ASSERT_TRUE(desk_.AwaitShown(u"Mollivar"_s)) << desk_.Account().toStdString();
    const QString window = desk_.ShownWindows(u"Mollivar"_s).value(0);
    // The window manager frames and places it a moment after it shows.
    const QRect frame = AwaitStill(window);
    EXPECT_TRUE(Screen().contains(frame)) << DescribePlace(u"Mollivar"_s, frame) << " lies whole on "
                                          << DescribePlace(u"the screen"_s, Screen());
    desk_.Picture(u"nesting-alone-"_s + ConfiguredScreen());
    nesting.kill();
    nesting.waitForFinished();
}

/// The wall drawings of the palette that start from a drawn tag group, over the tags of a wall's vertical
/// bars and of another wall's horizontal bars, drawn beside the plan by their boxes with the marks proposed.
namespace tagged {
const QString kVerticalBars = u"벽체 수직근"_s;
const QStringList kVerticalWall{Aside(0, 0), Aside(6000, 200), QString()};
const QString kHorizontalBars = u"벽체 수평근"_s;
const QStringList kHorizontalWall{Aside(0, 3000), Aside(3000, 3200), QString()};
/// Where the commands place the tags of those walls: the vertical bars' below the wall's first zone, the
/// horizontal bars' below the wall.
const QString kVerticalTag = Aside(441, -425);
const QString kHorizontalTag = Aside(824, 2810);
/// A point on nothing that is drawn.
const QString kOnNothing = Aside(-12000, -20000);

const QString kPrefab = u"선조립 제작도"_s;
const QString kPrefabTitle = u"벽체 - 선조립 제작도"_s;
/// The prefabricated walls' plan, and their module sheets below it.
const QString kPrefabPlanPoint = Aside(0, -3000);
const QString kModuleSheetsPoint = Aside(0, -9000);
const QString kElevation = u"입면 배근도"_s;
const QString kElevationTitle = u"벽체 입면 배근도"_s;
const QString kElevationPoint = Aside(9000, 0);
/// "Add" and "Set" of the elevation's openings, from its right-hand corner as its "확인"; an opening picked
/// on the wall's face between two points, with the sill and the height proposed.
constexpr Spot kAddOpening{226, 228};
constexpr Spot kSetOpening{52, 228};
const QStringList kOpening{Aside(1000, 0), Aside(2000, 0), QString(), QString()};
const QString kTagGroupPrompt = u"태그그룹을 선택하십시오."_s;
const QString kUnknownCommand = u"알 수 없는 명령입니다"_s;
const QString kLegend = u"벽체 범례표"_s;
const QString kLegendPoint = Aside(4000, 3000);
/// The legend's count of the horizontal bars' levels.
const QString kLegendCount = u"9Ea"_s;
/// "확인" of the wall shop windows, left from the right edge and up from the foot, where the buttons keep.
constexpr Spot kOk = total::kWallOk;
} // namespace tagged

class TagGroupWindowsWholeOnScreen : public WindowsWholeOnScreen {
protected:
    /// The wall's bars drawn through its window, confirmed as it opens.
    void DrawWall(const QString& command, const QStringList& answers)
    {
        Choose(command);
        ASSERT_FALSE(HasFatalFailure());
        for (const QString& answer : answers)
            Type(answer);
        ASSERT_TRUE(desk_.AwaitShown(command, kStepLimitMs)) << command.toStdString();
        ClickOk(command);
        ASSERT_TRUE(desk_.AwaitGone(command, kStepLimitMs)) << command.toStdString() << ": the bars are drawn";
        ASSERT_TRUE(desk_.AwaitShown(kCommandsOn, kStepLimitMs)) << "the palette takes commands again";
    }

    /// The window titled so at `spot`, left from its right edge and up from its foot.
    void ClickFromCorner(const QString& title, Spot spot)
    {
        const QRect frame = ScreenRect(title);
        Click(title, {frame.width() - spot.x, frame.height() - spot.y});
    }

    /// "확인" of the wall shop window titled so.
    void ClickOk(const QString& title) { ClickFromCorner(title, tagged::kOk); }

    /// The window titled so that the command chosen opens once its tag group is picked at `tag` and the pick
    /// confirmed with Enter, checked whole on the screen; empty with a failure when none came.
    QString OpenOnTag(const QString& tag, const QString& title)
    {
        const QStringList before = Managed();
        Type(tag);
        Type(QString());
        if (!desk_.AwaitShown(QRegularExpression::escape(title), kStepLimitMs)) {
            ADD_FAILURE() << "the tag opens " << title.toStdString();
            return {};
        }
        const QString window = NewWindow(before);
        const QRect frame = AwaitStill(window);
        desk_.Picture(u"whole-on-screen-%1-%2"_s.arg(ConfiguredScreen(), title));
        EXPECT_TRUE(Screen().contains(frame)) << DescribePlace(title, frame) << " lies whole on "
                                              << DescribePlace(u"the screen"_s, Screen());
        return window;
    }
};

TEST_F(TagGroupWindowsWholeOnScreen, TheWallShopWindowsOfDrawnTagGroupsLieWholeOnTheScreen)
{
    if (!OnConfiguredScreen()) {
        RunOnEachScreen();
        return;
    }
    ASSERT_FALSE(HasFatalFailure());
    DrawWall(tagged::kVerticalBars, tagged::kVerticalWall);
    ASSERT_FALSE(HasFatalFailure());
    DrawWall(tagged::kHorizontalBars, tagged::kHorizontalWall);
    ASSERT_FALSE(HasFatalFailure());

    // The wall's prefabricated modules, from its vertical bars' tag: the window of the modules, then their
    // plan and module sheets placed.
    QStringList before = Managed();
    Choose(tagged::kPrefab);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(OpenOnTag(tagged::kVerticalTag, tagged::kPrefabTitle).isEmpty());
    ClickOk(tagged::kPrefabTitle);
    ASSERT_TRUE(desk_.AwaitGone(QRegularExpression::escape(tagged::kPrefabTitle), kStepLimitMs));
    Type(tagged::kPrefabPlanPoint);
    Type(tagged::kModuleSheetsPoint);
    ASSERT_TRUE(desk_.AwaitShown(kCommandsOn, kStepLimitMs)) << "the palette takes commands again";
    ExpectNewWindowsWholeOnScreen(before);

    // The elevation: a point on nothing is asked again, then the tag opens the elevation's window, and its
    // drawing is placed.
    Choose(tagged::kElevation);
    ASSERT_FALSE(HasFatalFailure());
    Type(tagged::kOnNothing);
    Type(tagged::kOnNothing);
    const QStringList lines = ReadCommandLine();
    EXPECT_EQ(lines.filter(tagged::kTagGroupPrompt + u" "_s + tagged::kOnNothing).size(), 2)
        << "a point on nothing is asked again, and the next one answers the same question: "
        << lines.join(u" | "_s).toStdString();
    EXPECT_TRUE(lines.filter(tagged::kUnknownCommand).isEmpty()) << lines.join(u" | "_s).toStdString();
    before = Managed();
    ASSERT_FALSE(OpenOnTag(tagged::kVerticalTag, tagged::kElevationTitle).isEmpty());
    // An opening entered on the wall's face with the sill and height proposed, then edited in its window.
    ClickFromCorner(tagged::kElevationTitle, tagged::kAddOpening);
    for (const QString& answer : tagged::kOpening)
        Type(answer);
    ASSERT_TRUE(desk_.AwaitShown(QRegularExpression::escape(tagged::kElevationTitle), kStepLimitMs))
        << "the elevation's window shows again with the opening";
    const QStringList beforeOpening = Managed();
    ClickFromCorner(tagged::kElevationTitle, tagged::kSetOpening);
    QString opening;
    ASSERT_TRUE(WaitUntil([&] { return !(opening = NewWindow(beforeOpening)).isEmpty(); }, kStepLimitMs))
        << "\"Set\" opens the opening's window";
    const QRect openingFrame = AwaitStill(opening);
    desk_.Picture(u"whole-on-screen-%1-opening"_s.arg(ConfiguredScreen()));
    EXPECT_TRUE(Screen().contains(openingFrame)) << DescribePlace(desk_.TitleOf(opening), openingFrame)
                                                 << " lies whole on " << DescribePlace(u"the screen"_s, Screen());
    ASSERT_TRUE(desk_.CloseWindow(opening));
    ClickOk(tagged::kElevationTitle);
    ASSERT_TRUE(desk_.AwaitGone(QRegularExpression::escape(tagged::kElevationTitle), kStepLimitMs));
    Type(tagged::kElevationPoint);
    ASSERT_TRUE(desk_.AwaitShown(kCommandsOn, kStepLimitMs)) << "the palette takes commands again";
    ExpectNewWindowsWholeOnScreen(before);

    // The legend of the horizontal bars' tag, placed beside it.
    before = Managed();
    Choose(tagged::kLegend);
    ASSERT_FALSE(HasFatalFailure());
    Type(tagged::kHorizontalTag);
    Type(QString());
    Type(tagged::kLegendPoint);
    ASSERT_TRUE(desk_.AwaitShown(kCommandsOn, kStepLimitMs)) << "the palette takes commands again";
    ExpectNewWindowsWholeOnScreen(before);
    Type(u"ZOOM"_s);
    Type(u"E"_s);
    desk_.Picture(u"wall-shop-drawn-"_s + ConfiguredScreen());
    ASSERT_TRUE(desk_.Keys(kHostTitle, {u"ctrl+s"_s}));
    const QString savedTitle = QFileInfo(desk_.Plan()).fileName() + u" - Drafter"_s;
    ASSERT_TRUE(desk_.AwaitShown(QRegularExpression::escape(savedTitle), kStepLimitMs)) << "the drawing is saved";
    QFile saved(desk_.Plan());
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(saved.readAll()).contains(tagged::kLegendCount)) << "the legend is drawn";
}

/// The wall rebar window's sheet of the foundation plan's first W1: the walls recognised in the wall manager
/// over a window round the plan, their rebar made and the vertical bars of the first W1 drawn on a sheet.
namespace scheduled {
const QString kWallsCorner = u"-2000,-2000"_s;
const QString kWallsOtherCorner = u"16000,14000"_s;
/// The fourth rebar object that the wall manager lists, the first W1's.
constexpr Spot kFirstW1{94, 155};
/// The tag "73-HD10@200x2" of its sheet placed at the plan's sheet point.
const QString kSheetTag = u"64227,-8970"_s;
/// What the elevation says of a vertical-bar group that reads no wall of the member schedule.
const QString kScheduledTagPrompt = u"부재일람표의 벽체로 그린 벽체 수직근의 태그그룹이 아닙니다."_s;
} // namespace scheduled

class ScheduledWallElevation : public BuildingRoad {
protected:
    void SetUp() override {}
};

TEST_F(ScheduledWallElevation, TheTagOfTheWallRebarWindowsSheetIsToldAndAskedAgain)
{
    if (!OnConfiguredScreen()) {
        RunOnEachScreen();
        return;
    }
    ASSERT_NO_FATAL_FAILURE(StartOnPlan(kFoundationPlan, kWallFloor));
    Choose(u"벽체 관리"_s, kWallManagerTitle);
    ScanPlan(kWallManagerTitle, scheduled::kWallsCorner, scheduled::kWallsOtherCorner, manager::kWallButtons);
    ASSERT_FALSE(HasFatalFailure());
    MakeRebar(kWallManagerTitle, manager::kWallButtons);
    ASSERT_FALSE(HasFatalFailure());
    DrawWallVerticalBars(scheduled::kFirstW1, kSheetPoint);
    ASSERT_FALSE(HasFatalFailure());
    CloseManager(kWallManagerTitle, manager::kWallButtons);
    ASSERT_FALSE(HasFatalFailure());

    const QStringList before = desk_.ManagedWindows().value_or(QStringList());
    Choose(tagged::kElevation);
    ASSERT_FALSE(HasFatalFailure());
    Type(scheduled::kSheetTag);
    Type(tagged::kOnNothing);
    const QStringList lines = ReadCommandLine();
    desk_.Picture(u"elevation-of-the-sheet-tag-"_s + ConfiguredScreen());
    EXPECT_FALSE(lines.filter(scheduled::kScheduledTagPrompt).isEmpty())
        << "the elevation says which tag it takes: " << lines.join(u" | "_s).toStdString();
    EXPECT_TRUE(lines.filter(tagged::kUnknownCommand).isEmpty()) << "and asks again";
    EXPECT_EQ(desk_.ManagedWindows().value_or(QStringList()), before) << "no window opens on that tag";
    ASSERT_TRUE(desk_.Keys(kHostTitle, {u"Escape"_s}));
    AwaitIdle();
}

} // namespace
} // namespace kestrane::test
