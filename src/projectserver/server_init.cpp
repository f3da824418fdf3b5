/*
 * Sets up a server's first start and gives the checks on which it rests. InitializeServer tests
 * the operator's ID and password before it touches the disk, then makes the folders and the SQLite
 * file private, migrates the schema and writes the operator's row in one transaction. That order
 * matters: permissions are narrowed before the database holds anything, and the tables exist
 * before they are searched for an operator. On PostgreSQL the file steps fall away, because
 * SqliteFiles then lists nothing.
 */
#include "projectserver/server_init.h"

#include "base/account_rules.h"
#include "projectserver/account_secrets.h"
#include "projectserver/caller.h"
#include "projectserver/table_store.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;
using namespace kestrane::protocol;

namespace kestrane::projectserver {

namespace {

/// USERMODE of a working account.
constexpr int kWorking = 1;
constexpr QStringView kDataSubfolders[] = {u"files", u"patch"};
/// The files beside a SQLite database that hold its rows for a while.
constexpr QStringView kSqliteCompanions[] = {u"", u"-wal", u"-shm", u"-journal"};

// A folder needs the execute bit to be entered, which a database file does not.
constexpr QFileDevice::Permissions kOwnerFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
constexpr QFileDevice::Permissions kOwnerFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
// One of these bits is enough for a path to count as reachable: mode 0640 is reported for its
// group read bit, 0600 is not.
constexpr QFileDevice::Permissions kOthersMayReach = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                     QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                     QFileDevice::WriteOther | QFileDevice::ExeOther;

// An existing folder passes mkpath and is then narrowed too. Parents that mkpath makes on the way
// keep their default mode.
bool MakePrivateFolder(const QString& path)
{
    return QDir().mkpath(path) && QFile::setPermissions(path, kOwnerFolder);
}

/// The SQLite database and the companions of it that exist; none on PostgreSQL.
QStringList SqliteFiles(const ServerConfig& config)
{
    QStringList files;
    if (config.database.dialect != SqlDialect::Sqlite)
        return files;
    for (QStringView suffix : kSqliteCompanions)
        if (const QString path = config.SqliteFile() + suffix.toString(); QFileInfo::exists(path))
            files << path;
    return files;
}

/// SQLite makes its journal with the database's own mode: the database is made private before it opens.
bool MakePrivateDatabase(const ServerConfig& config)
{
    if (config.database.dialect != SqlDialect::Sqlite)
        return true;
    QFile file(config.SqliteFile());
    // NewOnly fails rather than open a file that appeared since the check, and the mode is given
    // at creation, so the new file is at no moment wider than its owner. An existing database
    // skips the open and has its mode set below, with its companions.
    if (!file.exists() && !file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerFile))
        return false;
    file.close();
    return std::ranges::all_of(SqliteFiles(config),
                               [](const QString& path) { return QFile::setPermissions(path, kOwnerFile); });
}

// A read that fails counts as an operator found, so that setup refuses rather than add a second
// one to a database it could not search.
bool HasOperator(TableStore& store)
{
    const TableSpec& workers = GetTableSpec(Table::Worker);
    const Stored<std::vector<Row>> rows = store.Select(workers, {});
    return !rows || std::ranges::any_of(*rows.value, [](const Row& row) {
        const Kind kind = KindOfNum(RowInteger(row, u"NUM"));
        return kind == Kind::Supervisor || kind == Kind::Admin;
    });
}

} // namespace

QString FindReadableByOthers(const ServerConfig& config)
{
    const auto reachable = [](const QString& path) {
        return (QFile::permissions(path) & kOthersMayReach) != 0;
    };
    if (reachable(config.dataFolder))
        return u"the data folder %1 may be read by others"_s.arg(config.dataFolder);
    for (const QString& file : SqliteFiles(config))
        if (reachable(file))
            return u"the database file %1 may be read by others"_s.arg(file);
    return {};
}

bool OpenServerDatabase(ServerDatabase& database, QString* error)
{
    // When InitSecrets fails, the migration is not tried and the database stays as it was.
    return InitSecrets() && database.Migrate(error);
}

std::optional<QString> CheckOperatorId(const QString& loginId)
{
    if (IsValidAccountText(loginId, kMinLoginIdLength, kMaxAccountTextLength))
        return std::nullopt;
    return u"an ID is %1 to %2 letters, digits and signs"_s.arg(kMinLoginIdLength).arg(kMaxAccountTextLength);
}

std::optional<QString> CheckOperatorPassword(const QString& password)
{
    if (IsValidPassword(password, kMinPasswordLength, kMaxAccountTextLength))
        return std::nullopt;
    return u"a password is %1 to %2 letters, digits and signs, without 123456 or 111111"_s
        .arg(kMinPasswordLength)
        .arg(kMaxAccountTextLength);
}

// After a failure it can be run again: folders and a database that exist are accepted, Migrate
// runs just what is lacking, and an operator not committed leaves no row.
bool InitializeServer(const ServerConfig& config, const FirstOperator& account, QString* error)
{
    QString dummy;
    // Callers may pass null; the steps below then write their message to the dummy.
    error = error ? error : &dummy;
    if (const std::optional<QString> wrong = CheckOperatorId(account.loginId)) {
        *error = *wrong;
        return false;
    }
    if (const std::optional<QString> wrong = CheckOperatorPassword(account.password)) {
        *error = *wrong;
        return false;
    }
    // The data folder comes first, since the subfolders are made inside it.
    const bool folders =
        MakePrivateFolder(config.dataFolder) && std::ranges::all_of(kDataSubfolders, [&](QStringView folder) {
            return MakePrivateFolder(QDir(config.dataFolder).filePath(folder.toString()));
        });
    if (!folders) {
        *error = u"cannot make the data folder %1 for the server's user alone"_s.arg(config.dataFolder);
        return false;
    }
    if (!MakePrivateDatabase(config)) {
        *error = u"cannot make the database %1 for the server's user alone"_s.arg(config.SqliteFile());
        return false;
    }
    ServerDatabase database(config.database);
    if (!OpenServerDatabase(database, error))
        return false;
    QSqlDatabase connection = database.Connection();
    TableStore store(connection);
    // The search for an operator and the insert share this transaction. On SQLite it holds the
    // write lock from here, so a second setup cannot add its operator between the two.
    Transaction transaction(connection);
    if (HasOperator(store)) {
        *error = u"the database has an operator already"_s;
        return false;
    }
    const std::optional<QString> hash = HashPassword(account.password);
    const Stored<qint64> id =
        store.Insert(GetTableSpec(Table::Worker), Row{{u"NUM"_s, static_cast<int>(Kind::Admin)},
                                                      {u"USERMODE"_s, kWorking},
                                                      {u"LOG_ID"_s, account.loginId},
                                                      {u"NAME"_s, account.loginId},
                                                      {u"PW_HASH"_s, hash.value_or(QString())},
                                                      {u"PW_VALID"_s, 1}});
    // Commit is reached only with both a hash and a new ID. Otherwise the transaction's destructor
    // rolls back, so a row inserted without a hash does not stay.
    if (!hash || !id || !transaction.Commit()) {
        *error = u"the operator could not be written"_s;
        return false;
    }
    return true;
}

} // namespace kestrane::projectserver
