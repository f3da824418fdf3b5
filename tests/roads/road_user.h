/// A user at the desk: the steps of the road that every walk takes in the same way, with the clicks and keys
/// of the windows that they need.
#pragma once

#include "roads/desk.h"
#include "roads/member_manager_titles.h"

#include <gtest/gtest.h>

#include <functional>

namespace kestrane::test {

/// Where the user clicks, in the pixels of the window named, on the 1600 by 1000 screen of the desk.
struct Spot {
    int x;
    int y;
};

namespace host {
// The host's window as the large desk shows it: a smaller screen fits it shorter, and the rows below the
// drawing, the command line and its history, move up with its bottom edge (`RoadTest::HostFoot`).
inline constexpr int kHeight = 900;
// The command line, which takes the keys whenever a prompt opens; a road clicks it before it types all the same.
inline constexpr Spot kCommandLine{700, 861};
// The start of the command line's prompt, short of where the input begins: "명령:" while the host asks
// nothing, whether it waits for the user or is busy in a command of the program's.
inline constexpr QRect kPromptStart{236, 853, 26, 18};
// The command line's history above its prompt, whose menu selects and copies its lines.
inline constexpr Spot kHistory{700, 800};
// Two corners of a window round the framing plan, as the drawing first opens.
inline constexpr Spot kPlanCorner{625, 65};
inline constexpr Spot kPlanOtherCorner{930, 237};
} // namespace host

namespace manager {
inline constexpr Spot kScan{568, 77};
inline constexpr Spot kMakeRebar{568, 341};
inline constexpr Spot kDrawRebar{568, 369};
inline constexpr Spot kOk{482, 398};
inline constexpr Spot kCancel{566, 398};
inline constexpr Spot kFirstRow{149, 95};
/// "부재선택 ..", at the top of the manager's buttons.
inline constexpr Spot kPickMembers{568, 21};
/// "외곽선 선택 ..", above the scan, where a manager offers it.
inline constexpr Spot kFromOutlines{568, 49};

/// The buttons of a member manager that the road clicks, and the first row of its list: a kind whose manager
/// has buttons of its own stands them higher and the window taller.
struct Buttons {
    Spot scan;
    Spot makeRebar;
    Spot drawRebar;
    Spot ok;
    Spot firstRow;
};
inline constexpr Buttons kButtons{kScan, kMakeRebar, kDrawRebar, kOk, kFirstRow};
/// The column manager's, whose filter of the rebar objects stands below the drawing button and lifts it and
/// the rebar button by a row.
inline constexpr Buttons kColumnButtons{kScan, {568, 313}, {568, 341}, kOk, kFirstRow};
/// The wall manager's, with the buttons of the walls' counted extra bars below.
inline constexpr Buttons kWallButtons{{550, 78}, {550, 273}, {550, 301}, {482, 469}, {94, 95}};
} // namespace manager

/// The four-edge slab window that the palette's "TYPE 슬라브 관리" opens, in the window's own pixels.
namespace slab {
inline constexpr Spot kRegionTab{220, 23};
inline constexpr Spot kPourTab{357, 23};
inline constexpr Spot kScanMode{37, 71};
inline constexpr Spot kFixedMark{288, 62};
inline constexpr Spot kMultiDrag{364, 90};
inline constexpr Spot kAutoScan{147, 109};
inline constexpr Spot kDrawRebar{407, 139};
inline constexpr Spot kApply{51, 553};
inline constexpr Spot kEnd{416, 553};
/// "상부 배근도" and "하부 배근도" of the menu that "배근도 작도" opens below itself.
inline constexpr Spot kTopPlan{463, 170};
inline constexpr Spot kBottomPlan{463, 192};
} // namespace slab

/// The mat window docked in the palette, for mats and flat slabs, in the palette's own pixels: its main
/// tabs, the pour-area tab half shown beside the tab bar's arrows, "확인" and "종료" on the region page, and
/// low on the region page's tree, below its items.
namespace docked {
/// The palette's height on the large desk: on a smaller screen the rows at its foot, "확인", "종료", the
/// region page's tab and the low end of its tree, stand as high above its bottom edge (`RoadTest::PaletteFoot`).
inline constexpr int kHeight = 835;
inline constexpr Spot kDesignTab{49, 138};
inline constexpr Spot kRebarTab{118, 138};
inline constexpr Spot kPourTab{172, 138};
inline constexpr Spot kOk{93, 809};
inline constexpr Spot kClose{174, 809};
inline constexpr Spot kRegionTree{60, 600};
/// "Add" of the pages that have no row of tabs above it (the region page, the inner holes' page and the flat
/// slab's rebar area page) and of those that have (the mat's rebar area page and its attached members'
/// pages); measured on a look of the docked palette at y 196-216 and 216-236.
inline constexpr Spot kAdd{166, 205};
inline constexpr Spot kAddBelowTabs{166, 225};
/// The tab at the region page's foot: the mat's attached members, "부속부재", or the flat slab's inner
/// holes, "내부홀".
inline constexpr Spot kAttachedTab{164, 754};
inline constexpr Spot kHolesTab = kAttachedTab;
/// The attached members' tabs, which share the palette's width: measured on a look of the docked palette,
/// "독립기초", "줄기초", "피트" and "타워" span x 14-67, 68-116, 117-166 and 167-216 on the row y 151-169.
inline constexpr int kAttachedTabsY = 160;
inline constexpr Spot kStripTab{92, kAttachedTabsY};
inline constexpr Spot kPitTab{141, kAttachedTabsY};
inline constexpr Spot kTowerTab{191, kAttachedTabsY};
/// Where the palette's tree stands, which the docked window takes the place of.
inline constexpr QRect kTreeArea{10, 110, 180, 60};
} // namespace docked

namespace settings {
// "도면설정" in the tree of the system settings, which open on their first page.
inline constexpr Spot kDrawingPage{99, 58};
// "집계표 부재속성 (총물량 연계)" on the drawing options, the page that the system settings open on.
inline constexpr Spot kScheduleMemberAttribute{462, 395};
} // namespace settings

namespace lists {
/// The building settings' window as the large desk shows it: a smaller screen fits it shorter and narrower,
/// and the buttons at a page's foot or right edge move with its bottom or right edge.
inline constexpr int kWidth = 1337;
inline constexpr int kHeight = 833;
/// Where a list page's buttons stand: in rows below its list of types, at the page's foot; or in a column at
/// the page's right edge, "Clear" at its top and "일람표 스캔" at its foot, as beside the walls' list.
enum class Buttons { BelowList, AtRightEdge };
/// A member list page of the building settings: its node in their tree, and its buttons "Clear" and
/// "일람표 스캔".
struct ListPage {
    Spot node;
    Spot clear;
    Spot scan;
    Buttons buttons = Buttons::BelowList;
};
// The settings open on the footing list, "기초", with the other lists below it in the tree.
// Below a list of types the foot rows stand alike on every page.
inline constexpr Spot kClearBelowList{270, 746};
inline constexpr Spot kScanBelowList{300, 774};
inline constexpr ListPage kColumns{{60, 102}, kClearBelowList, kScanBelowList};
inline constexpr ListPage kGirders{{82, 128}, kClearBelowList, kScanBelowList};
inline constexpr ListPage kFootings{{97, 57}, kClearBelowList, kScanBelowList};
inline constexpr ListPage kWalls{{86, 148}, {1271, 155}, {1271, 676}, Buttons::AtRightEdge};
} // namespace lists

/// The wizard of a column schedule scan, and the corners of a window round the sample's column schedule,
/// which stands below the plan, with room to spare as a user drags it.
inline const QString kColumnScanWizardTitle = QStringLiteral("부재일람표 스캔 \\(기둥\\)");
inline const QString kColumnScheduleCorner = QStringLiteral("-1000,-3000");
inline const QString kColumnScheduleOtherCorner = QStringLiteral("34300,-29000");
inline const QString kGirderScanWizardTitle = QStringLiteral("부재일람표 스캔 \\(보\\)");
inline const QString kFootingScanWizardTitle = QStringLiteral("부재일람표 스캔 \\(독립기초\\)");
inline const QString kWallScanWizardTitle = QStringLiteral("부재일람표 스캔 \\(벽체\\)");

inline const QString kCommandsOn = QStringLiteral("QTV_COMMAND1");
/// The palette's title while a command runs or a window works for it: it has taken a command.
inline const QString kCommandsBusy = QStringLiteral("QTV_COMMAND0");
inline const QString kSlabCommand = QStringLiteral("TYPE 슬라브 관리");
inline const QString kSlabWindowTitle = QStringLiteral("TYPE 슬라브");
/// The progress window under which long drawings run.
inline const QString kProgressTitle = QStringLiteral("Progress.*");
inline const QString kScanTitle = QStringLiteral("자동스캔");
/// The colours that a scan can take, by the standard colours of the colour dialog.
inline constexpr int kFirstScanColour = 1;
inline constexpr int kLastScanColour = 9;
inline const QString kSystemSettingsTitle = QStringLiteral("시스템 설정");
inline const QString kBuildingSettingsTitle = QStringLiteral("DB설정");
inline const QString kScanGalleryTitle = QStringLiteral("일람표 스캔");
/// A question of the main program.
inline const QString kQuestionTitle = QStringLiteral("Kestrane");
inline const QString kRebarTitle = QStringLiteral("철근배근");
inline const QString kDrawingTitle = QStringLiteral("배근도");
/// What a slow step of the programs may take on a loaded machine.
inline constexpr int kStepLimitMs = 60'000;
/// Between a key and the prompt that it brings on the host's command line.
inline constexpr int kPromptMs = 1'200;
/// What a window that comes at once may take to show on a loaded machine.
inline constexpr int kChooseMs = 8'000;

class RoadTest : public ::testing::Test {
protected:
    void TearDown() override;

