// The vertical bars of a wall drawn from the palette as a detailer does, through the real host, plug-in and
// main program: the wall by two corners typed beside the sample plan, its mark taken as proposed, the dialog
// looked at and confirmed; then the drawing saved and opened again, the group picked by its tag for an edit
// and confirmed unchanged, which draws it again in place of itself.
#include "roads/sample_site_in_host.h"

#include "cadlink/pick_requests.h"
#include "cadlink/view_requests.h"
#include "host/window/main_window.h"
#include "plugin/command_window.h"
#include "plugin/ui/command_bar.h"
#include "plugin/ui/palette.h"
#include "records/link_modes.h"
#include "shop/area/ui/area_commands.h"
#include "shop/wall/ui/wall_hbar_commands.h"
#include "shop/wall/ui/wall_shop_commands.h"
#include "shop/wall/vy_shop_wall_vert.h"
#include "tags/rebar_tag.h"
#include "tags/tag_xdata.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

/// Beside the sample plan, so that nothing of it lies on the wall.
constexpr double kAside = -40000;

QString At(double x, double y)
{
    return u"%1,%2"_s.arg(kAside + x).arg(y);
}

TEST(WallShopRoad, TheVerticalBarsOfAWallAreDrawnFromThePaletteAndOpenAgainForEdit)
{
    SampleSiteInHost program;
    ASSERT_TRUE(program.LogIn());
    {
        CommandRun run(program);
        run.user.onDialog = [](QWidget* dialog) {
            if (dialog->objectName() == u"wallVBarDialog"_s)
                Keep(*dialog, u"road_wall_vbar_dialog"_s);
        };
        // The two corners of the wall, Enter for the proposed mark, and OK in the dialog.
        run.user.answers = {At(0, 0), At(2000, 200), QString(), u"ok"_s};
        ASSERT_TRUE(run.Choose(wall_shop_command::kWallVerticalBars));
        EXPECT_EQ(run.user.answered, 4) << run.user.met.join(u", "_s).toStdString();
    }
    KeepHost(u"road_wall_vbar_drawn"_s);

    const auto readTags = [&] {
        UcEntList tags;
        for (const UcEnt& ent : program.ReadTagged(EntKind::Insert)) {
            if (GetTagGroupCode(ent) == TagGroup::WallVertical)
                tags.Add(ent);
        }
        return tags;
    };
    UcEntList tags = readTags();
    ASSERT_EQ(tags.GetCount(), 1);
    UcSRebarTag tag;
    ASSERT_TRUE(tag.ReadXData(tags[0]));
    EXPECT_EQ(tag.bar.count, 11);
    int records = 0;
    for (const UcEnt& circle : program.ReadTagged(EntKind::Circle))
        records += circle.HasXData(kTagApplication, kWallVBarKey) ? 1 : 0;
    EXPECT_EQ(records, 1);

    program.cad.SaveAndReopen();
    tags = readTags();
    ASSERT_EQ(tags.GetCount(), 1);
    const std::size_t entities = program.cad.Db().Entities().size();
    const UcPoint at = tags[0].points[0];
    {
        CommandRun run(program);
        run.user.answers = {u"%1,%2"_s.arg(at.x).arg(at.y), u""_s, u"ok"_s};
        ASSERT_TRUE(run.Choose(area_command::kEditTagGroups));
        EXPECT_TRUE(run.user.met.join(u" "_s).contains(u"벽체 수직근"_s))
            << run.user.met.join(u", "_s).toStdString();
    }
    tags = readTags();
    ASSERT_EQ(tags.GetCount(), 1) << "the edit drew the wall again in place of itself";
    ASSERT_TRUE(tag.ReadXData(tags[0]));
    EXPECT_EQ(tag.bar.count, 11);
    EXPECT_EQ(program.cad.Db().Entities().size(), entities);
}

/// The view round what the walk drew.
void ShowWalk(SampleSiteInHost& program)
{
    program.cad.InCommand([&] {
        ZoomWindow(program.cad.link, {kAside - 500, -3000}, {kAside + 2500, 1000});
    });
}

