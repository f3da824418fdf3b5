/*
 * Checks how a polyline picked in the drawing becomes a column section, with a scripted user who
 * clicks and presses keys on a test drawing. Each test draws its entities and queues the user's
 * input first, then Pick runs DefineOutlineFromCad inside a command. IsSpent() afterwards shows
 * that all the queued input was asked for, and `type` shows whether the section was changed.
 */
#include "dialogs/member-settings/lists/column/column_outline_pick.h"
#include "host/database/shapes.h"
#include "platform/strings.h"
#include "schedule/column_type.h"
#include "settings/std_settings_db.h"
#include "support/cad/test_cad.h"
#include "support/prompts/scripted_prompts.h"

#include <gtest/gtest.h>

#include <numbers>

namespace kestrane {
namespace {

/// An L of 600 by 800 with legs 300 thick, drawn at (5000, 3000).
drafter::Polyline LOutline()
{
    drafter::Polyline outline;
    for (const UcPoint& p : {UcPoint{5000, 3000}, {5600, 3000}, {5600, 3300}, {5300, 3300}, {5300, 3800},
                             {5000, 3800}})
        outline.vertices.push_back({.point = p});
    outline.closed = true;
    return outline;
}

struct OutlinePick : testing::Test {
    test::TestCad cad;
    ScriptedPrompts prompts;
    StdSettingsDB settings;
    MbColumnType type;

    OutlinePick() { settings.ResetSection(); }

    std::optional<PickedColumnOutline> Pick(double barSize = -1)
    {
        return cad.FromCommand([&] { return DefineOutlineFromCad(cad.link, type, settings, barSize); });
    }
};

TEST_F(OutlinePick, ThePickedPolylineBecomesTheSectionWithTheBarsDrawnInIt)
{
    cad.Add(LOutline());
    for (const UcPoint& bar : {UcPoint{5050, 3050}, {5550, 3050}, {5550, 3250}, {5050, 3750}, {5250, 3750}})
        cad.Add(drafter::Circle{bar, 11});
    // This is the middle of the bottom edge, where no bar lies, so the pick meets the outline
    // itself.
    cad.user.Click({5300, 3000});
    const std::optional<PickedColumnOutline> picked = Pick();
    ASSERT_TRUE(picked);
    EXPECT_TRUE(type.IsPolygon());
    EXPECT_EQ(type.GetSideCount(), 6);
    EXPECT_EQ(type.outline.CountArcEdges(), 0) << "straight edges stay straight";
    // The six corners are followed by the first one again.
    EXPECT_EQ(picked->points.GetCount(), 7) << "closed";
    // The circles have radius 11, which makes a bar 22 across.
    EXPECT_NEAR(picked->barSize, 22, 0.5);
    // Only (5050, 3050) and (5550, 3050) lie along the edge from (5000, 3000) to (5600, 3000); the
    // other three bars are at y 3250 or 3750.
    EXPECT_EQ(type.GetBarCount(0), 2) << "the bars at both ends of the first edge";
    EXPECT_FALSE(type.barItems.IsEmpty()) << "a hoop round the outline";
    EXPECT_TRUE(cad.user.IsSpent());
}

TEST_F(OutlinePick, AMissAsksAgainAndEscapeChangesNothing)
{
    cad.Add(LOutline());
    const MbColumnType before = type;
    // The click is far from the L. The Escape is used up only if the miss leads to a second
    // question, which IsSpent() then proves.
    cad.user.Click({9000, 9000}).Escape();
    EXPECT_FALSE(Pick());
    EXPECT_TRUE(cad.user.IsSpent());
    EXPECT_FALSE(type.IsPolygon());
    EXPECT_EQ(type.barItems.GetCount(), before.barItems.GetCount());
}

TEST_F(OutlinePick, ACircleDrawnAsAPolygonIsRefused)
{
    drafter::Polyline ring;
    for (int i = 0; i < 16; ++i) {
        const double angle = 2 * std::numbers::pi * i / 16;
        ring.vertices.push_back({.point = {400 * std::cos(angle), 400 * std::sin(angle)}});
    }
    ring.closed = true;
    cad.Add(ring);
    // The first vertex, at angle 0, is (400, 0), so the click hits the ring and the refusal is
    // about its form.
    cad.user.Click({400, 0});
    EXPECT_FALSE(Pick());
    EXPECT_TRUE(prompts.Texts().contains(u"지원되지 않는 형식입니다."_s));
}

TEST_F(OutlinePick, ABlockLargerThanABarIsRefusedUntilItIsExploded)
{
    // The circle is 200 across and, placed at (5150, 3150), covers x 5050 to 5250 and y 3050 to
    // 3250, wholly inside the L.
    cad.Db().AddBlock(u"BIG"_s, {}, {drafter::Entity{drafter::Circle{{0, 0}, 100}}});
    cad.Add(LOutline());
    cad.Add(drafter::Insert{.block = u"BIG"_s, .position = {5150, 3150}});
    // The host shows the highlighted block and waits for Enter before the box.
    cad.user.Click({5300, 3000}).Enter();
    EXPECT_FALSE(Pick());
    EXPECT_TRUE(prompts.Texts().join(u'|').contains(u"[블럭해체]"_s));
    EXPECT_FALSE(type.IsPolygon());
    EXPECT_TRUE(cad.user.IsSpent());
}

} // namespace
} // namespace kestrane
