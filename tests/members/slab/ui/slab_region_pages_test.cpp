// The region and level pages of the slab window through the real host: regions recognised, added, named,
// banded, reordered and deleted, their levels set, and their selection shown in the drawing.
#include "dialogs/member-settings/lists/slab/slab_list_page.h"
#include "dialogs/member-settings/lists/slab/slab_list_pages.h"
#include "members/slab/ui/slab_level_page.h"
#include "members/slab/ui/slab_region_grid.h"
#include "members/slab/ui/slab_region_page.h"
#include "members/slab/ui/slab_window.h"

#include "cadlink/draw_requests.h"
#include "cadlink/read_requests.h"
#include "core/app_core.h"
#include "members/slab/slab_fixture.h"
#include "members/slab/slab_framing.h"
#include "model/building_object.h"
#include "model/member_drawing.h"
#include "model/member_link.h"
#include "model/project_object.h"
#include "plugin/command_window.h"
#include "records/link_modes.h"
#include "support/cad/test_cad.h"
#include "support/host/drawing_picture.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "widgets/application_services.h"
#include "widgets/windows/message_boxes.h"

#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace test;

// The colour that the tests expect on the drawn outline or inner figure of a selected region, as
// read back by ColorOf.
constexpr int kHighlightColor = 6;
// The colour of the inner arrow when its region is not selected.
constexpr int kArrowColor = 11;

// Builds a step for a modal script that picks a menu entry with a real mouse click, so the menu
// closes and reports the choice as it would for a user. The window it gets has to be a QMenu, as
// the cast is unchecked.
ModalScript::Step ChooseMenuEntry(const QString& entry)
{
    return [entry](QWidget& window) {
        auto& menu = static_cast<QMenu&>(window);
        for (QAction* action : menu.actions())
            if (action->text() == entry && action->isEnabled()) {
                QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(action).center());
                // The click has ended the menu, so its actions are not walked any further.
                return;
            }
        // Without a matching enabled entry the menu is closed, so that the call that opened it
        // returns and the test fails on its own checks instead of waiting.
        menu.close();
    };
}

/// The menu's entries, then closes it.
ModalScript::Step ReadMenu(QStringList& entries)
{
    // The list is captured by reference and has to outlive the step. Entries are appended,
    // headings included, so callers start with an empty list.
    return [&entries](QWidget& window) {
        for (QAction* action : static_cast<QMenu&>(window).actions())
            entries << action->text();
        window.close();
    };
}

// Answers a box that has a line edit, using the first one found. If there is none, the assertion
// ends the step before OK is pressed.
ModalScript::Step TypeAndOk(const QString& text)
{
    return [text](QWidget& window) {
        auto* edit = window.findChild<QLineEdit*>();
        ASSERT_TRUE(edit);
        edit->setText(text);
        Click(window, "ok");
    };
}

// Wraps one region for SelectRegionRows, which takes a list.
CSlabRegionPtrArray Only(CSlabRegion* region)
{
    CSlabRegionPtrArray one;
    one.push_back(region);
    return one;
}

/// The core comes first, so that the fixture's project is the current one, and the host after it, so that
/// its link is the current one. The window stands over the host.
struct SlabPagesTest : testing::Test, ApplicationServices {
    CAppCore core{RunMode::Temporary, 0};
    SlabSite fixture;
    TestCad cad;
    ScriptedPrompts prompts;
    // The services that were installed earlier, kept so that the destructor can put them back.
    ApplicationServices* before = nullptr;
    // Initialised from the fixture, so it has to stay declared after it, and stored below has to
    // stay after this one.
    Rb4Slab& rebar = fixture.AddSlab();
    // The floor's own slab. Tests fill it before Open; the window then edits a copy, which slab()
    // returns, so results are read there and not here.
    Qo4Slab& stored = SlabOf(rebar);
    CRb4SlabDlg* window = nullptr;

    SlabPagesTest()
    {
        theCore = &core;
        cad.LogIn();
        // The core places the window over the host that its own link finds; the pages talk through the
        // host's link, which is the current one.
        core.GetLink().Bind(cad.link.GetCadFrame(), BindMode::Quiet);
        // From here on the program asks this object for its services, and the two overrides below
        // pass such requests to the test host.
        before = InstallServices(this);
        RegisterSlabRegionPage();
        RegisterSlabLevelPage();
    }
    ~SlabPagesTest() override
    {
        // The window closes while the services, the host and the core are still there. The
        // services go back next, so that no pointer to this object remains installed, and theCore
        // is cleared last.
        CRb4SlabDlg::CloseWindow();
        InstallServices(before);
        theCore = nullptr;
    }

    bool IsInCadContext() override { return cad.link.inCadCommand; }
    // Runs the step through the host's InCommand, the same way in which a test draws through the
    // link.
    void RequestCadContext(std::function<void()> step) override { cad.InCommand(step); }

