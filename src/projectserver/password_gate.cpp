#include "projectserver/password_gate.h"

#include <algorithm>

namespace kestrane::projectserver {

PasswordGate::PasswordGate(int running) : running_(std::max(1, running)) {}

PasswordGate::Turn::~Turn()
{
    if (gate_)
        gate_->Leave();
}

PasswordGate::Turn PasswordGate::Enter()
{
    std::unique_lock lock(mutex_);
    if (active_ >= running_) {
        if (waiting_ >= running_)
            return Turn();
        ++waiting_;
        free_.wait(lock, [this] { return active_ < running_; });
        --waiting_;
    }
    ++active_;
    return Turn(this);
}

void PasswordGate::Leave()
{
    {
        const std::lock_guard lock(mutex_);
        --active_;
    }
    free_.notify_one();
}

} // namespace kestrane::projectserver
