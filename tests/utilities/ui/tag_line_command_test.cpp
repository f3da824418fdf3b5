/*
 * Checks that moving a tag's line with the tag line command carries the tag's block along. A tag
 * is built and drawn, its entities are read back and linked, and the command then runs on queued
 * clicks. The linking has to come before the command, since it is what ties line and block
 * together.
 */
#include "utilities/ui/tag_line_command.h"

#include "cadlink/draw_requests.h"
#include "cadlink/pick_requests.h"
#include "platform/strings.h"
#include "support/building/test_building.h"
#include "support/cad/test_cad.h"
#include "tags/rebar_tag.h"
#include "tags/tag_leaders.h"
#include "utilities/remembered_modes.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using test::TestCad;

UcEntList ReadTags(TestCad& cad)
{
    return cad
        .FromCommand([&] {
            return GetEntDataOfKinds(cad.link, {EntKind::Insert},
                                     {.application = kTagApplication, .onlyWithXData = true});
        })
        .value_or(UcEntList());
}

TEST(TagLineEdit, TheTagMovesTogetherWithItsLine)
{
    ResetRememberedModes();
    TestBuilding building;
    TestCad cad;
    UcRebar bar(UcBarHead{}, UcBarSize(kGradeSD400, 13), kShapeStraight, 5);
    bar.SetSegment(1, 6000);
    bar.SetMark(u"3"_s);
    UcSRebarTag tag(bar);
    ASSERT_NE(tag.BuildEntities({0, 0}, {500, 800}, {1500, 800}, 4, -1), nullptr);
    ASSERT_TRUE(cad.FromCommand([&] { return DrawEntList(cad.link, tag.maker); }).has_value());
    // Unlike ReadTags, this also takes polylines and entities without extended data, so the leader
    // line is among the entities to link.
    UcEntList drawn = cad.FromCommand([&] {
                             return GetEntDataOfKinds(cad.link, {EntKind::Insert, EntKind::LwPolyline},
                                                      {.application = kTagApplication});
                         })
                          .value_or(UcEntList());
    ASSERT_TRUE(cad.FromCommand([&] { return LinkTagXLines(cad.link, drawn); }));
    const UcPoint before = ReadTags(cad)[0].points[0];

    // The first click, (250, 400), is halfway between the tag's first two points and picks the
    // line. The next two give the move (0, 5000), so the block's y must rise by 5000 and its x
    // stay.
    cad.user.Click({250, 400}).Click({0, 0}).Click({0, 5000});
    cad.InCommand([&] { TagLineEdit(cad.link, 2, u"태그라인 편집"_s); });
    const UcPoint after = ReadTags(cad)[0].points[0];
    EXPECT_NEAR(after.x, before.x, 1e-6) << cad.user.Messages().join(u'|').toStdString();
    EXPECT_NEAR(after.y, before.y + 5000, 1e-6);
    EXPECT_EQ(GetRememberedMode(707), 2);
}

} // namespace
} // namespace kestrane
