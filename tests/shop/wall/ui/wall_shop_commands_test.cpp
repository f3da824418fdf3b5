/*
 * Runs the wall shop-drawing commands and the handlers of their tag groups against a test drawing,
 * then checks the outcome by reading the drawn entities back. The fixture registers the commands
 * and offers helpers that draw a group and helpers that turn its stored record into plain values.
 * A command takes its clicks and typed answers from one queue, so a test fills the queue in prompt
 * order before it starts the command. Group counts matter as much as values here: a redraw that
 * left its old group behind would show as one group too many.
 */
#include "shop/wall/ui/wall_shop_commands.h"

#include "cadlink/draw_requests.h"
#include "cadlink/pick_requests.h"
#include "core/commands.h"
#include "members/wall/ui/wall_vtype_dialog.h"
#include "shop/wall/ui/spot_rebar_dialog.h"
#include "shop/wall/ui/wall_hbar_commands.h"
#include "shop/wall/ui/wall_shop_dialog.h"
#include "shop/wall/vy_shop_spot.h"
#include "shop/wall/vy_shop_wall_sadd.h"
#include "shop/wall/vy_shop_wcross.h"
#include "support/cad/test_cad.h"
#include "support/members/test_site.h"
#include "support/prompts/scripted_prompts.h"
#include "support/wall/test_walls.h"
#include "support/widgets/driver.h"
#include "tags/rebar_tag.h"
#include "tags/tag_xdata.h"
#include "tags/ui/tag_group_commands.h"
#include "widgets/controls/button.h"

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace kestrane {
namespace {

using namespace test;
using namespace wall_shop_command;

class WallShopCommands : public testing::Test {
protected:
    // The table belongs to the fixture, so each test registers into a fresh one. The body runs
    // after all members are built, so the drawing and the building already exist when the commands
    // register.
    WallShopCommands() { RegisterWallShopCommands(table); }

    CommandTable table;
    TestCad cad;
    TestSite site;

    /// A spot-bar group drawn from (0,0) to (2000,0) with the dialog's defaults.
    void DrawSpotGroup()
    {
        // Queued before Open, which asks for its points while it runs. The third click lies off
        // the line between the first two.
        cad.user.Click({0, 0}).Click({2000, 0}).Click({1000, 500});
        std::unique_ptr<CShopSpotRebarDlg> dialog(cad.FromCommand([&] {
            return WallShopDialog::Open<CShopSpotRebarDlg>(cad.link, CShopSpotRebarDlg::kLineItem, nullptr);
        }));
        // A fatal failure here leaves only this helper and the calling test runs on, which is why
        // callers check the number of groups before they look at the first one.
        ASSERT_NE(dialog, nullptr);
        // OK draws, so it has to be pressed inside a command. The dialog is destroyed in the same
        // command.
        cad.InCommand([&] {
            Click(*dialog, "ok");
            dialog.reset();
        });
    }

    /// A spot-bar group of `diameter` at 200 from (0,y) to (2000,y), drawn without its dialog.
    void DrawSpotGroup(double y, int diameter)
    {
        // The overload with a diameter fills the object directly and sends its maker's entities,
        // so two groups with different bars can be set up without any prompt or settings of the
        // dialog.
        VyShopSpot spot;
        spot.bar.diameter = diameter;
        spot.SetFace1(UcCurve({0, y}, {2000, y}));
        spot.MakeDrawing(true);
        ASSERT_TRUE(cad.FromCommand([&] { return DrawEntList(cad.link, spot.maker); }).has_value());
    }

    /// What a spot-bar group's record says of its bars.
    struct SpotRecord {
        int diameter = 0;
        int shapeType = 0;
        int td = 0;
        int tagShape = 0;
        int spacing = 0;
    };

    /// The record of each spot-bar group that the drawing holds.
    std::vector<SpotRecord> ReadSpotRecords()
    {
        // Circles carry the records. The mark alone is not enough, as other groups may mark
        // circles too, so the key of spot bars is tested before the record is read.
        const UcEntList marked = ReadMarked(cad, {EntKind::Circle});
        std::vector<SpotRecord> records;
        for (const UcEnt& ent : marked) {
            VyShopSpot spot;
            // A record that cannot be read is left out, so it shows up in the tests as a missing
            // group and not as one full of zeros.
            if (ent.HasXData(kTagApplication, kSpotBarKey) && spot.ReadFromEntity(ent))
                records.push_back({.diameter = spot.bar.diameter,
                                   .shapeType = spot.shape.type,
                                   .td = spot.shape.td,
                                   .tagShape = spot.tagShape,
                                   .spacing = spot.spacing});
        }
        return records;
    }

    /// The tag shape of each spot-bar group that the drawing holds.
    std::vector<int> ReadSpotGroups()
    {
        std::vector<int> groups;
        for (const SpotRecord& spot : ReadSpotRecords())
            groups.push_back(spot.tagShape);
        return groups;
    }

    /// A box of added bars on (0,0)-(200,200).
    void DrawBox()
    {
        // The two faces are 200 long and 200 apart, which gives the square. The items are reset
        // after the faces are set and before the drawing is made from them.
        VyShopWCross box;
        box.face1 = UcCurve({0, 0}, {200, 0});
        box.face2 = UcCurve({0, 200}, {200, 200});
        box.ResetItems();
        box.MakeDrawing(true);
        ASSERT_TRUE(cad.FromCommand([&] { return DrawEntList(cad.link, box.maker); }).has_value());
    }

    /// The colours of the hatches drawn.
    std::vector<int> HatchColors()
    {
        // A read that fails counts as no hatch at all, so the tests check the number of colours
        // before they use the first.
        const UcEntList hatches =
            cad.FromCommand([&] { return GetEntDataOfKinds(cad.link, {EntKind::Hatch}); })
                .value_or(UcEntList());
        std::vector<int> colors;
        for (const UcEnt& hatch : hatches)
            colors.push_back(hatch.color);
        return colors;
    }

    /// A window round the whole drawing, as the selection of the next command.
    void SelectAll() { cad.user.Click({-5000, -5000}).Click({8000, 8000}).Enter(); }
};

// The expected numbers are compared as a vector, so a command that is added, dropped or moved in
// the palette group fails this test. Handlers are checked only for being set, not for what they
// do.
TEST_F(WallShopCommands, ThePaletteGroupListsTheWallCommandsAndTheGroupsHaveTheirHandlers)
{
    EXPECT_EQ(table.GetGroupTitle(kGroup), u"[벽체 제작도]"_s);
    std::vector<int> listed;
    for (const Command* command : table.GetGroup(kGroup))
        listed.push_back(command->number);
    EXPECT_EQ(listed,
              (std::vector<int>{kSpotBars, kWallVerticalBars, wall_hbar_command::kWallHorizontalBars,
                                kWallCrossBars, kWallShearBars, wall_hbar_command::kWallLegend, kPrefabWalls,
                                kWallElevation, kChangeShapeType, kWallFloorChange, kChangeTagShape}));
    EXPECT_EQ(table.GetName(kPrefabWalls), u"선조립 제작도"_s);
    // These three have to ask for the same four things before they may start: a building, a floor,
    // the link and a drawing context. Equality also fails if one of them asks for more.
    for (const int onFloor : {kWallShearBars, kPrefabWalls, kWallElevation}) {
        EXPECT_EQ(table.Find(onFloor)->needs, CommandNeed::Building | CommandNeed::Floor |
                                                  CommandNeed::CadLink | CommandNeed::CadContext);
    }
    EXPECT_EQ(table.GetName(kWallElevation), u"입면 배근도"_s);
    // Group 0 keeps these commands out of the palette list above while their numbers still find
    // them.
    for (const int byNumber : {kWallCrossDummy, kBarInformation, kSelectBySize}) {
        ASSERT_NE(table.Find(byNumber), nullptr) << byNumber;
        EXPECT_EQ(table.Find(byNumber)->group, 0) << byNumber;
    }
    EXPECT_EQ(table.GetName(kWallVerticalBars), u"벽체 수직근"_s);
    EXPECT_EQ(table.GetName(kWallFloorChange), u"벽체 층변경"_s);
    EXPECT_EQ(table.GetName(kSpotBars), u"점철근 배근"_s);
    EXPECT_EQ(table.GetName(kWallCrossBars), u"벽체 보강근"_s);
    EXPECT_EQ(table.GetName(kWallShearBars), u"벽체 전단보강"_s);

    const TagGroupHandlers* spot = FindTagGroupHandlers(TagGroup::Spot);
    ASSERT_NE(spot, nullptr);
    EXPECT_TRUE(spot->edit && spot->extendToPoint && spot->extendToBoundaries && spot->changeShapeType &&
                spot->changeTagShape);
    const TagGroupHandlers* crossing = FindTagGroupHandlers(TagGroup::WallCrossing);
    ASSERT_NE(crossing, nullptr);
    EXPECT_TRUE(crossing->edit && crossing->changeShapeType && crossing->changeTagShape && crossing->mirror &&
                crossing->changeFloor && crossing->editBySize);
    const TagGroupHandlers* vertical = FindTagGroupHandlers(TagGroup::WallVertical);
    ASSERT_NE(vertical, nullptr);
    EXPECT_TRUE(vertical->edit && vertical->editBySize && vertical->changeShapeType &&
                vertical->changeTagShape && vertical->changeFloor && vertical->mirror);
    const TagGroupHandlers* shear = FindTagGroupHandlers(TagGroup::WallShear);
    ASSERT_NE(shear, nullptr);
    EXPECT_TRUE(shear->edit && shear->changeTagShape);
}

// The dialog's defaults give the group a tag shape other than 0, and the answer "n" must bring it
// to 0. Comparing with a vector of exactly one 0 proves both that the new group is there and that
// the old one is gone.
TEST_F(WallShopCommands, TheTagShapeCommandDrawsTheGroupAgainAndOnlyThenErasesTheOldOne)
{
    DrawSpotGroup();
    ASSERT_EQ(ReadSpotGroups().size(), 1u);
    ASSERT_NE(ReadSpotGroups().front(), 0);

    SelectAll();
    // Comes after the selection in the queue because the command asks its yes or no question once
    // the groups are picked.
    cad.user.Type(u"n"_s).Enter();
    EXPECT_TRUE(cad.FromCommand([&] { return ChangeWallTagShapeCommand(cad.link); }));
    EXPECT_EQ(ReadSpotGroups(), std::vector<int>{0});
}

// A set of shear bars starts with tag shape 0 and the answer "y" gives it 2. The single value in
// the result again shows that the old tag went.
TEST_F(WallShopCommands, TheTagShapeCommandTurnsOnTheShapeOfAShearBarSet)
{
    VyShopWallSAdd set;
    set.mark = u"W1"_s;
    set.SetPath({0, 100}, {2000, 100});
    set.positions = {500, 1500};
    set.MakeDrawing(1);
    ASSERT_TRUE(cad.FromCommand([&] { return DrawEntList(cad.link, set.maker); }).has_value());
    // Read from the tags and not from record circles. Tags of other groups are passed over before
    // their data is read.
    const auto tagShapes = [&] {
        std::vector<int> shapes;
        for (const UcEnt& tag : DrawnTags(cad)) {
            UcSRebarTag read;
            if (IsShearBarTagGroup(&tag) && read.ReadXData(tag))
                shapes.push_back(read.tagShape);
        }
        return shapes;
    };
    ASSERT_EQ(tagShapes(), std::vector<int>{0});

    SelectAll();
    cad.user.Type(u"y"_s).Enter();
    EXPECT_TRUE(cad.FromCommand([&] { return ChangeWallTagShapeCommand(cad.link); }));
    EXPECT_EQ(tagShapes(), std::vector<int>{2});
}

// The first Escape meets the selection prompt, the second comes after a finished selection and so
// meets the question. Either must return false and leave both the group and the number of tags
// alone.
TEST_F(WallShopCommands, EscapeAtThePromptsOfTheTagShapeCommandLeavesTheDrawingAsItWas)
{
    DrawSpotGroup();
    const int tags = DrawnTags(cad).GetCount();
    cad.user.Escape();
    EXPECT_FALSE(cad.FromCommand([&] { return ChangeWallTagShapeCommand(cad.link); }));
    SelectAll();
    cad.user.Escape();
    EXPECT_FALSE(cad.FromCommand([&] { return ChangeWallTagShapeCommand(cad.link); }));
    ASSERT_EQ(ReadSpotGroups().size(), 1u);
    EXPECT_NE(ReadSpotGroups().front(), 0);
    EXPECT_EQ(DrawnTags(cad).GetCount(), tags);
}

/// Clicks the picture of `type` in the shape-type picker as soon as the picker is shown.
void ChooseInShapePickerWhenShown(int type)
{
    // The timer has to be running before the command opens the picker, because the command goes on
    // only once a type is chosen. It belongs to the application, so it outlives this function,
    // which returns at once.
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, type] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* picker = qobject_cast<CRbWallVTypeDlg*>(window);
            if (!picker || !picker->isVisible())
                continue;
            // Buttons are addressed by place and not by type. If the picker offered the types 1, 2
            // and 5, type 2 would be found at place 1 and Button(1) clicked. A type that is not
            // offered is never clicked, so callers must pass one that is.
            const std::vector<int>& offered = picker->Panel().GetOfferedTypes();
            const auto at = std::ranges::find(offered, type);
            if (at == offered.end())
                continue;
            // Stopped before the click, so that events handled during the click cannot fire the
            // timer again. Deletion is deferred because this code is still running from the
            // timer's own signal.
            timer->stop();
            timer->deleteLater();
            picker->Panel().Button(static_cast<int>(at - offered.begin()))->click();
            return;
        }
    });
    timer->start(10);
}

