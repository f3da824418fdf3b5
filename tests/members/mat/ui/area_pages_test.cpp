// The area pages of the mat window over the real host: rebar areas and chair areas added from the whole
// outline through their sheets, the rebar-area types of flat slabs, and the column strips' scan dialog.
#include "base/messages.h"
#include "cadlink/draw_requests.h"
#include "core/app_core.h"
#include "members/footing/footing_fixture.h"
#include "members/mat/mat_area_types.h"
#include "members/mat/mat_kinds.h"
#include "members/mat/ui/area_type_dialog.h"
#include "members/mat/ui/chair_areas_page.h"
#include "members/mat/ui/column_strip_dialog.h"
#include "members/mat/ui/mat_window.h"
#include "members/mat/ui/mat_in_host.h"
#include "members/mat/ui/mat_window_commands.h"
#include "members/mat/ui/pour_areas_page.h"
#include "members/mat/ui/rebar_area_page.h"
#include "members/mat/ui/rebar_areas_page.h"
#include "geometry/polygon.h"
#include "geometry/polygon_measures.h"
#include "model/building_object.h"
#include "records/ent_list.h"
#include "support/cad/test_cad.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "widgets/application_services.h"
#include "widgets/dialogs/option_sheet.h"
#include "widgets/grid/grid.h"
#include "widgets/trees/multi_tree.h"

#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <numbers>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using test::CheckLooks;
using test::Click;
using test::Find;
using test::ModalScript;
using test::TextOf;

/// The texts of a popup menu's entries, before it is closed.
ModalScript::Step ReadMenu(QStringList& entries)
{
    // The step keeps a reference to the list, so the list must outlive the script. Closing the
    // menu lets the call that opened it return.
    return [&entries](QWidget& window) {
        auto& menu = static_cast<QMenu&>(window);
        for (const QAction* action : menu.actions())
            if (!action->isSeparator())
                entries << action->text();
        menu.close();
    };
}

// Two rebar objects are in play: rebar is the floor's own, and window->EditRebar() is what the
// window edits until Apply. Tests put their starting areas into rebar before the window opens and
// check changes in EditRebar(). The mat is MAT1, 12000 x 8400 and 800 thick.
struct AreaPages : MatInHost {
    template <class Page>
    Page& Show(MatPage which)
    {
        // An EXPECT, because a function that returns a value cannot use ASSERT.
        EXPECT_TRUE(OpenOverHost());
        window->ShowPage(which);
        // The cast is unchecked, so Page must be the class that belongs to the page asked for.
        return *static_cast<Page*>(window->GetPage(which));
    }
    static QStringList Row(const KtGridCtrl& grid, int row)
    {
        QStringList texts;
        for (int col = 0; col < grid.GetColumnCount(); ++col)
            texts << grid.GetItemText(row, col);
        return texts;
    }
    /// A rebar area of the type over the whole of MAT1, as a tab of the rebar-area page makes it.
    void AddWholeArea(const QString& mark, int tab)
    {
        RbShopPoly draft = rebar->MakeRebarAreaDraft(FootingSite::Box(0, 0, 12000, 8400));
        draft.typeMark = mark;
        rebar->AddRebarArea(draft, FootingSite::Box(0, 0, 12000, 8400), tab);
    }
    // The script must exist before the menu is shown, as ShowAddMenu comes back only once the
    // popup has been closed.
    QStringList AddMenu(MatAreaListPage& page)
    {
        QStringList entries;
        ModalScript script({ReadMenu(entries)});
        page.ShowAddMenu();
        return entries;
    }
};

