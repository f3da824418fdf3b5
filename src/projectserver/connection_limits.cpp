#include "projectserver/connection_limits.h"

#include <algorithm>

namespace kestrane::projectserver {

namespace {

/// Descriptors kept for the database, the store's files and the rest of the process.
constexpr long long kKeptDescriptors = 128;
/// The most that the server holds, whatever the system allows.
constexpr long long kMostConnections = 1 << 20;
/// An address that holds fewer than this, as a program does, may take the room kept for the few.
constexpr int kFewConnections = 2;
/// The share of all connections kept for such addresses, as a divisor.
constexpr int kKeptForFewDivisor = 4;

} // namespace

ConnectionLimits::ConnectionLimits(int maxConnections, int perAddress)
    : max_(std::max(1, maxConnections)), perAddress_(std::max(1, perAddress))
{
}

int ConnectionLimits::ForDescriptors(long long descriptors)
{
    const long long usable =
        std::clamp(descriptors, 2 * kKeptDescriptors, 2 * kMostConnections) - kKeptDescriptors;
    return static_cast<int>(usable / 2);
}

bool ConnectionLimits::Admit(const QString& address)
{
    if (count_ >= max_)
        return false;
    int& held = byAddress_[address];
    const bool withinOpenRoom = count_ < max_ - max_ / kKeptForFewDivisor;
    if (held >= perAddress_ || (!withinOpenRoom && held >= kFewConnections)) {
        if (held == 0)
            byAddress_.remove(address);
        return false;
    }
    ++held;
    ++count_;
    return true;
}

void ConnectionLimits::Release(const QString& address)
{
    const auto found = byAddress_.find(address);
    if (found == byAddress_.end())
        return;
    --count_;
    if (--*found <= 0)
        byAddress_.erase(found);
}

} // namespace kestrane::projectserver
