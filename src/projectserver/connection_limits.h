/// How many connections the server holds, and from which client addresses: within the descriptors that
/// the process may open, each address within its share, and the last quarter kept for addresses that
/// hold only a few, so that a flood from some addresses leaves room for everyone else. A connection past
/// them is closed as it comes.
#pragma once

#include <QHash>
#include <QString>

namespace kestrane::projectserver {

class ConnectionLimits {
public:
    ConnectionLimits(int maxConnections, int perAddress);

    /// The connections that a process of this many descriptors can hold: each may send a file besides its
    /// socket, and some descriptors stay for the database, the store's files and the rest of the process.
    static int ForDescriptors(long long descriptors);

    /// Whether the address may open one more; counts it when so.
    bool Admit(const QString& address);
    void Release(const QString& address);
    int Count() const { return count_; }
    int Max() const { return max_; }

private:
    int max_;
    int perAddress_;
    int count_ = 0;
    QHash<QString, int> byAddress_;
};

} // namespace kestrane::projectserver
