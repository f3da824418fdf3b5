// Commands that the user leaves half-way: Escape after the first answers, Escape in a pick that a window
// started, and the drawing closed under a window. Each ends quietly, the window that started a pick comes
// back, and the drawing and the windows are left as they were.
#include "roads/road_user.h"
#include "roads/sample_site.h"
#include "roads/sample_site_in_host.h"

#include "app/command_palette.h"
#include "app/palette_window.h"
#include "barlist/ui/bar_list_dialog.h"
#include "core/commands.h"
#include "host/editor/document.h"
#include "base/floor_code.h"
#include "model/building_object.h"
#include "model/member_kinds.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QApplication>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

/// A window's answer that names no button of it: Enter, its default button.
const QString kEnter;
/// Selects every entity of the drawing, and Enter ends the selection.
const QStringList kSelectAll{u"ALL"_s, {}};
/// The add menus' item that picks an outline in the drawing.
const QString kPickPolyline = u"폴리라인 선택"_s;
/// The slab window's tree item of the slab's outer edges.
const QString kOuterEdges = u"외단선 특정"_s;
/// In a member manager: scans the members of the whole drawing, makes their rebar and asks to draw it.
const QStringList kScanMakeAndDraw{u"scan"_s, u"ok"_s, u"ALL"_s, kEnter, u"rebar"_s, u"ok"_s, u"draw"_s};

struct HalfWay {
    int command;
    /// Typed at the prompts and clicked on the windows, in turn; Escape follows.
    QStringList answers;
    /// The window that started a pick in the drawing, and shows again, or still takes input, after its
    /// Escape.
    QString comesBack = {};
    /// The program's questions on the way, answered in turn.
    std::vector<Answer> replies = {};
    /// The item of the window's tree that the user clicks first, where its buttons want one chosen.
    QString item = {};
    /// The item of the menu that an answer opens, on which the user's Enter falls.
    QString menuItem = {};
};

QString Met(const CommandRun& run)
{
    return run.user.met.join(u", "_s);
}

/// What the user points at in the window before answering it: the step's menu item, or its tree item,
/// clicked.
void PointAt(QWidget& window, const HalfWay& step)
{
    if (auto* menu = qobject_cast<QMenu*>(&window)) {
        for (QAction* action : menu->actions())
            if (action->text() == step.menuItem)
                menu->setActiveAction(action);
        return;
    }
    if (step.item.isEmpty())
        return;
    for (QTreeWidget* tree : window.findChildren<QTreeWidget*>()) {
        const QList<QTreeWidgetItem*> found = tree->findItems(step.item, Qt::MatchExactly | Qt::MatchRecursive);
        if (!found.isEmpty() && tree->isVisible())
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(found.front()).center());
    }
}

/// Every family's drawing in the host and every member kind's window or manager has a row among `commands`.
void ExpectEveryFamily(const std::set<int>& commands)
{
    for (const int number : FamilyDrawingCommands())
        EXPECT_TRUE(commands.contains(number)) << number << " " << GetCommandName(number).toStdString();
    for (const MemberKind kind : GetRegisteredMemberKinds())
        EXPECT_TRUE(commands.contains(MemberEditorCommand(kind)))
            << MemberEditorCommand(kind) << " " << GetCommandName(MemberEditorCommand(kind)).toStdString();
}

void ExpectNothingLeft(const CommandRun& run)
{
    const QStringList wrong = run.Leftovers();
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(u"; "_s).toStdString() << " after " << Met(run).toStdString();
}

