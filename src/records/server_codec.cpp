#include "records/server_protocol.h"

#include <QJsonDocument>

#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace kestrane::protocol {

namespace {

struct OperatorName {
    ConditionOperator op;
    QStringView text;
};

// Longest first, so that the condition text's reader takes "<=" before "<".
constexpr std::array<OperatorName, 7> kOperators = {{
    {ConditionOperator::LessEqual, u"<="},
    {ConditionOperator::GreaterEqual, u">="},
    {ConditionOperator::NotEqual, u"<>"},
    {ConditionOperator::EqualNoCase, u"=~"},
    {ConditionOperator::Equal, u"="},
    {ConditionOperator::Less, u"<"},
    {ConditionOperator::Greater, u">"},
}};

constexpr QStringView kAscending = u"ASC";
constexpr QStringView kDescending = u"DESC";
constexpr QStringView kAnd = u"AND";
// The most conditions one query may hold: far beyond any select of the program.
constexpr std::size_t kMaxConditions = 64;

std::optional<ConditionOperator> FindOperator(QStringView text)
{
    for (const OperatorName& entry : kOperators)
        if (entry.text == text)
            return entry.op;
    return std::nullopt;
}

bool IsIntegral(double value)
{
    return std::isfinite(value) && std::trunc(value) == value && std::abs(value) < 9.007199254740992e15;
}

template <typename T>
Parsed<T> Refuse(const QString& error)
{
    return Parsed<T>{std::nullopt, error};
}

std::optional<QJsonDocument> ReadJson(const QByteArray& data)
{
    QJsonParseError error;
    QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    return document;
}

QString ReadConditions(const TableSpec& table, const QJsonValue& where, Query& query)
{
    if (where.isUndefined())
        return {};
    if (!where.isArray() || static_cast<std::size_t>(where.toArray().size()) > kMaxConditions)
        return u"conditions are a list"_s;
    for (const QJsonValue& item : where.toArray()) {
        const QJsonArray triple = item.toArray();
        if (triple.size() != 3 || !triple[0].isString() || !triple[1].isString())
            return u"a condition is [column, operator, value]"_s;
        const int column = FindVisibleColumn(table, triple[0].toString());
        if (column < 0)
            return u"no column %1 in %2"_s.arg(triple[0].toString(), table.name);
        const std::optional<ConditionOperator> op = FindOperator(triple[1].toString());
        if (!op)
            return u"no operator %1"_s.arg(triple[1].toString());
        if (!FitsColumn(table.columns[column], triple[2]))
            return u"a value that does not fit %1"_s.arg(table.columns[column].name);
        if (*op == ConditionOperator::EqualNoCase && table.columns[column].type != ColumnType::Text)
            return u"=~ compares texts only"_s;
        query.conditions.push_back({column, *op, triple[2]});
    }
    return {};
}

QString ReadOrder(const TableSpec& table, const QJsonValue& order, Query& query)
{
    if (order.isUndefined())
        return {};
    if (!order.isArray() || static_cast<std::size_t>(order.toArray().size()) > kMaxConditions)
        return u"an order is a list"_s;
    for (const QJsonValue& item : order.toArray()) {
        const QJsonArray pair = item.toArray();
        const int column = pair.size() == 2 ? FindVisibleColumn(table, pair[0].toString()) : -1;
        const QString direction = pair.size() == 2 ? pair[1].toString() : QString();
        if (column < 0 || (direction != kAscending && direction != kDescending))
            return u"an order is [column, ASC or DESC]"_s;
        query.order.push_back({column, direction == kDescending});
    }
    return {};
}

} // namespace

QStringView GetOperatorText(ConditionOperator op)
{
    for (const OperatorName& entry : kOperators)
        if (entry.op == op)
            return entry.text;
    Q_UNREACHABLE();
    return u"=";
}

bool FitsColumn(const ColumnSpec& column, const QJsonValue& value)
{
    switch (column.type) {
    case ColumnType::Text:
        return value.isString();
    case ColumnType::Real:
        return value.isDouble() && std::isfinite(value.toDouble());
    case ColumnType::Integer:
        return value.isDouble() && IsIntegral(value.toDouble()) && std::abs(value.toDouble()) <= 2147483647.0;
    case ColumnType::BigInt:
        return value.isDouble() && IsIntegral(value.toDouble());
    }
    return false;
}

