// The mat window in a window of the program: the working copies, Apply and OK, a mat without regions, the
// failed save, the tabs of mats and flat slabs, the object list and its menu.
#include "members/mat/ui/mat_window.h"

#include "base/messages.h"
#include "core/app_core.h"
#include "dialogs/object-manager/member_kind_editors.h"
#include "dialogs/object-manager/object_manager_dialog.h"
#include "members/footing/ui/iso_footing_editor.h"
#include "members/footing/footing_fixture.h"
#include "members/footing/qo_iso.h"
#include "members/mat/mat_kinds.h"
#include "members/mat/ui/mat_window_commands.h"
#include "members/mat/ui/stand_alone_footing_rebar.h"
#include "model/building_object.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "support/widgets/english_shown.h"
#include "support/widgets/korean_desktop.h"

#include <QComboBox>
#include <QLabel>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPalette>
#include <QPushButton>
#include <QTabBar>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using test::Find;

/// The core comes first, so that the fixture's project is the current one.
struct MatWindowSite {
    // The core starts in temporary mode. Registration waits for the constructor's body, when the
    // core and the fixture both exist and the global pointer is set.
    MatWindowSite() : core(RunMode::Temporary, 0)
    {
        // The global points at a member of this object, so it is valid only while the site lives;
        // the destructor resets it.
        theCore = &core;
        RegisterMatKinds();
        RegisterMatWindows();
        fixture.GetFloor();
        // SaveCurrentFloor and GetFloorFilePath(kFloor) have to mean the same floor, or breaking
        // the file would not touch the save under test.
        fixture.site.GetBuilding().SetCurrentFloorNo(FootingSite::kFloor);
    }
    // Closes the windows by kind and not through the window member, which a test may have pointed
    // at another window or left null. It happens in the body, while the fixture's floor and the
    // core still exist: members are destroyed only afterwards, the fixture before the core.
    ~MatWindowSite()
    {
        CRbFootSlabDlg::CloseWindow(MemberKind::Mat);
        CRbFootSlabDlg::CloseWindow(MemberKind::FlatSlab);
        theCore = nullptr;
    }

    // Puts a mat with one region, 8400 deep in y and 800 thick, on the floor and answers the rebar
    // object made for it; the mat itself is reached through GetMat(). Flat slabs use the same two
    // classes, so the kind alone tells them apart.
    RbFSlab& AddMat(double x0, double x1, MemberKind kind = MemberKind::Mat)
    {
        FloorObject& floor = fixture.GetFloor();
        // Ownership passes to the floor with the unique_ptr, so the mat is reached from here on
        // through what AddMember answers.
        auto& mat = static_cast<QoFSlab&>(*floor.AddMember(std::make_unique<QoFSlab>(true, kind)));
        mat.CreateRegion(FootingSite::Box(x0, 0, x1, 8400), 0, 800);
        mat.AlignRegionVertices();
        return static_cast<RbFSlab&>(*floor.AddRbObjectFor(&mat));
    }
    // Counts what the floor holds, not the window's working copy, so it shows whether something
    // was really committed. The kinds are counted apart.
    int StoredMats(MemberKind kind = MemberKind::Mat)
    {
        MemberList mats;
        fixture.GetFloor().GetMembersOfKind(mats, kind);
        return mats.GetCount();
    }
    /// Two mats side by side, saved, the window open on the first; answers it.
    RbFSlab& OpenOnTheFirstOfTwoMats()
    {
        RbFSlab& first = AddMat(0, 12000);
        AddMat(20000, 26000);
        // The save also leaves a floor file on disk, which BreakFloorFile needs to have something
        // to remove.
        EXPECT_TRUE(fixture.site.GetBuilding().SaveCurrentFloor().IsOk());
        window = CRbFootSlabDlg::Open(MemberKind::Mat, &first, Placement::InProgram);
        EXPECT_TRUE(window);
        return first;
    }
    /// A folder in the floor file's place makes every later save fail.
    bool BreakFloorFile()
    {
        // QFile::remove answers false when there is no file, so the floor must have been saved
        // before. mkpath then makes a directory of the same name, which cannot be opened for
        // writing as a file.
        const QString file = fixture.site.GetBuilding().GetFloorFilePath(FootingSite::kFloor);
        return QFile::remove(file) && QDir().mkpath(file);
    }
    // Dereferences what Find answers, so the window must be open and the tab bar must exist; a
    // test for a missing bar has to ask findChild instead.
    QTabBar& Tabs(const char* name) { return *Find<QTabBar>(*window, name); }
    QPushButton& Button(const char* name) { return *Find<QPushButton>(*window, name); }

