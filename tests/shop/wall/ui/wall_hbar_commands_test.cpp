/*
 * Draws walls with horizontal bars on a test CAD and runs the wall commands over them: mirror,
 * U-bar width and length, added levels, floor change, legend and conversion from vertical bars.
 * Input is queued on cad.user before a command starts, and the command then takes it prompt by
 * prompt, so the order of the clicks, typed texts and Enters must match the order of the prompts.
 * Results are judged from the drawing itself: tags carry the bars, while a circle beside them
 * carries the wall's record as extended data. Walls come either straight from DrawWall, unlinked,
 * or through the dialog with AddW1 and DrawLinkedWall, which ties them to the member list. Several
 * tests make the host refuse to draw and then check that the old drawing is still complete.
 */
#include "shop/wall/ui/wall_hbar_commands.h"

#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/pick_requests.h"
#include "core/command_selection.h"
#include "core/commands.h"
#include "geometry/dbl_line.h"
#include "model/building_object.h"
#include "schedule/member_schedules.h"
#include "schedule/wall_type.h"
#include "settings/drawing/drawing_environment.h"
#include "settings/std_settings_db.h"
#include "shop/wall/ui/wall_hbar_dialog.h"
#include "shop/wall/ui/wall_legend_command.h"
#include "shop/wall/ui/wall_shop_commands.h"
#include "shop/wall/ui/wall_vbar_dialog.h"
#include "shop/wall/ui/wcross_bar_dialog.h"
#include "shop/wall/vy_shop_spot.h"
#include "shop/wall/wall_horz_edits.h"
#include "support/cad/test_cad.h"
#include "support/host/drawing_picture.h"
#include "support/members/test_site.h"
#include "support/prompts/scripted_prompts.h"
#include "support/wall/test_walls.h"
#include "support/widgets/driver.h"
#include "tags/rebar_tag.h"
#include "tags/tag_xdata.h"
#include "tags/ui/tag_group_commands.h"

#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <tuple>

namespace kestrane {
namespace {

using namespace test;

/// The horizontal-bar commands on drawings of a building of B1 to 3F, current floor 1F.
class WallHBarCommandsTest : public testing::Test {
protected:
    // The building's floor, settings and member list are read by the commands at the time they
    // run, so a test changes them here before it starts a command.
    TestSite site;
    TestCad cad;
    CommandTable table;

    WallHBarCommandsTest()
    {
        // AddW1 has different bars for 1F and 3F, so the tests of the floor change rely on
        // starting from this floor.
        site.GetBuilding().SetCurrentFloorNo(1);
        // With the check at 0 the dialog does not look for the wall in the member list. A test
        // that needs a linked wall sets it to 1 itself, as DrawLinkedWall does.
        GetDrawingEnvironment().SetInt(DrawingOption::WallDbCheck, 0);
        RegisterWallShopCommands(table);
    }
    // The drawing environment is reached through a free function and outlives the fixture, so the
    // option is put back to 1 for the tests that follow.
    ~WallHBarCommandsTest() override { GetDrawingEnvironment().SetInt(DrawingOption::WallDbCheck, 1); }

    /// A drawing as the command makes it on (0,y)-(length,y+200), with `change` applied before it is built.
    void DrawWall(double y, int length = 3000, const std::function<void(VyShopWallHorz&)>& change = {})
    {
        VyShopWallHorz wall;
        // The two faces run in the same direction, 200 apart, which makes the wall 200 thick.
        UcDblLine faces;
        faces.SetFromFaces(UcCurve({0, y}, {static_cast<double>(length), y}),
                           UcCurve({0, y + 200}, {static_cast<double>(length), y + 200}));
        wall.Reset(u"W1"_s, 1);
        wall.SetFacesAndNormalize(faces, false);
        // End dimensions are worked out before `change` runs. A change of endCode must therefore
        // call UpdateEndDims again, as bentEnds does below, or the record keeps the dimensions of
        // the old code.
        wall.UpdateEndDims(wall_end::kBoth);
        if (change)
            change(wall);
        // Counting follows the change, so a changed record is drawn with levels that belong to it.
        wall.UpdateCounts();
        wall.BuildDrawing(VyShopWallHorz::kWithRecord);
        // A failed assertion here leaves DrawWall but not the test that called it. The record
        // circle that PlacedRecords looks for comes from kWithRecord above.
        ASSERT_TRUE(cad.FromCommand([&] { return DrawEntList(cad.link, wall.maker); }).has_value());
    }

    UcEntList WallTags()
    {
        // The tags are read from the drawing again on each call, so a list taken before a command
        // does not show what the command did.
        UcEntList tags = DrawnTags(cad);
        tags.DeleteIf([](const UcEnt& ent) { return !IsWallHBarTag(&ent); });
        return tags;
    }