TEST(InterruptedCommands, EscapeAfterTheFirstAnswersLeavesNothingBehindAndAPickReturnsToItsWindow)
{
    SampleSiteInHost program;
    ASSERT_TRUE(program.LogIn());
    ASSERT_TRUE(program.DrawTags());
    const HalfWay steps[] = {
        // The tag's place, then its dialog with the preview.
        {340, {u"1000,1000"_s}},
        // The tags, then the tag dialog, or the next question.
        {342, kSelectAll},
        {343, kSelectAll},
        {344, kSelectAll},
        {345, kSelectAll},
        {726, kSelectAll},
        // The tags, then the bending schedule.
        {400, kSelectAll},
        {401, kSelectAll},
        {403, kSelectAll},
        {410, kSelectAll},
        // Picks and scans that the member managers start.
        {155, {u"pick"_s}, u"CObjectManagerDlg"_s},
        {155, {u"fromOutlines"_s}, u"CObjectManagerDlg"_s},
        // Cancel on the scan's sheet asks whether to keep what it holds.
        {156, {u"scan"_s}, u"CObjectManagerDlg"_s, {Answer::No}},
        {156, {u"basePoint"_s}, u"CObjectManagerDlg"_s},
        // A drawn schedule, scanned from the member lists of the settings.
        {103, {u"scanButton"_s}, u"COptionMainDlg"_s},
        // Each family's manager: its pick in the drawing, its scan from outlines, or its base point, left
        // at the first prompt.
        {152, {u"basePoint"_s}, u"CObjectManagerDlg"_s},
        {154, {u"pick"_s}, u"CObjectManagerDlg"_s},
        {154, {u"fromOutlines"_s}, u"CObjectManagerDlg"_s},
        {158, {u"pick"_s}, u"CObjectManagerDlg"_s},
        {159, {u"basePoint"_s}, u"CObjectManagerDlg"_s},
        {160, {u"basePoint"_s}, u"CObjectManagerDlg"_s},
        {164, {u"pick"_s}, u"CObjectManagerDlg"_s},
        {164, {u"fromOutlines"_s}, u"CObjectManagerDlg"_s},
        {165, {u"pick"_s}, u"CObjectManagerDlg"_s},
        {166, {u"basePoint"_s}, u"CObjectManagerDlg"_s},
        {167, {u"basePoint"_s}, u"CObjectManagerDlg"_s},
        // The mat and flat-slab windows: the menu of the regions that their add offers, and past it the
        // polyline that the add picks.
        {151, {u"add"_s}, u"CRbFootSlabDlg"_s},
        {161, {u"add"_s}, u"CRbFootSlabDlg"_s},
        {151, {u"add"_s, kEnter}, u"CRbFootSlabDlg"_s, {}, {}, kPickPolyline},
        {161, {u"add"_s, kEnter}, u"CRbFootSlabDlg"_s, {}, {}, kPickPolyline},
        // The slab window's add, which wants the outer edges or the holes chosen first: its menu, and the
        // boundary that it picks.
        {162, {u"add"_s}, u"CRb4SlabDlg"_s, {}, kOuterEdges},
        {162, {u"add"_s, kEnter}, u"CRb4SlabDlg"_s, {}, kOuterEdges, kPickPolyline},
        // The drawings of each family that the host places: the first point given, the second left.
        {178, {u"1000,1000"_s}},
        {213, {u"1000,1000"_s}},
        {311, {u"1000,1000"_s}},
        {312, {u"1000,1000"_s}},
        {321, {u"1000,1000"_s}},
        {322, {u"1000,1000"_s}},
        {324, {u"1000,1000"_s}},
        {331, {u"1000,1000"_s}},
        {332, {u"1000,1000"_s}},
        {333, {u"1000,1000"_s}},
        {334, {u"1000,1000"_s}},
        // The utilities that ask for several points or entities.
        {702, {u"1000,1000"_s}},
        {703, {u"1000,1000"_s}},
        {709, {u"1000,1000"_s}},
        {721, {u"1000,1000"_s}},
        {376, {u"1000,1000"_s}},
        {701, kSelectAll},
        {704, kSelectAll},
        {706, kSelectAll},
        {722, kSelectAll},
        {724, kSelectAll},
        {731, kSelectAll},
        {713, {u"1000,1000"_s}},
        // The lists of the wall shop drawings' and the couplers' bars, over tags that hold none of them.
        {404, kSelectAll},
        {405, kSelectAll},
        {406, kSelectAll},
        // The spot bars' first point; the plain and area bars: the polyline of a polygon area, the first point
        // of a line of counted bars, the paths of polyline bars; the tag groups' extension over every tag.
        {320, {u"1000,1000"_s}},
        {313, {u"-300,0"_s}},
        {317, {u"1."_s, u"-30000,0"_s}},
        {318, kSelectAll},
        {352, kSelectAll},
    };
    std::set<int> commands;
    for (const HalfWay& step : steps) {
        commands.insert(step.command);
        SCOPED_TRACE(u"%1 %2 after %3"_s.arg(step.command).arg(GetCommandName(step.command), step.answers.join(u'|'))
                         .toStdString());
        CommandRun run(program);
        run.user.answers = step.answers;
        for (const Answer reply : step.replies)
            program.prompts.WillAnswer(reply);
        // The window met again after its pick takes the click that started it once more. A window that
        // still reads the drawing, its buttons off, is met again until they come on: it starts its pick,
        // and so can come back from one, only once the user can click its button.
        std::set<QWidget*> clicked;
        QStringList offWhenBack;
        run.user.onDialog = [&](QWidget* window) {
            const auto* first = window->findChild<QAbstractButton*>(step.answers.value(0));
            if (clicked.contains(window) && first && !first->isEnabled())
                offWhenBack << first->objectName();
            PointAt(*window, step);
            if (first && first->isEnabled())
                clicked.insert(window);
        };
        // The commands that the palette does not list come as the host's aliases ask for them.
        if (!run.Choose(step.command))
            run.Call({step.command, 0, 0, nullptr});
        std::printf("%d: %s\n", step.command, qPrintable(Met(run)));
        std::fflush(stdout);
        EXPECT_EQ(run.user.answered, step.answers.size()) << Met(run).toStdString();
        if (!step.comesBack.isEmpty()) {
            EXPECT_TRUE(Met(run).contains(QRegularExpression(step.comesBack + u" \"[^\"]*\" (back|open)"_s)))
                << Met(run).toStdString();
        }
        EXPECT_TRUE(offWhenBack.isEmpty())
            << "off when the window came back: " << offWhenBack.join(u", "_s).toStdString();
        ExpectNothingLeft(run);
    }
    ExpectEveryFamily(commands);
}

