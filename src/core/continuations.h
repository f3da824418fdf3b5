/// One command resumes the work of others after a step of their own that had to end their run first, such
/// as a dialog opened from the keyword of a command's menu, after which the command runs again. Its first
/// parameter names the command whose step it runs; each feature registers the steps of its commands.
#pragma once

#include "core/commands.h"

namespace kestrane {

/// "축척설정" is the one continuation there is: the tag draw menu's and the arrow command's scale dialogs.
inline constexpr int kContinueCommand = 341;

/// Replaces the step registered for `resumes`.
void RegisterContinuation(int resumes, CommandHandler step);
void UnregisterContinuation(int resumes);
/// The handler of the continuation command: runs the step that the first parameter names. False, and
/// nothing run, for a command without one.
bool RunContinuation(const CommandCall& call);

} // namespace kestrane