    CAppCore core;
    FootingSite fixture;
    // Not owned: the windows are closed by kind in the destructor. Null until a test opens one.
    CRbFootSlabDlg* window = nullptr;
};

// Follows one edit from the working copy to the floor. The reference to the first mat's rebar
// object is held throughout, so reading it before and after Apply shows when the stored mat
// changes.
TEST(MatWindow, EditsACopyOfTheFloorsFirstMatUntilApply)
{
    MatWindowSite site;
    RbFSlab& first = site.AddMat(0, 12000);
    site.AddMat(20000, 26000);
    site.window = CRbFootSlabDlg::Open(MemberKind::Mat, nullptr, Placement::InProgram);
    ASSERT_TRUE(site.window);
    EXPECT_EQ(site.window->GetStoredMat(), first.GetMat())
        << "the floor's first mat without a rebar object given";
    // The working copy carries the id of the stored mat, which is how the two are matched although
    // they are different objects.
    EXPECT_EQ(site.window->EditMat().GetId(), first.GetMat()->GetId());
    EXPECT_EQ(site.core.GetActiveMemberWindow(), site.window);
    const QComboBox& objects = *Find<QComboBox>(*site.window, "objectList");
    // Entry 0 stands for a new mat and the floor's mats follow, so two mats make three entries and
    // the first mat is entry 1, not 0. ChangeObject takes the same numbering.
    ASSERT_EQ(objects.count(), 3);
    EXPECT_EQ(objects.itemText(0), u" New Object"_s);
    EXPECT_EQ(objects.itemText(2), u" Object #2"_s);
    EXPECT_EQ(objects.currentIndex(), 1);

    // The button's caption follows the modified state: it reads as closing while there is nothing
    // to lose and as cancelling once there are edits.
    EXPECT_EQ(site.Button("cancel").text(), u"종료"_s);
    EXPECT_FALSE(site.Button("ok").isEnabled());
    site.window->EditMat().CreateRegion(FootingSite::Box(12000, 0, 18000, 8400), 0, 1200);
    // The test changes the working copy directly and not through a page, so it sets the flag
    // itself.
    site.window->SetModified(true);
    EXPECT_EQ(site.Button("cancel").text(), u"취소"_s);
    EXPECT_TRUE(site.Button("apply").isEnabled());
    EXPECT_EQ(first.GetMat()->GetRegionCount(), 1) << "the floor keeps its mat until Apply";

    test::Click(*site.window, "apply");
    // The same rebar object now leads to a mat with two regions, and the floor still has two mats:
    // Apply updates the stored mat and does not add another one.
    EXPECT_EQ(first.GetMat()->GetRegionCount(), 2);
    EXPECT_FALSE(site.window->IsModified());
    EXPECT_EQ(site.StoredMats(), 2);
    EXPECT_FALSE(site.Button("apply").isVisible()) << "in the program, Edit in CAD takes Apply's place";
    test::CheckLooks(*site.window, u"mat-window"_s);
}

// With no mat on the floor the window opens on a new one, and a null GetStoredMat() marks that
// state. It is still null-backed after the refusal, so the floor stays empty.
TEST(MatWindow, ANewMatWithoutRegionsSays84AndWritesNothing)
{
    MatWindowSite site;
    ScriptedPrompts prompts;
    site.window = CRbFootSlabDlg::Open(MemberKind::Mat, nullptr, Placement::InProgram);
    ASSERT_TRUE(site.window);
    EXPECT_FALSE(site.window->GetStoredMat());
    EXPECT_EQ(Find<QComboBox>(*site.window, "objectList")->count(), 1) << "only \" New Object\"";
    // Marks the window modified without adding a region, so that it is the missing region that
    // stops the commit and not a lack of changes.
    site.window->SetModified(true);
    test::Click(*site.window, "apply");
    ASSERT_EQ(prompts.Texts().size(), 1);
    EXPECT_EQ(prompts.Texts().front(), GetMessageText(Message::CannotSaveWithoutMembers));
    EXPECT_EQ(site.StoredMats(), 0);
    EXPECT_TRUE(site.window->IsModified());
}

