/*
 * Checks that lines and arcs written to a typed buffer come back as the same curves, read in the
 * order of writing, and that a wrong count fails the reader.
 */
#include "records/curve_items.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

TEST(CurveItems, KeepTheKindOfEachCurve)
{
    const UcCurve line({1, 2}, {300, 4});
    const UcCurve arc = UcCurve::Arc({0, 0}, {200, 0}, -0.5);
    UcTypedBuffer buffer;
    AddCurvePair(buffer, {line, arc});
    AddCurveArray(buffer, UcCurveArray{arc});
    // Three curves of three items each, and one item for the array's count.
    EXPECT_EQ(buffer.GetItemCount(), 10);
    EXPECT_EQ(buffer.GetPoint(1), line.end);

    TypedReader reader(buffer);
    const UcDblLine pair = ReadCurvePair(reader);
    EXPECT_TRUE(line.IsSameCurve(pair.first, 0.1) && arc.IsSameCurve(pair.second, 0.1));
    EXPECT_TRUE(arc.IsSameCurve(ReadCurveArray(reader).GetFirst(), 0.1));
    EXPECT_TRUE(reader.IsOk());
}

TEST(CurveItems, ACountBeyondTheDataFails)
{
    UcTypedBuffer buffer;
    buffer.WriteInt(2);
    // One curve where the count promises two: the result is empty, not a part.
    AddCurve(buffer, {});
    TypedReader reader(buffer);
    EXPECT_TRUE(ReadCurveArray(reader).IsEmpty());
    EXPECT_FALSE(reader.IsOk());
}

} // namespace
} // namespace kestrane