    /// The records of the drawings with the point of their record's circle, lowest first.
    std::vector<std::pair<UcPoint, VyShopWallHorz>> PlacedRecords()
    {
        // The record sits on a marked circle and not on the tag. A circle without the key, or with
        // a record that does not read, is passed over, so a damaged record shows up as a lower
        // count.
        const UcEntList circles = ReadMarked(cad, {EntKind::Circle});
        std::vector<std::pair<UcPoint, VyShopWallHorz>> read;
        for (const UcEnt& circle : circles) {
            VyShopWallHorz record;
            if (circle.HasXData(kTagApplication, kWallHBarKey) && record.ReadXData(circle))
                read.emplace_back(circle.points[0], std::move(record));
        }
        // Sorting by height gives the tests a fixed order whatever order the entities are read in:
        // a wall drawn at y = 0 comes before one drawn at y = 1000.
        std::ranges::sort(read, {}, [](const auto& placed) { return placed.first.y; });
        return read;
    }

    std::vector<VyShopWallHorz> Records()
    {
        // Keeps the order of PlacedRecords, lowest first, so records[0] is the wall drawn at the
        // smallest y.
        std::vector<VyShopWallHorz> records;
        for (auto& [at, record] : PlacedRecords())
            records.push_back(std::move(record));
        return records;
    }

    std::vector<int> TagCounts()
    {
        // One flat list over the bars of the wall tags. A tag that does not read adds nothing, so
        // callers first check that the list is not empty before they loop over it.
        std::vector<int> counts;
        for (const UcEnt& tag : WallTags()) {
            UcMRebarTag read;
            if (read.ReadXDataRaw(tag)) {
                for (const UcRebar& bar : read.bars.bars)
                    counts.push_back(bar.count);
            }
        }
        return counts;
    }

    QStringList Texts()
    {
        // A read that fails gives an empty list here, so a test that counts texts sees 0 and not
        // an error.
        const UcEntList texts = cad.FromCommand([&] { return GetEntDataOfKinds(cad.link, {EntKind::Text}); })
                                    .value_or(UcEntList());
        QStringList out;
        for (const UcEnt& text : texts)
            out << text.text;
        return out;
    }

    // Queues a selection window by two corners and the Enter that ends the selection. Nothing is
    // selected yet: the next command takes this input. Drawings must lie between -5000 and 8000 to
    // be caught.
    void SelectAll() { cad.user.Click({-5000, -5000}).Click({8000, 8000}).Enter(); }

    /// Opens the drawing whose tag stands nearest to `near` for editing, lets `edit` change it, and OK.
    void EditInDialog(const UcPoint& near, const std::function<void(CShopWallHBarDlg&)>& edit)
    {
        UcEntList tags = WallTags();
        ASSERT_FALSE(tags.IsEmpty());
        // Tags stand off their walls, so a point on or near the wall is enough to choose between
        // drawings that are 1000 apart.
        const auto nearest = std::ranges::min_element(
            tags, {}, [&](const UcEnt& tag) { return GetDistance(tag.points[0], near); });
        UcEntList picked;
        picked.Add(*nearest);
        // kEditSelected works on the command selection, so it must be set before the command runs;
        // no clicks are queued for it.
        SetCommandSelection(picked);
        std::unique_ptr<CShopWallHBarDlg> dialog(cad.FromCommand(
            [&] { return RunWallHBarCommand(cad.link, CShopWallHBarDlg::kEditSelected, nullptr); }));
        ASSERT_NE(dialog, nullptr);
        Show(*dialog);
        cad.InCommand([&] { edit(*dialog); });
        // OK and the destruction of the dialog share one command, so whatever the dialog does to
        // the drawing while closing still happens inside a command.
        cad.InCommand([&] {
            Click(*dialog, "ok");
            dialog.reset();
        });
    }

    int CountHighlighted()
    {
        // Counts over the whole database, so a highlight left on any entity, not just on a wall
        // tag, makes a test fail.
        const auto ids = cad.Db().Entities();
        return static_cast<int>(
            std::ranges::count_if(ids, [&](auto id) { return cad.Db().IsHighlighted(id); }));
    }

    UcEntList GroupTags(TagGroup group)
    {
        UcEntList tags = DrawnTags(cad);
        // Compares the group code stored with the tag, so the same helper serves vertical,
        // crossing and horizontal bars.
        tags.DeleteIf([group](const UcEnt& ent) { return GetTagGroupCode(ent) != group; });
        return tags;
    }