struct ClosedUnder {
    int command;
    QStringList answers;
    /// The class and title of the window under which the drawing is closed, as a pattern.
    QString window;
    /// The program's questions on the way, answered in turn.
    std::vector<Answer> replies = {};
    /// What the program says on the way: the question of the docked windows and of the area bars' windows
    /// whether to end without their drawing, or, where the command comes back once its window has closed,
    /// that no drawing is open.
    QString told = {};
    /// The item of a menu that an answer opens, on which the user's Enter falls.
    QString menuItem = {};
};

/// "현재의 도면은 작업한 도면이 아닙니다. - 그래도 종료하겠습니까?"
const QString kQuitOtherDrawing = u"작업한 도면이 아닙니다"_s;
/// "CAD 도면환경이 준비되지 않았습니다. 도면탭을 활성화 하십시오."
const QString kNoDrawing = u"CAD 도면환경이 준비되지 않았습니다"_s;

/// The windows docked in the palette end by their own button; with their drawing gone they ask first
/// whether to end anyway.
const QStringList kDockedClose{u"cancel"_s};
/// "계단 배근도", whose picks in the drawing end in the stair manager.
constexpr int kStairDrawingCommand = 178;
/// The wall shop drawings that start from a drawn wall: its vertical bars, its modules, its elevation and
/// the change of its bars' type.
constexpr int kWallVerticalBarsCommand = 331;
constexpr int kPrefabWallsCommand = 338;
constexpr int kWallElevationCommand = 359;
constexpr int kWallBarTypeCommand = 360;
/// A wall's box beside the plan, Enter for its mark and OK in the vertical bars' window.
const QStringList kWallVerticalBarsAside{u"-40000,0"_s, u"-34000,200"_s, kEnter, u"ok"_s};
/// "철근일람표", which the next command after each close is.
constexpr int kBendingScheduleCommand = 400;

/// "태그그룹 Trim", and its mode of the inner areas.
constexpr int kTrimCommand = 376;
const QString kInnerAreas = u"3."_s;
/// "개수지정 배근", and its answers that draw one bar of 3,000 beside the plan: by count, its line and one
/// bar, and OK in its window.
constexpr int kCountBarsCommand = 317;
const QStringList kOneBarBesideThePlan{u"1."_s, u"-30000,0"_s, u"-27000,0"_s, u"1"_s, u"ok"_s};
/// "태그그룹 수정", which opens the area bars' window on the tag groups selected.
constexpr int kEditTagGroupsCommand = 346;
/// "방사형 배근".
constexpr int kRadialBarsCommand = 319;

/// Draws bars of an area beside the plan with their tag.
void DrawAreaBars(SampleSiteInHost& program)
{
    CommandRun draw(program);
    draw.user.answers = kOneBarBesideThePlan;
    ASSERT_TRUE(draw.Choose(kCountBarsCommand));
}

/// The drawing opened again, and the next command works on it: the bending schedule of the tags drawn anew
/// lists their bars. The user of the closed command is gone by then and takes none of its prompts.
void ExpectTheNextCommandWorks(SampleSiteInHost& program)
{
    program.cad.editor.Docs().Open(program.plan);
    ASSERT_TRUE(program.DrawTags());
    CommandRun next(program);
    next.user.answers = kSelectAll;
    std::vector<SampleTagBar> listed;
    next.user.onDialog = [&](QWidget* window) {
        if (auto* schedule = qobject_cast<CShopBarListDlg*>(window))
            for (const UcRebar* bar : schedule->List().GetItems())
                listed.push_back({bar->GetLength(), bar->count, bar->barSize.diameter});
    };
    ASSERT_TRUE(next.Choose(kBendingScheduleCommand));
    EXPECT_EQ(next.user.answered, kSelectAll.size()) << Met(next).toStdString();
    std::ranges::sort(listed);
    std::vector<SampleTagBar> drawn(std::begin(kSampleTagBars), std::end(kSampleTagBars));
    std::ranges::sort(drawn);
    EXPECT_EQ(listed, drawn) << "the next command's schedule: " << Met(next).toStdString();
    ExpectNothingLeft(next);
}

