/*
 * Provokes failed state checks and casts, and verifies that each throws UcException and shows one
 * prompt, which ScriptedPrompts records for the test to read.
 */
#include "base/state_check.h"

#include "support/prompts/scripted_prompts.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

struct Shape {
    // A virtual member makes Shape polymorphic, which a cast checked at run time needs.
    virtual ~Shape() = default;
};
struct Circle : Shape {};
struct Square : Shape {};

TEST(StateCheck, AnImpossibleStateNamesItsFileAndLineAndEndsTheCommandWithAnException)
{
    ScriptedPrompts prompts;
    EXPECT_NO_THROW(CheckState(true));
    // Has to stay directly above the failing check: the prompt names the line of that call, and
    // __LINE__ + 1 is the next line.
    const int line = __LINE__ + 1;
    EXPECT_THROW(CheckState(false), UcException);
    ASSERT_EQ(prompts.Texts().size(), 1);
    EXPECT_EQ(prompts.Texts()[0],
              QStringLiteral("fatal error - state_check_test.cpp %1행에서 있을 수 없는 상태입니다.").arg(line));

    Circle circle;
    Shape& shape = circle;
    EXPECT_EQ(&CheckedCast<Circle>(shape), &circle);
    EXPECT_THROW(CheckedCast<Square>(shape), UcException);
    EXPECT_EQ(prompts.Texts().size(), 2);
}

} // namespace
} // namespace kestrane
