/// A command may leave one step for the dispatcher to run once its handler has returned, such as a step
/// in the drawing that its window asked for but could not take while it was open.
#pragma once

namespace kestrane {

/// Replaces what the running command leaves to follow it: a command number, 0 for none.
void SetFollowUpCommand(int number);
/// What the command that ran left, or 0; none afterwards.
int TakeFollowUpCommand();

} // namespace kestrane