// The file is broken only after the window has opened, so that opening runs on a sound floor and
// the save at OK is the first thing to fail.
TEST(MatWindow, AFailedSaveSays203OnceAndKeepsTheWindowOpenAndModified)
{
    MatWindowSite site;
    ScriptedPrompts prompts;
    RbFSlab& mat = site.AddMat(0, 12000);
    ASSERT_TRUE(site.fixture.site.GetBuilding().SaveCurrentFloor().IsOk());
    site.window = CRbFootSlabDlg::Open(MemberKind::Mat, &mat, Placement::InProgram);
    ASSERT_TRUE(site.window);
    site.window->SetModified(true);

    ASSERT_TRUE(site.BreakFloorFile());
    test::Click(*site.window, "ok");

    // Exactly one text: OK both saves and closes, and the failure must not be reported by each
    // step.
    ASSERT_EQ(prompts.Texts().size(), 1);
    // Compared by its beginning, because the prompt may carry more than the message itself.
    EXPECT_TRUE(prompts.Texts().front().startsWith(GetMessageText(Message::DatabaseSaveFailed)))
        << prompts.Texts().front().toStdString();
    EXPECT_TRUE(site.window->IsModified());
    EXPECT_EQ(CRbFootSlabDlg::GetOpen(MemberKind::Mat), site.window) << "OK stays open after a failed save";
    EXPECT_EQ(site.Button("cancel").text(), u"취소"_s);
}

// Changing the object with edits pending first asks whether to save them. Yes leads to a save that
// fails here, and the change must then be given up as a whole: copy, flag and list entry stay as
// they were.
TEST(MatWindow, AFailedCommitAtAnObjectChangeStaysOnTheCurrentMat)
{
    MatWindowSite site;
    ScriptedPrompts prompts;
    RbFSlab& first = site.OpenOnTheFirstOfTwoMats();
    ASSERT_TRUE(site.window);
    site.window->EditMat().regions[0].name = u"CHANGED"_s;
    site.window->SetModified(true);
    ASSERT_TRUE(site.BreakFloorFile());

    // The answer is queued before the call, since the question is asked and answered inside
    // ChangeObject.
    prompts.WillAnswer(Answer::Yes);
    // Entry 2 is the second mat, as entry 0 is the new object.
    site.window->ChangeObject(2);
    EXPECT_EQ(site.window->EditMat().GetId(), first.GetMat()->GetId());
    EXPECT_EQ(site.window->EditMat().regions[0].name, u"CHANGED"_s) << "the edits stay";
    EXPECT_TRUE(site.window->IsModified());
    // The list has to show entry 1 again, or it would name the second mat while the window still
    // edits the first.
    EXPECT_EQ(Find<QComboBox>(*site.window, "objectList")->currentIndex(), 1);
}

// The Korean desktop is set up before the site, so the core and the window are built under it, and
// it outlasts them because locals are destroyed in reverse order.
TEST(MatWindow, ReadsKoreanOnAKoreanDesktopOnEveryPage)
{
    const test::KoreanDesktop korean;
    MatWindowSite site;
    site.OpenOnTheFirstOfTwoMats();
    // The floor's name, as its building names it, is the user's.
    const QString floor = site.fixture.site.GetBuilding().GetFloorName(FootingSite::kFloor);
    // Counts through the pages by number, which relies on MatPage running from 0 without gaps up
    // to kMatPageCount.
    for (int page = 0; page < kMatPageCount; ++page) {
        site.window->ShowPage(static_cast<MatPage>(page));
        SCOPED_TRACE(page);
        // The helper answers the English texts it finds, apart from the floor's name, so an empty
        // list is the pass and a failure names the texts left over.
        EXPECT_EQ(test::EnglishShown(*site.window, {floor}), QStringList());
        test::CheckLooks(*site.window, u"mat_window_korean_%1"_s.arg(page));
    }
}