// Adds the whole outline through the property sheet and follows the result into the grid, the
// edited rebar object and the add menu.
TEST_F(AreaPages, TheWholeOutlineBecomesTheFirstRebarAreaHookedAllRound)
{
    auto& page = Show<CRbFootSlabSub2Dlg>(MatPage::RebarAreas);
    EXPECT_TRUE(AddMenu(page).contains(u"전체부재 경계영역 ..."_s));
    EXPECT_FALSE(AddMenu(page).contains(u"2P Box영역 입력"_s)) << "no boxes on the first tab";

    QStringList keys;
    auto script = std::make_unique<ModalScript>(std::deque<ModalScript::Step>{[&](QWidget& sheet) {
        for (const OptionPageEntry& entry : static_cast<COptionMainDlg&>(sheet).Pages())
            keys << entry.key + u' ' + entry.caption;
        test::Choose(sheet, "typeMark", u"MF1"_s);
        EXPECT_EQ(TextOf(sheet, "topLxSize"), u"22"_s);
        EXPECT_EQ(TextOf(sheet, "bottomLySpacing"), u"200"_s);
        EXPECT_EQ(TextOf(sheet, "angleLy"), u"90.00"_s);
        CheckLooks(sheet, u"mat_rebar_area_sheet"_s);
        Click(sheet, "ok");
    }});
    // Adding the rebar area this way takes one Enter from the user; the chair area's whole outline
    // takes none.
    cad.user.Enter();
    cad.InCommand([&] { page.AddAreaInput(MatAreaListPage::WholeOutline); });
    // Ends this script before AddMenu brings a new one for the popup.
    script.reset();
    EXPECT_EQ(keys, (QStringList{u"1 배근속성"_s, u"11 주근"_s}));

    const KtGridCtrl& grid = page.Grid();
    ASSERT_EQ(grid.GetRowCount() - grid.GetFixedRowCount(), 1);
    // The last two cells are the first and last vertex of the range, 0 and 4 for the whole
    // outline.
    EXPECT_EQ(Row(grid, grid.GetFixedRowCount()), (QStringList{u"1"_s, u"MF1"_s, u"0"_s, u"4"_s}));
    ASSERT_EQ(window->EditRebar().rebarAreas.size(), 1u);
    const RbShopPoly& area = *window->EditRebar().rebarAreas.front();
    EXPECT_EQ(area.areaKind, AreaKind::General);
    EXPECT_EQ(area.angleLx, 0);
    EXPECT_DOUBLE_EQ(area.angleLy, std::numbers::pi / 2);
    EXPECT_EQ(area.lxOn, 1);
    EXPECT_EQ(area.lyOn, 1);
    EXPECT_EQ(area.overlay, 0) << "the polygon is the region's outline";
    // Each list starts with a single range over all the edges, so no edge is without an end face.
    for (const EndFaceRangeList& list : area.endFaces) {
        ASSERT_EQ(list.GetCount(), 1);
        const EndFaceRange& range = list[0];
        EXPECT_EQ((std::array{range.firstVertex, range.lastVertex, range.endType, range.l1, range.l2, range.lf}),
                  (std::array{0, 4, 0, 99991, 0, 99994}));
    }
    EXPECT_TRUE(window->IsModified());
    // With the first area in place the menu no longer offers the outline.
    EXPECT_FALSE(AddMenu(page).contains(u"전체부재 경계영역 ..."_s)) << "the outline is offered once";
    CheckLooks(*window, u"mat_window_rebar_areas"_s);
}

TEST_F(AreaPages, TheWholeOutlinesChairAreaStandsBetweenTheCoversLessThreeLayersOfD22EachWay)
{
    // A chair area is refused where no rebar area lies under it, so one is laid first.
    AddWholeArea(u"MF1"_s, 0);
    auto& page = Show<CRbFootSlabSub8Dlg>(MatPage::ChairAreas);
    EXPECT_TRUE(AddMenu(page).contains(u"전체부재 경계영역 ..."_s));

    std::map<QString, QString> shown;
    auto script = std::make_unique<ModalScript>(std::deque<ModalScript::Step>{[&](QWidget& sheet) {
        for (const char* name : {"chairDiameter", "chairSpacingX", "chairSpacingY", "chairA", "chairC", "chairE",
                                 "topLayers", "bottomLayers", "chairHeight", "thickness", "chairCount"})
            shown[QString::fromLatin1(name)] = TextOf(sheet, name);
        shown[u"computed"_s] = Find<QLabel>(sheet, "computedHeight")->text();
        CheckLooks(sheet, u"mat_chair_area_sheet"_s);
        Click(sheet, "ok");
    }});
    cad.InCommand([&] { page.AddAreaInput(MatAreaListPage::WholeOutline); });
    script.reset();
    const std::map<QString, QString> expected{
        {u"chairDiameter"_s, u"13"_s}, {u"chairSpacingX"_s, u"1200"_s}, {u"chairSpacingY"_s, u"1200"_s},
        {u"chairA"_s, u"400"_s},       {u"chairC"_s, u"200"_s},         {u"chairE"_s, u"150"_s},
        {u"topLayers"_s, u"3"_s},      {u"bottomLayers"_s, u"3"_s},     {u"chairHeight"_s, u"530"_s},
        {u"thickness"_s, u"800"_s},    {u"chairCount"_s, u"Auto"_s},    {u"computed"_s, u"계산값=538"_s}};
    // The computed 538 goes into the height field as 530, down to a whole ten.
    EXPECT_EQ(shown, expected);
    const KtGridCtrl& grid = page.Grid();
    ASSERT_EQ(grid.GetRowCount() - grid.GetFixedRowCount(), 1);
    EXPECT_EQ(Row(grid, grid.GetFixedRowCount()), (QStringList{u"1"_s, u"800"_s, u"1200x1200"_s}));
    ASSERT_EQ(window->EditRebar().chairAreas.size(), 1u);
    // The sheet's Auto is stored as a count of 0.
    EXPECT_EQ(window->EditRebar().chairAreas.front()->chair.count, 0);
    EXPECT_FALSE(AddMenu(page).contains(u"전체부재 경계영역 ..."_s));
    CheckLooks(*window, u"mat_window_chair_areas"_s);

    const QString floorFile = fixture.site.GetBuilding().GetFloorFilePath(FootingSite::kFloor);
    // Removed beforehand, so that the file found afterwards must have been written by Apply.
    QFile::remove(floorFile);
    cad.InCommand([&] { window->Apply(); });
    EXPECT_TRUE(QFileInfo::exists(floorFile));
    EXPECT_EQ(rebar->chairAreas.size(), 1u) << "the floor's rebar object takes the chair area";
    EXPECT_EQ(Find<QPushButton>(*window, "cancel")->text(), u"종료"_s);
}

