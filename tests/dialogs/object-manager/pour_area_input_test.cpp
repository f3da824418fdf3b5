// The pour-area edits that ask the user, through the real host: the whole outline, and the areas cut from
// it by a picked line.
#include "dialogs/object-manager/pour_area_input.h"

#include "geometry/outlines.h"
#include "model/pour_area.h"
#include "support/cad/test_cad.h"
#include "support/prompts/scripted_prompts.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace test;

// Away from the origin, so that drawing coordinates and those relative to the base differ: x =
// 9600 in the drawing is -400 in the set.
const UcPoint kBase{10000, 0};

struct PourAreaInput : testing::Test {
    TestCad cad;
    ScriptedPrompts prompts;
    PourAreaSet areas;

    PourAreaInput()
    {
        drafter::Line joint;
        // The line runs 100 past the outline at both ends, from -500 to 4500 against -400 to 4400.
        joint.start = kBase + UcPoint(3000, -500);
        joint.end = kBase + UcPoint(3000, 4500);
        cad.Db().Append(drafter::Entity{joint});
    }

    bool CutAt(const UcPoint& side)
    {
        // The answers are queued before the command runs, in the order it asks: the cutting line,
        // Enter to end the picking, a point on the side to keep, and Y.
        cad.user.Click(kBase + UcPoint(3000, 2000)).Enter().Click(kBase + side).Type(u"Y"_s);
        return cad.FromCommand(
            [&] { return InputPourAreaInOutline(cad.link, areas, RegionMethod::Boundary, kBase); });
    }
};

TEST_F(PourAreaInput, TheOutlineIsCutAtAPickedLineIntoTheAreasTheUserTakes)
{
    EXPECT_FALSE(CutAt({1000, 2000})) << "nothing to cut without a whole outline";
    // Drops whatever the refused attempt left unread, so that it cannot answer the next prompts.
    cad.user = {};
    const PointList whole = MakeRectPolygon(kBase + UcPoint(-400, -400), kBase + UcPoint(6400, 4400));
    drafter::Polyline outline;
    for (const UcPoint& p : whole)
        outline.vertices.push_back({.point = p});
    cad.Db().Append(drafter::Entity{outline});
    cad.user.Click(kBase + UcPoint(-400, 2000)).Enter();
    ASSERT_TRUE(cad.FromCommand([&] { return InputPourBoundary(cad.link, areas, RegionMethod::Boundary, kBase); }));
    // The outline is kept in `boundary`, apart from the areas, which come only from the cuts.
    EXPECT_TRUE(areas.IsEmpty());
    EXPECT_NEAR(areas.boundary.points[0].x, -400, 1) << "kept relative to the base point";

    ASSERT_TRUE(CutAt({1000, 2000}));
    ASSERT_TRUE(CutAt({5000, 2000}));
    ASSERT_EQ(areas.GetCount(), 2);
    // The first point may lie on the joint itself, at x = 3000, hence the slack of 1 on either
    // side.
    EXPECT_LT(areas.GetArea(0)->outline.points[0].x, 3001) << "Poly1 on the left";
    EXPECT_GT(areas.GetArea(1)->outline.points[0].x, 2999) << "Poly2 on the right";

    // The left part is already taken, so choosing it again adds nothing and tells the user.
    EXPECT_FALSE(CutAt({1000, 2000}));
    EXPECT_EQ(areas.GetCount(), 2);
    EXPECT_TRUE(prompts.Texts().contains(u"영역을 추가할 수 없습니다."_s)) << prompts.Texts().join(u'|').toStdString();
}

} // namespace
} // namespace kestrane
