/// The look-ups that sit in the engines' loops must not touch the heap.
#include "support/building/test_building.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {
// Counted per thread, so what other threads allocate does not disturb the difference taken in the
// test.
thread_local int allocations = 0;
}

// The throwing form forwards here, so a plain new is counted once, not twice.
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    ++allocations;
    // malloc(0) may return null, which the throwing form would take for exhausted memory; hence at
    // least one byte is asked for.
    return std::malloc(std::max<std::size_t>(size, 1));
}

[[gnu::noinline]] void* operator new(std::size_t size)
{
    if (void* block = operator new(size, std::nothrow))
        return block;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* block) noexcept
{
    std::free(block);
}

[[gnu::noinline]] void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}

namespace kestrane {

TEST(SettingsLookUps, AllocateNothing)
{
    const TestBuilding building;
    const FloorSet set = FloorSet::FromText(u"B2,1~2,4~R");
    // Read after the building and the set are made, since their own allocations are not under
    // test.
    const int before = allocations;
    const bool found = set.Contains(5) && set.Contains(2, true) && !set.Contains(3);
    const int distance = building.settings.Get(GirderOption::GirderFirstStirrupDistance);
    const double ratio = building.settings.GetRatio(GirderOption::GirderBottomEndRatio);
    EXPECT_EQ(allocations, before);
    EXPECT_TRUE(found && distance == 50 && ratio == 0.125);

    // Expand returns a list, which needs the heap. Without this check, a counter that never moved
    // would pass the test above as well.
    set.Expand();
    EXPECT_GT(allocations, before) << "the count must see the library's allocations";
}

} // namespace kestrane
