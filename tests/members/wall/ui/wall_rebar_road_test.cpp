/*
 * Drives the wall dialogs the way a user would, with clicks, typed text and queued CAD input, and
 * checks what reaches the session, the floor and the drawing. A modal dialog blocks the click that
 * opens it, so each test first sets up a ModalScript that acts inside the dialog and then presses
 * the button. CAD picks are queued on cad.user before the step that consumes them. The first
 * fixture sets up shared global state (the wall editor, the edit state and the application
 * services) and puts it back afterwards. The second adds an open manager and a member sheet for
 * one wall on top of it.
 */
#include "cadlink/draw_requests.h"
#include "cadlink/pick_requests.h"
#include "core/core_windows.h"
#include "dialogs/object-manager/member_kind_editors.h"
#include "dialogs/object-manager/object_manager_dialog.h"
#include "members/wall/ui/count_bar_commands.h"
#include "members/wall/ui/wall_editor.h"
#include "members/wall/ui/wall_member_page.h"
#include "members/wall/ui/wall_property_page.h"
#include "members/wall/wall_chains.h"
#include "members/wall/wall_fixture.h"
#include "model/missing_type_notice.h"
#include "model/object_edit_state.h"
#include "records/ent_list.h"
#include "support/cad/test_cad.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "widgets/application_services.h"
#include "widgets/controls/color_button.h"
#include "widgets/dialogs/option_sheet.h"
#include "widgets/grid/grid.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

// The scan page is expected to open with this colour already set, so the lines drawn in it are
// found although the test never touches the colour button.
constexpr int kMarkColor = 2;

/// The wall manager over the real host and plug-in, whose command context the program's windows reach.
struct WallRebarRoad : ::testing::Test, ApplicationServices {
    WallSite site;
    TestCad cad;
    // The services that were installed before the fixture, kept so that the destructor can put
    // them back.
    ApplicationServices* before = nullptr;

    // The edit state and the installed services outlive a single test, so the state is reset here
    // as well as in the destructor. The editor is registered before a test opens a manager or
    // looks up the commands of the wall kind.
    WallRebarRoad()
    {
        RegisterWallEditor();
        GetEditState().Reset();
        site.site.GetBuilding().SetCurrentFloorNo(WallSite::kFloor);
        cad.LogIn();
        before = InstallServices(this);
    }
    // Puts the previous services back before the members are destroyed, so that nothing reaches
    // this object through the services while it goes away.
    ~WallRebarRoad() override
    {
        InstallServices(before);
        GetEditState().Reset();
        UnregisterMemberKindEditor(MemberKind::Wall);
    }

    bool IsInCadContext() override { return cad.link.inCadCommand; }
    // Goes through the same InCommand that the tests use for their own drawing, so a step
    // requested by a window runs in the test CAD's command context.
    void RequestCadContext(std::function<void()> step) override { cad.InCommand(step); }

    FloorObject& Floor() { return site.site.GetFloor(WallSite::kFloor); }

    // Returns the first wall rebar object of the floor, or null if there is none. It reads the
    // floor and not the manager's session, so it shows what Apply has stored.
    RbWall* FloorRebar()
    {
        for (RbObject* object : Floor().GetRbObjects())
            if (auto* wall = dynamic_cast<RbWall*>(object))
                return wall;
        return nullptr;
    }
};