// The main tabs are member design (0), rebar (1) and pour areas (2); the bottom tabs choose
// between the mat's own item (0) and the members attached to it (1). The page follows from both,
// and a change of one can move the other, so the order of the steps below matters.
TEST(MatWindow, TheTabsForceEachOtherAsTheirPagesLie)
{
    MatWindowSite site;
    site.window = CRbFootSlabDlg::Open(MemberKind::Mat, nullptr, Placement::InProgram);
    ASSERT_TRUE(site.window);
    QTabBar& main = site.Tabs("mainTabs");
    QTabBar& bottom = site.Tabs("bottomTabs");
    EXPECT_EQ(bottom.count(), 2) << "a main building's mat has no inner holes";
    EXPECT_EQ(site.window->GetCurrentPage(), MatPage::Regions);

    bottom.setCurrentIndex(1);
    EXPECT_EQ(site.window->GetCurrentPage(), MatPage::IsoFootings);
    // isHidden tells the tab bar's own state, whereas isVisible would also be false whenever a
    // parent is not shown.
    EXPECT_FALSE(site.Tabs("attachedTabs").isHidden());
    site.Tabs("attachedTabs").setCurrentIndex(2);
    EXPECT_EQ(site.window->GetCurrentPage(), MatPage::Pits);

    // Starts from the attached members' pits on purpose: going to the rebar tab must bring the
    // bottom tabs back from 1 to 0.
    main.setCurrentIndex(1);
    EXPECT_EQ(bottom.currentIndex(), 0) << "the rebar pages lie under the mat's own item";
    EXPECT_FALSE(site.Tabs("rebarTabs").isHidden());
    EXPECT_TRUE(site.Tabs("attachedTabs").isHidden());
    EXPECT_EQ(site.window->GetCurrentPage(), MatPage::RebarAreas);
    site.Tabs("rebarTabs").setCurrentIndex(1);
    EXPECT_EQ(site.window->GetCurrentPage(), MatPage::ChairAreas);

    main.setCurrentIndex(2);
    EXPECT_EQ(site.window->GetCurrentPage(), MatPage::PourAreas);
    EXPECT_TRUE(bottom.isHidden());
    // The way back leads to the regions and not to the pits shown earlier, as the rebar tab had
    // already reset the bottom item.
    main.setCurrentIndex(0);
    EXPECT_FALSE(bottom.isHidden());
    EXPECT_EQ(bottom.currentIndex(), 0) << "back to member design at the mat's own item";
    EXPECT_EQ(site.window->GetCurrentPage(), MatPage::Regions);
}

TEST(MatWindow, ThePourAreasDrawingSaysWhatItWaitsFor)
{
    // A mat with a region and a strip footing but no rebar area: the sheet that would draw the footing's
    // bars is the rebar areas', so the drawing waits for one, and then for Apply.
    MatWindowSite site;
    RbFSlab& rebar = site.AddMat(0, 12000);
    site.window = CRbFootSlabDlg::Open(MemberKind::Mat, nullptr, Placement::InProgram);
    ASSERT_TRUE(site.window);
    // Leaves the pour areas page and comes back, so that the hint is worked out anew; setting a
    // tab bar to the index it already has emits no change. The button must be enabled exactly when
    // the hint is hidden, and an empty string means that nothing is awaited.
    const auto waitsFor = [&] {
        site.Tabs("mainTabs").setCurrentIndex(0);
        site.Tabs("mainTabs").setCurrentIndex(2);
        const QLabel& hint = *Find<QLabel>(*site.window, "drawHint");
        EXPECT_EQ(site.Button("draw").isEnabled(), hint.isHidden());
        return hint.isHidden() ? QString() : hint.text();
    };
    EXPECT_TRUE(waitsFor().startsWith(u"철근배근 탭에서 배근영역을 먼저 추가하십시오."_s)) << waitsFor().toStdString();

    // The working copy of the rebar object. The area added to it reaches the stored one, held
    // above as rebar, only through Apply.
    RbFSlab& edited = site.window->EditRebar();
    const PointList whole = FootingSite::Box(0, 0, 12000, 8400);
    edited.AddRebarArea(edited.MakeRebarAreaDraft(whole), whole, 0);
    site.window->SetModified(true);
    EXPECT_EQ(waitsFor(), u"적용 (A) 후에 배근도를 작도할 수 있습니다."_s);
    test::Click(*site.window, "apply");
    EXPECT_EQ(rebar.rebarAreas.size(), 1u);
    EXPECT_EQ(waitsFor(), QString());

    // The rebar area is still there, yet the hint now asks for a region: a missing region is told
    // before anything else.
    site.window->EditMat().regions.RemoveAll();
    EXPECT_EQ(waitsFor(), u"부재설계 탭에서 영역을 먼저 추가하십시오."_s);
}

