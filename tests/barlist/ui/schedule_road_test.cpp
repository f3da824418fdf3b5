// From tags drawn in the host to the drawn schedule, the tags' marks, the sheet file and the tons.
#include "barlist/drawn_tables.h"
#include "barlist/item_exchanges.h"
#include "barlist/short_schedules.h"
#include "barlist/ui/bar_list_commands.h"
#include "barlist/ui/bar_list_dialog.h"
#include "barlist/ui/grid_texts.h"
#include "barlist/ui/rebar_detail_view.h"
#include "barlist/ui/view_manager.h"
#include "core/command_selection.h"
#include "core/commands.h"
#include "rebar/dwg_rebar_list.h"
#include "support/widgets/driver.h"

#include "barlist/schedule_drawing.h"
#include "barlist/sheet_file.h"
#include "barlist/table_record_keys.h"
#include "barlist/ui/total_bom_view.h"
#include "barlist/ui/total_file_window.h"
#include "host/dxf/drawing_file.h"

#include "cadlink/draw_requests.h"
#include "cadlink/host_requests.h"
#include "cadlink/pick_requests.h"
#include "cadlink/read_requests.h"
#include "platform/strings.h"
#include "plugin/cad/ids.h"
#include "rebar/bar_context.h"
#include "rebar/shape_catalogue.h"
#include "records/ent_forms.h"
#include "settings/drawing/drawing_environment.h"
#include "support/building/test_building.h"
#include "support/cad/test_cad.h"
#include "support/harness/paths.h"
#include "support/prompts/scripted_prompts.h"
#include "tags/rebar_tag.h"
#include "tags/tag_change_list.h"
#include "widgets/grid/grid.h"
#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>

#include "host/display/scene.h"
#include "host/view/renderer.h"

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

// Lengths are millimetres. The count is per place and the multiplier is kept apart from it, so
// Straight(3000, 5, 16, 2) stands for ten bars and shows as 10 in the schedule.
UcRebar Straight(int length, int count, int diameter = 13, int places = 1)
{
    UcRebar bar({}, {kGradeSD400, diameter}, kShapeStraight, count);
    bar.segments = {length};
    bar.SetMultiplier(places);
    return bar;
}

/// The rebar tags of the drawing, as the schedule's selection holds them.
UcEntList ReadTags(UcCadLink& link)
{
    // Multi-bar tags are left out, and a failed read gives an empty list instead of an error.
    // Tests that need the tags therefore check the count or the result of CollectSelection.
    UcEntList tags;
    if (std::optional<UcEntList> read = GetEntDataOfKinds(link, {EntKind::Insert}, {kTagApplication})) {
        for (const UcEnt& ent : *read)
            if (GetRebarTagKind(ent) == TagKind::Single)
                tags.Add(ent);
    }
    return tags;
}