    /// W1 of 200 in the member list: on 1F and 2F D16@200 on both faces, on 3F D13@250.
    MbWallType& AddW1()
    {
        MbWallType type;
        type.Reset(u"W1"_s);
        for (auto [floor, dia, spacing] :
             {std::tuple{1, 16, 200}, std::tuple{2, 16, 200}, std::tuple{3, 13, 250}}) {
            MbWallRebar entry;
            entry.InitDefault();
            // Each entry covers a single floor, so a change of the current floor picks another
            // entry: 1F gives D16@200 and 3F gives D13@250.
            entry.floorFrom = entry.floorTo = floor;
            entry.thickness = 200;
            entry.horzInnerDia = entry.horzOuterDia = dia;
            // A second diameter of 0 means that the bars do not alternate. The test of alternating
            // bars sets one afterwards.
            entry.horzInnerDia2 = entry.horzOuterDia2 = 0;
            entry.horzInnerSpacing = entry.horzOuterSpacing = spacing;
            entry.vertInnerDia = entry.vertOuterDia = dia;
            entry.vertInnerSpacing = entry.vertOuterSpacing = spacing;
            type.rebars.Add(entry);
        }
        // The reference is to the copy held by the member list and not to the local `type`, so a
        // caller can alter the entry that the commands will read.
        return GetSchedules(site.GetBuilding().settings).walls.AddCopy(type);
    }

    /// The linked wall of the command's first item on (0,0)-(3000,200), confirmed.
    void DrawLinkedWall()
    {
        // Must be set before the command runs, and AddW1 must have filled the list, or the wall is
        // drawn without its link.
        GetDrawingEnvironment().SetInt(DrawingOption::WallDbCheck, 1);
        // The two clicks are opposite corners of the wall, and the Enter accepts the name offered
        // at the third prompt.
        cad.user.Click({0, 0}).Click({3000, 200}).Enter();
        std::unique_ptr<CShopWallHBarDlg> dialog(cad.FromCommand(
            [&] { return RunWallHBarCommand(cad.link, CShopWallHBarDlg::kTwoCornersItem, nullptr); }));
        ASSERT_NE(dialog, nullptr);
        cad.InCommand([&] {
            Click(*dialog, "ok");
            dialog.reset();
        });
    }
};

TEST_F(WallHBarCommandsTest, AMirrorParallelToTheWallExchangesTheBendSidesAndAPerpendicularOneTheEnds)
{
    const auto bentEnds = [](VyShopWallHorz& wall) {
        // The tens digit is the type of the start and the units digit that of the end, so 46 is a
        // start of 4 and an end of 6. Two different digits are needed to see an exchange of ends.
        wall.endCode = 46;
        wall.UpdateEndDims(wall_end::kBoth);
    };
    DrawWall(0, 3000, bentEnds);
    const TagGroupHandlers* handlers = FindTagGroupHandlers(TagGroup::WallHorizontal);
    ASSERT_TRUE(handlers && handlers->mirror);
    struct Case {
        const char* name;
        UcPoint a;
        UcPoint b;
        int code;
    };
    // An axis parallel to the wall turns each bend to the other side, 4 to 5 and 6 to 7, giving
    // 57. An axis across the wall swaps the digits, giving 64.
    for (const Case& c :
         {Case{"parallel", {0, 1000}, {3000, 1000}, 57}, Case{"perpendicular", {4000, 0}, {4000, 500}, 64}}) {
        SCOPED_TRACE(c.name);
        UcEntList tags = WallTags();
        // On the second round the drawing also holds the copy of the first, which the axis y =
        // 1000 put at 1800 to 2000. The limit on y leaves it out, so the same original is mirrored
        // both times.
        UcEntPtrArray original;
        for (const UcEnt& tag : tags) {
            if (tag.points[0].y < 500 && tag.points[0].x < 3500)
                original.Add(tag);
        }
        ASSERT_EQ(original.GetCount(), 1);
        const int before = static_cast<int>(Records().size());
        ASSERT_TRUE(cad.FromCommand([&] { return handlers->mirror(cad.link, original, c.a, c.b); }));
        const auto records = PlacedRecords();
        // Exactly one record more shows that the mirror made a copy and kept the original, which
        // the last check finds with its code still 46.
        ASSERT_EQ(static_cast<int>(records.size()), before + 1);
        // The copy is the record beyond the axis: above y = 1000 for the parallel case and to the
        // right of x = 4000 for the perpendicular one.
        const auto copy = std::ranges::find_if(records, [&](const auto& placed) {
            return c.a.y == c.b.y ? placed.first.y > c.a.y : placed.first.x > c.a.x;
        });
        ASSERT_NE(copy, records.end());
        EXPECT_EQ(copy->second.endCode, c.code);
        EXPECT_EQ(records.front().second.endCode, 46);
    }
}

TEST_F(WallHBarCommandsTest, TheUBarWidthUtilityChangesTheUBarsAndLeavesBentEndsUnchanged)
{
    // This wall keeps the default code 11, a U-bar at both ends, which is what the utility
    // changes. The second one gets bent ends, code 33, and is selected together with it.
    DrawWall(0);
    DrawWall(1000, 3000, [](VyShopWallHorz& wall) {
        wall.endCode = 33;
        wall.UpdateEndDims(wall_end::kBoth);
    });
    ScriptedPrompts prompts;
    SelectAll();
    cad.user.Type(u"150"_s);
    // 81 is the width utility. It asks at the command line and opens no dialog, so the returned
    // pointer is null even when it succeeds.
    auto* dialog = cad.FromCommand([&] { return RunWallHBarCommand(cad.link, 81, nullptr); });
    EXPECT_EQ(dialog, nullptr);
    const std::vector<VyShopWallHorz> records = Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].endCode, 11);
    EXPECT_EQ(records[0].startB, 150);
    EXPECT_EQ(records[0].endB, 150);
    EXPECT_EQ(records[1].endCode, 33);
    // The bent end has a startB of its own, so the test asks only that it did not take the typed
    // width.
    EXPECT_NE(records[1].startB, 150);
    EXPECT_EQ(CountHighlighted(), 0) << "the unchanged drawing stays highlighted";
    cad.Settle();
    // The message counts drawings changed, not drawings selected: 1 of the 2 here.
    EXPECT_TRUE(prompts.Texts().join(u"|"_s).contains(u"1개의 부재가 변경되었습니다."_s))
        << prompts.Texts().join(u"|"_s).toStdString();
}