// One choice is applied to a D13 and a D22 group. The hook length must be looked up for each
// group's own diameter, so a length worked out once and shared would fail as soon as the two
// differ.
TEST_F(WallShopCommands, AShapeTypePickedInThePickerGivesEachSpotGroupTheHookOfItsOwnBar)
{
    DrawSpotGroup(0, 13);
    DrawSpotGroup(1000, 22);
    SelectAll();
    ChooseInShapePickerWhenShown(2);
    EXPECT_TRUE(
        cad.FromCommand([&] { return ChangeWallShapeTypeCommand(cad.link, kSelectGroups, nullptr); }));
    const std::vector<SpotRecord> records = ReadSpotRecords();
    ASSERT_EQ(records.size(), 2u);
    for (const SpotRecord& spot : records) {
        EXPECT_EQ(spot.shapeType, 2) << spot.diameter;
        EXPECT_EQ(spot.td, site.GetBuilding().settings.GetMainBarHookLength(spot.diameter)) << spot.diameter;
    }
    // Two tags for two groups: both were redrawn and neither old tag was left over.
    EXPECT_EQ(DrawnTags(cad).GetCount(), 2);
}

// Both commands replace a group by drawing the new one and erasing the old. When the host takes no
// drawing, the erase must not happen either, and the user has to be told.
TEST_F(WallShopCommands, ARedrawThatTheHostRefusesKeepsTheOldGroupAndSaysSo)
{
    struct Case {
        const char* name;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"the shape type",
         [&] {
             SelectAll();
             ChooseInShapePickerWhenShown(2);
             cad.InCommandRefusingDraws(
                 [&] { ChangeWallShapeTypeCommand(cad.link, kSelectGroups, nullptr); });
         }},
        {"the tag shape",
         [&] {
             SelectAll();
             cad.user.Type(u"n"_s).Enter();
             cad.InCommandRefusingDraws([&] { ChangeWallTagShapeCommand(cad.link); });
         }},
    };
    DrawSpotGroup();
    // Taken once and used for both cases, since neither may change anything. The handle is
    // compared because an equal copy drawn in place of the old tag would have another one.
    const UcEntList before = DrawnTags(cad);
    ASSERT_EQ(before.GetCount(), 1);
    const std::vector<SpotRecord> records = ReadSpotRecords();
    ASSERT_EQ(records.size(), 1u);
    for (const Case& c : cases) {
        // Made anew for each case, so the message of the first cannot stand in for a missing one
        // in the second.
        ScriptedPrompts prompts;
        c.run();
        const UcEntList after = DrawnTags(cad);
        ASSERT_EQ(after.GetCount(), 1) << c.name;
        EXPECT_EQ(after[0].handle, before[0].handle) << c.name;
        const std::vector<SpotRecord> kept = ReadSpotRecords();
        ASSERT_EQ(kept.size(), 1u) << c.name;
        EXPECT_EQ(kept[0].shapeType, records[0].shapeType) << c.name;
        EXPECT_EQ(kept[0].tagShape, records[0].tagShape) << c.name;
        EXPECT_EQ(kept[0].spacing, records[0].spacing) << c.name;
        EXPECT_TRUE(prompts.Texts().contains(kDrawFailedText)) << c.name;
    }
}

