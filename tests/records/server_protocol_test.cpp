/*
 * Encodes and decodes what passes between client and server: command numbers, conditions, queries,
 * rows and answers. Round trips show that values survive, and lists of refused inputs show where
 * each decoder stops. The Worker table serves as the sample, since names and value kinds are
 * checked against a table's columns. Condition and query decoders return a Parsed, whose value is
 * read only after it has tested true.
 */
#include "records/server_protocol.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kestrane::protocol {
namespace {

const TableSpec& Worker()
{
    return GetTableSpec(Table::Worker);
}

TEST(ServerProtocol, RequestNumbersNameTheirTableAndOperation)
{
    // A command number is the table's base plus the number of the operation, so one integer names
    // both.
    EXPECT_EQ(EncodeTableCommand(Table::Team, TableOperation::ReadById), 60);
    const std::optional<TableRequest> keepAlive = DecodeTableCommand(161);
    ASSERT_TRUE(keepAlive);
    EXPECT_EQ(keepAlive->table, Table::Worker);
    EXPECT_EQ(keepAlive->operation, TableOperation::Select);
    // Each number must lead back to its own table, which would fail if the ranges of two tables
    // overlapped. Tables with base 0, such as Session, have no numbers and are passed over.
    for (int index = 0; index < kTableCount; ++index) {
        const TableSpec& spec = GetTableSpec(static_cast<Table>(index));
        for (int op = 0; op < kTableOperationCount && spec.base > 0; ++op) {
            const auto request = DecodeTableCommand(spec.base + op);
            ASSERT_TRUE(request) << spec.base + op;
            EXPECT_EQ(request->table, spec.table);
        }
    }
    EXPECT_FALSE(DecodeTableCommand(0));
    EXPECT_FALSE(DecodeTableCommand(7)) << "an agent command is no table's";
}

TEST(ServerProtocol, SessionTableIsNeverNamedByARequest)
{
    EXPECT_EQ(GetTableSpec(Table::Session).base, 0);
    EXPECT_LT(FindVisibleColumn(GetTableSpec(Table::Session), u"TOKEN_HASH"), 0);
    // The visible look-up answers below zero for this column although it exists, as the next check
    // shows. A request that names it is therefore refused like one with an unknown name.
    EXPECT_LT(FindVisibleColumn(Worker(), u"PW_HASH"), 0);
    EXPECT_GE(FindColumn(Worker(), u"PW_HASH"), 0);
}

TEST(ServerProtocol, ConditionTextReadsTheKeepAliveForm)
{
    const Parsed<Query> query = DecodeConditionText(Worker(), u"LOG_ID='test'");
    ASSERT_TRUE(query) << query.error.toStdString();
    ASSERT_EQ(query.value->conditions.size(), 1u);
    EXPECT_EQ(Worker().columns[query.value->conditions[0].column].name, u"LOG_ID");
    EXPECT_EQ(query.value->conditions[0].value.toString(), u"test"_s);

    // This covers a negative number, blanks around the operator and a lower-case "and", all of
    // which belong to the accepted form.
    const Parsed<Query> two = DecodeConditionText(Worker(), u"SECT_ID=-3 and NUM >= 2");
    ASSERT_TRUE(two) << two.error.toStdString();
    ASSERT_EQ(two.value->conditions.size(), 2u);
    EXPECT_EQ(two.value->conditions[0].value.toInteger(), -3);
    EXPECT_EQ(two.value->conditions[1].op, ConditionOperator::GreaterEqual);
}

TEST(ServerProtocol, ConditionTextRefusesAnythingBeyondItsForm)
{
    // Besides further SQL, comments and brackets, the list holds near misses: a column name in
    // lower case, a quoted value for a number column and a bare one for a text column, a number
    // too large for 32 bits, an unclosed quote, and AND without blanks around it.
    const QStringView refused[] = {
        u"LOG_ID='x' OR '1'='1'",
        u"NOSUCH='x'",
        u"LOG_ID='x'; DELETE FROM WORKER",
        u"LOG_ID='x' -- c",
        u"LOG_ID='x' /* c */",
        u"LOG_ID='x''y'",
        u"(LOG_ID='x')",
        u"log_id='x'",
        u"PW_HASH='x'",
        u"NUM='2'",
        u"LOG_ID=2",
        u"LOG_ID='x' AND",
        u"NUM=99999999999",
        u"LOG_ID=~'x'",
        u"LOG_ID='x",
        u"LOG_ID='x'ANDNUM=1",
    };
    for (QStringView text : refused)
        EXPECT_FALSE(DecodeConditionText(Worker(), text)) << text.toString().toStdString();
}

TEST(ServerProtocol, QueryTravelsAsJsonAndBack)
{
    Query query;
    // A condition holds the column's position while the JSON carries its name, so both directions
    // need the same table spec.
    query.conditions.push_back({FindColumn(Worker(), u"LOG_ID"), ConditionOperator::EqualNoCase, u"Kim"_s});
    query.conditions.push_back({FindColumn(Worker(), u"CHK_TIME"), ConditionOperator::Greater, 1.7e9});
    query.order.push_back({FindColumn(Worker(), u"ID"), true});
    query.limit = 10;
    const Parsed<Query> back = DecodeQuery(Worker(), EncodeQuery(Worker(), query));
    ASSERT_TRUE(back) << back.error.toStdString();
    ASSERT_EQ(back.value->conditions.size(), 2u);
    EXPECT_EQ(back.value->conditions[0].op, ConditionOperator::EqualNoCase);
    EXPECT_EQ(back.value->conditions[1].value.toDouble(), 1.7e9);
    ASSERT_EQ(back.value->order.size(), 1u);
    EXPECT_TRUE(back.value->order[0].descending);
    EXPECT_EQ(back.value->limit, 10);
}

TEST(ServerProtocol, QueryRefusesWhatTheTableDoesNotHold)
{
    // The entries cover unknown and hidden columns, unknown operators and directions, values of
    // the wrong kind such as 1.5 for a whole number, limits out of range, and a wrong JSON shape.
    // An unknown key like "sql" is refused too, not passed over.
    const char* refused[] = {
        R"({"where":[["NOSUCH","=",1]]})",
        R"({"where":[["ID","LIKE",1]]})",
        R"({"where":[["ID","=","1 OR 1=1"]]})",
        R"({"where":[["PW_HASH","=","x"]]})",
        R"({"where":[["NUM","=~","x"]]})",
        R"({"where":"ID=1"})",
        R"({"order":[["ID; DROP","ASC"]]})",
        R"({"order":[["ID","SIDEWAYS"]]})",
        R"({"limit":-1})",
        R"({"limit":1000001})",
        R"({"where":[],"sql":"x"})",
        R"([1,2])",
        R"({"where":[["ID","=",1.5]]})",
        "not json",
    };
    for (const char* data : refused)
        EXPECT_FALSE(DecodeQuery(Worker(), data)) << data;
    EXPECT_TRUE(DecodeQuery(Worker(), {})) << "no DATA selects every row";
}

TEST(ServerProtocol, RowsTakeOnlyOpenColumnsOfFittingKind)
{
    EXPECT_TRUE(DecodeRow(Worker(), R"({"ID":3,"NAME":"홍길동","EMAIL":"a@b"})"));
    EXPECT_FALSE(DecodeRow(Worker(), R"({"PW_HASH":"x"})"));
    // CHK_TIME may be used in a condition, as in the query above, but a row sent by a client may
    // not set it.
    EXPECT_FALSE(DecodeRow(Worker(), R"({"CHK_TIME":5})")) << "the server keeps it";
    EXPECT_FALSE(DecodeRow(Worker(), R"({"NAME":3})"));
    // Column names are matched with their case, so "name" does not stand for NAME.
    EXPECT_FALSE(DecodeRow(Worker(), R"({"name":"x"})"));
}

TEST(ServerProtocol, AnswersTravelWithTheirErrorOrRows)
{
    Answer good;
    good.rows.push_back(Row{{u"ID"_s, 7}, {u"NAME"_s, u"김"_s}});
    // Four billion is beyond a signed 32-bit integer, so the id comes back unchanged only if it is
    // kept wider all the way.
    good.id = 4'000'000'000LL;
    good.text = u"3.25"_s;
    const Answer back = DecodeAnswer(EncodeAnswer(good));
    ASSERT_TRUE(back.IsOk());
    ASSERT_EQ(back.rows.size(), 1u);
    EXPECT_EQ(RowInteger(back.rows[0], u"ID"), 7);
    EXPECT_EQ(back.id, 4'000'000'000LL);
    EXPECT_EQ(back.text, u"3.25"_s);

    const Answer bad = DecodeAnswer(EncodeAnswer(Answer::Failure(ServerError::InUseElsewhere)));
    EXPECT_EQ(bad.error, ServerError::InUseElsewhere);
    // Text that is no JSON, such as a web page, still gives an Answer, with BadRequest as its
    // error, so a caller has one place to look for failures.
    EXPECT_EQ(DecodeAnswer("<html>").error, ServerError::BadRequest);
}

} // namespace
} // namespace kestrane::protocol
