// The wall drawing tag dialog over the real host: its preview in place of the walls' drawings, tags moved
// with the host's own commands and kept by the walls on OK, and the sheet drawing them there afterwards.
#include "members/wall/ui/wall_tag_dialog.h"

#include "base/mixed_value.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/ent_make.h"
#include "cadlink/pick_requests.h"
#include "cadlink/read_requests.h"
#include "core/app_core.h"
#include "members/wall/wall_chains.h"
#include "members/wall/wall_fixture.h"
#include "members/wall/wall_sheet.h"
#include "members/wall/wall_tag_placement_layout.h"
#include "model/floor_object.h"
#include "plugin/cad/ids.h"
#include "records/typed_buffer.h"
#include "records/typed_reader.h"
#include "shop/member/shop_draw_page.h"
#include "shop/member/shop_group_list.h"
#include "support/cad/test_cad.h"
#include "support/host/drawing_picture.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "tags/tag_xdata.h"
#include "widgets/application_services.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

// Upper bound on the event rounds spent waiting for the dialog's switches. The waits stop as soon
// as a switch is enabled, so a preview that never arrives makes the test fail on its own checks
// instead of hanging.
constexpr int kSettleRounds = 100;

/// The walls of a vertical-bar drawing for no pour area, with the program's windows reaching the host's
/// command context by the real round trip.
struct WallTagDialog : ::testing::Test, ApplicationServices {
    /// Before the host, whose link is then the current one; double clicks reach the dialog once it is
    /// `theCore`.
    CAppCore core{RunMode::Temporary, 0};
    // Owns the building and its floors, so the wall pointers in this fixture, `page` and `groups`
    // are good only while it lives.
    WallSite fixture;
    TestCad cad;
    ScriptedPrompts prompts;
    MemberList columns;
    // Not owned: the floor made it in the constructor, and `page.rebarObjects` holds the same
    // pointer.
    RbWall* wall = nullptr;
    ShopDrawPage page;
    ShopGroupList groups;
    // Stands for the wall's own drawing. The tests watch its visibility to see the preview take
    // its place and give it back.
    drafter::ObjectId memberLine;
    // What InstallServices returned when this fixture took over, handed back by the destructor.
    ApplicationServices* before = nullptr;

    WallTagDialog()
    {
        // The strip runs 4000 along x and is 200 thick towards positive y, so its middle is (2000,
        // 100). Every expected kept place below subtracts that point, so changing these numbers
        // changes those checks too.
        QoWall& member = fixture.AddWall(u"W1"_s, WallSite::Strip({0, 0, 0}, {4000, 0, 0}, 200));
        wall = static_cast<RbWall*>(Floor().AddRbObject(WallSite::MakeRebarOf(member)));
        // The member as the manager draws it: its line, and the rebar object's group.
        memberLine = cad.Add(drafter::Line{{0, 0, 0}, {4000, 0, 0}});
        member.SetEntityHandle(ToEntId(memberLine));
        const drafter::ObjectId plan = cad.Add(drafter::Line{{0, 200, 0}, {4000, 200, 0}});
        // The rebar object's handle names a group rather than a single entity, so its plan line is
        // wrapped in an anonymous group first.
        wall->SetEntityHandle(ToEntId(cad.Db().AddAnonymousGroup(std::vector{plan})));
        page.scale = 100;
        // With vertical bars alone the dialog's horizontal button is disabled. A test that needs
        // both directions widens this before calling Run.
        page.drawingKinds = drawing_kind::kColumnOrVerticalBars;
        page.drawingSubKind = 1;
        page.floorNo = WallSite::kFloor;
        page.rebarObjects.Add(wall);
        // One group with one wall, which gives the dialog one tab and one row. The tests read this
        // group's layout back under WallTagPlacement::kNoPourArea.
        groups.groups.push_back({.key = -1, .items = {MakeShopGroupItem(*wall)}});
        cad.LogIn();
        // From here on the program's requests for the host's context reach the overrides below.
        before = InstallServices(this);
    }
    // Puts the former services back, so that no pointer to this destroyed fixture stays installed
    // for the next test.
    ~WallTagDialog() override { InstallServices(before); }

