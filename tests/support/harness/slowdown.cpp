#include "slowdown.h"

namespace kestrane::test {

int Slowdown()
{
    return KESTRANE_TEST_SLOWDOWN;
}

int Stretched(int limitMs)
{
    return limitMs * Slowdown();
}

} // namespace kestrane::test