TEST_F(WallHBarCommandsTest, WidthsOutsideOneToAThousandEndTheUtilityWithoutAChange)
{
    DrawWall(0);
    // The two values just outside the range 1 to 1000. The default width of 130 must survive both.
    for (const QString& width : {u"0"_s, u"1001"_s}) {
        SCOPED_TRACE(width.toStdString());
        // Selected anew on each round, because a refused width ends the utility and does not ask
        // again.
        SelectAll();
        cad.user.Type(width);
        cad.InCommand([&] { RunWallHBarCommand(cad.link, 81, nullptr); });
        EXPECT_EQ(Records().front().startB, 130);
    }
    // 1000 itself is accepted, so the upper limit is inclusive.
    SelectAll();
    cad.user.Type(u"1000"_s);
    cad.InCommand([&] { RunWallHBarCommand(cad.link, 81, nullptr); });
    EXPECT_EQ(Records().front().startB, 1000);
}

TEST_F(WallHBarCommandsTest, AddedLevelsWithTwoEntersGiveEveryPickedDrawingOneLevelMore)
{
    DrawWall(0);
    DrawWall(1000);
    SelectAll();
    // No levels and fewer are refused and asked again.
    cad.user.Enter().Type(u"0"_s).Type(u"-2"_s).Enter();
    // Of the input queued above, the first Enter answers a prompt that comes before the number.
    // Then 0 and -2 are refused, and the last Enter takes the default number, which is 1 as
    // extraCount shows. The result 2 is the number of drawings changed.
    EXPECT_EQ(cad.FromCommand([&] { return RunWallAddLevels(cad.link); }), 2);
    EXPECT_EQ(cad.printed.count(u"Specify Add number: 0보다 큰 정수를 입력하십시오."_s), 2)
        << cad.printed.toStdString();
    for (const VyShopWallHorz& record : Records())
        EXPECT_EQ(record.extraCount, 1);
    // The tag must be drawn again with the new level and not just the record changed: 12 levels of
    // a 3000 storey become 13.
    const std::vector<int> counts = TagCounts();
    ASSERT_FALSE(counts.empty());
    for (int count : counts)
        EXPECT_EQ(count, 13);
}

TEST_F(WallHBarCommandsTest, TwoDrawingsOfAnotherBuildingAreNotEditedAndTheUserIsToldWhichBuilding)
{
    auto other = std::make_unique<BuildingObject>(site.GetFolder() + u"/102동"_s, &site.project);
    // The server number is what links a record to its building: 77 here matches the dbBuildingId
    // put into both records, while the site's own building stays the current one.
    other->serverId = 77;
    site.project.AddBuilding(std::move(other));
    const auto ofOther = [](VyShopWallHorz& wall) { wall.dbBuildingId = 77; };
    DrawWall(0, 3000, ofOther);
    DrawWall(1000, 3000, ofOther);
    ScriptedPrompts prompts;
    SetCommandSelection(WallTags());
    std::unique_ptr<CShopWallHBarDlg> dialog(cad.FromCommand(
        [&] { return RunWallHBarCommand(cad.link, CShopWallHBarDlg::kEditSelected, nullptr); }));
    EXPECT_EQ(dialog, nullptr);
    // The message names the building that the records belong to, found through its number, so the
    // user knows where to edit them.
    const QString told = prompts.Texts().join(u"|"_s);
    EXPECT_TRUE(told.contains(u"빌딩코드가 일치하지 않습니다. [102동]"_s)) << told.toStdString();
    EXPECT_TRUE(told.contains(u"층변경으로 빌딩코드를 갱신할 수 있습니다."_s)) << told.toStdString();
}