// The building's type is set before the window opens, and the third bottom tab appears for it. A
// flat slab has no attached members, so its inner holes are at index 1, where a mat has its
// footings.
TEST(MatWindow, AMatOutsideAMainBuildingAndAFlatSlabReachTheirInnerHoles)
{
    MatWindowSite site;
    site.fixture.site.GetBuilding().type = BuildingType::Neighbourhood;
    site.window = CRbFootSlabDlg::Open(MemberKind::Mat, nullptr, Placement::InProgram);
    ASSERT_TRUE(site.window);
    ASSERT_EQ(site.Tabs("bottomTabs").count(), 3);
    site.Tabs("bottomTabs").setCurrentIndex(2);
    EXPECT_EQ(site.window->GetCurrentPage(), MatPage::InnerHoles);

    site.window = CRbFootSlabDlg::Open(MemberKind::FlatSlab, nullptr, Placement::InProgram);
    ASSERT_TRUE(site.window);
    EXPECT_EQ(site.window->EditMat().GetKind(), MemberKind::FlatSlab);
    QTabBar& bottom = site.Tabs("bottomTabs");
    ASSERT_EQ(bottom.count(), 2);
    EXPECT_EQ(bottom.tabText(0), u"FLAT 슬라브"_s);
    // Asked of findChild directly, since the bar is expected to be missing and the site's helper
    // would dereference null.
    EXPECT_FALSE(site.window->findChild<QTabBar*>(u"rebarTabs"_s)) << "a flat slab has no chair page";
    test::CheckLooks(*site.window, u"flat_slab_window_regions"_s);
    site.Tabs("mainTabs").setCurrentIndex(2);
    EXPECT_EQ(site.window->GetCurrentPage(), MatPage::PourAreas);
    test::CheckLooks(*site.window, u"flat_slab_window_pour_areas"_s);
    site.Tabs("mainTabs").setCurrentIndex(1);
    EXPECT_EQ(site.window->GetCurrentPage(), MatPage::RebarAreas);
    site.Tabs("mainTabs").setCurrentIndex(0);
    bottom.setCurrentIndex(1);
    EXPECT_EQ(site.window->GetCurrentPage(), MatPage::InnerHoles);
}

// Menu entry 3 clears the list. The flat slab on the same floor shows that only the window's own
// kind is removed.
TEST(MatWindow, ClearAllRemovesEveryMatOfTheListAndGoesOnWithANewOne)
{
    MatWindowSite site;
    ScriptedPrompts prompts;
    site.AddMat(0, 12000);
    site.AddMat(20000, 26000);
    site.AddMat(40000, 46000, MemberKind::FlatSlab);
    site.window = CRbFootSlabDlg::Open(MemberKind::Mat, nullptr, Placement::InProgram);
    ASSERT_TRUE(site.window);
    // The No run comes first, while both mats are still there to be counted.
    prompts.WillAnswer(Answer::No);
    site.window->RunObjectMenu(3);
    EXPECT_EQ(site.StoredMats(), 2) << "only after Yes";

    prompts.WillAnswer(Answer::Yes);
    site.window->RunObjectMenu(3);
    EXPECT_EQ(site.StoredMats(), 0);
    EXPECT_EQ(site.StoredMats(MemberKind::FlatSlab), 1) << "the flat slab is not in the list";
    EXPECT_FALSE(site.window->GetStoredMat());
    const QComboBox& objects = *Find<QComboBox>(*site.window, "objectList");
    EXPECT_EQ(objects.count(), 1);
    EXPECT_EQ(objects.currentIndex(), 0);
    EXPECT_TRUE(prompts.Texts().contains(GetMessageText(Message::DeleteAllData)));
}