TEST_F(WallRebarRoad, TwoLinesOfTheScanColourAndTheirMarkGiveOneWallThroughTheScanSheet)
{
    UcEntList drawing;
    drawing.AddLine({0, 0, 0}, {4000, 0, 0}, kMarkColor);
    drawing.AddLine({0, 200, 0}, {4000, 200, 0}, kMarkColor);
    drawing.AddText(u"W1"_s, UcPoint{900, 40, 0}, 100, 1, 0, u"standard"_s);
    cad.InCommand([&] { ASSERT_TRUE(DrawEntList(cad.link, drawing)); });

    CObjectManagerDlg manager(site.site.GetBuilding(), WallSite::kFloor, MemberKind::Wall);
    Show(manager);
    bool shown = false;
    {
        const ModalScript script({[&](QWidget& window) {
            auto& sheet = dynamic_cast<COptionMainDlg&>(window);
            EXPECT_EQ(sheet.windowTitle(), u"자동스캔"_s);
            auto* page = sheet.findChild<CRbWallSub0Dlg*>();
            // An ASSERT inside the script leaves just the lambda, not the test. The flag shown
            // then stays false, and the check after the block still fails the test.
            ASSERT_TRUE(page);
            EXPECT_FALSE(Find<QComboBox>(*page, "mark")->isVisible());
            EXPECT_TRUE(Find<QLineEdit>(*page, "scanMark")->isVisible());
            EXPECT_TRUE(Find<QLineEdit>(*page, "scanMark")->isReadOnly());
            EXPECT_TRUE(TextOf(*page, "scanMark").isEmpty());
            EXPECT_FALSE(Find<QWidget>(*page, "showOuterFaces")->isVisible()) << "no sub tools in the scan";
            EXPECT_EQ(TextOf(*page, "keywords"), u" W"_s);
            EXPECT_EQ(Find<CSetColorButton>(*page, "scanColor")->GetColorIndex(), kMarkColor);
            CheckLooks(sheet, u"wall_scan_sheet"_s);
            shown = true;
            // A window round the lines, and Enter to end the selection.
            cad.user.Click({-1000, 6000}).Click({6000, -1000}).Enter();
            // The picks are queued before this click because OK leads on to the selection that
            // reads them.
            Click(sheet, "ok");
        }});
        Click(manager, "scan");
    }
    // Without this check the expectations inside the script would count for nothing if the sheet
    // never opened.
    EXPECT_TRUE(shown);
    const MemberList members = manager.Session().GetMembers();
    ASSERT_EQ(members.GetCount(), 1);
    EXPECT_EQ(members[0]->GetName(), u"W1"_s);
    EXPECT_EQ(static_cast<const QoWall&>(*members[0]).GetWidth(), 200);
}

// Follows one rebar object from the sheet into the session, and from there through Apply to the
// floor.
TEST_F(WallRebarRoad, TheRebarSheetMakesOneWallRebarObjectWithTheFloorsHeightsAndTheManagerSavesIt)
{
    site.AddWall(u"W1"_s, WallSite::Strip({0, 0, 0}, {4000, 0, 0}, 200));
    CObjectManagerDlg manager(site.site.GetBuilding(), WallSite::kFloor, MemberKind::Wall);
    Show(manager);
    QStringList keys;
    {
        const ModalScript script({[&](QWidget& window) {
            auto& sheet = dynamic_cast<COptionMainDlg&>(window);
            EXPECT_EQ(sheet.windowTitle(), u"철근배근"_s);
            // Collects each page as key, space and caption, for example "11 배근옵션", so that one
            // comparison after the block covers the pages, their captions and their order.
            for (const OptionPageEntry& entry : sheet.Pages())
                keys << entry.key + u' ' + entry.caption;
            ShowSheetPage(sheet, u"11"_s);
            EXPECT_EQ(Find<QComboBox>(sheet, "floorMode")->currentText(), u"일반층"_s);
            CheckLooks(sheet, u"wall_rebar_sheet_options"_s);
            ShowSheetPage(sheet, u"12"_s);
            auto* tree = Find<QTreeWidget>(sheet, "groupTree");
            EXPECT_EQ(tree->topLevelItemCount(), 1);
            CheckLooks(sheet, u"wall_rebar_sheet_groups"_s);
            Click(sheet, "ok");
        }});
        Click(manager, "rebar");
    }
    EXPECT_EQ(keys, (QStringList{u"1 벽체"_s, u"11 배근옵션"_s, u"12 배근그룹"_s, u"2 DB설정"_s,
                                 u"21 배근설정"_s}));
    // After OK the object is in the manager's session; Apply in the next step hands it to the
    // floor, where FloorRebar looks for it.
    ASSERT_EQ(manager.Session().GetRbObjectCount(), 1);
    EXPECT_TRUE(manager.Apply());
    GetEditState().Reset();

    RbWall* made = FloorRebar();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->storeyHeight, 3000);
    EXPECT_EQ(made->upperBeamDepth, 800);
    EXPECT_EQ(made->upperSlabThickness, 200);
    ASSERT_FALSE(made->vertZones.IsEmpty());
    // The zone keeps 40 clear at both ends of the 4000 long wall: it starts at 0 + 40 and ends at
    // 4000 - 40 = 3960.
    EXPECT_EQ(made->vertZones[0].start, 40);
    EXPECT_EQ(made->vertZones[0].end, 3960);
    EXPECT_EQ(made->vertZones[0].count, -21);
    ASSERT_FALSE(made->horzZones.IsEmpty());
    EXPECT_EQ(made->horzZones[0].count, -12);
}

