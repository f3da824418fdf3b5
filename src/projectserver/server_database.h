/// The server's database: SQLite in the data folder by default, PostgreSQL by a setting. Each worker
/// thread has a connection of its own; the schema is brought to this build's version when it opens.
#pragma once

#include "projectserver/schema_text.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

#include <mutex>

namespace kestrane::projectserver {

struct DatabaseSettings {
    SqlDialect dialect = SqlDialect::Sqlite;
    /// SQLite: the database file.
    QString file;
    /// PostgreSQL: where and as whom. The password comes from a file or the environment, never a command
    /// line.
    QString host = QStringLiteral("127.0.0.1");
    int port = 5432;
    QString name;
    QString user;
    QString password;
};

class ServerDatabase {
public:
    explicit ServerDatabase(DatabaseSettings settings);
    ~ServerDatabase();
    ServerDatabase(const ServerDatabase&) = delete;
    ServerDatabase& operator=(const ServerDatabase&) = delete;

    /// The calling thread's connection, opened on its first use; not open when the database cannot be
    /// reached.
    QSqlDatabase Connection();
    /// Runs the migrations that the database lacks, each in a transaction of its own.
    bool Migrate(QString* error);
    /// The schema version that the database holds; 0 for an empty one, -1 when it cannot be read.
    int ReadSchemaVersion();
    /// Held through a request's transaction on SQLite, whose writers take turns: waiting here costs less
    /// than SQLite's own retries. Nothing to hold on PostgreSQL.
    std::unique_lock<std::mutex> TakeTurn();

private:
    QSqlDatabase Open(const QString& connectionName);

    DatabaseSettings settings_;
    QString prefix_;
    std::mutex mutex_;
    std::mutex turn_;
    QStringList connections_;
};

/// Whether a statement or commit failed because the disk, or the server user's share of it, is full.
bool IsNoSpace(const QSqlError& error);

enum class TransactionKind : int { Write, Read };

/// A transaction that rolls back unless committed. On SQLite a writing one takes the write lock at once.
class Transaction {
public:
    explicit Transaction(QSqlDatabase database, TransactionKind kind = TransactionKind::Write);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    bool IsOpen() const { return open_; }
    /// Logs a failure with its cause.
    bool Commit();
    /// Why the last commit failed.
    QSqlError CommitError() const { return commitError_; }

private:
    QSqlDatabase database_;
    bool open_ = false;
    QSqlError commitError_;
};

} // namespace kestrane::projectserver