// Menu entry 2 deletes the current mat. Two texts are expected in this order: the question, then
// the failed save. The deletion is not taken back when the save fails, so one of the two mats
// remains on the floor.
TEST(MatWindow, DeletingTheCurrentMatSaysWhenTheFloorCannotBeSaved)
{
    MatWindowSite site;
    ScriptedPrompts prompts;
    site.OpenOnTheFirstOfTwoMats();
    ASSERT_TRUE(site.window);
    ASSERT_TRUE(site.BreakFloorFile());

    prompts.WillAnswer(Answer::Yes);
    site.window->RunObjectMenu(2);
    ASSERT_EQ(prompts.Texts().size(), 2);
    EXPECT_EQ(prompts.Texts().front(), GetMessageText(Message::DeleteCurrentMember));
    EXPECT_TRUE(prompts.Texts().back().startsWith(GetMessageText(Message::DatabaseSaveFailed)))
        << prompts.Texts().back().toStdString();
    EXPECT_EQ(site.StoredMats(), 1);
    EXPECT_FALSE(site.window->GetStoredMat()) << "the window goes on with a new mat";
}

// Goes through the registered editor of each kind, as the palette does, and not through Open. The
// window is then looked up by kind with GetOpen.
TEST(MatWindow, ThePalettesCommandOpensTheWindowOfEachKind)
{
    MatWindowSite site;
    for (const MemberKind kind : {MemberKind::Mat, MemberKind::FlatSlab}) {
        const MemberKindEditor* editor = FindMemberKindEditor(kind);
        ASSERT_TRUE(editor && editor->openWindow);
        editor->openWindow(FootingSite::kFloor, nullptr, Placement::InProgram);
        CRbFootSlabDlg* open = CRbFootSlabDlg::GetOpen(kind);
        ASSERT_TRUE(open);
        EXPECT_EQ(open->GetKind(), kind);
        // The editing mode is the number of the member kind itself.
        EXPECT_EQ(site.core.GetEditingMode(), static_cast<int>(kind));
        EXPECT_TRUE(editor->paletteDocksWindow) << "the palette docks it beside the drawing";
    }
}

TEST(MatWindow, TheManagersOfTheMembersThatItMakesOrReinforcesSayWhereTheUserFindsThem)
{
    MatWindowSite site;
    // In the program's order: the footings' own editor, then what the mat's window adds to it.
    RegisterIsoFootingEditor();
    RegisterStandAloneFootingRebar();
    // For each kind: the window the hint must name, and whether the manager can add members by
    // scanning. Only isolated footings can be scanned here; the others are only pointed to their
    // window.
    const struct {
        MemberKind kind;
        QString window;
        bool addsMembers;
    } kinds[] = {{MemberKind::Pit, u"기초 관리"_s, false},
                 {MemberKind::TowerCraneFooting, u"기초 관리"_s, false},
                 {MemberKind::StripFooting, u"기초 관리"_s, false},
                 {MemberKind::Opening, u"FLAT 슬라브 관리"_s, false},
                 {MemberKind::IsolatedFooting, u"기초 관리"_s, true}};
    for (const auto& [kind, window, addsMembers] : kinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        CObjectManagerDlg manager(site.fixture.site.GetBuilding(), FootingSite::kFloor, kind);
        // Shown first, because isVisible is false for any child of a window that is not.
        test::Show(manager);
        const auto* told = Find<QLabel>(manager, "madeElsewhere");
        EXPECT_TRUE(told->isVisible());
        EXPECT_TRUE(told->text().contains(window)) << told->text().toStdString();
        EXPECT_EQ(Find<QPushButton>(manager, "scan")->isEnabled(), addsMembers);
        EXPECT_FALSE(Find<QPushButton>(manager, "rebar")->isEnabled());
    }
}

