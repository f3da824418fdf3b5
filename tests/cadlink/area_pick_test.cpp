/*
 * Checks how PickArea lets a user choose between the areas that UcPolyAreaBuilder makes from an
 * outline and its cut lines. The picking test queues the user's clicks and keys on TestCad first,
 * because PickArea consumes them while it runs inside FromCommand. The result is an index into the
 * same builder or no value, so the index is turned back into points to see which area was meant.
 */
#include "cadlink/region_input.h"

#include "geometry/poly_area_builder.h"
#include "platform/strings.h"
#include "support/cad/test_cad.h"
#include "support/prompts/scripted_prompts.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kestrane {
namespace {

constexpr double kTolerance = 10;
const PointList kSquare{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {0, 0}};
// The cut runs 100 past the square at both ends, so it crosses the outline instead of just
// touching it.
const std::vector<PointList> kCutAt400{{{400, -100}, {400, 1100}}};

/// The square cut into a left area 400 wide and a right one 600 wide.
UcPolyAreaBuilder CutSquare(std::span<const PointList> cutLines = kCutAt400)
{
    UcPolyAreaBuilder builder;
    builder.SetOutline(kSquare);
    builder.AddCutLines(cutLines, kTolerance);
    EXPECT_TRUE(builder.Build(kTolerance));
    return builder;
}

bool IsLeftArea(const UcPolyAreaBuilder& builder, int index)
{
    const PointList area = builder.CopyArea(index).value();
    // The right area has corners at x = 1000, so one point beyond 410 is enough to rule it out.
    return std::ranges::all_of(area, [](const UcPoint& p) { return p.x <= 400 + kTolerance; });
}

TEST(PickArea, ThePickedAreaIsTakenAndAnEscapeGivesNoneWithoutAPreviewLeft)
{
    test::TestCad cad;
    const UcPolyAreaBuilder builder = CutSquare();
    ASSERT_EQ(builder.GetAreaCount(), 2);

    cad.user.Click({100, 500}).Type(u"Y"_s);
    const std::optional<int> left =
        cad.FromCommand([&] { return PickArea(cad.link, builder, kCutAt400, kTolerance); });
    ASSERT_TRUE(left.has_value());
    EXPECT_TRUE(IsLeftArea(builder, *left));

    // A point outside both areas moves the proposal on to the other one; Enter takes it.
    cad.user.Click({100, 500}).Click({5000, 5000}).Enter();
    const std::optional<int> next =
        cad.FromCommand([&] { return PickArea(cad.link, builder, kCutAt400, kTolerance); });
    ASSERT_TRUE(next.has_value());
    EXPECT_FALSE(IsLeftArea(builder, *next));

    cad.user.Escape();
    EXPECT_FALSE(cad.FromCommand([&] { return PickArea(cad.link, builder, kCutAt400, kTolerance); }));
    EXPECT_TRUE(cad.user.IsSpent());
    // PickArea shows its proposal in the drawing, so an empty database after three picks means
    // that each preview was removed again.
    EXPECT_TRUE(cad.Db().Entities().empty());
}

TEST(PickArea, WithoutALinkOrASecondAreaNothingIsChosenNotTheFirstArea)
{
    ScriptedPrompts prompts;
    UcCadLink unlinked;
    EXPECT_EQ(PickArea(unlinked, CutSquare(), kCutAt400, kTolerance), std::nullopt);
    EXPECT_EQ(prompts.Texts().size(), 1);

    test::TestCad cad;
    UcPolyAreaBuilder whole;
    whole.SetOutline(kSquare);
    // Build is not called here, so the builder offers no choice and PickArea has to return before
    // it prompts.
    ASSERT_LT(whole.GetAreaCount(), 2);
    EXPECT_EQ(cad.FromCommand([&] { return PickArea(cad.link, whole, {}, kTolerance); }), std::nullopt);
    EXPECT_TRUE(cad.user.Messages().isEmpty());
}

} // namespace
} // namespace kestrane
