/*
 * Tests the page that keeps a building's member drawings as files in a folder, from listing and
 * renaming to archiving and cutting new ones out of the CAD drawing. A title joins floors and mark
 * with an underscore, so "2~5_G2" is listed as mark G2 on floors 2~5. The fixture writes its
 * drawings before a test opens the page, and tests compare the grid with the files on disk, since
 * a change has to reach both. MemberDrawingsInCad adds a CAD session with entities to cut.
 */
#include "dialogs/member-settings/drawings/member_drawing_preview.h"
#include "dialogs/member-settings/drawings/member_drawing_steps.h"
#include "dialogs/member-settings/drawings/member_drawings_page.h"
#include "core/commands.h"
#include "core/follow_up_command.h"
#include "dialogs/rebar-settings/girder_options_page.h"
#include "widgets/dialogs/option_sheet.h"
#include "host/database/shapes.h"
#include "host/dxf/drawing_file.h"
#include "plugin/command_window.h"
#include "plugin/ui/preview_window.h"
#include "model/building_object.h"
#include "platform/endpoint_directory.h"
#include "platform/files.h"
#include "platform/safe_file.h"
#include "platform/strings.h"
#include "schedule/girder_type.h"
#include "schedule/member_schedules.h"
#include "support/cad/test_cad.h"
#include "support/harness/paths.h"
#include "support/members/test_site.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "widgets/grid/grid.h"

#include <QFileInfo>
#include <QFrame>
#include <QTemporaryDir>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace test;

/// Types a name into the box "층 + 부호" and confirms it.
ModalScript::Step Name(const QString& floors, const QString& mark)
{
    return [=](QWidget& box) {
        // Makes the step fail if another box opens in place of the expected one.
        EXPECT_EQ(box.windowTitle(), u"층 + 부호"_s);
        Type(box, "value", floors);
        Type(box, "secondPart", mark);
        Click(box, "ok");
    };
}

ModalScript::Step Cancel()
{
    return [](QWidget& box) { Click(box, "cancel"); };
}

struct MemberDrawingsPage : testing::Test {
    TestSite site;
    ScriptedPrompts prompts;
    // Must stay below `site`: members are initialized in the order of their declaration, and this
    // one reads the building's folder.
    MemberDrawingFolder folder{GetMemberDrawingFolder(site.GetBuilding().GetFolder())};

    MemberDrawingsPage()
    {
        EXPECT_TRUE(folder.Ensure());
        // Two member drawings and the title drawing, which has its own question on deletion. The
        // content is just the DXF end mark, so the files are there but have nothing to draw.
        for (const char16_t* title : {u"1_G1", u"2~5_G2", u"All_TITLE"})
            Put(QString::fromUtf16(title), "0\nEOF\n");
    }

    void Put(const QString& title, const QByteArray& content) const
    {
        // PathOf returns an optional, so the title must be one that the folder accepts as a file
        // name.
        EXPECT_TRUE(WriteFileSafely(*folder.PathOf(title), content));
    }

    std::unique_ptr<CSetMbDwgDlg> Open()
    {
        auto page = std::make_unique<CSetMbDwgDlg>();
        page->Load(&site.GetBuilding(), 0);
        Show(*page);
        return page;
    }

    static KtGridCtrl& Grid(const CSetMbDwgDlg& page) { return *Find<KtGridCtrl>(page, "drawingGrid"); }

    /// Mark and floors of each data row.
    static QStringList Rows(const CSetMbDwgDlg& page)
    {
        QStringList rows;
        const KtGridCtrl& grid = Grid(page);
        // Starts at 1 because row 0 is the heading; the rows are sorted afterwards so that tests
        // do not depend on the order of the grid.
        for (int row = 1; row < grid.GetRowCount(); ++row)
            rows << grid.GetItemText(row, 1) + u' ' + grid.GetItemText(row, 2);
        rows.sort();
        return rows;
    }

    // Read from the folder and not from the page, which tells a change of the files from a change
    // of the grid alone.
    QStringList Titles() const
    {
        QStringList titles;
        for (const QString& path : folder.Find())
            titles << QFileInfo(path).completeBaseName();
        titles.sort();
        return titles;
    }