    FloorObject& Floor() { return fixture.site.GetFloor(WallSite::kFloor); }

    // Reads the same flag as InHost, so the program and the test agree on when a command is
    // running.
    bool IsInCadContext() override { return cad.link.inCadCommand; }
    void RequestCadContext(std::function<void()> step) override { cad.InCommand(step); }

    /// In the host's command context, which the dialog's steps already run in.
    void InHost(const std::function<void()>& step)
    {
        // Direct when a command is already running, otherwise through a new one. Either way the
        // step has finished on return, which the callers count on: they fill local variables by
        // reference.
        if (cad.link.inCadCommand)
            step();
        else
            cad.InCommand(step);
    }

    /// The preview's tags, by their entry, with their places in the drawing.
    std::map<int, UcEnt> PreviewTags()
    {
        // Sorted by entry index, so begin() is the lowest tag drawn. The key's member is not
        // looked at: if two walls shared an index, only the first tag read would stay. The tests
        // calling this show one wall.
        std::map<int, UcEnt> tags;
        InHost([&] {
            // Reads only inserts that carry the tag application's data. Part 0 of a key is the tag
            // itself, so a tag's other pieces are passed over. A failed read leaves the map empty,
            // hence the callers' checks before begin().
            const std::optional<UcEntList> drawn =
                GetEntDataOfKinds(cad.link, {EntKind::Insert}, {kTagApplication});
            if (drawn)
                for (const UcEnt& ent : *drawn)
                    if (const std::optional<WallTagKey> key = GetTagEntKey(ent); key && key->part == 0)
                        tags.emplace(key->index, ent);
        });
        return tags;
    }

    // The id must be in the database, as the result of Find is used directly.
    bool IsVisible(drafter::ObjectId id) { return cad.Db().Find(id)->properties.visible; }

    /// A second wall of the group, 3000 above the first.
    RbWall* AddSecondWall()
    {
        // Call it before Run, which hands `groups` and `page` to the dialog. The member has the
        // same name as the first one, so only its id tells the two walls' tags apart.
        QoWall& member = fixture.AddWall(u"W1"_s, WallSite::Strip({0, 3000, 0}, {4000, 3000, 0}, 200));
        auto* second = static_cast<RbWall*>(Floor().AddRbObject(WallSite::MakeRebarOf(member)));
        page.rebarObjects.Add(second);
        groups.groups.front().items.push_back(MakeShopGroupItem(*second));
        return second;
    }

    /// The preview's polylines that carry a tag key, and so are the arrows it drew.
    std::vector<UcEnt> PreviewArrows()
    {
        std::vector<UcEnt> arrows;
        InHost([&] {
            if (const std::optional<UcEntList> drawn =
                    GetEntDataOfKinds(cad.link, {EntKind::Polyline, EntKind::LwPolyline}, {kTagApplication}))
                for (const UcEnt& ent : *drawn)
                    if (const std::optional<WallTagKey> key = GetTagEntKey(ent);
                        key && key->part == kTagArrowPart)
                        arrows.push_back(ent);
        });
        return arrows;
    }

    /// Shows the dialog; `step` sees it once its preview is drawn. True when it ended with OK.
    bool Run(const std::function<void(CVyShopWallTagPostDlg&)>& step)
    {
        // Lives only for this call, so what the tests read from the drawing after Run is what the
        // closed dialog left there.
        CVyShopWallTagPostDlg dialog;
        dialog.Attach(groups, page);
        dialog.LoadEntries();
        dialog.show();
        // The preview is drawn once the dialog shows; the switches follow its walls.
        for (int i = 0; i < kSettleRounds && !Find<QCheckBox>(dialog, "tagMemberName")->isEnabled(); ++i)
            QApplication::processEvents();
        // A failed ASSERT in the step leaves only the lambda, not the test. If that happens before
        // OK is clicked, the result is still not Accepted and Run returns false.
        step(dialog);
        return dialog.result() == QDialog::Accepted;
    }
};

