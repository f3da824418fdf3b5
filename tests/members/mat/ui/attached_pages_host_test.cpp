// The mat window's pages of attached members over the real host: pits added by a box in a region, refused
// outside the regions, taken away again when their sheet is cancelled; and a pit's range split at two of its
// corners, each list keeping its own end faces.
#include "members/mat/ui/polygon_pages.h"

#include "cadlink/region_input.h"
#include "host/database/database.h"
#include "host/database/shapes.h"
#include "members/mat/ui/footing_pages.h"
#include "records/link_modes.h"

#include "base/messages.h"
#include "members/footing/footing_fixture.h"
#include "members/footing/rb_pit.h"
#include "members/mat/mat_kinds.h"
#include "members/mat/ui/mat_window.h"
#include "members/mat/ui/mat_window_commands.h"
#include "members/mat/ui/region_page.h"
#include "schedule/footing_type.h"
#include "schedule/girder_type.h"
#include "schedule/member_schedules.h"
#include "support/cad/test_cad.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "widgets/dialogs/option_sheet.h"
#include "widgets/grid/grid.h"

#include "widgets/trees/multi_tree.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using test::CheckLooks;
using test::Click;
using test::ModalScript;
using test::Show;

// The pages' add command takes the drawing method as a plain int, so the enumerator is converted
// once here.
constexpr int kRectangle = static_cast<int>(RegionMethod::Rectangle);
/// The width of the palette that the window docks in.
constexpr int kPaletteWidth = 230;
/// A palette narrowed, or one whose font is larger than the tests': its lists and tabs do not fit.
constexpr int kNarrowPane = 160;
/// The pane that the palette gives a docked window beside the host on a screen of 1280 x 800.
constexpr QSize kSmallScreensPane{208, 585};

// A mat window over the test's host, holding one region from (0, 0) to (12000, 8400), so picks
// with x beyond 12000 fall outside it. Members are destroyed in reverse order: the window goes
// first, while the floor it edits and the host it draws in still exist. Keep it declared after
// them.
struct MatOverHost {
    explicit MatOverHost(MemberKind kind = MemberKind::Mat, Placement placement = Placement::OverCad)
    {
        // Kinds and windows are registered before the member and its window are made below.
        RegisterMatKinds();
        RegisterMatWindows();
        FloorObject& floor = fixture.GetFloor();
        fixture.site.GetBuilding().SetCurrentFloorNo(FootingSite::kFloor);
        // The floor takes ownership of the new slab and hands back a reference to it, which the
        // cast turns into the concrete type again.
        auto& mat = static_cast<QoFSlab&>(*floor.AddMember(std::make_unique<QoFSlab>(true, kind)));
        mat.SetFloor(FootingSite::kFloor);
        mat.CreateRegion(FootingSite::Box(0, 0, 12000, 8400), 0, 800).name = u"MAT1"_s;
        mat.AlignRegionVertices();
        auto& rebar = static_cast<RbFSlab&>(*floor.AddRbObjectFor(&mat));
        window = std::make_unique<CRbFootSlabDlg>(kind, &rebar, placement);
        // The first load runs as a command of the host, and the page pointer is taken once it has
        // finished.
        cad.InCommand([&] { window->Reload(); });
        pits = static_cast<CRbFootSlabSub4Dlg*>(window->GetPage(MatPage::Pits));
    }

    /// Lets the sheet that an add opens once the host's command has ended come and go.
    void Settle()
    {
        // One pass is not relied on: the host's work can post Qt events, and handling those can
        // give the host more to do. Twenty alternating rounds let such a chain run out.
        for (int i = 0; i < 20; ++i) {
            cad.Settle();
            QCoreApplication::processEvents();
        }
    }
    void AddPitByBox(const UcPoint& a, const UcPoint& b, bool acceptSheet)
    {
        AddByBox(*pits, a, b, acceptSheet);
    }
    // Adds a member through any attached page, from the box's two corners to the closing of its
    // sheet. The input has to be queued before the command starts, and the script must live until
    // Settle returns, because the sheet may open there and would otherwise wait for a user.
    void AddByBox(AttachedMemberPage& page, const UcPoint& a, const UcPoint& b, bool acceptSheet)
    {
        const ModalScript script({[acceptSheet](QWidget& sheet) {
            if (acceptSheet)
                static_cast<QDialog&>(sheet).accept();
            else
                static_cast<QDialog&>(sheet).reject();
        }});
        // Two corners give the box, and the Enter answers the question that follows them, taking
        // the mark on offer.
        cad.user.Click(a).Click(b).Enter();
        cad.InCommand([&] { page.AddInHost(kRectangle); });
        Settle();
    }
    // The mark and the first and last corner of the range in a row of the pits' list. Row 0 holds
    // the headings, so row 1 is the first range; column 0 is left out.
    QStringList RowTexts(int row)
    {
        KtGridCtrl& grid = pits->Grid();
        return {grid.GetItemText(row, 1), grid.GetItemText(row, 2), grid.GetItemText(row, 3)};
    }
    // A pit has one row for each range of its boundary, so this counts ranges, not pits: one pit
    // split in two gives 2.
    int DataRows() { return pits->Grid().GetRowCount() - pits->Grid().GetFixedRowCount(); }

