/*
 * Turns table specs, queries and scopes into SQL for SQLite and PostgreSQL, and result rows back
 * into the protocol's JSON rows. Column and table names come from the spec, while values travel
 * beside the text as a list whose order must match the question marks. MakeWhere builds that pair
 * for reading, counting and deleting, and Execute binds it. A statement that fails goes through
 * Failure, which sorts the error and remembers a full disk for as long as the store lives.
 */
#include "projectserver/table_store.h"

#include "projectserver/server_database.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;
using namespace kestrane::protocol;

namespace kestrane::projectserver {

namespace {

// SQLite's and PostgreSQL's codes for a unique value that is taken.
constexpr QStringView kSqliteUniqueCodes[] = {u"2067", u"1555", u"19"};
constexpr QStringView kPostgresUniqueCode = u"23505";

// A taken unique value is an answer for the caller and is not logged; every other failure is
// logged with the database's text.
StoreError ErrorOf(const QSqlQuery& query)
{
    const QString code = query.lastError().nativeErrorCode();
    const bool unique = code == kPostgresUniqueCode ||
                        std::ranges::any_of(kSqliteUniqueCodes, [&](QStringView c) { return code == c; });
    if (unique)
        return StoreError::Duplicate;
    qWarning("project server: %s", qPrintable(query.lastError().text()));
    return IsNoSpace(query.lastError()) ? StoreError::NoSpace : StoreError::Failed;
}

// RowReading numbers its fields by the same walk and the same test for hidden columns, so a change
// here must be made there too, or values land under the wrong names.
QString ColumnList(const TableSpec& table, bool withHidden)
{
    QStringList names;
    for (const ColumnSpec& column : table.columns)
        if (withHidden || column.access != ColumnAccess::Hidden)
            names.append(column.name.toString());
    return names.join(u", ");
}

// The column's type decides, not the value's: in an integer column 2.7 becomes 2 and the text "5"
// becomes 0. Integers pass through a double, which is exact up to 2^53.
QVariant ToSql(const ColumnSpec& column, const QJsonValue& value)
{
    switch (column.type) {
    case ColumnType::Text:
        return value.toString();
    case ColumnType::Real:
        return value.toDouble();
    case ColumnType::Integer:
    case ColumnType::BigInt:
        return static_cast<qlonglong>(value.toDouble());
    }
    return {};
}

// A NULL in the database reads as 0 or as empty text, so a row cannot tell the two apart.
QJsonValue FromSql(const ColumnSpec& column, const QVariant& value)
{
    switch (column.type) {
    case ColumnType::Text:
        return value.toString();
    case ColumnType::Real:
        return value.toDouble();
    case ColumnType::Integer:
    case ColumnType::BigInt:
        return static_cast<double>(value.toLongLong());
    }
    return {};
}

// The condition's column is an index into the table's columns and must be valid. SQLite's built-in
// LOWER folds ASCII letters only, so there "É" and "é" stay different.
QString ConditionSql(const TableSpec& table, const Condition& condition)
{
    const QString name = table.columns[condition.column].name.toString();
    if (condition.op == ConditionOperator::EqualNoCase)
        return u"LOWER(%1) = LOWER(?)"_s.arg(name);
    return u"%1 %2 ?"_s.arg(name, GetOperatorText(condition.op));
}

/// The WHERE clause of a query within a scope, and its values in order.
struct WhereClause {
    QString text;
    QVariantList values;
};

// With no conditions and the scope All the text is empty, and the statement applies to the whole
// table.
WhereClause MakeWhere(const TableSpec& table, const Query& query, const SqlScope& scope)
{
    WhereClause clause;
    QStringList parts;
    for (const Condition& condition : query.conditions) {
        parts.append(ConditionSql(table, condition));
        clause.values.append(ToSql(table.columns[condition.column], condition.value));
    }
    // The brackets keep an OR inside the scope from widening the result: A = ? AND (B = ? OR C =
    // ?). The scope's values follow the conditions' values, as its marks do.
    if (!scope.IsAll()) {
        parts.append(u'(' + scope.where + u')');
        clause.values.append(scope.values);
    }
    if (!parts.isEmpty())
        clause.text = u" WHERE "_s + parts.join(u" AND "_s);
    return clause;
}

// Without an order of its own a query is sorted by ID, so that the rows which a LIMIT keeps are
// the same each time.
QString OrderSql(const TableSpec& table, const Query& query)
{
    QStringList parts;
    for (const OrderBy& order : query.order)
        parts.append(table.columns[order.column].name.toString() +
                     (order.descending ? u" DESC"_s : u" ASC"_s));
    return parts.isEmpty() ? u" ORDER BY ID"_s : u" ORDER BY "_s + parts.join(u", "_s);
}

// Values are bound by position, one for each mark in the statement.
bool Execute(QSqlQuery& query, const QString& statement, const QVariantList& values)
{
    if (!query.prepare(statement))
        return false;
    for (const QVariant& value : values)
        query.addBindValue(value);
    return query.exec();
}

/// How a select's fields become a row: each field's column and name, in the order of the names. A row
/// takes its keys sorted, so that each one is appended rather than moved in among the others.
struct RowReading {
    struct Field {
        int index;
        // Points into the table's spec, which must outlive this reading.
        const ColumnSpec* column;
        QString name;
    };
    std::vector<Field> fields;