TEST_F(WallTagDialog, ATagMovedInTheHostIsKeptByTheWallAndTheSheetPutsItThereAfterReading)
{
    // Set inside the step and read after the dialog has closed, when the preview and its entities
    // are gone.
    UcPoint moved;
    int index = -1;
    const bool kept = Run([&](CVyShopWallTagPostDlg& dialog) {
        CheckLooks(dialog, u"wall_tag_dialog"_s);
        EXPECT_TRUE(Find<QRadioButton>(dialog, "vertical")->isChecked());
        EXPECT_FALSE(Find<QRadioButton>(dialog, "horizontal")->isEnabled());
        EXPECT_EQ(Find<QTabBar>(dialog, "groups")->tabText(0), u"GROUP A"_s);
        const QTreeWidgetItem* row = Find<QTreeWidget>(dialog, "walls")->topLevelItem(0);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->text(0), u"item_1"_s);
        EXPECT_TRUE(row->isSelected());
        EXPECT_FALSE(IsVisible(memberLine)) << "the wall's own drawing gives way to the preview";
        EXPECT_FALSE(Find<QCheckBox>(dialog, "fitOption")->isEnabled()) << "vertical bars";
        const std::map<int, UcEnt> tags = PreviewTags();
        ASSERT_FALSE(tags.empty());
        index = tags.begin()->first;
        const UcEnt& tag = tags.begin()->second;
        // The tag's new place in drawing coordinates, worked out from the entity as read before
        // the move.
        moved = tag.points[0] + UcPoint(0, 500, 0);
        InHost([&] { ASSERT_TRUE(MoveEnts(cad.link, tag.handle, {0, 500, 0})); });
        EXPECT_TRUE(drafter::test::SaveDrawingPicture(cad.Db(), u"wall_tag_preview"_s, {1600, 1000}, 0.05));
        Click(dialog, "ok");
    });
    EXPECT_TRUE(kept);
    EXPECT_TRUE(IsVisible(memberLine));
    EXPECT_TRUE(PreviewTags().empty()) << "the preview is gone";
    // The list is ordered like the tag keys, so the key's index also finds the kept place. The
    // first argument is 1 for the vertical view and 0 for the horizontal one.
    const WallTagPlacementList places = wall->GetSavedTagPlaces(1, WallTagPlacement::kNoPourArea);
    ASSERT_GT(places.GetCount(), index);
    // The middle of the wall's first member is (2000, 100); the member editor stands at the origin.
    EXPECT_NEAR(places[index].points[0].x, moved.x - 2000, 1e-6);
    // Kept places are relative to the wall's middle. A tag moved to (2500, 800) would be kept as
    // (500, 700).
    EXPECT_NEAR(places[index].points[0].y, moved.y - 100, 1e-6);
    EXPECT_TRUE(wall->GetSavedTagPlaces(0, WallTagPlacement::kNoPourArea).IsEmpty()) << "not shown";

    // Saved with the floor and read again, the wall draws that tag where the user left it.
    UcTypedBuffer saved;
    // Writing the floor that was read and comparing the bytes shows that the round trip loses
    // nothing, the kept tag places included.
    Floor().Write(saved);
    FloorObject read(&fixture.site.GetBuilding(), WallSite::kFloor);
    ASSERT_TRUE(read.Read(saved).IsOk());
    UcTypedBuffer again;
    read.Write(again);
    EXPECT_TRUE(again.Equals(saved));
    // A cast to a reference throws if the object came back as another type, so the test cannot go
    // on with the wrong one.
    auto& reread = dynamic_cast<RbWall&>(*read.GetRbObject(0));
    // Takes over the scale and the kinds, but its walls must be replaced: the copied list still
    // names the original wall, and drawing that one would prove nothing about the reading.
    ShopDrawPage sheet = page;
    sheet.rebarObjects.RemoveAll();
    sheet.rebarObjects.Add(&reread);
    sheet.Reset();
    LoadWallTagOptions(sheet, reread);
    // The order matters: drawing fills the maker with tags at their computed places, and only then
    // can the saved places be applied to them.
    reread.DrawRebar(sheet, wall_sheet_kind::kVertical);
    reread.ApplySavedTagPlaces(sheet.maker, 0, wall_sheet_kind::kVertical, WallTagPlacement::kNoPourArea);
    // Positions of the tags within the maker, in the order of the saved places, so `index` finds
    // the same tag once more.
    const std::vector<int> tags = CollectWallDrawingTags(sheet.maker, 0, wall_sheet_kind::kVertical);
    ASSERT_GT(static_cast<int>(tags.size()), index);
    const UcPoint at = GetTagPlace(sheet.maker[tags[static_cast<std::size_t>(index)]]);
    // Compared with the drawing coordinates of the move, not with the kept offset, so this also
    // checks that the wall's middle is added back.
    EXPECT_NEAR(at.x, moved.x, 1e-6);
    EXPECT_NEAR(at.y, moved.y, 1e-6);
}

