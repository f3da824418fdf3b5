#include "members/girder/pour_lines.h"
#include "support/cad/test_cad.h"
#include "support/girder/test_girders.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

/// The floor is drawn so that station 4000 of the girder lies on the drawing's y axis.
constexpr UcPoint kBasePoint{-4000, 0, 0};

struct LinePick : testing::Test {
    TestGirders site;
    const RbGirder& girder = site.AddGirder({.spans = {6000, 8000}, .support = 600});
    test::TestCad cad;

    std::optional<int> Pick(std::optional<int> span = {})
    {
        return cad.FromCommand([&] { return PickLineCrossing(cad.link, girder, span, kBasePoint); });
    }
};

TEST_F(LinePick, APickedLineGivesTheStationWhereItCrossesTheGirder)
{
    cad.Add(drafter::Line{{0, -1000}, {0, 1000}});
    cad.Add(drafter::Line{{50, 300}, {150, 300}});
    // The first pick misses the girder and is asked again.
    cad.user.Click({100, 300}).Click({0, 50}).Enter();
    EXPECT_EQ(Pick(), 4000);
    EXPECT_TRUE(cad.user.IsSpent());

    cad.user.Click({0, 50}).Enter();
    EXPECT_EQ(Pick(0), 4000 - 600);
}

TEST_F(LinePick, EscapeOrNoPickGivesNothing)
{
    cad.Add(drafter::Line{{0, -1000}, {0, 1000}});
    cad.user.Click({0, 50}).Escape();
    EXPECT_EQ(Pick(), std::nullopt);
    cad.user.Escape();
    EXPECT_EQ(Pick(), std::nullopt);
}

} // namespace
} // namespace kestrane
