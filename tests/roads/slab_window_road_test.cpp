// The four-edge slab window from the palette, through the real host, plug-in and main program: it opens over
// the host on the current floor, shows the floor's girders and columns on the temporary layer while it is
// open, leaving alone those that the member manager drew, and takes them away when it ends.
#include "roads/slab_panel.h"

#include "app/palette_window.h"
#include "base/messages.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "geometry/extents.h"
#include "members/column/qo_column.h"
#include "members/girder/qo_girder.h"
#include "members/slab/ui/slab_window.h"
#include "model/building_object.h"
#include "model/floor_object.h"
#include "model/member_drawing.h"
#include "records/ent_list.h"
#include "records/link_modes.h"
#include "schedule/member_schedules.h"
#include "support/harness/slowdown.h"
#include "support/widgets/driver.h"

#include <QTest>

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

/// What the window's first drawing may take on a loaded machine.
constexpr int kChooseMs = 8'000;

FloorObject& CurrentFloor(SampleSiteInHost& program)
{
    return *program.core.project.GetCurrentBuilding()->GetCurrentFloor();
}

/// Columns of 400 at the corners of a 6000 by 4000 panel, and girders of 400 between them.
void AddPanelSupports(FloorObject& floor)
{
    AddSlabPanelColumns(floor);
    AddSlabPanelGirder(floor, {0, -200}, {6000, -200});
    AddSlabPanelGirder(floor, {0, 4200}, {6000, 4200});
    AddSlabPanelGirder(floor, {-200, 0}, {-200, 4000});
    AddSlabPanelGirder(floor, {6200, 0}, {6200, 4000});
}

struct WindowSeen {
    bool overCad = false;
    int temporaryHatches = -1;
};

/// Chooses the slab window on the palette and closes it with its own button once it stands.
WindowSeen OpenAndClose(SampleSiteInHost& program, const QString& picture = {})
{
    WindowSeen seen;
    CommandRun run(program);
    run.user.onDialog = [&](QWidget* window) {
        auto* slabWindow = qobject_cast<CRb4SlabDlg*>(window);
        if (!slabWindow)
            return;
        // The window draws once the host calls it back.
        (void)QTest::qWaitFor([&] { return CountHatchesOn(program, kTemporaryLayer) > 0; },
                              Stretched(kChooseMs));
        seen.overCad = slabWindow->IsOverCad();
        seen.temporaryHatches = CountHatchesOn(program, kTemporaryLayer);
        if (picture.isEmpty())
            return;
        // Each page and lower tab, as the detailer goes through them.
        for (const auto& [page, name] : {std::pair{SlabPage::Member, u"member"_s},
                                         {SlabPage::Regions, u"regions"_s},
                                         {SlabPage::Levels, u"levels"_s},
                                         {SlabPage::PourAreas, u"pour_areas"_s}}) {
            slabWindow->ShowPage(page);
            CheckLooks(*slabWindow, picture + u'_' + name);
        }
        slabWindow->ShowPage(SlabPage::Member);
    };
    run.user.answers = {u"cancel"_s};
    EXPECT_TRUE(run.Choose(kSlabWindowCommand));
    EXPECT_EQ(run.Leftovers(), QStringList()) << run.user.met.join(u", "_s).toStdString();
    return seen;
}

TEST(SlabWindowRoad, TheWindowShowsTheFloorsSupportsWhileItIsOpenAndTakesThemAwayAfter)
{
    SampleSiteInHost program;
    ASSERT_TRUE(program.LogIn());
    FloorObject& floor = CurrentFloor(program);
    floor.DeleteMemberKinds(std::vector{MemberKind::Girder, MemberKind::Column});
    AddPanelSupports(floor);

    const WindowSeen first = OpenAndClose(program, u"slab_window"_s);
    EXPECT_TRUE(first.overCad) << "the palette's command places it as the member manager";
    EXPECT_EQ(first.temporaryHatches, 8) << "four girders and four columns";
    EXPECT_EQ(CountHatchesOn(program, kTemporaryLayer), 0);
    EXPECT_FALSE(CRb4SlabDlg::GetOpen());

    // The girders that the manager drew stand already: only the columns are drawn for the window.
    bool drawn = false;
    program.cad.InCommand([&] {
        drawn = DrawFloorMembers(program.cad.link, floor, MemberKind::Girder,
                                 GetDrawnMembers(floor, MemberKind::Girder));
    });
    ASSERT_TRUE(drawn);
    const WindowSeen second = OpenAndClose(program);
    EXPECT_EQ(second.temporaryHatches, 4);
    EXPECT_EQ(CountHatchesOn(program, kTemporaryLayer), 0);
}