/// The tags' bending schedule drawn as a table beside the plan: every tag, "집계표 작성", its base point
/// and the default of its next point.
const QStringList kScheduleTableAside{u"ALL"_s, kEnter, u"ok"_s, u"-60000,0"_s, kEnter};
/// "집계표 수정", which picks a drawn table and asks whether to take its tags again, which the user
/// selects.
constexpr int kEditScheduleCommand = 402;
/// "태그를 연동 하겠습니까? 태그연동을 위해서는 해당하는 태그를 선택하십시오."
const QString kLinkTags = u"태그를 연동 하겠습니까?"_s;

/// Draws the tags' bending schedule beside the plan; answers where a row of it stands, as typed at the
/// prompt that picks it, or empty when none was drawn.
QString DrawScheduleTable(SampleSiteInHost& program)
{
    {
        CommandRun draw(program);
        draw.user.answers = kScheduleTableAside;
        if (!draw.Choose(kBendingScheduleCommand))
            return {};
    }
    const UcEntList rows = program.ReadTagged(EntKind::Text);
    return rows.IsEmpty() ? QString() : u"%1,%2"_s.arg(rows[0].points[0].x).arg(rows[0].points[0].y);
}

/// Runs the step's command, closes the drawing under its window and checks that the command ends quietly.
void RunAndCloseTheDrawing(SampleSiteInHost& program, const ClosedUnder& step)
{
    CommandRun run(program);
    run.user.answers = step.answers;
    for (const Answer reply : step.replies)
        program.prompts.WillAnswer(reply);
    const std::size_t messagesBefore = program.prompts.Messages().size();
    bool closed = false;
    run.user.onDialog = [&](QWidget* window) {
        if (auto* menu = qobject_cast<QMenu*>(window)) {
            for (QAction* action : menu->actions())
                if (action->text() == step.menuItem)
                    menu->setActiveAction(action);
        }
        const QString name =
            u"%1 \"%2\""_s.arg(QString::fromLatin1(window->metaObject()->className()), window->windowTitle());
        if (!closed && name.contains(QRegularExpression(step.window))) {
            closed = true;
            program.cad.editor.Docs().Close(program.cad.editor.Doc());
        }
    };
    ASSERT_TRUE(run.Choose(step.command));
    std::printf("%d: %s\n", step.command, qPrintable(Met(run)));
    std::fflush(stdout);
    EXPECT_TRUE(closed) << Met(run).toStdString();
    EXPECT_FALSE(Met(run).contains(QRegularExpression(step.window + u" \"[^\"]*\" open"_s)))
        << "the window closes at the user's Escape: " << Met(run).toStdString();
    if (!step.told.isEmpty()) {
        const QStringList said = program.prompts.Texts().mid(static_cast<qsizetype>(messagesBefore));
        EXPECT_EQ(said.join(u' ').count(step.told), 1) << said.join(u" | "_s).toStdString();
    }
    EXPECT_FALSE(QApplication::activeModalWidget());
    EXPECT_TRUE(program.shell.Palette() && program.shell.Palette()->Palette().AreCommandsEnabled());
}

void CloseTheDrawingUnder(SampleSiteInHost& program, const ClosedUnder& step)
{
    SCOPED_TRACE(
        u"%1 %2 under %3"_s.arg(step.command).arg(GetCommandName(step.command), step.window).toStdString());
    RunAndCloseTheDrawing(program, step);
    ExpectTheNextCommandWorks(program);
}

