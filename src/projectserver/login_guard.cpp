#include "projectserver/login_guard.h"

#include <algorithm>

namespace kestrane::projectserver {

namespace {

/// Records beyond this many are pruned of those whose delay or lock has passed.
constexpr qsizetype kPruneAbove = 10'000;

QString LoginKey(const QString& login)
{
    return login.trimmed().toCaseFolded();
}

} // namespace

std::optional<GuessRefusal> LoginGuard::Admit(const QString& login, const QString& address, qint64 now)
{
    const QMutexLocker lock(&mutex_);
    const std::optional<GuessRefusal> byLogin = Check(logins_, LoginKey(login), LoginPolicy(), now);
    const std::optional<GuessRefusal> byAddress = Check(addresses_, address, AddressPolicy(), now);
    if (!byLogin || !byAddress)
        return byLogin ? byLogin : byAddress;
    return GuessRefusal{byLogin->locked || byAddress->locked, std::max(byLogin->until, byAddress->until)};
}

GuessFailure LoginGuard::Fail(const QString& login, const QString& address, qint64 now)
{
    const QMutexLocker lock(&mutex_);
    GuessFailure failure;
    failure.lockedLogin = Count(logins_, LoginKey(login), LoginPolicy(), now);
    failure.lockedAddress = Count(addresses_, address, AddressPolicy(), now);
    failure.until = now + limits_.lockSeconds;
    return failure;
}

void LoginGuard::Succeed(const QString& login, const QString& address)
{
    const QMutexLocker lock(&mutex_);
    logins_.remove(LoginKey(login));
    addresses_.remove(address);
}

std::optional<GuessRefusal> LoginGuard::Check(const QHash<QString, Record>& records, const QString& key,
                                              Policy policy, qint64 now) const
{
    const auto found = records.constFind(key);
    if (found == records.cend())
        return std::nullopt;
    const bool locked = found->failures >= policy.lockFailures;
    const qint64 until = found->lastFailure + (locked ? limits_.lockSeconds : Delay(found->failures, policy));
    if (now >= until)
        return std::nullopt;
    return GuessRefusal{locked, until};
}

bool LoginGuard::Count(QHash<QString, Record>& records, const QString& key, Policy policy, qint64 now)
{
    if (records.size() > kPruneAbove)
        Forget(records, now);
    Record& record = records[key];
    // A lock that has run out starts the count again.
    if (record.failures >= policy.lockFailures)
        record.failures = 0;
    ++record.failures;
    record.lastFailure = now;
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

void LoginGuard::Forget(QHash<QString, Record>& records, qint64 now)
{
    // A record is kept while its delay or lock runs, and for as long again, so that a slow guesser who
    // keeps just outside the delay still counts up to the lock.
    const qint64 keep = 2 * std::max(limits_.lockSeconds, limits_.longestDelaySeconds);
    for (auto it = records.begin(); it != records.end();) {
        const bool stale = now - it->lastFailure > keep;
        it = stale ? records.erase(it) : std::next(it);
    }
}

} // namespace kestrane::projectserver