// A wall W1 of the same shape gets its rebar object in the test before, so a count of 0 here shows
// that the failure of W9 also holds back the object of W1.
TEST_F(WallRebarRoad, AChainThatCannotBeReinforcedLeavesEveryWallWithoutRebarAndNamesItsMark)
{
    site.AddWall(u"W1"_s, WallSite::Strip({0, 0, 0}, {4000, 0, 0}, 200));
    site.AddWall(u"W9"_s, WallSite::Strip({0, 3000, 0}, {4000, 3000, 0}, 200));
    CObjectManagerDlg manager(site.site.GetBuilding(), WallSite::kFloor, MemberKind::Wall);
    Show(manager);
    // Declared outside the block so that the notice can still be read after the sheet has closed.
    ScriptedPrompts prompts;
    {
        const ModalScript script({[](QWidget& sheet) { Click(sheet, "ok"); }});
        Click(manager, "rebar");
    }
    EXPECT_EQ(manager.Session().GetRbObjectCount(), 0) << "all or nothing";
    ASSERT_EQ(prompts.Texts().size(), 1);
    EXPECT_EQ(prompts.Texts()[0], FormatMissingTypeNotice(WallSite::kFloor, u"W9"_s));
}

// Runs the command straight from the registered editor, without a manager, so the result is
// checked on the wall itself.
TEST_F(WallRebarRoad, TheCountBarSizeDialogGivesThePickedGroupTheBarTypedAndEndsOnEscape)
{
    QoWall& wall = site.AddWall(u"W1"_s, WallSite::Strip({0, 0, 0}, {4000, 0, 0}, 200));
    // Four bars at x = 600 to 1200 along y = 100. The pick at (900, 100) falls midway between the
    // second and the third, so it hits the group between its bars.
    CountBarGroup* group =
        wall.AddCountBarGroup(PointList{{600, 100, 0}, {800, 100, 0}, {1000, 100, 0}, {1200, 100, 0}});
    ASSERT_NE(group, nullptr);
    group->bar = UcBarSize(kGradeAuto, 13);
    const MemberKindEditor* editor = FindMemberKindEditor(MemberKind::Wall);
    ASSERT_TRUE(editor);
    // The command is run below as the last one of the list, so its caption is checked first; a
    // command appended after it would fail here and not in a confusing way later.
    ASSERT_EQ(editor->commands.back().caption, u"개수 보강근 정보 .."_s);

    QStringList shown;
    // First the group of W1 and Enter; after OK the next round ends with Escape.
    cad.user.Click({900, 100}).Enter().Escape();
    bool changed = false;
    {
        const ModalScript script({[&](QWidget& dialog) {
            shown << TextOf(dialog, "barText");
            CheckLooks(dialog, u"wall_count_bar_size"_s);
            Type(dialog, "barText", u"8-HD16"_s);
            Click(dialog, "ok");
        }});
        const MemberList members{&wall};
        // FromCommand passes on the command's result, which has to be true once a group has been
        // changed, even though the last round ended with Escape.
        changed = cad.FromCommand([&] {
            return editor->commands.back().run({cad.link, nullptr, WallSite::kFloor, members, {}}, members,
                                               {});
        });
    }
    // The starting bar of diameter 13 with automatic grade is shown as 8-HD13. Reading back the
    // typed 8-HD16 sets the diameter to 16 and replaces the automatic grade by SD400.
    EXPECT_EQ(shown, QStringList{u"8-HD13"_s});
    EXPECT_TRUE(changed);
    EXPECT_EQ(wall.countBarGroups[0].bar.grade, kGradeSD400);
    EXPECT_EQ(wall.countBarGroups[0].bar.diameter, 16);
}

