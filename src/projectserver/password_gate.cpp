#include "projectserver/password_gate.h"

#include <algorithm>

namespace kestrane::projectserver {

namespace {

/// Addresses whose last turn lies this many turns back are forgotten, as if they had none.
constexpr qint64 kRememberedTurns = 4096;

} // namespace

PasswordGate::PasswordGate(int running) : running_(std::max(1, running)) {}

PasswordGate::Turn::~Turn()
{
    if (gate_)
        gate_->Leave(address_);
}

bool PasswordGate::Lighter(const QString& first, const QString& second, int secondOwn) const
{
    const int firstHeld = held_.value(first);
    const int secondHeld = held_.value(second) - secondOwn;
    if (firstHeld != secondHeld)
        return firstHeld < secondHeld;
    // An address that never had a turn has the oldest claim of all.
    return lastTurn_.value(first, -1) < lastTurn_.value(second, -1);
}

std::list<PasswordGate::Waiter*>::iterator PasswordGate::Heaviest()
{
    return std::ranges::max_element(
        waiting_, [this](const Waiter* a, const Waiter* b) { return Lighter(a->address, b->address); });
}

std::list<PasswordGate::Waiter*>::iterator PasswordGate::Lightest()
{
    return std::ranges::min_element(
        waiting_, [this](const Waiter* a, const Waiter* b) { return Lighter(a->address, b->address); });
}

void PasswordGate::Settle(std::list<Waiter*>::iterator waiter, State state)
{
    Waiter& settled = **waiter;
    waiting_.erase(waiter);
    settled.state = state;
    if (state == State::Granted) {
        ++active_;
        lastTurn_[settled.address] = ++turns_;
    } else if (--held_[settled.address] <= 0) {
        held_.remove(settled.address);
    }
}

PasswordGate::Turn PasswordGate::Enter(const QString& address)
{
    std::unique_lock lock(mutex_);
    if (active_ < running_ && waiting_.empty()) {
        ++active_;
        ++held_[address];
        lastTurn_[address] = ++turns_;
        return Turn(this, address);
    }
    if (static_cast<int>(waiting_.size()) >= running_) {
        // A full gate: the newcomer takes the place of a waiter from a heavier address, or is refused.
        const auto heaviest = Heaviest();
        // The waiter's own turn is no claim against it.
        if (!Lighter(address, (*heaviest)->address, 1))
            return Turn();
        Settle(heaviest, State::Bumped);
        changed_.notify_all();
    }
    ++held_[address];
    Waiter waiter{address};
    waiting_.push_back(&waiter);
    changed_.wait(lock, [&] { return waiter.state != State::Waiting; });
    return waiter.state == State::Granted ? Turn(this, address) : Turn();
}

void PasswordGate::Leave(const QString& address)
{
    {
        const std::lock_guard lock(mutex_);
        --active_;
        if (--held_[address] <= 0)
            held_.remove(address);
        if (!waiting_.empty())
            Settle(Lightest(), State::Granted);
        Forget();
    }
    changed_.notify_all();
}

void PasswordGate::Forget()
{
    if (lastTurn_.size() <= kRememberedTurns)
        return;
    for (auto it = lastTurn_.begin(); it != lastTurn_.end();)
        it = turns_ - *it > kRememberedTurns && !held_.contains(it.key()) ? lastTurn_.erase(it)
                                                                          : std::next(it);
}

} // namespace kestrane::projectserver
