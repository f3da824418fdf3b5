/*
 * Checks the geometry and text rules behind the member, area and label inputs by calling them
 * directly, without a drawing host. Picked points are passed in as plain coordinates, often
 * slightly off the line they mean, as a real click would be. Functions that cannot make sense of
 * their input return an empty or false result, and the tests pair such a case with one that works.
 * MakeWall supplies the straight wall, 1000 long and 200 thick, that the extending and snapping
 * rules change in place.
 */
#include "cadlink/member_input.h"
#include "cadlink/text_picks.h"
#include "geometry/outlines.h"
#include "geometry/poly_area_builder.h"
#include "geometry/polygon.h"
#include "platform/strings.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

UcDblLine MakeWall()
{
    return {{{0, 0}, {1000, 0}}, {{0, 200}, {1000, 200}}};
}

TEST(InputRules, ARectangleGivesItsLongSidesAndAFaceItsBand)
{
    // These corners span 100 by 50, so the long sides are the horizontal ones at y = 50 and y = 0,
    // whichever corners were given.
    const auto sides = GetLongSides({110, 0}, {10, 50});
    EXPECT_EQ((*sides)[0].start, UcPoint(10, 50));
    EXPECT_EQ((*sides)[1].end, UcPoint(110, 0));
    // In a square both pairs are equally long, and this fixes which pair wins. A rectangle without
    // size has no sides to give.
    EXPECT_EQ((*GetLongSides({0, 0}, {100, 100}))[0].end, UcPoint(0, 100));
    EXPECT_FALSE(GetLongSides({5, 5}, {5, 5}));

    const LineSegment face{{0, 0}, {1000, 0}};
    // The point lies past the end of the face, but only its distance counts: the band is 1000 by
    // 300.
    const PointList band = MakeBand({face, MoveLineThrough(face, {5000, -300})});
    EXPECT_TRUE(IsClosedPolyline(band));
    EXPECT_DOUBLE_EQ(GetPolygonArea(band), 300000);
}

TEST(InputRules, TheSecondFaceLiesOnThePickedSide)
{
    const auto lineAt = [](double y) { return BulgePolyline{{{0, y}, {1000, y}}, {0, 0}}; };
    EXPECT_EQ(MakeMemberFromFace(lineAt(0), lineAt(200), {400, 203})->second.start, UcPoint(0, 200));
    EXPECT_EQ(MakeMemberFromFace(lineAt(0), lineAt(-250), {400, -248})->second.end, UcPoint(1000, -250));
    // Faces only 30 apart are too close to form a member.
    EXPECT_FALSE(MakeMemberFromFace(lineAt(0), lineAt(30), {400, 30}));

    const BulgePolyline clockwise{{{0, 0}, {0, 3000}, {3000, 3000}, {3000, 0}, {0, 0}}, {0, 0, 0, 0, 0}};
    const auto ring = MakeMemberFromFace(clockwise, lineAt(200), {900, 200});
    // The pick lies 200 inside the ring, so the second face moves in by 200 on every side: 3000 -
    // 2 * 200 = 2600.
    EXPECT_NEAR(GetPolygonArea(ring->second.vertices), 2600.0 * 2600, 1);
}

TEST(InputRules, AMemberIsExtendedOnlyToALineAcrossIt)
{
    UcDblLine wall = MakeWall();
    // This line rises just 100 over 1800, so it runs almost along the wall and gives no usable
    // end.
    EXPECT_FALSE(
        ExtendDblLineToSegment(wall, PointList{{1200, 0}, {3000, 100}}, {2100, 50}, {1000, 100}, 10));
    ASSERT_TRUE(
        ExtendDblLineToSegment(wall, PointList{{1500, -500}, {1500, 500}}, {1502, 0}, {1000, 100}, 10));
    EXPECT_EQ(wall.first.end, UcPoint(1500, 0));
    EXPECT_EQ(wall.second.end, UcPoint(1500, 200));
    EXPECT_EQ(wall.first.start, UcPoint(0, 0));
}

TEST(InputRules, OnlyTinyCirclesCloseByDrawAFaceEnd)
{
    UcEntPtrArray circles;
    const auto add = [&](const UcPoint& center, double radius) {
        UcEnt circle;
        circle.kind = EntKind::Circle;
        // A circle is stored as its centre followed by two opposite points on its rim.
        circle.points = {center, center + UcPoint(radius, 0), center - UcPoint(radius, 0)};
        circles.Add(circle);
    };
    // Only this circle counts: it is tiny and 0.2 from the second face's end. The next is 0.3 from
    // its end, and the last is near enough but has a radius of 5.
    add({1000.2, 200}, 0.05);
    add({1000.3, 0}, 0.05);
    add({0.1, 0}, 5);
    UcDblLine wall = MakeWall();
    SnapToMarks(wall, circles);
    EXPECT_EQ(wall.second.end, UcPoint(1000.2, 200));
    EXPECT_TRUE(wall.first.HasEnds({0, 0}, {1000, 0}, 1e-6));
}

TEST(InputRules, TheAreaUnderTheCursorIsProposedOrElseTheSmallest)
{
    const std::vector<PointList> cut{{{300, 0}, {300, 1000}}};
    UcPolyAreaBuilder builder;
    builder.SetOutline(MakeRectPolygon({0, 0}, {1000, 1000}));
    builder.AddCutLines(cut, 10);
    ASSERT_TRUE(builder.Build(10));
    const auto proposed = [&](const UcPoint& cursor) {
        return GetPolygonArea(*builder.GetArea(ProposeArea(builder, cut, 10, cursor)));
    };
    EXPECT_DOUBLE_EQ(proposed({800, 500}), 700000);
    EXPECT_DOUBLE_EQ(proposed({100, 500}), 300000);
    // This cursor is outside both areas, so the smaller one is proposed.
    EXPECT_DOUBLE_EQ(proposed({5000, 500}), 300000);
}

TEST(InputRules, TheBarNotationIsTakenOutOfItsLabel)
{
    for (const QString& text :
         {u"D13@200"_s, u"상부근: D13@200"_s, u"TOP D13@200"_s, u"D13@200 (T&B)"_s, u"D13@200:X"_s})
        EXPECT_EQ(IsolateBarSpacingText(text), u"D13@200"_s);
}

} // namespace
} // namespace kestrane