    /// Opens the window on the stored slab, on page `page`.
    void Open(SlabPage page)
    {
        // Regions have to be in the stored slab by now. The assertion leaves only this helper, so
        // a test would still go on after a failed opening.
        window = CRb4SlabDlg::Open(&rebar, Placement::OverCad);
        ASSERT_TRUE(window);
        window->ShowPage(page);
    }
    // The slab being edited in the window; needs Open first, as do the page accessors and
    // modified().
    Qo4Slab& slab() { return window->EditSlab(); }
    // Works while another page is shown, which lets a test of the level page check the selection
    // here.
    CRb4SlabSub2Dlg& Regions() { return static_cast<CRb4SlabSub2Dlg&>(*window->GetPage(SlabPage::Regions)); }
    CRb4SlabSub3Dlg& Levels() { return static_cast<CRb4SlabSub3Dlg&>(*window->GetPage(SlabPage::Levels)); }
    bool modified() const { return window->IsModified(); }

    // The name has to be a grid inside the given page, such as regionGrid or levelGrid, because
    // the result is used without a check.
    SlabRegionGrid& GridOf(QWidget& page, const char* name)
    {
        return *page.findChild<SlabRegionGrid*>(QString::fromLatin1(name));
    }

    // Number, mark and a third column that depends on the page: a letter on the region page, the
    // level on the level page. Rows count from 1, so Row(grid, 2) belongs to slab()[1].
    QStringList Row(SlabRegionGrid& grid, int row)
    {
        return {grid.GetItemText(row, 0), grid.GetItemText(row, 1), grid.GetItemText(row, 2)};
    }

    // Reads the colour back from the drawing rather than from the region. It gives -1 when nothing
    // can be read, which is how a test sees that an entity has been erased.
    int ColorOf(UcEntId id)
    {
        std::optional<UcEntList> read = ReadEnts(cad.link, std::span(&id, 1));
        return read && !read->IsEmpty() ? (*read)[0].color : -1;
    }

    // Tests compare this with a count taken earlier instead of with zero, so that whatever the
    // layer already holds does not matter. Layer names are matched without regard to case.
    int CountOnTemporaryLayer()
    {
        int count = 0;
        for (const auto id : cad.Db().Entities())
            if (cad.Db().Find(id)->properties.layer.compare(kTemporaryLayer, Qt::CaseInsensitive) == 0)
                ++count;
        return count;
    }

    // Puts the outline straight into the drawing database, one vertex per point and without
    // repeating the first point at the end.
    void AddClosedPolyline(const PointList& points)
    {
        drafter::Polyline outline;
        for (const UcPoint& p : points)
            outline.vertices.push_back({.point = p});
        cad.Db().Append(drafter::Entity{outline});
    }

    // Sends an empty line to the host, which repeats the last command, and lets it finish before
    // the test looks at the result.
    void Enter()
    {
        cad.Type(u"\n"_s);
        cad.Settle();
    }

};

TEST_F(SlabPagesTest, TheScanGivesOneRowForThePanelAndTheListModeFollows)
{
    DrawPanelFraming(cad, fixture);
    Open(SlabPage::Regions);
    CRb4SlabSub2Dlg& page = Regions();
    EXPECT_TRUE(Find<QWidget>(page, "autoScan")->isVisible()) << "scan mode while the slab has no region";
    EXPECT_FALSE(GridOf(page, "regionGrid").isVisible());
    CheckLooks(*window, u"slab_window_regions_scan"_s);

    // The user's input is queued before the click, since the scan asks for it while it runs: two
    // corners of a selection window around the framing, then Enter to accept.
    cad.user.Click({-1000, -1000}).Click({7400, 5400}).Enter();
    Click(page, "autoScan");
    SlabRegionGrid& grid = GridOf(page, "regionGrid");
    ASSERT_EQ(grid.GetRegionCount(), 1);
    // The scan took the mark from the drawing, and the third column follows from the type with
    // that mark.
    EXPECT_EQ(Row(grid, 1), (QStringList{u"1"_s, u"S1"_s, u"E"_s}));
    EXPECT_TRUE(modified());
    EXPECT_TRUE(grid.isVisible());
    EXPECT_FALSE(Find<QWidget>(page, "autoScan")->isVisible());
    CSlabRegion& region = *slab()[0];
    EXPECT_EQ(ColorOf(region.GetHandle(SlabRegionEntity::Outline)), kHighlightColor) << "added, selected";
    CheckLooks(*window, u"slab_window_regions_list"_s);
    drafter::test::SaveDrawingPicture(cad.Db(), u"slab_regions_scanned"_s);

    // Nothing selected: the region shows its own colours, the arrow of a type without cut-offs in 11.
    page.SelectRegionRows({}, true);
    // With the selection gone, the arrow goes back from the highlight colour to its own.
    EXPECT_EQ(ColorOf(region.GetHandle(SlabRegionEntity::Inner)), kArrowColor);
    EXPECT_NE(ColorOf(region.GetHandle(SlabRegionEntity::Outline)), kHighlightColor);
}

TEST_F(SlabPagesTest, EscapeAtTheScansSelectionAddsNothingAndLeavesNothingDrawn)
{
    DrawPanelFraming(cad, fixture);
    Open(SlabPage::Regions);
    CRb4SlabSub2Dlg& page = Regions();
    // Both counts are taken after the window has opened, so anything extra at the end could only
    // come from the scan.
    const int temporary = CountOnTemporaryLayer();
    const std::size_t entities = cad.Db().Entities().size();
    // One corner, then Escape, so the scan is given up in the middle of its selection.
    cad.user.Click({-1000, -1000}).Escape();
    Click(page, "autoScan");
    EXPECT_TRUE(slab().IsEmpty());
    EXPECT_EQ(CountOnTemporaryLayer(), temporary);
    EXPECT_EQ(cad.Db().Entities().size(), entities);
    EXPECT_FALSE(modified());
    EXPECT_TRUE(Find<QWidget>(page, "autoScan")->isVisible()) << "still in scan mode";
}