    test::TestCad cad;
    FootingSite fixture;
    ScriptedPrompts prompts;
    std::unique_ptr<CRbFootSlabDlg> window;
    // Points to a page of the window above and is valid just as long as that window lives.
    CRbFootSlabSub4Dlg* pits = nullptr;
};

// Four adds run in turn on one window: accepted, refused for its place, cancelled at the sheet,
// and escaped at the first pick. After the first, the count of pits has to stay at 1 throughout.
TEST(MatAttachedPagesInHost, APitIsAddedInARegionAndRefusedOutsideOrWhenItsSheetIsCancelled)
{
    MatOverHost host;
    ASSERT_TRUE(host.pits);
    // The mat being edited in the window. Pits gather here first and reach the floor at the commit
    // below.
    QoFSlab& mat = host.window->EditMat();

    host.AddPitByBox({1000, 1000}, {3000, 3000}, true);
    ASSERT_EQ(mat.pits.size(), 1u);
    // An unsplit range goes round the whole outline: a box has four corners, so it runs from
    // corner 0 to corner 4, which is corner 0 again.
    EXPECT_EQ(host.RowTexts(1), (QStringList{u"P1"_s, u"0"_s, u"4"_s}));
    auto* rebar = dynamic_cast<RbPIT*>(mat.FindMemberRebar(mat.pits.front().get()));
    ASSERT_TRUE(rebar);
    EXPECT_EQ(rebar->matLink, &host.window->EditRebar()) << "the new pit's rebar knows the mat it lies in";
    EXPECT_TRUE(host.window->IsModified());
    EXPECT_EQ(host.pits->GetSelectedMembers(), (std::vector<QoObject*>{mat.pits.front().get()}));

    // This box starts at x = 20000, well past the region's edge at 12000. No script is set up for
    // a sheet, since the add is to end with a message before one opens.
    host.cad.user.Click({20000, 1000}).Click({21000, 2000}).Enter();
    host.cad.InCommand([&] { host.pits->AddInHost(kRectangle); });
    host.Settle();
    ASSERT_FALSE(host.prompts.Texts().isEmpty());
    EXPECT_EQ(host.prompts.Texts().back(), GetMessageText(Message::CannotAddMember));
    EXPECT_EQ(mat.pits.size(), 1u);

    host.AddPitByBox({5000, 1000}, {7000, 3000}, false);
    EXPECT_EQ(mat.pits.size(), 1u) << "a cancelled sheet takes the new pit away again";
    // The rebar made along with the cancelled pit has to go too; the one left belongs to P1.
    EXPECT_EQ(mat.memberRebars.size(), 1u);
    EXPECT_EQ(host.DataRows(), 1);

    // Escape at the first pick ends the add without a box. The window is checked afterwards
    // because a cancelled command must still give it back to the user.
    host.cad.user.Escape();
    host.cad.InCommand([&] { host.pits->AddInHost(kRectangle); });
    host.Settle();
    EXPECT_EQ(mat.pits.size(), 1u);
    EXPECT_TRUE(host.window->isEnabled());

    EXPECT_EQ(host.window->Commit(), MatCommit::Saved);
    // The floor is asked, not the mat in the window, so the pit is found here just when the commit
    // has carried it over.
    MemberList onFloor;
    host.fixture.GetFloor().GetMembersOfKind(onFloor, MemberKind::Pit);
    ASSERT_EQ(onFloor.GetCount(), 1) << "the commit brings the pit to the floor";
    EXPECT_EQ(onFloor[0]->GetName(), u"P1"_s);
}

