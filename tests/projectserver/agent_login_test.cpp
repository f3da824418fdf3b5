/*
 * Sends login, token login, logout, password change and keep-alive requests to the agent and
 * checks both the answers and the rows they leave behind. The fixture starts with sessions already
 * open, so a test that wants mem01 to log in afresh first moves the clock until his session counts
 * as quiet. Time passes through MoveClock, which makes time-outs and delays exact. Stored rows are
 * read with Peek and CountRows, apart from what the requests themselves may see. The tests run
 * once for each dialect that TestDialects() gives.
 */
#include "server_fixture.h"

#include "projectserver/account_secrets.h"
#include "projectserver/table_store.h"

#include <QFile>

using namespace Qt::StringLiterals;
using namespace kestrane::protocol;

namespace kestrane::projectserver::test {
namespace {

using AgentLogin = ServerWorld;

TEST_P(AgentLogin, WrongIdOrPasswordIsRefusedAlike)
{
    // An unknown ID and a wrong password get the same error, so the answer does not tell which IDs
    // exist. That the account is in use is told only to a caller with the right password: mem01 is
    // in use in the first line too.
    EXPECT_EQ(Login(u"mem01"_s, u"wrong99"_s).error, ServerError::LoginFailed);
    EXPECT_EQ(Login(u"nobody"_s, u"pwmem01x"_s).error, ServerError::LoginFailed);
    EXPECT_EQ(Login(u"MEM01"_s, u"pwmem01x"_s).error, ServerError::InUseElsewhere)
        << "the ID takes any letter case; the account is in use by the fixture's session";
}

TEST_P(AgentLogin, ALoginLargerThanAnyLoginIsRefusedUnreadAndUncounted)
{
    // A refused password leaves a row in WorkerLog, so an unchanged count shows that the oversized
    // requests never reached the password check. The padding alone is kMaxLoginDataBytes spaces,
    // which puts the data over the limit whatever the rest adds.
    const qint64 logs = CountRows(Table::WorkerLog);
    // Far more than an ID, a password and a saved login's token: not parsed, not checked, not counted.
    const QJsonObject padded{{u"LOG_ID"_s, u"mem01"_s + QString(kMaxLoginDataBytes, u' ')},
                             {u"PASSWORD"_s, u"x"_s}};
    for (const auto command : {AgentCommand::Login, AgentCommand::TokenLogin})
        EXPECT_EQ(Call({}, static_cast<int>(command), padded).error, ServerError::BadRequest);
    EXPECT_EQ(CountRows(Table::WorkerLog), logs) << "no wrong password was written";
    // The error changes from BadRequest to LoginFailed, so this request did get as far as the
    // check.
    EXPECT_EQ(Login(u"mgr02"_s, u"wrong99"_s).error, ServerError::LoginFailed)
        << "a login of its size is read";
}

TEST_P(AgentLogin, AnswerCarriesTheRowWithoutPasswordAndRecordsTheLogin)
{
    // Lets the fixture's own session of mem01 go quiet; without this the login would be refused as
    // in use.
    MoveClock(kSessionInUseSeconds);
    const qint64 logsBefore = CountRows(Table::WorkerLog);
    const Answer answer = Login(u"mem01"_s, u"pwmem01x"_s);
    ASSERT_TRUE(answer.IsOk()) << answer.message.toStdString();
    ASSERT_EQ(answer.rows.size(), 1u);
    EXPECT_EQ(RowInteger(answer.rows[0], u"ID"), mem01Id_);
    EXPECT_FALSE(answer.rows[0].contains(u"PW_HASH"_s));
    // The session token is written in hexadecimal, two characters to the byte.
    EXPECT_EQ(answer.text.size(), 64) << "32 random bytes";
    EXPECT_EQ(CountRows(Table::WorkerLog), logsBefore + 1);

    const std::optional<Row> worker = Peek(Table::Worker, mem01Id_);
    ASSERT_TRUE(worker);
    EXPECT_EQ(RowInteger(*worker, u"IP1"), 0x0100007F) << "the address the server sees";
    EXPECT_EQ(RowInteger(*worker, u"IP2"), 0x0200000A) << "the address the client reports";
    EXPECT_EQ(RowInteger(*worker, u"CHK_TIME"), now_);
    EXPECT_TRUE(RowText(*worker, u"PW_HASH").startsWith(u"$argon2id$"_s));
}

TEST_P(AgentLogin, AnAccountInUseElsewhereWaitsFiveQuietMinutes)
{
    // The request after these two minutes renews the session. When the login is tried at minute 4,
    // the last request is only 2 minutes old, so the account still counts as in use.
    MoveClock(2 * 60);
    ASSERT_TRUE(CallTable(mem01_, Table::Company, TableOperation::Select, {}).IsOk());
    MoveClock(2 * 60);
    EXPECT_EQ(Login(u"mem01"_s, u"pwmem01x"_s).error, ServerError::InUseElsewhere)
        << "the first session made a request 2 minutes ago";
    // Now 2 + 5 = 7 minutes have passed since the first session's last request. The refused login
    // in between did not renew it.
    MoveClock(5 * 60);
    const Answer again = Login(u"mem01"_s, u"pwmem01x"_s);
    ASSERT_TRUE(again.IsOk());
    EXPECT_EQ(CallTable(mem01_, Table::Company, TableOperation::Select, {}).error, ServerError::NotLoggedIn)
        << "the quiet session ended with the new login";
    EXPECT_TRUE(CallTable(again.text, Table::Company, TableOperation::Select, {}).IsOk());
}

/// A computer as a login names it: the address that the server sees, the one it reports, its program's key.
struct Origin {
    // Printed with a failed expectation, to tell which origin it was.
    const char* name;
    quint32 peer;
    // A JSON value because the address may arrive as a number, as dotted text or as null.
    QJsonValue reported;
    QString key;
};

// Four characters sixteen times over give 64.
const QString kComputerKey = u"5f3c"_s.repeated(16);
const Origin kSameComputer{"the same computer", kCallerAddress, 0x0200000A, kComputerKey};

TEST_P(AgentLogin, TheComputerWhoseSessionHoldsTheAccountLogsInAgainWithItsPassword)
{
    // Builds the login by hand, since these cases need their own peer address and key. An empty
    // key leaves the field out altogether instead of sending it empty.
    const auto logIn = [&](const Origin& origin, const QString& password) {
        QJsonObject data{{u"LOG_ID"_s, u"mem01"_s}, {u"PASSWORD"_s, password}, {u"IP2"_s, origin.reported}};
        if (!origin.key.isEmpty())
            data.insert(kComputerKeyField.toString(), origin.key);
        return Call({}, static_cast<int>(AgentCommand::Login), data, origin.peer);
    };
    MoveClock(kSessionInUseSeconds);
    // This login ties the session to the computer: its peer address, its reported address and its
    // key are what later logins are compared with.
    const Answer held = logIn(kSameComputer, u"pwmem01x"_s);
    ASSERT_TRUE(held.IsOk()) << held.message.toStdString();
    // A request one minute on keeps the session in use, so the logins below succeed or fail by
    // their origin and not because the account went quiet.
    MoveClock(60);
    ASSERT_TRUE(CallTable(held.text, Table::Company, TableOperation::Select, {}).IsOk());

    // Its program killed a minute ago, the account is in use: only the same computer gets it at once.
    const Origin others[] = {
        {"another key", kCallerAddress, 0x0200000A, u"77aa"_s.repeated(16)},
        {"no key", kCallerAddress, 0x0200000A, {}},
        {"another address of its own", kCallerAddress, 0x0300000A, kComputerKey},
        {"no address of its own", kCallerAddress, QJsonValue(), kComputerKey},
        {"another address that the server sees", 0x0500000A, 0x0200000A, kComputerKey},
    };
    // Each case differs from kSameComputer in one respect, so a match in the other two is not
    // enough to take over the account.
    for (const Origin& other : others)
        EXPECT_EQ(logIn(other, u"pwmem01x"_s).error, ServerError::InUseElsewhere) << other.name;
    // Coming from the right computer replaces the waiting time, not the password. The next line
    // shows that the failed attempts left the running session alone.
    EXPECT_EQ(logIn(kSameComputer, u"wrong99"_s).error, ServerError::LoginFailed) << "the key is no password";
    EXPECT_TRUE(CallTable(held.text, Table::Company, TableOperation::Select, {}).IsOk()) << "still in use";

    // The program reports its address as a dotted text.
    const Answer again = logIn({"dotted", kCallerAddress, u"10.0.0.2"_s, kComputerKey}, u"pwmem01x"_s);
    ASSERT_TRUE(again.IsOk()) << again.message.toStdString();
    EXPECT_EQ(CallTable(held.text, Table::Company, TableOperation::Select, {}).error,
              ServerError::NotLoggedIn)
        << "the left session ended with the new login";
    const std::optional<Row> worker = Peek(Table::Worker, mem01Id_);
    ASSERT_TRUE(worker);
    EXPECT_EQ(RowInteger(*worker, u"IP2"), 0x0200000A);

    const Answer dumped = Call(admin_, static_cast<int>(AgentCommand::Dump), {{u"table"_s, u"WORKERLOG"_s}});
    ASSERT_TRUE(dumped.IsOk());
    EXPECT_FALSE(EncodeAnswer(dumped).contains(kComputerKey.toUtf8())) << "the key is not logged";
    // The agent refuses to dump the session table, so its rows are read straight from the server's
    // connection.
    TableStore store(server_->Connection());
    const Stored<std::vector<Row>> sessions = store.Select(GetTableSpec(Table::Session), {}, {}, true);
    ASSERT_TRUE(sessions);
    EXPECT_TRUE(std::ranges::any_of(*sessions.value, [](const Row& session) {
        return RowText(session, u"PC_HASH") == HashToken(kComputerKey);
    })) << "only the key's hash is kept";
    // Checked on every row, since the match above would be satisfied by one good row among others
    // that hold the plain key.
    for (const Row& session : *sessions.value)
        EXPECT_NE(RowText(session, u"PC_HASH"), kComputerKey);
}

TEST_P(AgentLogin, RequestsNeedALiveSession)
{
    // The third case sends the hash of a token whose session is alive: a hash must not serve in
    // place of the token it was made from.
    const struct {
        const char* why;
        QString session;
    } cases[] = {
        {"no session", {}}, {"an unknown one", NewToken()}, {"the hash for the token", HashToken(mem01_)}};
    for (const auto& c : cases)
        EXPECT_EQ(CallTable(c.session, Table::Company, TableOperation::Select, {}).error,
                  ServerError::NotLoggedIn)
            << c.why;

    ASSERT_TRUE(Call(mem01_, static_cast<int>(AgentCommand::Logout), {}).IsOk());
    EXPECT_EQ(CallTable(mem01_, Table::Company, TableOperation::Select, {}).error, ServerError::NotLoggedIn)
        << "after logout";

    // One second beyond the configured limit. mgr01 made no request in the meantime, so his
    // session has run out.
    MoveClock(database_->Config().sessionTimeoutSeconds + 1);
    EXPECT_EQ(CallTable(mgr01_, Table::Company, TableOperation::Select, {}).error, ServerError::NotLoggedIn)
        << "after the time-out";
    LogIn(u"mgr02"_s, u"pwmgr02x"_s);
    // The other fixture sessions timed out together with mgr01's, so the one row left is the
    // session mgr02 has just opened.
    EXPECT_EQ(CountRows(Table::Session), 1) << "a login clears the sessions that timed out";
}

TEST_P(AgentLogin, LogoutWritesTheLogoutTime)
{
    MoveClock(90);
    ASSERT_TRUE(Call(mem01_, static_cast<int>(AgentCommand::Logout), {}).IsOk());
    // Each condition is a triple of column, operator and value within an outer list. One row is
    // expected because mem01 has logged in once, in the fixture.
    const Answer logs = CallTable(mgr01_, Table::WorkerLog, TableOperation::Select,
                                  {{u"where"_s, QJsonArray{QJsonArray{u"WORKER_ID"_s, u"="_s, mem01Id_}}}});
    ASSERT_TRUE(logs.IsOk());
    ASSERT_EQ(logs.rows.size(), 1u);
    EXPECT_EQ(RowInteger(logs.rows[0], u"LOGOUT_TIME"), now_);
    // The clock was moved by 90 seconds since the fixture's login, so the login time has to be
    // that far behind.
    EXPECT_EQ(RowInteger(logs.rows[0], u"LOGIN_TIME"), now_ - 90);
}

TEST_P(AgentLogin, KeepAliveGetFormSetsTheCheckTime)
{
    MoveClock(40);
    // Filled in by hand because the GET form carries its data as the text of a condition, not as
    // JSON.
    AgentRequest request;
    request.getForm = true;
    request.session = mem01_;
    request.database = database_->Config().databaseName;
    request.command = kWorkerSelect;
    request.data = "LOG_ID='test'";
    EXPECT_TRUE(agent_->Handle(request).IsOk());
    // The check time is set on the row of the session's own account, although the condition names
    // another login.
    EXPECT_EQ(RowInteger(*Peek(Table::Worker, mem01Id_), u"CHK_TIME"), now_);

    // One comparison of a known column with a quoted text is all that gets through. A further
    // condition, a second statement, a trailing comment and an unknown column are each refused.
    for (const char* refused :
         {"LOG_ID='x' OR '1'='1'", "LOG_ID='x'; DELETE FROM WORKER", "LOG_ID='x' --", "NOPE='x'"}) {
        request.data = refused;
        EXPECT_EQ(agent_->Handle(request).error, ServerError::BadRequest) << refused;
    }
    // Here the command is what gets refused, so the error is UnknownCommand where the malformed
    // conditions gave BadRequest.
    request.command = EncodeTableCommand(Table::Worker, TableOperation::Delete);
    request.data = "ID=1";
    EXPECT_EQ(agent_->Handle(request).error, ServerError::UnknownCommand) << "the GET form only selects";
    EXPECT_EQ(CountRows(Table::Worker), 5);
}

TEST_P(AgentLogin, AnotherDatabaseNameIsRefused)
{
    // No ID or password is sent, so the answer also shows that the database name is checked before
    // the login data is looked at.
    AgentRequest request;
    request.database = u"other"_s;
    request.command = static_cast<int>(AgentCommand::Login);
    EXPECT_EQ(agent_->Handle(request).error, ServerError::WrongDatabase);
}

TEST_P(AgentLogin, LoginTokenLogsInUntilThePasswordChanges)
{
    MoveClock(kSessionInUseSeconds);
    // The last argument asks for a saved login. The answer then has a second row with the token,
    // next to the account's row.
    const Answer first = Login(u"mem01"_s, u"pwmem01x"_s, true);
    ASSERT_TRUE(first.IsOk());
    ASSERT_EQ(first.rows.size(), 2u);
    const QString token = RowText(first.rows[1], u"TOKEN");
    ASSERT_EQ(token.size(), 64);
    // Logging out frees the account, so the token login below is not refused as in use. It also
    // shows that the login token outlives the session it was issued with.
    ASSERT_TRUE(Call(first.text, static_cast<int>(AgentCommand::Logout), {}).IsOk());

    const auto byToken = [&](const QString& secret) {
        return Call({}, static_cast<int>(AgentCommand::TokenLogin),
                    {{u"LOG_ID"_s, u"mem01"_s}, {u"TOKEN"_s, secret}});
    };
    const Answer second = byToken(token);
    ASSERT_TRUE(second.IsOk()) << second.message.toStdString();
    EXPECT_EQ(byToken(NewToken()).error, ServerError::LoginFailed);
    EXPECT_EQ(
        Call({}, static_cast<int>(AgentCommand::TokenLogin), {{u"LOG_ID"_s, u"mgr01"_s}, {u"TOKEN"_s, token}})
            .error,
        ServerError::LoginFailed)
        << "a token is its account's only";

    ASSERT_TRUE(Call(second.text, static_cast<int>(AgentCommand::ChangePassword),
                     {{u"ID"_s, mem01Id_}, {u"PASSWORD"_s, u"newpw42"_s}})
                    .IsOk());
    // Logs out first so that a LoginFailed below can only mean a dead token or an old password,
    // not a busy account.
    ASSERT_TRUE(Call(second.text, static_cast<int>(AgentCommand::Logout), {}).IsOk());
    EXPECT_EQ(byToken(token).error, ServerError::LoginFailed) << "the change revoked the token";
    EXPECT_EQ(Login(u"mem01"_s, u"pwmem01x"_s).error, ServerError::LoginFailed);
    EXPECT_TRUE(Login(u"mem01"_s, u"newpw42"_s).IsOk());
}

TEST_P(AgentLogin, AChangeWithTheCurrentPasswordHoldsOnlyWhenItIsTheAccounts)
{
    // Sends the current password along, which the agent then has to check; the change in the token
    // test above leaves that field out.
    const auto change = [&](const QString& session, qint64 id, const QString& current) {
        return Call(session, static_cast<int>(AgentCommand::ChangePassword),
                    {{u"ID"_s, id}, {u"PASSWORD"_s, u"newpw42"_s}, {kCurrentPasswordField.toString(), current}});
    };
    const QString before = RowText(*Peek(Table::Worker, mem01Id_), u"PW_HASH");
    // The three refusals stay distinct: an empty current password is a malformed request, a wrong
    // one a failed login, and another's account is forbidden even with that account's own
    // password.
    EXPECT_EQ(change(mem01_, mem01Id_, {}).error, ServerError::BadRequest);
    EXPECT_EQ(change(mem01_, mem01Id_, u"wrong99"_s).error, ServerError::LoginFailed);
    EXPECT_EQ(change(mem01_, mgr01Id_, u"pwmgr01x"_s).error, ServerError::Forbidden)
        << "knowing another's password gives no right to change it";
    EXPECT_EQ(RowText(*Peek(Table::Worker, mem01Id_), u"PW_HASH"), before);

    ASSERT_TRUE(change(mem01_, mem01Id_, u"pwmem01x"_s).IsOk());
    const QString after = RowText(*Peek(Table::Worker, mem01Id_), u"PW_HASH");
    // An Argon2id hash carries its own salt, so passwords are tested with VerifyPassword and not
    // by comparing hash texts.
    EXPECT_TRUE(VerifyPassword(after, u"newpw42"_s));
    EXPECT_FALSE(VerifyPassword(after, u"pwmem01x"_s));
    EXPECT_EQ(change(mem01_, mem01Id_, u"pwmem01x"_s).error, ServerError::LoginFailed)
        << "the replaced password is no longer current";
}

TEST_P(AgentLogin, WrongCurrentPasswordsAreGuessesThatLockTheChange)
{
    const auto change = [&](const QString& current) {
        return Call(mem01_, static_cast<int>(AgentCommand::ChangePassword),
                    {{u"ID"_s, mem01Id_}, {u"PASSWORD"_s, u"newpw42"_s}, {kCurrentPasswordField.toString(), current}});
    };
    // The clock stands still during the loop, so the four failures fall in the same second and the
    // fifth attempt meets the delay.
    for (int failure = 1; failure <= 4; ++failure)
        EXPECT_EQ(change(u"guess%1"_s.arg(failure)).error, ServerError::LoginFailed) << failure;
    EXPECT_EQ(change(u"pwmem01x"_s).error, ServerError::LoginLocked) << "within the delay, even the right one";
    // After four failures one second is enough to end the delay, and the right password is then
    // taken.
    MoveClock(1);
    EXPECT_TRUE(change(u"pwmem01x"_s).IsOk());
}

TEST_P(AgentLogin, PasswordChangeRecordsWhetherItMetTheRule)
{
    ASSERT_TRUE(Call(mgr01_, static_cast<int>(AgentCommand::ChangePassword),
                     {{u"ID"_s, mem01Id_}, {u"PASSWORD"_s, u"ab123456"_s}})
                    .IsOk());
    // The change is accepted although the password misses the rule; PW_VALID keeps that result as
    // 0.
    EXPECT_EQ(RowInteger(*Peek(Table::Worker, mem01Id_), u"PW_VALID"), 0);
    // A member may not set his manager's password. The case after it shows that a manager's right
    // ends at his own company.
    EXPECT_EQ(Call(mem01_, static_cast<int>(AgentCommand::ChangePassword),
                   {{u"ID"_s, mgr01Id_}, {u"PASSWORD"_s, u"taken99"_s}})
                  .error,
              ServerError::Forbidden);
    EXPECT_EQ(Call(mgr02_, static_cast<int>(AgentCommand::ChangePassword),
                   {{u"ID"_s, mem01Id_}, {u"PASSWORD"_s, u"taken99"_s}})
                  .error,
              ServerError::Forbidden)
        << "another company's manager";
}

TEST_P(AgentLogin, NeitherPasswordsNorTokensAreStoredAsTyped)
{
    // The lambda is called on the spot. Its last argument asks for a saved login, so that the
    // answer also carries a login token to search for.
    const Answer autoLogin = [&] {
        MoveClock(kSessionInUseSeconds);
        return Login(u"mem01"_s, u"pwmem01x"_s, true);
    }();
    ASSERT_TRUE(autoLogin.IsOk());
    const QStringList secrets = {u"pass9x77"_s, u"pwmem01x"_s,  u"pwmgr01x"_s,
                                 mgr01_,        autoLogin.text, RowText(autoLogin.rows[1], u"TOKEN")};
    // Whatever another account may read of the accounts carries none of them, nor their hashes.
    const std::optional<Row> account = Peek(Table::Worker, mem01Id_);
    QByteArray answers;
    for (const Answer& answer :
         {CallTable(mgr01_, Table::Worker, TableOperation::Select, {}),
          CallTable(admin_, Table::Worker, TableOperation::ReadById, {{u"ID"_s, mem01Id_}}),
          Call(mgr01_, static_cast<int>(AgentCommand::ReadByLogin), {{u"LOG_ID"_s, u"mem01"_s}}),
          Call(admin_, static_cast<int>(AgentCommand::Dump), {{u"table"_s, u"WORKER"_s}}),
          Call(admin_, static_cast<int>(AgentCommand::Dump), {{u"table"_s, u"WORKERLOG"_s}})}) {
        // A refused request would have nothing in it to find and would let the search below pass,
        // so each answer has to succeed first.
        ASSERT_TRUE(answer.IsOk()) << answer.message.toStdString();
        answers += EncodeAnswer(answer);
    }
    // The hashes are added for this search alone: they must not leave the server, while its own
    // tables do have to hold them.
    for (const QString& secret : secrets + QStringList{RowText(*account, u"PW_HASH"), HashToken(mgr01_)}) {
        EXPECT_FALSE(answers.contains(secret.toUtf8())) << secret.toStdString();
        // Also looks for the hexadecimal form of the text, in which a secret could hide from the
        // plain search.
        EXPECT_FALSE(answers.contains(secret.toUtf8().toHex())) << secret.toStdString();
    }
    // Even the operator cannot dump the sessions.
    EXPECT_EQ(Call(admin_, static_cast<int>(AgentCommand::Dump), {{u"table"_s, u"SESSION"_s}}).error,
              ServerError::BadRequest);

    if (GetParam() != SqlDialect::Sqlite)
        return; // PostgreSQL keeps its files elsewhere; the hashes are the same
    // The server and the agent are destroyed before the file is read, so that they no longer write
    // to it.
    server_.reset();
    agent_.reset();
    QByteArray stored;
    // SQLite may still hold recent rows in the -wal file beside the database. That file can be
    // missing, so one that does not open is passed over.
    for (const QString& suffix : {u""_s, u"-wal"_s}) {
        QFile file(database_->Config().database.file + suffix);
        if (file.open(QIODevice::ReadOnly))
            stored += file.readAll();
    }
    // Without this check, two files that failed to open would make all the searches below succeed.
    ASSERT_FALSE(stored.isEmpty());
    for (const QString& secret : secrets) {
        EXPECT_FALSE(stored.contains(secret.toUtf8())) << secret.toStdString();
        EXPECT_FALSE(stored.contains(secret.toUtf8().toHex())) << secret.toStdString();
        // Tokens are the secrets of 64 characters. They stand for 32 bytes, so the file is
        // searched for those bytes too; the passwords are shorter and skip this.
        if (secret.size() == 64) {
            EXPECT_FALSE(stored.contains(QByteArray::fromHex(secret.toLatin1()))) << "raw bytes of a token";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, AgentLogin, ::testing::ValuesIn(TestDialects()), DialectName);

} // namespace
} // namespace kestrane::projectserver::test