/// A slab of the current floor with its rebar object.
Rb4Slab& AddSlab(FloorObject& floor)
{
    auto* slab = static_cast<Qo4Slab*>(floor.AddMember(std::make_unique<Qo4Slab>()));
    slab->SetFloor(kCurrentFloor);
    auto object = std::make_unique<Rb4Slab>();
    object->SetMembers(slab);
    return static_cast<Rb4Slab&>(*floor.AddRbObject(std::move(object)));
}

TEST(SlabWindowRoad, TheModelTreeOpensASlabInTheProgramFromWhichEditInCadMovesItOverTheHost)
{
    SampleSiteInHost program;
    ASSERT_TRUE(program.LogIn());
    Rb4Slab& rebar = AddSlab(CurrentFloor(program));

    // "Object 1" opens without asking, in a window of the program.
    program.shell.OnMemberKindChosen(MemberKind::FourEdgeSlab, 1);
    CRb4SlabDlg* inProgram = CRb4SlabDlg::GetOpen();
    ASSERT_TRUE(inProgram);
    EXPECT_EQ(inProgram->GetPlacement(), Placement::InProgram);
    EXPECT_EQ(inProgram->GetStoredRebar(), &rebar);
    auto* editInCad = inProgram->findChild<QWidget*>(u"editInCad"_s);
    ASSERT_TRUE(editInCad && editInCad->isVisible());

    program.prompts.WillAnswer(Answer::Yes);
    Click(*inProgram, "editInCad");
    // The window of the program has gone for the one over the host.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return CRb4SlabDlg::GetOpen() && CRb4SlabDlg::GetOpen()->GetPlacement() == Placement::OverCad;
        },
        Stretched(kChooseMs)));
    CRb4SlabDlg* overCad = CRb4SlabDlg::GetOpen();
    EXPECT_EQ(overCad->GetPlacement(), Placement::OverCad);
    EXPECT_EQ(overCad->GetStoredRebar(), &rebar) << "the same slab";
    EXPECT_EQ(program.prompts.Texts().back(), GetMessageText(Message::SwitchingToCad));
    CRb4SlabDlg::CloseWindow();
}

TEST(SlabWindowRoad, TheModelTreesNewItemAsksFirstAndOpensInTheCommandWindow)
{
    SampleSiteInHost program;
    ASSERT_TRUE(program.LogIn());
    program.prompts.WillAnswer(Answer::Yes);
    program.shell.OnMemberKindChosen(MemberKind::FourEdgeSlab, 0);
    CRb4SlabDlg* window = CRb4SlabDlg::GetOpen();
    ASSERT_TRUE(window);
    EXPECT_EQ(program.prompts.Texts().back(), GetMessageText(Message::SwitchingToCad));
    EXPECT_EQ(window->GetPlacement(), Placement::InCommandWindow);
    EXPECT_FALSE(window->GetStoredRebar()) << "a floor without slabs starts a new one";
    ASSERT_TRUE(program.shell.Palette());
    EXPECT_TRUE(program.shell.Palette()->GetWidget()->isAncestorOf(window)) << "inside the command window";
    CRb4SlabDlg::CloseWindow();
}

/// A mark that the sample's schedule does not have.
const QString kMark = u"S9"_s;

