// The vertical bars of a wall drawn from the palette as a detailer does, through the real host, plug-in and
// main program: the wall by two corners typed beside the sample plan, its mark taken as proposed, the dialog
// looked at and confirmed; then the drawing saved and opened again, the group picked by its tag for an edit
// and confirmed unchanged, which draws it again in place of itself.
#include "roads/sample_site_in_host.h"

#include "cadlink/pick_requests.h"
#include "host/window/main_window.h"
#include "shop/area/ui/area_commands.h"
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

UcEntList ReadDrawn(SampleSiteInHost& program, EntKind kind)
{
    return program.cad.FromCommand([&] {
        return GetEntDataOfKinds(program.cad.link, {kind},
                                 {.application = kTagApplication, .onlyWithXData = true})
            .value_or(UcEntList());
    });
}

/// A window as the detailer sees it, saved when pictures are asked for.
void Picture(QWidget& window, const QString& name)
{
    if (const QString folder = qEnvironmentVariable("KESTRANE_SCREENSHOTS"); !folder.isEmpty())
        window.grab().save(folder + u'/' + name + u".png"_s);
}

void PictureHost(const QString& name)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (dynamic_cast<drafter::MainWindow*>(window) && window->isVisible())
            Picture(*window, name);
    }
}

TEST(WallShopRoad, TheVerticalBarsOfAWallAreDrawnFromThePaletteAndOpenAgainForEdit)
{
    SampleSiteInHost program;
    ASSERT_TRUE(program.LogIn());
    {
        CommandRun run(program);
        run.user.onDialog = [](QWidget* dialog) {
            if (dialog->objectName() == u"wallVBarDialog"_s)
                Picture(*dialog, u"road_wall_vbar_dialog"_s);
        };
        // The two corners of the wall, Enter for the proposed mark, and OK in the dialog.
        run.user.answers = {At(0, 0), At(2000, 200), QString(), u"ok"_s};
        ASSERT_TRUE(run.Choose(wall_shop_command::kWallVerticalBars));
        EXPECT_EQ(run.user.answered, 4) << run.user.met.join(u", "_s).toStdString();
    }
    PictureHost(u"road_wall_vbar_drawn"_s);

    const auto readTags = [&] {
        UcEntList tags;
        for (const UcEnt& ent : ReadDrawn(program, EntKind::Insert)) {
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
    for (const UcEnt& circle : ReadDrawn(program, EntKind::Circle))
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

} // namespace
} // namespace kestrane::test
