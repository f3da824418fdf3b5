// The levels that girders linked to a ramp take from it.
#include "members/ramp/ramp_girder_levels.h"

#include "members/girder/qo_girder.h"
#include "members/ramp/ramp_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace kestrane {
namespace {

struct RampGirders : testing::Test {
    RampSite site;
    QoRamp& ramp = site.AddRamp();

    QoGirder MakeGirder(const UcPoint& from, const UcPoint& to)
    {
        // Dividing by the length gives a unit vector, so the two points must differ. Turned a
        // quarter left and scaled to 150, it sets the faces either side of the axis: from (0,
        // 2500) to (4000, 2500) the side is (0, 150) and the faces lie at y 2350 and 2650.
        const UcPoint along = to - from;
        const double length = std::hypot(along.x, along.y);
        const UcPoint side{-along.y / length * 150, along.x / length * 150, 0};
        QoGirder girder;
        girder.SetFloor(RampSite::kFloor);
        girder.SetFaces(UcCurve(from - side, to - side), UcCurve(from + side, to + side));
        girder.SetRampLink(&ramp);
        return girder;
    }
};

TEST_F(RampGirders, AGirderAlongASideTakesTheLevelsAtItsEndsAndOneAcrossTheLevelWhereItCrosses)
{
    struct Case {
        UcPoint from;
        UcPoint to;
        int start;
        int end;
    };
    // The ramp climbs 3000 over 4000, or 0.75 per unit of x, so x 1000 gives 750 and x 3000 gives
    // 2250. The last girder crosses at x 2000, which puts both of its ends at 1500.
    const Case cases[] = {{{0, 2500, 0}, {4000, 2500, 0}, 0, 3000},
                          {{1000, -2500, 0}, {3000, -2500, 0}, 750, 2250},
                          {{2000, -3000, 0}, {2000, 3000, 0}, 1500, 1500}};
    for (const Case& c : cases) {
        QoGirder girder = MakeGirder(c.from, c.to);
        ASSERT_TRUE(ApplyRampLevels(girder));
        EXPECT_EQ(girder.GetTopLevel(), c.start) << c.from.x << "," << c.from.y;
        EXPECT_EQ(girder.GetBottomLevel(), c.end) << c.from.x << "," << c.from.y;
    }
    // A selection takes the same levels, each girder from the ramp it follows, and counts those levelled.
    std::vector<QoGirder> selection;
    for (const Case& c : cases)
        selection.push_back(MakeGirder(c.from, c.to));
    selection.push_back(MakeGirder({0, 0, 0}, {100, 0, 0}));
    selection.back().SetRampLink(nullptr);
    // A level that the ramp would not give at this place, so an unwanted write would show.
    selection.back().SetTopLevel(-100);
    // Pointers are taken once the selection is complete, because a later push_back could move the
    // girders and leave them dangling.
    std::vector<QoGirder*> girders;
    for (QoGirder& girder : selection)
        girders.push_back(&girder);
    EXPECT_EQ(ApplyRampLevels(girders), 3);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(selection[i].GetTopLevel(), cases[i].start) << i;
        EXPECT_EQ(selection[i].GetBottomLevel(), cases[i].end) << i;
    }
    EXPECT_EQ(selection.back().GetTopLevel(), -100) << "without a ramp, left alone";
}

TEST_F(RampGirders, AGirderWhoseRampIsNotOnItsFloorKeepsItsLevels)
{
    QoGirder girder = MakeGirder({0, 2500, 0}, {4000, 2500, 0});
    girder.SetTopLevel(-100);
    girder.SetBottomLevel(-100);
    // The link stays set here, so the floor alone causes the refusal. Below, the floor is put back
    // and the link removed, which tests the other condition by itself.
    girder.SetFloor(RampSite::kFloor + 1);
    EXPECT_FALSE(ApplyRampLevels(girder));
    girder.SetFloor(RampSite::kFloor);
    girder.SetRampLink(nullptr);
    EXPECT_FALSE(ApplyRampLevels(girder));
    EXPECT_EQ(girder.GetTopLevel(), -100);
    EXPECT_EQ(girder.GetBottomLevel(), -100);
}

} // namespace
} // namespace kestrane
