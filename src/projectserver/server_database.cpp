#include "projectserver/server_database.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QUuid>

#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace kestrane::projectserver {

namespace {

// How long a SQLite writer waits for another before it fails, in milliseconds.
constexpr int kSqliteBusyMilliseconds = 10000;
constexpr QStringView kVersionTable = u"SCHEMA_VERSION";
/// SQLite's SQLITE_FULL and PostgreSQL's disk_full.
constexpr QStringView kNoSpaceCodes[] = {u"13", u"53100"};

bool Run(QSqlDatabase& database, const QString& statement, QString* error)
{
    QSqlQuery query(database);
    if (query.exec(statement))
        return true;
    if (error)
        *error = u"%1: %2"_s.arg(query.lastError().text(), statement.left(80));
    return false;
}

/// SQLite keeps a count of its memory under one lock for the whole process, which every connection's
/// every allocation takes: the requests of many clients would wait there on one another. Nothing reads
/// the count, so it is switched off before SQLite starts. Once started (by another user of SQLite in
/// this process) it keeps the count, which changes only the speed.
void StopSqliteMemoryCount()
{
    static std::once_flag once;
    std::call_once(once, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
}

} // namespace

bool IsNoSpace(const QSqlError& error)
{
    return std::ranges::find(kNoSpaceCodes, QStringView(error.nativeErrorCode())) != std::end(kNoSpaceCodes);
}

ServerDatabase::ServerDatabase(DatabaseSettings settings)
    : settings_(std::move(settings)),
      prefix_(u"kestrane-server-"_s + QUuid::createUuid().toString(QUuid::Id128))
{
}

ServerDatabase::~ServerDatabase()
{
    const std::lock_guard lock(mutex_);
    for (const QString& name : connections_)
        QSqlDatabase::removeDatabase(name);
}

QSqlDatabase ServerDatabase::Open(const QString& connectionName)
{
    const bool sqlite = settings_.dialect == SqlDialect::Sqlite;
    if (sqlite)
        StopSqliteMemoryCount();
    QSqlDatabase database = QSqlDatabase::addDatabase(sqlite ? u"QSQLITE"_s : u"QPSQL"_s, connectionName);
    if (sqlite) {
        database.setDatabaseName(settings_.file);
        database.setConnectOptions(u"QSQLITE_BUSY_TIMEOUT=%1"_s.arg(kSqliteBusyMilliseconds));
    } else {
        database.setHostName(settings_.host);
        database.setPort(settings_.port);
        database.setDatabaseName(settings_.name);
        database.setUserName(settings_.user);
        database.setPassword(settings_.password);
    }
    if (database.open() && sqlite) {
        QSqlQuery pragma(database);
        pragma.exec(u"PRAGMA journal_mode=WAL"_s);
        pragma.exec(u"PRAGMA foreign_keys=ON"_s);
    }
    return database;
}

QSqlDatabase ServerDatabase::Connection()
{
    const QString name =
        prefix_ + u'-' + QString::number(reinterpret_cast<quintptr>(QThread::currentThread()));
    {
        const std::lock_guard lock(mutex_);
        if (connections_.contains(name))
            return QSqlDatabase::database(name);
        connections_.append(name);
    }
    return Open(name);
}

std::unique_lock<std::mutex> ServerDatabase::TakeTurn()
{
    return settings_.dialect == SqlDialect::Sqlite ? std::unique_lock(turn_) : std::unique_lock<std::mutex>();
}

int ServerDatabase::ReadSchemaVersion()
{
    QSqlDatabase database = Connection();
    if (!database.isOpen())
        return -1;
    if (!database.tables().contains(kVersionTable.toString(), Qt::CaseInsensitive))
        return 0;
    QSqlQuery query(database);
    if (!query.exec(u"SELECT MAX(VERSION) FROM %1"_s.arg(kVersionTable)) || !query.next())
        return -1;
    return query.value(0).toInt();
}

bool ServerDatabase::Migrate(QString* error)
{
    QSqlDatabase database = Connection();
    if (!database.isOpen()) {
        if (error)
            *error = database.lastError().text();
        return false;
    }
    const int current = ReadSchemaVersion();
    if (current < 0 || current > kSchemaVersion) {
        if (error)
            *error = current < 0 ? u"the schema version does not read"_s
                                 : u"the database is of a later version (%1)"_s.arg(current);
        return false;
    }
    if (current == 0 &&
        !Run(database, u"CREATE TABLE %1 (VERSION INTEGER NOT NULL)"_s.arg(kVersionTable), error))
        return false;
    for (int version = current + 1; version <= kSchemaVersion; ++version) {
        Transaction transaction(database);
        for (const QString& statement : GetMigrationStatements(settings_.dialect, version))
            if (!Run(database, statement, error))
                return false;
        QSqlQuery mark(database);
        mark.prepare(u"INSERT INTO %1 (VERSION) VALUES (?)"_s.arg(kVersionTable));
        mark.addBindValue(version);
        if (!mark.exec() || !transaction.Commit()) {
            if (error)
                *error = mark.lastError().text();
            return false;
        }
    }
    return true;
}

Transaction::Transaction(QSqlDatabase database, TransactionKind kind) : database_(std::move(database))
{
    if (kind == TransactionKind::Write && database_.driverName() == u"QSQLITE"_s) {
        // Every request writes (its session's time at least): taking the write lock first lets concurrent
        // requests wait their turn, where a read that turns into a write would fail at once.
        QSqlQuery begin(database_);
        open_ = begin.exec(u"BEGIN IMMEDIATE"_s);
    } else {
        open_ = database_.transaction();
    }
}

Transaction::~Transaction()
{
    if (open_)
        database_.rollback();
}

bool Transaction::Commit()
{
    if (!open_)
        return false;
    open_ = false;
    if (database_.commit())
        return true;
    commitError_ = database_.lastError();
    qWarning("project server: a commit failed: %s", qPrintable(commitError_.text()));
    return false;
}

} // namespace kestrane::projectserver
