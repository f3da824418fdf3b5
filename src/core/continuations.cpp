#include "core/continuations.h"

#include <map>

namespace kestrane {

namespace {

std::map<int, CommandHandler>& Continuations()
{
    static std::map<int, CommandHandler> steps;
    return steps;
}

} // namespace

void RegisterContinuation(int resumes, CommandHandler step)
{
    if (step)
        Continuations()[resumes] = std::move(step);
}

void UnregisterContinuation(int resumes)
{
    Continuations().erase(resumes);
}

bool RunContinuation(const CommandCall& call)
{
    const auto found = Continuations().find(call.param1);
    if (found == Continuations().end())
        return false;
    // A copy: the step may register steps of its own.
    const CommandHandler step = found->second;
    step(call);
    return true;
}

} // namespace kestrane