TEST_F(WallTagDialog, ResetAnsweredYesPutsAMovedTagBackWhereTheSheetWouldDrawIt)
{
    UcPoint first;
    UcPoint after;
    int index = -1;
    // Queued before the dialog runs, because the question comes up while the click on "reset" is
    // still being handled.
    prompts.WillAnswer(Answer::Yes);
    Run([&](CVyShopWallTagPostDlg& dialog) {
        const std::map<int, UcEnt> tags = PreviewTags();
        ASSERT_FALSE(tags.empty());
        index = tags.begin()->first;
        first = tags.begin()->second.points[0];
        InHost([&] { ASSERT_TRUE(MoveEnts(cad.link, tags.begin()->second.handle, {0, 500, 0})); });
        Click(dialog, "reset");
        // Waits for the preview to be ready again. The tags are then read anew and matched by
        // index, not by their earlier handles.
        for (int i = 0; i < kSettleRounds && !Find<QCheckBox>(dialog, "tagMemberName")->isEnabled(); ++i)
            QApplication::processEvents();
        const std::map<int, UcEnt> again = PreviewTags();
        ASSERT_TRUE(again.contains(index));
        after = again.at(index).points[0];
        // Leaving by Cancel is why the wall must have no saved places below.
        Click(dialog, "cancel");
    });
    EXPECT_NEAR(after.x, first.x, 1e-6);
    EXPECT_NEAR(after.y, first.y, 1e-6) << "the move of 500 is undone";
    EXPECT_TRUE(wall->GetSavedTagPlaces(1, WallTagPlacement::kNoPourArea).IsEmpty());
}