/// Into the folder that KESTRANE_SCREENSHOTS names, when it is set.
void SaveScreenshot(drafter::Database& db, const QString& name)
{
    // Without the variable nothing is rendered, so an ordinary run pays nothing for the pictures.
    // A picture that cannot be saved is reported but does not stop the test.
    const QString shots = QProcessEnvironment::systemEnvironment().value(u"KESTRANE_SCREENSHOTS"_s);
    if (shots.isEmpty())
        return;
    drafter::Scene scene(db);
    // The camera is a copy, so its new size counts only once it is set back into the scene. That
    // comes before ZoomExtents, so that the fit is made for the 1600 by 900 picture.
    drafter::Camera camera = scene.Eye();
    camera.SetScreenSize({1600, 900});
    scene.SetEye(camera);
    scene.ZoomExtents(0.05);
    QImage picture(1600, 900, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    drafter::Renderer(painter, scene).DrawEntities();
    // The painter has to let go of the image before it is saved, because painting may still be
    // pending until then.
    painter.end();
    EXPECT_TRUE(picture.save(shots + u"/"_s + name));
}

/// Runs a numbered command of the program's table in the host's command context, as the palette does.
void RunCommand(TestCad& cad, BarListCommand number)
{
    // The command table is shared by the tests of one process. The commands are registered only
    // when the number is not found, so a second call does not register them again.
    CommandTable& table = GetCommandTable();
    if (!table.Find(static_cast<int>(number)))
        RegisterBarListCommands(table);
    const Command* command = table.Find(static_cast<int>(number));
    // A failed ASSERT returns from this helper only. The calling test goes on, which is why
    // callers check for the window they expect after the call.
    ASSERT_NE(command, nullptr);
    cad.InCommand([&] { command->handler({static_cast<int>(number), 0, 0, nullptr}); });
}

template <class Window>
Window* FindOpenWindow()
{
    // Only visible windows count: a dialog that has been closed but not yet deleted is passed
    // over. Callers use a null result as proof that a window has gone.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<Window*>(window); found && found->isVisible())
            return found;
    return nullptr;
}

/// The kilograms of the quantity file beside the drawing, as the totals read them; none when it cannot be read.
std::optional<int> QuantityFileKilograms(const QString& drawing)
{
    DwgRebarList read;
    if (!read.ReadQuantityFile(SheetFilePathOf(drawing), false))
        return std::nullopt;
    // The sizes are gathered after the file is read, and their weights are summed from the field
    // `spare`, which holds kilograms here. The fixture's four tags come to 125.
    read.CollectSizes();
    int kilograms = 0;
    for (const UcBarSize& size : read.sizeTotals)
        kilograms += size.spare;
    return kilograms;
}

/// The marks of the drawing's single-bar tags, by the length of their bar.
std::map<int, QStringList> MarksByLength(UcCadLink& link)
{
    // Marks are collected in a list, so two tags of the same length give two entries even when
    // their marks are equal. That is how a test sees that both 6000 tags were renumbered. A tag
    // whose data cannot be read is reported and the loop goes on.
    std::map<int, QStringList> marks;
    for (const UcEnt& tag : ReadTags(link)) {
        UcSRebarTag read;
        EXPECT_TRUE(read.ReadXData(tag));
        marks[read.bar.GetLength()] << read.bar.mark;
    }
    return marks;
}

/// The must-show tags drawn in the host: D13 6000 x 4, D13 6000 x 6, D13 9000 x 2, D16 3000 x 5 in two
/// places, one below the other; drawing option 25 is on while a test runs.
class ScheduleInHost : public testing::Test {
protected:
    // The login comes before any drawing, and the option is on before the first tag is drawn. The
    // tags stand at y = 0, -2000, -4000 and -6000, so the selection windows of the tests must
    // reach below -6000.
    ScheduleInHost()
    {
        cad.LogIn();
        environment.SetInt(DrawingOption::ScheduleMemberAttribute, 1);
        // Drawing needs the host's command context. The lambda also gives ASSERT_TRUE a void
        // function to return from, which a constructor does not allow; a failure ends the drawing
        // of the tags but not the constructor.
        cad.InCommand([&] {
            double y = 0;
            for (const UcRebar& bar :
                 {Straight(6000, 4), Straight(6000, 6), Straight(9000, 2), Straight(3000, 5, 16, 2)}) {
                UcSRebarTag tag(bar);
                tag.maker.SetScale(100);
                tag.BuildFromPoint({0, y, 0}, 4, -1);
                ASSERT_TRUE(DrawEntList(cad.link, tag.maker));
                y -= 2000;
            }
        });
    }
    // The environment is shared and outlives the fixture, so the option has to be put back or
    // later tests would run with it on.
    ~ScheduleInHost() override { environment.SetInt(DrawingOption::ScheduleMemberAttribute, 0); }

    // Members are built in this order and destroyed in reverse: the building and the scripted
    // prompts exist before the host starts and are still there while it shuts down.
    TestBuilding building;
    ScriptedPrompts prompts;
    TestCad cad;
    QTemporaryDir folder;
    DrawingEnvironment& environment = GetDrawingEnvironment();
};

// The steps build on each other and cannot be reordered: the table gives the tags their marks, the
// leaders start from a mark in the drawn table, saving gives the drawing the path from which the
// sheet file's path is made, and the totals are asked for that same drawing.
TEST_F(ScheduleInHost, CommandsOfTheScheduleAndTheTotalsGiveTheRowsAndTonsOfTheTags)
{

    // Command 401: a window around the tags, then Enter.
    cad.user.Click({-20000, 5000}).Click({20000, -12000}).Enter();
    RunCommand(cad, BarListCommand::DrawSchedule);
    CShopBarListDlg* dialog = FindOpenWindow<CShopBarListDlg>();
    ASSERT_NE(dialog, nullptr);
    const KtGridCtrl& grid = dialog->Grid();
    // Five rows are the heading, three bar rows and the total. The two tags of D13 6000, with 4
    // and 6 bars, have been joined into one row of 10.
    ASSERT_EQ(grid.GetRowCount(), 5);
    // From column 1 on: the mark, the grade in column 3, the diameter in 4, the shape in 5, the
    // length in 7, the count in 8, the metres in 9 and the kilograms in 10. Two bars of 9000 make
    // 18.00 m. The longer bar comes first within a diameter.
    EXPECT_EQ(GridRowTexts(grid, 1).mid(1, 10),
              (QStringList{
                  u"1"_s, {}, u"SD400"_s, u"13"_s, u"G1001"_s, {}, u"9000"_s, u"2"_s, u"18.00"_s, u"18"_s}));
    EXPECT_EQ(GridRowTexts(grid, 2).mid(7, 4), (QStringList{u"6000"_s, u"10"_s, u"60.00"_s, u"60"_s}));
    EXPECT_EQ(GridRowTexts(grid, 3).mid(4, 1), QStringList{u"16"_s});
    // The tag has 5 bars in each of two places, so the row counts 10 bars and 30.00 m.
    EXPECT_EQ(GridRowTexts(grid, 3).mid(7, 4), (QStringList{u"3000"_s, u"10"_s, u"30.00"_s, u"47"_s}));
    // The total adds the rounded weights of the rows: 18 + 60 + 47 = 125.
    EXPECT_EQ(GridRowTexts(grid, 4)[10], u"125"_s);
    const QString workbook = folder.filePath(u"schedule.xlsx"_s);
    dialog->OnExcel(workbook);
    const QString printed = ReadWorkbookRows(workbook);
    // The numbers stand without quotes while the grade and shape have them, so this also checks
    // that the workbook holds numbers and not texts that look like numbers.
    for (const QString& expected :
         {u"'SD400', 13, 'G1001', 9000, 2, 18, 18"_s, u"'SD400', 13, 'G1001', 6000, 10, 60, 60"_s,
          u"'SD400', 16, 'G1001', 3000, 10, 30, 47"_s, u"'Total = 125 kg', 125"_s})
        EXPECT_TRUE(printed.contains(expected)) << printed.toStdString();

    // "집계표 작성", and the table's place and direction.
    cad.user.Click({30000, 0}).Enter();
    cad.InCommand([&] { EXPECT_TRUE(dialog->OnMakeTable()); });
    // The pending events are run first, so that the dialog has finished closing before the test
    // looks for it.
    QCoreApplication::processEvents();
    EXPECT_EQ(FindOpenWindow<CShopBarListDlg>(), nullptr);
    std::map<int, QStringList> marksByLength = MarksByLength(cad.link);
    EXPECT_EQ(marksByLength[6000], (QStringList{u"2"_s, u"2"_s}));
    EXPECT_EQ(marksByLength[9000], QStringList{u"1"_s});
    EXPECT_EQ(marksByLength[3000], QStringList{u"3"_s});
    QStringList drawnTexts;
    if (std::optional<UcEntList> texts = GetEntDataOfKinds(cad.link, {EntKind::Text}))
        for (const UcEnt& text : *texts)
            drawnTexts << GetRecordText(text);
    // The drawing writes lengths with a thousands separator, 9,000, where the grid shows 9000. A
    // search for the grid's text would find nothing here.
    for (const QString& cell : {u"9,000"_s, u"6,000"_s, u"3,000"_s, u"18"_s, u"60"_s, u"47"_s, u"125"_s})
        EXPECT_TRUE(drawnTexts.contains(cell)) << cell.toStdString();
    SaveScreenshot(cad.Db(), u"schedule_of_command_401.png"_s);

    // Command 410: a leader from row 2 to each of its two tags.
    std::optional<UcPoint> rowTwo;
    // The text "2" alone is not enough: the 9000 row also has 2 as its count. Only a mark text
    // carries the handles of its tags, so the key tells the two apart.
    if (std::optional<UcEntList> texts = GetEntDataOfKinds(cad.link, {EntKind::Text}, {kTableApplication}))
        for (const UcEnt& text : *texts)
            if (text.GetXDataString(kTableApplication, kTagHandlesKey) && GetRecordText(text) == u"2"_s)
                rowTwo = text.points[0];
    ASSERT_TRUE(rowTwo);
    const auto countLines = [&] {
        const std::optional<EntIdList> lines = GetEntsOfKinds(cad.link, {{EntKind::Line}, u"0"_s});
        return lines ? lines->GetCount() : 0;
    };
    // Lines are compared with the number before the command, so that those already in the drawing
    // do not matter. Mark 2 belongs to two tags, which makes two leaders.
    const int linesBefore = countLines();
    cad.user.Click(*rowTwo).Escape();
    RunCommand(cad, BarListCommand::RowLeaders);
    EXPECT_EQ(countLines(), linesBefore + 2);

    // Saved with drawing option 25 on, the drawing has its sheet file, as the program writes it on the
    // host's drawing event.
    cad.SaveAndReopen();
    // The test calls the handler of the drawing event itself. The path is read from the host only
    // after the reopening, since the sheet file is looked for beside the saved drawing.
    const DrawingEventResult written = OnDrawingChanged();
    EXPECT_FALSE(written.sheetFileFailed);
    const std::optional<QString> drawing = GetCadVarString(cad.link, kDrawingPathVariable);
    ASSERT_TRUE(drawing);
    ASSERT_TRUE(QFileInfo::exists(SheetFilePathOf(*drawing)));

    // Command 409 over that drawing.
    RunCommand(cad, BarListCommand::TotalQuantity);
    CTotalFilePathDlg* totals = FindOpenWindow<CTotalFilePathDlg>();
    ASSERT_NE(totals, nullptr);
    // The settings go into the temporary folder, so the window neither picks up a file list from
    // an earlier run nor leaves one behind.
    totals->SetSettingsPath(folder.filePath(u"totalfile.cfg"_s));
    Find<QPlainTextEdit>(*totals, "files")->setPlainText(*drawing);
    std::optional<QStringList> row;
    // The hook has to be in place before "ok" is clicked, because the click leads to it. The row
    // is copied out inside the hook, while the dialog is at hand. If the hook is not reached,
    // `row` stays empty and the ASSERT below fails.
    totals->showTotals = [&](QDialog& shown) {
        const KtGridCtrl& bom = static_cast<CTotalManager&>(shown).View().Grid();
        row = GridRowTexts(bom, 1);
    };
    Click(*totals, "ok");
    ASSERT_TRUE(row);
    // The tons are the kilograms by diameter: 18 + 60 = 78 of D13 give 0.078, 47 of D16 give
    // 0.047, and together they are 0.125.
    EXPECT_EQ(row->mid(3, 3), (QStringList{u"0.078"_s, u"0.047"_s, u"0.125"_s}));
}

/// What openpyxl finds in a workbook: the texts that read as numbers, and of the column headed `heading`, the
/// sum of the numbers above its last one and that last one, the total.
QString ReadWorkbookNumbers(const QString& path, const QString& heading)
{
    QProcess python;
    // A text cell such as "1,094" or "18.00" matches the pattern and is listed, so "texts []"
    // means that no number was stored as text. The last number of the column is taken as the total
    // and left out of the sum. A missing heading or an empty column raises a Python error.
    python.start(PythonPath(), {u"-c"_s, uR"(
import re, sys, openpyxl
sheet = openpyxl.load_workbook(sys.argv[1]).active
grouped = re.compile(r'-?[0-9]{1,3}(,[0-9]{3})+([.][0-9]+)?$|-?[0-9]+([.][0-9]+)?$')
rows = [list(row) for row in sheet.iter_rows()]
texts = [c.value for row in rows for c in row if isinstance(c.value, str) and grouped.match(c.value)]
column = next(c.column for row in rows for c in row if c.value == sys.argv[2])
numbers = [c for row in rows for c in row if c.column == column and isinstance(c.value, (int, float))]
print('texts', texts)
print('sum', round(sum(c.value for c in numbers[:-1]), 3), 'total', numbers[-1].value, numbers[-1].number_format)
)"_s,
                                path, heading});
    python.waitForFinished();
    // The error output is appended to the result, so a script that fails shows its traceback in
    // the failed comparison instead of an empty string.
    return QString::fromUtf8(python.readAllStandardOutput() + python.readAllStandardError());
}

