/*
 * Runs the client's data layer against a running server program: logins and logouts, site and
 * account rows, table dumps, file transfer and HTTPS, with one separate test for unpacking a zip.
 * The fixture supplies the server, its accounts and an admin client that reads or changes rows
 * from outside the client being tested. A test makes its clients with MakeSiteData, changes their
 * settings if need be, calls ConfigureAgent where the connection depends on them, and then logs
 * in. Where the server needs another configuration, the order is stop, write the configuration,
 * start, keep the new port, and only then make a client.
 */
#include "platform/archive/zip_archive.h"
#include "platform/safe_file.h"
#include "records/link_request.h"
#include "server/server_rows.h"
#include "server/site_server_data.h"
#include "server/table_dump.h"
#include "server/table_record.h"
#include "support/harness/paths.h"
#include "support/server_program/server_program.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <csignal>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kestrane::protocol;

namespace kestrane {
namespace {

using test::kServerWorkMode;
/// The waits that the server's clock is moved past, a wrong password after each: then the next waits 16 s.
constexpr qint64 kGrowingWaits[] = {1, 2, 4, 8};
/// The client's link to the real server, on both of its databases.
class SiteServerLink : public test::ServerProgramOnBoth {
protected:
    /// mgr01 logged in with uploads of one step a chunk, and the ID of a site S1 of his company.
    std::pair<std::unique_ptr<SiteServerData>, int> UploaderWithSite()
    {
        auto manager = MakeSiteData();
        manager->settings.upRate = 1;
        manager->ConfigureAgent();
        // A function that returns a value cannot use ASSERT, so a failed login or insert does not
        // stop here; callers check that the site ID is above 0 before they go on.
        EXPECT_EQ(manager->LogIn(u"mgr01"_s, u"pwmgr01x"_s), std::nullopt);
        SiteRow site;
        site.name = u"S1"_s;
        site.companyId = static_cast<int>(company_);
        const int siteId = static_cast<int>(Insert(manager->Agent(), Table::Site, WriteSiteRow(site, false)));
        return {std::move(manager), siteId};
    }
};

TEST_P(SiteServerLink, ALoginReadsTheUsersRowAndCompanyAndALogoutEndsTheSession)
{
    const auto data = MakeSiteData();
    EXPECT_FALSE(data->IsServerMode()) << "no server mode before a login";
    ASSERT_EQ(data->LogIn(u"mgr01"_s, u"pwmgr01x"_s), std::nullopt);
    EXPECT_TRUE(data->loggedIn);
    EXPECT_TRUE(data->IsServerMode());
    EXPECT_EQ(data->user.id, mgr01_);
    EXPECT_EQ(data->user.loginId, u"mgr01"_s);
    EXPECT_EQ(data->user.companyId, company_);
    EXPECT_EQ(data->workers.size(), 2u) << "the accounts of the manager's company";
    EXPECT_TRUE(data->CheckServer());
    EXPECT_EQ(data->outdatedFlag, 0);

    // The login left its WORKERLOG row, with a login time and no logout yet.
    const TableSpec& log = GetTableSpec(Table::WorkerLog);
    // The same query runs again after the logout. One row both times shows that the logout fills
    // in the row of the login and adds none of its own.
    Query query;
    query.conditions.push_back({FindColumn(log, u"WORKER_ID"), ConditionOperator::Equal, mgr01_});
    AgentReply rows = admin_->Agent().Select(Table::WorkerLog, query);
    ASSERT_TRUE(rows.IsOk());
    ASSERT_EQ(rows.answer.rows.size(), 1u);
    EXPECT_GT(RowInteger(rows.answer.rows[0], u"LOGIN_TIME"), 0);
    EXPECT_EQ(RowInteger(rows.answer.rows[0], u"LOGOUT_TIME"), 0);

    // A copy of the agent keeps the session after data has given its own up, which is the way to
    // send a request under an ended session.
    const PhpAgent stale = data->Agent();
    // RecordLogin with 0 is the logout: it clears loggedIn and writes the logout time to the log
    // row.
    data->RecordLogin(0);
    EXPECT_FALSE(data->loggedIn);
    rows = admin_->Agent().Select(Table::WorkerLog, query);
    ASSERT_EQ(rows.answer.rows.size(), 1u);
    EXPECT_GT(RowInteger(rows.answer.rows[0], u"LOGOUT_TIME"), 0);

    // The session that ended is refused, and the program says to log in again.
    const AgentReply after = stale.SendTable(Table::Worker, TableOperation::ReadById, {{u"ID"_s, mgr01_}});
    EXPECT_EQ(GetAgentFailureMessage(after), Message::LogInAgain);
}

TEST_P(SiteServerLink, TheProgramsCloseDuringALogoutEndsTheSessionOnce)
{
    const auto data = MakeSiteData();
    ASSERT_EQ(data->LogIn(u"mgr01"_s, u"pwmgr01x"_s), std::nullopt);
    // The host's end reaches the program while it waits for the server's answer to its logout, and the
    // program logs out again; a second logout of the same session would be refused by the server.
    std::optional<bool> sessionWhileWaiting;
    // A zero timer fires as soon as an event loop runs. None runs before the RecordLogin below, so
    // the second logout lands inside that call's own wait for the answer.
    QTimer::singleShot(0, [&] {
        sessionWhileWaiting = data->Agent().HasSession();
        data->RecordLogin(0);
    });
    data->RecordLogin(0);
    // An empty optional would mean that the timer never ran, and the checks after it would then
    // say nothing about a nested logout.
    ASSERT_TRUE(sessionWhileWaiting.has_value()) << "the close came while the logout waited";
    EXPECT_FALSE(*sessionWhileWaiting) << "the session is given up before the logout goes";
    EXPECT_FALSE(data->loggedIn);

    const TableSpec& log = GetTableSpec(Table::WorkerLog);
    Query query;
    query.conditions.push_back({FindColumn(log, u"WORKER_ID"), ConditionOperator::Equal, mgr01_});
    const AgentReply rows = admin_->Agent().Select(Table::WorkerLog, query);
    ASSERT_TRUE(rows.IsOk());
    ASSERT_EQ(rows.answer.rows.size(), 1u);
    EXPECT_GT(RowInteger(rows.answer.rows[0], u"LOGOUT_TIME"), 0) << "the logout was recorded";
}

TEST_P(SiteServerLink, ALogoutThatTheServerAnswersLateNeitherHoldsTheQuitNorKeepsTheNextLoginOut)
{
    const auto data = MakeSiteData();
    // With the ordinary long timeout in place, a short wait below can only come from the limit
    // that the logout sets for itself.
    data->settings.requestTimeoutMilliseconds = kDefaultHttpTimeoutMilliseconds;
    data->ConfigureAgent();
    ASSERT_EQ(data->LogIn(u"mem01"_s, u"pwmem01x"_s), std::nullopt);
    // A server under load, or behind a network gone quiet, holds the logout as the user quits.
    const pid_t server = static_cast<pid_t>(server_->processId());
    // A stopped process keeps its listening socket, so the request is taken in by the system and
    // stays unanswered. Ending the process would have the connection refused at once and test
    // something else.
    ASSERT_EQ(kill(server, SIGSTOP), 0);
    // Lets the server run again if an assertion leaves the test early. It is dismissed just before
    // the explicit signal, whose result is checked.
    auto answer = qScopeGuard([server] { kill(server, SIGCONT); });
    QElapsedTimer clock;
    clock.start();
    data->RecordLogin(0);
    const qint64 waited = clock.elapsed();
    answer.dismiss();
    ASSERT_EQ(kill(server, SIGCONT), 0);
    // Twice the limit leaves room for a busy machine and still tells the logout from a request
    // that waits its full time.
    EXPECT_LT(waited, 2 * kLogoutTimeoutMilliseconds) << "not as long as any other request";
    EXPECT_FALSE(data->Agent().HasSession());
    // The logout had reached the server, which ends the session once it answers again: another computer
    // is let in at once.
    const auto other = MakeSiteData();
    // Were the first session still open, this login would be answered with IdInUseElsewhere, as in
    // the test of refused logins.
    EXPECT_EQ(other->LogIn(u"mem01"_s, u"pwmem01x"_s), std::nullopt);
}

TEST_P(SiteServerLink, RefusedLoginsSayWhy)
{
    const auto data = MakeSiteData();
    EXPECT_EQ(data->LogIn(u"mgr01"_s, u"wrong99"_s), Message::LoginFailed);
    // LoginFailed covers several causes, and DescribeFailure tells them apart by what the latest
    // attempt left behind. The text therefore has to be fetched before the next login.
    const QString wrongPassword = data->DescribeFailure(Message::LoginFailed);
    EXPECT_EQ(data->LogIn(u"nobody"_s, u"pwmgr01x"_s), Message::LoginFailed);
    EXPECT_FALSE(data->loggedIn);
    EXPECT_FALSE(data->Agent().HasSession());
    // One text for both, which tells nothing of which IDs there are.
    EXPECT_EQ(data->DescribeFailure(Message::LoginFailed), wrongPassword);
    EXPECT_EQ(wrongPassword, u"아이디 또는 비밀번호가 틀렸습니다."_s);

    // A database name that the server does not hold is told as that, with the right password.
    const auto elsewhere = MakeSiteData();
    elsewhere->settings.databaseName = u"kestrane_old"_s;
    elsewhere->ConfigureAgent();
    EXPECT_TRUE(elsewhere->LogIn(u"mgr01"_s, u"pwmgr01x"_s).has_value());
    const QString wrongDatabase = elsewhere->DescribeFailure(Message::LoginFailed);
    EXPECT_TRUE(wrongDatabase.startsWith(u"이 서버에는 서버 설정에 적힌 이름의 데이터베이스가 없습니다."_s))
        << wrongDatabase.toStdString();
    EXPECT_TRUE(wrongDatabase.contains(u"데이터베이스 이름을"_s)) << "what to do";
    EXPECT_FALSE(wrongDatabase.contains(u"비밀번호"_s)) << wrongDatabase.toStdString();

    // After three wrong passwords the ID waits before its next try, a wait that doubles with each wrong one;
    // the server's clock is moved past each. A try at once after a wait of sixteen seconds began is told so,
    // however long a busy machine took to check the passwords before it.
    for (int attempt = 0; attempt < 3; ++attempt)
        data->LogIn(u"mgr01"_s, u"wrong99"_s);
    for (const qint64 wait : kGrowingWaits) {
        MoveServerClock(wait);
        EXPECT_EQ(data->LogIn(u"mgr01"_s, u"wrong99"_s), Message::LoginFailed);
        // LogIn answers LoginFailed both for a wrong password and for a wait still running. Only
        // the server's error tells them apart, so this proves that the clock was moved far enough
        // and the password was really checked.
        ASSERT_EQ(data->Agent().LatestReply().answer.error, ServerError::LoginFailed) << "waited " << wait;
    }
    EXPECT_EQ(data->LogIn(u"mgr01"_s, u"wrong99"_s), Message::LoginFailed);
    EXPECT_EQ(data->Agent().LatestReply().answer.error, ServerError::LoginLocked);
    // The seconds left stand between these two parts and depend on the machine's speed, so only
    // the start and the end of the text are compared.
    EXPECT_TRUE(data->DescribeFailure(Message::LoginFailed).startsWith(u"비밀번호가 여러 번 틀려"_s))
        << data->DescribeFailure(Message::LoginFailed).toStdString();
    EXPECT_TRUE(data->DescribeFailure(Message::LoginFailed).endsWith(u"초 뒤에 다시 로그인할 수 있습니다."_s))
        << "in Korean, without the server's English";

    // mgr01 is in its wait of sixteen seconds now, so the rest of the test goes on with mem01.
    ASSERT_EQ(data->LogIn(u"mem01"_s, u"pwmem01x"_s), std::nullopt);
    const auto second = MakeSiteData();
    EXPECT_EQ(second->LogIn(u"mem01"_s, u"pwmem01x"_s), Message::IdInUseElsewhere)
        << "the first session made a request a moment ago";
    // Its owner may end that session, as after his program was killed; the right password is still asked.
    EXPECT_EQ(second->LogIn(u"mem01"_s, u"wrong99"_s, false, true), Message::LoginFailed);
    const QString firstSession = data->Agent().Session();
    ASSERT_EQ(second->LogIn(u"mem01"_s, u"pwmem01x"_s, false, true), std::nullopt);
    EXPECT_TRUE(second->ReloadUserData());
    // The first client is not told of the takeover; it finds out when its next request is refused.
    EXPECT_FALSE(data->ReloadUserData()) << "the session taken over has ended";
    EXPECT_EQ(GetAgentFailureMessage(data->Agent().LatestReply()), Message::LogInAgain);
    EXPECT_NE(second->Agent().Session(), firstSession);

    // Stopping the server comes last because everything above needs it. A server that is not
    // running is reported with the same message as a missing connection.
    Stop();
    const auto stopped = MakeSiteData();
    EXPECT_EQ(stopped->LogIn(u"mgr01"_s, u"pwmgr01x"_s), Message::NoInternet);
    EXPECT_FALSE(stopped->CheckServer());
}

TEST_P(SiteServerLink, AnAutomaticLoginGetsATokenThatLogsInAgain)
{
    const auto first = MakeSiteData();
    ASSERT_EQ(first->LogIn(u"mem01"_s, u"pwmem01x"_s, true), std::nullopt);
    const QString token = first->LoginToken();
    ASSERT_FALSE(token.isEmpty());
    // The logout ends the session but not the token, which still works below. Without it the next
    // client would meet a session in use.
    first->RecordLogin(0);

    const auto next = MakeSiteData();
    // The wrong token is tried first, to show that a refused try does not use up the right one.
    EXPECT_EQ(next->LogInWithToken(u"mem01"_s, u"not-the-token"_s), Message::LoginFailed);
    ASSERT_EQ(next->LogInWithToken(u"mem01"_s, token), std::nullopt);
    EXPECT_EQ(next->user.id, mem01_);
}

TEST_P(SiteServerLink, TheSitesOfTheUserComeWithTheirRowsAndTheCurrentOneIsReadAgain)
{
    const auto manager = MakeSiteData();
    ASSERT_EQ(manager->LogIn(u"mgr01"_s, u"pwmgr01x"_s), std::nullopt);
    SiteRow site;
    site.name = u"S1"_s;
    site.companyId = static_cast<int>(company_);
    site.classHead = 4;
    const qint64 siteId = Insert(manager->Agent(), Table::Site, WriteSiteRow(site, false));
    ASSERT_GT(siteId, 0);
    Insert(manager->Agent(), Table::ClassRow,
           {{u"SITE_ID"_s, siteId}, {u"CODE"_s, u"1111A"_s}, {u"FLOOR_NUM"_s, 0}, {u"BLD_FLAG"_s, 1}});

    manager->settings.lastSite = u"S1"_s;
    ASSERT_TRUE(manager->LoadSites(kServerWorkMode));
    ASSERT_EQ(manager->GetVisibleSites().size(), 1u);
    // With false the row already loaded is returned; with true it is read from the server again
    // first.
    SiteRow* current = manager->GetCurrentSite(false);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->id, siteId);
    EXPECT_EQ(current->classHead, 4);
    ASSERT_EQ(current->floorRows.size(), 1u);
    EXPECT_EQ(current->floorRows[0].classText, u"1111A"_s);
    EXPECT_EQ(current->floorRows[0].buildingFlag, 1);

