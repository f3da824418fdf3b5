/*
 * Turns the INI settings file into a checked ServerConfig, or into no value and a one-line reason.
 * Most values are read with the struct's own default as fallback, then tested together near the
 * end, while limits and secrets are tested as they are read. The order matters in places: the
 * SQLite path is filled in only once the data folder is known to be set, and the free failure
 * counts are bounded by lock counts read just before.
 */
#include "projectserver/server_config.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace kestrane::projectserver {

namespace {

constexpr char kPasswordVariable[] = "KESTRANE_SERVER_DB_PASSWORD";
// Write access counts as well as read: mode 0600 passes, while 0640 or 0620 is refused.
constexpr QFileDevice::Permissions kOthersMayRead =
    QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther;

// An empty path stays empty, so that later tests can still tell a setting that was left out. An
// absolute path is kept and only cleaned; with base /etc/app, "../data" becomes /etc/data.
QString Resolve(const QString& base, const QString& path)
{
    return path.isEmpty() ? path : QDir::cleanPath(QDir(base).absoluteFilePath(path));
}

/// A secret's file, which only the server's user may read; `what` names it in the error.
std::optional<QString> ReadSecretFile(const QString& path, const QString& what, QString* error)
{
    QFile file(path);
    if ((file.permissions() & kOthersMayRead) != 0) {
        *error = u"the %1 file %2 may be read by others"_s.arg(what, path);
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        *error = u"the %1 file %2 does not open"_s.arg(what, path);
        return std::nullopt;
    }
    // Trimming drops the newline that editors leave at the end, but also any spaces around the
    // secret itself.
    return QString::fromUtf8(file.readAll()).trimmed();
}

constexpr int kMinPeerKeyLength = 32;

bool ReadPeer(const QSettings& file, const QString& base, ServerConfig& config, QString* error)
{
    config.peerAgentUrl = file.value(u"peer/agentUrl"_s).toString();
    config.peerCaFile = Resolve(base, file.value(u"peer/caFile"_s).toString());
    config.peerDatabaseName = file.value(u"peer/databaseName"_s, config.peerDatabaseName).toString();
    const QString keyFile = Resolve(base, file.value(u"peer/keyFile"_s).toString());
    // Having no key file is no error: peerKey stays empty, which turns the exchange with the other
    // server off.
    if (keyFile.isEmpty())
        return true;
    const std::optional<QString> key = ReadSecretFile(keyFile, u"peer key"_s, error);
    if (!key)
        return false;
    // Counted after trimming, so padding with blanks does not help a short key.
    if (key->size() < kMinPeerKeyLength) {
        *error = u"the peer key needs at least %1 characters"_s.arg(kMinPeerKeyLength);
        return false;
    }
    config.peerKey = *key;
    return true;
}

// Skips parts that are no positive number and merges duplicates: "12, x, -3,12" gives just 12.
QSet<qint64> ReadIds(const QString& text)
{
    QSet<qint64> ids;
    for (const QString& part : text.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 id = part.trimmed().toLongLong(&ok);
        if (ok && id > 0)
            ids.insert(id);
    }
    return ids;
}

/// The bounds of logins, requests and connections, each a positive whole number.
bool ReadLimits(const QSettings& file, ServerConfig& config)
{
    bool sound = true;
    // Reads one limit in the file's unit and returns it in the config's. The fallback is divided
    // to match: 2592000 seconds are offered as 30 days, and a file value of 2 comes back as
    // 172800. After the first bad value `sound` stays false and every later call returns its
    // fallback, so the one result at the end covers them all.
    const auto read = [&](const QString& key, qint64 fallback, qint64 scale = 1) {
        bool ok = false;
        const qint64 value = file.value(u"server/"_s + key, fallback / scale).toLongLong(&ok);
        // Dividing the maximum by the scale, before anything is multiplied, keeps value * scale
        // from overflowing.
        sound = sound && ok && value > 0 && value <= std::numeric_limits<qint64>::max() / scale;
        return sound ? value * scale : fallback;
    };
    constexpr qint64 kDay = 24 * 3600;
    constexpr qint64 kMinute = 60;
    config.maxRequestBytes = read(u"maxRequestBytes"_s, config.maxRequestBytes);
    config.loginTokenSeconds = read(u"loginTokenDays"_s, config.loginTokenSeconds, kDay);
    // Larger values are lowered to the cap without an error, here and below; the caps also keep
    // the casts to int from losing digits.
    config.passwordChecks =
        static_cast<int>(std::min<qint64>(read(u"passwordChecks"_s, config.passwordChecks), 64));
    GuessLimits& guesses = config.guessLimits;
    // Counts beyond a billion are as good as none, and stay within an int.
    constexpr qint64 kMostFailures = 1'000'000'000;
    guesses.lockFailures =
        static_cast<int>(std::min(read(u"loginLockFailures"_s, guesses.lockFailures), kMostFailures));
    guesses.addressLockFailures = static_cast<int>(
        std::min(read(u"addressLockFailures"_s, guesses.addressLockFailures), kMostFailures));
    guesses.lockSeconds = read(u"loginLockMinutes"_s, guesses.lockSeconds, kMinute);
    // Keeps the free failures below the lock count set above: a lock after 3 failures leaves at
    // most 2 free, a lock after 1 leaves none.
    guesses.freeFailures = std::min(guesses.freeFailures, guesses.lockFailures - 1);
    guesses.addressFreeFailures = std::min(guesses.addressFreeFailures, guesses.addressLockFailures - 1);
    config.requestSeconds =
        static_cast<int>(std::min<qint64>(read(u"requestSeconds"_s, config.requestSeconds), kDay));
    config.slowestBodyBytesPerSecond = read(u"slowestBodyRate"_s, config.slowestBodyBytesPerSecond);
    config.keepAliveSeconds =
        static_cast<int>(std::min<qint64>(read(u"keepAlive"_s, config.keepAliveSeconds), kDay));
    config.connectionsPerAddress = static_cast<int>(
        std::min<qint64>(read(u"connectionsPerAddress"_s, config.connectionsPerAddress), 1'000'000));
    return sound;
}

} // namespace