TEST_F(WallRebarRoad, ThroughTheManagerAnUnreadableBarChangesNoGroupAndAReadBarRefreshesTheWallsRebar)
{
    QoWall& wall = site.AddWall(u"W1"_s, WallSite::Strip({0, 0, 0}, {4000, 0, 0}, 200));
    ASSERT_TRUE(
        wall.AddCountBarGroup(PointList{{600, 100, 0}, {800, 100, 0}, {1000, 100, 0}, {1200, 100, 0}}));
    wall.countBarGroups[0].bar = UcBarSize(kGradeAuto, 13);
    site.AddRebar(wall);
    CObjectManagerDlg manager(site.site.GetBuilding(), WallSite::kFloor, MemberKind::Wall);
    Show(manager);
    ASSERT_EQ(manager.Session().GetRbObjectCount(), 1);
    // A reference to the session's own object, used again after the command, so the test relies on
    // the command refreshing this object in place and not replacing it.
    auto& held = dynamic_cast<RbWall&>(*manager.Session().GetRbObjects()[0]);
    // Nothing else refreshes the rebar object meanwhile: its groups come back only through the command.
    held.ownCountBarGroups.RemoveAll();
    // Counted before any pick, as the baseline for the check that no mark stays in the drawing.
    const std::size_t entities = cad.Db().Entities().size();

    QStringList shown;
    // Two rounds of pick and Enter, one for each text typed below, and then the Escape that ends
    // the third round.
    cad.user.Click({900, 100}).Enter().Click({900, 100}).Enter().Escape();
    {
        // One dialog for every round: each OK picks again at once, until Escape ends it.
        const ModalScript script({[&](QWidget& dialog) {
            for (const QString& typed : {u"D1"_s, u"8-HD16"_s}) {
                shown << TextOf(dialog, "barText");
                Type(dialog, "barText", typed);
                Click(dialog, "ok");
            }
        }});
        Click(manager, "kindCommand3");
    }
    // The second text is read after D1 was confirmed. That it is still 8-HD13 proves that the
    // unreadable entry left the group as it was.
    EXPECT_EQ(shown, (QStringList{u"8-HD13"_s, u"8-HD13"_s})) << "D1 names no bar";
    const auto& edited = dynamic_cast<const QoWall&>(*manager.Session().GetMembers()[0]);
    EXPECT_EQ(edited.countBarGroups[0].bar.grade, kGradeSD400);
    EXPECT_EQ(edited.countBarGroups[0].bar.diameter, 16);
    EXPECT_EQ(held.ownCountBarGroups.GetCount(), 1) << "the wall's rebar object was refreshed";
    EXPECT_TRUE(manager.Session().IsModified());
    EXPECT_EQ(cad.Db().Entities().size(), entities) << "Escape erased the marks of the picked groups";
}