    // Another program names the member in the site's first work slot; a re-read shows it.
    Row named{{u"ID"_s, siteId}, {u"WORK_ID1"_s, mem01_}};
    ASSERT_TRUE(admin_->Agent().SendTable(Table::Site, TableOperation::Update, named).IsOk());
    EXPECT_EQ(manager->GetCurrentSite(true)->workIds[0], mem01_);
    EXPECT_EQ(manager->GetCurrentSite(true)->floorRows.size(), 1u) << "the re-read keeps the floor rows";

    // The rows are read again when they are due, or when asked.
    Insert(manager->Agent(), Table::ClassRow,
           {{u"SITE_ID"_s, siteId}, {u"CODE"_s, u"1111A"_s}, {u"FLOOR_NUM"_s, 1}});
    SiteRow& rows = *manager->GetCurrentSite(false);
    // The time is handed to RefreshFromServer, so the test can step past the refresh interval
    // without waiting for it.
    const UnixTime read = CurrentTime();
    // A forced read ignores the interval and also starts it anew: the due times below count from
    // this moment.
    ASSERT_TRUE(rows.RefreshFromServer(manager->Agent(), true, read));
    EXPECT_EQ(rows.floorRows.size(), 2u);
    Insert(manager->Agent(), Table::ClassRow,
           {{u"SITE_ID"_s, siteId}, {u"CODE"_s, u"1111A"_s}, {u"FLOOR_NUM"_s, 2}});
    // The rows are due only after more than kRefreshSeconds: at exactly that distance nothing is
    // read, one second later the third row appears. Not being due is no failure, so the call still
    // answers true.
    ASSERT_TRUE(rows.RefreshFromServer(manager->Agent(), false, read + SiteRow::kRefreshSeconds));
    EXPECT_EQ(rows.floorRows.size(), 2u) << "not due yet";
    ASSERT_TRUE(rows.RefreshFromServer(manager->Agent(), false, read + SiteRow::kRefreshSeconds + 1));
    EXPECT_EQ(rows.floorRows.size(), 3u);
    EXPECT_EQ(rows.floorRows.back().floor, 2) << "in the order of code and floor";