TEST_F(WallHBarCommandsTest, BatchEditsThatTheHostRefusesKeepTheOldDrawingAndSaySo)
{
    // The entries for 1F and 3F differ, so a floor change that got through in spite of the refusal
    // would show in both the floor and the diameter.
    AddW1();
    DrawLinkedWall();
    ASSERT_EQ(Records().size(), 1u);
    // A copy taken before the first case. The four cases run on the same drawing one after
    // another, so each must leave it exactly as it was for the next.
    const VyShopWallHorz before = Records().front();
    const UcEntId tag = WallTags()[0].handle;
    // Set after the wall was drawn on 1F, which gives the floor change something to do.
    site.GetBuilding().SetCurrentFloorNo(3);
    struct Case {
        const char* name;
        std::function<void(ScriptedPrompts&)> answer;
        std::function<void()> run;
    };
    // Each case splits the queued answers from the run, because the input has to be waiting before
    // the command starts and the run itself takes place with draws refused.
    const Case cases[] = {
        {"floor change",
         [&](ScriptedPrompts& prompts) {
             prompts.WillAnswer(Answer::Yes);
             SelectAll();
         },
         [&] { ChangeWallFloorCommand(cad.link, nullptr); }},
        {"added levels",
         [&](ScriptedPrompts&) {
             SelectAll();
             cad.user.Enter().Enter();
         },
         [&] { RunWallAddLevels(cad.link); }},
        {"U-bar width",
         [&](ScriptedPrompts&) {
             SelectAll();
             cad.user.Type(u"150"_s);
         },
         [&] { RunWallHBarCommand(cad.link, 81, nullptr); }},
        {"U-bar length",
         [&](ScriptedPrompts&) {
             SelectAll();
             cad.user.Enter().Type(u"300"_s);
         },
         [&] { RunWallHBarCommand(cad.link, 84, nullptr); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New prompts for each case, so the failure text found below was shown by this command and
        // not by an earlier one.
        ScriptedPrompts prompts;
        c.answer(prompts);
        const std::size_t entities = cad.Db().Entities().size();
        cad.InCommandRefusingDraws(c.run);
        cad.Settle();
        EXPECT_TRUE(prompts.Texts().contains(kDrawFailedText)) << prompts.Texts().join(u"|"_s).toStdString();
        // An equal count shows that neither half of a new drawing was left behind nor part of the
        // old one erased.
        EXPECT_EQ(cad.Db().Entities().size(), entities);
        ASSERT_EQ(WallTags().GetCount(), 1);
        // The same handle means that the old tag was never replaced, not even by an equal one.
        EXPECT_EQ(WallTags()[0].handle, tag);
        const std::vector<VyShopWallHorz> records = Records();
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].floor, before.floor);
        EXPECT_EQ(records[0].bar1.diameter, before.bar1.diameter);
        EXPECT_EQ(records[0].extraCount, before.extraCount);
        EXPECT_EQ(records[0].startA, before.startA);
        EXPECT_EQ(records[0].startB, before.startB);
        // The commands highlight what was selected, and the failing path must take that off again
        // too.
        EXPECT_EQ(CountHighlighted(), 0);
    }
}

TEST_F(WallHBarCommandsTest, TheLegendGroupsTheDrawingsByStoreyHeightWithOneRowForEqualOnes)
{
    DrawWall(0);
    DrawWall(1000);
    DrawWall(2000);
    // The third drawing's storey typed in the dialog.
    EditInDialog({1500, 2100}, [](CShopWallHBarDlg& dialog) { Type(dialog, "storeyEdit", u"3300"_s); });
    // Returns just the texts added by this run, by skipping as many as stood in the drawing
    // before. The tags and earlier legends have texts too, which would spoil the counts.
    const auto legendTexts = [&](double y) {
        const int before = static_cast<int>(Texts().size());
        SelectAll();
        cad.user.Click({0, y});
        EXPECT_TRUE(cad.FromCommand([&] { return WallLegendCommand(cad.link); }));
        QStringList texts = Texts();
        return texts.mid(before);
    };
    // Two rows for three drawings: the two walls of storey 3000 share one with 12 levels, and the
    // wall of 3300 has its own with 14.
    QStringList texts = legendTexts(5000);
    EXPECT_EQ(texts.count(u"@200"_s), 2) << texts.join(u"|"_s).toStdString();
    // The counts fit rounding up and adding one: 2120 / 200 = 10.6, up to 11, plus 1 is 12. For
    // 3300, 2420 / 200 = 12.1 gives 13 plus 1, or 14.
    EXPECT_EQ(texts.count(u"12Ea"_s), 1);
    // 3300 - 40 - 40 - 800 = 2420 over 200.
    EXPECT_EQ(texts.count(u"14Ea"_s), 1);

    // The two equal ones edited to 250 in the dialog: 2120 over 250.
    for (const double y : {100.0, 1100.0})
        EditInDialog({1500, y}, [&](CShopWallHBarDlg& dialog) { Choose(dialog, "spacing1List", u"250"_s); });
    // Placed below the selection window and away from the first legend. 2120 / 250 = 8.48 goes up
    // to 9, plus 1 is 10.
    texts = legendTexts(-8000);
    EXPECT_EQ(texts.count(u"@250"_s), 1) << texts.join(u"|"_s).toStdString();
    EXPECT_EQ(texts.count(u"10Ea"_s), 1);
    EXPECT_EQ(texts.count(u"@200"_s), 1);
    EXPECT_EQ(texts.count(u"12Ea"_s), 0);
}