// The bottom and top bars keep separate lists of ranges over the same outline. The split has to
// cut both at the same corners while each half inherits the end faces of its own list.
TEST(MatAttachedPagesInHost, ASplitKeepsEachListsOwnEndFacesAndAPartialDeleteIsRefused)
{
    MatOverHost host;
    host.AddPitByBox({1000, 1000}, {3000, 3000}, true);
    QoFSlab& mat = host.window->EditMat();
    ASSERT_EQ(mat.pits.size(), 1u);
    QoPIT& pit = *mat.pits.front();
    ASSERT_EQ(pit.Bottom().GetCount(), 1);
    // Gives the top list a value of its own, so that a split copying the bottom's range into it
    // would show up as a wrong l1.
    pit.Top()[0].l1 = 450;
    // Both ranges are copied by value, because the split changes the lists they come from and a
    // reference into them could go stale.
    const EndFaceRange bottom = pit.Bottom()[0];
    const EndFaceRange top = pit.Top()[0];
    // With equal end types the loop below could not tell one list's end from the other's.
    ASSERT_NE(bottom.endType, top.endType);
    // The pit was changed directly, behind the page's back, so the list is filled again before the
    // command uses it.
    host.pits->Refresh();

    // Corners 1 and 3 of the pit's outline.
    host.cad.user.Click({3000, 1000}).Click({1000, 3000});
    // The box's corners count from (1000, 1000) as 0: (3000, 1000) is 1, (3000, 3000) is 2 and
    // (1000, 3000) is 3. The picks queued above are therefore corners 1 and 3.
    host.cad.InCommand([&] { host.pits->SplitRange(); });
    ASSERT_EQ(pit.Bottom().GetCount(), 2);
    ASSERT_EQ(pit.Top().GetCount(), 2);
    EXPECT_EQ(host.DataRows(), 2);
    // Two cuts on a closed outline give two ranges. One runs from 1 through 2 to 3, the other from
    // 3 through 0 back to 1, so its end number is lower than its start. The mark in front is
    // dropped by mid(1).
    EXPECT_EQ(host.RowTexts(1).mid(1), (QStringList{u"1"_s, u"3"_s}));
    EXPECT_EQ(host.RowTexts(2).mid(1), (QStringList{u"3"_s, u"1"_s}));
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(pit.Bottom()[i].endType, bottom.endType) << i;
        EXPECT_EQ(pit.Bottom()[i].lf, bottom.lf) << i;
        EXPECT_EQ(pit.Top()[i].endType, top.endType) << "the top bars keep their own end, range " << i;
        EXPECT_EQ(pit.Top()[i].l1, 450) << i;
    }

    // Row 1 is just one of the pit's two ranges. Deleting it would leave the pit with an open
    // boundary, so the page refuses and the pit stays.
    host.pits->Grid().SelectRow(1);
    host.pits->DeleteSelected();
    EXPECT_EQ(host.prompts.Texts().back(), GetMessageText(Message::CannotDeletePartOfBoundary));
    EXPECT_EQ(mat.pits.size(), 1u);
    // The answer is set before the delete asks for it. With all rows selected the whole boundary
    // goes, and the pit with it.
    host.prompts.WillAnswer(Answer::Yes);
    host.pits->SelectAll();
    host.pits->DeleteSelected();
    EXPECT_TRUE(mat.pits.empty());
    EXPECT_EQ(host.DataRows(), 0);
}

// The pit exists in the window's working mat but not yet in the host's drawing, so a pick on the
// screen could find nothing unless the command draws the outline itself.
TEST(MatAttachedPagesInHost, APitAddedInTheWindowIsSelectedAtTheScreenThroughTheOutlineDrawnForThePick)
{
    MatOverHost host;
    host.AddPitByBox({1000, 1000}, {3000, 3000}, true);
    QoFSlab& mat = host.window->EditMat();
    ASSERT_EQ(mat.pits.size(), 1u);
    // Switches the page to picking several members, which is why two corners of a selection box
    // are given below.
    host.pits->findChild<QCheckBox*>(u"selectMulti"_s)->setChecked(true);

    bool sheetShown = false;
    const ModalScript script({[&sheetShown](QWidget& sheet) {
        sheetShown = true;
        static_cast<QDialog&>(sheet).reject();
    }});
    // The box from (500, 500) to (3500, 3500) encloses the pit's 1000 to 3000 with 500 to spare on
    // each side.
    host.cad.user.Click({500, 500}).Click({3500, 3500}).Enter().Enter();
    host.cad.InCommand([&] { host.pits->SelectAtScreen(); });
    host.Settle();
    // The sheet was cancelled, yet the pit is still there and selected: cancelling takes away a
    // pit being added, not one that was picked.
    EXPECT_EQ(host.pits->GetSelectedMembers(), (std::vector<QoObject*>{mat.pits.front().get()}))
        << "a pit of the working mat is in no drawing but its outline drawn for the pick";
    EXPECT_TRUE(sheetShown) << "the sheet of the pit picked";
}

