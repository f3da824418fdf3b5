/// The firm's other server, asked whether one of its accounts holds a login ID. The two servers share a
/// key, which the question carries in place of a session; no client reaches the other server's accounts.
#pragma once

#include <QString>

#include <optional>

namespace kestrane::projectserver {

struct ServerConfig;

/// True or false as the other server answers; nothing when none is set up, it does not answer or it
/// refuses the key.
std::optional<bool> AskPeerHoldsLogin(const ServerConfig& config, const QString& login);

/// Whether `key` is the shared key; never while the server has none. Takes as long for every wrong key.
bool IsPeerKey(const ServerConfig& config, const QString& key);

} // namespace kestrane::projectserver