TEST(InterruptedCommands, ClosingTheDrawingUnderAnOpenWindowEndsTheCommandQuietly)
{
    SampleSiteInHost program;
    ASSERT_TRUE(program.LogIn());
    const ClosedUnder cases[] = {
        {101, {}, u"COptionMainDlg"_s},
        {32820, {}, u"COptionMainDlg"_s},
        {32819, {}, u"CSetSystemDlg"_s},
        {155, {}, u"CObjectManagerDlg"_s},
        {156, {}, u"CObjectManagerDlg"_s},
        {400, kSelectAll, u"CShopBarListDlg"_s},
        {409, {}, u"CTotalFilePathDlg"_s},
        {340, {u"1000,1000"_s}, u"CSetRebarTagDlg"_s},
        {102, {}, u"COptionMainDlg"_s},
        {103, {}, u"COptionMainDlg"_s},
        {401, kSelectAll, u"CShopBarListDlg"_s},
        {32840, {}, u"CProjectManager"_s},
        {32841, {}, u"CBuildingManager"_s},
        // The tags' dialog over the tags that it edits.
        {344, kSelectAll, u"CSetRebarTagDlg"_s},
        // The scale of the tags, the arrows and the wall boxes, which their keyword opens before the command
        // comes back.
        {340, {u"5."_s}, u"CSetRebarTagScaleDlg"_s, {}, kNoDrawing},
        {721, {u"3."_s}, u"CSetRebarTagScaleDlg"_s, {}, kNoDrawing},
        {337, {u"5."_s}, u"CSetRebarTagScaleDlg"_s, {}, kNoDrawing},
        // The drawing sheet of the rebar that the manager made from the members it scanned.
        {155, kScanMakeAndDraw, u"COptionMainDlg \"배근도\""_s},
        {156, kScanMakeAndDraw, u"COptionMainDlg \"배근도\""_s},
        // Each family's window.
        {151, kDockedClose, u"CRbFootSlabDlg"_s, {Answer::Yes}, kQuitOtherDrawing},
        {152, {}, u"CObjectManagerDlg"_s},
        {154, {}, u"CObjectManagerDlg"_s},
        {158, {}, u"CObjectManagerDlg"_s},
        {159, {}, u"CObjectManagerDlg"_s},
        {160, {}, u"CObjectManagerDlg"_s},
        {161, kDockedClose, u"CRbFootSlabDlg"_s, {Answer::Yes}, kQuitOtherDrawing},
        {162, kDockedClose, u"CRb4SlabDlg"_s, {Answer::Yes}, kQuitOtherDrawing},
        {164, {}, u"CObjectManagerDlg"_s},
        {165, {}, u"CObjectManagerDlg"_s},
        {166, {}, u"CObjectManagerDlg"_s},
        {167, {}, u"CObjectManagerDlg"_s},
        {310, {}, u"CShopDrawPresetDlg"_s},
        {323, {}, u"CShopDrawWoomaDlg"_s},
        {712, {}, u"CUtilDrawSheetDlg"_s},
        {715, {}, u"CUtilCommandAliasDlg"_s},
        // The utilities' windows over what they took from the drawing: the texts whose fonts change, lit up
        // while the window is open, and the drawn column schedule copied as a table once Enter takes it.
        {704, kSelectAll, u"CUtilFontConvertDlg"_s},
        {703, {kColumnScheduleCorner, kColumnScheduleOtherCorner, kEnter}, u"CUtilGridCopyDlg"_s},
        // The families' drawings in the host, under the window that their picks lead to: the pit's sheet
        // after its box, its mark, depth and footing thickness; the mat bars' window after a column's outline
        // and the bars' direction; the wall vertical bars' after the wall's box and mark.
        {213, {u"0,0"_s, u"6000,6000"_s, u"i"_s, u"PIT1"_s, kEnter, kEnter}, u"COptionMainDlg \"피트\""_s},
        {321, {u"-300,0"_s, u"1000,0"_s}, u"CShopRectRebarDlg"_s, {Answer::Yes}, kQuitOtherDrawing},
        {331, {u"0,0"_s, u"6000,6000"_s, u"i"_s, u"W1"_s}, u"CShopWallVBarDlg"_s},
        // The other fabrication windows, each after the box or the line that it draws in.
        {320, {u"-30000,-1000"_s, u"-28000,-1000"_s, u"-29000,-500"_s}, u"CShopSpotRebarDlg"_s},
        {332, {u"-30000,3000"_s, u"-27000,3200"_s, kEnter}, u"CShopWallHBarDlg"_s},
        {333, {u"-30000,0"_s, u"-29800,200"_s}, u"CShopWallCrossBarDlg"_s},
        {334, {u"-30000,-2500"_s, u"-28000,-2300"_s, u"i"_s, u"W1"_s}, u"CShopWallSAddDlg"_s},
        {311,
         {u"1."_s, u"-30000,0"_s, u"-24840,2160"_s, u"-27420,1080"_s},
         u"CShopRectRebarDlg"_s,
         {Answer::Yes},
         kQuitOtherDrawing},
        // The zone bands' window stays over the drawing until its own button ends it.
        {322, {u"-30000,0"_s, u"-24000,4000"_s, kEnter, u"cancel"_s}, u"CShopSlabGuganDlg"_s},
        {324, {u"-30000,0"_s, u"-29000,600"_s, kEnter}, u"CShopDrawAddBarDlg"_s},
        // The plain and area bars' window, once its picks are given: the bar line and the range across
        // it, the bar line and its count (the count chosen again, as the last run left the range), and a
        // column's outline and the bars' direction.
        {312,
         {u"-30000,0"_s, u"-27000,0"_s, u"-28500,-500"_s, u"-28500,500"_s},
         u"CShopRectRebarDlg"_s,
         {Answer::Yes},
         kQuitOtherDrawing},
        {317,
         {u"1."_s, u"-30000,0"_s, u"-27000,0"_s, u"1"_s},
         u"CShopRectRebarDlg"_s,
         {Answer::Yes},
         kQuitOtherDrawing},
        {313, {u"-300,0"_s, u"1000,0"_s}, u"CShopRectRebarDlg"_s, {Answer::Yes}, kQuitOtherDrawing},
        // The polyline bars' window over every path of the drawing, with its count.
        {318, {u"ALL"_s, kEnter, u"1"_s}, u"CShopRectRebarDlg"_s, {Answer::Yes}, kQuitOtherDrawing},
    };
    // The stair's drawing leads to the stair manager, which a row of its own closes the drawing under.
    std::set<int> commands{kStairDrawingCommand};
    // Each close leaves the drawing opened again with tags drawn anew.
    ASSERT_TRUE(program.DrawTags());
    for (const ClosedUnder& step : cases) {
        commands.insert(step.command);
        CloseTheDrawingUnder(program, step);
    }
    // The wall's modules, its elevation and its bars' type start from the tag of its vertical bars, drawn
    // first.
    for (const auto& [command, window] : {std::pair{kPrefabWallsCommand, u"CVyPrefabWallDlg"_s},
                                          std::pair{kWallElevationCommand, u"CShopWallElevDlg"_s},
                                          std::pair{kWallBarTypeCommand, u"CRbWallVTypeDlg"_s}}) {
        commands.insert(command);
        {
            CommandRun draw(program);
            draw.user.answers = kWallVerticalBarsAside;
            ASSERT_TRUE(draw.Choose(kWallVerticalBarsCommand));
        }
        const QString tag = program.TagAt(TagGroup::WallVertical);
        ASSERT_FALSE(tag.isEmpty());
        CloseTheDrawingUnder(program, {command, {tag, kEnter}, window});
    }
    // The schedule's window over a drawn table that it edits.
    commands.insert(kEditScheduleCommand);
    const QString row = DrawScheduleTable(program);
    ASSERT_FALSE(row.isEmpty()) << "the schedule is drawn as a table";
    CloseTheDrawingUnder(
        program,
        {kEditScheduleCommand, {row, u"ALL"_s, kEnter}, u"CShopBarListDlg"_s, {Answer::Yes}, kLinkTags});
    // The windows over an area's bars, drawn first with their tag: the area bars' window on every tag group,
    // and the trim's over the inner areas, every closed outline of the drawing, and every tag group.
    for (const ClosedUnder& step :
         {ClosedUnder{
              kEditTagGroupsCommand, kSelectAll, u"CShopRectRebarDlg"_s, {Answer::Yes}, kQuitOtherDrawing},
          ClosedUnder{kTrimCommand,
                      {kInnerAreas, u"ALL"_s, kEnter, u"ALL"_s, kEnter},
                      u"CShopRectTrimDlg"_s,
                      {Answer::Yes},
                      kQuitOtherDrawing}}) {
        commands.insert(step.command);
        DrawAreaBars(program);
        ASSERT_FALSE(program.TagAt(TagGroup::Area).isEmpty()) << "the area's bars are drawn with their tag";
        CloseTheDrawingUnder(program, step);
    }
    // The radial bars' window, between two grid lines picked above the plan.
    commands.insert(kRadialBarsCommand);
    CloseTheDrawingUnder(program, {kRadialBarsCommand,
                                   {u"0,13000"_s, u"7200,13000"_s},
                                   u"CShopRectRebarDlg"_s,
                                   {Answer::Yes},
                                   kQuitOtherDrawing});
    ExpectEveryFamily(commands);
}