// The box's vertices are 0 at (0, 0), 1 at (12000, 0), 2 at (12000, 8400) and 3 at (0, 8400).
// Picking 3 and then 1 gives the run 3, 0, 1 across the first vertex and leaves 1, 2, 3 as the
// rest.
TEST_F(AreaPages, ARangeSplitAtTwoOfItsVerticesKeepsTheRestAcrossTheFirstVertex)
{
    AddWholeArea(u"MF1"_s, 0);
    auto& page = Show<CRbFootSlabSub2Dlg>(MatPage::RebarAreas);
    page.Fill();
    cad.user.Click({0, 8400}).Click({12000, 0});
    cad.InCommand([&] { page.SplitRange(); });
    const RbShopPoly& area = *window->EditRebar().rebarAreas.front();
    std::vector<std::pair<int, int>> ranges;
    for (const EndFaceRange& range : area.Top())
        ranges.emplace_back(range.firstVertex, range.lastVertex);
    EXPECT_EQ(ranges, (std::vector<std::pair<int, int>>{{3, 1}, {1, 3}}));
    EXPECT_EQ(area.Top()[1].l1, 99991) << "the rest keeps its lengths";
    EXPECT_TRUE(window->IsModified());
    const std::vector<int> selected = page.GetSelectedRows();
    // The new run is selected by its range number, which RangeAt finds from the grid row.
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(page.RangeAt(selected.front()), 0) << "the run between the picks is selected";
    const std::vector<PointList> highlighted = page.CollectSelection();
    ASSERT_EQ(highlighted.size(), 1u);
    // Vertices 3, 0 and 1.
    EXPECT_EQ(highlighted.front().GetCount(), 3) << "its three vertices";

    cad.user.Click({6000, 4000});
    cad.InCommand([&] { page.SplitRange(); });
    ASSERT_FALSE(prompts.Texts().empty());
    EXPECT_EQ(prompts.Texts().back(), u"Invalid point!"_s) << "a point on no vertex of the run";
    // The refused point leaves the two ranges of the first split as they were.
    EXPECT_EQ(area.Bottom().GetCount(), 2);
}

// The pick at (6000, 0) is in the middle of the lower edge, on no vertex. No ends in the message
// for an invalid point with the outline unchanged; Yes adds the vertex there.
TEST_F(AreaPages, AStartOnAnEdgeOfASingleRangeOffersAMiddleVertexAndNoSaysTheRunIsMissed)
{
    AddWholeArea(u"MF1"_s, 0);
    auto& page = Show<CRbFootSlabSub2Dlg>(MatPage::RebarAreas);
    page.Fill();
    const RbShopPoly& area = *window->EditRebar().rebarAreas.front();
    const int vertices = area.outline.points.GetCount();

    // The answer has to be waiting before the command runs, since the question comes up inside it.
    prompts.WillAnswer(Answer::No);
    cad.user.Click({6000, 0});
    cad.InCommand([&] { page.SplitRange(); });
    const QStringList afterNo = prompts.Texts();
    ASSERT_GE(afterNo.size(), 2);
    // Counted from the end, because other prompts may have been recorded earlier: first the
    // question, then the message.
    EXPECT_EQ(afterNo[afterNo.size() - 2], GetMessageText(Message::AskAddMiddlePoint));
    EXPECT_EQ(afterNo.back(), GetMessageText(Message::InvalidPoint));
    EXPECT_EQ(area.outline.points.GetCount(), vertices);
    EXPECT_FALSE(window->IsModified());

    prompts.WillAnswer(Answer::Yes);
    cad.user.Click({6000, 0});
    cad.InCommand([&] { page.SplitRange(); });
    EXPECT_EQ(prompts.Texts().back(), GetMessageText(Message::AskAddMiddlePoint));
    EXPECT_EQ(area.outline.points.GetCount(), vertices + 1);
    // The added vertex lengthens the range and does not split it; splitting takes picks on
    // vertices.
    ASSERT_EQ(area.Bottom().GetCount(), 1) << "one range over the new outline";
    EXPECT_TRUE(window->IsModified());
}

// The first two points give a base of 12000 at y = 3000, and the third at y = 5400 gives the depth
// of 2400. Its x of 6000 plays no part in the size.
TEST_F(AreaPages, AThreePointBoxRunsAlongTheFirstTwoPointsThroughTheThird)
{
    // An area on tab 1 is there from the start, so the new strip is the second one and stands at
    // the back.
    AddWholeArea(u"MF1"_s, 1);
    auto& page = Show<CRbFootSlabSub2Dlg>(MatPage::RebarAreas);
    page.Refresh();
    page.SetTab(1);
    EXPECT_TRUE(AddMenu(page).contains(u"3P Box영역 입력"_s));
    cad.user.Click({0, 3000}).Click({12000, 3000}).Click({6000, 5400});
    {
        ModalScript script({[](QWidget& sheet) {
            test::Choose(sheet, "typeMark", u"MF1"_s);
            Click(sheet, "ok");
        }});
        cad.InCommand([&] { page.AddAreaInput(MatAreaListPage::ThreePointBox); });
    }
    ASSERT_EQ(window->EditRebar().rebarAreas.size(), 2u);
    const RbShopPoly& strip = *window->EditRebar().rebarAreas.back();
    EXPECT_EQ(strip.areaKind, AreaKind::StripX);
    EXPECT_NEAR(GetPolygonArea(strip.outline.points), 12000.0 * 2400, 1);
    // A point halfway up, at y = 4200, shows that the box lies on the side of the third point; the
    // area alone would be the same on the other side.
    EXPECT_EQ(TestPointInPolygon({6000, 4200, 0}, strip.outline.points), PointLocation::Inside);
    EXPECT_EQ(strip.Bottom().GetCount(), 1);
}