TEST_F(SlabPagesTest, AddRectAsksTheMarkRefusesUnknownOnesAndRepeatsOnEnterUntilEscape)
{
    stored.AddRegion(SlabSite::Box(0, 0, 6000, 4000), u"S1"_s);
    // Faces beside the region, and faces inside it.
    for (const double y : {0.0, 2000.0})
        cad.Db().Append(drafter::Entity{drafter::Line{{7000, y}, {9000, y}}});
    for (const double y : {1000.0, 3000.0})
        cad.Db().Append(drafter::Entity{drafter::Line{{4000, y}, {5000, y}}});
    Open(SlabPage::Regions);
    CRb4SlabSub2Dlg& page = Regions();
    SlabRegionGrid& grid = GridOf(page, "regionGrid");

    // Escape at the second face adds and draws nothing, and leaves nothing on the temporary layer.
    const int temporary = CountOnTemporaryLayer();
    // The first face is picked and the second is not, so the command stops halfway through the
    // rectangle.
    cad.user.Click({8000, 0}).Escape();
    Click(page, "addRect");
    EXPECT_EQ(slab().GetCount(), 1);
    EXPECT_EQ(CountOnTemporaryLayer(), temporary);
    EXPECT_FALSE(modified());

    // An unknown mark: notice 1, nothing added.
    cad.user.Click({8000, 0}).Click({8000, 2000}).Type(u"i"_s).Type(u"X9"_s);
    Click(page, "addRect");
    EXPECT_EQ(slab().GetCount(), 1);
    ASSERT_FALSE(prompts.Texts().isEmpty());
    EXPECT_TRUE(prompts.Texts().back().contains(u"부재를 DB에서 읽을 수 없습니다."_s))
        << prompts.Texts().back().toStdString();
    EXPECT_TRUE(prompts.Texts().back().contains(u"X9"_s));
    const QString floorName = GetCurrentBuilding()->GetFloorName(SlabSite::kFloor, true);
    // An empty name would be contained in any text, so the check below would prove nothing without
    // this one.
    ASSERT_FALSE(floorName.isEmpty());
    EXPECT_TRUE(prompts.Texts().back().contains(floorName)) << "the notice names the slab's floor";

    // Enter runs it again: a rectangle over the first region is asked about, and No adds nothing.
    cad.user.Click({4500, 1000}).Click({4500, 3000});
    prompts.WillAnswer(Answer::No);
    Enter();
    EXPECT_EQ(slab().GetCount(), 1);
    EXPECT_TRUE(prompts.Texts().back().contains(u"슬라브 영역이 겹칩니다."_s));

    // Again, with a mark typed: the region is added, listed and drawn.
    cad.user.Click({8000, 0}).Click({8000, 2000}).Type(u"i"_s).Type(u"S2"_s);
    Enter();
    ASSERT_EQ(slab().GetCount(), 2);
    EXPECT_EQ(Row(grid, 2), (QStringList{u"2"_s, u"S2"_s, u"A"_s}));
    // The rectangle takes its width from the lines, starting at 7000, and its height from the
    // distance between them.
    const Extents box = GetExtents(slab()[1]->GetOutlinePoints());
    EXPECT_NEAR(box.min.x, 7000, 1e-6);
    EXPECT_NEAR(box.max.y, 2000, 1e-6);
    EXPECT_FALSE(slab()[1]->GetHandle(SlabRegionEntity::Outline).IsNone());
    EXPECT_TRUE(modified());

    // Escape in the host ends the repeat: Enter then starts nothing.
    cad.Plugin().KeyFilter(Qt::Key_Escape);
    cad.Type(QString(drafter::kEscape));
    // The picks below repeat a rectangle that region 2 already fills. A repeat that still ran
    // could end in a question with the region count unchanged, so the messages are counted too.
    const std::size_t told = prompts.Messages().size();
    cad.user.Click({8000, 0}).Click({8000, 2000}).Type(u"i"_s).Type(u"S2"_s);
    Enter();
    EXPECT_EQ(slab().GetCount(), 2);
    EXPECT_EQ(prompts.Messages().size(), told);
}

TEST_F(SlabPagesTest, ADeckThatIsNotFourSidedIsRefused)
{
    MbSlabType& deck = fixture.AddType(u"D1"_s, kDeckLetter);
    Open(SlabPage::Regions);
    CRb4SlabSub2Dlg& page = Regions();
    Click(page, "scanMode"); // off: the list mode, whose buttons add regions by hand
    // An L shape with six corners, so only its number of sides stands in the way of the deck.
    for (const UcPoint& p : PointList{{0, 0}, {6000, 0}, {6000, 2000}, {3000, 2000}, {3000, 4000}, {0, 4000}})
        cad.user.Click(p);
    // "c" ends the outline, and "i" with the deck's mark answers the request for a mark.
    cad.user.Type(u"c"_s).Type(u"i"_s).Type(deck.mark);
    Click(page, "addPoly");
    EXPECT_TRUE(slab().IsEmpty());
    ASSERT_FALSE(prompts.Texts().isEmpty());
    EXPECT_EQ(prompts.Texts().back(), u"데크 슬라브는 4변형 이어야 합니다."_s);
}

