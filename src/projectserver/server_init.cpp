#include "projectserver/server_init.h"

#include "base/account_rules.h"
#include "projectserver/account_secrets.h"
#include "projectserver/caller.h"
#include "projectserver/table_store.h"

#include <QDir>

using namespace Qt::StringLiterals;
using namespace kestrane::protocol;

namespace kestrane::projectserver {

namespace {

/// USERMODE of a working account.
constexpr int kWorking = 1;
constexpr QStringView kDataSubfolders[] = {u"files", u"patch"};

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

bool OpenServerDatabase(ServerDatabase& database, QString* error)
{
    return InitSecrets() && database.Migrate(error);
}

bool InitializeServer(const ServerConfig& config, const FirstOperator& account, QString* error)
{
    QString dummy;
    error = error ? error : &dummy;
    if (!IsValidAccountText(account.loginId, kMinLoginIdLength, kMaxAccountTextLength)) {
        *error = u"an ID is %1 to %2 letters, digits and signs"_s.arg(kMinLoginIdLength)
                     .arg(kMaxAccountTextLength);
        return false;
    }
    if (!IsValidPassword(account.password, kMinPasswordLength, kMaxAccountTextLength)) {
        *error = u"a password is %1 to %2 letters, digits and signs, without 123456 or 111111"_s
                     .arg(kMinPasswordLength)
                     .arg(kMaxAccountTextLength);
        return false;
    }
    for (QStringView folder : kDataSubfolders)
        if (!QDir().mkpath(QDir(config.dataFolder).filePath(folder.toString()))) {
            *error = u"cannot make the data folder %1"_s.arg(config.dataFolder);
            return false;
        }
    ServerDatabase database(config.database);
    if (!OpenServerDatabase(database, error))
        return false;
    QSqlDatabase connection = database.Connection();
    TableStore store(connection);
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
    if (!hash || !id || !transaction.Commit()) {
        *error = u"the operator could not be written"_s;
        return false;
    }
    return true;
}

} // namespace kestrane::projectserver