TEST_F(WallShopCommands, TheEditHandlerOfSpotGroupsOpensTheirDialogOnThePickedGroups)
{
    DrawSpotGroup();
    UcEntList tags = DrawnTags(cad);
    const TagGroupHandlers* spot = FindTagGroupHandlers(TagGroup::Spot);
    ASSERT_NE(spot, nullptr);
    ASSERT_TRUE(cad.FromCommand([&] { return spot->edit(cad.link, tags, nullptr); }));
    // The handler reports success but hands out no dialog, so it is looked up among the top-level
    // windows, where the first match is kept.
    CShopSpotRebarDlg* dialog = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        dialog = dialog ? dialog : qobject_cast<CShopSpotRebarDlg*>(window);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetEditMode(), 1);
    cad.InCommand([&] { Click(*dialog, "cancel"); });
    // The test does not own this dialog, so it is closed by its registered id instead of through a
    // pointer.
    WallShopDialog::CloseRegistered(CShopSpotRebarDlg::kDialogId);
    EXPECT_EQ(ReadSpotGroups().size(), 1u);
}

// Escape in place of the closing Enter must leave the hatch as it was. With Enter there is still
// one hatch, now of another colour, so the box was replaced and not drawn over.
TEST_F(WallShopCommands, ADummyBoxIsDrawnAfterEnterInTheDummyColourAndTheOldOneGoes)
{
    DrawBox();
    const std::vector<int> before = HatchColors();
    ASSERT_EQ(before.size(), 1u);

    SelectAll();
    cad.user.Escape();
    EXPECT_FALSE(cad.FromCommand([&] { return MakeWallCrossDummyCommand(cad.link); }));
    EXPECT_EQ(HatchColors(), before);

    SelectAll();
    cad.user.Enter();
    EXPECT_TRUE(cad.FromCommand([&] { return MakeWallCrossDummyCommand(cad.link); }));
    const std::vector<int> after = HatchColors();
    ASSERT_EQ(after.size(), 1u);
    EXPECT_NE(after.front(), before.front());
    EXPECT_EQ(DrawnTags(cad).GetCount(), 1);
}

TEST_F(WallShopCommands, TheMirrorOfAddedBarsDrawsACopyAndKeepsTheOriginal)
{
    DrawBox();
    UcEntList tags = DrawnTags(cad);
    const TagGroupHandlers* crossing = FindTagGroupHandlers(TagGroup::WallCrossing);
    ASSERT_TRUE(crossing && crossing->mirror);
    ASSERT_TRUE(cad.FromCommand([&] { return crossing->mirror(cad.link, tags, {3000, 0}, {3000, 1}); }));
    const UcEntList after = DrawnTags(cad);
    ASSERT_EQ(after.GetCount(), 2);
    // The line x = 3000 sends x to 6000 - x, so the box on 0 to 200 has its copy on 5800 to 6000.
    // One tag is therefore expected on each side of the line, whatever its exact place beside its
    // box.
    std::vector<double> xs;
    for (const UcEnt& tag : after)
        xs.push_back(tag.points[0].x);
    std::ranges::sort(xs);
    EXPECT_LT(xs.front(), 3000);
    EXPECT_GT(xs.back(), 3000);
}

} // namespace
} // namespace kestrane
