/*
 * Runs the whole program shell inside the test process, either alone or beside a scripted host,
 * and checks what a user would meet: the palette, the workspace window, the dialogs, the questions
 * and the drawing. Each test builds one program, logs in where it needs to, and then acts through
 * commands, widgets or host input. Work for the host is queued, so `Settle` or `WaitUntil` has to
 * run before its outcome is read. The command table, the kind editors, the tag handlers and
 * `theCore` are shared by the process, so what a test registers with local captures is taken out
 * again before those locals go.
 */
#include "app/command_palette.h"
#include "app/features.h"
#include "app/login_window.h"
#include "app/palette_window.h"
#include "app/shell.h"
#include "app/drawing_list_page.h"
#include "shell_in_host.h"
#include "app/workspace_trees.h"
#include "app/workspace_window.h"
#include "barlist/ui/total_sum_views.h"
#include "base/messages.h"
#include "cadlink/draw_requests.h"
#include "cadlink/host_requests.h"
#include "cadlink/pick_requests.h"
#include "cadlink/read_requests.h"
#include "core/app_core.h"
#include "core/continuations.h"
#include "core/follow_up_command.h"
#include "dialogs/object-manager/member_kind_editors.h"
#include "dialogs/object-manager/object_manager_dialog.h"
#include "geometry/plane.h"
#include "members/stair/ui/stair_drawing_command.h"
#include "model/building_object.h"
#include "model/floor_object.h"
#include "model/member_drawing.h"
#include "platform/safe_file.h"
#include "plugin/cad/ids.h"
#include "plugin/cad/named_dictionaries.h"
#include "plugin/command_window.h"
#include "plugin/host_frame.h"
#include "records/building_notice.h"
#include "records/ent_forms.h"
#include "records/program_message.h"
#include "records/typed_buffer.h"
#include "schedule/member_schedules.h"
#include "schedule/stair_type.h"
#include "settings/drawing/environment_paths.h"
#include "shop/wall/ui/spot_rebar_dialog.h"
#include "shop/wall/ui/wall_shop_commands.h"
#include "shop/wall/vy_shop_spot.h"
#include "support/cad/test_cad.h"
#include "support/home/fresh_home.h"
#include "support/members/test_member.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "tags/rebar_tag.h"
#include "tags/tag_xdata.h"
#include "tags/ui/rebar_tag_dialog.h"
#include "tags/ui/tag_commands.h"
#include "tags/ui/tag_group_commands.h"
#include "server/dwg_item.h"
#include "support/harness/paths.h"
#include "widgets/grid/framed_list_grid.h"
#include "widgets/grid/grid.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include "widgets/gl/gl_view.h"

#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>

#include <numbers>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kestrane {
namespace {

TEST(Shell, EveryLeafOfThePaletteHasANameAndAHandler)
{
    // The features and the kind's editor are registered before the shell starts, and the log-in
    // then has to bring both into the palette's list. The expectations below look for one number
    // from each source.
    RegisterFeatures(GetCommandTable());
    TestMemberKind kind;
    MemberKindEditor editor;
    editor.kind = kTestKind;
    RegisterMemberKindEditor(editor);
    {
        // The inner block sets the end of the shell. The check after it runs while the kind's
        // editor is still registered, so a command that has gone by then was taken out by the
        // shell's end and not by `UnregisterMemberKindEditor`.
        ShellInHost program;
        ASSERT_TRUE(program.shell.LogInLocal());
        const std::vector<int> listed = program.shell.Palette()->Palette().ListedCommands();
        EXPECT_GE(listed.size(), 4u);
        EXPECT_NE(std::ranges::find(listed, 400), listed.end()) << "the features' commands are listed";
        EXPECT_NE(std::ranges::find(listed, MemberEditorCommand(kTestKind)), listed.end());
        for (const ShellCommand own :
             {ShellCommand::ProjectManager, ShellCommand::BuildingManager, ShellCommand::SystemSettings})
            EXPECT_NE(std::ranges::find(listed, static_cast<int>(own)), listed.end())
                << "no feature's command takes the place of the shell's " << static_cast<int>(own);
        EXPECT_EQ(program.shell.Palette()->Palette().GetTreeItemText(static_cast<int>(ShellGroup::Project)),
                  u"[프로젝트]"_s);
        // Each listed number is looked up in the table, as a palette entry without a command
        // behind it, or with one that has no name or no handler, would show but do nothing useful
        // when chosen. The assertion on the pointer comes first because the two lines after it
        // read through it.
        for (const int number : listed) {
            const Command* command = GetCommandTable().Find(number);
            ASSERT_TRUE(command) << number;
            EXPECT_FALSE(command->name.isEmpty()) << number;
            EXPECT_TRUE(command->handler) << number;
        }
    }
    EXPECT_FALSE(GetCommandTable().Find(MemberEditorCommand(kTestKind))) << "the commands end with the shell";
    UnregisterMemberKindEditor(kTestKind);
}

TEST(Shell, ASavedDrawingTakesACopyOfTheCurrentBuildingAlong)
{
    // The building travels through three stages: its file on disk, the notice that names it, and
    // the copy inside the saved drawing. The file is read before the save, so it is the yardstick
    // for what the drawing holds afterwards. `Settle` lets the work queued by the log-in and the
    // selection finish before the drawing is written.
    ShellInHost program;
    ASSERT_TRUE(program.shell.LogInLocal());
    BuildingObject* building = OpenSiteWithBuilding(program.core);
    ASSERT_TRUE(building);
    const int id = building->GetId(true);
    const std::optional<QByteArray> file = ReadWholeFile(building->GetDbfPath());
    ASSERT_TRUE(file);
    program.cad.Settle();

    const QTemporaryDir folder;
    program.cad.editor.Docs().Save(program.cad.editor.Doc(), folder.filePath(u"plan.dxf"_s));
    program.cad.editor.Execute(u"SAVE"_s);
    program.cad.SaveAndReopen();
    // The copy lies in a dictionary named after the building's id, under the entry "0"; a building
    // with the id 7 would be looked up as `Kestrane7`. It is read after `SaveAndReopen`, so it has
    // been through the file and is not just what the host had in memory.
    const QByteArray* stored = GetDictObjectData(program.cad.Db(), u"Kestrane%1"_s.arg(id), u"0"_s);
    ASSERT_NE(stored, nullptr);
    UcTypedBuffer copy;
    UcTypedBuffer original;
    // Both sides are parsed and then compared as buffers, so the check is about the records they
    // hold and does not ask for the same bytes.
    ASSERT_TRUE(copy.Parse(*stored));
    ASSERT_TRUE(original.Parse(*file));
    EXPECT_TRUE(copy.Equals(original));
    EXPECT_FALSE(QFileInfo::exists(BuildingNoticePath(id))) << "the notice is read once";
}

TEST(Shell, BesideTheHostThePaletteOpensTheDrawingRegisterAndTheModelView)
{
    // Beside the host the workspace window does not exist until a command asks for it. The first
    // of the two commands makes it, the second only turns its page, and the unchanged pointer
    // proves that no second window was made.
    ShellInHost program;
    ASSERT_TRUE(program.shell.LogInLocal());
    ASSERT_TRUE(OpenSiteWithBuilding(program.core));
    EXPECT_FALSE(program.shell.Workspace()) << "beside the host the palette is the program's face";
    const std::vector<int> listed = program.shell.Palette()->Palette().ListedCommands();
    for (const ShellCommand way : {ShellCommand::DrawingRegister, ShellCommand::ModelView})
        EXPECT_NE(std::ranges::find(listed, static_cast<int>(way)), listed.end()) << static_cast<int>(way);

    program.shell.RunCommand({static_cast<int>(ShellCommand::DrawingRegister), 0, 0, nullptr});
    WorkspaceWindow* workspace = program.shell.Workspace();
    ASSERT_TRUE(workspace);
    EXPECT_TRUE(workspace->isVisible());
    EXPECT_EQ(workspace->GetShownPage(), static_cast<int>(WorkspaceWindow::Tab::Drawings));
    EXPECT_EQ(workspace->windowTitle(), u"도면 작업 - Kestrane"_s);
    program.shell.RunCommand({static_cast<int>(ShellCommand::ModelView), 0, 0, nullptr});
    EXPECT_EQ(program.shell.Workspace(), workspace) << "one window";
    EXPECT_EQ(workspace->GetShownPage(), static_cast<int>(WorkspaceWindow::Tab::Model));
    EXPECT_EQ(workspace->windowTitle(), u"모델 영역 - Kestrane"_s) << "the model view is told from the host's";

    // Closed, it goes without ending the program, and comes back.
    workspace->close();
    EXPECT_TRUE(program.shell.Palette());
    program.shell.RunCommand({static_cast<int>(ShellCommand::DrawingRegister), 0, 0, nullptr});
    // The window is asked for anew from the shell. `workspace` is not used after the close, since
    // the closed window may have been deleted and the command may have made another.
    ASSERT_TRUE(program.shell.Workspace());
    EXPECT_TRUE(program.shell.Workspace()->isVisible());
}

TEST(Shell, AGuestsBuildingManagerSaysWhyItDoesNotOpen)
{
    ShellInHost program;
    ASSERT_TRUE(program.shell.LogInLocal());
    ASSERT_TRUE(OpenSiteWithBuilding(program.core));
    // The site and the building are made first, while the user still has full rights; the kind is
    // lowered in place only afterwards. Each turn has its own `ScriptedPrompts`, so the comparison
    // with a list of one text also shows that the user was told once per command.
    for (const UserKind reduced : {UserKind::Guest, UserKind::Subcontractor}) {
        program.core.siteData.user.kind = static_cast<int>(reduced);
        ScriptedPrompts prompts;
        program.shell.RunCommand({static_cast<int>(ShellCommand::BuildingManager), 0, 0, nullptr});
        EXPECT_EQ(prompts.Texts(), QStringList{u"게스트와 협력회사 계정은 빌딩을 추가하거나 바꿀 수 없습니다."_s})
            << "a palette entry that does nothing says why";
    }
}

/// The program started alone, in the test's home.
struct ShellAlone {
    // `theCore` is one global pointer, so one program can live at a time: a second would take the
    // pointer over, and whichever ended first would clear it for both. The destructor's body runs
    // before the members go, so the shell and the core are taken down with `theCore` already null.
    ShellAlone() : core(RunMode::StandAlone, 0), shell(core, StartArguments{}) { theCore = &core; }
    ~ShellAlone() { theCore = nullptr; }