    const auto member = MakeSiteData();
    ASSERT_EQ(member->LogIn(u"mem01"_s, u"pwmem01x"_s), std::nullopt);
    ASSERT_TRUE(member->LoadSites(kServerWorkMode));
    ASSERT_EQ(member->GetVisibleSites().size(), 1u);
    EXPECT_EQ(member->GetVisibleSites()[0]->name, u"S1"_s);
}

TEST_P(SiteServerLink, AProgramFileOlderThanTheServerTakesIsFlaggedOutdated)
{
    Stop();
    port_ = 0;
    // The date lies far ahead, so the build of this program counts as too old.
    WriteConfig(u"oldestClientBuild=2999-01-01T00:00:00\n"_s);
    port_ = Start();
    ASSERT_GT(port_, 0);
    const auto data = MakeSiteData();
    // An outdated program still reaches the server, so the check succeeds and only the flag
    // carries the warning.
    EXPECT_TRUE(data->CheckServer());
    EXPECT_EQ(data->outdatedFlag, kProgramOutdated);
}

TEST_P(SiteServerLink, AccountsAreWrittenAndFoundWithoutEverCarryingAPassword)
{
    const auto manager = MakeSiteData();
    ASSERT_EQ(manager->LogIn(u"mgr01"_s, u"pwmgr01x"_s), std::nullopt);
    const WorkerTable workers(manager->Agent());

    WorkerRow worker;
    worker.loginId = u"mem02"_s;
    worker.name = u"둘째"_s;
    worker.companyId = static_cast<int>(company_);
    worker.teamId = static_cast<int>(team_);
    // The password travels beside the row, not in it, and the row is changed by the call: Insert
    // stores the new ID there, which the update and the reads below rely on.
    ASSERT_TRUE(workers.Insert(worker, u"first77x"_s)) << workers.LastReply().answer.message.toStdString();
    EXPECT_GT(worker.id, 0) << "the new ID is kept in the row";

    const std::optional<WorkerRow> found = workers.ReadByLogin(u"MEM02"_s);
    ASSERT_TRUE(found.has_value()) << "login IDs are found without regard to case";
    EXPECT_EQ(found->id, worker.id);
    EXPECT_EQ(workers.ReadByLogin(u"nobody"_s), std::nullopt);

    worker.name = u"이름"_s;
    ASSERT_TRUE(workers.Update(worker));
    const std::optional<WorkerRow> read = workers.ReadWorker(worker.id);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->name, u"이름"_s);
    // LastReply holds the answer to the latest call only, so this look at the raw columns has to
    // follow ReadWorker directly.
    for (const QString& key : workers.LastReply().answer.rows.front().keys())
        EXPECT_FALSE(key.contains(u"PW_HASH"_s) || key.contains(u"PASSWORD"_s)) << key.toStdString();