    /// Starts the host with the plug-in on the sample site's plan, and waits for the palette to log in.
    void StartOnSampleSite();
    /// Notes how the host's command line looks while it asks nothing.
    void NoteIdlePrompt();
    /// Pictures the screen with that window in front.
    void Picture(const QString& name, const QString& window);
    void Click(const QString& window, Spot spot, int times = 1);
    /// Chooses a command on the palette as from the keyboard, its name typed into the tree and Enter, and
    /// waits until it runs: until its window, titled `shows`, is shown, or else until the host asks its first
    /// question. A name that found nothing is typed again: the tree forgets what was typed after a pause,
    /// which a loaded machine may make between two letters.
    void Choose(const QString& command, const QString& shows = {});
    /// Chooses a command on the palette in the same way, and waits until `started` holds, as the user
    /// watches for what the command shows; a command that shows nothing of it in time is chosen again.
    void ChooseUntil(const QString& command, const std::function<bool()>& started);
    /// Chooses a command whose name begins another one further up the palette, as "벽체 보강근" begins
    /// "벽체 보강근 집계": the tree's search goes down from `above`, a command shown above it in its own group,
    /// which is typed first and left for a new search.
    void ChooseBelow(const QString& above, const QString& command);
    /// Waits until the host asks something on its command line, as the user reads its prompt before
    /// answering: until then the host drops a click in the drawing, and keeps what is typed for after the
    /// command.
    void AwaitPrompt();
    /// Waits until the host asks nothing again, its command line as when the last command was chosen, and
    /// still so a moment later: a command that pauses between its steps shows that prompt for an instant
    /// between them.
    void AwaitIdle();
    /// Waits until the button at `button` of the window titled so answers again, its label drawn dark as an
    /// enabled button's, with the window brought to the front to be seen: a member manager keeps its OK and
    /// Cancel off while a step of its own runs in the host, which goes on after the host's last prompt.
    void AwaitAnswering(const QString& window, Spot button);
    /// Whether what the window titled so shows in `area`, in its own pixels, comes to differ from `before`, as
    /// a menu or a window opening over it, or its own paint, changes it.
    bool AwaitChange(const QString& window, const QRect& area, const QImage& before);
    /// Clicks the window titled so at `spot` and waits until the menu or list that the click opens shows, as
    /// the user reads it before stepping through it with the keys.
    void OpenMenu(const QString& window, Spot spot);
    /// Confirms a dialog by its "확인 (&O)" button, and waits until it has gone.
    void Confirm(const QString& window);
    void Type(const QString& text);
    /// Answers Yes to the question that comes, once its text is read.
    void AnswerYes();
    /// The text of the newest message titled so, as the user copies it with Ctrl+C, noted in `told_`; empty
    /// when it could not be copied.
    QString ReadMessage(const QString& title);
    /// The lines of the host's command line, as the user copies them through the menu of its history: all
    /// selected, then copied.
    QStringList ReadCommandLine();
    /// On the member list `page` of the building settings, empties the list, scans the drawn schedule in a
    /// window typed by its corners in the gallery's first format, and has the wizard titled `wizard` hand
    /// its types to the list as it closes; then confirms the settings, which saves them. The pictures'
    /// names begin with `pictures`.
    void ScanScheduleIntoEmptiedList(const lists::ListPage& page, const QString& wizard, const QString& corner,
                                     const QString& otherCorner, const QString& pictures);
    /// Has a save write the drawing's quantity file, which the totals read, on the drawing options of the
    /// system settings; pictures them so when a name is given.
    void TurnOnQuantityFile(const QString& picture = {});
    /// The member manager's automatic scan over a window round the plan. With `pickPicture`, the manager has
    /// painted again where the scan's dialog stood while the host asks for the window, and the screen is
    /// pictured so then.
    void ScanPlan(const QString& manager, const QString& pickPicture = {});
    /// The same over a window whose corners are typed, as points of the drawing.
    void ScanPlan(const QString& manager, const QString& corner, const QString& otherCorner,
                  const manager::Buttons& buttons = manager::kButtons);
    /// The members that the manager takes from their closed outlines in a window typed by its corners, with
    /// the mark that it offers.
    void TakeFromOutlines(const QString& manager, const QString& corner, const QString& otherCorner);
    /// The member that the manager's pick takes from the points typed in turn, each with Enter, with the mark
    /// that it offers; Enter at the next member's first point ends the picks.
    void PickByPoints(const QString& manager, const QStringList& points);
    /// The slab plan's stair, which the stair manager's pick takes from the points typed in turn, each
    /// answered with Enter, with what it offers then; Enter at the next stair's first point ends the picks.
    void PickSlabPlanStair(const QString& manager);
    /// The stair that the manager's pick takes from `flights`, four points for each flight (two across its
    /// start line, one on its end line and one on the far side of its landing), with the mark and each
    /// flight's steps that it offers, the storey height `height` typed (the proposed one where it is empty)
    /// and the landing's level that it proposes; Enter at the next stair's first point ends the picks.
    void PickStair(const QString& manager, const QStringList& flights, const QString& height = {});
    /// On the scan's sheet in front, `colour` chosen in the colour dialog that its swatch at `swatch` opens;
    /// the swatch shows the colour that recognition takes, one of the standard colours 1 to 9.
    void SetScanColour(Spot swatch, int colour);
    /// Makes the rebar of every member the manager lists.
    void MakeRebar(const QString& manager, const manager::Buttons& buttons = manager::kButtons);
    /// Draws the rebar of the manager's first rebar object on a sheet placed at `point`.
    void DrawFirstRebar(const QString& manager, const QString& point,
                        const manager::Buttons& buttons = manager::kButtons);
    void CloseManager(const QString& manager, const manager::Buttons& buttons = manager::kButtons);
    /// The frame of the window, by its id, once it stands still; empty when it does not in time.
    QRect AwaitStill(const QString& window) const;
    /// Checks that the newest window titled so lies whole on the screen, title bar, borders and buttons,
    /// once the window manager has placed it.
    void ExpectWholeOnScreen(const QString& title) const;
    /// The screen that `KESTRANE_TEST_SCREEN` gave the desk, or else the desk's own, in its pixels.
    static QRect Screen();
    /// "what (x, y, width x height)", for a failure's account.
    static std::string DescribePlace(const QString& what, const QRect& rect);
    /// Where the newest window titled so stands on the screen; empty when that could not be read.
    QRect ScreenRect(const QString& title) const;
    /// A spot of the bottom rows of the window titled so, given where the large desk shows that window
    /// `deskHeight` pixels high: a smaller screen fits some windows shorter, and their bottom rows move up.
    Spot AtFoot(const QString& title, Spot spot, int deskHeight) const;
    /// A spot at the right edge of the window titled so, given where the large desk shows that window
    /// `deskWidth` pixels wide: a smaller screen fits some windows narrower, and what stands at their right
    /// edge moves left.
    Spot AtRight(const QString& title, Spot spot, int deskWidth) const;
    /// A spot or an area of the host's rows below the drawing, given on the large desk's host, where the
    /// host's window shows them now.
    Spot HostFoot(Spot spot) const;
    QRect HostFoot(const QRect& area) const;
    /// A spot at the foot of the window docked in the palette, given on the large desk's palette, where the
    /// palette shows it now.
    Spot PaletteFoot(Spot spot) const;

