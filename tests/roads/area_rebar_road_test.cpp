// Area reinforcement drawn from the palette as a detailer does, through the real host, plug-in and main
// program: the box of the first rectangle, every step a typed point, a keyword or a button, then the drawing
// saved, opened again and the group confirmed in the area dialog. The figures are those of a new building: D16
// at 200 with covers of 80 and order lengths of 8000.
#include "roads/sample_site_in_host.h"

#include "cadlink/pick_requests.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "records/link_modes.h"
#include "records/typed_buffer.h"
#include "records/typed_reader.h"
#include "shop/area/area_records.h"
#include "shop/area/marker_lines.h"
#include "shop/area/ui/area_commands.h"
#include "shop/area/ui/area_dialog_open.h"
#include "tags/rebar_tag.h"
#include "tags/tag_xdata.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

/// Beside the sample plan, so that nothing of it lies in the box.
constexpr double kAside = -40000;

QString At(double x, double y)
{
    return u"%1,%2"_s.arg(kAside + x).arg(y);
}

/// The drawn entities of `kind` that carry the program's extended data.
UcEntList ReadDrawn(SampleSiteInHost& program, EntKind kind)
{
    return program.cad.FromCommand([&] {
        return GetEntDataOfKinds(program.cad.link, {kind}, {.application = kTagApplication, .onlyWithXData = true})
            .value_or(UcEntList());
    });
}

struct DrawnGroup {
    int bars = 0;
    int length = 0;
    int kilograms = 0;
};

/// The area groups' tags as the bending schedule reads them.
std::vector<DrawnGroup> ReadGroups(SampleSiteInHost& program)
{
    std::vector<DrawnGroup> groups;
    for (const UcEnt& ent : ReadDrawn(program, EntKind::Insert)) {
        UcMRebarTag tag;
        if (GetTagGroupCode(ent) != TagGroup::Area || !tag.ReadFromEntity(ent) || tag.bars.bars.IsEmpty())
            continue;
        const UcRebar& bar = tag.bars.bars[0];
        const int count = bar.count * std::max(tag.GetSetCount(), 1);
        UcRebar all = bar;
        all.count = count;
        groups.push_back({count, bar.GetLength(), static_cast<int>(all.GetWeight(1, 0))});
    }
    return groups;
}

int CountOnLayer(SampleSiteInHost& program, const QString& layer)
{
    int count = 0;
    for (const auto id : program.cad.Db().Entities())
        if (program.cad.Db().Find(id)->properties.layer.compare(layer, Qt::CaseInsensitive) == 0)
            ++count;
    return count;
}

TEST(AreaRebarRoad, TheBoxOfTheFirstRectangleDrawsOneGroupThatAnEditAfterReopeningDrawsAgainInPlace)
{
    SampleSiteInHost program;
    ASSERT_TRUE(program.LogIn());
    {
        CommandRun run(program);
        // "1." for the box along x, its corners, the bar position, and OK in the area dialog.
        run.user.answers = {u"1."_s, At(0, 0), At(5160, 2160), At(2580, 1080), u"ok"_s};
        ASSERT_TRUE(run.Choose(area_command::kBoxArea));
        EXPECT_EQ(run.user.answered, 5) << run.user.met.join(u", "_s).toStdString();
    }

    // 5160 less 80 at each end, and 2 x (1080 - 80) / 200 + 1 bars: 11 x 5.0 m x 1.56 kg/m.
    std::vector<DrawnGroup> groups = ReadGroups(program);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].bars, 11);
    EXPECT_EQ(groups[0].length, 5000);
    EXPECT_EQ(groups[0].kilograms, 86);

    // The two marker circles on the axis, the first with the path's data and the drawing's record.
    std::vector<const UcEnt*> markers;
    const UcEntList circles = ReadDrawn(program, EntKind::Circle);
    for (const UcEnt& circle : circles)
        if (circle.points[0].x < kAside + 6000)
            markers.push_back(&circle);
    ASSERT_EQ(markers.size(), 2u);
    std::ranges::sort(markers, {}, [](const UcEnt* c) { return c->points[0].x; });
    EXPECT_NEAR(markers[0]->points[0].x, kAside, 1e-6);
    EXPECT_NEAR(markers[0]->points[0].y, 1080, 1e-6);
    EXPECT_NEAR(markers[1]->points[0].x, kAside + 5160, 1e-6);
    const std::optional<UcTypedBuffer> record = markers[0]->GetXData(kTagApplication, area_key::kShopRect);
    ASSERT_TRUE(record);
    TypedReader reader(*record);
    EXPECT_EQ(reader.ReadInt(), 12);
    EXPECT_TRUE(markers[0]->HasXData(kTagApplication, marker_key::kLineData));
    EXPECT_EQ(CountOnLayer(program, kTemporaryLayer), 0);

    const BuildingObject& building = *program.core.project.GetCurrentBuilding();
    EXPECT_TRUE(QFileInfo::exists(building.GetCfgFilePath(area_settings::kRect)));
    EXPECT_TRUE(QFileInfo::exists(building.GetCfgFilePath(area_settings::kRectTwin)));

    // Saved and opened again, the group picked by its bar line and confirmed unchanged in the area dialog is
    // drawn again as it was, in place of itself.
    program.cad.SaveAndReopen();
    const std::size_t entities = program.cad.Db().Entities().size();
    {
        CommandRun run(program);
        run.user.answers = {At(2000, 1080), u""_s, u"ok"_s};
        ASSERT_TRUE(run.Choose(area_command::kEditTagGroups));
        EXPECT_TRUE(run.user.met.join(u" "_s).contains(u"영역배근"_s)) << run.user.met.join(u", "_s).toStdString();
    }
    EXPECT_EQ(CountOnLayer(program, kTemporaryLayer), 0);
    groups = ReadGroups(program);
    ASSERT_EQ(groups.size(), 1u) << "no other bar is left";
    EXPECT_EQ(groups[0].bars, 11);
    EXPECT_EQ(groups[0].length, 5000);
    EXPECT_EQ(groups[0].kilograms, 86);
    EXPECT_EQ(program.cad.Db().Entities().size(), entities);
}

} // namespace
} // namespace kestrane::test