    const std::optional<std::vector<WorkerRow>> team = workers.SelectTeam(team_);
    ASSERT_TRUE(team.has_value());
    // The account inserted above and one that the fixture had put in the team.
    EXPECT_EQ(team->size(), 2u);

    ASSERT_TRUE(workers.ChangePassword(worker.id, u"second77x"_s));
    // Fresh clients try the old and then the new password, so the server alone decides and nothing
    // kept in manager can influence the result.
    EXPECT_EQ(MakeSiteData()->LogIn(u"mem02"_s, u"first77x"_s), Message::LoginFailed);
    EXPECT_EQ(MakeSiteData()->LogIn(u"mem02"_s, u"second77x"_s), std::nullopt);

    const std::optional<RowList> teams = SectorNumTable(manager->Agent()).SelectOfCompany(company_);
    ASSERT_TRUE(teams.has_value());
    ASSERT_EQ(teams->size(), 1u);
    EXPECT_EQ(FormatTeamName(RowInteger(teams->front(), u"NUM")), u"1 팀"_s);
}

TEST_P(SiteServerLink, AWorkersLoginRowsAreFoundByTheirDayAndDeleted)
{
    const auto member = MakeSiteData();
    ASSERT_EQ(member->LogIn(u"mem01"_s, u"pwmem01x"_s), std::nullopt);
    const WorkerLogTable logs(admin_->Agent());
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // 400 days back, far from the day of the login made above.
    const qint64 longAgo = now - 400 * 24 * 3600;

    // A bound of 0 leaves that side open. Bounds are widened to whole days: from now to now still
    // finds the login of a moment ago, while the same day 400 days back finds nothing.
    const struct {
        qint64 from, to;
        std::size_t rows;
    } periods[] = {{0, 0, 1}, {now, now, 1}, {longAgo, longAgo, 0}, {longAgo, 0, 1}};
    for (const auto& period : periods) {
        const std::optional<RowList> rows = logs.SelectOfWorker(mem01_, period.from, period.to, true);
        ASSERT_TRUE(rows.has_value());
        EXPECT_EQ(rows->size(), period.rows) << period.from << " to " << period.to;
    }
    ASSERT_TRUE(logs.DeleteOfWorker(mem01_)) << logs.LastReply().answer.message.toStdString();
    EXPECT_TRUE(logs.SelectOfWorker(mem01_, 0, 0, false)->empty());
    // A value of 0 counts as no condition. The call then fails instead of deleting the rows of
    // every worker.
    EXPECT_FALSE(logs.DeleteWhere({{u"WORKER_ID", 0}})) << "with no condition nothing is deleted";
}