TEST_F(ScheduleInHost, TheScheduleDetailAndTotalsWorkbooksHoldTheirWeightsAsNumbersThatAddUpToTheirTotals)
{
    // Two rows of a tonne and more beside the fixture's, which weigh 125 kg: D22 12 m x 30, D25 12 m x 40.
    cad.InCommand([&] {
        // The fixture's last tag stands at -6000. The new ones at -10000 and -12000 keep clear of
        // it, and the selection window below reaches down to -16000 to take them in.
        double y = -10000;
        for (const UcRebar& bar : {Straight(12000, 30, 22), Straight(12000, 40, 25)}) {
            UcSRebarTag tag(bar);
            tag.maker.SetScale(100);
            tag.BuildFromPoint({0, y, 0}, 4, -1);
            ASSERT_TRUE(DrawEntList(cad.link, tag.maker));
            y -= 2000;
        }
    });
    cad.user.Click({-20000, 5000}).Click({20000, -16000}).Enter();
    RunCommand(cad, BarListCommand::DrawSchedule);
    CShopBarListDlg* dialog = FindOpenWindow<CShopBarListDlg>();
    ASSERT_NE(dialog, nullptr);
    const KtGridCtrl& grid = dialog->Grid();
    // The total is always read from the last row, which moves down as bars are added; column 10
    // holds the kilograms.
    const QString total = grid.GetItemText(grid.GetRowCount() - 1, 10);
    EXPECT_EQ(total, u"3,129"_s) << "125 + 1,094 + 1,910 on the screen";
    const QString workbook = folder.filePath(u"schedule.xlsx"_s);
    dialog->OnExcel(workbook);
    // The cell holds the number 3129 and its format adds the separator, so it looks like the
    // screen's 3,129 and can still be summed. The rows above it, 18 + 60 + 47 + 1094 + 1910, give
    // exactly the total.
    EXPECT_EQ(ReadWorkbookNumbers(workbook, u"총중량 (Kg)"_s), u"texts []\nsum 3129 total 3129 #,##0\n"_s);
    // "상세 리스트 Form 2": each bar's weight, then each size's below them, the last D25's 1,910 kg.
    const QString detailBook = folder.filePath(u"detail.xlsx"_s);
    // The timer is set before OnDetailList, so that it can fire while the detail window is open.
    // It exports the workbook and then closes the window. A search for the window before the call
    // would find none.
    QTimer::singleShot(0, [&] {
        auto* view = FindOpenWindow<CViewManager>();
        ASSERT_NE(view, nullptr);
        auto* detail = view->findChild<CSubViewRebarDetail*>();
        ASSERT_NE(detail, nullptr);
        EXPECT_TRUE(detail->ExportToExcel(detailBook));
        Click(*detail, "close");
    });
    dialog->OnDetailList(2);
    // The helper knows only "last number" and "numbers above it", and this sheet lists bars and
    // then sizes. The sum is therefore 3129 for the bars plus 78 (D13), 47 (D16) and 1094 (D22),
    // which is 4348, and D25's 1910 is left as the last number.
    EXPECT_EQ(ReadWorkbookNumbers(detailBook, u"중량 (Kg)"_s), u"texts []\nsum 4348 total 1910 #,##0\n"_s)
        << "3,129 of the bars and 125 + 1,094 of the sizes above D25's; "
        << ReadWorkbookRows(detailBook).toStdString();
    // "집계표 작성": the table that the totals read.
    cad.user.Click({30000, 0}).Enter();
    cad.InCommand([&] { EXPECT_TRUE(dialog->OnMakeTable()); });
    QCoreApplication::processEvents();

    cad.SaveAndReopen();
    ASSERT_FALSE(OnDrawingChanged().sheetFileFailed);
    const std::optional<QString> drawing = GetCadVarString(cad.link, kDrawingPathVariable);
    ASSERT_TRUE(drawing);
    RunCommand(cad, BarListCommand::TotalQuantity);
    CTotalFilePathDlg* totals = FindOpenWindow<CTotalFilePathDlg>();
    ASSERT_NE(totals, nullptr);
    totals->SetSettingsPath(folder.filePath(u"totalfile.cfg"_s));
    Find<QPlainTextEdit>(*totals, "files")->setPlainText(*drawing);
    const QString totalsBook = folder.filePath(u"totals.xlsx"_s);
    // This hook stands in for showing the totals window. It exports from the dialog it is given,
    // so the workbook exists by the time Click returns.
    totals->showTotals = [&](QDialog& shown) {
        ASSERT_TRUE(static_cast<CTotalManager&>(shown).OnExcel(totalsBook));
    };
    Click(*totals, "ok");
    // The drawing's row and the summation, each 3.129 t.
    EXPECT_EQ(ReadWorkbookNumbers(totalsBook, u"TOTAL (t)"_s), u"texts []\nsum 3.129 total 3.129 General\n"_s)
        << ReadWorkbookRows(totalsBook).toStdString();
}