    // The order of the members matters. The folders stand before the core is built, the shell gets
    // a finished core, and at the end they go in reverse: the shell first, then the core it refers
    // to, then the folders.
    test::FreshProgramFolders folders;
    CAppCore core;
    KestraneShell shell;
};

// Reads the floor from the palette's combo box, found by its object name, so it tells what the
// user sees and not what the core holds. It needs a logged in shell, since `Palette()` is null
// after a log-out.
QString FloorShown(const KestraneShell& shell)
{
    return shell.Palette()->Palette().findChild<QComboBox*>(u"floorCombo"_s)->currentText();
}

TEST(Shell, AnAliasLoadedIntoTheHostRunsItsCommand)
{
    // The number has to agree in three places: the registration, the alias line and the count of
    // runs. The handler counts in a local variable by reference, so the command is unregistered at
    // the end, before that variable goes.
    constexpr int kTestCommand = 777;
    int runs = 0;
    ASSERT_TRUE(GetCommandTable().Register(
        {kTestCommand, u"시험 명령"_s, 10, CommandNeed::None, [&](const CommandCall&) { ++runs; }}));
    {
        ShellInHost program;
        ASSERT_TRUE(program.core.PrepareSettings());
        // A fresh home need not have the folder of the alias list yet, and opening a `QFile` for
        // writing does not create folders.
        QDir().mkpath(QFileInfo(GetConfigPath(kAliasFileName)).absolutePath());
        QFile list(GetConfigPath(kAliasFileName));
        ASSERT_TRUE(list.open(QIODevice::WriteOnly));
        // The line carries the 10 and the 777 of the registration above and ends with the alias
        // `zz`, which the host later calls as `C:zz`. Closing the file flushes it, so the whole
        // line is on disk before the log-in. The loader that the host loads is not written here;
        // it has to be there once the log-in is done.
        list.write("10:777:777:zz\r\n");
        list.close();
        ASSERT_TRUE(program.shell.LogInLocal());
        program.cad.Settle();
        // The plug-in finds the loader from the program's folder beside it; a test program lies elsewhere, so
        // the host is given the loader's own path.
        program.cad.editor.Expressions().Run(u"(load \"%1\")"_s.arg(GetConfigPath(kAliasLispFileName)));
        // In the host's Lisp a function named `C:zz` is the command `zz`, so this call is what
        // typing the alias would do. `Settle` then lets the request reach the program before the
        // runs are counted.
        program.cad.editor.Expressions().Run(u"(C:zz)"_s);
        program.cad.Settle();
        EXPECT_EQ(runs, 1);
    }
    GetCommandTable().Unregister(kTestCommand);
}

TEST(Shell, ThePlugInsAutomaticLoginWorksLocallyWhenNoServerIsConfigured)
{
    // The prompts are scripted before the program exists, so a message from the start or from the
    // automatic log-in would be caught too. The empty list at the end is therefore a check on the
    // whole start. The arguments 1 and 0 turn the plug-in's automatic log-in on and give the
    // server index 0.
    ScriptedPrompts prompts;
    ShellInHost program(1, 0);
    program.shell.Start();
    ASSERT_TRUE(program.shell.LogInAutomatically()) << "the local choice is the only one";
    EXPECT_FALSE(program.shell.MainWindow().isVisible());
    EXPECT_TRUE(program.shell.Palette());
    EXPECT_FALSE(program.core.siteData.IsServerMode());
    EXPECT_TRUE(prompts.Texts().isEmpty());
}

TEST(Shell, TheModelAreaShowsTheModelViewBesideTheTreeAsTheCoresModelView)
{
    ShellAlone program;
    ASSERT_TRUE(program.shell.LogInLocal());
    WorkspaceWindow* workspace = program.shell.Workspace();
    ASSERT_TRUE(workspace);
    auto* tabs = workspace->findChild<QTabWidget*>(u"workspaceTabs"_s);
    ASSERT_TRUE(tabs);
    EXPECT_EQ(tabs->tabText(0), u"모델 영역"_s);
    QWidget* area = tabs->widget(0);
    EXPECT_TRUE(area->isAncestorOf(&workspace->ModelTree()));
    // Without OpenGL surfaces, as in these tests, the view stays hidden beside the area.
    EXPECT_EQ(area->isAncestorOf(&workspace->ModelView()), KtGLView::CanShow());
    // The core keeps a plain pointer to a view that the workspace window owns. It has to be
    // cleared with the log-out, as the window goes then and a pointer left behind would lead
    // nowhere. The test does not touch `workspace` after the log-out for the same reason.
    EXPECT_EQ(program.core.GetModelView(), &workspace->ModelView());
    program.shell.LogOut();
    EXPECT_EQ(program.core.GetModelView(), nullptr);
}

TEST(Shell, TheThirdTabIsTheTotalQuantityPageWhichCountsTheDateViewWhenShown)
{
    ShellAlone program;
    ASSERT_TRUE(program.shell.LogInLocal());
    WorkspaceWindow* workspace = program.shell.Workspace();
    ASSERT_TRUE(workspace);
    auto* tabs = workspace->findChild<QTabWidget*>(u"workspaceTabs"_s);
    ASSERT_TRUE(tabs);
    ASSERT_EQ(tabs->tabText(static_cast<int>(WorkspaceWindow::Tab::Totals)), u"총물량 집계"_s);
    CTotalSumTab& totals = workspace->TotalSums();
    // The page by member is chosen first, so the date page found afterwards can only come from
    // showing the tab. Without this line the test would also pass if the date page were simply the
    // page in view from the start.
    totals.SelectPage(CTotalSumTab::MemberPage);
    tabs->setCurrentIndex(static_cast<int>(WorkspaceWindow::Tab::Totals));
    EXPECT_EQ(totals.currentIndex(), CTotalSumTab::DatePage);
    EXPECT_EQ(totals.GetCurrentCaption(), u"일자별"_s);
    // Working alone the register has no drawings: the headings only.
    EXPECT_EQ(totals.GetCurrentGrid().GetItemText(0, 4), u"도면구분"_s);
    EXPECT_EQ(totals.GetCurrentGrid().GetRowCount(), 2);
    EXPECT_TRUE(workspace->isEnabled());
}

TEST(Shell, TheRegisterPagesListTheDrawingsWithTheirStatesAndHandTheListInViewToTheReports)
{
    ShellAlone program;
    ASSERT_TRUE(program.shell.LogInLocal());
    WorkspaceWindow* workspace = program.shell.Workspace();
    ASSERT_TRUE(workspace);
    auto* tabs = workspace->findChild<QTabWidget*>(u"workspaceTabs"_s);
    ASSERT_TRUE(tabs);
    EXPECT_EQ(tabs->tabText(static_cast<int>(WorkspaceWindow::Tab::Drawings)), u"도면 작업"_s);
    EXPECT_EQ(tabs->tabText(static_cast<int>(WorkspaceWindow::Tab::Stages)), u"단계별"_s);
    EXPECT_TRUE(tabs->widget(1)->isAncestorOf(&workspace->DrawingTree()));

    // `d1` fills the fields that the list shows: class 4 holds the floor "2", which `floorName`
    // turns into "2F", the struct id "4" is told as 보, and the state 7 as 가공요청. `d3` is a copy
    // with the state 4, no times and no note, so it shows what the list does with empty values.
    DwgItem d1;
    d1.fileName = u"D1"_s;
    d1.classes[4] = u"2"_s;
    d1.structId = u"4"_s;
    d1.state = 7;
    d1.orderTime = QDateTime(QDate(2013, 12, 30), QTime(9, 0)).toSecsSinceEpoch();
    d1.deliveryTime = QDateTime(QDate(2013, 12, 25), QTime(9, 0)).toSecsSinceEpoch();
    d1.note = u"수정"_s;
    DwgItem d3 = d1;
    d3.fileName = u"D3"_s;
    d3.state = 4;
    d3.orderTime = d3.deliveryTime = 0;
    d3.note.clear();
    program.core.siteData.drawings = {d1, d3};
    const auto floorName = [](int floor) { return u"%1F"_s.arg(floor); };
    EXPECT_EQ(DrawingListTexts(1, d1, floorName),
              QStringList({u"1"_s, u"D1"_s, u"2F"_s, u"보"_s, u"가공요청"_s, u"2013.12.30"_s, u"2013.12.25"_s,
                           u"수정"_s}));
    // Columns 4 to 6 are the state, the order date and the delivery date. A time of 0 stands for
    // no date and gives an empty text; formatted as a time it would read as a day around the start
    // of 1970.
    EXPECT_EQ(DrawingListTexts(2, d3, floorName).mid(4, 3), QStringList({u"검토 중"_s, ""_L1, ""_L1}));

    tabs->setCurrentIndex(static_cast<int>(WorkspaceWindow::Tab::Drawings));
    workspace->DrawingPage().ShowDrawings(workspace->GetActiveDrawingList());
    CSubGridWnd2& grid = workspace->DrawingPage().Grid();
    // Row 0 holds the headings, so `d1` is in row 1 and `d3` in row 2. With the empty row at the
    // end that makes 1 + 2 + 1 = 4 rows.
    EXPECT_EQ(grid.GetItemText(0, 4), u"작업상태"_s);
    EXPECT_EQ(grid.GetItemText(2, 1), u"D3"_s);
    EXPECT_EQ(grid.GetRowCount(), 4) << "one empty row after the list";
    test::CheckLooks(*workspace, u"workspace_drawing_page"_s);
    // A right click on a row opens the register's row menu; working alone it writes nothing.
    QStringList entries;
    {
        // The script has to stand before the signal is sent, because the menu runs modally and the
        // `emit` does not return until it is closed; the script closes it itself. Each entry is
        // noted with "+" when enabled and "-" when not, so the expected list with three "-" says
        // that working alone none of them can be chosen.
        test::ModalScript script({[&entries](QWidget& menu) {
            for (const QAction* action : menu.actions())
                entries << (action->isEnabled() ? u"+"_s : u"-"_s) + action->text();
            menu.close();
        }});
        emit grid.CellRightClicked(2, 1);
    }
    EXPECT_EQ(entries, (QStringList{u"-도면 등록 ..."_s, u"-작업상태 변경"_s, u"-도면 열기"_s}));
    ASSERT_EQ(workspace->menuBar()->actions().size(), 1);
    entries.clear();
    for (const QAction* action : workspace->menuBar()->actions().front()->menu()->actions())
        entries << action->text();
    EXPECT_TRUE(entries.contains(u"목록 엑셀 출력"_s) && entries.contains(u"목록 인쇄"_s)) << entries.join(u',').toStdString();
    QString title;
    // The call returns the grid of the page in view and fills `title` on the way. The same title
    // is looked for in the workbook below, so it has to be kept until then.
    EXPECT_EQ(workspace->GetCurrentListGrid(title), &grid);
    EXPECT_TRUE(title.endsWith(u" FLOOR'S DRAWING"_s)) << title.toStdString();
    const QTemporaryDir folder;
    const QString book = folder.filePath(u"list.xlsx"_s);
    EXPECT_TRUE(workspace->ExportCurrentList(book));
    QProcess python;
    // The workbook is read back by another library, so the check does not lean on the program's
    // own reader. With `-c` the path is `sys.argv[1]`. Empty cells are left out of each printed
    // line, so the row of `d3` begins `2|D3|2F|보|검토 중` without gaps for its missing dates.
    python.start(test::PythonPath(), {u"-c"_s,
                                      u"import sys, openpyxl\n"
                                      "for row in openpyxl.load_workbook(sys.argv[1]).active.iter_rows(values_only=True):\n"
                                      "    print('|'.join(str(v) for v in row if v is not None))\n"_s,
                                      book});
    // `waitForFinished` is false when Python could not be started as well as when 20 seconds have
    // passed, so a machine without it fails here and not at the texts below.
    ASSERT_TRUE(python.waitForFinished(20000));
    const QString rows = QString::fromUtf8(python.readAllStandardOutput());
    EXPECT_TRUE(rows.contains(title)) << rows.toStdString();
    EXPECT_TRUE(rows.contains(u"2|D3|2F|보|검토 중"_s)) << rows.toStdString();

    // The model page has no list, so there is no grid to hand over and the export reports false.
    // The stage page has a list of its own, and from then on the active list is `stageDrawings`
    // and no longer `drawings`.
    tabs->setCurrentIndex(static_cast<int>(WorkspaceWindow::Tab::Model));
    EXPECT_EQ(workspace->GetCurrentListGrid(title), nullptr);
    EXPECT_FALSE(workspace->ExportCurrentList(book));
    tabs->setCurrentIndex(static_cast<int>(WorkspaceWindow::Tab::Stages));
    EXPECT_EQ(workspace->GetCurrentListGrid(title), &workspace->StagePage().Grid());
    EXPECT_EQ(&workspace->GetActiveDrawingList(), &program.core.siteData.stageDrawings);
    ASSERT_TRUE(workspace->StagePage().StateBox());
    EXPECT_EQ(workspace->StagePage().StateBox()->itemText(8), u"입고완료"_s);
}

TEST(Shell, AReducedUsersStatusItemsListTheirStageOrShowTheTotalsPage)
{
    ShellAlone program;
    ASSERT_TRUE(program.shell.LogInLocal());
    SiteRow* site = program.core.siteData.AddLocalSite({u"현장"_s, 1, 0, 0});
    ASSERT_TRUE(site);
    ASSERT_TRUE(program.core.OpenSite(site));
    WorkspaceWindow* workspace = program.shell.Workspace();
    ASSERT_TRUE(workspace);
    // A guest whose permission opens every list.
    program.core.siteData.user.kind = 5;
    program.core.siteData.user.permission = u"111"_s;
    CWsDwgTreeCtrl& tree = workspace->DrawingTree();
    // The tree was filled for the user who logged in. Its status items depend on the kind and the
    // permission of the user, so it has to be built again after both have been changed in place.
    tree.Reset();
    ASSERT_EQ(tree.StatusItems().size(), 6u);
    std::vector<int> stages;
    // An item without a stage is noted as -1, so it would show up as a difference in the list
    // compared below. The top item of the tree is not a status item and answers with no stage at
    // all.
    for (const QTreeWidgetItem* item : tree.StatusItems())
        stages.push_back(tree.GetStatusStage(item).value_or(-1));
    EXPECT_EQ(stages, (std::vector<int>{5, 6, 7, 8, 200, 300}));
    EXPECT_EQ(tree.GetStatusStage(tree.topLevelItem(0)), std::nullopt);

    auto* tabs = workspace->findChild<QTabWidget*>(u"workspaceTabs"_s);
    tabs->setCurrentIndex(static_cast<int>(WorkspaceWindow::Tab::Drawings));
    // Item 2 of the list above has the stage 7, the state that the register tells as 가공요청, hence
    // the title of the list. The drawing page stays in view, but it now lists `stageDrawings`.
    tree.setCurrentItem(tree.StatusItems()[2]);
    workspace->RefreshDrawingLists();
    EXPECT_EQ(&workspace->GetActiveDrawingList(), &program.core.siteData.stageDrawings);
    QString title;
    EXPECT_EQ(workspace->GetCurrentListGrid(title), &workspace->DrawingPage().Grid());
    EXPECT_EQ(title, u"[가공요청] 리스트"_s);

    // Item 5 has the stage 300, which stands for no list of drawings: the refresh turns to the
    // totals tab and its page by member. The current grid is then the grid of that page, so a
    // report takes the totals.
    tree.setCurrentItem(tree.StatusItems()[5]);
    workspace->RefreshDrawingLists();
    EXPECT_EQ(tabs->currentIndex(), static_cast<int>(WorkspaceWindow::Tab::Totals));
    EXPECT_EQ(workspace->TotalSums().GetCurrentCaption(), u"부재별"_s);
    EXPECT_EQ(workspace->GetCurrentListGrid(title), &workspace->TotalSums().GetCurrentGrid());
}

TEST(Shell, TheWorkspaceShowsItsEmptyPageLoggedOutAndTakesTheTreesBuildingAsTheTotalsFilter)
{
    ShellAlone program;
    ASSERT_TRUE(program.shell.LogInLocal());
    BuildingObject* building = OpenSiteWithBuilding(program.core);
    ASSERT_TRUE(building);
    WorkspaceWindow* workspace = program.shell.Workspace();
    ASSERT_TRUE(workspace);
    CWsDwgTreeCtrl& tree = workspace->DrawingTree();
    const std::optional<QString> key = GetBuildingKey(*program.core.siteData.GetCurrentSite(), *building);
    ASSERT_TRUE(key);

    // A floor of the tree registers drawings; the building above it does not.
    QTreeWidgetItem* floor = tree.SelectByKey({*key + u'1'});
    ASSERT_TRUE(floor);
    const std::optional<DrawingPlace> place = tree.GetSelectedPlace();
    ASSERT_TRUE(place);
    EXPECT_EQ(place->buildingKey, *key);
    EXPECT_EQ(place->floor, 1);
    EXPECT_EQ(place->structPosition, 0);
    tree.SelectByKey({*key});
    EXPECT_EQ(tree.GetSelectedPlace(), std::nullopt);

    // The totals count only the chosen building's drawings, and the whole site with the site chosen.
    auto* tabs = workspace->findChild<QTabWidget*>(u"workspaceTabs"_s);
    // The detour over the drawings tab is needed because `QTabWidget` sends no change when the
    // index set is the one it already has. With the totals tab in view already, setting it again
    // would leave the old filter in place.
    const auto showTotals = [&] {
        tabs->setCurrentIndex(static_cast<int>(WorkspaceWindow::Tab::Drawings));
        tabs->setCurrentIndex(static_cast<int>(WorkspaceWindow::Tab::Totals));
    };
    showTotals();
    EXPECT_EQ(workspace->TotalSums().DateView().StageList().currentText(), u"Filter=1 Ea"_s);
    ASSERT_EQ(workspace->TotalSums().DateView().Settings().classFilter.size(), 1u);
    // `inside` gets its classes from the building's own key, and `beside` differs from it only in
    // class 3, the level that holds the building. The filter has to take the first and refuse the
    // second, so it looks at the building and not just at the site above it.
    DwgItem inside;
    inside.classes = SplitClassKey(*key);
    DwgItem beside = inside;
    beside.classes[3] = u"9"_s;
    EXPECT_TRUE(workspace->TotalSums().DateView().Settings().classFilter[0].Matches(0, inside));
    EXPECT_FALSE(workspace->TotalSums().DateView().Settings().classFilter[0].Matches(0, beside));
    tree.setCurrentItem(tree.topLevelItem(0));
    showTotals();
    EXPECT_EQ(workspace->TotalSums().DateView().StageList().currentText(), u"전체단계"_s);
    EXPECT_EQ(workspace->TotalSums().GetSummationSite(), program.core.siteData.GetCurrentSite());

    // The administration's page mark is installed, at the screen's resolution.
    const QPixmap& mark = program.core.GetPagePicture();
    ASSERT_FALSE(mark.isNull());
    // The size is compared in device independent units, so the check holds on a scaled screen too:
    // at a ratio of 2 the picture has 240 x 36 pixels and still measures 120 x 18.
    EXPECT_EQ(mark.deviceIndependentSize().toSize(), QSize(120, 18));

    // Logged out the window shows its empty page; a refresh with reset brings the tabs back.
    program.core.siteData.workMode = kLoggedOutWorkMode;
    program.core.RefreshWorkspace(false);
    EXPECT_EQ(workspace->GetShownPage(), WorkspaceWindow::kEmptyPage);
    EXPECT_TRUE(workspace->findChild<QWidget*>(u"emptyPage"_s)->isVisible());
    EXPECT_FALSE(tabs->isVisible());
    EXPECT_EQ(workspace->windowTitle(), u"Kestrane"_s);
    test::CheckLooks(*workspace, u"workspace_empty_page"_s);
    program.core.siteData.workMode = kLocalWorkMode;
    program.core.RefreshWorkspace(true);
    EXPECT_EQ(workspace->GetShownPage(), static_cast<int>(WorkspaceWindow::Tab::Totals));
    program.core.ShowWorkspacePage(static_cast<int>(WorkspaceWindow::Tab::Drawings), WorkspaceWindow::KeepList);
    EXPECT_EQ(tabs->currentIndex(), static_cast<int>(WorkspaceWindow::Tab::Drawings));

    // The File menu's list entries are the commands of the table, which the host's aliases reach too.
    const Command* exporting = GetCommandTable().Find(kExportListCommand);
    const Command* printing = GetCommandTable().Find(kPrintListCommand);
    ASSERT_TRUE(exporting && printing);
    EXPECT_EQ(exporting->name, u"목록 엑셀 출력"_s);
    EXPECT_EQ(printing->name, u"목록 인쇄"_s);
    QAction* print = nullptr;
    for (QAction* action : workspace->menuBar()->actions().front()->menu()->actions())
        if (action->text() == kPrintListText)
            print = action;
    ASSERT_TRUE(print);
    // Counts the previews among the visible top-level windows by class name, so the name has to be
    // given with its namespace, as the meta object holds it. The count of 0 before the trigger
    // makes sure that the 1 after it comes from this action.
    const auto previews = [] {
        return std::ranges::count_if(QApplication::topLevelWidgets(), [](const QWidget* window) {
            return window->isVisible() && window->inherits("kestrane::KtReportPrintPreview");
        });
    };
    EXPECT_EQ(previews(), 0);
    print->trigger();
    EXPECT_EQ(previews(), 1) << "the drawing page's list went to the print preview";
}

TEST(Shell, ARestartReopensTheSiteBuildingAndFloorLastChosen)
{
    {
        // The first program ends with this block, before the second is built, because `theCore`
        // can serve only one of them. Nothing is handed from one to the other in the test, so the
        // site, the building and the floor found later were restored by the program itself.
        ShellAlone program;
        ASSERT_TRUE(program.shell.LogInLocal());
        ASSERT_TRUE(program.shell.Workspace());
        SiteRow* site = program.core.siteData.AddLocalSite({u"현장"_s, 4, 0, 0});
        ASSERT_TRUE(site);
        ASSERT_TRUE(program.core.OpenSite(site));
        BuildingRecord record;
        record.levelNames[3] = u"101동"_s;
        // One storey below the ground and three above it: with the roof and the foundation this
        // gives the six entries expected at the end, RF, 3F, 2F, 1F, B1F and BFF. Floor 2 is
        // neither the first nor the last of them, so a default choice at either end would not pass
        // for a remembered one.
        record.schedule.SetCounts(1, 3, 0);
        BuildingObject* building = program.core.CreateBuilding(record);
        ASSERT_TRUE(building);
        ASSERT_TRUE(program.core.SelectBuilding(building));
        ASSERT_TRUE(program.core.SelectFloor(2));
        EXPECT_EQ(FloorShown(program.shell), u"2F"_s);

        program.shell.LogOut();
        EXPECT_FALSE(program.shell.Palette());
        EXPECT_FALSE(program.shell.Workspace());
        EXPECT_TRUE(program.shell.MainWindow().isVisible()) << "the login shows again";
    }
    ShellAlone again;
    ASSERT_TRUE(again.shell.LogInLocal());
    ASSERT_TRUE(again.core.project.GetCurrentBuilding());
    EXPECT_EQ(again.core.project.GetCurrentBuilding()->GetName(), u"101동"_s);
    EXPECT_EQ(FloorShown(again.shell), u"2F"_s);
    const QStringList floors = [&] {
        QStringList names;
        const auto* list = again.shell.Palette()->Palette().findChild<QComboBox*>(u"floorCombo"_s);
        for (int i = 0; i < list->count(); ++i)
            names << list->itemText(i);
        return names;
    }();
    // The storeys from the roof down, and the foundation below them.
    EXPECT_EQ(floors, (QStringList{u"RF"_s, u"3F"_s, u"2F"_s, u"1F"_s, u"B1F"_s, u"BFF"_s}));
}

/// Logged in locally on the second floor of a new site's building.
bool LogInOnSecondFloor(ShellAlone& program)
{
    // The order is that of the needs: a site can be opened only after the log-in, and a floor
    // chosen only in a building. The chain stops at the first step that fails and gives false, so
    // callers assert it before they go on.
    return program.shell.LogInLocal() && OpenSiteWithBuilding(program.core) && program.core.SelectFloor(2);
}

TEST(Shell, TheMemberManagerOpensOnceOnTheCurrentFloorAndGoesWhenClosed)
{
    // Declared before the program and so destroyed after it, which keeps the kind alive as long as
    // a manager or a building may still work with its members.
    TestMemberKind kind;
    ShellAlone program;
    ASSERT_TRUE(LogInOnSecondFloor(program));

    program.shell.OpenMemberEditor(kTestKind, false);
    auto* manager =
        qobject_cast<CObjectManagerDlg*>(program.core.FindModelessDialog(CObjectManagerDlg::kDialogId));
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->Session().GetFloor(), 2);
    EXPECT_EQ(program.core.GetEditingMode(), static_cast<int>(kTestKind));
    program.shell.OpenMemberEditor(kTestKind, false);
    EXPECT_EQ(program.core.FindModelessDialog(CObjectManagerDlg::kDialogId), manager)
        << "one manager at a time";