// A closed polyline at x = 20000 to 22000, clear of the mat's edge at 12000, is selected and
// refused with a message, while Escape ends the adding without one.
TEST_F(AreaPages, AnAddOutsideTheMatSays23AndAnEscapeEndsTheAdding)
{
    cad.InCommand([&] {
        UcEntList outside;
        outside.AddPolyline(FootingSite::Box(20000, 0, 22000, 2000), true);
        ASSERT_TRUE(DrawEntList(cad.link, outside));
    });
    auto& page = Show<CRbFootSlabSub2Dlg>(MatPage::RebarAreas);
    cad.user.Click({20000, 1000}).Enter();
    cad.InCommand([&] { page.AddAreaInput(MatAreaListPage::SelectPolyline); });
    EXPECT_TRUE(window->EditRebar().rebarAreas.empty());
    ASSERT_FALSE(prompts.Texts().empty());
    EXPECT_EQ(prompts.Texts().back(), GetMessageText(Message::NotUsableAsRegion));
    EXPECT_FALSE(window->IsModified());

    const std::size_t told = prompts.Texts().size();
    cad.user.Escape();
    cad.InCommand([&] { page.AddAreaInput(MatAreaListPage::SelectPolyline); });
    EXPECT_TRUE(window->EditRebar().rebarAreas.empty());
    // No new text since the count was taken, so the cancel was silent.
    EXPECT_EQ(prompts.Texts().size(), told);
    // The window must be enabled again after an input that ended early, or the user could not go
    // on working in it.
    EXPECT_TRUE(window->isEnabled()) << "the window is given back";
}

// Changes the end type in the dialog and checks that the lists of the bottom face keep the hook
// they started with.
TEST_F(AreaPages, TheEndFacesOfTheTopTabGoToTheTopListsOnly)
{
    AddWholeArea(u"MF1"_s, 0);
    auto& page = Show<CRbFootSlabSub2Dlg>(MatPage::RebarAreas);
    page.Fill();
    {
        ModalScript script({[](QWidget& dialog) {
            Click(dialog, "neckAnchor");
            CheckLooks(dialog, u"mat_end_faces_top"_s);
            Click(dialog, "ok");
        }});
        Click(page, "endFaces");
    }
    const RbShopPoly& area = *window->EditRebar().rebarAreas.front();
    EXPECT_EQ(area.Top()[0].endType, static_cast<int>(EndFaceType::NeckAnchor));
    // The second length was 0 with the hook and is filled in along with the new type.
    EXPECT_EQ(area.Top()[0].l2, 99992);
    EXPECT_EQ(area.Bottom()[0].endType, static_cast<int>(EndFaceType::EndHook));
    EXPECT_TRUE(window->IsModified());
}

// Lays one area of each kind: the whole region on tab 0, a strip along x on tab 1 and a strip
// along y on tab 2.
TEST_F(AreaPages, ClearOnAStripTabTakesThoseStripsAndOnTheFirstEveryAreaAndTheTabs)
{
    for (const auto& [box, tab] : {std::pair{FootingSite::Box(0, 0, 12000, 8400), 0},
                                   std::pair{FootingSite::Box(0, 3000, 12000, 5400), 1},
                                   std::pair{FootingSite::Box(4800, 0, 7200, 8400), 2}}) {
        RbShopPoly draft = rebar->MakeRebarAreaDraft(box);
        draft.typeMark = u"MF1"_s;
        rebar->AddRebarArea(draft, box, tab);
    }
    auto& page = Show<CRbFootSlabSub2Dlg>(MatPage::RebarAreas);
    ASSERT_TRUE(page.AreTabsShown());
    page.SetTab(0);
    page.Fill();
    // The button would put the tabs away, but strips that exist could then not be reached, so they
    // stay.
    Click(page, "columnStrips");
    EXPECT_TRUE(page.AreTabsShown()) << "the tabs stay while strips exist";

    page.SetTab(1);
    prompts.WillAnswer(Answer::Yes);
    page.ClearAreas();
    // Reads the kinds anew at each call, so the same lambda serves after both clearings.
    const auto kinds = [&] {
        std::vector<AreaKind> left;
        for (const auto& area : window->EditRebar().rebarAreas)
            left.push_back(area->areaKind);
        return left;
    };
    // On tab 1 only the strip along x goes; the general area and the strip along y are left.
    EXPECT_EQ(kinds(), (std::vector{AreaKind::General, AreaKind::StripY}));
    EXPECT_TRUE(page.AreTabsShown());

    page.SetTab(0);
    prompts.WillAnswer(Answer::Yes);
    page.ClearAreas();
    // On the first tab everything goes, the strip along y included, and with no strip left the
    // tabs go too.
    EXPECT_TRUE(kinds().empty());
    EXPECT_FALSE(page.AreTabsShown());
    EXPECT_TRUE(window->IsModified());
}