    Desk desk_{true};
    /// What the messages that the walk met said, in turn.
    QStringList told_;

private:
    /// Whether the host comes to ask something within `limitMs`.
    bool AwaitAsking(int limitMs);
    /// The manager's automatic scan, its window given as `giveWindow` gives it.
    void ScanPlanWindow(const QString& manager, const manager::Buttons& buttons,
                        const std::function<void()>& giveWindow, const QString& pickPicture = {});
    /// Confirms the scan's dialog and waits for the host to ask; checks meanwhile that the manager paints
    /// again where the dialog stood.
    void ConfirmScanAndAwaitRepaint(const QString& manager);
    /// Types the command into the palette's tree and Enter until `awaitStart` sees it run, a few times; a
    /// command that the palette took, its commands off, is waited for as a slow step rather than typed
    /// again. The click that gives the tree the keys lands inside it on any screen: on a smaller one a spot
    /// of the host's window where the tree ends on the large desk lies in the command line, which takes
    /// the keys.
    void ChooseAgainUntil(const QString& command, const std::function<bool()>& awaitStart,
                          const QString& above = {});

    /// How far the window titled so stands shorter than `deskHeight`, its height on the large desk.
    int ShorterThan(const QString& title, int deskHeight) const;
    int NarrowerThan(const QString& title, int deskWidth) const;

    /// The start of the host's prompt while it asks nothing, as the last command was chosen.
    QImage idlePrompt_;
    /// Where the host's window shows that start, as it was noted.
    QRect promptStart_;
};

} // namespace kestrane::test