/// A command that starts from a drawn tag, and the answers after the tag is picked.
struct FromATag {
    int command;
    /// Picks the tag with the pointer and ends the selection with Enter, or picks it alone.
    bool selects = true;
};

void EscapeAfterTheTag(SampleSiteInHost& program, const FromATag& step, const QString& tag)
{
    SCOPED_TRACE(u"%1 %2 after its tag"_s.arg(step.command).arg(GetCommandName(step.command)).toStdString());
    CommandRun run(program);
    const QStringList answers = step.selects ? QStringList{tag, kEnter} : QStringList{tag};
    run.user.answers = answers;
    ASSERT_TRUE(run.Choose(step.command));
    std::printf("%d: %s\n", step.command, qPrintable(Met(run)));
    std::fflush(stdout);
    EXPECT_EQ(run.user.answered, answers.size()) << Met(run).toStdString();
    ExpectNothingLeft(run);
}

TEST(InterruptedCommands, EscapeAfterTheDrawnTagsThatTheShopDrawingsEditLeavesNothingBehind)
{
    SampleSiteInHost program;
    ASSERT_TRUE(program.LogIn());
    {
        CommandRun draw(program);
        draw.user.answers = kWallVerticalBarsAside;
        ASSERT_TRUE(draw.Choose(kWallVerticalBarsCommand));
    }
    const QString wallTag = program.TagAt(TagGroup::WallVertical);
    ASSERT_FALSE(wallTag.isEmpty()) << "the wall's vertical bars are drawn with their tag";
    // The wall shop drawings' legend, left at its placement, and the change of the tags' shape, left at its
    // question.
    for (const FromATag& step : {FromATag{335}, FromATag{369}})
        EscapeAfterTheTag(program, step, wallTag);
    ASSERT_NO_FATAL_FAILURE(DrawAreaBars(program));
    const QString areaTag = program.TagAt(TagGroup::Area);
    ASSERT_FALSE(areaTag.isEmpty()) << "the area's bars are drawn with their tag";
    // The tag groups' edits that ask on after their tag group: the second offset's value, the merge's second
    // group, the second extension's base point and the mirror's line.
    for (const FromATag& step : {FromATag{350, false}, FromATag{353, false}, FromATag{375, false}, FromATag{377}})
        EscapeAfterTheTag(program, step, areaTag);
}

