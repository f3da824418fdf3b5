// The horizontal bars of a wall drawn from the palette as a detailer does, through the real host, plug-in and
// main program: the wall by two corners beside the sample plan, its name taken as proposed, the dialog looked
// at on both pages and confirmed; the drawing saved and opened again and the drawing picked by its tag for an
// edit; then the legend of the drawn walls placed beside them.
#include "roads/sample_site_in_host.h"

#include "cadlink/pick_requests.h"
#include "cadlink/view_requests.h"
#include "host/window/main_window.h"
#include "shop/area/ui/area_commands.h"
#include "shop/wall/ui/wall_hbar_commands.h"
#include "shop/wall/vy_shop_wall_horz.h"
#include "tags/rebar_tag.h"
#include "tags/tag_xdata.h"

#include <QApplication>
#include <QTabBar>

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

/// Beside the sample plan, so that nothing of it lies on the wall.
constexpr double kAside = -60000;

QString At(double x, double y)
{
    return u"%1,%2"_s.arg(kAside + x).arg(y);
}

/// The host's view on the window between two corners beside the plan.
void ZoomBeside(SampleSiteInHost& program, const UcPoint& a, const UcPoint& b)
{
    program.cad.InCommand([&] { ZoomWindow(program.cad.link, {kAside + a.x, a.y}, {kAside + b.x, b.y}); });
}

UcEntList HBarTags(SampleSiteInHost& program)
{
    UcEntList tags;
    for (const UcEnt& ent : program.ReadTagged(EntKind::Insert)) {
        if (GetTagGroupCode(ent) == TagGroup::WallHorizontal)
            tags.Add(ent);
    }
    return tags;
}

TEST(WallHBarRoad, TheHorizontalBarsOfAWallAreDrawnFromThePaletteEditedAgainAndSummedInALegend)
{
    SampleSiteInHost program;
    ASSERT_TRUE(program.LogIn());
    {
        CommandRun run(program);
        run.user.onDialog = [](QWidget* dialog) {
            if (dialog->objectName() != u"wallHBarDialog"_s)
                return;
            Keep(*dialog, u"road_wall_hbar_dialog"_s);
            if (auto* tabs = dialog->findChild<QTabBar*>(u"tabs"_s)) {
                tabs->setCurrentIndex(1);
                Keep(*dialog, u"road_wall_hbar_dialog_options"_s);
                tabs->setCurrentIndex(0);
            }
        };
        run.user.answers = {At(0, 0), At(3000, 200), QString(), u"ok"_s};
        ASSERT_TRUE(run.Choose(wall_hbar_command::kWallHorizontalBars));
        EXPECT_EQ(run.user.answered, 4) << run.user.met.join(u", "_s).toStdString();
    }
    ZoomBeside(program, {-500, -1500}, {3500, 1700});
    KeepHost(u"road_wall_hbar_drawn"_s);
    UcEntList tags = HBarTags(program);
    ASSERT_EQ(tags.GetCount(), 1);
    UcMRebarTag tag;
    ASSERT_TRUE(tag.ReadXDataRaw(tags[0]));
    ASSERT_EQ(tag.bars.bars.GetCount(), 2);
    EXPECT_EQ(tag.bars.bars[0].GetSegment(1), 2920);

    program.cad.SaveAndReopen();
    tags = HBarTags(program);
    ASSERT_EQ(tags.GetCount(), 1);
    const std::size_t entities = program.cad.Db().Entities().size();
    const UcPoint at = tags[0].points[0];
    {
        CommandRun run(program);
        run.user.answers = {u"%1,%2"_s.arg(at.x).arg(at.y), u""_s, u"ok"_s};
        ASSERT_TRUE(run.Choose(area_command::kEditTagGroups));
        EXPECT_TRUE(run.user.met.join(u" "_s).contains(u"벽체 수평근"_s))
            << run.user.met.join(u", "_s).toStdString();
    }
    tags = HBarTags(program);
    ASSERT_EQ(tags.GetCount(), 1) << "the edit drew the wall again in place of itself";
    EXPECT_EQ(program.cad.Db().Entities().size(), entities);

    const int texts = static_cast<int>(program.cad.Db().Entities().size());
    {
        CommandRun run(program);
        run.user.answers = {u"%1,%2"_s.arg(at.x).arg(at.y), u""_s, At(0, 2000)};
        ASSERT_TRUE(run.Choose(wall_hbar_command::kWallLegend));
        EXPECT_EQ(run.user.answered, 3) << run.user.met.join(u", "_s).toStdString();
    }
    EXPECT_GT(static_cast<int>(program.cad.Db().Entities().size()), texts);
    ZoomBeside(program, {-1500, -1500}, {4500, 6000});
    KeepHost(u"road_wall_hbar_legend"_s);
}

} // namespace
} // namespace kestrane::test