TEST_F(ScheduleInHost, TheScheduleAsksAboutTheTagsOfASheetDrawnAgainBesideTheOldOne)
{
    // A girder sheet's bar row and a bar of its own, drawn and then drawn again 20 m aside.
    const auto ofG1 = [](UcRebar bar) {
        // The bar is taken by value, so naming the member changes a copy and the argument stays as
        // it was.
        bar.memberName = u"G1"_s;
        return bar;
    };
    // Both passes draw the same two tags in the same order, one tag with two bars and one with a
    // single bar, only 20000 further along x. The question therefore speaks of 2 tags, not of the
    // 3 bars in them.
    for (const double x : {0.0, 20000.0}) {
        cad.InCommand([&] {
            UcMRebarTag row;
            row.maker.SetScale(100);
            for (const UcRebar& bar : {ofG1(Straight(1000, 2)), ofG1(Straight(2000, 2))})
                row.bars.bars.Add(bar);
            ASSERT_TRUE(row.BuildAtAngle({x, 8000, 0}, 0, 4, 0));
            ASSERT_TRUE(DrawEntList(cad.link, row.maker));
            UcSRebarTag single(ofG1(Straight(4000, 3)));
            single.maker.SetScale(100);
            single.BuildFromPoint({x, 10000, 0}, 4, -1);
            ASSERT_TRUE(DrawEntList(cad.link, single.maker));
        });
    }
    cad.user.Click({-20000, 15000}).Click({40000, -12000}).Enter();
    RunCommand(cad, BarListCommand::DrawSchedule);
    CShopBarListDlg* dialog = FindOpenWindow<CShopBarListDlg>();
    ASSERT_NE(dialog, nullptr);
    // The question follows the window's opening.
    ASSERT_TRUE(WaitUntil([&] { return !prompts.Messages().empty(); }));
    ASSERT_EQ(prompts.Messages().size(), 1u) << "declined, the schedule goes on with every tag";
    EXPECT_TRUE(
        prompts.Texts()[0].startsWith(u"앞서 그린 태그들을 같은 순서로 다른 곳에 다시 그린 태그가 2개"_s))
        << prompts.Texts()[0].toStdString();
    QStringList counts;
    // Row 0 is the heading. value() gives an empty text for a column that a row does not have, so
    // a shorter row is passed over.
    for (int row = 1; row < dialog->Grid().GetRowCount(); ++row)
        if (GridRowTexts(dialog->Grid(), row).value(7) == u"4000"_s)
            counts << GridRowTexts(dialog->Grid(), row).value(8);
    // Three bars of 4000 in each of the two drawings are joined into one row of 6, since the tags
    // drawn again were not left out.
    EXPECT_EQ(counts, QStringList{u"6"_s}) << "counted twice";
    dialog->close();
    // The window may close a little later than close() returns, so the test waits for it to go
    // before the fixture is torn down.
    EXPECT_TRUE(WaitUntil([] { return FindOpenWindow<CShopBarListDlg>() == nullptr; }));
}

