/*
 * Checks tolerant point comparison, angles between vectors, and rotation matrices on small
 * hand-worked cases.
 */
#include "geometry/matrix.h"
#include "geometry/point.h"

#include <gtest/gtest.h>

#include <numbers>

namespace kestrane {
namespace {

using std::numbers::pi;

TEST(Point, IsEqualWithinAMillionth)
{
    // A difference of 0.0000005 is equal and one of 0.000002 is not.
    EXPECT_TRUE(UcPoint(1, 2, 3) == UcPoint(1.0000005, 2, 3));
    EXPECT_TRUE(UcPoint(1, 2, 3) != UcPoint(1, 2, 3.000002));
}

TEST(Point, LiesOnASegmentOnlyBetweenItsEnds)
{
    const UcPoint a, b(100, 0, 100);
    EXPECT_TRUE(UcPoint(50, 0.05, 50).IsOnSegment(a, b, 0.1));
    // A segment of no length still contains its own point.
    EXPECT_TRUE(a.IsOnSegment(a, a, 0.1));
    for (const UcPoint off : {UcPoint(101, 0, 101), UcPoint(-1, 0, -1), UcPoint(50, 0.2, 50)})
        EXPECT_FALSE(off.IsOnSegment(a, b, 0.1));
}

TEST(Vector, AngleOfParallelVectorsIsANumber)
{
    const UcVector v(1, 1, 1);
    // Rounding can push the cosine just past 1, where acos gives NaN. A zero vector yields 0.
    EXPECT_NEAR(v.AngleTo(v), 0, 1e-7);
    EXPECT_NEAR(v.AngleTo(-v), pi, 1e-7);
    EXPECT_EQ(v.AngleTo({}), 0);
}

TEST(Matrix, RotatesRightHandedAboutALineThroughAPoint)
{
    const UcPoint pivot(10, 20, 30);
    // These are the images of (1, 2, 3) after a quarter turn. Lower-case 'z' is no axis and must
    // give no rotation, even though the matrix still holds the turn about 'Z'.
    const std::pair<char, UcPoint> cases[] = {
        {'X', {1, -3, 2}}, {'Y', {3, 2, -1}}, {'Z', {-2, 1, 3}}, {'z', {1, 2, 3}}};
    UcMatrix matrix;
    for (const auto& [axis, turned] : cases) {
        matrix.SetRotationXYZ(pivot, axis, pi / 2);
        EXPECT_EQ(matrix.TransformPoint(pivot + UcPoint(1, 2, 3)), pivot + turned) << axis;
    }
    // A third of a turn about the diagonal moves x to y, y to z and z to x.
    matrix.SetAxisRotation(pivot, UcPoint(1, 1, 1) / std::sqrt(3.0), 2 * pi / 3);
    EXPECT_EQ(matrix.TransformPoint(pivot + UcPoint(1, 2, 3)), pivot + UcPoint(3, 1, 2));
}

} // namespace
} // namespace kestrane