TEST_F(WallHBarCommandsTest,
       VerticalAndHorizontalTagsTogetherAskWhichLegendAndSpotTagsAloneDrawTheVerticalOne)
{
    VyShopSpot spot;
    // The spot bar stands at y = 3000 and the wall at 0, far enough apart for a second window to
    // take the spot tag alone.
    spot.SetFace1(UcCurve({0, 3000}, {2000, 3000}));
    spot.MakeDrawing(true);
    ASSERT_TRUE(cad.FromCommand([&] { return DrawEntList(cad.link, spot.maker); }).has_value());
    DrawWall(0);
    QStringList offered;
    {
        // The menu blocks the command until it is answered, so the script must be in place before
        // the command starts.
        ModalScript script({[&](QWidget& window) {
            auto* menu = qobject_cast<QMenu*>(&window);
            ASSERT_NE(menu, nullptr);
            // The texts are collected in a loop of their own before the click, because the click
            // closes the menu and ends the script.
            for (QAction* action : menu->actions())
                offered << action->text();
            for (QAction* action : menu->actions()) {
                if (action->text().contains(u"벽체 수평근"_s)) {
                    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                    return;
                }
            }
        }});
        SelectAll();
        cad.user.Click({0, 6000});
        ASSERT_TRUE(cad.FromCommand([&] { return WallLegendCommand(cad.link); }));
    }
    EXPECT_TRUE(offered.join(u"|"_s).contains(u"벽체 수직근"_s)) << offered.join(u"|"_s).toStdString();
    EXPECT_EQ(Texts().count(u"12Ea"_s), 1);

    // The spot tag alone: its bar's height and size, no menu.
    cad.user.Click({-3000, 1000}).Click({6000, 5000}).Enter().Click({0, -8000});
    // With one kind of tag selected no menu opens, so no script is waiting here. The window from y
    // = 1000 to 5000 leaves out the wall and the first legend.
    ASSERT_TRUE(cad.FromCommand([&] { return WallLegendCommand(cad.link); }));
    const QStringList texts = Texts();
    EXPECT_TRUE(std::ranges::any_of(texts, [](const QString& text) { return text.startsWith(u"L="_s); }))
        << texts.join(u"|"_s).toStdString();
    EXPECT_TRUE(drafter::test::SaveDrawingPicture(cad.Db(), u"wall_legends"_s));
}

TEST_F(WallHBarCommandsTest, TagsThatMakeNoLegendAreAskedAgainSayingWhichTagsDo)
{
    // A horizontal-bar drawing whose record is gone, as a copy of its tag alone leaves it, reads as nothing.
    DrawWall(0);
    // The circles are read into a list first, so erasing entities does not disturb the loop.
    const UcEntList circles = ReadMarked(cad, {EntKind::Circle});
    for (const UcEnt& circle : circles)
        if (circle.HasXData(kTagApplication, kWallHBarKey))
            cad.InCommand([&] { EraseEnt(cad.link, circle.handle); });
    // Confirms that the record is gone while the tag still stands, which is the state that the
    // legend has to refuse.
    ASSERT_TRUE(PlacedRecords().empty());
    DrawWall(3000);
    const int before = static_cast<int>(Texts().size());
    // The tags of the drawing without its record, then those of the whole one, then the legend's place.
    cad.user.Click({-5000, -1000}).Click({8000, 1500}).Enter();
    // This second window takes both walls. The tag without its record is among them again but does
    // not stop the legend, and it adds no row.
    SelectAll();
    cad.user.Click({0, 8000});
    EXPECT_TRUE(cad.FromCommand([&] { return WallLegendCommand(cad.link); }));
    // Printed once: the first selection is refused as a whole and the mixed one is accepted.
    EXPECT_EQ(cad.printed.count(u"벽체 수평근, 수직근, 교차근 또는 스팟근의 태그그룹이 아닙니다"_s), 1)
        << cad.printed.right(400).toStdString();
    EXPECT_EQ(Texts().mid(before).count(u"12Ea"_s), 1) << "the legend of the drawing that reads";
}

TEST_F(WallHBarCommandsTest, ACancelledLegendPlacementDrawsNothing)
{
    DrawWall(0);
    const int before = static_cast<int>(cad.Db().Entities().size());
    SelectAll();
    // The selection is complete, so the Escape reaches the prompt for the legend's place.
    cad.user.Escape();
    EXPECT_FALSE(cad.FromCommand([&] { return WallLegendCommand(cad.link); }));
    EXPECT_EQ(static_cast<int>(cad.Db().Entities().size()), before);
}