    // Clicks the rows that carry the mark; if there are none, the selection stays as it was.
    static void SelectMark(CSetMbDwgDlg& page, const QString& mark)
    {
        KtGridCtrl& grid = Grid(page);
        for (int row = 1; row < grid.GetRowCount(); ++row)
            if (grid.GetItemText(row, 1) == mark)
                grid.ClickCell(row, 1);
    }
};

TEST_F(MemberDrawingsPage, ListsEachDrawingByMarkAndFloorsAndPreviewsTheFirst)
{
    const auto page = Open();
    CheckLooks(*page, u"member_drawings_page"_s);
    EXPECT_EQ(Rows(*page), (QStringList{u"G1 1"_s, u"G2 2~5"_s, u"TITLE All"_s}));
    EXPECT_EQ(page->PreviewedFile(), page->Files().front());
    EXPECT_FALSE(page->IsModified());
    EXPECT_TRUE(page->Apply());
}

TEST_F(MemberDrawingsPage, RenameRefusesAnExistingNameAndOneThatLeavesTheFolder)
{
    const auto page = Open();
    SelectMark(*page, u"G1"_s);
    {
        // One rename opens three boxes: "2~5_G2" exists already, "../1_G1" would leave the folder,
        // and "1~3_G1" is accepted.
        ModalScript script({Name(u"2~5"_s, u"G2"_s), Name(u"../1"_s, u"G1"_s), Name(u"1~3"_s, u"G1"_s)});
        page->RenameSelected();
    }
    // In order: the item is a duplicate, the name has characters that a file name cannot have, and
    // the rename is done.
    EXPECT_EQ(prompts.Texts(), (QStringList{u"중복된 아이템이 있습니다."_s,
                                            u"파일 이름에 쓸 수 없는 글자가 있습니다. ( / \\ : )"_s, u"Ok Done."_s}));
    EXPECT_EQ(Titles(), (QStringList{u"1~3_G1"_s, u"2~5_G2"_s, u"All_TITLE"_s}));
    EXPECT_EQ(Rows(*page), (QStringList{u"G1 1~3"_s, u"G2 2~5"_s, u"TITLE All"_s}));
    // This is where the refused "../1_G1" would have landed, one level above the drawings.
    EXPECT_FALSE(FileExists(site.GetBuilding().GetFolder() + u"/mbf/1_G1.dxf"_s));
}

TEST_F(MemberDrawingsPage, TheTitleDrawingGoesOnlyAfterASecondYes)
{
    const auto page = Open();
    // Selects every row, the title drawing included. The No to the second question keeps only that
    // one, while G1 and G2 are deleted.
    Grid(*page).SelectRow(kAllRows);
    prompts.WillAnswer(Answer::Yes); // delete the selected
    prompts.WillAnswer(Answer::No);  // not the title
    page->DeleteSelected();
    EXPECT_EQ(Titles(), QStringList{u"All_TITLE"_s});
    EXPECT_EQ(Rows(*page), QStringList{u"TITLE All"_s});

    prompts.WillAnswer(Answer::Yes);
    prompts.WillAnswer(Answer::Yes);
    Grid(*page).SelectRow(kAllRows);
    page->DeleteSelected();
    EXPECT_TRUE(Titles().isEmpty());
    // With no drawing left, the preview has no file either.
    EXPECT_EQ(page->PreviewedFile(), std::nullopt);
}

TEST_F(MemberDrawingsPage, FindSelectsTheMarkInAnyCase)
{
    const auto page = Open();
    ModalScript script({[](QWidget& box) {
        Type(box, "value", u"g2"_s);
        Click(box, "ok");
    }});
    page->FindMark();
    // The preview follows the selection, so its file tells which row the search has found.
    EXPECT_EQ(QFileInfo(*page->PreviewedFile()).completeBaseName(), u"2~5_G2"_s);
}