// The wall already has a rebar object, so the sheet offers the rebar pages next to the member
// page, and the mark on the member page cannot be edited.
TEST_F(WallRebarRoad, TheMemberSheetOfAReinforcedWallShowsTheMemberAndAppliesItsRebarPagesOnOk)
{
    QoWall& wall = site.AddWall(u"W1"_s, WallSite::Strip({0, 0, 0}, {4000, 0, 0}, 200));
    site.AddRebar(wall);
    CObjectManagerDlg manager(site.site.GetBuilding(), WallSite::kFloor, MemberKind::Wall);
    Show(manager);
    auto* members = Find<KtGridCtrl>(manager, "members");
    // Fixed rows come first in the grid, so their count is the index of the first member's row.
    // The wall has to be selected before edit is clicked.
    ClickGridCell(*members, members->GetFixedRowCount(), 1);
    QStringList keys;
    {
        ScriptedPrompts prompts;
        const ModalScript script({[&](QWidget& window) {
            auto& sheet = dynamic_cast<COptionMainDlg&>(window);
            for (const OptionPageEntry& entry : sheet.Pages())
                keys << entry.key + u' ' + entry.caption;
            ShowSheetPage(sheet, u"11"_s);
            QApplication::processEvents();
            EXPECT_EQ(TextOf(sheet, "extensions"), u"NONE"_s);
            EXPECT_FALSE(Find<QWidget>(sheet, "mark")->isEnabled());
            EXPECT_TRUE(Find<QWidget>(sheet, "showOuterFaces")->isEnabled()) << "looking changes nothing";
            EXPECT_FALSE(Find<QWidget>(sheet, "showCrossings")->isEnabled()) << "one wall crosses none";
            CheckLooks(sheet, u"wall_member_sheet"_s);
            ShowSheetPage(sheet, u"21"_s);
            auto* section = sheet.findChild<CRbWallSub1Dlg*>();
            ASSERT_TRUE(section);
            // Property 3 is the storey height, as the check after the block shows. The edit stays
            // on the page until OK applies it.
            section->EditProperty(3, u"3200"_s);
            Click(sheet, "ok");
        }});
        Click(manager, "edit");
        EXPECT_TRUE(prompts.Texts().isEmpty()) << prompts.Texts().join(u" | "_s).toStdString();
    }
    EXPECT_EQ(keys, (QStringList{u"1 구조물"_s, u"11 부재속성"_s, u"2 철근배근"_s, u"21 단면설계"_s,
                                 u"22 상세설계"_s}));
    const auto& held = dynamic_cast<const RbWall&>(*manager.Session().GetRbObjects()[0]);
    EXPECT_EQ(held.storeyHeight, 3200) << "OK applied the section page past the read-only member page";
}