TEST_F(SlabPagesTest, RenameProposesTheCommonMarkAndRewritesTypeAndFigure)
{
    stored.AddRegion(SlabSite::Box(0, 0, 6000, 4000), u"S2"_s);
    stored.AddRegion(SlabSite::Box(6400, 0, 12400, 4000), u"S1"_s);
    Open(SlabPage::Regions);
    CRb4SlabSub2Dlg& page = Regions();
    SlabRegionGrid& grid = GridOf(page, "regionGrid");

    // Starts as a dash, so that an empty proposal can be told from a step that never ran.
    QString proposed = u"-"_s;
    {
        const ModalScript script({[&](QWidget& box) {
            proposed = box.findChild<QLineEdit*>()->text();
            box.close();
        }});
        Click(page, "rename");
    }
    EXPECT_EQ(proposed, QString()) << "the marks differ";

    // With a single region selected there is one common mark, and it is proposed.
    page.SelectRegionRows(Only(slab()[0]), false);
    {
        // The first box gets an unknown mark and the second a valid one. Two steps are needed
        // because the box opens again after the notice.
        const ModalScript script({[&](QWidget& box) {
                                      proposed = box.findChild<QLineEdit*>()->text();
                                      box.findChild<QLineEdit*>()->setText(u"X9"_s);
                                      Click(box, "ok");
                                  },
                                  TypeAndOk(u"S1"_s)});
        Click(page, "rename");
    }
    EXPECT_EQ(proposed, u"S2"_s);
    EXPECT_TRUE(prompts.Texts().back().contains(u"X9"_s)) << "an unknown mark is told and asked again";
    EXPECT_EQ(slab()[0]->typeMark, u"S1"_s);
    // The type number follows the new mark; S2 had a cut-off rectangle, which the region loses
    // with this change.
    EXPECT_EQ(slab()[0]->standardType, 5);
    EXPECT_FALSE(slab()[0]->HasCutoffRect()) << "type 5 has none";
    EXPECT_EQ(Row(grid, 1), (QStringList{u"1"_s, u"S1"_s, u"E"_s}));
    EXPECT_EQ(ColorOf(slab()[0]->GetHandle(SlabRegionEntity::Inner)), kHighlightColor)
        << "drawn again, as an arrow";
    EXPECT_TRUE(modified());
}

TEST_F(SlabPagesTest, BandValuesFromTheZoneDialogNarrowTheCutoffRectangle)
{
    stored.AddRegion(SlabSite::Box(0, 0, 6000, 4000), u"S2"_s);
    Open(SlabPage::Regions);
    CRb4SlabSub2Dlg& page = Regions();
    {
        const ModalScript script({[](QWidget& dialog) {
            Click(dialog, "xThreeTenths");
            Click(dialog, "ok");
        }});
        Click(page, "cutoffValues");
    }
    const CSlabRegion& region = *slab()[0];
    // Only the x ratio was changed in the dialog; the other two keep their values.
    EXPECT_NEAR(region.ratios.x, 0.3, 1e-9);
    EXPECT_NEAR(region.ratios.y, 0.25, 1e-9);
    EXPECT_NEAR(region.ratios.z, 1, 1e-9);
    const Extents cutoff = GetExtents(region.GetCutoffOutline());
    // The numbers fit bands measured on the 4000 side of the 6000 by 4000 region: 0.25 gives 1000
    // at both ends, 6000 - 2000 = 4000, and 0.3 gives 1200 above and below, 4000 - 2400 = 1600.
    EXPECT_NEAR(cutoff.Width(), 4000, 1e-6);
    EXPECT_NEAR(cutoff.Height(), 1600, 1e-6);
    // The region and its drawing are separate, so the figure is read back from the host as well.
    const std::optional<UcEntList> drawn =
        ReadEnts(cad.link, std::array{region.GetHandle(SlabRegionEntity::Inner)});
    ASSERT_TRUE(drawn && !drawn->IsEmpty()) << "the narrower rectangle is drawn";
    EXPECT_NEAR(GetExtents((*drawn)[0].points).Height(), 1600, 1e-6);
    EXPECT_TRUE(modified());
}