TEST(MatAttachedPagesInHost, ThePitsDrawingButtonDrawsTheSelectedPitsSheetWhereTheUserPlacesIt)
{
    MatOverHost host;
    host.AddPitByBox({1000, 1000}, {3000, 3000}, true);
    auto* drawing = host.pits->findChild<QPushButton*>(u"drawing"_s);
    ASSERT_TRUE(drawing);
    EXPECT_FALSE(drawing->isHidden());
    EXPECT_TRUE(drawing->isEnabled()) << "the new pit is selected";
    // Counted after the pit was added, so the difference is due to the drawing command alone.
    const std::size_t before = host.cad.Db().Entities().size();
    // The place for the sheet, clear of the mat, which ends at x = 12000.
    host.cad.user.Click({30000, 0});
    host.cad.InCommand([&] { host.pits->DrawPitSheet(); });
    // A lower bound, not an exact count, so that a small change in the sheet's details does not
    // break the test.
    EXPECT_GT(host.cad.Db().Entities().size(), before + 100) << "the nine panels of the sheet";
    EXPECT_TRUE(host.window->isEnabled());

    // Deselects all rows. The button's state is then worked out again explicitly, and without a
    // selected pit there is nothing to draw.
    host.pits->Grid().SelectRow(kAllRows, false);
    host.pits->UpdateButtons();
    EXPECT_FALSE(drawing->isEnabled());
}

// Both kinds go through the same add as the pits, by way of the pages' common base, and have to
// end up in their own list of the mat and then on the floor.
TEST(MatAttachedPagesInHost, AnIsolatedFootingAndATowerFootingAreAttachedThroughTheirPagesAndCommitted)
{
    MatOverHost host;
    auto& footings = *dynamic_cast<AttachedMemberPage*>(host.window->GetPage(MatPage::IsoFootings));
    auto& towers = *dynamic_cast<AttachedMemberPage*>(host.window->GetPage(MatPage::Towers));
    // The box is 1500 x 2000, the size of the schedule's F1, which is the mark the list shows
    // below. The tower's box lies apart from it, from x = 6000.
    host.AddByBox(footings, {1000, 1000}, {2500, 3000}, true);
    host.AddByBox(towers, {6000, 2000}, {8000, 4000}, true);
    QoFSlab& mat = host.window->EditMat();
    ASSERT_EQ(mat.isoFootings.size(), 1u);
    ASSERT_EQ(mat.towers.size(), 1u);
    EXPECT_EQ(footings.Grid().GetItemText(1, 1), u"F1"_s);
    EXPECT_EQ(footings.Grid().GetItemText(1, 2), QString::number(mat.isoFootings.front()->GetHeight()));
    EXPECT_EQ(towers.Grid().GetItemText(1, 1), mat.towers.front()->GetName());
    // A tower footing added here starts with the constant for the mat's thickness as its height,
    // not with a value from the region.
    EXPECT_EQ(mat.towers.front()->GetHeight(), QoTOW::kMatThickness);

    ASSERT_EQ(host.window->Commit(), MatCommit::Saved);
    for (const MemberKind kind : {MemberKind::IsolatedFooting, MemberKind::TowerCraneFooting}) {
        MemberList onFloor;
        host.fixture.GetFloor().GetMembersOfKind(onFloor, kind);
        EXPECT_EQ(onFloor.GetCount(), 1) << static_cast<int>(kind);
    }
}