    // A `QPointer` turns null when its widget is destroyed, so it can be asked after the close,
    // when `manager` itself must not be used. The close is finished by the event loop and not
    // inside the click, hence the wait. The core has to have forgotten the dialog too, or the next
    // command would find a window that is gone.
    const QPointer<QWidget> alive(manager);
    test::Click(*manager, "cancel");
    test::WaitUntil([&alive] { return !alive; });
    EXPECT_FALSE(alive);
    EXPECT_FALSE(program.core.FindModelessDialog(CObjectManagerDlg::kDialogId));
}

TEST(Shell, AManagerChosenWhileTheLastOneClosesOpensOnceTheOtherHasGone)
{
    TestMemberKind kind;
    ShellAlone program;
    ASSERT_TRUE(LogInOnSecondFloor(program));

    program.shell.RunCommand({.number = MemberEditorCommand(kTestKind)});
    const QPointer<QWidget> first = program.core.FindModelessDialog(CObjectManagerDlg::kDialogId);
    ASSERT_TRUE(first);

    // The manager's own close comes a moment after its run ends; the next command comes before it.
    test::Click(*first, "cancel");
    program.shell.RunCommand({.number = MemberEditorCommand(kTestKind)});
    QWidget* second = program.core.FindModelessDialog(CObjectManagerDlg::kDialogId);
    ASSERT_TRUE(second);
    EXPECT_NE(second, first.data()) << "the command is not taken by the manager that closes";
    test::WaitUntil([&first] { return !first; });
    EXPECT_FALSE(first);
    // Both managers use the same dialog id. The late end of the first must not strike out the
    // entry that by now belongs to the second, so the lookup is repeated after the first has gone.
    EXPECT_EQ(program.core.FindModelessDialog(CObjectManagerDlg::kDialogId), second);
    EXPECT_TRUE(second->isVisible());

    test::Click(*second, "cancel");
    test::WaitUntil([&program] { return !program.core.FindModelessDialog(CObjectManagerDlg::kDialogId); });
    EXPECT_FALSE(program.core.FindModelessDialog(CObjectManagerDlg::kDialogId));
}