TEST_F(SlabPagesTest, RegionsMoveInTheListButNotPastItsEnds)
{
    for (const double x : {0.0, 6400.0, 12800.0})
        stored.AddRegion(SlabSite::Box(x, 0, x + 6000, 4000), x == 0 ? u"S1"_s : u"S2"_s);
    Open(SlabPage::Regions);
    CRb4SlabSub2Dlg& page = Regions();
    // Kept as a pointer, because reordering moves the same region object within the list and does
    // not make a new one.
    CSlabRegion* first = slab()[0];
    SlabRegionGrid& grid = GridOf(page, "regionGrid");
    page.SelectRegionRows(Only(first), false);
    // The region is already at the top, so this has no effect and must not mark the slab as
    // modified.
    Click(page, "up");
    EXPECT_EQ(slab()[0], first);
    EXPECT_FALSE(modified());
    Click(page, "down");
    EXPECT_EQ(slab()[1], first);
    EXPECT_EQ(Row(grid, 2), (QStringList{u"2"_s, u"S1"_s, u"E"_s}));
    EXPECT_EQ(Row(grid, 1)[1], u"S2"_s);
    EXPECT_EQ(grid.GetSelectedRegions()[0], first) << "the moved region stays selected";
    EXPECT_TRUE(modified());
}

TEST_F(SlabPagesTest, DeleteAsksAndClearOfAnEmptyGridOnlyReturnsToScanMode)
{
    stored.AddRegion(SlabSite::Box(0, 0, 6000, 4000), u"S1"_s);
    stored.AddRegion(SlabSite::Box(6400, 0, 12400, 4000), u"S2"_s);
    Open(SlabPage::Regions);
    CRb4SlabSub2Dlg& page = Regions();
    SlabRegionGrid& grid = GridOf(page, "regionGrid");
    // The handle is copied now, since the region that holds it is gone after the delete.
    const UcEntId outline = slab()[0]->GetHandle(SlabRegionEntity::Outline);
    ASSERT_FALSE(outline.IsNone()) << "the window drew the regions";
    page.SelectRegionRows(Only(slab()[0]), false);
    prompts.WillAnswer(Answer::Yes);
    Click(page, "delete");
    ASSERT_EQ(slab().GetCount(), 1);
    EXPECT_EQ(slab()[0]->typeMark, u"S2"_s);
    EXPECT_EQ(Row(grid, 1), (QStringList{u"1"_s, u"S2"_s, u"A"_s})) << "renumbered";
    EXPECT_EQ(ColorOf(outline), -1) << "its drawing is erased";

    prompts.WillAnswer(Answer::Yes);
    Click(page, "clear");
    EXPECT_TRUE(slab().IsEmpty());
    EXPECT_TRUE(Find<QWidget>(page, "autoScan")->isVisible());
    const std::size_t asked = prompts.Messages().size();
    // Clearing has switched the page back to scan mode, so this click turns that off and shows the
    // empty list.
    Click(page, "scanMode");
    EXPECT_FALSE(Find<QWidget>(page, "autoScan")->isVisible());
    Click(page, "clear");
    EXPECT_EQ(prompts.Messages().size(), asked) << "nothing to ask on an empty grid";
    EXPECT_TRUE(Find<QWidget>(page, "autoScan")->isVisible());
}

TEST_F(SlabPagesTest, TheMainDirectionTurnsOnlyARegionWithoutBands)
{
    stored.AddRegion(SlabSite::Box(0, 0, 6000, 4000), u"S1"_s);     // type 5: an arrow, no bands
    stored.AddRegion(SlabSite::Box(6400, 0, 12400, 4000), u"S2"_s); // a cut-off rectangle
    Open(SlabPage::Regions);
    CRb4SlabSub2Dlg& page = Regions();
    // Two points up through the first region.
    cad.user.Click({3000, 1000}).Click({3000, 3000});
    Click(page, "direction");
    EXPECT_NEAR(slab()[0]->mainAngle, kPi / 2, 1e-9);
    EXPECT_TRUE(modified());
    EXPECT_EQ(GridOf(page, "regionGrid").GetSelectedRegions()[0], slab()[0]);
    EXPECT_TRUE(prompts.Texts().isEmpty());

    // The same upward direction inside the second region, x 6400 to 12400. Its type has bands, so
    // the angle stays at 0 and a notice says why.
    cad.user.Click({9400, 1000}).Click({9400, 3000});
    Click(page, "direction");
    EXPECT_NEAR(slab()[1]->mainAngle, 0, 1e-9);
    ASSERT_FALSE(prompts.Texts().isEmpty());
    EXPECT_EQ(prompts.Texts().back(), u"구간대가 있는 슬라브 타입니다."_s);
}

TEST_F(SlabPagesTest, ARegionPickedInTheHostIsDeletedAfterTheQuestion)
{
    stored.AddRegion(SlabSite::Box(0, 0, 6000, 4000), u"S1"_s);
    stored.AddRegion(SlabSite::Box(6400, 0, 12400, 4000), u"S2"_s);
    Open(SlabPage::Regions);
    // The point lies inside the second region only, which covers x 6400 to 12400.
    cad.user.Click({9000, 2000});
    prompts.WillAnswer(Answer::Yes);
    Click(Regions(), "deleteAtScreen");
    cad.Settle(); // the delete runs once the pick has ended
    ASSERT_EQ(slab().GetCount(), 1);
    EXPECT_EQ(slab()[0]->typeMark, u"S1"_s);
    EXPECT_EQ(prompts.Texts().back(), u"선택된 아이템을 삭제합니다."_s);
}