TEST_F(WallHBarCommandsTest, AnAlternatingEntryOfFacesThatDifferIsDrawnAsTwoSetsWithoutTheDialog)
{
    MbWallType& w1 = AddW1();
    // The pointer leads into the member list through w1, so the changes below are what the command
    // finds for 2F.
    MbWallRebar* entry = w1.FindRebarForFloor(2, true);
    ASSERT_NE(entry, nullptr);
    // The inner face alternates D16 with D13 while the outer face has D13 alone. One drawing
    // cannot hold that, so the command makes two.
    entry->horzSameFaces = 0;
    entry->horzInnerDia = 16;
    entry->horzInnerDia2 = 13;
    entry->horzOuterDia = 13;
    site.GetBuilding().SetCurrentFloorNo(2);
    GetDrawingEnvironment().SetInt(DrawingOption::WallDbCheck, 1);
    ScriptedPrompts prompts;
    cad.user.Click({0, 0}).Click({3000, 200}).Enter();
    std::unique_ptr<CShopWallHBarDlg> dialog(cad.FromCommand(
        [&] { return RunWallHBarCommand(cad.link, CShopWallHBarDlg::kTwoCornersItem, nullptr); }));
    // Null here means that the drawing was made directly, not that the command was cancelled; the
    // two records below tell these apart.
    EXPECT_EQ(dialog, nullptr);
    const std::vector<VyShopWallHorz> records = Records();
    ASSERT_EQ(records.size(), 2u);
    std::vector<int> diameters;
    for (const VyShopWallHorz& record : records) {
        diameters.push_back(record.bar1.diameter);
        // Neither set matches the whole entry, so they are stored without a link and a later floor
        // change has no entry to follow for them.
        EXPECT_EQ(record.dbBuildingId, VyShopWallHorzType::kNotLinked);
    }
    // The records come in order of their circles' heights, which says nothing about the diameters,
    // so these are sorted before they are compared.
    std::ranges::sort(diameters);
    EXPECT_EQ(diameters, (std::vector<int>{13, 16}));
    // The second set's tag stands further off the wall than the first's, clear of it.
    std::map<int, double> tagHeights;
    for (const UcEnt& tag : WallTags()) {
        UcMRebarTag read;
        // Keyed by the diameter of the tag's first bar, so two tags of the same set would leave
        // one key and fail the size check.
        if (read.ReadXDataRaw(tag) && !read.bars.bars.IsEmpty())
            tagHeights[read.bars.bars[0].barSize.diameter] = tag.points[0].y;
    }
    ASSERT_EQ(tagHeights.size(), 2u);
    // The wall starts at y = 0 and the tags stand below it, so a smaller y is further away. The
    // D13 tag is more than 100 beyond the D16 one.
    EXPECT_LT(tagHeights[13], tagHeights[16] - 100);
    cad.Settle();
    EXPECT_TRUE(prompts.Texts().join(u"|"_s).contains(u"교대배근으로 2SET가 배근되었습니다."_s))
        << prompts.Texts().join(u"|"_s).toStdString();
}

TEST_F(WallHBarCommandsTest, TheFloorChangeMovesALinkedDrawingToTheCurrentFloorWithItsEntryAndMarksItsTag)
{
    AddW1();
    DrawLinkedWall();
    ASSERT_EQ(Records().size(), 1u);
    EXPECT_EQ(Records().front().bar1.diameter, 16);
    site.GetBuilding().SetCurrentFloorNo(3);
    // This 3 is a colour and has nothing to do with floor 3 above; the tag's colour is compared
    // with it below.
    site.GetBuilding().settings.Set(WallOption::WallChangeMarkColor, 3);
    ScriptedPrompts prompts;
    prompts.WillAnswer(Answer::Yes);
    SelectAll();
    // Returns the number of drawings changed. The command asks before it changes anything, which
    // the Yes queued above answers.
    EXPECT_EQ(cad.FromCommand([&] { return ChangeWallFloorCommand(cad.link, nullptr); }), 1);
    const std::vector<VyShopWallHorz> records = Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].floor, 3);
    // Diameter and spacing come from the 3F entry, D13@250, and not just the floor number is
    // replaced.
    EXPECT_EQ(records[0].bar1.diameter, 13);
    EXPECT_EQ(records[0].spacing1, 250);
    const UcEntList tags = WallTags();
    ASSERT_EQ(tags.GetCount(), 1);
    EXPECT_EQ(tags[0].color, 3);
    EXPECT_TRUE(prompts.Texts().join(u"|"_s).contains(u"1개의 부재가 변경되었습니다."_s));
}