TEST_F(WallTagDialog, AVerticalTagMovedBeforeTheDirectionTurnsIsStillMovedWhenItTurnsBack)
{
    // Both directions are needed for the horizontal button to be enabled, and they must be set
    // before Run attaches the page.
    page.drawingKinds = drawing_kind::kHorizontalBars | drawing_kind::kColumnOrVerticalBars;
    const auto settle = [](CVyShopWallTagPostDlg& dialog) {
        for (int i = 0; i < kSettleRounds && !Find<QCheckBox>(dialog, "tagMemberName")->isEnabled(); ++i)
            QApplication::processEvents();
    };
    UcPoint moved;
    int index = -1;
    const bool kept = Run([&](CVyShopWallTagPostDlg& dialog) {
        auto* vertical = Find<QRadioButton>(dialog, "vertical");
        ASSERT_TRUE(Find<QRadioButton>(dialog, "horizontal")->isEnabled());
        // The test does not assume which direction the dialog opens with. It only makes sure that
        // the vertical tags are the ones read and moved.
        if (!vertical->isChecked()) {
            vertical->click();
            settle(dialog);
        }
        const std::map<int, UcEnt> tags = PreviewTags();
        ASSERT_FALSE(tags.empty());
        index = tags.begin()->first;
        moved = tags.begin()->second.points[0] + UcPoint(0, 500, 0);
        InHost([&] { ASSERT_TRUE(MoveEnts(cad.link, tags.begin()->second.handle, {0, 500, 0})); });
        // Turning away replaces the vertical preview, so the moved place must be taken from the
        // drawing before that and used again when the direction turns back.
        Find<QRadioButton>(dialog, "horizontal")->click();
        settle(dialog);
        vertical->click();
        settle(dialog);
        const std::map<int, UcEnt> back = PreviewTags();
        ASSERT_TRUE(back.contains(index));
        // Without the taken-over move the tag would be drawn 500 lower, at its computed place.
        EXPECT_NEAR(back.at(index).points[0].y, moved.y, 1e-6);
        Click(dialog, "ok");
    });
    EXPECT_TRUE(kept);
    const WallTagPlacementList places = wall->GetSavedTagPlaces(1, WallTagPlacement::kNoPourArea);
    ASSERT_GT(places.GetCount(), index);
    EXPECT_NEAR(places[index].points[0].y, moved.y - 100, 1e-6) << "the wall's middle is at y 100";
}

TEST_F(WallTagDialog, CancelAfterMovingKeepsTheRecordsAndErasesThePreview)
{
    // A layout kept under key 3, which the dialog does not show here. It must outlive the dialog
    // untouched.
    WallTagPlacement old;
    old.points = {{1, 2, 0}};
    wall->SetSavedTagPlaces(1, 3, {old});
    const bool kept = Run([&](CVyShopWallTagPostDlg& dialog) {
        const std::map<int, UcEnt> tags = PreviewTags();
        ASSERT_FALSE(tags.empty());
        InHost([&] { MoveEnts(cad.link, tags.begin()->second.handle, {0, 500, 0}); });
        Click(dialog, "cancel");
    });
    EXPECT_FALSE(kept);
    EXPECT_TRUE(wall->GetSavedTagPlaces(1, WallTagPlacement::kNoPourArea).IsEmpty());
    EXPECT_EQ(wall->GetSavedTagPlaces(1, 3).GetCount(), 1) << "another pour area's layout";
    EXPECT_TRUE(PreviewTags().empty());
    EXPECT_TRUE(IsVisible(memberLine));
}

TEST_F(WallTagDialog, ASwitchTickedForTheSelectedWallIsKeptWithItsPlaces)
{
    const bool kept = Run([&](CVyShopWallTagPostDlg& dialog) {
        auto* shape = Find<QCheckBox>(dialog, "tagShape");
        ASSERT_TRUE(shape->isEnabled());
        EXPECT_FALSE(shape->isChecked()) << "the defaults";
        // Counted before the switch redraws the wall. A larger number afterwards would mean the
        // old tags were left beside the new ones. This local hides the fixture's member of the
        // same name.
        const std::size_t before = PreviewTags().size();
        Click(dialog, "tagShape");
        EXPECT_TRUE(shape->isChecked());
        EXPECT_EQ(PreviewTags().size(), before) << "the wall drawn again, once";
        Click(dialog, "ok");
    });
    EXPECT_TRUE(kept);
    const WallTagPlacementList places = wall->GetSavedTagPlaces(1, WallTagPlacement::kNoPourArea);
    ASSERT_FALSE(places.IsEmpty());
    // The switch is stored with each place rather than once for the wall, so every place has to
    // carry it.
    for (const WallTagPlacement& place : places) {
        EXPECT_EQ(place.tagShape, 1);
        EXPECT_EQ(place.key, WallTagPlacement::kNoPourArea);
    }
}

