/*
 * Holds one number in a function-local static; taking it swaps in 0, so it is handed out once.
 */
#include "core/follow_up_command.h"

#include <utility>

namespace kestrane {
namespace {

int& FollowUp()
{
    static int number = 0;
    return number;
}

} // namespace

void SetFollowUpCommand(int number)
{
    FollowUp() = number;
}

int TakeFollowUpCommand()
{
    return std::exchange(FollowUp(), 0);
}

} // namespace kestrane
