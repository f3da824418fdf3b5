/// Every table's operations on the database, on the protocol's own table and column names and with every
/// value bound: nothing of a request reaches a statement's text.
#pragma once

#include "records/server_protocol.h"

#include <QSqlDatabase>
#include <QVariantList>

class QSqlQuery;

#include <optional>

namespace kestrane::projectserver {

/// A restriction that the server adds to a request's own conditions: SQL of the server's own making,
/// with `?` for each of its values.
struct SqlScope {
    QString where;
    QVariantList values;

    static SqlScope All() { return {}; }
    static SqlScope None() { return {QStringLiteral("1 = 0"), {}}; }
    bool IsAll() const { return where.isEmpty(); }
    /// The rows within both scopes.
    SqlScope And(const SqlScope& other) const;
};

/// What a statement gave; `error` tells a taken unique value from other failures.
enum class StoreError : int { None, Duplicate, NoSpace, Failed };

template <typename T>
struct Stored {
    std::optional<T> value;
    StoreError error = StoreError::None;
    explicit operator bool() const { return value.has_value(); }
};

class TableStore {
public:
    explicit TableStore(QSqlDatabase database) : database_(std::move(database)) {}

    /// The rows that match the query within the scope; hidden columns only with `withHidden`.
    Stored<std::vector<protocol::Row>> Select(const protocol::TableSpec& table, const protocol::Query& query,
                                              const SqlScope& scope = {}, bool withHidden = false);
    std::optional<protocol::Row> ReadById(const protocol::TableSpec& table, qint64 id,
                                          bool withHidden = false);
    Stored<qint64> Count(const protocol::TableSpec& table, const protocol::Query& query,
                         const SqlScope& scope = {});
    /// The new row's ID. A row that names its ID keeps it (a restore).
    Stored<qint64> Insert(const protocol::TableSpec& table, const protocol::Row& row);
    /// Writes the row's columns but ID into the row of that ID; the count of rows changed.
    Stored<qint64> Update(const protocol::TableSpec& table, qint64 id, const protocol::Row& row);
    Stored<qint64> Delete(const protocol::TableSpec& table, const protocol::Query& query,
                          const SqlScope& scope = {});
    Stored<qint64> DeleteById(const protocol::TableSpec& table, qint64 id);
    /// After rows were inserted under their own IDs: new IDs continue above the largest.
    bool ContinueIds(const protocol::TableSpec& table);

    QSqlDatabase& Database() { return database_; }
    /// Whether a statement failed because the disk is full.
    bool RanOutOfSpace() const { return ranOutOfSpace_; }

private:
    template <typename T>
    Stored<T> Failure(const QSqlQuery& query);

    QSqlDatabase database_;
    bool ranOutOfSpace_ = false;
};

/// A query of one equality.
protocol::Query WhereEquals(const protocol::TableSpec& table, QStringView column, const QJsonValue& value);

} // namespace kestrane::projectserver
