/*
 * Runs the test program inside a sandbox, unless it is only to list its tests.
 */
#include "sandbox.h"

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    const kestrane::test::Sandbox sandbox(argc, argv);
    return RUN_ALL_TESTS();
}