TEST_F(ScheduleInHost, TheTotalOfTablesCountsEverySetOfTheirBarsWhateverTheSignOfTheirMultiplier)
{
    UcBarList list;
    list.selection = ReadTags(cad.link);
    ASSERT_TRUE(list.CollectSelection(MergeMode::Like, 1));
    // One bar gets a negative multiplier and the whole list three sets before it is drawn, so both
    // have to survive the way into the table and back.
    list[0].SetMultiplier(-1);
    list.settings.setCount = 3;
    list.Distribute(true);
    // The bars are counted from the list before the draw, without the three sets. The merged list
    // read back from the drawing has to hold three times as many; a sign carried into the count
    // would make the sums differ.
    qint64 bars = 0;
    for (const UcRebar* item : list.GetItems())
        bars += item->GetTotalCount();
    cad.user.Click({20000, 0}).Enter();
    ASSERT_EQ(cad.FromCommand([&] { return DrawSchedule(list, nullptr, {}); }), ScheduleDrawResult::Drawn);

    UcEntList markers;
    cad.InCommand([&] { CollectDrawnTables(markers); });
    UcBarList merged;
    ASSERT_TRUE(cad.FromCommand([&] { return merged.MergeTables(markers); }));
    qint64 mergedBars = 0;
    for (const UcRebar* item : merged.GetItems())
        mergedBars += item->GetTotalCount();
    EXPECT_EQ(mergedBars, 3 * bars);
}

TEST_F(ScheduleInHost, ADoubleClickedScheduleOpensItsEditWithoutAskingForTheTable)
{
    UcBarList list;
    list.selection = ReadTags(cad.link);
    ASSERT_TRUE(list.CollectSelection(MergeMode::Like, 1));
    list.Distribute(true);
    cad.user.Click({20000, 0}).Enter();
    ASSERT_EQ(cad.FromCommand([&] { return DrawSchedule(list, nullptr, {}); }), ScheduleDrawResult::Drawn);

    // A tag is no schedule.
    UcEntList tag;
    // A tag is an entity with the program's own data too, so this checks that the pick tells a tag
    // from a table and refuses it.
    tag.Add(ReadTags(cad.link)[0]);
    EXPECT_FALSE(PickScheduleForEdit(tag));

    // The user double-clicks the table at the mark of row 2; the plug-in hands the table's marker over.
    std::optional<UcEnt> mark;
    if (std::optional<UcEntList> texts = GetEntDataOfKinds(cad.link, {EntKind::Text}, {kTableApplication}))
        for (const UcEnt& text : *texts)
            if (text.HasXData(kTableApplication, kTagHandlesKey) && GetRecordText(text) == u"2"_s)
                mark = text;
    ASSERT_TRUE(mark);
    // These three requests set the link up before the double-click: the program's name, the window
    // that receives the notices, and the mouse mode. The window's handle travels as an entity id,
    // since that is what the buffer's handle entry takes.
    UcTypedBuffer name;
    name.AddKeyString(LinkKey::Text1, kTableApplication);
    cad.Ask(LinkRequest::SetNameText, name);
    UcTypedBuffer callback;
    callback.AddKeyHandle(LinkKey::Handle3, UcEntId{ToNumber(cad.ProgramWindow())});
    cad.Ask(LinkRequest::SetCallbackWindow, callback);
    UcTypedBuffer mouse;
    mouse.AddKeyString(LinkKey::Text1, u"$MOUSEMODE"_s);
    mouse.AddKeyInt(LinkKey::Int15, 1);
    cad.Ask(LinkRequest::AccessVariable, mouse);
    // A click on a grouped table selects all of it.
    cad.editor.Select(cad.Db().GroupEntities(ToObjectId(mark->firstRelated)));
    cad.editor.DoubleClick(mark->GetCenter());
    // The notice is counted only after the host has settled, and exactly one is expected even
    // though the whole group was selected.
    cad.Settle();
    ASSERT_EQ(cad.CountNotices(LinkNotice::DoubleClick), 1);
    const std::optional<UcEntList> clicked = ReadDoubleClickEnts(cad.link, true);
    ASSERT_TRUE(clicked && !clicked->IsEmpty());
    // The table's solid is its marker and comes first among the entities handed over; from it the
    // table is found.
    EXPECT_EQ((*clicked)[0].kind, EntKind::Solid);
    ASSERT_TRUE(PickScheduleForEdit(*clicked));

    // Its edit: the table's own bars, without linking tags anew. Nothing is picked in the drawing.
    CommandTable& table = GetCommandTable();
    if (!table.Find(static_cast<int>(BarListCommand::EditSchedule)))
        RegisterBarListCommands(table);
    const Command* edit = table.Find(static_cast<int>(BarListCommand::EditSchedule));
    ASSERT_NE(edit, nullptr);
    // The answer has to be waiting before the handler runs, because the question about linking the
    // tags anew comes up inside it.
    prompts.WillAnswer(Answer::No);
    cad.InCommand([&] {
        // The flag makes the edit use the table picked above. No click is scripted for this
        // command.
        edit->handler({static_cast<int>(BarListCommand::EditSchedule), kWithCurrentSelection, 0, nullptr});
    });
    CShopBarListDlg* dialog = FindOpenWindow<CShopBarListDlg>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetMode(), CShopBarListDlg::Mode::EditTable);
    // The edit shows the same five rows and 125 kg as the schedule first drawn, so the bars have
    // come back from the table unchanged.
    ASSERT_EQ(dialog->Grid().GetRowCount(), 5);
    EXPECT_EQ(dialog->Grid().GetItemText(4, 10), u"125"_s);
    ASSERT_FALSE(prompts.Messages().empty());
    EXPECT_EQ(prompts.Messages().back().caption, u"집계표 수정"_s);
    dialog->close();
    QCoreApplication::processEvents();
}