TEST_F(SlabPagesTest, AScanWithoutMarksLeavesAreasThatADragWithTheFixedMarkTurnsIntoRegions)
{
    // The same framing as in the first scan test, but drawn without the slab marks.
    DrawPanelFraming(cad, fixture, false);
    Open(SlabPage::Regions);
    CRb4SlabSub2Dlg& page = Regions();
    cad.user.Click({-1000, -1000}).Click({7400, 5400}).Enter();
    Click(page, "autoScan");
    EXPECT_TRUE(slab().IsEmpty()) << "no mark names the area";
    EXPECT_TRUE(Find<QWidget>(page, "multiDrag")->isEnabled()) << "but the area is kept for a drag";

    Click(page, "useFixedMark");
    EXPECT_EQ(Find<QLineEdit>(page, "fixedMark")->text(), u"S1"_s);
    // The drag runs from x = 1000 to 5000, inside the kept area.
    cad.user.Click({1000, 2000}).Click({5000, 2000});
    Click(page, "multiDrag");
    ASSERT_EQ(slab().GetCount(), 1);
    EXPECT_EQ(slab()[0]->typeMark, u"S1"_s);
    // The region takes the whole outline of the area, up to x = 6000, and not just the stretch
    // covered by the drag.
    EXPECT_NEAR(GetExtents(slab()[0]->GetOutlinePoints()).max.x, 6000, 1e-6);
    EXPECT_EQ(Row(GridOf(page, "regionGrid"), 1), (QStringList{u"1"_s, u"S1"_s, u"E"_s}));
    EXPECT_TRUE(modified());
}

TEST_F(SlabPagesTest, AddMultiTakesTheClosedPolylinesThatHoldASlabMark)
{
    AddClosedPolyline(SlabSite::Box(0, 0, 6000, 4000));
    AddClosedPolyline(SlabSite::Box(6400, 0, 12400, 4000));
    AddClosedPolyline(SlabSite::Box(12800, 0, 18800, 4000)); // no mark inside
    // Drawing through the link is done inside a host command. The first text falls in the first
    // outline and the second in the second outline.
    cad.InCommand([&] {
        UcEntList marks;
        marks.AddText(u"S2"_s, {3000, 2000}, 300, 5, 0, u"Standard"_s);
        marks.AddText(u"S1"_s, {9400, 2000}, 300, 5, 0, u"Standard"_s);
        ASSERT_TRUE(DrawEntList(cad.link, marks));
    });
    Open(SlabPage::Regions);
    CRb4SlabSub2Dlg& page = Regions();
    Click(page, "scanMode");
    // The selection window covers all three outlines, so the third is left out because it has no
    // mark and not because it was missed.
    cad.user.Click({-1000, -1000}).Click({19000, 5000}).Enter();
    Click(page, "addMulti");
    ASSERT_EQ(slab().GetCount(), 2);
    std::vector<QString> marks{slab()[0]->typeMark, slab()[1]->typeMark};
    // Sorted, because the test does not depend on the order in which the outlines are found.
    std::ranges::sort(marks);
    EXPECT_EQ(marks, (std::vector<QString>{u"S1"_s, u"S2"_s}));
    EXPECT_EQ(GridOf(page, "regionGrid").GetRegionCount(), 2);
    EXPECT_TRUE(modified());
}

TEST_F(SlabPagesTest, PickedSupportedSidesTurnTheRegionAlongThem)
{
    stored.AddRegion(SlabSite::Box(0, 0, 6000, 4000), u"S2"_s);
    // Faces along the two short sides, at x = 0 and x = 6000, for the user to pick.
    cad.Db().Append(drafter::Entity{drafter::Line{{0, 0}, {0, 4000}}});
    cad.Db().Append(drafter::Entity{drafter::Line{{6000, 0}, {6000, 4000}}});
    Open(SlabPage::Regions);
    // The short sides as the supported ones, then Escape at the next face.
    cad.user.Click({0, 2000}).Click({6000, 2000}).Escape();
    Click(Regions(), "cutoffSides");
    const CSlabRegion& region = *slab()[0];
    // The sine is 1 for a quarter turn, and full turns added to the angle would not matter.
    EXPECT_NEAR(std::sin(region.mainAngle), 1, 1e-9) << "along the picked sides";
    EXPECT_TRUE(region.HasCutoffRect());
    EXPECT_TRUE(modified());
    EXPECT_TRUE(prompts.Texts().isEmpty());
}