TEST_F(WallTagDialog, EscapeAtTheArrowPickChangesNothing)
{
    const bool kept = Run([&](CVyShopWallTagPostDlg& dialog) {
        // The user's input is scripted ahead, since the pick runs while the button's click is
        // being handled.
        cad.user.Escape();
        Click(dialog, "assignArrows");
        EXPECT_TRUE(Find<QPushButton>(dialog, "ok")->isEnabled()) << "the controls are back";
        Click(dialog, "ok");
    });
    EXPECT_TRUE(kept);
    for (const WallTagPlacement& place : wall->GetSavedTagPlaces(1, WallTagPlacement::kNoPourArea))
        EXPECT_TRUE(place.arrowPoints.IsEmpty());
}

/// The user's polyline taken as the arrow of a tag is kept with the wall; the next dialog draws it as its own
/// arrow, and deleting that one, answered Yes, erases it and drops it from the wall, where No keeps both.
TEST_F(WallTagDialog, AnArrowAssignedToATagIsDrawnByTheNextPreviewAndDeletedOnlyOnYes)
{
    constexpr UcPoint kTip{1000, -1500, 0};
    constexpr UcPoint kBend{1500, -1000, 0};
    constexpr UcPoint kEnd{2000, -1000, 0};
    // The middle of the flat stretch, (1750, -1000), so the pick hits the line itself and not one
    // of its corners.
    const UcPoint onArrow = (kBend + kEnd) * 0.5;
    int index = -1;
    EXPECT_TRUE(Run([&](CVyShopWallTagPostDlg& dialog) {
        const std::map<int, UcEnt> tags = PreviewTags();
        ASSERT_FALSE(tags.empty());
        index = tags.begin()->first;
        InHost([&] {
            QoEntMake leader;
            const PointList points{kTip, kBend, kEnd};
            leader.AddArrowLeader(points);
            ASSERT_TRUE(DrawEntList(cad.link, leader));
        });
        // The tag is picked on its text: its insertion point carries a drawing only with the bar's mark on.
        cad.user.Click(onArrow).Click(tags.begin()->second.GetCenter()).Escape();
        // Uses up the scripted picks in order: the polyline, the tag that gets it, and Escape to
        // end the command.
        Click(dialog, "assignArrows");
        Click(dialog, "ok");
    }));
    // Asks the wall again at each call, so the same helper shows the arrow after the first dialog
    // and its absence after the second. A list too short for the tag gives no points.
    const auto arrowOf = [&] {
        const WallTagPlacementList places = wall->GetSavedTagPlaces(1, WallTagPlacement::kNoPourArea);
        return places.GetCount() > index ? places[index].arrowPoints : PointList{};
    };
    ASSERT_EQ(arrowOf().GetCount(), 3) << "tip, bend and end of the user's polyline";
    // The wall's middle (2000, 100) is the reference of its places.
    EXPECT_NEAR(arrowOf()[0].x, kTip.x - 2000, 1e-6);
    // With these points the tip's x is kept as 1000 - 2000 = -1000, and the end's y as -1000 - 100
    // = -1100.
    EXPECT_NEAR(arrowOf()[2].y, kEnd.y - 100, 1e-6);

    // Selected and declined, then selected and answered Yes.
    prompts.WillAnswer(Answer::No);
    // Answers are used in the order they are queued: the first selection is declined and the
    // second confirmed.
    prompts.WillAnswer(Answer::Yes);
    std::size_t drawnArrows = 0;
    std::size_t leftArrows = 0;
    EXPECT_TRUE(Run([&](CVyShopWallTagPostDlg& dialog) {
        const std::vector<UcEnt> arrows = PreviewArrows();
        drawnArrows = arrows.size();
        ASSERT_EQ(drawnArrows, 1u) << "the preview draws the kept arrow";
        // The pick must land on the arrow, so it takes the middle between its points 6 and 7. The
        // drawn polyline therefore needs at least eight points.
        const UcPoint at = UcPoint{(arrows[0].points[6].x + arrows[0].points[7].x) / 2,
                                   (arrows[0].points[6].y + arrows[0].points[7].y) / 2, 0};
        // Each click with Enter is one selection and brings one question. The arrow must survive
        // the No, or the second click at the same spot would find nothing. Escape ends the
        // command.
        cad.user.Click(at).Enter().Click(at).Enter().Escape();
        Click(dialog, "deleteArrows");
        // Counted while the dialog is open, because closing it erases the whole preview and would
        // hide whether the deletion worked.
        leftArrows = PreviewArrows().size();
        EXPECT_TRUE(Find<QPushButton>(dialog, "ok")->isEnabled()) << "the controls are back";
        Click(dialog, "ok");
    }));
    EXPECT_EQ(leftArrows, 0u) << "erased on Yes";
    // The total for both dialogs, so it also shows that assigning the arrow asked nothing.
    EXPECT_EQ(prompts.Messages().size(), 2u) << "asked twice";
    EXPECT_TRUE(arrowOf().IsEmpty()) << "the wall keeps no arrow";
}