TEST_F(ScheduleInHost, TagsBecomeADrawnScheduleTheirMarksASheetFileAndTons)
{
    UcBarList list;
    list.selection = ReadTags(cad.link);
    ASSERT_EQ(list.selection.GetCount(), 4);
    // Like bars are joined: the four tags give three bars in the list, and the one of 6000 keeps
    // its link to both of its tags.
    ASSERT_TRUE(list.CollectSelection(MergeMode::Like, 1));
    list.Distribute(true);

    cad.user.Click({20000, 0}).Enter();
    const ScheduleDrawResult drawn = cad.FromCommand([&] { return DrawSchedule(list, nullptr, {}); });
    ASSERT_EQ(drawn, ScheduleDrawResult::Drawn);

    // Both 6000 tags now carry mark 2.
    std::map<int, QStringList> marksByLength = MarksByLength(cad.link);
    EXPECT_EQ(marksByLength[6000], (QStringList{u"2"_s, u"2"_s}));
    EXPECT_EQ(marksByLength[9000], QStringList{u"1"_s});
    EXPECT_EQ(marksByLength[3000], QStringList{u"3"_s});

    // Each row's mark text names the handles of its tags: two for mark 2.
    std::map<QString, int> linksOfRow;
    // The handles are kept in one text, separated by semicolons, so the number of parts is the
    // number of linked tags.
    if (std::optional<UcEntList> texts = GetEntDataOfKinds(cad.link, {EntKind::Text}, {kTableApplication})) {
        for (const UcEnt& text : *texts)
            if (const std::optional<QString> links = text.GetXDataString(kTableApplication, kTagHandlesKey))
                linksOfRow[text.text] = static_cast<int>(links->split(u';').size());
    }
    EXPECT_EQ(linksOfRow[u"1"_s], 1);
    EXPECT_EQ(linksOfRow[u"2"_s], 2);
    EXPECT_EQ(linksOfRow[u"3"_s], 1);

    // The drawn table reads back with its title and the height of its badge.
    UcEntList markers;
    cad.InCommand([&] { CollectDrawnTables(markers); });
    ASSERT_EQ(markers.GetCount(), 1);
    UcBarList readBack;
    ASSERT_TRUE(cad.FromCommand([&] {
        // A marker's firstRelated names the group of its table, and that group is what LoadTable
        // reads. The tags have not changed since the draw, so the table must not come back as
        // changed.
        return readBack.LoadTable(markers[0].firstRelated, UcBarList::Transform::FoldMultipliers, 1, true);
    }));
    EXPECT_EQ(readBack.title, u"철근 집계표"_s);
    EXPECT_GT(readBack.basePoint.z, 0);
    EXPECT_FALSE(readBack.changedTable);
    EXPECT_EQ(readBack.GetTotalWeight(), 125);

    // The TOTAL schedule of the drawn table adds its sizes up again.
    UcBarList merged;
    ASSERT_TRUE(cad.FromCommand([&] { return merged.MergeTables(markers); }));
    // Merging a single table must neither split nor double its rows: three went in and three come
    // out.
    EXPECT_EQ(merged.GetCount(), 3);
    EXPECT_EQ(merged.frameCorners.size(), 2u);
    // The maker keeps a pointer to the list, so `merged` has to live until the table is drawn.
    ScheduleTableMaker total(&merged);
    cad.user.Click({20000, -30000}).Enter();
    ASSERT_TRUE(cad.FromCommand([&] { return total.DrawTotalTable(); }));
    QStringList drawnTexts;
    if (std::optional<UcEntList> texts = GetEntDataOfKinds(cad.link, {EntKind::Text}))
        for (const UcEnt& text : *texts)
            drawnTexts << GetRecordText(text);
    EXPECT_TRUE(drawnTexts.contains(u"TOTAL 집계표"_s));
    EXPECT_TRUE(drawnTexts.contains(u"총합계 (KS)"_s));
    EXPECT_EQ(drawnTexts.count(u"125"_s), 2); // the schedule's total and the TOTAL's

    const QString drawing = folder.filePath(u"plan.dxf"_s);
    cad.InCommand([&] { EXPECT_TRUE(WriteDrawingBarListFile(drawing).written); });
    // This creates an empty drawing file, so that the path exists for the view. The weights below
    // cannot come from it, only from the sheet file written beside it one line earlier.
    QFile(drawing).open(QIODevice::WriteOnly);
    CSubViewTotalBOM view;
    view.Collect({drawing}, true);
    view.Fill();
    EXPECT_EQ(view.Grid().GetItemText(1, 3), u"0.078"_s);
    EXPECT_EQ(view.Grid().GetItemText(1, 4), u"0.047"_s);
    EXPECT_EQ(view.Grid().GetItemText(1, 5), u"0.125"_s);

    // The quantity files of a folder's drawings come anew from the host's take-off export.
    const QString saved = folder.filePath(u"sub/floor.dxf"_s);
    ASSERT_TRUE(QDir().mkpath(folder.filePath(u"sub"_s)));
    ASSERT_TRUE(drafter::SaveDrawing(cad.Db(), saved).isEmpty());
    CTotalFilePathDlg window;
    window.SetSettingsPath(folder.filePath(u"totalfile.cfg"_s));
    window.ChooseFolder(folder.filePath(u"sub"_s));
    // The folder has a drawing but no quantity file yet, so the list is empty at first.
    // Regenerating writes the file from the drawing, and only then does the drawing appear in the
    // list.
    EXPECT_TRUE(window.GetList().GetFiles().isEmpty());
    cad.InCommand([&] { window.RegenerateInCommand(); });
    EXPECT_EQ(window.GetList().GetFiles(), QStringList{saved});
    EXPECT_EQ(QuantityFileKilograms(saved), 125);

    SaveScreenshot(cad.Db(), u"schedule_road.png"_s);
}

// The schedule of the tags drawn again under the girders' member kind gives the tags the kind's marks: the
// first table, whose tags are gone, stands greyed. The totals and the cutting plan take the second alone.
TEST_F(ScheduleInHost, ATableDrawnOverByTheSameTagsCountsNeitherInTheTotalsNorInTheCuttingPlan)
{
    // The tags are read anew in each pass, because the first draw has given them other marks. The
    // second table is placed 30000 lower, clear of the first.
    for (const int kind : {0, 5}) {
        UcBarList list;
        list.selection = ReadTags(cad.link);
        ASSERT_EQ(list.selection.GetCount(), 4);
        ASSERT_TRUE(list.CollectSelection(MergeMode::Like, 1));
        list.settings.colorMemberKind = kind;
        list.Distribute(true);
        cad.user.Click({20000, kind == 0 ? 0.0 : -30000.0}).Enter();
        ASSERT_EQ(cad.FromCommand([&] { return DrawSchedule(list, nullptr, {}); }), ScheduleDrawResult::Drawn);
    }
    UcEntList markers;
    cad.InCommand([&] { CollectDrawnTables(markers); });
    ASSERT_EQ(markers.GetCount(), 2) << "the first table stays in the drawing";
    // The second draw moves the tags to its own marks, so the first table no longer agrees with
    // them and counts as changed.
    EXPECT_EQ(CountChangedTables(), 1);

    const QString drawing = folder.filePath(u"plan.dxf"_s);
    cad.InCommand([&] { EXPECT_TRUE(WriteDrawingBarListFile(drawing).written); });
    // Counting both tables would give 250.
    EXPECT_EQ(QuantityFileKilograms(drawing), 125);

    // The cutting plan's command takes every table of the drawing, as its "ALL" picks them.
    UcBarListArray lists;
    // Two markers go in and one list comes out. Its member kind 5 shows that the table kept is the
    // second one.
    ASSERT_EQ(cad.FromCommand([&] { return LoadTables(lists, markers); }), 1);
    EXPECT_EQ(lists.front()->settings.colorMemberKind, 5);
    EXPECT_EQ(lists.front()->GetTotalWeight(), 125);
}