// Compares three entity counts: before the button, after it, and after a drawing attempt with an
// edit pending. The first step must add entities and the second must add none.
TEST_F(WallRebarRoad, TheSectionPagesDrawingButtonDrawsTheWallsElevationIntoTheHostOnlyWhenApplied)
{
    QoWall& wall = site.AddWall(u"W1"_s, WallSite::Strip({0, 0, 0}, {4000, 0, 0}, 200));
    // With the zones that the rebar sheet gives it.
    RbWall tpl;
    // The template takes its values from the floor before the objects are made from it.
    tpl.ResetToFloor(WallSite::kFloor);
    MemberList columns;
    auto made = MakeWallRebarObjects(GroupWallChains({&wall}, columns, {.viaColumns = false}), tpl, columns);
    ASSERT_EQ(made.size(), 1u);
    // Ownership moves to the floor here, before the manager is constructed, so the manager opens
    // on a wall that already has its rebar.
    Floor().AddRbObject(std::move(made.front()));
    CObjectManagerDlg manager(site.site.GetBuilding(), WallSite::kFloor, MemberKind::Wall);
    Show(manager);
    auto* members = Find<KtGridCtrl>(manager, "members");
    ClickGridCell(*members, members->GetFixedRowCount(), 1);
    std::size_t before = 0;
    std::size_t drawn = 0;
    std::size_t afterEdit = 0;
    bool enabled = false;
    bool back = false;
    {
        ScriptedPrompts prompts;
        const ModalScript script({[&](QWidget& window) {
            auto& sheet = dynamic_cast<COptionMainDlg&>(window);
            ShowSheetPage(sheet, u"21"_s);
            auto* section = sheet.findChild<CRbWallSub1Dlg*>();
            ASSERT_TRUE(section);
            before = cad.Db().Entities().size();
            enabled = Find<QPushButton>(sheet, "drawRebar")->isEnabled();
            // The elevation's place, and Enter to go back to the sheet.
            cad.user.Click({0, 10000}).Enter();
            Click(sheet, "drawRebar");
            // Lets pending events run, so that the sheet's return is complete before its
            // visibility is read.
            QApplication::processEvents();
            back = sheet.isVisible();
            drawn = cad.Db().Entities().size();
            section->EditProperty(3, u"3200"_s);
            // Called directly while the new storey height is not yet applied. No input is queued
            // for this call, and the entity count has to stay the same.
            section->DrawRebar();
            afterEdit = cad.Db().Entities().size();
            Click(sheet, "ok");
        }});
        Click(manager, "edit");
    }
    EXPECT_TRUE(enabled);
    EXPECT_GT(drawn, before) << "the preview reached the drawing";
    EXPECT_TRUE(back) << "the sheet comes back after Enter";
    EXPECT_EQ(afterEdit, drawn) << "an unapplied edit draws nothing";
}

/// Clicks the menu item whose text begins so.
ModalScript::Step ChooseFromMenu(const QString& start)
{
    // The text is captured by value because the step runs later, when the menu opens and this
    // function has already returned.
    return [start](QWidget& window) {
        auto& menu = static_cast<QMenu&>(window);
        for (QAction* action : menu.actions()) {
            if (action->text().startsWith(start)) {
                // Clicks the item's centre with the mouse instead of triggering the action, so the
                // menu closes as it does for a user.
                QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(action).center());
                return;
            }
        }
        // With no matching item the menu is closed, so the click that opened it can return and the
        // test fails on its own checks instead of hanging.
        menu.close();
    };
}

/// The member sheet of one wall over the drawing, with the manager open, as the drawing checks need them.
struct WallMemberChecks : WallRebarRoad {
    // Members are initialised in this order: the wall is on the floor before the manager opens on
    // the building, and the page is given the same wall last.
    QoWall& wall = site.AddWall(u"W1"_s, WallSite::Strip({0, 0, 0}, {4000, 0, 0}, 200));
    CObjectManagerDlg manager{site.site.GetBuilding(), WallSite::kFloor, MemberKind::Wall};
    COptionMainDlg sheet{u"부재정보 .."_s};
    CRbWallSub0Dlg* page = new CRbWallSub0Dlg(wall, WallPageMode::Member);

    WallMemberChecks()
    {
        Show(manager);
        sheet.AddPage(u"1"_s, u"구조물"_s);
        sheet.AddPage(u"11"_s, u"부재속성"_s, page);
        // Set before the sheet is shown. Page 1 above is a heading without a widget of its own,
        // and page 11 holds the wall page.
        SetUnderCadWindow(&sheet, true);
        Show(sheet);
    }

    // Opens the extension menu and picks the item that starts with the given text. The picked
    // command runs within this call, so the CAD input it needs has to be queued beforehand.
    void ChooseExtensionItem(const QString& item)
    {
        const ModalScript script({ChooseFromMenu(item)});
        Click(*page, "extensionMenu");
    }

    // Counts the lightweight polylines in the drawing, which is how the tests detect markers left
    // behind. The query needs the command context, and an empty result counts as 0.
    int CountTemporary()
    {
        return cad.FromCommand([&] {
            const std::optional<UcEntList> all = GetEntDataOfKinds(cad.link, {EntKind::LwPolyline});
            return all ? all->GetCount() : 0;
        });
    }
};

