/*
 * Pins down how UcArrayTemplate handles bad indexes, growth, its own elements as input, and
 * elements that can only be moved. The fixture counts calls of the global error callback, so the
 * tests see both the report and the exception.
 */
#include "base/array.h"

#include <gtest/gtest.h>

#include <numeric>

namespace kestrane {
namespace {

using Ints = UcArrayTemplate<int>;

// The callback is one global for the whole program, so it is set before each test and cleared
// after it.
class Array : public testing::Test {
protected:
    void SetUp() override
    {
        faults = 0;
        ArrayErrorCallback = [](int) { ++faults; };
    }
    void TearDown() override { ArrayErrorCallback = nullptr; }

    // Static because the callback captures nothing and has no fixture object to count in.
    static inline int faults = 0;
};

TEST_F(Array, BadIndexIsReportedAndChangesNothing)
{
    Ints ints{1, 2};
    EXPECT_THROW(ints[2], UcException);
    EXPECT_THROW(ints.RemoveAt(-1), UcException);
    EXPECT_THROW(ints.InsertAt(3, 9), UcException);
    // Index 0 is bad here because SetAtGrow counts from one for ints.
    EXPECT_THROW(ints.SetAtGrow(0, 9), UcException);
    EXPECT_THROW(ints.SetGrowBy(0), UcException);
    EXPECT_THROW(Ints().GetLast(), UcException);
    // Six bad calls, six reports: each one is reported once as well as thrown.
    EXPECT_EQ(faults, 6);
    EXPECT_EQ(ints, (Ints{1, 2}));
}

TEST_F(Array, CapacityRisesByTheGrowStepAndBoundsTruncateAndFill)
{
    Ints ints(0, 3);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(ints.Add(i), i);
        // The capacity is 8 up to the eighth Add and 16 from the ninth, although the constructor
        // was given 3.
        EXPECT_EQ(ints.GetCapacity(), i < 8 ? 8 : 16);
    }
    // Cutting to more than the count does nothing, and cutting to 3 drops elements but keeps the
    // capacity of 16.
    ints.Truncate(17);
    EXPECT_EQ(ints.GetCount(), 9);
    ints.Truncate(3);
    EXPECT_EQ(ints.GetCapacity(), 16);
    // A capacity below the count drops the elements beyond it, leaving {0, 1}. A negative one
    // changes nothing.
    ints.SetCapacity(2);
    ints.SetCapacity(-1);
    EXPECT_EQ(ints, (Ints{0, 1}));
    ints.SetCapacity(4);
    // Fill covers the whole capacity, so the two elements become four.
    ints.Fill(7);
    EXPECT_EQ(ints, (Ints{7, 7, 7, 7}));
}

TEST_F(Array, SetAtGrowCountsFromOneOnlyForInts)
{
    Ints ints;
    // Place 3 is the third element, and the gap before it is filled with zeros.
    ints.SetAtGrow(3, 5);
    EXPECT_EQ(ints, (Ints{0, 0, 5}));
    UcArrayTemplate<double> reals{1.0};
    // For doubles the index counts from zero: 1 is the end and appends, 0 overwrites, and 3 lies
    // past the end of two elements and throws.
    reals.SetAtGrow(1, 2.0);
    reals.SetAtGrow(0, 3.0);
    EXPECT_EQ(reals, (UcArrayTemplate<double>{3.0, 2.0}));
    EXPECT_THROW(reals.SetAtGrow(3, 0.0), UcException);
}

TEST_F(Array, TakesItsOwnElements)
{
    Ints ints{1, 2};
    ints.Append(ints);
    ints.Append({3});
    ints.Append(std::vector{4});
    EXPECT_EQ(ints.GetCapacity(), 6);
    // The array is full at 6, so it has to grow while the pointers still refer to its own
    // elements. The null is skipped, and the result is the index of the last one added, 7.
    EXPECT_EQ(ints.AddPoints(&ints[0], nullptr, &ints[1]), 7);
    EXPECT_EQ(ints, (Ints{1, 2, 1, 2, 3, 4, 1, 2}));
    // The second argument is where the search starts, so the 1 at index 0 is passed over.
    EXPECT_EQ(ints.Find(1, 1), 2);
    EXPECT_EQ(ints.Find(1, 99), std::nullopt);
    EXPECT_EQ(ints.CountOf(2, 2), 2);
    const std::span<const int> view = ints;
    EXPECT_EQ(std::accumulate(view.begin(), view.end(), 0), 16);
}

TEST_F(Array, OwnsMoveOnlyElements)
{
    UcArrayTemplate<std::unique_ptr<int>> source, target;
    // Index -1 means the last element, and gives null when there is none.
    EXPECT_EQ(source.GetPtrAt(-1), nullptr);
    source.Add(std::make_unique<int>(1));
    source.InsertAt(0, std::make_unique<int>(2));
    // The target takes the storage as well as the elements, {2, 1}, which leaves the source with
    // no capacity.
    target.MoveFrom(source);
    EXPECT_TRUE(source.IsEmpty());
    EXPECT_EQ(source.GetCapacity(), 0);
    EXPECT_EQ(*target.GetPtrAt(-1), 1);
    source.Append(std::move(target));
    EXPECT_EQ(*source.PopLast(), 1);
    source.DeleteAll();
    EXPECT_TRUE(source.IsEmpty());
}

} // namespace
} // namespace kestrane