TEST_P(SiteServerLink, ADumpHoldsTheReadableRowsOfItsTablesAndNoPassword)
{
    const auto manager = MakeSiteData();
    ASSERT_EQ(manager->LogIn(u"mgr01"_s, u"pwmgr01x"_s), std::nullopt);
    QTemporaryDir work;
    manager->settings.workFolder = work.path();
    SiteRow site;
    site.name = u"S1"_s;
    site.companyId = static_cast<int>(company_);
    const qint64 siteId = Insert(manager->Agent(), Table::Site, WriteSiteRow(site, false));
    // UP_SIZE lies above what 32 bits can hold: cut to 32 bits, 5,000,000,000 would come back as
    // 705,032,704.
    Insert(manager->Agent(), Table::Building,
           {{u"SITE_ID"_s, siteId}, {u"NAME"_s, u"101동"_s}, {u"UP_SIZE"_s, qint64{5'000'000'000}}});

    // The stamp is part of the file names, so the same fixed value leads back to the dumps when
    // they are read and restored.
    const UnixTime stamp = 1'800'000'000;
    const Table tables[] = {Table::Building, Table::Worker};
    const std::optional<QString> archive = DumpTables(*manager, tables, stamp);
    ASSERT_TRUE(archive.has_value());
    const QDir folder(GetDumpFolder(*manager));
    EXPECT_EQ(folder.path(), work.path() + u"/@Backup/0"_s);
    EXPECT_EQ(*archive, folder.filePath(GetDumpArchiveName(stamp)));
    // One entry for each table asked for. The single dump files stay in the folder beside the
    // archive, where the reads below find them.
    EXPECT_EQ(ListZipEntries(*archive)->size(), 2);

    RowList buildings;
    ASSERT_TRUE(
        ReadBuildingDump(buildings, folder.filePath(GetTableDumpName(Table::Building, stamp)), siteId));
    ASSERT_EQ(buildings.size(), 1u);
    EXPECT_EQ(RowText(buildings[0], u"NAME"), u"101동"_s);
    EXPECT_EQ(RowInteger(buildings[0], u"UP_SIZE"), 5'000'000'000) << "64-bit values come back whole";
    // A site without buildings in the dump is a success with an empty list, and the row left from
    // the call before is cleared. Only a dump of the wrong table answers false.
    EXPECT_TRUE(ReadBuildingDump(buildings, folder.filePath(GetTableDumpName(Table::Building, stamp)), 999));
    EXPECT_TRUE(buildings.empty());
    EXPECT_FALSE(ReadBuildingDump(buildings, folder.filePath(GetTableDumpName(Table::Worker, stamp)), siteId))
        << "a dump of another table is not read as one of buildings";

    const QString workerDump = folder.filePath(GetTableDumpName(Table::Worker, stamp));
    const std::optional<RowList> workers = ReadTableDump(workerDump, Table::Worker);
    ASSERT_TRUE(workers.has_value());
    EXPECT_EQ(workers->size(), 2u);
    const QByteArray bytes = *ReadWholeFile(workerDump);
    // Each value is looked for as plain text and as lower-case hex, so either way of writing it
    // would be noticed.
    for (const QString& secret : {u"pwmgr01x"_s, u"pwmem01x"_s, manager->Agent().Session()}) {
        EXPECT_FALSE(bytes.contains(secret.toUtf8())) << secret.toStdString();
        EXPECT_FALSE(bytes.contains(secret.toUtf8().toHex())) << secret.toStdString();
    }
    // Encoded Argon2 hashes begin with this prefix, so one search covers the hash of any account.
    EXPECT_FALSE(bytes.contains("$argon2")) << "no password hash";

    // The site comes back from its dumps under its IDs; a site the dumps lack is refused.
    ASSERT_TRUE(DumpTables(*manager, kSiteDumpTables, stamp).has_value());
    ASSERT_TRUE(manager->Agent()
                    .SendTable(Table::Site, TableOperation::Update, {{u"ID"_s, siteId}, {u"NAME"_s, u"X"_s}})
                    .IsOk());
    const AgentReply restored = RestoreSiteFromDumps(*manager, stamp, static_cast<int>(siteId));
    ASSERT_TRUE(restored.IsOk()) << restored.answer.message.toStdString();
    // The row is read from the server again, because the client's own copy would not prove that
    // the restore arrived there.
    const std::optional<Row> back = SiteTable(manager->Agent()).ReadById(siteId);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(RowText(*back, u"NAME"), u"S1"_s);
    EXPECT_FALSE(RestoreSiteFromDumps(*manager, stamp, 999).IsOk());
    EXPECT_EQ(RestoreTableFromDump(*manager, workerDump, Table::Worker).answer.error, ServerError::Forbidden)
        << "whole tables are put back by operators only";
    EXPECT_TRUE(RestoreTableFromDump(*admin_, workerDump, Table::Worker).IsOk());
    // The dump holds no hash, so the restored row cannot have brought one along; the login works
    // only if the server kept the hash it had.
    EXPECT_EQ(MakeSiteData()->LogIn(u"mem01"_s, u"pwmem01x"_s), std::nullopt)
        << "a restored account keeps its password";
}

TEST_P(SiteServerLink, AFileGoesUpInChunksAndComesBackWholeAndAPathOutsideTheSiteIsRefused)
{
    const auto [manager, siteId] = UploaderWithSite();
    ASSERT_GT(siteId, 0);

    QTemporaryDir local;
    const QString source = QDir(local.path()).filePath(u"Building.dbf"_s);
    // Two and a half steps, so the last chunk is a partial one and three chunks are sent.
    QByteArray bytes(static_cast<int>(2.5 * kUploadRateStep), '\0');
    // 7 is odd, so i * 7 cut to a byte runs through all 256 values before it repeats. Zero bytes
    // are included, and neighbouring bytes always differ.
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7);
    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // Closing writes out what is still buffered; the upload opens the file by its path and would
    // otherwise find it too short.
    file.close();

    std::vector<qint64> sent;
    const QString serverPath = u"[1]A블럭/[1]101동/Building.dbf"_s;
    // The result is the number of bytes sent, or 0 on failure. The callback is told the bytes done
    // so far and returns true to go on.
    EXPECT_EQ(
        manager->UploadFile(siteId, source, serverPath, [&](qint64 done, qint64) {
            sent.push_back(done);
            return true;
        }),
        bytes.size());
    EXPECT_EQ(sent.size(), 3u) << "chunks of UPRate tenths of a megabyte";
    const std::optional<double> megabytes = FileAgent(manager->Agent()).GetFolderSizeMB(company_);
    ASSERT_TRUE(megabytes.has_value());
    EXPECT_NEAR(*megabytes, 0.25, 0.01) << "the company's folder as the server measures it";

    // The folder "back" does not exist yet, so the download has to create it.
    const QString target = QDir(local.path()).filePath(u"back/Building.dbf"_s);
    EXPECT_EQ(manager->DownloadFile(siteId, serverPath, target), bytes.size());
    EXPECT_EQ(ReadWholeFile(target), bytes);

    // A step up at the start, a step up hidden behind a folder, and an absolute path. In the
    // second, the first ".." only undoes "a" and the next one leaves the site's folder.
    for (const QString& path : {u"../x"_s, u"a/../../b"_s, u"/etc/passwd"_s}) {
        EXPECT_EQ(manager->UploadFile(siteId, source, path), 0) << path.toStdString();
        EXPECT_EQ(manager->DownloadFile(siteId, path, target + u".x"_s), 0) << path.toStdString();
    }
    EXPECT_EQ(manager->DownloadFile(siteId, u"missing.dbf"_s, target), 0);
    EXPECT_EQ(ReadWholeFile(target), bytes) << "a failed download leaves the file as it was";
}

TEST_P(SiteServerLink, AnUploadGivenUpHalfWayLeavesNothingOnTheServer)
{
    const auto [manager, siteId] = UploaderWithSite();
    ASSERT_GT(siteId, 0);
    QTemporaryDir local;
    const QString source = QDir(local.path()).filePath(u"Floor.dbf"_s);
    ASSERT_TRUE(WriteFileSafely(source, QByteArray(static_cast<int>(2.5 * kUploadRateStep), 'f')));

    const QString serverPath = u"[1]A블럭/[1]101동/2F/Floor.dbf"_s;
    // The server runs on this machine and keeps files under the company's ID and then the site's,
    // so the test can look at its disk directly.
    const QString stored = FolderPath(u"files/%1/%2/"_s.arg(company_).arg(siteId) + serverPath);
    int chunks = 0;
    // The first call raises chunks to 1, and 1 < 1 is false, so the upload is given up after one
    // chunk of three.
    EXPECT_EQ(manager->UploadFile(siteId, source, serverPath, [&](qint64, qint64) { return ++chunks < 1; }), 0);
    EXPECT_EQ(chunks, 1);
    EXPECT_FALSE(QFile::exists(stored + u".kestrane-upload"_s)) << "the cancelled upload's part";
    EXPECT_FALSE(QFile::exists(stored));

    // The same path can be uploaded afterwards. The file takes its final name, and the part with
    // the added suffix is gone.
    EXPECT_EQ(manager->UploadFile(siteId, source, serverPath), QFileInfo(source).size());
    EXPECT_EQ(ReadWholeFile(stored), ReadWholeFile(source));
    EXPECT_FALSE(QFile::exists(stored + u".kestrane-upload"_s));
}

TEST(UnzipAndWait, EmptiesTheFolderAndTellsWhetherTheNamedFileCame)
{
    QTemporaryDir folder;
    const QDir root(folder.path());
    ASSERT_TRUE(root.mkpath(u"src"_s) && root.mkpath(u"out"_s));
    // Empty files are enough, since only their names matter here. The temporary QFile creates the
    // file and closes it at the end of the statement.
    QFile(root.filePath(u"src/Building_dbf.7"_s)).open(QIODevice::WriteOnly);
    QFile(root.filePath(u"out/stale.txt"_s)).open(QIODevice::WriteOnly);
    ASSERT_TRUE(WriteZip(root.filePath(u"good.zip"_s),
                         {{u"Building_dbf.7"_s, root.filePath(u"src/Building_dbf.7"_s)}}));

    const QString out = root.filePath(u"out"_s);
    EXPECT_TRUE(SiteServerData::UnzipAndWait(root.filePath(u"good.zip"_s), out, u"Building_dbf.7"_s));
    EXPECT_FALSE(QFileInfo::exists(root.filePath(u"out/stale.txt"_s)));
    // The archive is the same and unpacks as before; the answer is false because the file asked
    // for is not in it.
    EXPECT_FALSE(SiteServerData::UnzipAndWait(root.filePath(u"good.zip"_s), out, u"other.7"_s));
}

TEST_P(SiteServerLink, OverHttpsTheProgramTrustsOnlyItsCertificateAuthority)
{
    // The commands run in the server's folder, so the bare file names here and in the
    // configuration below mean the same files. A command that cannot start or runs too long counts
    // as failed.
    const auto openssl = [&](const QStringList& arguments) {
        QProcess process;
        process.setWorkingDirectory(folder_.path());
        process.start(u"openssl"_s, arguments);
        return process.waitForFinished(test::kStartMilliseconds) && process.exitCode() == 0;
    };
    // The client connects to an address, not a host name, so the certificate has to list that
    // address.
    WriteFile(u"san.ext"_s, "subjectAltName=IP:127.0.0.1\n");
    // Two authorities that sign themselves: "ca" will sign the server's certificate, while "other"
    // signs nothing and is given to a client that must then refuse the server.
    for (const QString& ca : {u"ca"_s, u"other"_s})
        ASSERT_TRUE(openssl({u"req"_s, u"-x509"_s, u"-newkey"_s, u"rsa:2048"_s, u"-nodes"_s, u"-days"_s,
                             u"2"_s, u"-subj"_s, u"/CN=Test %1"_s.arg(ca), u"-keyout"_s, ca + u".key"_s,
                             u"-out"_s, ca + u".pem"_s}));
    ASSERT_TRUE(openssl({u"req"_s, u"-newkey"_s, u"rsa:2048"_s, u"-nodes"_s, u"-subj"_s, u"/CN=127.0.0.1"_s,
                         u"-keyout"_s, u"server.key"_s, u"-out"_s, u"server.csr"_s}));
    // The address list is passed at signing, because the request made above does not contain it.
    ASSERT_TRUE(openssl({u"x509"_s, u"-req"_s, u"-in"_s, u"server.csr"_s, u"-CA"_s, u"ca.pem"_s, u"-CAkey"_s,
                         u"ca.key"_s, u"-CAcreateserial"_s, u"-days"_s, u"2"_s, u"-extfile"_s, u"san.ext"_s,
                         u"-out"_s, u"server.pem"_s}));
    Stop();
    WriteConfig(u"tlsCertificate=server.pem\ntlsKey=server.key\n"_s);
    port_ = Start();
    ASSERT_GT(port_, 0);

    // Both the host and the authority's file are set before ConfigureAgent. The lambda reads port_
    // when it is called, after the restart, so it uses the new port.
    const auto over = [&](const QString& scheme, const QString& ca) {
        auto data = MakeSiteData();
        data->settings.serverHost = u"%1://127.0.0.1:%2"_s.arg(scheme).arg(port_);
        data->deployment.caFile = FolderPath(ca);
        data->ConfigureAgent();
        return data;
    };
    EXPECT_EQ(over(u"https"_s, u"ca.pem"_s)->LogIn(u"mgr01"_s, u"pwmgr01x"_s), std::nullopt);
    EXPECT_EQ(over(u"https"_s, u"other.pem"_s)->LogIn(u"mem01"_s, u"pwmem01x"_s), Message::NoInternet)
        << "a certificate of another authority";
    // The authority is the right one here, so only the missing encryption can make this login
    // fail.
    EXPECT_EQ(over(u"http"_s, u"ca.pem"_s)->LogIn(u"mem01"_s, u"pwmem01x"_s), Message::NoInternet)
        << "the plain port is not served";
}

// Every TEST_P above runs once for each database, and the last argument puts the database's name
// into the test's name.
INSTANTIATE_TEST_SUITE_P(, SiteServerLink, test::kBothServerDatabases, test::ServerDatabaseName);

} // namespace
} // namespace kestrane
