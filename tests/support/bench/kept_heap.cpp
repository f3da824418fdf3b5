#include "support/bench/kept_heap.h"

#include <malloc.h>

namespace kestrane::test {
namespace {

/// The largest block the heap serves from its own memory: the most it allows.
constexpr int kLargestHeapBlock = 32 << 20;
/// Free memory at the top of the heap that it keeps: more than any benchmark frees.
constexpr int kKeptFreeMemory = 1 << 30;

} // namespace

bool KeepHeapMemory(benchmark::State& state)
{
    if (mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock) == 1 && mallopt(M_TRIM_THRESHOLD, kKeptFreeMemory) == 1)
        return true;
    state.SkipWithError("The heap would not keep its memory.");
    return false;
}

} // namespace kestrane::test
