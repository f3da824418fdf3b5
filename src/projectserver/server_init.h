/// The first start of a server: its data folder, its database and the first operator, whose ID and password
/// the person who sets the server up types. There is no built-in account.
#pragma once

#include "projectserver/server_config.h"

#include <optional>

namespace kestrane::projectserver {

struct FirstOperator {
    QString loginId;
    QString password;
};

/// What the account rules say against an operator's ID or password; nothing when they take it.
std::optional<QString> CheckOperatorId(const QString& loginId);
std::optional<QString> CheckOperatorPassword(const QString& password);

/// Makes the folders and tables and the operator (kind 4), the folders and the SQLite database readable by
/// the server's user alone. Refuses an ID or password that the account
/// rules refuse, and a database that holds an operator already.
bool InitializeServer(const ServerConfig& config, const FirstOperator& account, QString* error);

/// Empty when the data folder, and a SQLite database with its journal, may be read by the server's user
/// alone; else what others may read.
QString FindReadableByOthers(const ServerConfig& config);

/// Opens the database and brings its schema to this build's version; the data folder must exist.
bool OpenServerDatabase(ServerDatabase& database, QString* error);

} // namespace kestrane::projectserver