/// A double click on a tag of the drawing selects its wall's row and shows that wall's switches; a click
/// on the walls already selected changes nothing.
TEST_F(WallTagDialog, ADoubleClickOnATagSelectsItsWallAndShowsItsSwitches)
{
    RbWall* second = AddSecondWall();
    theCore = &core;
    // Clears the global on every way out of the test, so it does not point to `core` once the
    // fixture is destroyed.
    const auto detach = qScopeGuard([] { theCore = nullptr; });
    const auto rows = [](CVyShopWallTagPostDlg& dialog) {
        QStringList selected;
        for (const QTreeWidgetItem* row : Find<QTreeWidget>(dialog, "walls")->selectedItems())
            selected << row->text(0);
        return selected;
    };
    Run([&](CVyShopWallTagPostDlg& dialog) {
        // Both walls start selected, so the later change to one row can only come from the double
        // click.
        ASSERT_EQ(rows(dialog), (QStringList{u"item_1"_s, u"item_2"_s}));
        std::optional<UcEnt> ofSecond;
        std::optional<UcEnt> ofFirst;
        InHost([&] {
            if (const std::optional<UcEntList> drawn =
                    GetEntDataOfKinds(cad.link, {EntKind::Insert}, {kTagApplication}))
                for (const UcEnt& ent : *drawn) {
                    const std::optional<WallTagKey> key = GetTagEntKey(ent);
                    if (!key || key->part != 0)
                        continue;
                    // The key names a wall by the id of its first member. Each match overwrites
                    // the one before, which leaves one tag per wall, and any tag of the wall will
                    // do.
                    const bool onSecond = key->member == second->GetFirstMember()->GetId();
                    (onSecond ? ofSecond : ofFirst) = ent;
                }
        });
        ASSERT_TRUE(ofSecond && ofFirst);
        UcEntList picked;
        picked.Add(*ofSecond);
        ASSERT_TRUE(core.OfferDoubleClick(picked));
        EXPECT_EQ(rows(dialog), QStringList{u"item_2"_s});
        picked.RemoveAll();
        picked.Add(*ofFirst);
        picked.Add(*ofSecond);
        ASSERT_TRUE(core.OfferDoubleClick(picked));
        EXPECT_EQ(rows(dialog), (QStringList{u"item_1"_s, u"item_2"_s})) << "each wall of the click, once";
        // Nothing of a wall: the selection stays.
        UcEntList other;
        other.AddLine({0, 0}, {1, 0});
        // The click still counts as taken although no wall was found in it.
        EXPECT_TRUE(core.OfferDoubleClick(other));
        EXPECT_EQ(rows(dialog), (QStringList{u"item_1"_s, u"item_2"_s}));
        Click(dialog, "cancel");
    });
}