TEST_F(SlabPagesTest, TheLevelPageListsDistinctValuesAndStoresWholeMillimetres)
{
    // The levels are 0, -50 and 0, so one value is shared by two regions and should be listed
    // once.
    stored.AddRegion(SlabSite::Box(0, 0, 6000, 4000), u"S1"_s);
    stored.AddRegion(SlabSite::Box(6400, 0, 12400, 4000), u"S2"_s)->levelOffset = -50;
    stored.AddRegion(SlabSite::Box(12800, 0, 18800, 4000), u"S2"_s);
    Open(SlabPage::Levels);
    CRb4SlabSub3Dlg& page = Levels();
    SlabRegionGrid& grid = GridOf(page, "levelGrid");
    EXPECT_EQ(Row(grid, 2), (QStringList{u"2"_s, u"S2"_s, u"-50"_s}));
    CheckLooks(*window, u"slab_window_levels"_s);

    QStringList levels;
    {
        const ModalScript script({ReadMenu(levels)});
        Click(page, "levelList");
    }
    // A heading, then the distinct levels in rising order.
    EXPECT_EQ(levels, (QStringList{u"== 슬라브 레벨확인 =="_s, u"-50"_s, u"0"_s}));

    {
        const ModalScript script({ChooseMenuEntry(u"0"_s)});
        Click(page, "levelList");
    }
    // Choosing a level selects the regions that have it, here the first and the third.
    EXPECT_EQ(grid.GetSelectedRows(), (std::vector<int>{1, 3}));
    EXPECT_EQ(GridOf(Regions(), "regionGrid").GetSelectedRows(), (std::vector<int>{1, 3}))
        << "the region page follows";

    QString proposed;
    {
        bool refused = false;
        // One step handles both entries, because the refused text leaves the same box open. Its
        // visibility is read between the two OK clicks, before the valid value closes it.
        const ModalScript script({[&](QWidget& box) {
            proposed = box.findChild<QLineEdit*>()->text();
            box.findChild<QLineEdit*>()->setText(u"abc"_s);
            Click(box, "ok");
            refused = box.isVisible();
            box.findChild<QLineEdit*>()->setText(u"-30.5"_s);
            Click(box, "ok");
        }});
        Click(page, "setLevel");
        EXPECT_TRUE(refused) << "letters keep the box open with its refusal";
    }
    EXPECT_EQ(proposed, u"0"_s) << "equal levels are proposed";
    // The typed -30.5 is stored as the whole number -30, in both selected regions, while the one
    // between them keeps -50.
    EXPECT_EQ(slab()[0]->levelOffset, -30);
    EXPECT_EQ(slab()[2]->levelOffset, -30);
    EXPECT_EQ(Row(grid, 3)[2], u"-30"_s);
    EXPECT_TRUE(modified());

    page.SelectAll();
    {
        const ModalScript script({[&](QWidget& box) {
            proposed = box.findChild<QLineEdit*>()->text();
            box.close();
        }});
        Click(page, "setLevel");
    }
    // The levels are now -30, -50 and -30. The variable still held "0" from the previous box, so
    // an empty text shows that this step ran.
    EXPECT_EQ(proposed, QString()) << "differing levels";
}

TEST_F(SlabPagesTest, ARegionWithoutATypeIsListedAtThicknessZero)
{
    stored.AddRegion(SlabSite::Box(0, 0, 6000, 4000), u"S1"_s);
    // The mark is changed after adding, which leaves the region with a mark that no slab type has.
    stored.AddRegion(SlabSite::Box(6400, 0, 12400, 4000), u"S2"_s)->typeMark = u"X9"_s;
    Open(SlabPage::Levels);
    QStringList thicknesses;
    const ModalScript script({ReadMenu(thicknesses)});
    Click(Levels(), "thicknessList");
    // The unknown type counts as thickness 0 and comes before the 150 of S1.
    EXPECT_EQ(thicknesses, (QStringList{u"== 슬라브 두께확인 =="_s, u"0"_s, u"150"_s}));
}

TEST_F(SlabPagesTest, ARegionPickedInTheHostGetsItsLevel)
{
    stored.AddRegion(SlabSite::Box(0, 0, 6000, 4000), u"S1"_s);
    stored.AddRegion(SlabSite::Box(6400, 0, 12400, 4000), u"S2"_s);
    Open(SlabPage::Levels);
    cad.user.Click({9000, 2000});
    // Has to live until Settle has returned, because the box for the level opens only there.
    const ModalScript script({TypeAndOk(u"-150"_s)});
    Click(Levels(), "selectAtScreen");
    cad.Settle(); // the level is asked once the pick has ended
    EXPECT_EQ(slab()[0]->levelOffset, 0);
    // Only the picked region changes; the one beside it keeps its level of 0.
    EXPECT_EQ(slab()[1]->levelOffset, -150);
    EXPECT_EQ(ColorOf(slab()[1]->GetHandle(SlabRegionEntity::Outline)), kHighlightColor);
}

TEST_F(SlabPagesTest, MoveTakesTheSelectedRegionsAndTheirDrawingByTwoPointsAndEscapeMovesNothing)
{
    stored.AddRegion(SlabSite::Box(0, 0, 6000, 4000), u"S1"_s);
    stored.AddRegion(SlabSite::Box(6400, 0, 12400, 4000), u"S2"_s);
    Open(SlabPage::Regions);
    CRb4SlabSub2Dlg& page = Regions();
    page.SelectRegionRows(Only(slab()[0]), false);

    // A base point without a target point, so there is no distance to move by.
    cad.user.Click({0, 0}).Escape();
    Click(page, "move");
    EXPECT_NEAR(GetExtents(slab()[0]->GetOutlinePoints()).min.x, 0, 1e-6);
    EXPECT_FALSE(modified());

    cad.user.Click({0, 0}).Click({500, -300});
    Click(page, "move");
    // The shift is the second point minus the first, (500, -300), and the region's corner was at
    // (0, 0).
    const Extents moved = GetExtents(slab()[0]->GetOutlinePoints());
    EXPECT_NEAR(moved.min.x, 500, 1e-6);
    EXPECT_NEAR(moved.min.y, -300, 1e-6);
    EXPECT_NEAR(GetExtents(slab()[1]->GetOutlinePoints()).min.x, 6400, 1e-6) << "only the selected one";
    // The entity is read back from the host, since moving the region's points alone would leave
    // the old figure in the drawing.
    const std::optional<UcEntList> drawn =
        ReadEnts(cad.link, std::array{slab()[0]->GetHandle(SlabRegionEntity::Outline)});
    ASSERT_TRUE(drawn && !drawn->IsEmpty());
    EXPECT_NEAR(GetExtents((*drawn)[0].points).min.x, 500, 1e-6) << "its outline moved with it";
    EXPECT_TRUE(modified());
}

