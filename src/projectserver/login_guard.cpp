#include "projectserver/login_guard.h"

#include <QCryptographicHash>
#include <QElapsedTimer>

#include <algorithm>

namespace kestrane::projectserver {

namespace {

/// Records beyond this many are pruned of those whose delay or lock has passed.
constexpr qsizetype kPruneAbove = 10'000;

QByteArray Digest(const QString& text)
{
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Blake2b_256);
}

/// An ID in any letter case, by its first characters: no ID longer than them is an account's.
QByteArray LoginKey(const QString& login)
{
    return Digest(QStringView(login).left(kCountedIdCharacters).trimmed().toString().toCaseFolded());
}

QByteArray AddressKey(const QString& address)
{
    return Digest(address);
}

qint64 SteadySeconds()
{
    static const QElapsedTimer started = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return started.elapsed() / 1000;
}

} // namespace

LoginGuard::LoginGuard(GuessLimits limits) : limits_(limits), steady_(SteadySeconds) {}

std::optional<GuessRefusal> LoginGuard::Admit(const QString& login, const QString& address, qint64 now)
{
    const QMutexLocker lock(&mutex_);
    const std::optional<GuessRefusal> byLogin = Check(logins_, LoginKey(login), LoginPolicy(), now);
    const std::optional<GuessRefusal> byAddress =
        Check(addresses_, AddressKey(address), AddressPolicy(), now);
    if (!byLogin || !byAddress)
        return byLogin ? byLogin : byAddress;
    return GuessRefusal{byLogin->locked || byAddress->locked, std::max(byLogin->until, byAddress->until)};
}

GuessFailure LoginGuard::Fail(const QString& login, const QString& address, qint64 now)
{
    const QMutexLocker lock(&mutex_);
    GuessFailure failure;
    failure.lockedLogin = Count(logins_, LoginKey(login), LoginPolicy(), now);
    failure.lockedAddress = Count(addresses_, AddressKey(address), AddressPolicy(), now);
    failure.until = now + limits_.lockSeconds;
    return failure;
}

void LoginGuard::Succeed(const QString& login, const QString& address)
{
    const QMutexLocker lock(&mutex_);
    logins_.remove(LoginKey(login));
    addresses_.remove(AddressKey(address));
}

std::optional<GuessRefusal> LoginGuard::Check(const QHash<QByteArray, Record>& records, const QByteArray& key,
                                              Policy policy, qint64 now) const
{
    const auto found = records.constFind(key);
    if (found == records.cend())
        return std::nullopt;
    const bool locked = found->failures >= policy.lockFailures;
    const qint64 wait = locked ? limits_.lockSeconds : Delay(found->failures, policy);
    const qint64 elapsed = Elapsed(*found, now);
    if (elapsed >= wait)
        return std::nullopt;
    return GuessRefusal{locked, now + (wait - elapsed)};
}

bool LoginGuard::Count(QHash<QByteArray, Record>& records, const QByteArray& key, Policy policy, qint64 now)
{
    if (records.size() > kPruneAbove)
        Forget(records, now);
    Record& record = records[key];
    // A lock that has run out starts the count again.
    if (record.failures >= policy.lockFailures)
        record.failures = 0;
    ++record.failures;
    record.lastFailure = now;
    record.lastFailureSteady = steady_();
    return record.failures == policy.lockFailures;
}

qint64 LoginGuard::Delay(int failures, Policy policy) const
{
    const int slowed = failures - policy.freeFailures;
    if (slowed <= 0)
        return 0;
    // Whole seconds doubling from one: 1, 2, 4 ... up to the longest delay.
    const int doublings = std::min(slowed - 1, 30);
    return std::min(qint64{1} << doublings, limits_.longestDelaySeconds);
}

qint64 LoginGuard::Elapsed(const Record& record, qint64 now) const
{
    // The server's clock may be moved on (as tests do) or set back; the steady clock only runs. The longer
    // of the two is the time that has passed, so a clock set back changes no wait.
    return std::max(now - record.lastFailure, steady_() - record.lastFailureSteady);
}

void LoginGuard::Forget(QHash<QByteArray, Record>& records, qint64 now)
{
    // A record is kept while its delay or lock runs, and for as long again, so that a slow guesser who
    // keeps just outside the delay still counts up to the lock.
    const qint64 keep = 2 * std::max(limits_.lockSeconds, limits_.longestDelaySeconds);
    for (auto it = records.begin(); it != records.end();) {
        const bool stale = Elapsed(*it, now) > keep;
        it = stale ? records.erase(it) : std::next(it);
    }
}

} // namespace kestrane::projectserver
