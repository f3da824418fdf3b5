/*
 * Checks which rows each kind of account may read and change through the agent: members, managers,
 * the operator and guests, over two companies. SetUp gives each company a site of its own and the
 * second one a building as well, so that requests can cross the border between them. A refusal is
 * judged by its error code and, where data could have been harmed, by reading the tables with Peek
 * or CountRows, which take no session. Rights often depend on what a site's row names, so several
 * tests change that row and repeat the request.
 */
#include "server_fixture.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;
using namespace kestrane::protocol;

namespace kestrane::projectserver::test {
namespace {

class AgentRights : public ServerWorld {
protected:
    void SetUp() override
    {
        ServerWorld::SetUp();
        // A skip inside the base class returns only from its own SetUp, so this one has to stop by
        // itself; otherwise it would insert rows into a server that was not set up.
        if (IsSkipped())
            return;
        site1_ = Insert(mgr01_, Table::Site,
                        {{u"NAME"_s, u"S1"_s}, {u"SECT_ID"_s, company1_}, {u"CLASS_HEAD"_s, 4}});
        site2_ = Insert(mgr02_, Table::Site, {{u"NAME"_s, u"S2"_s}, {u"SECT_ID"_s, company2_}});
        // Company 2's own building, used later as a parent that company 1 must not reach.
        building2_ = Insert(mgr02_, Table::Building, {{u"SITE_ID"_s, site2_}, {u"NAME"_s, u"201동"_s}});
    }

    // A filter of one condition: the outer array lists the conditions, and the inner one holds
    // column, operator and value.
    QJsonArray Where(const QString& column, const QJsonValue& value)
    {
        return QJsonArray{QJsonArray{column, u"="_s, value}};
    }

    std::vector<Row> Select(const QString& session, Table table, const QJsonObject& query = {})
    {
        const Answer answer = CallTable(session, table, TableOperation::Select, query);
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(answer.IsOk()) << answer.message.toStdString();
        return answer.rows;
    }

