/*
 * Runs the wall list page in two settings: inside the scan wizard, fed from a scan session, and
 * alone, loaded from a building. The fixture registers the wall pages and builds wizards whose
 * scanned walls lie in the session's scratch building. The tests then check how the scan mode
 * shapes the page, how marks are picked at the drawing, and that drawing uses the page's own list.
 */
#include "dialogs/member-settings/lists/wall/wall_list_page.h"
#include "dialogs/member-settings/lists/wall/wall_list_pages.h"
#include "dialogs/member-settings/lists/schedule_commands.h"
#include "dialogs/schedule-scan/schedule_scan_session.h"
#include "dialogs/schedule-scan/schedule_services.h"
#include "dialogs/schedule-scan/schedule_scan_wizard.h"

#include "cadlink/cad_link.h"
#include "host/database/shapes.h"
#include "model/building_object.h"
#include "platform/strings.h"
#include "schedule/member_schedules.h"
#include "settings/drawing/drawing_environment.h"
#include "support/cad/test_cad.h"
#include "support/members/test_site.h"
#include "support/prompts/scripted_prompts.h"

#include <QCoreApplication>
#include <QPushButton>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

/// The scan of coloured wall boxes, whose marks the user sets at the drawing.
constexpr int kBoxScanMode = WallListPage::kMarksAtCadFormat - 1;

// Gives a type with one default rebar entry for floors 1 to 3, enough for the page to list it. An
// empty mark stands for a wall whose mark is still to be set.
MbWallType Wall(const QString& mark)
{
    MbWallType type;
    type.Reset(mark);
    MbWallRebar entry;
    entry.InitDefault();
    entry.SetFloorRange(1, 3);
    type.rebars = {entry};
    return type;
}

class WallPageInWizardTest : public testing::Test {
protected:
    // Registration comes before a test opens a wizard, because the tests expect the wizard's page
    // to be a `WallListPage`.
    WallPageInWizardTest() { RegisterWallListPages(); }

    // The scanned type goes into the session's scratch settings, while `building` is only named as
    // the target. The session is moved into the wizard, so it must be filled before that. `link`
    // is passed by reference and is declared before the wizard in each test, so it outlives it.
    std::unique_ptr<CSetMbListScanDlg> OpenWizard(UcCadLink& link, int mode, MbWallType scanned)
    {
        auto session = std::make_unique<ScheduleScanSession>(MemberKind::Wall, mode, building);
        GetSchedules(session->Scratch().settings).walls.AddCopy(scanned);
        return std::make_unique<CSetMbListScanDlg>(std::move(session), link,
                                                   ScanStart{.kind = MemberKind::Wall, .mode = mode, .target = &building});
    }

    TestSite site;
    // Refers into `site`, so it has to be declared after it.
    BuildingObject& building = site.GetBuilding();
    ScriptedPrompts prompts;
};

TEST_F(WallPageInWizardTest, TheWizardShowsItsWallsOnTheWallPageInItsScanFormat)
{
    UcCadLink link;
    for (const int mode : {0, kBoxScanMode}) {
        auto wizard = OpenWizard(link, mode, Wall(u"W7"_s));
        auto* page = dynamic_cast<WallListPage*>(wizard->Page());
        ASSERT_NE(page, nullptr) << mode;
        // Formats count from one where modes count from zero: mode 0 gives format 1, and
        // `kBoxScanMode` gives `kMarksAtCadFormat`.
        EXPECT_EQ(page->scanFormat, mode + 1);
        EXPECT_TRUE(page->floorsReversed);
        EXPECT_EQ(page->TypeCountOfList(), 1);
        // Row 0 holds the headings, so the single scanned type stands in row 1.
        EXPECT_EQ(page->Grid().GetItemText(1, 1), u"W7"_s);
        // Qt reports a child of a hidden window as not visible, so without this the checks for
        // hidden buttons would pass for the wrong reason.
        wizard->show();
        // The settings window's schedule commands are not the wizard's.
        EXPECT_FALSE(page->findChild<QPushButton*>("scanButton")->isVisible());
        EXPECT_FALSE(page->findChild<QPushButton*>("outputButton")->isVisible());
        EXPECT_EQ(page->findChild<QPushButton*>("marksAtCadButton")->isVisible(), mode == kBoxScanMode);
        wizard->hide();
    }
}

TEST_F(WallPageInWizardTest, WallsByHandStartWithTheImportOfAWorkbook)
{
    UcCadLink link;
    auto wizard = OpenWizard(link, kWallsByHand, Wall(u"W1"_s));
    wizard->show();
    // Lets work queued by showing the wizard run, so that the file prompt has been asked for by
    // the time it is counted.
    QCoreApplication::processEvents();
    ASSERT_EQ(prompts.FilePrompts().size(), 1u);
    // Cancelled, the import leaves the list.
    EXPECT_EQ(wizard->Page()->TypeCountOfList(), 1);
}

TEST_F(WallPageInWizardTest, MarksAtCadTakeThePickedTextForTheTypeWhoseMarkCellHoldsThePoint)
{
    test::TestCad cad;
    // The blanks around the mark are deliberate: the page has to store "W12" without them.
    cad.Add(drafter::Text{.text = u" W12 "_s, .position = {5000, 5000, 0}, .height = 100});
    MbWallType scanned = Wall(QString());
    // The type's mark cell spans 0 to 1000 both ways, which is what ties a clicked point to this
    // type.
    scanned.sourceCells.Add(SourceCell{{}, CellRect{{0, 1000}, {1000, 0}}});
    auto wizard = OpenWizard(cad.link, kBoxScanMode, scanned);
    auto* page = dynamic_cast<WallListPage*>(wizard->Page());
    ASSERT_NE(page, nullptr);
    // Counted after the text was added, so the later difference comes from the marking alone.
    const int before = static_cast<int>(cad.Db().Entities().size());
    // The first click, at 500,500, lies inside the mark cell and chooses the type. The second
    // lands 10 and 40 units from the text's position, within its height of 100, and picks it.
    // Enter ends the picking.
    cad.user.Click({500, 500}).Click({5010, 5040}).Enter();
    cad.InCommand([&] { page->SetMarksInCad(cad.link); });
    cad.Settle();
    EXPECT_EQ(page->GetList()[0].mark, u"W12"_s);
    EXPECT_TRUE(page->IsModified());
    // The temporary cells are gone, the marked cell stays.
    EXPECT_EQ(static_cast<int>(cad.Db().Entities().size()), before + 1);
}

TEST_F(WallPageInWizardTest, TheWallPageDrawsTheScheduleOfTheListItEdits)
{
    DrawingEnvironment environment;
    DrawingEnvironment* previous = InstallDrawingEnvironment(&environment);
    GetSchedules(building.settings).walls.AddCopy(Wall(u"W3"_s));
    WallListPage page;
    page.Load(&building, 0);
    // With the building's list empty, "W3" can reach the drawing only from the copy made by
    // `Load`.
    GetSchedules(building.settings).walls.Clear();

    RegisterScheduleServices();
    test::TestCad cad;
    cad.user.Click({0, 0});
    ASSERT_TRUE(cad.FromCommand([&] { return GetScheduleServices().drawTable(cad.link, MemberKind::Wall, page); }));
    QStringList drawn;
    for (const drafter::ObjectId id : cad.Db().Entities())
        if (const auto* text = cad.Db().FindShape<drafter::Text>(id))
            drawn.append(text->text);
    EXPECT_TRUE(drawn.contains(u"W3"_s)) << drawn.join(u'|').toStdString();
    InstallDrawingEnvironment(previous);
}

} // namespace
} // namespace kestrane
