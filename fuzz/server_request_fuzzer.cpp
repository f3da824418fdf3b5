// A request's DATA as the project server reads it: the first byte picks the table and whether the rest is a
// query, the GET form's condition text, a row or an answer. Whatever reads names only the table's own
// visible columns, and a query that reads is read again the same from what it writes.
#include "records/server_protocol.h"
#include "support/fuzz_support.h"

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    kestrane::fuzz::SetUp();
    return 0;
}

namespace {

using namespace kestrane::protocol;

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

void CheckQuery(const TableSpec& table, const Query& query)
{
    for (const Condition& condition : query.conditions) {
        Check(condition.column >= 0 && condition.column < static_cast<int>(table.columns.size()));
        Check(table.columns[condition.column].access != ColumnAccess::Hidden);
        Check(FitsColumn(table.columns[condition.column], condition.value));
    }
    const Parsed<Query> again = DecodeQuery(table, EncodeQuery(table, query));
    Check(again && again.value->conditions.size() == query.conditions.size() &&
          again.value->order.size() == query.order.size() && again.value->limit == query.limit);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const TableSpec& table = GetTableSpec(static_cast<Table>(data[0] % kTableCount));
    const QByteArray rest(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    switch ((data[0] / kTableCount) % 4) {
    case 0:
        if (const Parsed<Query> query = DecodeQuery(table, rest))
            CheckQuery(table, *query.value);
        break;
    case 1:
        if (const Parsed<Query> query = DecodeConditionText(table, QString::fromUtf8(rest)))
            CheckQuery(table, *query.value);
        break;
    case 2:
        if (const Parsed<Row> row = DecodeRow(table, rest))
            for (auto it = row.value->begin(); it != row.value->end(); ++it)
                Check(FindColumn(table, it.key()) >= 0 &&
                      table.columns[FindColumn(table, it.key())].access == ColumnAccess::Open);
        break;
    default:
        DecodeAnswer(rest);
        break;
    }
    return 0;
}
