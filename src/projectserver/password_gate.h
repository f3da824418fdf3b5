/// Bounds the password checks that run at once. Each takes about a tenth of a second and 64 MB; the set
/// number run side by side, as many wait for a turn, and a check beyond those is refused at once so that
/// logins can never hold every thread of the server, nor its processors.
#pragma once

#include <condition_variable>
#include <mutex>
#include <utility>

namespace kestrane::projectserver {

class PasswordGate {
public:
    /// `running` checks at once, and as many waiting; at least one.
    explicit PasswordGate(int running);

    /// A turn at a check, held until it goes out of scope; empty when the gate is full.
    class Turn {
    public:
        Turn() = default;
        explicit Turn(PasswordGate* gate) : gate_(gate) {}
        Turn(Turn&& other) noexcept : gate_(std::exchange(other.gate_, nullptr)) {}
        Turn& operator=(Turn&&) = delete;
        ~Turn();
        explicit operator bool() const { return gate_ != nullptr; }

    private:
        PasswordGate* gate_ = nullptr;
    };

    Turn Enter();

private:
    void Leave();

    const int running_;
    std::mutex mutex_;
    std::condition_variable free_;
    int active_ = 0;
    int waiting_ = 0;
};

} // namespace kestrane::projectserver