TEST_F(MemberDrawingsPage, AnArchiveRoundTripsAndAHostileOneChangesNothing)
{
    const auto page = Open();
    const QString zip = site.GetFolder() + u"/drawings.zip"_s;
    prompts.WillChoose(zip);
    page->Export();
    ASSERT_TRUE(FileExists(zip));

    // The folder is emptied between export and import, so the rows found afterwards can only come
    // from the archive.
    prompts.WillAnswer(Answer::Yes);
    page->ClearAll();
    EXPECT_TRUE(Rows(*page).isEmpty());
    prompts.WillChoose(zip);
    page->Import(false);
    EXPECT_EQ(Rows(*page), (QStringList{u"G1 1"_s, u"G2 2~5"_s, u"TITLE All"_s}));

    // Our own writer refuses such a name; another program's need not.
    const QString hostilePath = site.GetFolder() + u"/hostile.zip"_s;
    QProcess python;
    // Python's zipfile keeps the entry name as given, so "../x_G9.dxf" points out of the folder it
    // is unpacked into. The archive path travels as an argument and needs no quoting inside the
    // script.
    python.start(PythonPath(), {u"-c"_s,
                                u"import sys, zipfile\n"
                                "with zipfile.ZipFile(sys.argv[1], 'w') as z:\n"
                                "    z.writestr('../x_G9.dxf', '0')\n"_s,
                                hostilePath});
    // The archive must be complete on disk before the page imports it.
    ASSERT_TRUE(python.waitForFinished());
    prompts.WillChoose(hostilePath);
    page->Import(false);
    EXPECT_EQ(prompts.Texts().back(), u"압축파일을 읽지 못했습니다."_s);
    // The drawings from before are all still there, so a refused archive does not cost the
    // existing files.
    EXPECT_EQ(Titles(), (QStringList{u"1_G1"_s, u"2~5_G2"_s, u"All_TITLE"_s}));
    EXPECT_FALSE(FileExists(GetMemberDrawingFolder(site.GetBuilding().GetFolder()) + u"/../x_G9.dxf"_s));
    EXPECT_FALSE(FileExists(site.GetBuilding().GetFolder() + u"/mbf/x_G9.dxf"_s));
}

TEST_F(MemberDrawingsPage, ZValuesAreResetOnlyWithoutUnsavedChangesAndAfterAYes)
{
    std::vector<int> asked;
    // The handler only records its calls, so an empty `asked` proves that the command has not run.
    ASSERT_TRUE(GetCommandTable().Register({kFlattenDrawingCommand, u"Z값 삭제하기"_s, 0, CommandNeed::None,
                                            [&](const CommandCall& call) { asked.push_back(call.param1); }}));
    // The command table outlives this test and the handler refers to the local `asked`, so it has
    // to go on every way out, a failed ASSERT included.
    const auto unregister = qScopeGuard([] { GetCommandTable().Unregister(kFlattenDrawingCommand); });
    // Opens a settings window on the drawings page and presses its extra button. With
    // `withChanges` it adds a girder page and types into it first, which gives the window an
    // unsaved change.
    const auto run = [&](bool withChanges) {
        COptionMainDlg sheet(u"DB설정"_s);
        sheet.startKey = u"1"_s;
        sheet.AddPage(u"1"_s, u"원도관리"_s, new CSetMbDwgDlg, {.data = &site.GetBuilding()});
        OptionPage* changed = withChanges ? new CSetRbGirderDlg : nullptr;
        if (changed)
            sheet.AddPage(u"2"_s, u"보"_s, changed, {.data = &site.GetBuilding()});
        ModalScript script({[&](QWidget& window) {
            auto* button = Find<QPushButton>(window, "secondExtra");
            EXPECT_TRUE(button->isVisible());
            EXPECT_EQ(button->text(), u"Z값 삭제하기"_s);
            if (changed)
                Type(*changed, "zShapeExtraCover", u"70"_s);
            Click(window, "secondExtra");
            // Agreeing to the reset closes the window by itself. In the other cases the step must
            // cancel it, or exec() would not return.
            if (window.isVisible())
                Click(window, "cancel");
        }});
        return sheet.exec();
    };
    prompts.WillAnswer(Answer::No); // keep the unsaved change on Cancel
    run(true);
    // The refusal asks to save first and run again; it comes before the question that Cancel
    // raises.
    EXPECT_EQ(prompts.Texts().front(), u"변경된 내용이 있습니다. 저장후 다시 실행하십시오"_s);
    // 0 means that no command is waiting.
    EXPECT_EQ(TakeFollowUpCommand(), 0);
    prompts.WillAnswer(Answer::No);
    run(false);
    EXPECT_EQ(TakeFollowUpCommand(), 0);
    prompts.WillAnswer(Answer::Yes);
    EXPECT_EQ(run(false), QDialog::Rejected);
    // Lets queued events run, so that a command posted by the page would have shown up in `asked`.
    QCoreApplication::processEvents();
    // The page asked; the command follows the settings window, once it has closed, without asking again.
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(TakeFollowUpCommand(), kFlattenDrawingCommand);
}