/// A family's manager on the floor of the sample building's plan that holds its members.
struct ManagerOnPlan {
    int floor;
    QString plan;
    ClosedUnder step;
};

/// The wall manager on the first floor of the foundation plan, whose walls it scans, and the isolated
/// footings' on its foundation floor; the balcony manager on the third floor of the slab plan, whose parapet
/// it takes from its outline by a window round it and the mark that it offers.
constexpr int kIsolatedFootingManagerCommand = 152;
constexpr int kWallManagerCommand = 154;
constexpr int kBalconyManagerCommand = 164;
constexpr int kWallFloor = 1;
constexpr int kSlabFloor = 3;
const QString kFoundationPlan = u"foundation.dxf"_s;
const QString kSlabPlan = u"slab.dxf"_s;
/// The wall manager's scan, whose sheet asks on Cancel whether to keep what it holds, the rebar of the walls it
/// found, and the drawing of their vertical bars that its menu offers.
const QStringList kScanWalls{u"scan"_s};
const QStringList kScanWallsAndMakeRebar{u"scan"_s, u"ok"_s, u"ALL"_s, kEnter, u"rebar"_s};
const QStringList kScanWallsMakeRebarAndDraw{u"scan"_s, u"ok"_s, u"ALL"_s, kEnter, u"rebar"_s, u"ok"_s, u"draw"_s, kEnter};
const QString kWallVerticalBarsItem = u"수직근 배근도"_s;
/// The isolated footings' scan on the foundation floor, whose sheet holds nothing yet to ask about.
const QStringList kScanFootings{u"scan"_s};
/// The parapet taken and its rebar made, and then its sheet asked for.
const QStringList kTakeParapetAndMakeRebar{u"fromOutlines"_s, u"7000,-2100"_s, u"14600,-1500"_s, kEnter, kEnter,
                                           u"rebar"_s};
const QStringList kTakeParapetMakeRebarAndDraw{
    u"fromOutlines"_s, u"7000,-2100"_s, u"14600,-1500"_s, kEnter, kEnter, u"rebar"_s, u"ok"_s, u"draw"_s};