// The mark is followed from the drawn text through the add's question to the list, and then
// through an Apply, after which the list must still show it.
TEST(MatAttachedPagesInHost, ATowerFootingTakesTheMarkDrawnInItsBoxAndItsListShowsTheMarkAfterApply)
{
    MatOverHost host(MemberKind::Mat, Placement::InCommandWindow);
    // The text stands at (6800, 2900), inside the box drawn below from (6000, 2000) to (8000,
    // 4000).
    drafter::Text drawn{.text = u"TC1"_s, .position = {6800, 2900, 0}, .height = 200};
    drawn.alignmentPoint = drawn.position;
    host.cad.Db().Append(drafter::Entity{drawn});
    auto& towers = *dynamic_cast<AttachedMemberPage*>(host.window->GetPage(MatPage::Towers));
    // The box, then Enter at the mark's question.
    const ModalScript script({[](QWidget& sheet) { static_cast<QDialog&>(sheet).accept(); }});
    host.cad.user.Click({6000, 2000}).Click({8000, 4000}).Enter();
    host.cad.InCommand([&] { towers.AddInHost(kRectangle); });
    host.Settle();
    QoFSlab& mat = host.window->EditMat();
    ASSERT_EQ(mat.towers.size(), 1u);
    EXPECT_EQ(mat.towers.front()->GetName(), u"TC1"_s);
    // The prompt shows its default in angle brackets. Finding the mark there proves that it was
    // offered, so the Enter accepted it and did not merely skip the question.
    EXPECT_TRUE(host.cad.printed.contains(u"<TC1>"_s)) << host.cad.printed.right(300).toStdString();

    host.window->ShowPage(MatPage::Towers);
    Show(*host.window);
    host.window->resize(kPaletteWidth, 600);
    Click(*host.window, "apply");
    host.Settle();
    EXPECT_EQ(towers.Grid().GetItemText(1, 1), u"TC1"_s);
    CheckLooks(*host.window, u"mat_window_towers"_s);
}

// Of four texts just one may name the new region: it has to lie within the outline and be a mark
// of the mats' schedule. Nearness to the middle alone would choose wrongly.
TEST(MatAttachedPagesInHost, ARegionTakesTheMarkDrawnWithinItsOutlineAndNotTheNotesBesideIt)
{
    MatOverHost host;
    // M2 and M9 are mat types; G2 a girder's mark drawn over the mat, nearer the middle than M2.
    MbFootType type;
    type.Reset(FootingKind::Mat);
    type.floors = FloorSet::All();
    MemberSchedules& schedules = GetSchedules(host.fixture.site.GetBuilding().settings);
    // One type object is given each mark in turn and added as a copy, so M2 and M9 differ in their
    // mark alone.
    for (const QString& mark : {u"M2"_s, u"M9"_s}) {
        type.mark = mark;
        schedules.mats.AddCopy(type);
    }
    MbGirderType girder;
    girder.mark = u"G2"_s;
    girder.floors = FloorSet::All();
    schedules.girders.AddCopy(girder);
    // The region added below has its middle at (13500, 4200). The note lies right on it, G2 about
    // 316 away and M2 about 943, while M9 is beyond the edge at x = 15000. A search for the
    // nearest text would therefore give the note, and one for the nearest mark G2.
    for (const auto& [text, at] : {std::pair{u"THK=1000"_s, UcPoint(13500, 4200)},
                                   {u"M2"_s, UcPoint(13000, 5000)},
                                   {u"G2"_s, UcPoint(13400, 4500)},
                                   {u"M9"_s, UcPoint(20000, 4200)}}) {
        drafter::Text drawn{.text = text, .position = at, .height = 200};
        drawn.alignmentPoint = drawn.position;
        host.cad.Db().Append(drafter::Entity{drawn});
    }
    auto& regions = *static_cast<CRbFootSlabSub1Dlg*>(host.window->GetPage(MatPage::Regions));
    QString offered;
    {
        const ModalScript script({[&](QWidget& sheet) {
            // The offered name is read before the sheet is accepted, as the user would first see
            // it.
            offered = test::TextOf(sheet, "name");
            static_cast<QDialog&>(sheet).accept();
        }});
        // The outline is handed over directly, so no picks need to be queued for this command.
        host.cad.InCommand([&] {
            regions.AddRegionAfter(FootingSite::Box(12000, 0, 15000, 8400),
                                   CRbFootSlabSub1Dlg::AddInput::SelectPolyline);
        });
    }
    EXPECT_EQ(offered, u"M2"_s)
        << "the mat's mark, not the note or the girder's at the middle nor one outside";
    QoFSlab& mat = host.window->EditMat();
    ASSERT_EQ(mat.GetRegionCount(), 2);
    // Index 0 is still MAT1; the new region follows it.
    EXPECT_EQ(mat.GetRegion(1)->name, u"M2"_s);
}