    qint64 site1_ = 0, site2_ = 0, building2_ = 0;
};

TEST_P(AgentRights, RefusedWritesChangeNothing)
{
    // Each case is one request that has to fail with exactly the given error. Forbidden stands for
    // a missing right, BadRequest for a column or value that is not accepted, and Duplicate and
    // InUse for a clash with rows that exist.
    const struct {
        const char* why;
        // Points at the fixture's session token, so each case picks its caller without copying the
        // text.
        QString* session;
        Table table;
        TableOperation operation;
        QJsonObject data;
        ServerError error;
    } cases[] = {
        {"own NUM",
         &mem01_,
         Table::Worker,
         TableOperation::Update,
         {{u"ID"_s, mem01Id_}, {u"NUM"_s, 2}},
         ServerError::Forbidden},
        {"own TEAM_ID",
         &mem01_,
         Table::Worker,
         TableOperation::Update,
         {{u"ID"_s, mem01Id_}, {u"TEAM_ID"_s, 0}},
         ServerError::Forbidden},
        {"own REG_END",
         &mem01_,
         Table::Worker,
         TableOperation::Update,
         {{u"ID"_s, mem01Id_}, {u"REG_END"_s, 1}},
         ServerError::Forbidden},
        {"own CHK_TIME",
         &mem01_,
         Table::Worker,
         TableOperation::Update,
         {{u"ID"_s, mem01Id_}, {u"CHK_TIME"_s, 1}},
         ServerError::BadRequest},
        {"a password hash",
         &mgr01_,
         Table::Worker,
         TableOperation::Update,
         {{u"ID"_s, mem01Id_}, {u"PW_HASH"_s, u"x"_s}},
         ServerError::BadRequest},
        {"another's row",
         &mem01_,
         Table::Worker,
         TableOperation::Update,
         {{u"ID"_s, mgr01Id_}, {u"NAME"_s, u"x"_s}},
         ServerError::Forbidden},
        {"a manager's REG_END",
         &mgr01_,
         Table::Worker,
         TableOperation::Update,
         {{u"ID"_s, mem01Id_}, {u"REG_END"_s, 1}},
         ServerError::Forbidden},
        {"a team",
         &mem01_,
         Table::Sector,
         TableOperation::Insert,
         {{u"NUM"_s, 2}, {u"SECT_ID"_s, company1_}},
         ServerError::Forbidden},
        {"a COMPANY row",
         &mem01_,
         Table::Company,
         TableOperation::Update,
         {{u"ID"_s, company1_}, {u"USE_MB"_s, 1}},
         ServerError::Forbidden},
        {"a manager's COMPANY row",
         &mgr01_,
         Table::Company,
         TableOperation::Update,
         {{u"ID"_s, company1_}, {u"USR_NUM"_s, 99}},
         ServerError::Forbidden},
        {"company 2's worker",
         &mgr01_,
         Table::Worker,
         TableOperation::Update,
         {{u"ID"_s, mem02Id_}, {u"NAME"_s, u"x"_s}},
         ServerError::Forbidden},
        {"company 2's site",
         &mgr01_,
         Table::Site,
         TableOperation::Update,
         {{u"ID"_s, site2_}, {u"NAME"_s, u"x"_s}},
         ServerError::Forbidden},
        {"an account into company 2",
         &mgr01_,
         Table::Worker,
         TableOperation::Insert,
         {{u"LOG_ID"_s, u"new01"_s}, {u"NUM"_s, 0}, {u"SECT_ID"_s, company2_}},
         ServerError::Forbidden},
        {"a manager made by a manager",
         &mgr01_,
         Table::Worker,
         TableOperation::Insert,
         {{u"LOG_ID"_s, u"new01"_s}, {u"NUM"_s, 2}, {u"SECT_ID"_s, company1_}},
         ServerError::Forbidden},
        {"an operator made by an operator",
         &admin_,
         Table::Worker,
         TableOperation::Insert,
         {{u"LOG_ID"_s, u"new01"_s}, {u"NUM"_s, 4}, {u"SECT_ID"_s, company1_}},
         ServerError::Forbidden},
        {"a taken login in other letters",
         &mgr01_,
         Table::Worker,
         TableOperation::Insert,
         {{u"LOG_ID"_s, u"MEM02"_s}, {u"NUM"_s, 0}, {u"SECT_ID"_s, company1_}},
         ServerError::Duplicate},
        {"a team number outside the company's",
         &mgr01_,
         Table::Sector,
         TableOperation::Insert,
         {{u"NUM"_s, 11}, {u"SECT_ID"_s, company1_}},
         ServerError::BadRequest},
        {"a team number taken",
         &mgr01_,
         Table::Sector,
         TableOperation::Insert,
         {{u"NUM"_s, 1}, {u"SECT_ID"_s, company1_}},
         ServerError::Duplicate},
        {"a team that has members",
         &mgr01_,
         Table::Sector,
         TableOperation::Delete,
         {{u"ID"_s, team1_}},
         ServerError::InUse},
        {"a login record",
         &mgr01_,
         Table::WorkerLog,
         TableOperation::Insert,
         {{u"WORKER_ID"_s, mem01Id_}},
         ServerError::Forbidden},
        {"a member's note on a log",
         &mem01_,
         Table::WorkerLog,
         TableOperation::DeleteWhere,
         {{u"where"_s, QJsonArray{QJsonArray{u"WORKER_ID"_s, u"="_s, mem01Id_}}}},
         ServerError::Forbidden},
        {"company 2's building",
         &mgr01_,
         Table::Building,
         TableOperation::Insert,
         {{u"SITE_ID"_s, site2_}, {u"NAME"_s, u"x"_s}},
         ServerError::Forbidden},
        {"a floor of company 2's building under one's own site",
         &mgr01_,
         Table::Floor,
         TableOperation::Insert,
         {{u"SITE_ID"_s, site1_}, {u"BLD_ID"_s, building2_}},
         ServerError::BadRequest},
        {"a column the table lacks",
         &mgr01_,
         Table::Worker,
         TableOperation::Update,
         {{u"ID"_s, mem01Id_}, {u"NAME; DROP TABLE WORKER"_s, u"x"_s}},
         ServerError::BadRequest},
        {"the session table",
         &admin_,
         Table::Session,
         TableOperation::Select,
         {},
         ServerError::UnknownCommand},
    };
    // Taken before the loop, since a refused request must leave the counts and the rows as they
    // were.
    const qint64 workers = CountRows(Table::Worker);
    const std::optional<Row> mem01 = Peek(Table::Worker, mem01Id_);
    const std::optional<Row> company = Peek(Table::Company, company1_);
    for (const auto& c : cases) {
        // Sessions are not encoded as a table command; 0 is sent instead and has to be answered as
        // unknown.
        const int command = c.table == Table::Session ? 0 : EncodeTableCommand(c.table, c.operation);
        EXPECT_EQ(Call(*c.session, command, c.data).error, c.error) << c.why;
    }
    EXPECT_EQ(CountRows(Table::Worker), workers);
    // Just the fixture's team: neither the inserts nor the deletion among the cases took effect.
    EXPECT_EQ(CountRows(Table::Sector), 1);
    EXPECT_EQ(CountRows(Table::Building), 1) << "company 2's own";
    EXPECT_EQ(CountRows(Table::Floor), 0);
    // Whole rows are compared, so a change in any column would show, not only in those the cases
    // tried to set.
    EXPECT_EQ(Peek(Table::Worker, mem01Id_), mem01);
    EXPECT_EQ(Peek(Table::Company, company1_), company);
}

TEST_P(AgentRights, OwnRowChangesOnlyItsOwnFields)
{
    // NAME and EMAIL are open to the account itself, unlike NUM, TEAM_ID and REG_END, which the
    // cases above refuse on the same row.
    EXPECT_TRUE(CallTable(mem01_, Table::Worker, TableOperation::Update,
                          {{u"ID"_s, mem01Id_}, {u"NAME"_s, u"김철수"_s}, {u"EMAIL"_s, u"k@c1"_s}})
                    .IsOk());
    EXPECT_EQ(RowText(*Peek(Table::Worker, mem01Id_), u"NAME"), u"김철수"_s);
    // The same column that was refused to both mem01 and his manager.
    EXPECT_TRUE(
        CallTable(admin_, Table::Worker, TableOperation::Update, {{u"ID"_s, mem01Id_}, {u"REG_END"_s, 2}})
            .IsOk())
        << "operators set the update order";
}

TEST_P(AgentRights, ReadsReachTheCallersCompanyAndSites)
{
    EXPECT_EQ(Select(mgr01_, Table::Worker).size(), 2u) << "mgr01 and mem01";
    // The operator is not bound to a company and sees all the accounts of both.
    EXPECT_EQ(Select(admin_, Table::Worker).size(), 5u);
    EXPECT_EQ(Select(mgr01_, Table::Site).size(), 1u);
    EXPECT_TRUE(Select(mem01_, Table::Site).empty()) << "no site names mem01 yet";
    // A filter narrows what the caller may see and cannot widen it: asking for the other company
    // gives an empty result, not an error.
    EXPECT_TRUE(Select(mgr01_, Table::Worker, {{u"where"_s, Where(u"SECT_ID"_s, company2_)}}).empty());
    // A row beyond the caller's reach is reported as not found, so the answer does not reveal that
    // the ID exists.
    EXPECT_EQ(CallTable(mgr01_, Table::Worker, TableOperation::ReadById, {{u"ID"_s, mem02Id_}}).error,
              ServerError::NotFound);

    // Naming mem01 as the site's first worker is what opens the site to him; nothing in his own
    // row changes.
    ASSERT_TRUE(
        CallTable(mgr01_, Table::Site, TableOperation::Update, {{u"ID"_s, site1_}, {u"WORK_ID1"_s, mem01Id_}})
            .IsOk());
    EXPECT_EQ(Select(mem01_, Table::Site).size(), 1u);
    EXPECT_TRUE(Select(mem02_, Table::Site).empty()) << "a member of company 2 sees no S1";

    // The site no longer names mem01 himself, so he reaches it only as a member of the team, whose
    // ID is stored negated: team 7 would be written as -7.
    ASSERT_TRUE(
        CallTable(mgr01_, Table::Site, TableOperation::Update, {{u"ID"_s, site1_}, {u"WORK_ID1"_s, -team1_}})
            .IsOk());
    EXPECT_EQ(Select(mem01_, Table::Site).size(), 1u) << "a negative first worker names the team";
}

TEST_P(AgentRights, ALookUpByLoginOfAnotherCompanyTellsOnlyItsIdAndCompany)
{
    // Asks in capitals, so the look-up has to ignore letter case as the login does.
    const Answer other =
        Call(mgr01_, static_cast<int>(AgentCommand::ReadByLogin), {{u"LOG_ID"_s, u"MEM02"_s}});
    ASSERT_TRUE(other.IsOk());
    ASSERT_EQ(other.rows.size(), 1u);
    // JSON objects return their keys sorted, so the comparison does not depend on the order of the
    // columns. It fails on any additional column as well as on a missing one.
    EXPECT_EQ(other.rows[0].keys(), (QStringList{u"ID"_s, u"SECT_ID"_s}));
    EXPECT_EQ(RowInteger(other.rows[0], u"SECT_ID"), company2_);
    const Answer own = Call(mgr01_, static_cast<int>(AgentCommand::ReadByLogin), {{u"LOG_ID"_s, u"mem01"_s}});
    EXPECT_EQ(RowText(own.rows.at(0), u"NAME"), u"mem01"_s);
    // An ID that nobody has gives NotFound, which differs from the short answer for another
    // company's account.
    EXPECT_EQ(Call(mgr01_, static_cast<int>(AgentCommand::ReadByLogin), {{u"LOG_ID"_s, u"nobody"_s}}).error,
              ServerError::NotFound);
}

TEST_P(AgentRights, AccountsAreBoundedByTheCompanysNumber)
{
    // Returns only the error, as the cases below differ in nothing but the login ID.
    const auto add = [&](const QString& id) {
        return CallTable(
                   mgr01_, Table::Worker, TableOperation::Insert,
                   {{u"LOG_ID"_s, id}, {u"NUM"_s, 0}, {u"SECT_ID"_s, company1_}, {u"TEAM_ID"_s, team1_}})
            .error;
    };
    // Company 1 starts with mgr01 and mem01. Three more accounts make five, which fills USR_NUM,
    // so the fourth attempt is the first to exceed it.
    EXPECT_EQ(add(u"w0003"_s), ServerError::None);
    EXPECT_EQ(add(u"w0004"_s), ServerError::None);
    EXPECT_EQ(add(u"w0005"_s), ServerError::None);
    EXPECT_EQ(add(u"w0006"_s), ServerError::Limit) << "USR_NUM 5";
    // The company is full by now, yet this insert succeeds: accounts with NUM 6 are not held back
    // by the limit, and a plain member may add them.
    EXPECT_EQ(CallTable(mem01_, Table::Worker, TableOperation::Insert,
                        {{u"LOG_ID"_s, u"part01"_s}, {u"NUM"_s, 6}, {u"SECT_ID"_s, company1_}})
                  .error,
              ServerError::None)
        << "any worker adds a subcontractor of the company";
}

TEST_P(AgentRights, AccountsNamedBySitesStayAndDeletionsTakeTheirLogs)
{
    ASSERT_TRUE(CallTable(mgr01_, Table::Site, TableOperation::Update,
                          {{u"ID"_s, site1_}, {u"CHECK_ID2"_s, mem01Id_}})
                    .IsOk());
    // The site's CHECK_ID2 still names mem01. Deleting him now would leave the site pointing at an
    // account that no longer exists.
    EXPECT_EQ(CallTable(mgr01_, Table::Worker, TableOperation::Delete, {{u"ID"_s, mem01Id_}}).error,
              ServerError::InUse);
    // Writing 0 empties the slot, which lifts the hold on the account.
    ASSERT_TRUE(
        CallTable(mgr01_, Table::Site, TableOperation::Update, {{u"ID"_s, site1_}, {u"CHECK_ID2"_s, 0}})
            .IsOk());
    EXPECT_EQ(CallTable(mem01_, Table::Worker, TableOperation::Delete, {{u"ID"_s, mgr01Id_}}).error,
              ServerError::Forbidden);
    // Counted just before the deletion, so that the difference is mem01's single login record.
    const qint64 logs = CountRows(Table::WorkerLog);
    ASSERT_TRUE(CallTable(mgr01_, Table::Worker, TableOperation::Delete, {{u"ID"_s, mem01Id_}}).IsOk());
    EXPECT_FALSE(Peek(Table::Worker, mem01Id_));
    EXPECT_EQ(CountRows(Table::WorkerLog), logs - 1) << "mem01's login record went with him";
    // The session goes with the account: its token is refused like an unknown one.
    EXPECT_EQ(CallTable(mem01_, Table::Company, TableOperation::Select, {}).error, ServerError::NotLoggedIn);
}

TEST_P(AgentRights, BuildingsWithDrawingsAreDeletedOnlyByTheServersForcedDeleteWorkers)
{
    const qint64 building =
        Insert(mgr01_, Table::Building, {{u"SITE_ID"_s, site1_}, {u"NAME"_s, u"101동"_s}});
    // The class row ties the code to the building through BLD_ID. DeleteBuilding is given the
    // code, not the building's ID.
    Insert(mgr01_, Table::ClassRow,
           {{u"SITE_ID"_s, site1_}, {u"CODE"_s, u"1111A"_s}, {u"BLD_ID"_s, building}, {u"BLD_FLAG"_s, 1}});
    Insert(mgr01_, Table::Floor, {{u"SITE_ID"_s, site1_}, {u"BLD_ID"_s, building}, {u"FLOOR_NUM"_s, 2}});
    // The drawing's class is split over two columns; 1111 and A together match the code 1111A, so
    // this drawing counts as one of the building's.
    const qint64 drawing = Insert(mgr01_, Table::Dwg,
                                  {{u"SITE_ID"_s, site1_},
                                   {u"CLASS_1"_s, u"1111"_s},
                                   {u"CLASS_2"_s, u"A"_s},
                                   {u"FILE_NAME"_s, u"a.dxf"_s}});
    const auto remove = [&](const QString& session, bool force) {
        return Call(session, static_cast<int>(AgentCommand::DeleteBuilding),
                    {{u"SITE_ID"_s, site1_}, {u"CODE"_s, u"1111A"_s}, {u"FORCE"_s, force}})
            .error;
    };
    const Answer count = Call(mgr01_, static_cast<int>(AgentCommand::CountClassDrawings),
                              {{u"SITE_ID"_s, site1_}, {u"CODE"_s, u"1111A"_s}});
    // The number of drawings comes back in the answer's id field, not in a row.
    EXPECT_EQ(count.id, 1);
    // The drawing blocks an ordinary delete. Forcing it needs a right of its own, which being
    // manager of the site's company does not give.
    EXPECT_EQ(remove(mgr01_, false), ServerError::InUse);
    EXPECT_EQ(remove(mgr01_, true), ServerError::Forbidden) << "mgr01 is not in the server's list";
    EXPECT_EQ(remove(mgr02_, false), ServerError::Forbidden) << "another company's site";
    EXPECT_TRUE(Peek(Table::Building, building));

    ASSERT_TRUE(CallTable(mgr01_, Table::Dwg, TableOperation::Delete, {{u"ID"_s, drawing}}).IsOk());
    // With the drawing gone no force is needed, and the building takes its floors and its class
    // row with it.
    EXPECT_EQ(remove(mgr01_, false), ServerError::None);
    EXPECT_FALSE(Peek(Table::Building, building));
    EXPECT_EQ(CountRows(Table::Floor), 0);
    EXPECT_EQ(CountRows(Table::ClassRow), 0);

    // This class row names no building, so the forced delete has only the row itself to remove
    // while a drawing still uses its code.
    Insert(mgr01_, Table::ClassRow, {{u"SITE_ID"_s, site1_}, {u"CODE"_s, u"1111A"_s}});
    Insert(mgr01_, Table::Dwg, {{u"SITE_ID"_s, site1_}, {u"CLASS_1"_s, u"1111A"_s}});
    // The list holds worker IDs and is changed while the agent is running; the next request
    // already follows it.
    database_->Config().forcedDeleteWorkers.insert(mgr01Id_);
    EXPECT_EQ(remove(mgr01_, true), ServerError::None) << "a worker of the server's list skips the check";
    EXPECT_EQ(CountRows(Table::ClassRow), 0);
}

TEST_P(AgentRights, ReducedUsersReadTheirOwnRowAndSiteOnly)
{
    // For a guest TEAM_ID holds the ID of his site, not of a team. The password goes in with the
    // row, so the account can log in at once.
    const qint64 guest = Insert(mgr01_, Table::Worker,
                                {{u"LOG_ID"_s, u"guest1"_s},
                                 {u"NUM"_s, 5},
                                 {u"SECT_ID"_s, company1_},
                                 {u"TEAM_ID"_s, site1_},
                                 {u"USERMODE"_s, 1},
                                 {u"PASSWORD"_s, u"gpass77"_s}});
    ASSERT_GT(guest, 0);
    const QString session = LogIn(u"guest1"_s, u"gpass77"_s);
    // Stricter than for a member or a manager: the other accounts of his own company stay hidden
    // as well.
    EXPECT_EQ(Select(session, Table::Worker).size(), 1u);
    const std::vector<Row> sites = Select(session, Table::Site);
    ASSERT_EQ(sites.size(), 1u);
    EXPECT_EQ(RowInteger(sites[0], u"ID"), site1_);
    EXPECT_EQ(CallTable(session, Table::Building, TableOperation::Insert, {{u"SITE_ID"_s, site1_}}).error,
              ServerError::Forbidden)
        << "a guest only reads";
    // The new TEAM_ID is checked as a site. mgr01 may write the guest's row but not site 2, so the
    // move is refused; the insert below meets the same rule.
    EXPECT_EQ(
        CallTable(mgr01_, Table::Worker, TableOperation::Update, {{u"ID"_s, guest}, {u"TEAM_ID"_s, site2_}})
            .error,
        ServerError::Forbidden)
        << "a guest is given no site of another company";
    EXPECT_EQ(
        CallTable(
            mgr01_, Table::Worker, TableOperation::Insert,
            {{u"LOG_ID"_s, u"guest2"_s}, {u"NUM"_s, 5}, {u"SECT_ID"_s, company1_}, {u"TEAM_ID"_s, site2_}})
            .error,
        ServerError::Forbidden);
    // Dropped with its site's guest slot by one who may write the site, by no one else.
    EXPECT_EQ(CallTable(session, Table::Worker, TableOperation::Delete, {{u"ID"_s, guest}}).error,
              ServerError::Forbidden);
    // The guest cannot remove himself, and a manager of another company has no right over this
    // site.
    EXPECT_EQ(CallTable(mgr02_, Table::Worker, TableOperation::Delete, {{u"ID"_s, guest}}).error,
              ServerError::Forbidden);
    EXPECT_TRUE(CallTable(mgr01_, Table::Worker, TableOperation::Delete, {{u"ID"_s, guest}}).IsOk());
}

TEST_P(AgentRights, DumpAndRestorePutASiteBackUnderItsIds)
{
    const qint64 building =
        Insert(mgr01_, Table::Building, {{u"SITE_ID"_s, site1_}, {u"NAME"_s, u"101동"_s}});
    Insert(mgr01_, Table::Floor, {{u"SITE_ID"_s, site1_}, {u"BLD_ID"_s, building}, {u"FLOOR_NUM"_s, 3}});
    // Collects a table's rows into an array, the form in which the restore commands take them
    // back.
    const auto dump = [&](const QString& table) {
        const Answer answer = Call(mgr01_, static_cast<int>(AgentCommand::Dump), {{u"table"_s, table}});
        EXPECT_TRUE(answer.IsOk());
        QJsonArray rows;
        for (const Row& row : answer.rows)
            rows.append(row);
        return rows;
    };
    // Kept for the table restore at the end, while mem01 still has his original name.
    const QJsonArray workers = dump(u"WORKER"_s);
    for (const QJsonValue& row : workers)
        EXPECT_FALSE(row.toObject().contains(u"PW_HASH"_s));
    // The site goes in as a single object, its buildings and floors as arrays.
    const QJsonObject site{{u"SITE"_s, dump(u"SITE"_s).at(0)},
                           {u"BUILDING"_s, dump(u"BUILDING"_s)},
                           {u"FLOOR"_s, dump(u"FLOOR"_s)}};
    ASSERT_TRUE(CallTable(mgr01_, Table::Building, TableOperation::Delete, {{u"ID"_s, building}}).IsOk());
    // Deleting the building removed its floor too, so the restore has to bring back both.
    EXPECT_EQ(CountRows(Table::Floor), 0);

    // The data describes a site of company 1, so company 2's manager may not write it back. Tried
    // before the valid restore, while the building is still missing.
    EXPECT_EQ(Call(mgr02_, static_cast<int>(AgentCommand::RestoreSite), site).error, ServerError::Forbidden);
    ASSERT_TRUE(Call(mgr01_, static_cast<int>(AgentCommand::RestoreSite), site).IsOk());
    // Looked up by its old ID: the floor refers to the building by that number, so a restore under
    // a new one would break the link.
    const std::optional<Row> back = Peek(Table::Building, building);
    ASSERT_TRUE(back);
    EXPECT_EQ(RowText(*back, u"NAME"), u"101동"_s);
    EXPECT_EQ(CountRows(Table::Floor), 1);
    // A restored row keeps its explicit ID, so the numbering must not hand that ID out again; the
    // next insert would then collide with it.
    const qint64 next = Insert(mgr01_, Table::Building, {{u"SITE_ID"_s, site1_}, {u"NAME"_s, u"102동"_s}});
    EXPECT_GT(next, building) << "new IDs continue above the restored ones";

    // Nothing is changed by this refusal; the same rows are accepted below from the operator.
    EXPECT_EQ(Call(mgr01_, static_cast<int>(AgentCommand::RestoreTable),
                   {{u"table"_s, u"WORKER"_s}, {u"rows"_s, workers}})
                  .error,
              ServerError::Forbidden)
        << "whole tables are an operator's";
    // Renames mem01 after the dump, so that the restored name can be told from the current one.
    ASSERT_TRUE(
        CallTable(mgr01_, Table::Worker, TableOperation::Update, {{u"ID"_s, mem01Id_}, {u"NAME"_s, u"x"_s}})
            .IsOk());
    ASSERT_TRUE(Call(admin_, static_cast<int>(AgentCommand::RestoreTable),
                     {{u"table"_s, u"WORKER"_s}, {u"rows"_s, workers}})
                    .IsOk());
    EXPECT_EQ(RowText(*Peek(Table::Worker, mem01Id_), u"NAME"), u"mem01"_s);
    // Lets the fixture's session of mem01 go quiet. The dump carried no PW_HASH, so the login
    // succeeds only if the restore left the stored hash in place.
    MoveClock(kSessionInUseSeconds);
    EXPECT_TRUE(Login(u"mem01"_s, u"pwmem01x"_s).IsOk()) << "a restored account keeps its password";
}

INSTANTIATE_TEST_SUITE_P(, AgentRights, ::testing::ValuesIn(TestDialects()), DialectName);

} // namespace
} // namespace kestrane::projectserver::test