QString ServerConfig::SqliteFile() const
{
    // An explicit database/file wins over the default name in the data folder.
    return database.file.isEmpty() ? QDir(dataFolder).filePath(u"kestrane.sqlite"_s) : database.file;
}

std::optional<ServerConfig> ReadServerConfig(const QString& path, QString* error)
{
    QString dummy;
    // Lets everything below, helpers included, write a reason without testing for null.
    error = error ? error : &dummy;
    if (!QFileInfo(path).isFile()) {
        *error = u"no settings file %1"_s.arg(path);
        return std::nullopt;
    }
    // Relative paths in the file count from its own folder, not from the directory the server was
    // started in.
    const QString base = QFileInfo(path).absolutePath();
    QSettings file(path, QSettings::IniFormat);
    ServerConfig config;
    config.listenAddress = file.value(u"server/address"_s, config.listenAddress).toString();
    config.port = file.value(u"server/port"_s, config.port).toInt();
    config.dataFolder = Resolve(base, file.value(u"server/dataFolder"_s).toString());
    config.tlsCertificate = Resolve(base, file.value(u"server/tlsCertificate"_s).toString());
    config.tlsKey = Resolve(base, file.value(u"server/tlsKey"_s).toString());
    config.sessionTimeoutSeconds =
        file.value(u"server/sessionTimeout"_s, config.sessionTimeoutSeconds).toInt();
    config.oldestClientBuild = file.value(u"server/oldestClientBuild"_s).toString();
    config.agentPage = file.value(u"server/agentPage"_s, config.agentPage).toString();
    config.databaseName = file.value(u"server/databaseName"_s, config.databaseName).toString();
    // The settings format reads a line with commas as a list.
    config.forcedDeleteWorkers =
        ReadIds(file.value(u"server/forcedDeleteWorkers"_s).toStringList().join(u','));
    config.maxUploadBytes = file.value(u"server/maxUploadBytes"_s, config.maxUploadBytes).toLongLong();
    config.threads = file.value(u"server/threads"_s, config.threads).toInt();
    if (!ReadLimits(file, config)) {
        *error = u"the settings file %1 has a limit that is no positive number"_s.arg(path);
        return std::nullopt;
    }
    config.clockOffsetFile = Resolve(base, file.value(u"server/clockOffsetFile"_s).toString());

    const QString kind = file.value(u"database/kind"_s, u"sqlite"_s).toString();
    DatabaseSettings& database = config.database;
    if (kind == u"postgresql"_s) {
        database.dialect = SqlDialect::Postgres;
        database.host = file.value(u"database/host"_s, database.host).toString();
        database.port = file.value(u"database/port"_s, database.port).toInt();
        database.name = file.value(u"database/name"_s, u"kestrane"_s).toString();
        database.user = file.value(u"database/user"_s, u"kestrane"_s).toString();
        const QString passwordFile = Resolve(base, file.value(u"database/passwordFile"_s).toString());
        if (!passwordFile.isEmpty()) {
            // A password file that is named but refused ends the reading; the environment variable
            // is used only when no file is named.
            const std::optional<QString> password =
                ReadSecretFile(passwordFile, u"database password"_s, error);
            if (!password)
                return std::nullopt;
            database.password = *password;
        } else {
            database.password = qEnvironmentVariable(kPasswordVariable);
        }
    } else if (kind == u"sqlite"_s) {
        database.file = Resolve(base, file.value(u"database/file"_s).toString());
    } else {
        *error = u"no database kind %1 (sqlite or postgresql)"_s.arg(kind);
        return std::nullopt;
    }

    // Text that is no number reads as 0 through toInt and toLongLong, so the tests for zero or
    // less catch it for the timeout, upload size and threads.
    if (file.status() != QSettings::NoError || config.dataFolder.isEmpty() || config.port < 0 ||
        config.port > 65535 || config.sessionTimeoutSeconds <= 0 || config.maxUploadBytes <= 0 ||
        config.threads <= 0 || !config.agentPage.startsWith(u'/')) {
        *error = u"the settings file %1 needs server/dataFolder and sound numbers"_s.arg(path);
        return std::nullopt;
    }
    // True when exactly one of the two is set. UsesTls() would then be false and the half-made TLS
    // setup would go unnoticed.
    if (config.tlsCertificate.isEmpty() != config.tlsKey.isEmpty()) {
        *error = u"TLS needs both a certificate and a key"_s;
        return std::nullopt;
    }
    if (!ReadPeer(file, base, config, error))
        return std::nullopt;
    // Stores the default path in the settings themselves, since ServerDatabase opens database.file
    // as it stands.
    if (database.dialect == SqlDialect::Sqlite)
        database.file = config.SqliteFile();
    return config;
}

} // namespace kestrane::projectserver