// A text inside the opening's outline may be the slab's own mark and not the opening's. It must
// then be passed over, even when it stands nearest the middle.
TEST(MatAttachedPagesInHost, AnOpeningRoundTheFlatSlabsOwnMarkIsOfferedItsOwnMarkOrTheNextNumber)
{
    struct Case {
        std::vector<std::pair<QString, UcPoint>> drawn;
        QString offered;
    };
    // The opening's outline runs from (4000, 3000) to (8000, 5400), round the middle of the region FS1.
    const std::vector<Case> cases{
        {{{u"FS1"_s, UcPoint(6000, 4200)}}, u"#1"_s},
        {{{u"FS1"_s, UcPoint(6000, 4200)}, {u"OP1"_s, UcPoint(4500, 3500)}}, u"OP1"_s},
    };
    // Each case has a host of its own, so texts and openings of one cannot affect the numbering in
    // the next.
    for (const Case& each : cases) {
        MatOverHost host(MemberKind::FlatSlab);
        // Renames the region to the drawn text, which makes that text the slab's own mark.
        host.window->EditMat().GetRegion(0)->name = u"FS1"_s;
        for (const auto& [text, at] : each.drawn) {
            drafter::Text drawn{.text = text, .position = at, .height = 200};
            drawn.alignmentPoint = drawn.position;
            host.cad.Db().Append(drafter::Entity{drawn});
        }
        auto& holes = *dynamic_cast<AttachedMemberPage*>(host.window->GetPage(MatPage::InnerHoles));
        const ModalScript script({[](QWidget& sheet) { static_cast<QDialog&>(sheet).accept(); }});
        // Four corners, and then C to close the polygon. The Enter on the next line answers the
        // question for the mark.
        host.cad.user.Click({4000, 3000}).Click({8000, 3000}).Click({8000, 5400}).Click({4000, 5400}).Type(u"C"_s);
        host.cad.user.Enter();
        host.cad.InCommand([&] { holes.AddInHost(static_cast<int>(RegionMethod::Polygon)); });
        host.Settle();
        QoFSlab& mat = host.window->EditMat();
        ASSERT_EQ(mat.openings.size(), 1u) << each.offered.toStdString();
        EXPECT_EQ(mat.openings.front()->GetName(), each.offered);
        EXPECT_TRUE(host.cad.printed.contains(u"<"_s + each.offered + u">"_s))
            << host.cad.printed.right(300).toStdString();
    }
}

TEST(MatAttachedPagesInHost, TheFlatSlabsTreeShowsItsRootWholeInThePalette)
{
    MatOverHost host(MemberKind::FlatSlab, Placement::InCommandWindow);
    // The pane holds the docked window in a scroll area of the palette's width, as the palette does.
    QScrollArea pane;
    pane.setFrameShape(QFrame::NoFrame);
    // Makes the scroll area fit the window to its own width as far as the window's minimum allows,
    // so a window that needs more shows up as too wide.
    pane.setWidgetResizable(true);
    // The scroll area takes ownership of its widget, while the host's unique_ptr still holds it.
    // The window has to be taken out again at the end, or both would delete it.
    pane.setWidget(host.window.get());
    host.window->ShowPage(MatPage::Regions);
    auto& regions = *static_cast<CRbFootSlabSub1Dlg*>(host.window->GetPage(MatPage::Regions));
    KtMultiTree& tree = regions.Tree();
    // A palette as tall as the window, and the narrower and shorter one of a 1280 x 800 screen, which scrolls
    // it.
    for (const QSize size : {QSize(kPaletteWidth, 700), kSmallScreensPane}) {
        SCOPED_TRACE(size.height());
        pane.resize(size);
        Show(pane);
        QCoreApplication::processEvents();
        const QTreeWidgetItem* root = tree.topLevelItem(0);
        ASSERT_NE(root, nullptr);
        EXPECT_TRUE(root->text(0).startsWith(u"FLAT 슬라브"_s)) << root->text(0).toStdString();
        // The item's rectangle starts after the tree's indentation, so the room for the text is
        // the viewport's width less that left edge.
        const QRect shown = tree.visualItemRect(root);
        EXPECT_GE(tree.viewport()->width() - shown.left(), tree.fontMetrics().horizontalAdvance(root->text(0)))
            << "the root's text is in sight whole, in " << tree.viewport()->width();
        CheckLooks(pane, u"flat_slab_regions_in_palette_%1"_s.arg(size.height()));
    }
    pane.takeWidget(); // the host owns the window
}