struct MemberDrawingsInCad : MemberDrawingsPage {
    TestCad cad;

    MemberDrawingsInCad()
    {
        MbGirderType g1;
        // The schedule holds G1 on floors 1~3, from which the name box can propose both parts once
        // the text G1 is clicked.
        g1.Reset(u"G1"_s, 1);
        g1.floors = FloorSet::FromText(u"1~3"_s);
        GetSchedules(site.GetBuilding().settings).girders.AddCopy(std::move(g1));
        // These two lines and the text lie between (-10, -10) and (1010, 510), the region the
        // tests cut; with the last line outside, a right cut holds three entities.
        cad.Add(drafter::Line{{0, 0}, {1000, 0}});
        cad.Add(drafter::Line{{0, 500}, {1000, 500}});
        cad.Add(drafter::Text{.text = u"G1"_s, .position = {100, 200}, .height = 50});
        cad.Add(drafter::Line{{5000, 0}, {6000, 0}}); // outside
    }

    static std::size_t EntitiesIn(const QString& path)
    {
        const drafter::LoadedDrawing loaded = drafter::LoadDrawing(path);
        // A file that cannot be loaded counts as 0 entities, so the comparison fails without
        // touching a null database.
        return loaded.database ? loaded.database->EntityCount() : 0;
    }
};

TEST_F(MemberDrawingsInCad, AddCutsTheRegionIntoADrawingNamedAfterTheGirderType)
{
    const auto page = Open();
    // No option sheet holds the page here, so the test makes this call itself; the preview window
    // is expected to exist after it.
    page->Shown(0);
    ASSERT_TRUE(cad.Plugin().preview);
    EXPECT_FALSE(cad.Plugin().preview->HasDrawing()); // its drawing is only a header
    const std::size_t before = cad.Db().EntityCount();
    // Two corners of the region, then a point on the text G1 placed at (100, 200), which gives the
    // mark. Escape ends the adding, which would otherwise go on to another region.
    cad.user.Click({-10, -10}).Click({1010, 510}).Click({110, 210}).Escape();
    {
        ModalScript script({[](QWidget& box) {
            EXPECT_EQ(TextOf(box, "value"), u"1~3"_s);
            EXPECT_EQ(TextOf(box, "secondPart"), u"G1"_s);
            Click(box, "ok");
        }});
        page->AddDrawings();
    }
    const std::optional<QString> written = folder.PathOf(u"1~3_G1"_s);
    ASSERT_TRUE(FileExists(*written));
    EXPECT_EQ(EntitiesIn(*written), 3u);
    EXPECT_EQ(page->PreviewedFile(), written);
    EXPECT_TRUE(cad.Plugin().preview->HasDrawing());
    CheckLooks(*cad.Plugin().preview, u"member_drawings_preview_window"_s);
    // Only the rectangle that marked the region stays behind.
    EXPECT_EQ(cad.Db().EntityCount(), before + 1);
}

TEST_F(MemberDrawingsInCad, ACancelledNameLeavesNoDrawingAndNothingInTheDrawing)
{
    const auto page = Open();
    const std::size_t before = cad.Db().EntityCount();
    // No Escape is queued here: cancelling the name box ends the adding.
    cad.user.Click({-10, -10}).Click({1010, 510}).Click({110, 210});
    {
        ModalScript script({Cancel()});
        page->AddDrawings();
    }
    EXPECT_EQ(Titles(), (QStringList{u"1_G1"_s, u"2~5_G2"_s, u"All_TITLE"_s}));
    // Unlike a finished cut, a cancelled one does not even leave the rectangle of its region.
    EXPECT_EQ(cad.Db().EntityCount(), before);
}

