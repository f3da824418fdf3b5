#include "support/wall/test_walls.h"

#include "cadlink/draw_requests.h"
#include "cadlink/pick_requests.h"
#include "geometry/dbl_line.h"
#include "schedule/member_schedules.h"
#include "schedule/wall_type.h"
#include "settings/std_settings_db.h"
#include "shop/wall/vy_shop_wall_vert.h"
#include "support/cad/test_cad.h"
#include "tags/tag_xdata.h"

#include <gtest/gtest.h>

namespace kestrane::test {

using namespace Qt::StringLiterals;

namespace {

constexpr double kThickness = 200;
constexpr int kFloor = 1;
constexpr int kEndGap = 100;

} // namespace

MbWallRebar& AddW1(StdSettingsDB& settings)
{
    MbWallType type;
    type.Reset(u"W1"_s);
    MbWallRebar entry;
    entry.InitDefault();
    entry.floorFrom = 0;
    entry.vertInnerDia = entry.vertOuterDia = 16;
    entry.vertInnerDia2 = entry.vertOuterDia2 = entry.horzInnerDia2 = entry.horzOuterDia2 = 0;
    entry.vertInnerSpacing = entry.vertOuterSpacing = 200;
    entry.horzInnerDia = entry.horzOuterDia = 13;
    entry.horzInnerSpacing = entry.horzOuterSpacing = 250;
    type.rebars.Add(entry);
    return GetSchedules(settings).walls.AddCopy(type).rebars[0];
}

void DrawW1(TestCad& cad, double length)
{
    VyShopWallVert wall;
    UcDblLine faces;
    faces.SetFaces(UcCurve({0, 0}, {length, 0}), UcCurve({0, kThickness}, {length, kThickness}));
    wall.SetFaces(faces);
    wall.mark = u"W1"_s;
    wall.floor = kFloor;
    wall.scheduleBuildingId = 1;
    wall.LoadFromSchedule(true);
    wall.endGapStart = wall.endGapEnd = kEndGap;
    cad.InCommand([&] { wall.Rebuild(cad.link, kFloor, false); });
    EXPECT_TRUE(cad.FromCommand([&] { return DrawEntList(cad.link, wall.maker); }).has_value());
}

UcEntList DrawnTags(TestCad& cad)
{
    return ReadMarked(cad, {EntKind::Insert});
}

UcEntList ReadMarked(TestCad& cad, const EntKinds& kinds)
{
    return cad
        .FromCommand([&] {
            return GetEntDataOfKinds(cad.link, kinds,
                                     {.application = kTagApplication, .onlyWithXData = true});
        })
        .value_or(UcEntList());
}

UcEntList ReadMarked(TestCad& cad)
{
    return ReadMarked(cad, {EntKind::Circle, EntKind::Insert, EntKind::LwPolyline});
}

UcPoint WallTagPoint(TestCad& cad)
{
    for (const UcEnt& tag : DrawnTags(cad)) {
        if (GetTagGroupCode(tag) == TagGroup::WallVertical)
            return tag.points[0];
    }
    ADD_FAILURE() << "no wall tag";
    return {};
}

} // namespace kestrane::test