TEST(MatAttachedPagesInHost, TheFlatSlabsPourAreaPageFitsThePalettesPaneWithoutScrollingSideways)
{
    MatOverHost host(MemberKind::FlatSlab, Placement::InCommandWindow);
    // The pane holds the docked window in a scroll area of the palette's width, as the palette does.
    QScrollArea pane;
    pane.setFrameShape(QFrame::NoFrame);
    pane.setWidgetResizable(true);
    pane.setWidget(host.window.get());
    host.window->ShowPage(MatPage::PourAreas);
    // A palette as tall as the window, and one that scrolls it up and down.
    for (const int height : {700, 400}) {
        SCOPED_TRACE(height);
        pane.resize(kPaletteWidth, height);
        Show(pane);
        QCoreApplication::processEvents();
        EXPECT_LE(host.window->minimumSizeHint().width(), pane.viewport()->width());
        EXPECT_FALSE(pane.horizontalScrollBar()->isVisible())
            << "the window needs " << host.window->minimumSizeHint().width() << " of "
            << pane.viewport()->width();
        QWidget* page = host.window->GetPage(MatPage::PourAreas);
        // The search goes through all levels below the page. Hidden buttons are passed over, since
        // they take no room in the layout.
        for (const QPushButton* button : page->findChildren<QPushButton*>()) {
            if (!button->isVisible())
                continue;
            // The button's position is carried through its nested parents into the viewport's
            // coordinates, where it can be compared with the visible width.
            const QRect shown(button->mapTo(pane.viewport(), QPoint()), button->size());
            EXPECT_LE(shown.right(), pane.viewport()->width()) << button->objectName().toStdString();
        }
    }
    // The loop ended at the height of 400; the picture is taken at the full one.
    pane.resize(kPaletteWidth, 700);
    CheckLooks(pane, u"flat_slab_pour_areas_in_palette"_s);
    pane.takeWidget(); // the host owns the window
}