TEST(Shell, AnotherSiteChosenWhileTheManagerIsOpenClosesItBeforeTheBuildingsGo)
{
    TestMemberKind kind;
    ShellAlone program;
    ASSERT_TRUE(LogInOnSecondFloor(program));
    // The second site is only added here, not opened, and the palette's lists are refreshed so
    // that its combo box can offer it. The name of the first site is kept because the combo box is
    // chosen by text, and the way back goes through it.
    ASSERT_TRUE(program.core.siteData.AddLocalSite({u"다른 현장"_s, 4, 0, 0}));
    const QString first = program.core.siteData.GetCurrentSite()->name;
    program.shell.Palette()->RefreshLists();

    // As from the palette's tree: the palette takes choices again once the command has run.
    program.shell.RunCommand({.number = MemberEditorCommand(kTestKind)});
    const QPointer<QWidget> manager = program.core.FindModelessDialog(CObjectManagerDlg::kDialogId);
    ASSERT_TRUE(manager);
    CAppCommandDlg& palette = program.shell.Palette()->Palette();
    test::Choose(palette, "siteCombo", u"다른 현장"_s);
    ASSERT_NE(program.core.siteData.GetCurrentSite()->name, first);
    // There is no wait before this check: the manager has to be gone by the time the choice of the
    // site returns. Its session holds a reference to a building of the old site, so a close left
    // to the event loop would come after that building had gone.
    EXPECT_FALSE(manager) << "the manager worked on a building of the site that closed";
    EXPECT_FALSE(program.core.FindModelessDialog(CObjectManagerDlg::kDialogId));

    // The site that is chosen again opens its building, and a manager opens on it.
    test::Choose(palette, "siteCombo", first);
    ASSERT_TRUE(program.core.project.GetCurrentBuilding());
    program.shell.RunCommand({.number = MemberEditorCommand(kTestKind)});
    auto* again =
        qobject_cast<CObjectManagerDlg*>(program.core.FindModelessDialog(CObjectManagerDlg::kDialogId));
    ASSERT_TRUE(again);
    // The addresses are compared, not the names: the manager has to work on the building object
    // that the project holds now, after the site was opened again.
    EXPECT_EQ(&again->Session().Building(), program.core.project.GetCurrentBuilding());
    program.core.CloseModelessDialog(CObjectManagerDlg::kDialogId);
}