// Each command of the palette group once, as a detailer walks it: spot bars on a line, an added-bar box at
// the start of a wall and the wall's vertical bars over it, then the shape type of the spot bars, the tag
// shape and the floor of the wall.
TEST(WallShopRoad, EachCommandOfThePaletteGroupRunsThroughTheHostAndLeavesNothingBehind)
{
    using namespace wall_shop_command;
    SampleSiteInHost program;
    ASSERT_TRUE(program.LogIn());
    const auto walk = [&](int command, const QStringList& answers) {
        CommandRun run(program);
        run.user.onDialog = [command](QWidget* dialog) {
            Keep(*dialog, u"road_walk_%1_%2"_s.arg(command).arg(dialog->objectName()));
        };
        run.user.answers = answers;
        ASSERT_TRUE(run.Choose(command)) << command;
        EXPECT_EQ(run.user.answered, answers.size())
            << command << ": " << run.user.met.join(u", "_s).toStdString();
        EXPECT_EQ(program.cad.CountOnLayer(kTemporaryLayer), 0) << command;
        EXPECT_TRUE(program.cad.Plugin().Palette().IsEnabled()) << command;
    };
    walk(kSpotBars, {At(0, -1000), At(2000, -1000), At(1000, -500), u"ok"_s});
    walk(kWallCrossBars, {At(0, 0), At(200, 200), u"ok"_s});
    walk(kWallVerticalBars, {At(0, 0), At(2000, 200), QString(), u"ok"_s});
    walk(kWallShearBars, {At(0, -2500), At(2000, -2300), u"i"_s, u"W1"_s, u"ok"_s});
    ASSERT_FALSE(program.TagAt(TagGroup::Spot).isEmpty());
    ASSERT_FALSE(program.TagAt(TagGroup::WallVertical).isEmpty());
    ShowWalk(program);
    KeepHost(u"road_walk_drawn"_s);

    walk(kChangeShapeType, {program.TagAt(TagGroup::Spot), QString(), u"typeButton1"_s});
    walk(kChangeTagShape, {program.TagAt(TagGroup::WallVertical), QString(), u"y"_s});
    program.prompts.WillAnswer(Answer::Yes);
    walk(kWallFloorChange, {program.TagAt(TagGroup::WallVertical), QString()});
    EXPECT_EQ(program.ReadTagged(EntKind::Insert).GetCount() > 0, true);
    ShowWalk(program);
    KeepHost(u"road_walk_changed"_s);
}

// The wall's fabrication drawings walked from the palette: the wall's modules and its elevation from the tag
// of its vertical bars, the horizontal bars of another wall and their legend, and the two commands run by
// number on the horizontal and vertical drawings.
TEST(WallShopRoad, TheModulesElevationHorizontalBarsAndLegendOfAWallRunThroughTheHost)
{
    using namespace wall_shop_command;
    SampleSiteInHost program;
    ASSERT_TRUE(program.LogIn());
    const auto walk = [&](const CommandCall& call, bool onPalette, const QStringList& answers) {
        CommandRun run(program);
        run.user.onDialog = [&call](QWidget* dialog) {
            Keep(*dialog, u"road_walk_%1_%2"_s.arg(call.number).arg(dialog->objectName()));
        };
        run.user.answers = answers;
        if (onPalette)
            ASSERT_TRUE(run.Choose(call.number)) << call.number;
        else
            run.Call(call);
        EXPECT_EQ(run.user.answered, answers.size())
            << call.number << ": " << run.user.met.join(u", "_s).toStdString();
        EXPECT_EQ(program.cad.CountOnLayer(kTemporaryLayer), 0) << call.number;
        EXPECT_TRUE(program.cad.Plugin().Palette().IsEnabled()) << call.number;
        EXPECT_EQ(program.cad.Plugin().CommandBar().Bar(), nullptr) << call.number;
    };
    const auto drawnNow = [&] { return program.cad.Db().Entities().size(); };
    walk({kWallVerticalBars}, true, {At(0, 0), At(6000, 200), QString(), u"ok"_s});
    const QString wallTag = program.TagAt(TagGroup::WallVertical);
    ASSERT_FALSE(wallTag.isEmpty());

    std::size_t before = drawnNow();
    walk({kPrefabWalls}, true, {wallTag, QString(), u"ok"_s, At(0, -3000), At(0, -9000)});
    EXPECT_GT(drawnNow(), before) << "the plan and the module sheets";
    program.cad.InCommand([&] {
        ZoomWindow(program.cad.link, {kAside - 1000, -16000}, {kAside + 9000, 1000});
    });
    KeepHost(u"road_walk_prefab_drawn"_s);

    before = drawnNow();
    walk({kWallElevation}, true, {wallTag, QString(), u"ok"_s, At(9000, 0)});
    EXPECT_GT(drawnNow(), before) << "the elevation";
    program.cad.InCommand([&] {
        ZoomWindow(program.cad.link, {kAside + 8000, -6000}, {kAside + 18000, 5000});
    });
    KeepHost(u"road_walk_elevation_drawn"_s);

    walk({wall_hbar_command::kWallHorizontalBars}, true, {At(0, 3000), At(3000, 3200), QString(), u"ok"_s});
    const QString hbarTag = program.TagAt(TagGroup::WallHorizontal);
    ASSERT_FALSE(hbarTag.isEmpty());
    walk({wall_hbar_command::kAddLevels}, false, {hbarTag, QString(), QString(), QString()});
    before = drawnNow();
    walk({wall_hbar_command::kWallLegend}, true, {hbarTag, QString(), At(4000, 3000)});
    EXPECT_GT(drawnNow(), before) << "the legend";
    program.prompts.WillAnswer(Answer::Yes);
    walk({wall_hbar_command::kConversion}, false, {wallTag, QString()});
    EXPECT_TRUE(program.TagAt(TagGroup::WallVertical).isEmpty() ||
                program.TagAt(TagGroup::WallVertical) != wallTag);
    program.cad.InCommand([&] {
        ZoomWindow(program.cad.link, {kAside - 1000, -1500}, {kAside + 8000, 5000});
    });
    KeepHost(u"road_walk_horizontal_drawn"_s);
}

} // namespace
} // namespace kestrane::test