TEST(MatAttachedPagesInHost, InThePaletteEveryTabIsInSightAndTheListsScrollToEveryColumn)
{
    MatOverHost host(MemberKind::Mat, Placement::InCommandWindow);
    // The pane holds the window at its own width.
    host.window->setFixedWidth(kNarrowPane);
    Show(*host.window);
    for (const MatPage page : {MatPage::Towers, MatPage::RebarAreas, MatPage::Pits}) {
        SCOPED_TRACE(static_cast<int>(page));
        host.window->ShowPage(page);
        QCoreApplication::processEvents();
        for (const QTabBar* tabs : host.window->findChildren<QTabBar*>()) {
            if (!tabs->isVisible() || tabs->count() == 0)
                continue;
            // The last tab ends furthest to the right, so when its edge is within the pane the
            // others are as well.
            EXPECT_LE(tabs->mapTo(host.window.get(), tabs->tabRect(tabs->count() - 1).topRight()).x(),
                      kNarrowPane)
                << tabs->objectName().toStdString();
            // A tab bar whose tabs do not fit shows small arrow buttons to scroll them. None may
            // be visible.
            for (const QToolButton* arrow : tabs->findChildren<QToolButton*>())
                EXPECT_FALSE(arrow->isVisible()) << tabs->objectName().toStdString() << " needs arrows";
        }
        for (const KtGridCtrl* grid : host.window->GetPage(page)->findChildren<KtGridCtrl*>()) {
            if (!grid->isVisible())
                continue;
            int columns = 0;
            for (int col = 0; col < grid->GetColumnCount(); ++col)
                columns += grid->columnWidth(col);
            // A list may be wider than its viewport provided that its horizontal scroll bar is not
            // switched off; otherwise the columns on the right could not be reached.
            EXPECT_TRUE(columns <= grid->viewport()->width() ||
                        grid->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
                << "cut at " << grid->viewport()->width() << " of " << columns;
        }
    }
}

// Two footings carry the mark F1 but just one has the schedule's 1500 x 2000. The check has to
// treat them differently and clear up its temporary marking when it ends.
TEST(MatAttachedPagesInHost, TheMarkCheckOutlinesARightFootingAndMarksOneOfAnotherSizeUntilEscape)
{
    MatOverHost host;
    QoFSlab& mat = host.window->EditMat();
    // The right footing spans x from 1000 to 2500, the wrong one from 5000 to 6800. Each gets its
    // text 100 inside its lower left corner.
    for (const double width : {1500.0, 1800.0}) {
        const double x = width == 1500 ? 1000 : 5000;
        auto footing = std::make_unique<QoISO>();
        footing->SetName(u"F1"_s);
        footing->SetFromPolygon(FootingSite::Box(x, 1000, x + width, 3000));
        footing->OrientToType();
        mat.isoFootings.push_back(std::move(footing));
        drafter::Text mark{.text = u"F1"_s, .position = {x + 100, 1100, 0}, .height = 200};
        mark.alignmentPoint = mark.position;
        host.cad.Db().Append(drafter::Entity{mark});
    }
    auto& page = *dynamic_cast<FootingListPage*>(host.window->GetPage(MatPage::IsoFootings));
    page.Refresh();
    // The picks come in pairs, a point in the footing and then one on its mark: (2000, 2000) with
    // (1150, 1200), then (6000, 2000) with (5150, 1200). The Escape ends the check, which
    // otherwise goes on asking.
    host.cad.user.Click({2000, 2000}).Click({1150, 1200}).Click({6000, 2000}).Click({5150, 1200}).Escape();
    host.cad.InCommand([&] { page.CheckMarksInHost(); });

    int outlines = 0;
    int temporary = 0;
    // Counts what is left in the whole drawing after the check: the lasting outline, recognised by
    // its line width of 100, and leftovers on the temporary layer.
    for (const drafter::ObjectId id : host.cad.Db().Entities()) {
        const drafter::Entity* entity = host.cad.Db().Find(id);
        temporary += entity->properties.layer == kTemporaryLayer ? 1 : 0;
        if (const auto* line = host.cad.Db().FindShape<drafter::Polyline>(id))
            outlines += line->constantWidth == 100 ? 1 : 0;
    }
    EXPECT_EQ(outlines, 1) << "the footing of the schedule's size is outlined";
    EXPECT_EQ(temporary, 0) << "the hatch over the other goes with the check";
    EXPECT_TRUE(host.window->IsModified()) << "a footing failed";
    EXPECT_TRUE(host.window->isEnabled());
}

// The choice of ways to add an inner hole depends on the kind of slab, and is read here from the
// menu itself.
TEST(MatAttachedPagesInHost, AMatsInnerHolesAreOutlinedAndAFlatSlabsAlsoTakenBetweenFaces)
{
    struct Case {
        MemberKind kind;
        QStringList items;
    };
    const std::vector<Case> cases{
        {MemberKind::Mat, {u"폴리라인 선택"_s, u"폴리라인 좌표입력"_s}},
        {MemberKind::FlatSlab,
         {u"기준면 => 상대면 선택"_s, u"좌표입력+상대면 선택"_s, u"폴리라인(폐영역) 선택"_s,
          u"폴리라인(폐영역) 좌표입력"_s}},
    };
    for (const Case& each : cases) {
        MatOverHost host(each.kind);
        auto* holes = dynamic_cast<CRbFootSlabSub7Dlg*>(host.window->GetPage(MatPage::InnerHoles));
        ASSERT_TRUE(holes);
        QStringList shown;
        {
            // The menu waits for a choice, so the script has to close it after reading, or
            // ShowAddMenu would not return.
            const ModalScript script({[&](QWidget& menu) {
                for (const QAction* action : menu.actions()) {
                    if (!action->isSeparator())
                        shown << action->text();
                }
                menu.close();
            }});
            holes->ShowAddMenu();
        }
        // Stops here when the script saw no menu, because front() on an empty list is undefined.
        ASSERT_FALSE(shown.isEmpty());
        // The first entry is the menu's heading, and the ways to add follow from index 1.
        EXPECT_EQ(shown.front(), u"=== Kestrane ====="_s);
        EXPECT_EQ(shown.mid(1), each.items);
    }
}

} // namespace
} // namespace kestrane