/// A kind that works in a window of its own, which tells what reached it: the floor, the member's mark and
/// where the window is to be placed.
struct OwnWindowKind {
    // The handler keeps `this`, so the object has to stay where it was built; a copy would leave
    // the handler writing to the first one. The destructor takes the editor out before `opened`
    // goes, as its body runs ahead of the members' end.
    OwnWindowKind()
    {
        MemberKindEditor editor;
        editor.kind = kTestKind;
        // Each opening is noted as floor, mark and placement, with "-" when no member came along.
        // "2:S1:0" is the member S1 on floor 2 with the placement 0.
        editor.openWindow = [this](int floor, QoObject* member, Placement placement) {
            opened << u"%1:%2:%3"_s.arg(floor)
                          .arg(member ? member->GetName() : u"-"_s)
                          .arg(static_cast<int>(placement));
        };
        RegisterMemberKindEditor(std::move(editor));
    }
    ~OwnWindowKind() { UnregisterMemberKindEditor(kTestKind); }

    QStringList opened;
};

TEST(Shell, AKindWithAWindowOfItsOwnOpensItByEveryWayIntoTheManager)
{
    TestMemberKind kind;
    OwnWindowKind window;
    ShellInHost program;
    ASSERT_TRUE(program.shell.LogInLocal());
    BuildingObject* building = OpenSiteWithBuilding(program.core);
    ASSERT_TRUE(building && program.core.SelectFloor(2));
    FloorObject& floor = *building->GetCurrentFloor();
    QoObject* slab = floor.AddMember(std::make_unique<QoTestMember>(u"S1"_s, UcPoint{0, 0}, 2000, 1000));

    // The palette's command, and the model tree on the floor's first member.
    program.shell.RunCommand({.number = MemberEditorCommand(kTestKind)});
    program.shell.OnMemberKindChosen(kTestKind, 1);
    // A double click on the member where the manager drew it.
    bool drawn = false;
    // The request is run by the host during `Settle`, so `drawn` and the other locals it refers to
    // have to live until then. The member has a handle to an entity only once it has been drawn,
    // which is why the handle is read after the assertion.
    program.core.RequestCadContext([&] {
        drawn = DrawFloorMembers(program.core.GetLink(), floor, kTestKind, GetDrawnMembers(floor, kTestKind));
    });
    program.cad.Settle();
    ASSERT_TRUE(drawn);
    const drafter::ObjectId hatch = ToObjectId(slab->GetEntityHandle());
    program.cad.editor.Select({hatch});
    program.cad.editor.DoubleClick(program.cad.Db().EntityExtents(hatch).Center());
    program.cad.Settle();

    // Over the host from the palette and the drawing; a member chosen in the model tree in the program.
    EXPECT_EQ(window.opened, (QStringList{u"2:-:1"_s, u"2:S1:0"_s, u"2:S1:1"_s}));
    EXPECT_FALSE(program.core.FindModelessDialog(CObjectManagerDlg::kDialogId)) << "no manager opens for it";

    // The tree's "New Item" tells first that the work goes on in the host, and opens in the command window.
    ScriptedPrompts prompts;
    prompts.WillAnswer(Answer::No);
    program.shell.OnMemberKindChosen(kTestKind, 0);
    EXPECT_EQ(window.opened.size(), 3) << "the user stayed in the program";
    prompts.WillAnswer(Answer::Yes);
    program.shell.OnMemberKindChosen(kTestKind, 0);
    // `value(3)` gives an empty text when there is no fourth entry, so a window that did not open
    // fails the comparison without reading past the list. Placement 2 is the one for work that
    // goes on in the host's command window.
    EXPECT_EQ(window.opened.value(3), u"2:-:2"_s);
    EXPECT_EQ(prompts.Texts().size(), 2);
}