TEST(ScheduleRoad, RebuildsAMultiTagOnceForAChangedAndARemovedBar)
{
    TestBuilding building;
    ScriptedPrompts prompts;
    TestCad cad;
    cad.InCommand([&] {
        UcMRebarTag tag;
        tag.maker.SetScale(100);
        for (const UcRebar& bar : {Straight(1000, 2), Straight(2000, 2), Straight(3000, 2)})
            tag.bars.bars.Add(bar);
        ASSERT_TRUE(tag.BuildAtAngle({0, 0, 0}, 0, 4, 0));
        ASSERT_TRUE(DrawEntList(cad.link, tag.maker));
    });
    UcBarList list;
    if (std::optional<UcEntList> read = GetEntDataOfKinds(cad.link, {EntKind::Insert}, {kTagApplication}))
        for (const UcEnt& ent : *read)
            if (GetRebarTagKind(ent) == TagKind::Multi)
                list.selection.Add(ent);
    ASSERT_EQ(list.selection.GetCount(), 1);
    // Separate keeps each bar of the tag as a row of its own, so one can be removed and another
    // changed while both still lead back to the same tag.
    ASSERT_TRUE(list.CollectSelection(MergeMode::Separate, 1));
    list.Distribute(true);
    ASSERT_EQ(list.GetCount(), 3);

    UcBarList deleted;
    // The rows are taken before the removal. rows[1] still points to its bar afterwards, while
    // rows[0] has left the list and is not used again.
    const std::vector<UcRebar*> rows = list.GetScheduleOrder();
    deleted.AddRebar(*list.RemoveBar(rows[0]), MergeMode::Separate);
    // 2500 is none of the lengths drawn, so finding it later proves that the change reached the
    // tag.
    rows[1]->segments = {2500};
    ScheduleTableMaker maker(&list, &deleted);
    ScheduleTagUpdate update(maker, list, &deleted);
    UcEntList rebuilt;
    TagChangeList changes;
    // This step only prepares the new tags and notes the old ones for erasing; the drawing changes
    // in ReplaceTags.
    cad.InCommand([&] { update.RewriteTags(rebuilt, changes); });
    // One bar changed and one removed ask for one rebuild, which replaces the tag once.
    EXPECT_EQ(update.GetEraseList().size() + update.GetGroupEraseList().size(), 1u);
    const auto multiTagsNow = [&] {
        UcEntList multiTags;
        if (std::optional<UcEntList> read = GetEntDataOfKinds(cad.link, {EntKind::Insert}, {kTagApplication}))
            for (const UcEnt& ent : *read)
                if (GetRebarTagKind(ent) == TagKind::Multi)
                    multiTags.Add(ent);
        return multiTags;
    };
    // The old tag stands until the new one is drawn.
    EXPECT_EQ(multiTagsNow().GetCount(), 1);
    ASSERT_TRUE(cad.FromCommand([&] { return update.ReplaceTags(rebuilt); }));
    const UcEntList multiTags = multiTagsNow();
    ASSERT_EQ(multiTags.GetCount(), 1);
    UcMRebarTag tag;
    ASSERT_TRUE(tag.ReadFromEntity(multiTags[0]));
    ASSERT_EQ(tag.bars.bars.GetCount(), 2);
    // The order of the bars in the rebuilt tag is not part of the check, so the new length may
    // stand in either place.
    EXPECT_TRUE(tag.bars.bars[0].GetLength() == 2500 || tag.bars.bars[1].GetLength() == 2500);
}

TEST(ScheduleRoad, DrawsAnItemsActualShapeWhereTheUserPlacesIt)
{
    TestBuilding building;
    ScriptedPrompts prompts;
    TestCad cad;
    UcRebar bar({}, {kGradeSD400, 13}, kShapeL, 2);
    bar.segments = {1000, 2000};
    // The shape is fitted to the two legs first, and the code that results is the one asked about
    // below.
    GetShapeCatalogue().FitShapeToBar(bar, 0, LegOrder::All);
    ASSERT_TRUE(CanDrawActualShape(bar.shapeCode));
    const std::size_t before = cad.Db().EntityCount();
    cad.user.Click({5000, 5000}).Enter();
    EXPECT_EQ(cad.FromCommand([&] { return DrawActualShape(bar); }), ExchangeResult::Done);
    // The number of entities depends on the shape, so the test asks only that something was added.
    EXPECT_GT(cad.Db().EntityCount(), before);
    EXPECT_TRUE(prompts.Texts().isEmpty());
}