// The three areas differ in diameter only. A value that differs is shown as an empty field, and a
// field left empty must not be written back over the areas.
TEST_F(AreaPages, ThreeChairAreasGivenOneSpacingKeepTheirOwnDiameters)
{
    for (const int diameter : {10, 13, 16}) {
        auto area = std::make_unique<RbRChPoly>(rebar->MakeChairArea(FootingSite::Box(0, 0, 3000, 3000)));
        area->chair.diameter = diameter;
        rebar->chairAreas.push_back(std::move(area));
    }
    auto& page = Show<CRbFootSlabSub8Dlg>(MatPage::ChairAreas);
    page.SelectAllRows();
    QString mixed;
    {
        ModalScript script({[&](QWidget& sheet) {
            mixed = TextOf(sheet, "chairDiameter");
            test::Choose(sheet, "chairSpacingX", u"900"_s);
            Click(sheet, "ok");
        }});
        page.EditProperties();
    }
    EXPECT_TRUE(mixed.isEmpty()) << "the diameters differ";
    std::vector<std::array<int, 3>> chairs;
    for (const auto& area : window->EditRebar().chairAreas)
        chairs.push_back({area->chair.diameter, area->chair.spacingX, area->chair.spacingY});
    // Only the x spacing was chosen, yet the y spacing changes with it to 900. The diameters stay
    // 10, 13 and 16.
    EXPECT_EQ(chairs, (std::vector<std::array<int, 3>>{{10, 900, 900}, {13, 900, 900}, {16, 900, 900}}));
    // The third row shows that the grid was refilled for every area, not just the first.
    EXPECT_EQ(Row(page.Grid(), page.Grid().GetFixedRowCount() + 2)[2], u"900x900"_s);
    EXPECT_TRUE(window->IsModified());
}