TEST(Shell, ADoubleClickOnTheTagOfAShopGroupReachesTheEditorOfItsCode)
{
    ShellInHost program;
    ASSERT_TRUE(program.shell.LogInLocal());
    ASSERT_TRUE(OpenSiteWithBuilding(program.core));
    // The handlers of the group are replaced for the whole process, so the present ones are kept
    // and put back before the result is checked. The replacement starts as a copy, so only `edit`
    // differs from what was registered. It counts in a local variable, which is one more reason
    // not to leave it in place.
    const TagGroupHandlers* registered = FindTagGroupHandlers(TagGroup::Spot);
    const TagGroupHandlers kept = registered ? *registered : TagGroupHandlers();
    TagGroupHandlers handlers = kept;
    int edited = 0;
    handlers.edit = [&](UcCadLink&, UcEntPtrArray& tags, QWidget*) {
        edited += tags.GetCount();
        return true;
    };
    RegisterTagGroupHandlers(TagGroup::Spot, handlers);

    VyShopSpot spot;
    spot.SetFace1(UcCurve({0, 0}, {2000, 0}));
    spot.MakeDrawing(true);
    std::optional<UcEntList> tags;
    program.core.RequestCadContext([&] {
        // The tags are read right after the drawing in the same request, and only references that
        // carry the tag's own data are taken, so other blocks of the spot's drawing do not get in.
        // The first of them is then double clicked at the middle of its extents.
        DrawEntList(program.core.GetLink(), spot.maker);
        tags = GetEntDataOfKinds(program.core.GetLink(), {EntKind::Insert},
                                 {.application = kTagApplication, .onlyWithXData = true});
    });
    program.cad.Settle();
    ASSERT_TRUE(tags && tags->GetCount() > 0);
    const drafter::ObjectId tag = ToObjectId((*tags)[0].handle);
    program.cad.editor.Select({tag});
    program.cad.editor.DoubleClick(program.cad.Db().EntityExtents(tag).Center());
    program.cad.Settle();
    RegisterTagGroupHandlers(TagGroup::Spot, kept);

    EXPECT_EQ(edited, 1);
}

/// The x scales of the references in the drawing, in drawing order.
std::vector<double> InsertScales(test::TestCad& cad)
{
    std::vector<double> scales;
    for (const drafter::ObjectId id : cad.Db().Entities()) {
        // Entities of other kinds are skipped. A reference that has been mirrored shows it by a
        // negative x scale, so the sign tells whether a tag still reads the right way round.
        if (const auto* insert = cad.Db().FindShape<drafter::Insert>(id))
            scales.push_back(insert->scale.x);
    }
    return scales;
}

TEST(Shell, TagsThatAMirrorTurnedRoundAreDrawnAgainToReadWhenTheUserSaysYes)
{
    ShellInHost program;
    ASSERT_TRUE(program.shell.LogInLocal());
    ASSERT_TRUE(OpenSiteWithBuilding(program.core));
    UcRebar bar(UcBarHead{}, UcBarSize(kGradeSD400, 13), kShapeStraight, 5);
    bar.SetSegment(1, 6000);
    bar.spacing = 200;
    UcSRebarTag tag(bar);
    ASSERT_NE(tag.BuildAtAngle({0, 0}, 0, 4, -1), nullptr);
    bool drawn = false;
    program.core.RequestCadContext(
        [&] { drawn = DrawEntList(program.core.GetLink(), tag.maker).has_value(); });
    program.cad.Settle();
    ASSERT_TRUE(drawn);
    // One reference at the scale 1 is the starting point, and with a single entity in the drawing
    // the first one is the source. Both mirrors below start from it again, so the second copy does
    // not depend on the first.
    ASSERT_EQ(InsertScales(program.cad), std::vector<double>{1});
    const drafter::ObjectId source = program.cad.Db().Entities().front();

    // A copy mirrored with the source kept, the question answered No; then another, answered Yes.
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        ScriptedPrompts prompts;
        prompts.WillAnswer(answer);
        program.cad.editor.Select({source});
        // The line runs upright through x = -100, so a point at 0 has its mirror image at -200.
        // The empty answer at the end takes the host's own default, which keeps the source. The
        // scripted answer belongs to the program's question, which comes after the host's command.
        program.cad.Type(u"MIRROR\n-100,0\n-100,100\n\n"_s);
        program.cad.Settle();
        EXPECT_EQ(prompts.Texts(), QStringList{u"미러된 태그를 복구 하겠습니까?"_s})
            << "asked once, and nothing failed";
    }
    const std::vector<double> scales = InsertScales(program.cad);
    // The source and two copies make three references. They stand in drawing order, so the second
    // belongs to the turn answered No and the third to the turn answered Yes.
    ASSERT_EQ(scales.size(), 3u);
    EXPECT_EQ(scales[0], 1) << "the source is left alone";
    EXPECT_LT(scales[1], 0) << "No leaves the copy as the mirror made it";
    EXPECT_GT(scales[2], 0) << "Yes draws the copy again to read";
}