TEST(InterruptedCommands, ClosingTheDrawingUnderTheFamilyManagersWindowsEndsTheManagerQuietly)
{
    SampleSiteInHost program;
    ASSERT_TRUE(program.LogIn());
    BuildingObject* building = program.core.project.GetCurrentBuilding();
    ASSERT_TRUE(building);
    // The wall manager's scan sheet, its rebar options and the sheet of the walls' vertical bars; the isolated
    // footings' scan sheet; the balcony manager's rebar options and the sheet of the parapet.
    const ManagerOnPlan cases[] = {
        {kWallFloor, kFoundationPlan, {kWallManagerCommand, kScanWalls, u"COptionMainDlg \"자동스캔\""_s, {Answer::No}}},
        {kWallFloor, kFoundationPlan, {kWallManagerCommand, kScanWallsAndMakeRebar, u"COptionMainDlg \"철근배근\""_s}},
        {kWallFloor, kFoundationPlan,
         {kWallManagerCommand, kScanWallsMakeRebarAndDraw, u"COptionMainDlg \"배근도\""_s, {}, {}, kWallVerticalBarsItem}},
        {kFoundationFloor, kFoundationPlan,
         {kIsolatedFootingManagerCommand, kScanFootings, u"COptionMainDlg \"자동스캔\""_s}},
        {kSlabFloor, kSlabPlan, {kBalconyManagerCommand, kTakeParapetAndMakeRebar, u"COptionMainDlg \"철근배근\""_s}},
        {kSlabFloor, kSlabPlan, {kBalconyManagerCommand, kTakeParapetMakeRebarAndDraw, u"COptionMainDlg \"배근도\""_s}},
    };
    for (const ManagerOnPlan& onPlan : cases) {
        const ClosedUnder& step = onPlan.step;
        SCOPED_TRACE(u"%1 %2 under %3"_s.arg(step.command).arg(GetCommandName(step.command), step.window).toStdString());
        ASSERT_TRUE(building->GetOrLoadFloor(onPlan.floor) && building->SetCurrentFloorNo(onPlan.floor));
        if (program.cad.editor.Docs().Current())
            program.cad.editor.Docs().Close(program.cad.editor.Doc());
        program.cad.editor.Docs().Open(QFileInfo(program.plan).dir().filePath(onPlan.plan));
        RunAndCloseTheDrawing(program, step);
    }
    ExpectTheNextCommandWorks(program);
}

TEST(InterruptedCommands, WithNoDrawingOpenEachFamilysCommandSaysSoAndEndsQuietly)
{
    SampleSiteInHost program;
    ASSERT_TRUE(program.LogIn());
    program.cad.editor.Docs().Close(program.cad.editor.Doc());
    // The family's drawing in the host, its mat or slab window, or its manager, which opens on the floor's
    // members and says so at its first pick in the drawing.
    const HalfWay steps[] = {
        {178, {}},
        {213, {}},
        {321, {}},
        {331, {}},
        {151, {}},
        {161, {}},
        {162, {}},
        {152, {u"basePoint"_s}, u"CObjectManagerDlg"_s},
        {154, {u"pick"_s}, u"CObjectManagerDlg"_s},
        {155, {u"pick"_s}, u"CObjectManagerDlg"_s},
        {156, {u"basePoint"_s}, u"CObjectManagerDlg"_s},
        {158, {u"pick"_s}, u"CObjectManagerDlg"_s},
        {159, {u"basePoint"_s}, u"CObjectManagerDlg"_s},
        {160, {u"basePoint"_s}, u"CObjectManagerDlg"_s},
        {164, {u"pick"_s}, u"CObjectManagerDlg"_s},
        {165, {u"pick"_s}, u"CObjectManagerDlg"_s},
        {166, {u"basePoint"_s}, u"CObjectManagerDlg"_s},
        {167, {u"basePoint"_s}, u"CObjectManagerDlg"_s},
    };
    std::set<int> commands;
    for (const HalfWay& step : steps) {
        commands.insert(step.command);
        SCOPED_TRACE(u"%1 %2 after %3"_s.arg(step.command).arg(GetCommandName(step.command), step.answers.join(u'|'))
                         .toStdString());
        CommandRun run(program);
        run.user.answers = step.answers;
        ASSERT_TRUE(run.Choose(step.command));
        std::printf("%d: %s\n", step.command, qPrintable(Met(run)));
        std::fflush(stdout);
        EXPECT_EQ(run.user.answered, step.answers.size()) << Met(run).toStdString();
        EXPECT_EQ(Met(run).count(kNoDrawing), 1) << "it says so once: " << Met(run).toStdString();
        if (!step.comesBack.isEmpty()) {
            EXPECT_TRUE(Met(run).contains(QRegularExpression(step.comesBack + u" \"[^\"]*\" (back|open)"_s)))
                << Met(run).toStdString();
        }
        ExpectNothingLeft(run);
    }
    ExpectEveryFamily(commands);
}

} // namespace
} // namespace kestrane::test