TEST_F(WallMemberChecks, AnEndExtensionIsAddedAtThePickedFaceEndAndDeletedFromItsBox)
{
    // Escape at the face changes nothing.
    cad.user.Escape();
    ChooseExtensionItem(u"문턱추가"_s);
    EXPECT_EQ(TextOf(*page, "extensions"), u"NONE"_s);

    // A pick beside the wall is asked again; then face 1 near its start, and 300 after a cut back, an
    // extension below 1 mm, which is none, and one beyond 100 m are refused.
    cad.user.Click({100, -600})
        .Click({100, 0})
        .Type(u"-300"_s)
        .Type(u"0.5"_s)
        .Type(u"100001"_s)
        .Type(u"300"_s);
    ChooseExtensionItem(u"문턱추가"_s);
    // One message for each of -300, 0.5 and 100001. The pick beside the wall does not add to this
    // count, and 300 lies within the range and is taken.
    EXPECT_EQ(cad.printed.count(u"간격: 1~100000 사이의 수를 입력하십시오."_s), 3) << cad.printed.toStdString();
    // The pick at (100, 0) lies on the face along y = 0, which is face 1, and close to its start
    // at x = 0. The other face has to stay without an extension.
    EXPECT_EQ(wall.GetEndExtension(1, WallEnd::Start), 300);
    EXPECT_EQ(wall.GetEndExtension(0, WallEnd::Start), 0);
    EXPECT_EQ(TextOf(*page, "extensions"), u"L(300)"_s);
    EXPECT_EQ(CountTemporary(), 0) << "the marker round the pick is gone";

    // Inside the box that the extension adds, and No keeps it; Yes deletes it.
    ScriptedPrompts prompts;
    // The extension of 300 reaches from x = 0 to x = -300, so x = -150 is its middle, and y = 50
    // lies within the wall's width of 200.
    cad.user.Click({-150, 50});
    ChooseExtensionItem(u"문턱삭제"_s);
    EXPECT_EQ(wall.GetEndExtension(1, WallEnd::Start), 300);
    // The first question had no scripted answer and counted as No, so Yes is set just before the
    // second attempt.
    prompts.WillAnswer(Answer::Yes);
    cad.user.Click({-150, 50});
    ChooseExtensionItem(u"문턱삭제"_s);
    EXPECT_EQ(wall.GetEndExtension(1, WallEnd::Start), 0);
    EXPECT_EQ(TextOf(*page, "extensions"), u"NONE"_s);
    EXPECT_EQ(CountTemporary(), 0);
}

TEST_F(WallMemberChecks, ThePickedFaceBecomesTheOuterFaceAndTheChecksLeaveNothingInTheDrawing)
{
    // The outer face is shown until Enter, then erased.
    cad.user.Enter();
    Click(*page, "showOuterFaces");
    EXPECT_EQ(CountTemporary(), 0);
    // A pick on face 1, the inner one, turns the wall round; Enter ends the choice.
    EXPECT_FALSE(manager.Session().IsModified());
    cad.user.Click({2000, 0}).Enter();
    Click(*page, "chooseOuterFaces");
    EXPECT_TRUE(manager.Session().IsModified()) << "the manager saves the turned wall with the floor";
    // Here faces.second is face 0 and faces.first is face 1. The line along y = 0 was face 1
    // before the pick, so the two have changed places while the wall itself stays where it was.
    EXPECT_NEAR(wall.faces.second.start.y, 0, 1e-6) << "the picked face is face 0 now";
    EXPECT_NEAR(wall.faces.first.start.y, 200, 1e-6);
    EXPECT_EQ(CountTemporary(), 0);
    EXPECT_TRUE(sheet.isVisible()) << "the sheet comes back after the drawing";
}

} // namespace
} // namespace kestrane::test