TEST_F(WallHBarCommandsTest, AVerticalBarDrawingBecomesAHorizontalOneDrawnBeforeTheVerticalIsErased)
{
    AddW1();
    GetDrawingEnvironment().SetInt(DrawingOption::WallDbCheck, 1);
    // The box of the crossing bars lies inside the wall that is drawn next, so that the conversion
    // meets both kinds of tag. This command asks no name, hence no Enter.
    cad.user.Click({0, 0}).Click({200, 200});
    std::unique_ptr<CShopWallCrossBarDlg> box(cad.FromCommand([&] {
        return WallShopDialog::Open<CShopWallCrossBarDlg>(cad.link, CShopWallCrossBarDlg::kBoxItem, nullptr);
    }));
    ASSERT_NE(box, nullptr);
    cad.InCommand([&] {
        Click(*box, "ok");
        box.reset();
    });
    ASSERT_EQ(GroupTags(TagGroup::WallCrossing).GetCount(), 1);
    cad.user.Click({0, 0}).Click({3000, 200}).Enter();
    std::unique_ptr<CShopWallVBarDlg> vertical(cad.FromCommand([&] {
        return WallShopDialog::Open<CShopWallVBarDlg>(cad.link, CShopWallVBarDlg::kTwoCornersItem, nullptr);
    }));
    ASSERT_NE(vertical, nullptr);
    cad.InCommand([&] {
        Click(*vertical, "ok");
        vertical.reset();
    });
    // Reads the drawing again at each call, as it is compared before and after both conversions.
    const auto verticalTags = [&] {
        UcEntList tags = DrawnTags(cad);
        tags.DeleteIf([](const UcEnt& ent) { return GetTagGroupCode(ent) != TagGroup::WallVertical; });
        return tags.GetCount();
    };
    ASSERT_EQ(verticalTags(), 1);
    ScriptedPrompts prompts;
    // A drawing that the host refuses leaves the vertical one, and the user is told.
    prompts.WillAnswer(Answer::Yes);
    SelectAll();
    // Starts at -1, so the 0 expected below can only come from a conversion that ran.
    int converted = -1;
    cad.InCommandRefusingDraws([&] { converted = RunWallConversion(cad.link); });
    EXPECT_EQ(converted, 0);
    // The new drawing must succeed before the old one is erased. In the other order a refusal
    // would leave the user with no drawing at all.
    EXPECT_EQ(verticalTags(), 1);
    EXPECT_EQ(GroupTags(TagGroup::WallCrossing).GetCount(), 1);
    EXPECT_TRUE(Records().empty());
    EXPECT_TRUE(prompts.Texts().contains(kDrawFailedText));

    // The first run used up its answer, so the question of the second needs one of its own.
    prompts.WillAnswer(Answer::Yes);
    SelectAll();
    EXPECT_EQ(cad.FromCommand([&] { return RunWallConversion(cad.link); }), 1);
    EXPECT_EQ(verticalTags(), 0);
    // The crossing bars go with the vertical ones but are not counted as a member of their own:
    // the result above is 1.
    EXPECT_EQ(GroupTags(TagGroup::WallCrossing).GetCount(), 0);
    const std::vector<VyShopWallHorz> records = Records();
    ASSERT_EQ(records.size(), 1u);
    // Name and diameter show that the new wall was filled from the vertical drawing and its entry
    // in the member list.
    EXPECT_EQ(records[0].wallName, u"W1"_s);
    EXPECT_EQ(records[0].bar1.diameter, 16);
    EXPECT_TRUE(prompts.Texts().join(u"|"_s).contains(u"1개의 부재가 변경되었습니다."_s));
}

TEST_F(WallHBarCommandsTest, TheCommandsAreOnThePaletteOrRunByNumber)
{
    for (const int number : {wall_hbar_command::kWallHorizontalBars, wall_hbar_command::kWallLegend}) {
        ASSERT_NE(table.Find(number), nullptr);
        EXPECT_EQ(table.Find(number)->group, wall_shop_command::kGroup);
        // The set of needs is compared whole, so a need added or dropped by mistake fails here.
        EXPECT_EQ(table.Find(number)->needs, CommandNeed::Building | CommandNeed::Floor |
                                                 CommandNeed::CadLink | CommandNeed::CadContext);
    }
    for (const int number : {wall_hbar_command::kAddLevels, wall_hbar_command::kConversion}) {
        ASSERT_NE(table.Find(number), nullptr);
        // Group 0 keeps these commands off the palette group, yet they must still be found by
        // number.
        EXPECT_EQ(table.Find(number)->group, 0);
    }
    const TagGroupHandlers* handlers = FindTagGroupHandlers(TagGroup::WallHorizontal);
    ASSERT_NE(handlers, nullptr);
    EXPECT_TRUE(handlers->edit && handlers->changeFloor && handlers->mirror && handlers->redraw);
}

} // namespace
} // namespace kestrane