TEST_F(SlabPagesTest, RenameAtScreenRenamesTheRegionPickedInTheHost)
{
    stored.AddRegion(SlabSite::Box(0, 0, 6000, 4000), u"S1"_s);
    stored.AddRegion(SlabSite::Box(6400, 0, 12400, 4000), u"S2"_s);
    Open(SlabPage::Regions);
    QString proposed;
    cad.user.Click({9000, 2000});
    // Stays in scope past Settle, which is where the rename box appears.
    const ModalScript script({[&](QWidget& box) {
        proposed = box.findChild<QLineEdit*>()->text();
        box.findChild<QLineEdit*>()->setText(u"S1"_s);
        Click(box, "ok");
    }});
    Click(Regions(), "renameAtScreen");
    cad.Settle(); // the rename runs once the pick has ended
    EXPECT_EQ(proposed, u"S2"_s) << "the picked region's mark is proposed";
    EXPECT_EQ(slab()[0]->typeMark, u"S1"_s);
    EXPECT_EQ(slab()[1]->typeMark, u"S1"_s);
    // The type number changes together with the mark, so the row shows the same letter as the
    // first region.
    EXPECT_EQ(slab()[1]->standardType, 5);
    EXPECT_EQ(Row(GridOf(Regions(), "regionGrid"), 2), (QStringList{u"2"_s, u"S1"_s, u"E"_s}));
    EXPECT_TRUE(modified());
}

TEST_F(SlabPagesTest, TheMarksButtonShowsTheSelectedRegionsMarksOnTheTemporaryLayer)
{
    stored.AddRegion(SlabSite::Box(0, 0, 6000, 4000), u"S1"_s);
    stored.AddRegion(SlabSite::Box(6400, 0, 12400, 4000), u"S2"_s);
    Open(SlabPage::Regions);
    CRb4SlabSub2Dlg& page = Regions();
    // Reads the marks that are really in the drawing. Regions without a mark entity or with an
    // unreadable one are left out, and only the part of the text before the first separator is
    // kept.
    const auto shownMarks = [&] {
        QStringList texts;
        for (const CSlabRegion* region : slab())
            if (const UcEntId mark = region->GetHandle(SlabRegionEntity::Mark); !mark.IsNone()) {
                const std::optional<UcEntList> read = ReadEnts(cad.link, std::span(&mark, 1));
                if (read && !read->IsEmpty())
                    texts << (*read)[0].text.section(QChar(kEntTextSeparator), 0, 0);
            }
        return texts;
    };
    const int temporary = CountOnTemporaryLayer();
    page.SelectRegionRows(Only(slab()[1]), false);
    Click(page, "showMarks");
    EXPECT_EQ(shownMarks(), QStringList{u"S2"_s});
    // One region is selected, so exactly one text is added to the layer.
    EXPECT_EQ(CountOnTemporaryLayer(), temporary + 1);

    // Showing them again for another selection takes the first marks away.
    page.SelectRegionRows(Only(slab()[0]), false);
    Click(page, "showMarks");
    EXPECT_EQ(shownMarks(), QStringList{u"S1"_s});
    // Still one more than at the start and not two, so the earlier text was erased and not merely
    // forgotten by its region.
    EXPECT_EQ(CountOnTemporaryLayer(), temporary + 1);
    EXPECT_FALSE(modified()) << "showing marks changes nothing";
}

TEST_F(SlabPagesTest, ADoubleClickOnARegionRowShowsItsSlabType)
{
    stored.AddRegion(SlabSite::Box(0, 0, 6000, 4000), u"S2"_s);
    Open(SlabPage::Regions);
    RegisterSlabListPages(); // kind 12 shows the slab type's page
    SlabRegionGrid& grid = GridOf(Regions(), "regionGrid");
    Regions().SelectRegionRows(Only(slab()[0]), false);
    QString title;
    // Only compared with null after the dialog has closed. The page belongs to the dialog, so it
    // should not be dereferenced there.
    const CSetMbSlabDlg* shown = nullptr;
    const ModalScript script({[&](QWidget& dialog) {
        title = dialog.windowTitle();
        shown = dialog.findChild<CSetMbSlabDlg*>();
        Click(dialog, "closeButton");
    }});
    const QRect cell = grid.GetCellRect(1, 1);
    // The event goes to the viewport, where a scrolling view gets its mouse input. The call
    // returns once the script has closed the dialog.
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(title, u"부재정보"_s);
    EXPECT_TRUE(shown) << "the slab type's page";
    EXPECT_TRUE(window->isEnabled()) << "the window is usable again after it";
}

} // namespace
} // namespace kestrane