    RowReading(const TableSpec& table, bool withHidden)
    {
        // The index is the field's place in the select list, counted before the sort. With NUM, ID
        // selected, the sorted fields are ID at index 1 and NUM at index 0.
        int index = 0;
        for (const ColumnSpec& column : table.columns)
            if (withHidden || column.access != ColumnAccess::Hidden)
                fields.push_back({index++, &column, column.name.toString()});
        std::ranges::sort(fields, {}, &Field::name);
    }

    Row Read(const QSqlQuery& query) const
    {
        Row row;
        for (const Field& field : fields)
            row.insert(field.name, FromSql(*field.column, query.value(field.index)));
        return row;
    }
};

} // namespace

template <typename T>
Stored<T> TableStore::Failure(const QSqlQuery& query)
{
    const StoreError error = ErrorOf(query);
    // Once set, the mark stays through later statements, so a caller can ask once after a series
    // of them.
    ranOutOfSpace_ = ranOutOfSpace_ || error == StoreError::NoSpace;
    return {std::nullopt, error};
}

SqlScope SqlScope::And(const SqlScope& other) const
{
    if (IsAll())
        return other;
    if (other.IsAll())
        return *this;
    // Each side is bracketed, and the values are joined in the order of the marks. An All scope is
    // dropped above, as its empty text would leave "()" in the statement.
    return {u"(%1) AND (%2)"_s.arg(where, other.where), values + other.values};
}

Stored<std::vector<Row>> TableStore::Select(const TableSpec& table, const Query& query, const SqlScope& scope,
                                            bool withHidden)
{
    const WhereClause where = MakeWhere(table, query, scope);
    QString statement = u"SELECT %1 FROM %2"_s.arg(ColumnList(table, withHidden), table.name) + where.text +
                        OrderSql(table, query);
    // A limit of zero or less means the largest one; a positive limit is used as it stands.
    const int limit = query.limit > 0 ? query.limit : kMaxQueryLimit;
    statement += u" LIMIT %1"_s.arg(limit);
    QSqlQuery sql(database_);
    // Must be set before the query runs; it spares the driver from caching rows that are read
    // once.
    sql.setForwardOnly(true);
    if (!Execute(sql, statement, where.values))
        return Failure<std::vector<Row>>(sql);
    const RowReading reading(table, withHidden);
    std::vector<Row> rows;
    while (sql.next())
        rows.push_back(reading.Read(sql));
    return {std::move(rows)};
}

// Gives nothing both for a missing row and for a failed read.
std::optional<Row> TableStore::ReadById(const TableSpec& table, qint64 id, bool withHidden)
{
    const Stored<std::vector<Row>> rows =
        Select(table, WhereEquals(table, u"ID", static_cast<double>(id)), {}, withHidden);
    if (!rows || rows.value->empty())
        return std::nullopt;
    return rows.value->front();
}

// The query's limit and order are ignored, so this is the full number of matches even when Select
// would return fewer.
Stored<qint64> TableStore::Count(const TableSpec& table, const Query& query, const SqlScope& scope)
{
    const WhereClause where = MakeWhere(table, query, scope);
    QSqlQuery sql(database_);
    if (!Execute(sql, u"SELECT COUNT(*) FROM %1"_s.arg(table.name) + where.text, where.values) || !sql.next())
        return Failure<qint64>(sql);
    return {sql.value(0).toLongLong()};
}

Stored<qint64> TableStore::Insert(const TableSpec& table, const Row& row)
{
    QStringList names;
    QStringList marks;
    QVariantList values;
    for (const ColumnSpec& column : table.columns) {
        const QJsonValue value = row.value(column.name);
        // A column that the row leaves out takes the database's default. An ID of 0 is left out as
        // well and a new one is assigned, while an ID of 17 is written as 17.
        if (value.isUndefined() || (column.name == u"ID" && value.toDouble() <= 0))
            continue;
        names.append(column.name.toString());
        marks.append(u"?"_s);
        values.append(ToSql(column, value));
    }
    // Both databases answer the new ID of the row they made.
    const QString statement = names.isEmpty()
                                  ? u"INSERT INTO %1 DEFAULT VALUES RETURNING ID"_s.arg(table.name)
                                  : u"INSERT INTO %1 (%2) VALUES (%3) RETURNING ID"_s.arg(
                                        table.name, names.join(u", "_s), marks.join(u", "_s));
    QSqlQuery sql(database_);
    if (!Execute(sql, statement, values) || !sql.next())
        return Failure<qint64>(sql);
    return {sql.value(0).toLongLong()};
}

Stored<qint64> TableStore::Update(const TableSpec& table, qint64 id, const Row& row)
{
    QStringList sets;
    QVariantList values;
    for (const ColumnSpec& column : table.columns) {
        const QJsonValue value = row.value(column.name);
        if (value.isUndefined() || column.name == u"ID")
            continue;
        sets.append(column.name.toString() + u" = ?"_s);
        values.append(ToSql(column, value));
    }
    // A row with nothing to write succeeds with 0, since an empty SET is no valid SQL. An ID that
    // matches no row also gives 0.
    if (sets.isEmpty())
        return {0};
    // The ID is bound last because its mark follows those of the SET list.
    values.append(id);
    QSqlQuery sql(database_);
    if (!Execute(sql, u"UPDATE %1 SET %2 WHERE ID = ?"_s.arg(table.name, sets.join(u", "_s)), values))
        return Failure<qint64>(sql);
    return {sql.numRowsAffected()};
}

// Order and limit play no part: every row that the conditions and the scope match is deleted.
Stored<qint64> TableStore::Delete(const TableSpec& table, const Query& query, const SqlScope& scope)
{
    const WhereClause where = MakeWhere(table, query, scope);
    QSqlQuery sql(database_);
    if (!Execute(sql, u"DELETE FROM %1"_s.arg(table.name) + where.text, where.values))
        return Failure<qint64>(sql);
    return {sql.numRowsAffected()};
}

// Applies no scope; a caller that has one uses Delete.
Stored<qint64> TableStore::DeleteById(const TableSpec& table, qint64 id)
{
    return Delete(table, WhereEquals(table, u"ID", static_cast<double>(id)));
}

bool TableStore::ContinueIds(const TableSpec& table)
{
    if (database_.driverName() != u"QPSQL"_s)
        return true; // SQLite takes the next ID above the largest by itself
    QSqlQuery sql(database_);
    // The false makes the next ID the given number itself: 42 after a largest ID of 41, and 1 for
    // an empty table. The names are in lower case because PostgreSQL folds unquoted names that
    // way.
    return sql.exec(
        u"SELECT setval(pg_get_serial_sequence('%1', 'id'), COALESCE(MAX(ID), 0) + 1, false) FROM %1"_s.arg(
            table.name.toString().toLower()));
}

// The column must be one of the table's, because the index found here is later used unchecked to
// look up its name and type.
Query WhereEquals(const TableSpec& table, QStringView column, const QJsonValue& value)
{
    Query query;
    query.conditions.push_back({FindColumn(table, column), ConditionOperator::Equal, value});
    Q_ASSERT_X(query.conditions.back().column >= 0, "WhereEquals", "a column of the table");
    return query;
}

} // namespace kestrane::projectserver