TEST(Shell, ADoubleClickOnAMarkOfAMultiBarTagOpensTheTagDialogOnThatBar)
{
    ShellInHost program;
    ASSERT_TRUE(program.shell.LogInLocal());
    ASSERT_TRUE(OpenSiteWithBuilding(program.core));
    UcMRebarTag tag;
    const QStringList marks{u"A1"_s, u"A2"_s, u"A3"_s};
    for (int i = 0; i < marks.size(); ++i) {
        // The three bars have the sizes 13, 16 and 19 and a mark each, so every row of the
        // dialog's list stands for a different bar and a wrong hit can be told from the right one.
        UcRebar bar(UcBarHead{}, UcBarSize(kGradeSD400, 13 + 3 * i), kShapeStraight, 4 + i);
        bar.SetSegment(1, 6000);
        bar.spacing = 200;
        bar.SetMark(marks[i]);
        tag.bars.bars.Add(bar);
    }
    ASSERT_NE(tag.BuildAtAngle({0, 0}, 0, 4, 1), nullptr);
    std::optional<BlockRefEnts> block;
    program.core.RequestCadContext([&] {
        DrawEntList(program.core.GetLink(), tag.maker);
        const std::optional<UcEntList> refs =
            GetEntDataOfKinds(program.core.GetLink(), {EntKind::Insert},
                              {.application = kTagApplication, .onlyWithXData = true});
        // The tag has to be a single reference. With none or several, `block` stays empty and the
        // assertion after `Settle` stops the test before it measures places in the wrong block.
        if (refs && refs->GetCount() == 1)
            block = ReadBlockRefEnts(program.core.GetLink(), UcEntId((*refs)[0].handle));
    });
    program.cad.Settle();
    ASSERT_TRUE(block);
    // Where each mark stands: the centre of the circle that its text begins in.
    std::map<QString, UcPoint> centres;
    for (const UcEnt& circle : block->ents) {
        if (circle.kind != EntKind::Circle)
            continue;
        // A circle comes as its centre and a point on it, so their distance is the radius. A text
        // counts as its mark when the part before the separator is one of the three marks and its
        // starting point lies within the circle.
        const double radius = GetDistance(circle.points[0], circle.points[1]);
        for (const UcEnt& text : block->ents) {
            if (text.kind == EntKind::Text && marks.contains(text.text.section(kEntTextSeparator, 0, 0)) &&
                GetDistance(text.points[0], circle.points[0]) <= radius)
                centres[text.text.section(kEntTextSeparator, 0, 0)] = circle.points[0];
        }
    }
    ASSERT_EQ(centres.size(), 3u);
    const drafter::ObjectId reference = program.cad.Db().Entities().back();

    // Where the host put each mark: turned about the tag's place, then mirrored about the y axis.
    const auto expectEachMarkOpensItsBar = [&](double turned, bool mirrored) {
        // The first bar comes last, so a dialog that just chose its first bar would fail at once.
        // The dialog is closed before every double click, and the selection found is therefore the
        // work of this click and not left from the one before.
        for (const int bar : {1, 2, 0}) {
            CloseTagDialog();
            program.cad.Settle();
            program.cad.editor.Select({reference});
            UcPoint at = RotatePoint(centres[marks[bar]], {0, 0, 0}, turned);
            at.x = mirrored ? -at.x : at.x;
            program.cad.editor.DoubleClick(at);
            program.cad.Settle();
            auto* dialog = qobject_cast<CSetRebarTagDlg*>(program.core.FindModelessDialog(kTagDialogId));
            ASSERT_TRUE(dialog) << "the mark of " << marks[bar].toStdString() << ", turned " << turned
                                << ", mirrored " << mirrored;
            // The list shows the group's row above its bars.
            EXPECT_EQ(dialog->BarListGrid()->GetSelectedRows(), std::vector<int>{bar + 1})
                << marks[bar].toStdString() << ", turned " << turned << ", mirrored " << mirrored;
        }
        CloseTagDialog();
        program.cad.Settle();
    };
    expectEachMarkOpensItsBar(0, false);
    // Turned in the host, and then mirrored in place and left so, each mark is found where it went.
    program.cad.editor.Select({reference});
    // The host takes the angle in degrees, while the helper takes it in radians, hence 30 here and
    // pi / 6 below. The base point 0,0 is where the tag was built, the same point that the helper
    // turns about.
    program.cad.Type(u"ROTATE\n0,0\n30\n"_s);
    program.cad.Settle();
    expectEachMarkOpensItsBar(std::numbers::pi / 6, false);
    ScriptedPrompts prompts;
    prompts.WillAnswer(Answer::No);
    program.cad.editor.Select({reference});
    // The "Yes" answers the host's question about erasing the source, so the tag is mirrored in
    // place. The scripted No goes to the program's own question and leaves the tag mirrored. The
    // negative scale is asserted first, as the last round would otherwise test the wrong state.
    program.cad.Type(u"MIRROR\n0,0\n0,100\nYes\n"_s);
    program.cad.Settle();
    ASSERT_LT(InsertScales(program.cad).back(), 0);
    expectEachMarkOpensItsBar(std::numbers::pi / 6, true);
}

TEST(Shell, TheSpotBarsOfThePaletteTakeALineSectionAndOpenTheirDialog)
{
    RegisterFeatures(GetCommandTable());
    ShellInHost program;
    ASSERT_TRUE(program.shell.LogInLocal());
    ASSERT_TRUE(OpenSiteWithBuilding(program.core));
    CAppCommandDlg& palette = program.shell.Palette()->Palette();
    EXPECT_EQ(palette.GetTreeItemText(wall_shop_command::kGroup), u"[벽체 제작도]"_s);

    // Looks through the top-level windows of the application by class and keeps the first match,
    // or gives null when there is none. It is called again after each run of the command, so no
    // pointer is kept over a close.
    const auto findDialog = [] {
        CShopSpotRebarDlg* found = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets())
            found = found ? found : qobject_cast<CShopSpotRebarDlg*>(window);
        return found;
    };
    // Escape at the first point opens nothing and leaves the palette on.
    program.cad.user.Escape();
    ASSERT_TRUE(palette.ChooseCommand(wall_shop_command::kSpotBars));
    program.cad.Settle();
    EXPECT_EQ(findDialog(), nullptr);
    EXPECT_TRUE(palette.AreCommandsEnabled());

    program.cad.user.Click({0, 0}).Click({2000, 0}).Click({1000, 500});
    ASSERT_TRUE(palette.ChooseCommand(wall_shop_command::kSpotBars));
    program.cad.Settle();
    CShopSpotRebarDlg* dialog = findDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->GetEditMode(), kNewDrawingMode);
    test::Click(*dialog, "cancel");
    program.cad.Settle();
}

TEST(Shell, TheSiblingsFunctionKeyStartsItOrSaysThatItIsMissing)
{
    ScriptedPrompts prompts;
    ShellAlone program;
    ASSERT_TRUE(program.shell.LogInLocal());
    constexpr int kF2 = 113;
    // The key is set to 113 in the settings, and 114 is sent first. Both messages are delivered,
    // so `Send` is true for both, but only the code that matches the setting has a task. The
    // message box then tells that the program to start was not found.
    program.core.settings.functionKey2 = kF2;
    const EndpointToken main = program.shell.MainWindow().Token();
    ASSERT_TRUE(Send(main, MakeMessage(ProgramMessage::FunctionKey, 0, kF2 + 1)));
    EXPECT_TRUE(prompts.Messages().empty()) << "a key without a task does nothing";
    ASSERT_TRUE(Send(main, MakeMessage(ProgramMessage::FunctionKey, 0, kF2)));
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages().front().text, u"File not found - wkz64"_s);
}