/// The slab type of letter E, 150 thick with D10@200 in every layer, on every floor.
void AddSlabType(SampleSiteInHost& program)
{
    MbSlabType type;
    type.InitNew(kMark);
    type.floors = FloorSet::All();
    type.letter = u'E';
    type.thickness = 150;
    type.top.fill({{kGradeSD400, 10}, 0, 200});
    type.bottom = type.top;
    GetSchedules(program.core.project.GetCurrentBuilding()->settings).slabs.AddCopy(std::move(type));
}

TEST(SlabWindowRoad, TheAutomaticScanFindsThePanelBetweenTheSupportsAndApplyStoresItInTheFloorFile)
{
    SampleSiteInHost program;
    ASSERT_TRUE(program.LogIn());
    FloorObject& floor = CurrentFloor(program);
    floor.DeleteMemberKinds(std::vector{MemberKind::Girder, MemberKind::Column});
    AddPanelSupports(floor);
    AddSlabType(program);
    UcEntList mark;
    mark.AddText(kMark, UcPoint{kSlabPanelAside + 3000, 2000, 0}, 200, 1, 0, u"standard"_s);
    program.cad.InCommand([&] { ASSERT_TRUE(DrawEntList(program.cad.link, mark)); });

    CRb4SlabDlg* window = CRb4SlabDlg::Open(nullptr, Placement::OverCad);
    ASSERT_TRUE(window);
    // The girders and columns stand in the drawing for the scan only while the window is open.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return CountHatchesOn(program, kTemporaryLayer) == 8; }, Stretched(kChooseMs)));
    window->ShowPage(SlabPage::Regions);
    // At once, before the page has shown itself in the host: the scan's prompt stays open for the user.
    {
        // The user selects everything at the scan's prompt.
        CommandRun run(program);
        run.user.answers = {u"ALL"_s, QString()};
        Click(*window->GetPage(SlabPage::Regions), "autoScan");
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->EditSlab().GetCount() == 1; }, Stretched(kChooseMs)))
            << run.user.met.join(u", "_s).toStdString();
    }
    const CSlabRegion& region = *window->EditSlab()[0];
    EXPECT_EQ(region.typeMark, kMark);
    // The sample building's own letter table says which standard type the letter is.
    EXPECT_EQ(region.standardType,
              program.core.project.GetCurrentBuilding()->settings.slabLetters.GetStandardType(u'E'));
    EXPECT_TRUE(region.IsRectangle());
    EXPECT_NEAR(region.mainAngle, 0, 1e-9);
    const Extents box = GetExtents(region.GetOutlinePoints());
    EXPECT_NEAR(box.min.x, kSlabPanelAside, 1);
    EXPECT_NEAR(box.max.x, kSlabPanelAside + 6000, 1);
    EXPECT_NEAR(box.max.y, 4000, 1);
    EXPECT_TRUE(window->IsModified());

    Click(*window, "apply");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->IsModified(); }, Stretched(kChooseMs)));
    // As the next start reads the floor file.
    FloorObject reread(program.core.project.GetCurrentBuilding(), floor.GetNumber());
    ASSERT_TRUE(reread.LoadFile(floor.GetDbfPath()).IsOk());
    MemberList slabs;
    reread.GetMembersOfKind(slabs, MemberKind::FourEdgeSlab);
    ASSERT_EQ(slabs.GetCount(), 1);
    const auto& stored = static_cast<const Qo4Slab&>(*slabs[0]);
    ASSERT_EQ(stored.GetCount(), 1);
    EXPECT_EQ(stored[0]->typeMark, kMark);
    EXPECT_TRUE(stored[0]->GetHandle(SlabRegionEntity::Outline).IsNone())
        << "no handle of a drawing is stored";
    CRb4SlabDlg::CloseWindow();
    EXPECT_EQ(CountHatchesOn(program, kTemporaryLayer), 0);

    // From the palette again, on the stored slab: its close button ends it.
    const WindowSeen again = OpenAndClose(program);
    EXPECT_GE(again.temporaryHatches, 8) << "the supports";
    EXPECT_FALSE(CRb4SlabDlg::GetOpen());
}

} // namespace
} // namespace kestrane::test
