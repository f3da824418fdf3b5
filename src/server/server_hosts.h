/// Where the program's two project servers are, as the deployment names them in the program folder's
/// settings file, with the deployment's other words: the temporary server, the sibling product's host word,
/// the key that update packages are signed with, and a CA file for https:// servers.
#pragma once

#include <QString>

#include <array>

namespace kestrane {

inline constexpr int kServerCount = 2;

struct ServerHost {
    /// What the login's list shows.
    QString name;
    /// "scheme://address:port" or "address:port".
    QString host;
    /// The agent page's path; empty for the default.
    QString page;
    /// The database name that the server serves (its `databaseName`); empty for the default.
    QString database;
    /// Added by the user in the login window, in the user's own settings, rather than by the deployment.
    bool own = false;

    bool IsSet() const { return !host.isEmpty(); }
};

struct ServerDeployment {
    std::array<ServerHost, kServerCount> servers;
    /// The host of a server that keeps its data only for a while.
    QString temporaryHost;
    /// A word that the sibling product's server hosts hold.
    QString siblingWord;
    /// The Ed25519 public key of update packages, in hex; empty for none, which installs nothing.
    QString updateKey;
    /// PEM certificates trusted for https:// besides the system's.
    QString caFile;

    /// Without any server the program only works locally.
    bool HasServers() const
    {
        for (const ServerHost& server : servers)
            if (server.IsSet())
                return true;
        return false;
    }

    const ServerHost* Find(int index) const
    {
        return index >= 0 && index < kServerCount ? &servers[static_cast<std::size_t>(index)] : nullptr;
    }
};

} // namespace kestrane