TEST(Shell, TheHostsKindComesFromItsPlugInWhenTheLinkBindsAndOutranksTheSettingsFile)
{
    ShellInHost program;
    EXPECT_EQ(program.core.settings.cadKind, CadKind::GstarCad);
    const std::optional<CadInfo> info = GetCadInfo(program.core.GetLink());
    ASSERT_TRUE(info);
    EXPECT_EQ(info->product, u"Drafter") << "the name that the user sees";

    ASSERT_TRUE(program.core.PrepareSettings());
    // The other kind is written to the file and read back, so the file really disagrees with the
    // host. The kind that the link found has to win over it; without that rule the reading would
    // leave `AutoCad` in the settings.
    program.core.settings.cadKind = CadKind::AutoCad;
    ASSERT_TRUE(program.core.WriteSettings());
    ASSERT_TRUE(program.core.ReadSettings());
    EXPECT_EQ(program.core.settings.cadKind, CadKind::GstarCad);
}

TEST(Shell, ACommandPostedForLaterRunsThroughTheDispatcherAndTheContinuationResumesWhatItsParameterNames)
{
    constexpr int kLaterCommand = 778;
    constexpr int kResumed = 779;
    constexpr int kNothingRegistered = 4242;
    ScriptedPrompts prompts;
    ShellAlone program;
    ASSERT_TRUE(program.shell.LogInLocal());
    std::vector<int> runs;
    bool commandsWereOff = false;
    ASSERT_TRUE(GetCommandTable().Register(
        {kLaterCommand, u"시험 명령"_s, 0, CommandNeed::Site, [&](const CommandCall& call) {
             runs.push_back(call.param1);
             commandsWereOff = !program.shell.Palette()->Palette().AreCommandsEnabled();
         }}));
    // As a scale dialog opened from a menu's keyword: when it ends, the menu's command runs again.
    RegisterContinuation(kResumed, [&](const CommandCall& call) {
        program.core.PostCadRequestLater(call.parent, kLaterCommand, 5, 0);
    });
    // The guard is declared after the program and the locals that the handlers refer to, so it
    // runs before they go, and it also runs when an assertion leaves the test early.
    const auto cleanUp = qScopeGuard([] {
        GetCommandTable().Unregister(kLaterCommand);
        UnregisterContinuation(kResumed);
    });

    program.core.PostCadRequestLater(nullptr, kContinueCommand, kResumed, 0);
    ASSERT_TRUE(test::WaitUntil([&] { return !prompts.Messages().empty(); }));
    EXPECT_TRUE(runs.empty()) << "its needs are checked";
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages().front().text, ExplainCommandRefusal(CommandRefusal::NoSite));

    ASSERT_TRUE(OpenSiteWithBuilding(program.core));
    program.core.PostCadRequestLater(nullptr, kContinueCommand, kResumed, 0);
    ASSERT_TRUE(test::WaitUntil([&] { return !runs.empty(); }));
    EXPECT_EQ(runs, std::vector{5});
    EXPECT_TRUE(commandsWereOff) << "framed as the palette's commands are";

    auto gone = std::make_unique<QWidget>();
    // The window is destroyed after the post and before the command's turn, so the 6 must not
    // arrive. The post after it names a step that is not registered. Only the 7 follows the 5.
    program.core.PostCadRequestLater(gone.get(), kLaterCommand, 6, 0);
    gone.reset();
    program.core.PostCadRequestLater(nullptr, kContinueCommand, kNothingRegistered, 0);
    // A command posted after them that runs tells that they have had their turn.
    program.core.PostCadRequestLater(nullptr, kLaterCommand, 7, 0);
    ASSERT_TRUE(test::WaitUntil([&] { return runs.size() > 1; }));
    EXPECT_EQ(runs, (std::vector{5, 7}))
        << "nothing for a window that has gone, or for a step nobody registered";
}

TEST(Shell, TheZValueRemovalThatACommandLeavesRunsAfterItWithoutAskingAndALeftOverOneIsDropped)
{
    constexpr int kLeavesFlatten = 780;
    constexpr int kPlain = 781;
    ShellAlone program;
    ASSERT_TRUE(program.shell.LogInLocal());
    CommandTable& table = GetCommandTable();
    std::optional<Command> real;
    if (const Command* registered = table.Find(kFlattenDrawingCommand))
        real = *registered;
    table.Unregister(kFlattenDrawingCommand);
    std::vector<int> flattened;
    bool leaverReturned = false;
    ASSERT_TRUE(table.Register(
        {kFlattenDrawingCommand, u"Z값 삭제하기"_s, 0, CommandNeed::None, [&](const CommandCall& call) {
             EXPECT_TRUE(leaverReturned) << "it follows, never runs inside";
             flattened.push_back(call.param1);
         }}));
    // As the member drawings page does once its question was answered.
    ASSERT_TRUE(
        table.Register({kLeavesFlatten, u"시험 명령"_s, 0, CommandNeed::None, [&](const CommandCall&) {
                            SetFollowUpCommand(kFlattenDrawingCommand);
                            leaverReturned = true;
                        }}));
    ASSERT_TRUE(table.Register({kPlain, u"시험 명령 2"_s, 0, CommandNeed::None, [](const CommandCall&) {}}));
    const auto cleanUp = qScopeGuard([&] {
        table.Unregister(kLeavesFlatten);
        table.Unregister(kPlain);
        table.Unregister(kFlattenDrawingCommand);
        if (real)
            table.Register(*real);
    });

    program.shell.RunCommand({.number = kLeavesFlatten});
    // The follow-up arrives with `kFlattenAsked` as its parameter, which tells the command that
    // the question has been answered already. The list still has one entry after the plain
    // command, so the left-over was dropped, and the last check finds nothing waiting.
    EXPECT_EQ(flattened, std::vector{kFlattenAsked});
    // Left by a window that no command had opened: the next command does not inherit it.
    SetFollowUpCommand(kFlattenDrawingCommand);
    program.shell.RunCommand({.number = kPlain});
    EXPECT_EQ(flattened, std::vector{kFlattenAsked});
    EXPECT_EQ(TakeFollowUpCommand(), 0);
}

TEST(Shell, TheStairDrawingCommandPicksAStairAndReinforcesItInTheManagerWhereCancelDropsBoth)
{
    RegisterFeatures(GetCommandTable());
    ShellInHost program;
    // Logs in, opens the site and scripts the picks in one go. The picks have to be scripted
    // before the command is chosen, because the command takes them one by one while `Settle` runs.
    BuildingObject* building = PrepareStairPicks(program);
    ASSERT_TRUE(building);
    CAppCommandDlg& palette = program.shell.Palette()->Palette();
    ASSERT_TRUE(palette.ChooseCommand(kStairDrawingCommand));
    program.cad.Settle();
    // The manager opens beside the drawing, as the palette's stair manager does.
    const auto openManager = [&program] {
        return qobject_cast<CObjectManagerDlg*>(program.core.FindModelessDialog(CObjectManagerDlg::kDialogId));
    };
    ASSERT_TRUE(test::WaitUntil([&] { return openManager() && openManager()->isVisible(); }));
    CObjectManagerDlg& manager = *openManager();
    EXPECT_FALSE(manager.isModal());
    // The counts are taken while the manager is open, since the session goes with it, and are
    // compared only after the close. Both are 1: the stair that was picked and the rebar made on
    // it.
    const int members = manager.Session().GetMemberCount();
    const int rebar = manager.Session().GetRbObjectCount();
    test::CheckLooks(manager, u"stair_drawing_command_manager"_s);
    ScriptedPrompts prompts;
    // No to the question whether to save drops the changes. The stair was only in the manager's
    // session until then, so floor 2, the floor chosen in the preparation, has to be as empty as
    // before the command.
    prompts.WillAnswer(Answer::No);
    test::Click(manager, "cancel");
    EXPECT_EQ(prompts.Texts(), QStringList{GetMessageText(Message::AskSaveChanges)}) << "asked before dropping";
    EXPECT_TRUE(test::WaitUntil([&] { return openManager() == nullptr; })) << "closed once it has ended";
    EXPECT_EQ(members, 1);
    EXPECT_EQ(rebar, 1) << "the rebar command ran on the new stair";
    FloorObject* floor = building->FindFloor(2);
    ASSERT_TRUE(floor);
    EXPECT_TRUE(floor->GetMembers().empty()) << "Cancel drops the stair and its rebar";
}

} // namespace
} // namespace kestrane
