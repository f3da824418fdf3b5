/// Slows password guessing down: each login ID and each client address counts its wrong passwords in a
/// row. Past a few, the next try waits a delay that doubles with each failure; past the lock's count the ID
/// or address is locked for a while, and not even the right password gets in before the lock ends.
/// Waits are measured on the server's clock and on a steady one, and end when either has run them out:
/// the server's clock set back neither holds a free try nor lengthens or shortens a wait that runs.
/// An ID counts by its first `kCountedIdCharacters`, far more than any account's, and each record is kept
/// under a digest of its ID or address: what a guesser sends never grows the guard by more than a few bytes.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QString>

#include <functional>
#include <optional>

namespace kestrane::projectserver {

/// The characters of a login ID that its wrong passwords are counted by.
inline constexpr qsizetype kCountedIdCharacters = 64;

struct GuessLimits {
    /// Wrong passwords in a row that an ID may give before its tries are slowed down.
    int freeFailures = 3;
    /// Wrong passwords in a row that lock an ID.
    int lockFailures = 10;
    /// The same for a client address, which an office behind one router shares.
    int addressFreeFailures = 10;
    int addressLockFailures = 50;
    /// How long a lock lasts, in seconds.
    qint64 lockSeconds = 15 * 60;
    /// The longest delay between two tries before the lock, in seconds.
    qint64 longestDelaySeconds = 60;
};

/// Why a login is not tried now, and until when.
struct GuessRefusal {
    bool locked = false;
    qint64 until = 0;
};

/// What a wrong password did: whether it began a lock of the ID or the address.
struct GuessFailure {
    bool lockedLogin = false;
    bool lockedAddress = false;
    qint64 until = 0;
};

/// Seconds from some fixed moment, never going back.
using SteadyClock = std::function<qint64()>;

class LoginGuard {
public:
    explicit LoginGuard(GuessLimits limits = {});

    void SetSteadyClock(SteadyClock clock) { steady_ = std::move(clock); }

    /// Nothing when the login may be tried now; else the refusal, which counts as no try.
    std::optional<GuessRefusal> Admit(const QString& login, const QString& address, qint64 now);
    GuessFailure Fail(const QString& login, const QString& address, qint64 now);
    void Succeed(const QString& login, const QString& address);

private:
    struct Record {
        int failures = 0;
        qint64 lastFailure = 0;
        qint64 lastFailureSteady = 0;
    };
    struct Policy {
        int freeFailures = 0;
        int lockFailures = 0;
    };

    std::optional<GuessRefusal> Check(const QHash<QByteArray, Record>& records, const QByteArray& key,
                                      Policy policy, qint64 now) const;
    bool Count(QHash<QByteArray, Record>& records, const QByteArray& key, Policy policy, qint64 now);
    qint64 Delay(int failures, Policy policy) const;
    qint64 Elapsed(const Record& record, qint64 now) const;
    void Forget(QHash<QByteArray, Record>& records, qint64 now);
    Policy LoginPolicy() const { return {limits_.freeFailures, limits_.lockFailures}; }
    Policy AddressPolicy() const { return {limits_.addressFreeFailures, limits_.addressLockFailures}; }

    GuessLimits limits_;
    SteadyClock steady_;
    QMutex mutex_;
    QHash<QByteArray, Record> logins_;
    QHash<QByteArray, Record> addresses_;
};

} // namespace kestrane::projectserver