TEST_F(MemberDrawingsInCad, TheScheduleCutReplacesOlderDrawingsAndRefusesMarksThatAreNoFileName)
{
    // This text is no drawing, so the three entities counted later prove that the file was
    // replaced.
    Put(u"1_G1"_s, "older");
    Extents region;
    region.min = {-10, -10, 0};
    region.max = {1010, 510, 0};
    // A mark read from the drawing as "../G1" would put the drawing beside the folder.
    const std::vector<ScheduleCut> cuts = {{u"1_G1"_s, region}, {u"../1_G1"_s, region}};
    const CutReport report = cad.FromCommand([&] { return CutScheduleIntoDrawings(cad.link, cuts, folder); });
    // A refused title does not stop the others: one cut is written and the other is reported by
    // its title.
    EXPECT_EQ(report.written, 1);
    EXPECT_EQ(report.refused, QStringList{u"../1_G1"_s});
    EXPECT_EQ(EntitiesIn(*folder.PathOf(u"1_G1"_s)), 3u);
    EXPECT_FALSE(FileExists(site.GetBuilding().GetFolder() + u"/mbf/1_G1.dxf"_s));
    EXPECT_EQ(Titles(), (QStringList{u"1_G1"_s, u"2~5_G2"_s, u"All_TITLE"_s}));
}

TEST_F(MemberDrawingsInCad, TheScheduleCutKeepsTheOlderDrawingWhenTheNewOneCannotBeWritten)
{
    Put(u"1_G1"_s, "older");
    // A file where the drawings are written first leaves nowhere to write them.
    ASSERT_TRUE(WriteFileSafely(folder.Path() + u"/.writing"_s, QByteArray("in the way")));
    Extents region;
    region.min = {-10, -10, 0};
    region.max = {1010, 510, 0};
    const std::size_t before = cad.Db().EntityCount();
    const CutReport report =
        cad.FromCommand([&] { return CutScheduleIntoDrawings(cad.link, {{u"1_G1"_s, region}}, folder); });
    // The failure comes back in the report, with nothing written and the title among the refused.
    EXPECT_EQ(report.written, 0);
    EXPECT_EQ(report.refused, QStringList{u"1_G1"_s});
    // A new drawing is first written under ".writing" and only then takes the older one's place,
    // so a failed write leaves the old content byte for byte.
    EXPECT_EQ(ReadWholeFile(*folder.PathOf(u"1_G1"_s)), QByteArray("older"));
    // The failed cut must not leave any entity of its own in the CAD drawing either.
    EXPECT_EQ(cad.Db().EntityCount(), before);
}

TEST(MemberDrawingPreview, TheViewerProgramShowsTheDrawingsWhenTheOptionAsksForIt)
{
    QFrame area;
    area.resize(270, 180);
    Show(area);
    UcCadLink link;
    {
        // The block ends this preview before the second one uses the same area.
        MemberDrawingPreview preview(area);
        ASSERT_TRUE(preview.Start(link, true, ProgramPath(u"QoDraw"_s)));
        EXPECT_TRUE(preview.IsThroughViewer());
        // Finding the viewer's window below the area's token shows that it sits inside the area
        // and not on its own.
        EXPECT_NE(FindChildWindow(preview.AreaToken(), u"viewer225"_s), EndpointToken::None);
        const QTemporaryDir folder;
        drafter::Database drawing;
        drawing.Append({drafter::Line{{0, 0}, {1000, 500}}});
        const QString path = folder.filePath(u"1_G1.dxf"_s);
        // SaveDrawing returns a text that is empty on success.
        ASSERT_TRUE(drafter::SaveDrawing(drawing, path).isEmpty());
        EXPECT_TRUE(preview.Show(link, path));
        // No drawing is a valid thing to show, and the viewer goes on running until Stop.
        EXPECT_TRUE(preview.Show(link, std::nullopt));
        preview.Stop(link);
        EXPECT_FALSE(preview.IsThroughViewer());
    }
    // Without the viewer, and without a host, there is no preview at all.
    MemberDrawingPreview without(area);
    EXPECT_FALSE(without.Start(link, true, u"/nonexistent/QoDraw"_s));
}

} // namespace
} // namespace kestrane
