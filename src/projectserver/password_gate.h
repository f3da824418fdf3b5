/// Bounds the password checks that run at once. Each takes about a tenth of a second and 64 MB; the set
/// number run side by side, as many wait for a turn, and a check beyond those is refused at once so that
/// logins can never hold every thread of the server, nor its processors. Turns are shared fairly between
/// client addresses: the next goes to the waiting address that holds fewest turns and had its last longest
/// ago, and one that comes to a full gate takes the place of a waiter from an address that holds more, so
/// that addresses that flood the gate cannot keep out one that does not.
#pragma once

#include <QHash>
#include <QString>
#include <QtGlobal>

#include <condition_variable>
#include <list>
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
        Turn(PasswordGate* gate, QString address) : gate_(gate), address_(std::move(address)) {}
        Turn(Turn&& other) noexcept
            : gate_(std::exchange(other.gate_, nullptr)), address_(std::move(other.address_))
        {
        }
        Turn& operator=(Turn&&) = delete;
        ~Turn();
        explicit operator bool() const { return gate_ != nullptr; }

    private:
        PasswordGate* gate_ = nullptr;
        QString address_;
    };

    /// A turn for a check of a login from the client address.
    Turn Enter(const QString& address);

private:
    enum class State { Waiting, Granted, Bumped };
    struct Waiter {
        QString address;
        State state = State::Waiting;
    };
    /// Whether the first address has the stronger claim to the next turn: fewer turns held, the second's
    /// counted less `secondOwn`, or else the longer time since its last.
    bool Lighter(const QString& first, const QString& second, int secondOwn = 0) const;
    std::list<Waiter*>::iterator Heaviest();
    std::list<Waiter*>::iterator Lightest();
    /// Takes the waiter off the list with its new state.
    void Settle(std::list<Waiter*>::iterator waiter, State state);
    void Leave(const QString& address);
    void Forget();

    const int running_;
    std::mutex mutex_;
    std::condition_variable changed_;
    int active_ = 0;
    /// The waiters, each on its own thread's stack while it waits.
    std::list<Waiter*> waiting_;
    /// For each address: its turns running or waiting, and when its last turn began (a count of turns).
    QHash<QString, int> held_;
    QHash<QString, qint64> lastTurn_;
    qint64 turns_ = 0;
};

} // namespace kestrane::projectserver
