/*
 * Starts a step lazily, at the first reversal recorded after an outermost bracket opens or closes
 * or after an undo, so nested brackets share one step and a bracket that records nothing leaves
 * none.
 */
#include "host/database/undo_log.h"

#include <ranges>

namespace drafter {

void UndoLog::Begin()
{
    if (depth_++ == 0)
        stepClosed_ = true;
}

void UndoLog::End()
{
    if (depth_ > 0 && --depth_ == 0)
        stepClosed_ = true;
}

void UndoLog::Record(std::function<void()> reversal)
{
    if (stepClosed_)
        steps_.emplace_back();
    stepClosed_ = false;
    steps_.back().push_back(std::move(reversal));
}

bool UndoLog::Undo()
{
    if (steps_.empty())
        return false;
    for (const auto& reversal : steps_.back() | std::views::reverse)
        reversal();
    steps_.pop_back();
    stepClosed_ = true;
    return true;
}

} // namespace drafter