// Reordering changes no outline, so the modified flag is the one thing that keeps the new order
// from being lost on closing.
TEST_F(AreaPages, APourAreaMovedDownIsAChangeOfTheMat)
{
    auto& pours = Show<CRbFootSlabSub3Dlg>(MatPage::PourAreas);
    PourAreaSet& set = window->EditPourAreas();
    set.AddArea(FootingSite::Box(0, 0, 6000, 8400));
    set.AddArea(FootingSite::Box(6000, 0, 12000, 8400));
    pours.Refresh();
    // Cleared after the areas are in, so that only the move can set it again.
    window->SetModified(false);
    KtMultiTree& tree = *Find<KtMultiTree>(pours, "pourTree");
    // The search is recursive because the item may lie below another one in the tree.
    const QList<QTreeWidgetItem*> first = tree.findItems(u"Poly1"_s, Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(first.size(), 1);
    tree.clearSelection();
    first.front()->setSelected(true);
    pours.Page().MoveSelected(1);
    EXPECT_TRUE(window->IsModified()) << "closing the window must not drop the new order";
    // The first area is now the box from 6000 to 12000; in the old order this x would be 6000.
    EXPECT_EQ(set.GetArea(0)->outline.points[1].x, 12000);
}

// Picks the angle with the page standing alone over an area of the test's own, without the mat
// window.
TEST_F(AreaPages, TheLxAngleIsPickedFromTwoPointsAndTheLyAngleFollowsItAtARightAngle)
{
    RbShopPoly area;
    area.angleLy = std::numbers::pi / 2;
    CRbShopPolyDlg page(area, MemberKind::Mat);
    page.show();
    // The second point lies straight above the first, so the direction is 90 degrees and Ly
    // becomes 90 + 90 = 180.
    cad.user.Click({0, 0}).Click({0, 100});
    cad.InCommand([&] { page.PickAngle(true); });
    EXPECT_EQ(TextOf(page, "angleLx"), u"90.00"_s);
    EXPECT_EQ(TextOf(page, "angleLy"), u"180.00"_s);
    // The page gives way to the drawing during the pick and must come back after it.
    EXPECT_TRUE(page.isVisible()) << "shown again after the pick";

    cad.user.Escape();
    cad.InCommand([&] { page.PickAngle(false); });
    EXPECT_EQ(TextOf(page, "angleLy"), u"180.00"_s) << "a cancelled pick changes nothing";
}

// No rebar area is laid here, so even the whole outline is turned down, with a message and without
// marking the window as modified.
TEST_F(AreaPages, AChairAreaWithoutARebarAreaUnderItIsRefusedWithMessage30)
{
    auto& page = Show<CRbFootSlabSub8Dlg>(MatPage::ChairAreas);
    cad.InCommand([&] { page.AddAreaInput(MatAreaListPage::WholeOutline); });
    EXPECT_TRUE(window->EditRebar().chairAreas.empty());
    EXPECT_FALSE(window->IsModified());
    ASSERT_FALSE(prompts.Texts().empty());
    EXPECT_EQ(prompts.Texts().back(), GetMessageText(Message::SetRebarRegionFirst));
}

// The strip along x covers y = 3000 to 5400 and the strip along y covers x = 4800 to 7200, so they
// cross in one square of 2400.
TEST_F(AreaPages, ReScanningTheCrossingsIsAChangeOfTheMat)
{
    for (const auto& [box, tab] : {std::pair{FootingSite::Box(0, 3000, 12000, 5400), 1},
                                   std::pair{FootingSite::Box(4800, 0, 7200, 8400), 2}}) {
        RbShopPoly draft = rebar->MakeRebarAreaDraft(box);
        draft.typeMark = u"MF1"_s;
        rebar->AddRebarArea(draft, box, tab);
    }
    auto& page = Show<CRbFootSlabSub2Dlg>(MatPage::RebarAreas);
    // Opening the page must not count as a change, or the check after the scan would prove
    // nothing.
    EXPECT_FALSE(window->IsModified());
    EXPECT_TRUE(page.AreTabsShown()) << "strips show the tabs";
    page.SetTab(3);
    prompts.WillAnswer(Answer::Yes);
    page.RescanCrossings();
    // The two strips and the one crossing.
    EXPECT_EQ(window->EditRebar().rebarAreas.size(), 3u);
    EXPECT_TRUE(window->IsModified()) << "closing the window must not drop the new crossing";
    // Tab 3 lists crossings only, so the two strips are not among its rows.
    EXPECT_EQ(page.Grid().GetRowCount() - page.Grid().GetFixedRowCount(), 1);
}

// Draws two strip edges and a row of three columns on layers of their own, picks both layers from
// the drawing, and scans for strips along x alone.
TEST_F(AreaPages, TheScanMakesTheStripAlongXBetweenItsDrawnEdgesAroundTheRowOfColumns)
{
    // A second type, so that the strip's MF2 can be told from the MF1 of the area beneath it.
    GetSchedules(fixture.GetSettings()).mats.AddCopy(MakeMatType(u"MF2"_s));
    cad.InCommand([&] {
        UcEntList drawing;
        // The current layer applies to what is added after it, so it is set before the lines and
        // again before the columns.
        drawing.current.layer = u"STRIP"_s;
        drawing.AddLine({0, 3000, 0}, {12000, 3000, 0}, 1);
        drawing.AddLine({0, 5400, 0}, {12000, 5400, 0}, 1);
        drawing.current.layer = u"COL"_s;
        for (const double x : {3000.0, 6000.0, 9000.0})
            drawing.AddPolyline(FootingSite::Box(x - 300, 3900, x + 300, 4500), false, 3);
        ASSERT_TRUE(DrawEntList(cad.link, drawing));
    });
    AddWholeArea(u"MF1"_s, 0);
    auto& page = Show<CRbFootSlabSub2Dlg>(MatPage::RebarAreas);
    Click(page, "columnStrips");
    ASSERT_TRUE(page.AreTabsShown());
    EXPECT_TRUE(Find<QPushButton>(page, "scan")->isEnabled());

    // Two picks, each ended by Enter: a point on the lower strip edge, then one on the right side
    // of the middle column, which reaches from 5700 to 6300.
    cad.user.Click({6000, 3000}).Enter().Click({6300, 4200}).Enter();
    QStringList layers;
    {
        // The dialog comes up again after each layer pick, so the script has three steps for it:
        // two picks, then the settings.
        ModalScript script({[](QWidget& dialog) { Click(dialog, "pickStripLayer"); },
                            [](QWidget& dialog) { Click(dialog, "pickColumnLayer"); },
                            [&](QWidget& dialog) {
                                layers << TextOf(dialog, "stripLayer") << TextOf(dialog, "columnLayer");
                                // This and the next click turn off the strips along y and the
                                // crossings, which leaves one strip to be found.
                                Click(dialog, "stripsY");
                                Click(dialog, "crossings");
                                test::Choose(dialog, "stripsXMark", u"MF2"_s);
                                CheckLooks(dialog, u"mat_column_strip_scan"_s);
                                Click(dialog, "ok");
                            }});
        cad.InCommand([&] { page.ScanColumnStrips(); });
    }
    EXPECT_EQ(layers, (QStringList{u"STRIP"_s, u"COL"_s}));
    // The whole area laid before and the one strip.
    ASSERT_EQ(window->EditRebar().rebarAreas.size(), 2u);
    const RbShopPoly& strip = *window->EditRebar().rebarAreas.back();
    EXPECT_EQ(strip.areaKind, AreaKind::StripX);
    EXPECT_EQ(strip.typeMark, u"MF2"_s);
    EXPECT_TRUE(IsSamePointList(strip.outline.points, FootingSite::Box(0, 3000, 12000, 5400)));
    for (const EndFaceRangeList& list : strip.endFaces) {
        ASSERT_EQ(list.GetCount(), 1);
        // A scanned strip gets end type -1 on each face, unlike a whole-outline area, which starts
        // out hooked.
        EXPECT_EQ(list[0].endType, -1);
    }
    EXPECT_TRUE(window->IsModified());
    page.SetTab(1);
    EXPECT_EQ(Row(page.Grid(), page.Grid().GetFixedRowCount()), (QStringList{u"1"_s, u"MF2"_s, u"0"_s, u"4"_s}));
    EXPECT_FALSE(Find<QPushButton>(page, "scan")->isVisible()) << "the scan is on the first tab only";
}

// The type has bars in the top face only, so the menu may offer just that drawing, and choosing it
// has to bring up the option sheet.
TEST_F(AreaPages, TheRebarDrawingOffersTheFacesThatHaveBarsAndOpensTheMatsOptionSheet)
{
    MbFootType topOnly = MakeMatType(u"MT1"_s);
    topOnly.layers = FootingLayers::Top;
    // The type must be in the schedule before an area names it.
    GetSchedules(fixture.GetSettings()).mats.AddCopy(topOnly);
    AddWholeArea(u"MT1"_s, 0);
    auto& pours = Show<CRbFootSlabSub3Dlg>(MatPage::PourAreas);
    EXPECT_TRUE(Find<QPushButton>(pours, "draw")->isEnabled());

    QStringList offered;
    QString sheetTitle;
    {
        // Notes the enabled entries first and only then clicks the one for the top face, since the
        // click closes the menu.
        ModalScript script({[&](QWidget& menu) {
                                for (QAction* action : static_cast<QMenu&>(menu).actions())
                                    if (action->isEnabled())
                                        offered << action->text();
                                auto& shown = static_cast<QMenu&>(menu);
                                for (QAction* action : shown.actions())
                                    if (action->text() == u"상부 배근도"_s)
                                        QTest::mouseClick(&shown, Qt::LeftButton, {}, shown.actionGeometry(action).center());
                            },
                            [&](QWidget& sheet) {
                                sheetTitle = sheet.windowTitle();
                                // Leaving the sheet by reject ends the command without a drawing.
                                static_cast<QDialog&>(sheet).reject();
                            }});
        Click(pours, "draw");
        // Settled inside the block, so that the script is still there for a sheet that comes up
        // late.
        cad.Settle();
    }
    EXPECT_EQ(offered, (QStringList{u"상부 배근도"_s})) << "a type of the top face only";
    EXPECT_FALSE(sheetTitle.isEmpty());

    // An unapplied change turns the button off once the page is shown again.
    window->SetModified(true);
    window->ShowPage(MatPage::PourAreas);
    EXPECT_FALSE(Find<QPushButton>(pours, "draw")->isEnabled()) << "drawn from what the floor holds";
}

// No type has the mark XX, so there are no bars to draw from, and the click ends in a message
// instead of a menu.
TEST_F(AreaPages, NoRebarDrawingUnderAnAreaWithoutATypeSays145)
{
    AddWholeArea(u"XX"_s, 0);
    auto& pours = Show<CRbFootSlabSub3Dlg>(MatPage::PourAreas);
    Click(pours, "draw");
    cad.Settle();
    ASSERT_FALSE(prompts.Texts().empty());
    EXPECT_EQ(prompts.Texts().back(), GetMessageText(Message::CannotDrawRebar));
}

// The flat slab uses the same member, rebar and window classes as the mat and differs by its
// MemberKind, which hides the strip buttons and leaves out the chair page.
TEST_F(AreaPages, AFlatSlabsRebarAreasHaveNoColumnStripsAndItHasNoChairPage)
{
    FloorObject& floor = fixture.GetFloor();
    auto& slab = static_cast<QoFSlab&>(*floor.AddMember(std::make_unique<QoFSlab>(true, MemberKind::FlatSlab)));
    slab.CreateRegion(FootingSite::Box(0, 0, 6000, 6000), 0, 250).name = u"SLAB1"_s;
    auto* slabRebar = static_cast<RbFSlab*>(floor.AddRbObjectFor(&slab));
    // Opened directly and not through Show, which opens the window of the mat.
    cad.InCommand([&] { window = CRbFootSlabDlg::Open(MemberKind::FlatSlab, slabRebar, Placement::OverCad); });
    ASSERT_TRUE(window);
    window->ShowPage(MatPage::RebarAreas);
    auto& page = *static_cast<CRbFootSlabSub2Dlg*>(window->GetPage(MatPage::RebarAreas));
    for (const char* name : {"columnStrips", "scan", "rescan"})
        EXPECT_FALSE(Find<QWidget>(page, name)->isVisible()) << name;
    EXPECT_FALSE(page.AreTabsShown());
    // The page is not made at all, so asking for it gives null.
    EXPECT_FALSE(window->GetPage(MatPage::ChairAreas));
    CheckLooks(*window, u"flat_slab_window_rebar_areas"_s);
    CRbFootSlabDlg::CloseWindow(MemberKind::FlatSlab);
}

// Types letters into both angle fields and confirms the sheet, then checks that the field texts
// and the stored angles are still 0 and 90 degrees.
TEST_F(AreaPages, LettersTypedIntoAFlatSlabAreasAnglesAreNotTakenAndTheAnglesStayAsPicked)
{
    FloorObject& floor = fixture.GetFloor();
    auto& slab = static_cast<QoFSlab&>(*floor.AddMember(std::make_unique<QoFSlab>(true, MemberKind::FlatSlab)));
    slab.CreateRegion(FootingSite::Box(0, 0, 6000, 6000), 0, 250).name = u"SLAB1"_s;
    slab.AlignRegionVertices();
    auto* slabRebar = static_cast<RbFSlab*>(floor.AddRbObjectFor(&slab));
    MbFootList* types = GetAreaTypeList(MemberKind::FlatSlab);
    ASSERT_TRUE(types);
    // FS1 goes into the list for flat slabs, which is the one the sheet offers for this member.
    AddAreaTypeFrom(*types, MakeMatType(u"FS1"_s), MemberKind::FlatSlab);
    cad.InCommand([&] { window = CRbFootSlabDlg::Open(MemberKind::FlatSlab, slabRebar, Placement::OverCad); });
    ASSERT_TRUE(window);
    window->ShowPage(MatPage::RebarAreas);
    auto& page = *static_cast<CRbFootSlabSub2Dlg*>(window->GetPage(MatPage::RebarAreas));

    auto script = std::make_unique<ModalScript>(std::deque<ModalScript::Step>{[&](QWidget& sheet) {
        test::Choose(sheet, "typeMark", u"FS1"_s);
        for (const char* angle : {"angleLx", "angleLy"})
            test::Type(sheet, angle, u"abc"_s);
        // Read before ok is clicked, so the letters were kept out of the field itself and not just
        // dropped on confirming.
        EXPECT_EQ(TextOf(sheet, "angleLx"), u"0.00"_s) << "the angles are picked in the drawing, not typed";
        EXPECT_EQ(TextOf(sheet, "angleLy"), u"90.00"_s);
        Click(sheet, "ok");
    }});
    cad.user.Enter();
    cad.InCommand([&] { page.AddAreaInput(MatAreaListPage::WholeOutline); });
    script.reset();
    ASSERT_EQ(window->EditRebar().rebarAreas.size(), 1u);
    const RbShopPoly& area = *window->EditRebar().rebarAreas.front();
    EXPECT_EQ(area.angleLx, 0);
    EXPECT_DOUBLE_EQ(area.angleLy, std::numbers::pi / 2);
    CRbFootSlabDlg::CloseWindow(MemberKind::FlatSlab);
}

// Opens the type dialog from the scan dialog alone, with no mat window, and expects the new type
// in the schedule, in the scan's settings and on disk.
TEST_F(AreaPages, ANewTypeOfTheColumnStripScanIsSavedWithTheBuildingAtOnce)
{
    const QString path = fixture.site.GetBuilding().GetDbfPath();
    // The file is removed first, so its presence at the end shows that making the type saved it.
    QFile::remove(path);
    CRbMRowScanDlg dialog;
    // The script has to be in place before NewType, which opens the type dialog and waits for it.
    ModalScript script({[](QWidget& types) {
        test::Type(types, "mark", u"MF2"_s);
        Click(types, "ok");
    }});
    dialog.NewType(0);
    EXPECT_TRUE(GetSchedules(fixture.GetSettings()).mats.FindMark(u"MF2"_s));
    // The argument 0 stands for the strips along x: the new mark lands in markX.
    EXPECT_EQ(dialog.Scan().markX, u"MF2"_s);
    EXPECT_TRUE(QFileInfo::exists(path)) << "areas saved with the floor name the type";
    CheckLooks(dialog, u"mat_column_strip_dialog"_s);
}

// A flat slab's types live in furtherFootings and not in mats, so the new mark must be found in
// the one list and be absent from the other.
TEST_F(AreaPages, AFlatSlabsNewAreaTypeIsOfNoFootingKindInItsOwnListAndSavesTheBuilding)
{
    const QString path = fixture.site.GetBuilding().GetDbfPath();
    QFile::remove(path);
    RbShopPoly area;
    CRbShopPolyDlg page(area, MemberKind::FlatSlab);
    ModalScript script({[](QWidget& types) {
        EXPECT_FALSE(Find<QWidget>(types, "note")->isVisibleTo(&types)) << "the note is for existing types";
        test::Type(types, "mark", u"FS1"_s);
        CheckLooks(types, u"mat_area_type_dialog"_s);
        Click(types, "ok");
    }});
    page.NewType();
    const MbFootType* made = GetSchedules(fixture.GetSettings()).furtherFootings.FindMark(u"FS1"_s);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->kind, FootingKind::None);
    EXPECT_EQ(made->depth, 0);
    // The area takes the new mark at once, without the page having been confirmed.
    EXPECT_EQ(area.typeMark, u"FS1"_s);
    EXPECT_FALSE(GetSchedules(fixture.GetSettings()).mats.FindMark(u"FS1"_s));
    EXPECT_TRUE(QFileInfo::exists(path));
}

} // namespace
} // namespace kestrane