TEST(MatWindow, TheFootingManagerReinforcesTheFootingsOutsideTheMatsAndNamesThoseInOne)
{
    MatWindowSite site;
    RegisterIsoFootingEditor();
    RegisterStandAloneFootingRebar();
    ScriptedPrompts prompts;
    site.AddMat(0, 12000);
    // Makes a footing 1500 by 2000, centred on x. At 6000 it spans 5250 to 6750, inside the mat's
    // 0 to 12000; at 20000 it starts at 19250, well clear of it.
    const auto footing = [](double x, const QString& mark) {
        auto made = std::make_unique<QoISO>();
        made->SetName(mark);
        made->SetFloor(FootingSite::kFloor);
        made->SetFromPolygon(FootingSite::Box(x - 750, 3200, x + 750, 5200));
        return made;
    };
    const std::unique_ptr<QoISO> inMat = footing(6000, u"F1"_s);
    const std::unique_ptr<QoISO> outside = footing(20000, u"F1"_s);
    // Lies outside the mat as well, so only its mark, for which there is no type, can keep it from
    // being reinforced.
    const std::unique_ptr<QoISO> untyped = footing(30000, u"F9"_s);
    const MemberKindEditor* editor = FindMemberKindEditor(MemberKind::IsolatedFooting);
    ASSERT_TRUE(editor && editor->makeRebar && editor->drawRebar);
    // Plain pointers for the call; the footings stay owned by the test and must outlive the rebar
    // objects checked below.
    QoObject* members[] = {inMat.get(), outside.get(), untyped.get()};
    const NewRbObjects made = editor->makeRebar({.link = site.core.GetLink()}, members);
    ASSERT_EQ(made.size(), 1u) << "none for the footing in the mat, nor for one without a type";
    EXPECT_EQ(made.front()->GetFirstMember(), outside.get());
    // One text in all, although two footings were left out.
    ASSERT_EQ(prompts.Texts().size(), 1);
    EXPECT_TRUE(prompts.Texts().front().contains(u"기초 관리"_s)) << prompts.Texts().front().toStdString();
}

/// Whether the page marks the top of its right edge with the two shadow lines, 30 pixels long. A
/// logical pixel is read where the picture, which holds more pixels at a higher scale, begins it.
bool HasEdgeLines(QWidget& page)
{
    // grab renders the page even when it is not the one on show, so the pages can be compared
    // without switching to them.
    const QImage image = page.grab().toImage();
    // The picture is measured in device pixels. At a ratio of 1.5, logical x 799 is read at 1198,
    // as the cast cuts off the fraction of 1198.5.
    const double ratio = image.devicePixelRatio();
    const auto colourAt = [&](int x, int y) {
        return image.pixel(static_cast<int>(x * ratio), static_cast<int>(y * ratio));
    };
    const int right = page.width() - 1;
    const QRgb shadow = page.palette().color(QPalette::Shadow).rgb();
    const QRgb dark = page.palette().color(QPalette::Dark).rgb();
    // Samples both ends of the outer line, rows 0 and 29 of its 30, and the middle of the inner
    // line one pixel to the left. The image gives colours with alpha, which match the opaque ones
    // that rgb() answers.
    return colourAt(right, 0) == shadow && colourAt(right, 29) == shadow && colourAt(right - 1, 15) == dark;
}

TEST(MatWindow, TheListPagesOfAMatMarkTheTopOfTheirRightEdgeAndAFlatSlabsAreaPageDoesNot)
{
    MatWindowSite site;
    site.AddMat(0, 12000);
    site.window = CRbFootSlabDlg::Open(MemberKind::Mat, nullptr, Placement::InProgram);
    ASSERT_TRUE(site.window);
    // The pages are fetched with GetPage and not shown first; the number in the trace tells which
    // one failed.
    for (const MatPage page : {MatPage::RebarAreas, MatPage::ChairAreas, MatPage::Pits, MatPage::IsoFootings})
        EXPECT_TRUE(HasEdgeLines(*site.window->GetPage(page))) << static_cast<int>(page);
    EXPECT_FALSE(HasEdgeLines(*site.window->GetPage(MatPage::Regions)));
    // Kept in a variable of its own; the site's destructor closes this window too, by its kind.
    CRbFootSlabDlg* slab = CRbFootSlabDlg::Open(MemberKind::FlatSlab, nullptr, Placement::InProgram);
    ASSERT_TRUE(slab);
    EXPECT_FALSE(HasEdgeLines(*slab->GetPage(MatPage::RebarAreas)));
    EXPECT_TRUE(HasEdgeLines(*slab->GetPage(MatPage::InnerHoles)));
}

} // namespace
} // namespace kestrane