TEST(ScheduleRoad, PlacesTheArcSheetOfABentBarWithItsFiguresAsOneGroup)
{
    TestBuilding building;
    ScriptedPrompts prompts;
    TestCad cad;
    // A quarter circle of radius 1000: chord R sqrt 2 = 1414.2, height R (1 - sqrt 2 / 2) = 292.9.
    UcRebar bar({}, {kGradeSD400, 13}, u"A1001"_shape, 2);
    // A quarter of the circle is 1000 x pi / 2 = 1570.8, which rounds to 1571. Length and radius
    // have to agree, since the chord and the height follow from them.
    bar.segments = {1571};
    bar.radii = {1000};
    bar.mark = u"A7"_s;
    ASSERT_TRUE(HasSingleArcSegment(bar.shapeCode));

    double scale = 0;
    const std::size_t before = cad.Db().EntityCount();
    // The sheet's corner, then Enter for its own scale.
    cad.user.Click({5000, 5000}).Enter();
    EXPECT_EQ(cad.FromCommand([&] { return DrawArcInfo(bar, scale); }), ExchangeResult::Done);
    // Enter without a value takes the sheet's own scale, and the function hands it back through
    // the reference: the 0 set above has become 1.
    EXPECT_EQ(scale, 1);
    EXPECT_TRUE(prompts.Texts().isEmpty());

    QStringList texts;
    if (std::optional<UcEntList> read = GetEntDataOfKinds(cad.link, {EntKind::Text}))
        for (const UcEnt& text : *read)
            texts << GetRecordText(text);
    // The last two are worked out and not entered: the chord 1414.2 is written as 1414 and the
    // height 292.9 as 293.
    for (const QString& expected : {u"A7"_s, u"1571"_s, u"1000"_s, u"1414"_s, u"293"_s})
        EXPECT_TRUE(texts.contains(expected)) << expected.toStdString();
    EXPECT_TRUE(texts.contains(u"B (CHORD) :"_s));
    for (const QString& text : texts)
        EXPECT_FALSE(text.startsWith(u'$')) << text.toStdString();

    // The sheet's arc, seven lines and ten texts stay in the drawing, all in one group.
    const std::size_t drawn = cad.Db().EntityCount() - before;
    EXPECT_EQ(drawn, 18u);
    const drafter::ObjectIds groups = cad.Db().Groups();
    ASSERT_EQ(groups.size(), 1u);
    // The group has as many members as entities were added, so no line or text of the sheet is
    // left behind when the group is moved.
    EXPECT_EQ(cad.Db().GroupEntities(groups.front()).size(), drawn);
    SaveScreenshot(cad.Db(), u"arc_info.png"_s);
}

TEST(ScheduleRoad, AnArcSheetNeedsOneArcWithinItsCircleAndLeavesTheDrawingOtherwise)
{
    TestBuilding building;
    ScriptedPrompts prompts;
    TestCad cad;
    UcRebar straight = Straight(3000, 2);
    // The shape has an arc but the bar has no radius, so the sheet cannot be worked out. This
    // differs from the straight bar, which has no arc at all.
    UcRebar noRadius({}, {kGradeSD400, 13}, u"A1001"_shape, 2);
    noRadius.segments = {1571};
    double scale = 0;
    // A bar without an arc is an ordinary case and gives no message. Only the bar whose arc lacks
    // a radius is reported to the user, and neither of them draws anything.
    EXPECT_EQ(cad.FromCommand([&] { return DrawArcInfo(straight, scale); }), ExchangeResult::NothingToShow);
    EXPECT_TRUE(prompts.Texts().isEmpty());
    EXPECT_EQ(cad.FromCommand([&] { return DrawArcInfo(noRadius, scale); }), ExchangeResult::Failed);
    EXPECT_EQ(prompts.Texts(), QStringList{u"failed - Arc Info"_s});
    EXPECT_EQ(cad.Db().EntityCount(), 0u);
}

} // namespace
} // namespace kestrane::test

namespace kestrane::test {
namespace {

TEST(ScheduleRoad, TheFirstPromptOpensAnEmptyScheduleOnEnterNothingOnEscapeAndOtherCommandsByKeyword)
{
    TestBuilding building;
    ScriptedPrompts prompts;
    TestCad cad;
    // Each answer is scripted before the call that asks for it. Escape gives no dialog and
    // Cancelled, so a caller has to look at the pointer before using it.
    cad.user.Escape();
    auto [none, cancelled] = cad.FromCommand([&] { return OpenBarListDialog(2, nullptr, nullptr); });
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(cancelled, BarListStart::Cancelled);

    // A keyword also gives no dialog, but the result names the other command to go on with, so the
    // null pointer alone does not mean that the user cancelled.
    cad.user.Type(u"4."_s);
    auto [walls, wallBars] = cad.FromCommand([&] { return OpenBarListDialog(1, nullptr, nullptr); });
    EXPECT_EQ(walls, nullptr);
    EXPECT_EQ(wallBars, BarListStart::WallAddedBars);

    cad.user.Enter();
    auto [dialog, opened] = cad.FromCommand([&] { return OpenBarListDialog(2, nullptr, nullptr); });
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(opened, BarListStart::Opened);
    EXPECT_TRUE(dialog->List().directInput);
    EXPECT_TRUE(Find<QPushButton>(*dialog, "addLists")->isVisible());
    // The empty schedule has its heading row only; there is no total row while there are no bars.
    EXPECT_EQ(dialog->Grid().GetRowCount(), 1);
    dialog->close();
    // The test deletes the dialog itself, so that it is gone before the host and the building
    // declared above it.
    delete dialog;
}

} // namespace
} // namespace kestrane::test

namespace kestrane::test {
namespace {

TEST(ScheduleRoad, TheCouplerScheduleTakesOnlyTheCouplerBarsOfTheSelectedTags)
{
    TestBuilding building;
    ScriptedPrompts prompts;
    TestCad cad;
    // The two bars differ in shape, size and length. The lengths 3,000 and 6,000 then tell which
    // of them reached the table.
    UcRebar coupler({}, {kGradeSD400, 22}, ShapeCodeFromText(u"C1001"), 4);
    coupler.segments = {3000};
    UcRebar plain({}, {kGradeSD400, 13}, kShapeStraight, 6);
    plain.segments = {6000};
    cad.InCommand([&] {
        double y = 0;
        for (const UcRebar& bar : {coupler, plain}) {
            UcSRebarTag tag(bar);
            tag.maker.SetScale(100);
            tag.BuildFromPoint({0, y, 0}, 4, -1);
            ASSERT_TRUE(DrawEntList(cad.link, tag.maker));
            y -= 2000;
        }
    });
    // A window around both tags, Enter to end the selection, then the table's place.
    cad.user.Click({-5000, 3000}).Click({30000, -5000}).Enter().Click({40000, 0}).Enter();
    ASSERT_TRUE(cad.FromCommand([&] { return DrawShortSchedule(ShortSchedule::Couplers); }));
    QStringList drawnTexts;
    if (std::optional<UcEntList> texts = GetEntDataOfKinds(cad.link, {EntKind::Text}))
        for (const UcEnt& text : *texts)
            drawnTexts << GetRecordText(text);
    EXPECT_TRUE(drawnTexts.contains(u"커플러 집계표"_s));
    EXPECT_TRUE(drawnTexts.contains(u"3,000"_s));
    // The plain bar lies inside the same window and was selected too, so its absence shows that
    // the schedule sorted it out and not that the selection missed it.
    EXPECT_FALSE(drawnTexts.contains(u"6,000"_s));
}

} // namespace
} // namespace kestrane::test