QByteArray EncodeQuery(const TableSpec& table, const Query& query)
{
    QJsonArray where;
    for (const Condition& condition : query.conditions)
        where.append(QJsonArray{table.columns[condition.column].name.toString(),
                                GetOperatorText(condition.op).toString(), condition.value});
    QJsonArray order;
    for (const OrderBy& entry : query.order)
        order.append(QJsonArray{table.columns[entry.column].name.toString(),
                                (entry.descending ? kDescending : kAscending).toString()});
    QJsonObject object{{u"where"_s, where}};
    if (!order.isEmpty())
        object.insert(u"order"_s, order);
    if (query.limit > 0)
        object.insert(u"limit"_s, query.limit);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

Parsed<Query> DecodeQuery(const TableSpec& table, const QByteArray& data)
{
    Query query;
    if (data.trimmed().isEmpty())
        return {query, {}};
    const std::optional<QJsonDocument> document = ReadJson(data);
    if (!document || !document->isObject())
        return Refuse<Query>(u"DATA is no JSON object"_s);
    const QJsonObject object = document->object();
    for (const QString& key : object.keys())
        if (key != u"where"_s && key != u"order"_s && key != u"limit"_s)
            return Refuse<Query>(u"a query holds no %1"_s.arg(key));
    if (QString error = ReadConditions(table, object.value(u"where"_s), query); !error.isEmpty())
        return Refuse<Query>(error);
    if (QString error = ReadOrder(table, object.value(u"order"_s), query); !error.isEmpty())
        return Refuse<Query>(error);
    const QJsonValue limit = object.value(u"limit"_s);
    if (!limit.isUndefined()) {
        if (!limit.isDouble() || !IsIntegral(limit.toDouble()) || limit.toDouble() < 0 ||
            limit.toDouble() > kMaxQueryLimit)
            return Refuse<Query>(u"a limit is a count up to %1"_s.arg(kMaxQueryLimit));
        query.limit = limit.toInt();
    }
    return {query, {}};
}

namespace {

/// Reads the GET form's conditions one token at a time; every character must belong to the form.
class ConditionTextReader {
public:
    ConditionTextReader(const TableSpec& table, QStringView text) : table_(table), text_(text) {}

    Parsed<Query> Read()
    {
        Query query;
        SkipSpaces();
        if (AtEnd())
            return {query, {}};
        while (true) {
            if (query.conditions.size() >= kMaxConditions)
                return Refuse<Query>(u"too many conditions"_s);
            std::optional<Condition> condition = ReadCondition();
            if (!condition)
                return Refuse<Query>(error_);
            query.conditions.push_back(*condition);
            SkipSpaces();
            if (AtEnd())
                return {query, {}};
            if (!ReadWord(kAnd) || !SkipSpaces())
                return Refuse<Query>(u"conditions are joined by AND"_s);
        }
    }

private:
    bool AtEnd() const { return at_ >= text_.size(); }
    QChar Peek() const { return AtEnd() ? QChar() : text_[at_]; }

    bool SkipSpaces()
    {
        const qsizetype start = at_;
        while (!AtEnd() && Peek() == u' ')
            ++at_;
        return at_ > start;
    }

    bool ReadWord(QStringView word)
    {
        if (text_.sliced(at_).startsWith(word, Qt::CaseInsensitive)) {
            at_ += word.size();
            return true;
        }
        return false;
    }

    QString ReadName()
    {
        const qsizetype start = at_;
        while (!AtEnd() && Peek().unicode() < 128 && (Peek().isUpper() || Peek().isDigit() || Peek() == u'_'))
            ++at_;
        return text_.sliced(start, at_ - start).toString();
    }

    std::optional<ConditionOperator> ReadOperator()
    {
        for (const OperatorName& entry : kOperators)
            if (entry.op != ConditionOperator::EqualNoCase && text_.sliced(at_).startsWith(entry.text)) {
                at_ += entry.text.size();
                return entry.op;
            }
        return std::nullopt;
    }

    std::optional<QJsonValue> ReadValue(const ColumnSpec& column)
    {
        if (Peek() == u'\'') {
            const qsizetype close = text_.indexOf(u'\'', at_ + 1);
            if (close < 0 || column.type != ColumnType::Text)
                return std::nullopt;
            QJsonValue value = text_.sliced(at_ + 1, close - at_ - 1).toString();
            at_ = close + 1;
            return value;
        }
        const qsizetype start = at_;
        if (Peek() == u'-')
            ++at_;
        while (!AtEnd() && Peek().unicode() < 128 && Peek().isDigit())
            ++at_;
        bool ok = false;
        const qlonglong number = text_.sliced(start, at_ - start).toLongLong(&ok);
        if (!ok || column.type == ColumnType::Text)
            return std::nullopt;
        QJsonValue value = static_cast<double>(number);
        return FitsColumn(column, value) ? std::optional(value) : std::nullopt;
    }

    std::optional<Condition> ReadCondition()
    {
        const QString name = ReadName();
        const int column = FindVisibleColumn(table_, name);
        if (column < 0) {
            error_ = u"no column %1 in %2"_s.arg(name, table_.name);
            return std::nullopt;
        }
        SkipSpaces();
        const std::optional<ConditionOperator> op = ReadOperator();
        SkipSpaces();
        std::optional<QJsonValue> value = op ? ReadValue(table_.columns[column]) : std::nullopt;
        if (!value) {
            error_ = u"a condition is COLUMN='text' or COLUMN=number"_s;
            return std::nullopt;
        }
        return Condition{column, *op, *value};
    }

    const TableSpec& table_;
    QStringView text_;
    qsizetype at_ = 0;
    QString error_;
};

} // namespace

Parsed<Query> DecodeConditionText(const TableSpec& table, QStringView text)
{
    return ConditionTextReader(table, text).Read();
}

Parsed<Row> DecodeRow(const TableSpec& table, const QByteArray& data)
{
    const std::optional<QJsonDocument> document = ReadJson(data);
    if (!document || !document->isObject())
        return Refuse<Row>(u"DATA is no JSON object"_s);
    const Row row = document->object();
    for (auto it = row.begin(); it != row.end(); ++it) {
        const int column = FindColumn(table, it.key());
        if (column < 0 || table.columns[column].access != ColumnAccess::Open)
            return Refuse<Row>(u"no column %1 to write in %2"_s.arg(it.key(), table.name));
        if (!FitsColumn(table.columns[column], it.value()))
            return Refuse<Row>(u"a value that does not fit %1"_s.arg(it.key()));
    }
    return {row, {}};
}

qint64 RowInteger(const Row& row, QStringView column, qint64 fallback)
{
    const QJsonValue value = row.value(column);
    return value.isDouble() && IsIntegral(value.toDouble()) ? static_cast<qint64>(value.toDouble())
                                                            : fallback;
}

QString RowText(const Row& row, QStringView column)
{
    return row.value(column).toString();
}

Answer Answer::Failure(ServerError error, const QString& message)
{
    Answer answer;
    answer.error = error;
    answer.message = message.isEmpty() ? GetServerErrorText(error) : message;
    return answer;
}

QString GetServerErrorText(ServerError error)
{
    switch (error) {
    case ServerError::None:
        return u"ok"_s;
    case ServerError::BadRequest:
        return u"the request does not read"_s;
    case ServerError::UnknownCommand:
        return u"no such command"_s;
    case ServerError::WrongDatabase:
        return u"another database"_s;
    case ServerError::NotLoggedIn:
        return u"not logged in"_s;
    case ServerError::LoginFailed:
        return u"wrong login ID or password"_s;
    case ServerError::InUseElsewhere:
        return u"the account is in use elsewhere"_s;
    case ServerError::Forbidden:
        return u"not allowed"_s;
    case ServerError::NotFound:
        return u"not found"_s;
    case ServerError::Duplicate:
        return u"already taken"_s;
    case ServerError::TooLarge:
        return u"too large"_s;
    case ServerError::InUse:
        return u"still holds drawings"_s;
    case ServerError::BadPath:
        return u"a path outside the store"_s;
    case ServerError::Limit:
        return u"the company's limit is reached"_s;
    case ServerError::Internal:
        return u"the server failed"_s;
    case ServerError::NoPeer:
        return u"the other server does not answer"_s;
    case ServerError::NoSpace:
        return u"the server's disk is full"_s;
    case ServerError::Busy:
        return u"the server is busy, try again"_s;
    case ServerError::LoginLocked:
        return u"too many wrong passwords, try again later"_s;
    }
    return {};
}

QByteArray EncodeAnswer(const Answer& answer)
{
    QJsonObject object{{u"ok"_s, answer.IsOk()}};
    if (!answer.IsOk()) {
        object.insert(u"error"_s, static_cast<int>(answer.error));
        object.insert(u"message"_s, answer.message);
        if (answer.id != 0)
            object.insert(u"id"_s, static_cast<double>(answer.id));
        if (!answer.text.isEmpty())
            object.insert(u"text"_s, answer.text);
        return QJsonDocument(object).toJson(QJsonDocument::Compact);
    }
    QJsonArray rows;
    for (const Row& row : answer.rows)
        rows.append(row);
    object.insert(u"rows"_s, rows);
    object.insert(u"id"_s, static_cast<double>(answer.id));
    if (!answer.text.isEmpty())
        object.insert(u"text"_s, answer.text);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

Answer DecodeAnswer(const QByteArray& bytes)
{
    const std::optional<QJsonDocument> document = ReadJson(bytes);
    if (!document || !document->isObject() || !document->object().value(u"ok"_s).isBool())
        return Answer::Failure(ServerError::BadRequest, u"the answer does not read"_s);
    const QJsonObject object = document->object();
    if (!object.value(u"ok"_s).toBool()) {
        const int code = object.value(u"error"_s).toInt(static_cast<int>(ServerError::Internal));
        const bool known = code > 0 && code <= static_cast<int>(kLastServerError);
        Answer failure = Answer::Failure(known ? static_cast<ServerError>(code) : ServerError::Internal,
                                         object.value(u"message"_s).toString());
        failure.id = RowInteger(object, u"id");
        failure.text = object.value(u"text"_s).toString();
        return failure;
    }
    Answer answer;
    for (const QJsonValue& row : object.value(u"rows"_s).toArray())
        answer.rows.push_back(row.toObject());
    answer.id = RowInteger(object, u"id");
    answer.text = object.value(u"text"_s).toString();
    return answer;
}

} // namespace kestrane::protocol