/// "형상위치->상단" moves the shape drawings of the tags that show them to above their tags, and OK keeps
/// the anchors where they went.
TEST_F(WallTagDialog, ShapesToTopPutsEachShapeAboveItsTagAndOkKeepsItsAnchorThere)
{
    // Ties a shape's entity in the preview to the index of its tag, under which the wall later
    // keeps the place.
    struct Anchor {
        int index;
        UcEntId handle;
        UcPoint before;
        UcPoint tag;
    };
    std::vector<Anchor> anchors;
    std::vector<UcPoint> after;
    prompts.WillAnswer(Answer::Yes);
    const bool kept = Run([&](CVyShopWallTagPostDlg& dialog) {
        Click(dialog, "tagShape");
        for (int i = 0; i < kSettleRounds && !Find<QCheckBox>(dialog, "tagMemberName")->isEnabled(); ++i)
            QApplication::processEvents();
        const std::map<int, UcEnt> tags = PreviewTags();
        // The entries of the vertical view for this wall, in the order of the tag keys. Those with
        // a second handle have a shape, and that handle is the shape's anchor.
        const auto entries = dialog.Entries(1).CollectOf(wall);
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i].handles.GetCount() > 1 && tags.contains(static_cast<int>(i)))
                anchors.push_back(
                    {static_cast<int>(i), entries[i].handles[1], {}, tags.at(static_cast<int>(i)).points[0]});
        ASSERT_FALSE(anchors.empty()) << "tags with shapes";
        // Reads the anchors' current points in the host. Run before and after the command, it
        // gives two lists that are compared by position with `anchors`.
        const auto read = [&] {
            std::vector<UcPoint> points;
            InHost([&] {
                EntIdList handles;
                for (const Anchor& anchor : anchors)
                    handles.Add(anchor.handle);
                if (const std::optional<UcEntList> ents = ReadEnts(cad.link, handles))
                    for (const UcEnt& ent : *ents)
                        points.push_back(ent.points[0]);
            });
            return points;
        };
        const std::vector<UcPoint> before = read();
        // A missing entity would shift the positions, so the sizes must agree before the lists are
        // paired.
        ASSERT_EQ(before.size(), anchors.size());
        for (std::size_t i = 0; i < anchors.size(); ++i)
            anchors[i].before = before[i];
        // The button is made hidden and disabled; its command is whole behind it.
        auto* top = Find<QPushButton>(dialog, "shapesToTop");
        top->setVisible(true);
        // Needed as well as showing it, because click() does nothing on a disabled button.
        top->setEnabled(true);
        top->click();
        // Must come before OK, which erases the preview and the anchors with it.
        after = read();
        Click(dialog, "ok");
    });
    EXPECT_TRUE(kept);
    ASSERT_EQ(after.size(), anchors.size());
    const WallTagPlacementList places = wall->GetSavedTagPlaces(1, WallTagPlacement::kNoPourArea);
    for (std::size_t i = 0; i < anchors.size(); ++i) {
        const Anchor& anchor = anchors[i];
        EXPECT_GT(after[i].y, anchor.tag.y) << "above its tag";
        EXPECT_NE(after[i].y, anchor.before.y) << "moved";
        ASSERT_GT(places.GetCount(), anchor.index);
        ASSERT_GT(places[anchor.index].points.GetCount(), 1);
        // Point 1 of a place is the shape's anchor, next to the tag's own point 0, and both are
        // relative to the wall's middle. An anchor at y 900 would be kept as 800.
        EXPECT_NEAR(places[anchor.index].points[1].y, after[i].y - 100, 1e-6) << "kept where it went";
    }
}

} // namespace
} // namespace kestrane::test
