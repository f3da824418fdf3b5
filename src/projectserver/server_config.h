/// The server's settings file: where it listens, where it keeps its data, which database it uses and how
/// sessions, uploads and clients are bounded. A UTF-8 file of "key=value" lines in sections.
#pragma once

#include "projectserver/login_guard.h"
#include "projectserver/server_database.h"

#include <QSet>
#include <QString>

#include <optional>

namespace kestrane::projectserver {

struct ServerConfig {
    QString listenAddress = QStringLiteral("127.0.0.1");
    /// 0 takes a free port, which the server prints when it starts.
    int port = 8080;
    QString dataFolder;
    DatabaseSettings database;
    /// With both, the server speaks HTTPS only.
    QString tlsCertificate;
    QString tlsKey;
    /// A session that made no request for this long has ended, in seconds.
    int sessionTimeoutSeconds = 12 * 3600;
    /// The oldest client build the server takes, as "yyyy-MM-ddTHH:mm:ss" UTC; empty takes every build.
    QString oldestClientBuild;
    /// The path of the agent page, which the database-address page names to clients.
    QString agentPage = QStringLiteral("/WkzDbAgent.php");
    /// The database name that clients must name in PDB.
    QString databaseName = QStringLiteral("kestrane");
    /// The workers who may delete a building or folder while the server still holds drawings under it.
    QSet<qint64> forcedDeleteWorkers;
    qint64 maxUploadBytes = 512LL * 1024 * 1024;
    /// The largest request to the agent page: a login is a few hundred bytes, a restored table megabytes.
    qint64 maxRequestBytes = 64LL * 1024 * 1024;
    /// A saved login's token ends when it has not been used for this long, in seconds; each use renews it.
    qint64 loginTokenSeconds = 30LL * 24 * 3600;
    /// Password checks that run at once; as many more wait, and logins beyond are told to try again.
    int passwordChecks = 1;
    /// How wrong passwords slow down and lock an ID and a client address.
    GuessLimits guessLimits;
    /// A request's whole time, head and body, in seconds; a body adds its size at the slowest rate.
    int requestSeconds = 30;
    qint64 slowestBodyBytesPerSecond = 64 * 1024;
    /// A connection that starts no request for this long is closed, in seconds.
    int keepAliveSeconds = 5;
    /// Connections that one client address may hold open.
    int connectionsPerAddress = 64;
    /// For tests of whole programs: a file whose number of seconds the server adds to its clock, read at
    /// every request. Empty in a firm's settings.
    QString clockOffsetFile;
    /// Worker threads of the HTTP server.
    int threads = 8;
    /// The firm's other server, which must hold no login ID that an account here takes: its agent page's
    /// address, the key that the two share (from a file only the server's user may read; without it
    /// neither asks nor answers), the certificate authority of an https address, and its database name.
    QString peerAgentUrl;
    QString peerKey;
    QString peerCaFile;
    QString peerDatabaseName = QStringLiteral("kestrane");

    bool UsesTls() const { return !tlsCertificate.isEmpty() && !tlsKey.isEmpty(); }
    QString SqliteFile() const;
};

/// The settings of a file; nothing, with the reason, when it cannot be read or names something impossible.
/// A PostgreSQL password comes from the file that "passwordFile" names, which only the server's user may
/// read, or else from KESTRANE_SERVER_DB_PASSWORD.
std::optional<ServerConfig> ReadServerConfig(const QString& path, QString* error);

} // namespace kestrane::projectserver
