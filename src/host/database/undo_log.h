/// What it takes to reverse each change, gathered into steps.
#pragma once

#include <functional>
#include <vector>

namespace drafter {

class UndoLog {
public:
    void Begin();
    /// Does nothing without an open bracket.
    void End();
    /// Reversals must not record anything themselves.
    void Record(std::function<void()> reversal);
    /// Runs the reversals of the last step, latest first.
    bool Undo();

private:
    std::vector<std::vector<std::function<void()>>> steps_;
    int depth_ = 0;
    bool stepClosed_ = true;
};

} // namespace drafter
