/*
 * Answers the agent's requests. Handle checks the database name and opens a connection and a
 * store; Serve then sends logins and the other server's question their own way, while the rest
 * must first open a session by its token and refresh its times. Work runs through InTransaction,
 * which commits just when the answer is OK, and writers take turns. Password hashing is slow, so
 * it runs behind a gate and outside transactions, and the account row is read again inside the
 * write that follows.
 */
#include "projectserver/agent_service.h"

#include "base/account_rules.h"
#include "platform/network/ip_address.h"
#include "projectserver/account_secrets.h"
#include "projectserver/peer_lookup.h"
#include "projectserver/rights.h"
#include "projectserver/write_failure.h"

#include <QDateTime>
#include <QJsonDocument>

#include <array>

using namespace Qt::StringLiterals;
using namespace kestrane::protocol;

namespace kestrane::projectserver {

namespace {

/// The kinds of a SESSION row: a session of a logged-in program, or the login token of a saved login file.
enum class SessionKind : int { Session = 0, LoginToken = 1 };

/// USERMODE 0: the account has left the company and logs in no more.
constexpr int kLeftCompany = 0;

const TableSpec& Sessions()
{
    return GetTableSpec(Table::Session);
}

const TableSpec& Workers()
{
    return GetTableSpec(Table::Worker);
}

// Sessions and saved logins share one table, so the KIND condition is what keeps a deletion of an
// account's sessions from taking its saved logins along, and the reverse.
Query SessionsOf(qint64 worker, SessionKind kind)
{
    Query query = WhereEquals(Sessions(), u"WORKER_ID", static_cast<double>(worker));
    query.conditions.push_back(
        {FindColumn(Sessions(), u"KIND"), ConditionOperator::Equal, static_cast<int>(kind)});
    return query;
}

/// The worker row without its hidden columns, as answers carry it.
Row Visible(Row row)
{
    for (const ColumnSpec& column : Workers().columns)
        if (column.access == ColumnAccess::Hidden)
            row.remove(column.name.toString());
    return row;
}

// Nothing stands for broken JSON or for JSON that is no object; an object that lacks a field still
// comes back, and the field then reads as empty or 0.
std::optional<QJsonObject> ReadObject(const QByteArray& data)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

std::optional<Row> FindWorkerByLogin(TableStore& store, const QString& login)
{
    Query query;
    // Case is ignored, so "anna" and "ANNA" find the same account, at login as well as when the
    // other server asks.
    query.conditions.push_back({FindColumn(Workers(), u"LOG_ID"), ConditionOperator::EqualNoCase, login});
    const Stored<std::vector<Row>> rows = store.Select(Workers(), query, {}, true);
    if (!rows || rows.value->empty())
        return std::nullopt;
    return rows.value->front();
}

/// A request that failed where the store met a full disk says so, whichever of its writes met it.
Answer TellingFullDisk(const TableStore& store, Answer answer)
{
    // Just Internal is replaced: a refusal such as Forbidden keeps its own reason even when the
    // disk is full.
    if (answer.error == ServerError::Internal && store.RanOutOfSpace())
        return Answer::Failure(ServerError::NoSpace);
    return answer;
}

/// The client address by which wrong passwords are counted.
QString AddressOf(const AgentRequest& request)
{
    return request.peer.isEmpty() ? QString::number(request.peerAddress) : request.peer;
}

/// A login ID as a log line shows it: at most 40 characters, control characters as "?".
QString Printable(const QString& login)
{
    constexpr qsizetype kShownCharacters = 40;
    QString shown = login.left(kShownCharacters);
    // With control characters replaced, a line break inside an ID cannot split one log entry into
    // two.
    for (QChar& character : shown)
        if (!character.isPrint())
            character = u'?';
    return u'"' + shown + u'"';
}

QString UtcText(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString(u"yyyy-MM-dd HH:mm:ss 'UTC'"_s);
}

Answer RefusedGuess(const GuessRefusal& refusal, qint64 now)
{
    // The wait is told as a span and the lock as a moment: with now 1000 and until 1008 a plain
    // refusal says "try again in 8 s".
    const QString message = refusal.locked
                                ? u"too many wrong passwords: locked until %1"_s.arg(UtcText(refusal.until))
                                : u"a wrong password: try again in %1 s"_s.arg(refusal.until - now);
    // The program says when, in its user's words and time.
    Answer answer = Answer::Failure(ServerError::LoginLocked, message);
    // The end of the wait goes along as seconds since the epoch, so the client need not read it
    // out of the message.
    answer.id = refusal.until;
    answer.text = refusal.locked ? kLoginLockedText.toString() : QString();
    return answer;
}

/// The hash that an unknown ID's password is checked against, made once.
const QString& UnknownIdHash()
{
    // Made with HashPassword itself, so that checking against it costs what a stored hash costs. A
    // function's static is initialised once even when several threads arrive together; the first
    // caller pays for the hashing.
    static const QString hash = HashPassword(u"-"_s).value_or(QString());
    return hash;
}

/// A write as the log names it: the table and what was done to it, or the command, and by whom.
QString DescribeWrite(const AgentRequest& request, const Caller& caller)
{
    // The names stand in the order of TableOperation's values, which serve as the index; a new
    // operation needs its name at the same place here.
    static constexpr std::array<QStringView, kTableOperationCount> kOperations{
        u"read", u"select", u"insert", u"update", u"delete", u"delete where", u"count"};
    QString what = u"command %1"_s.arg(request.command);
    if (const std::optional<protocol::TableRequest> table = DecodeTableCommand(request.command)) {
        const auto operation = static_cast<std::size_t>(table->operation);
        what = u"%1 of %2"_s.arg(operation < kOperations.size() ? kOperations[operation].toString() : what,
                                 GetTableSpec(table->table).name.toString());
    }
    return u"%1 by account %2"_s.arg(what).arg(caller.id);
}

/// The computer's own address as it reports it, a number or the dotted text that the program sends; 0 for
/// anything else.
quint32 ReportedAddress(const QJsonObject& data)
{
    const QJsonValue reported = data.value(u"IP2"_s);
    if (reported.isString()) {
        const quint32 address = ParseIPv4(reported.toString());
        return address == kNoIPv4Address ? 0 : address;
    }
    const double value = reported.toDouble();
    // Numbers are read as double because an address may exceed a signed 32-bit integer: 3232235777
    // is kept, while -1 and 4294967296 give 0, as does a missing field.
    return value >= 0 && value <= 4294967295.0 ? static_cast<quint32>(value) : 0;
}

/// Where a login comes from: the address that the server sees, the one that the computer reports, and the
/// hash of the key that the program keeps on it.
struct Computer {
    quint32 peer = 0;
    quint32 reported = 0;
    QString keyHash;
};

Computer ComputerOf(const AgentRequest& request, const QJsonObject& data)
{
    const QString key = data.value(kComputerKeyField).toString();
    // A missing key stays an empty text instead of being hashed; the hash of nothing would be the
    // same for every computer without a key and would make them look like one.
    return {request.peerAddress, ReportedAddress(data), key.isEmpty() ? QString() : HashToken(key)};
}

/// A session of the computer that logs in now: a program of its that died, or that the user starts again.
/// The key tells the users and homes of one computer apart, the addresses a copied key; without them all
/// nothing is known. Only a login with the password or the saved login gets this far.
bool IsFromTheSameComputer(const Row& session, const Computer& computer)
{
    // Unknown values are ruled out before the comparison, since an old row may hold the same 0 or
    // empty text and two unknown computers would count as one. The row's values were put there by
    // StartSession.
    return !computer.keyHash.isEmpty() && computer.peer != 0 && computer.reported != 0 &&
           RowText(session, u"PC_HASH") == computer.keyHash &&
           RowInteger(session, u"IP1") == static_cast<qint64>(computer.peer) &&
           RowInteger(session, u"IP2") == static_cast<qint64>(computer.reported);
}

} // namespace

AgentService::AgentService(ServerDatabase& database, const ServerConfig& config)
    : database_(database), config_(config), clock_([] { return QDateTime::currentSecsSinceEpoch(); }),
      guesses_(config.guessLimits), passwords_(config.passwordChecks)
{
}

Answer AgentService::Handle(const AgentRequest& request)
{
    // Checked before a connection is asked for, so a request for another database costs no
    // database work.
    if (request.database != config_.databaseName)
        return Answer::Failure(ServerError::WrongDatabase);
    QSqlDatabase connection = database_.Connection();
    if (!connection.isOpen())
        return Answer::Failure(ServerError::Internal);
    // One store serves the whole request, so that TellingFullDisk can ask it afterwards whether
    // one of the writes met a full disk.
    TableStore store(connection);
    return TellingFullDisk(store, Serve(connection, store, request));
}

Answer AgentService::Serve(QSqlDatabase& connection, TableStore& store, const AgentRequest& request)
{
    const auto command = static_cast<AgentCommand>(request.command);
    // Logins come first because they have no session yet. The same commands sent by GET fall
    // through to the session check and end in Dispatch as UnknownCommand.
    if (!request.getForm && (command == AgentCommand::Login || command == AgentCommand::TokenLogin))
        return Login(connection, store, request, command == AgentCommand::TokenLogin);
    // The other server has no session either: it shows its key in the session field, which
    // PeerHoldsLogin checks itself.
    if (!request.getForm && command == AgentCommand::PeerHoldsLogin)
        return InTransaction(connection, false, [&] { return PeerHoldsLogin(store, request); });
    std::optional<OpenedSession> session;
    if (const Answer opened = OpenAndTouch(connection, store, request.session, session); !opened.IsOk())
        return opened;
    // Kept out of Dispatch because it hashes between its transactions; inside the single
    // transaction below, the hashing would hold up the other writers.
    if (!request.getForm && command == AgentCommand::ChangePassword) {
        Answer answer = ChangePassword(connection, store, request, session->caller);
        if (!answer.IsOk())
            LogRefusedWrite(DescribeWrite(request, session->caller), TellingFullDisk(store, answer));
        return answer;
    }
    Context context{store, request, session->caller};
    const bool writes = !IsReadOnly(request);
    Answer answer = InTransaction(connection, writes, [&] { return Dispatch(context); });
    // Refused reads are not logged. The answer is passed through TellingFullDisk here as well,
    // because Handle does so just for the client, after this line has been written.
    if (writes && !answer.IsOk())
        LogRefusedWrite(DescribeWrite(request, session->caller), TellingFullDisk(store, answer));
    return answer;
}

Answer AgentService::OpenAndTouch(QSqlDatabase& connection, TableStore& store, const QString& token,
                                  std::optional<OpenedSession>& session)
{
    // Every request of a session, the keep-alive included, tells that the account is in use: the session's
    // time is written first, on its own, and the request's work is one transaction of its own, which a read
    // runs beside other reads.
    const Answer opened = InTransaction(connection, false, [&] {
        // The caller's `session` is filled here, and an OK answer from this method means that it
        // holds a value; callers dereference it without a further test.
        session = OpenSession(store, token);
        return session ? Answer() : Answer::Failure(ServerError::NotLoggedIn);
    });
    // Ten requests within one second cost one write: after the first, both stored times equal now
    // and the others stop here, without waiting for a writer's turn.
    if (!opened.IsOk() || !session->stale)
        return opened;
    return InTransaction(connection, true, [&] {
        return TouchSession(store, *session) ? Answer() : Answer::Failure(ServerError::Internal);
    });
}

// Opens a session for work that does not go through Handle, with the same checks and the same
// refresh of its times. A caller comes back exactly when `error` is None; otherwise `error` tells
// why.
std::optional<Caller> AgentService::OpenCaller(const QString& database, const QString& token,
                                               ServerError* error)
{
    *error = ServerError::None;
    if (database != config_.databaseName) {
        *error = ServerError::WrongDatabase;
        return std::nullopt;
    }
    QSqlDatabase connection = database_.Connection();
    if (!connection.isOpen()) {
        *error = ServerError::Internal;
        return std::nullopt;
    }
    TableStore store(connection);
    std::optional<OpenedSession> session;
    if (const Answer opened = TellingFullDisk(store, OpenAndTouch(connection, store, token, session));
        !opened.IsOk()) {
        *error = opened.error;
        return std::nullopt;
    }
    return session->caller;
}

std::optional<qint64> AgentService::CompanyOfVisibleSite(const Caller& caller, qint64 siteId)
{
    QSqlDatabase connection = database_.Connection();
    if (!connection.isOpen())
        return std::nullopt;
    TableStore store(connection);
    std::optional<qint64> company;
    // The answer of the transaction is not needed: a site that the caller does not see, one that
    // is gone and a failed read leave `company` empty alike.
    InTransaction(connection, false, [&] {
        if (SeesSite(store, caller, siteId))
            if (const std::optional<Row> site = store.ReadById(GetTableSpec(Table::Site), siteId))
                company = RowInteger(*site, u"SECT_ID");
        return Answer();
    });
    return company;
}

std::optional<AgentService::OpenedSession> AgentService::OpenSession(TableStore& store, const QString& token)
{
    if (token.isEmpty())
        return std::nullopt;
    // The table holds just hashes, so the token is hashed and looked up by equality. The KIND
    // condition keeps a saved login's token from being used as a session.
    Query query = WhereEquals(Sessions(), u"TOKEN_HASH", HashToken(token));
    query.conditions.push_back(
        {FindColumn(Sessions(), u"KIND"), ConditionOperator::Equal, static_cast<int>(SessionKind::Session)});
    const Stored<std::vector<Row>> sessions = store.Select(Sessions(), query, {}, true);
    if (!sessions || sessions.value->empty())
        return std::nullopt;
    const Row& session = sessions.value->front();
    const qint64 now = Now();
    // With a timeout of 600 s, a session last used at 1000 still opens at 1600 and is refused at
    // 1601. StartSession deletes timed-out rows by the same limit.
    if (RowInteger(session, u"LAST_TIME") + config_.sessionTimeoutSeconds < now)
        return std::nullopt;
    // The account is read anew for each request, so changed rights, or leaving the company, count
    // from the next request on and not from the next login.
    const std::optional<Row> worker = store.ReadById(Workers(), RowInteger(session, u"WORKER_ID"));
    if (!worker || RowInteger(*worker, u"USERMODE") == kLeftCompany)
        return std::nullopt;
    OpenedSession opened{Caller::FromRow(*worker), now};
    opened.caller.sessionId = RowInteger(session, u"ID");
    // Within the same second the times already tell that the account is in use.
    opened.stale = RowInteger(session, u"LAST_TIME") != now || RowInteger(*worker, u"CHK_TIME") != now;
    return opened;
}

bool AgentService::TouchSession(TableStore& store, const OpenedSession& session)
{
    const double now = static_cast<double>(session.now);
    // Both times belong together: if the second update fails, false makes the surrounding
    // transaction drop the first one too.
    return store.Update(Sessions(), session.caller.sessionId, Row{{u"LAST_TIME"_s, now}}) &&
           store.Update(Workers(), session.caller.id, Row{{u"CHK_TIME"_s, now}});
}

// Runs `work` in one transaction and commits it if its answer is OK. `work` must not start a write
// through this method itself: the turn is held by a std::mutex, which one thread cannot take
// twice.
Answer AgentService::InTransaction(QSqlDatabase& connection, bool writes, const std::function<Answer()>& work)
{
    // Declared before the transaction and so released after it: the next writer starts when this
    // one's commit or rollback is over. Readers hold an empty lock and wait for nobody.
    const std::unique_lock turn = writes ? database_.TakeTurn() : std::unique_lock<std::mutex>();
    Transaction transaction(connection, writes ? TransactionKind::Write : TransactionKind::Read);
    if (!transaction.IsOpen())
        return Answer::Failure(ServerError::Internal);
    Answer answer = work();
    // Nothing of a refused request is kept, not even the record of a login that another session refused.
    if (answer.IsOk() && !transaction.Commit())
        return Answer::Failure(IsNoSpace(transaction.CommitError()) ? ServerError::NoSpace
                                                                    : ServerError::Internal);
    return answer;
}

bool AgentService::IsReadOnly(const AgentRequest& request)
{
    // Holds because Dispatch lets a GET do nothing but a Select.
    if (request.getForm)
        return true;
    if (const std::optional<protocol::TableRequest> table = DecodeTableCommand(request.command))
        return table->operation == TableOperation::ReadById || table->operation == TableOperation::Select ||
               table->operation == TableOperation::Count;
    switch (static_cast<AgentCommand>(request.command)) {
    case AgentCommand::VisibleSites:
    case AgentCommand::ReadByLogin:
    // Writes nothing in this database; being listed as a read keeps it from holding the writers'
    // turn while the other server is asked.
    case AgentCommand::LoginOnOtherServer:
    case AgentCommand::CountClassDrawings:
    case AgentCommand::Dump:
        return true;
    // A command that is not listed counts as a write, which costs it a turn but lets it work. A
    // command that writes must not be listed above, as it would run in a read transaction.
    default:
        return false;
    }
}

// Runs inside the transaction that Serve opened, so the handlers called from here use the
// context's store directly and report a failure by their answer, which undoes what they wrote.
Answer AgentService::Dispatch(Context& context)
{
    const AgentRequest& request = context.request;
    if (const std::optional<protocol::TableRequest> table = DecodeTableCommand(request.command)) {
        // The order matters: table commands are sorted out first, so the GET test further down
        // meets just the named commands and refuses them without exception.
        if (request.getForm && table->operation != TableOperation::Select)
            return Answer::Failure(ServerError::UnknownCommand);
        return TableRequest(context, *table);
    }
    if (request.getForm)
        return Answer::Failure(ServerError::UnknownCommand);
    switch (static_cast<AgentCommand>(request.command)) {
    case AgentCommand::Logout:
        return Logout(context);
    case AgentCommand::VisibleSites:
        return VisibleSites(context);
    case AgentCommand::ReadByLogin:
        return ReadByLogin(context);
    case AgentCommand::LoginOnOtherServer:
        return LoginOnOtherServer(context);
    case AgentCommand::CountClassDrawings:
        return CountClassDrawings(context);
    case AgentCommand::DeleteBuilding:
        return DeleteBuilding(context);
    case AgentCommand::Dump:
        return Dump(context);
    case AgentCommand::RestoreTable:
        return RestoreTable(context);
    case AgentCommand::RestoreSite:
        return RestoreSite(context);
    default:
        return Answer::Failure(ServerError::UnknownCommand);
    }
}

// Works in two steps: the password or token is checked without holding up other writers, then one
// write transaction confirms that the account is unchanged and starts the session. What was
// learned in the first step may be outdated by the second.
Answer AgentService::Login(QSqlDatabase& connection, TableStore& store, const AgentRequest& request,
                           bool byToken)
{
    // Parsed only at the size of a login: a larger DATA would cost its size many times over.
    if (request.data.size() > kMaxLoginDataBytes)
        return Answer::Failure(ServerError::BadRequest);
    const std::optional<QJsonObject> data = ReadObject(request.data);
    if (!data)
        return Answer::Failure(ServerError::BadRequest);
    const QString login = data->value(u"LOG_ID"_s).toString();
    // A saved login's token cannot be guessed; the password can, and its tries are slowed down.
    if (!byToken)
        if (const std::optional<GuessRefusal> refused = guesses_.Admit(login, AddressOf(request), Now()))
            return RefusedGuess(*refused, Now());
    const Verdict verdict = byToken ? CheckLoginToken(connection, store, *data)
                                    : CheckPassword(connection, store, *data, AddressOf(request));
    // Just a wrong password is counted and logged; a saved login that fails gets the plain
    // refusal, and so does a login that found the gate busy.
    if (verdict.error == ServerError::LoginFailed && !byToken)
        return RefuseLogin(connection, store, request, login, verdict);
    if (verdict.error != ServerError::None)
        return Answer::Failure(verdict.error);
    // Told before the session starts, so the right password counts as right even when StartSession
    // then refuses because the account is in use elsewhere.
    if (!byToken)
        guesses_.Succeed(login, AddressOf(request));
    const qint64 id = RowInteger(*verdict.worker, u"ID");
    return InTransaction(connection, true, [&] {
        // The row once more, inside the write: a password changed or an account that left meanwhile.
        const std::optional<Row> worker = store.ReadById(Workers(), id, true);
        // The comparison of hashes serves saved logins too: a new password deletes their tokens,
        // and one set between the check and this write shows here.
        if (!worker || RowInteger(*worker, u"USERMODE") == kLeftCompany ||
            RowText(*worker, u"PW_HASH") != RowText(*verdict.worker, u"PW_HASH"))
            return Answer::Failure(ServerError::LoginFailed);
        // Each use renews the saved login, whose age CheckLoginToken measures from this time.
        if (byToken &&
            !store.Update(Sessions(), verdict.tokenRow, Row{{u"LAST_TIME"_s, static_cast<double>(Now())}}))
            return Answer::Failure(ServerError::Internal);
        // AUTO counts just with a password: a login by token goes on using the token that it has
        // and is given no second one.
        return StartSession(store, request, *worker, !byToken && data->value(u"AUTO"_s).toBool());
    });
}

AgentService::Verdict AgentService::CheckPassword(QSqlDatabase& connection, TableStore& store,
                                                  const QJsonObject& data, const QString& address)
{
    // A login past the gate costs not even a read.
    const PasswordGate::Turn turn = passwords_.Enter(address);
    if (!turn)
        return {std::nullopt, ServerError::Busy};
    Verdict verdict;
    // This transaction ends before the password is checked, so no read stays open during the
    // hashing.
    const Answer read = InTransaction(connection, false, [&] {
        verdict.worker = FindWorkerByLogin(store, data.value(u"LOG_ID"_s).toString());
        return Answer();
    });
    if (!read.IsOk())
        return {std::nullopt, read.error};
    const QString password = data.value(u"PASSWORD"_s).toString();
    const bool active = verdict.worker && RowInteger(*verdict.worker, u"USERMODE") != kLeftCompany;
    // An unknown ID takes as long as a known one, so that the time tells nothing.
    const bool accepted =
        VerifyPassword(active ? RowText(*verdict.worker, u"PW_HASH") : UnknownIdHash(), password);
    if (!active || !accepted)
        verdict.error = ServerError::LoginFailed;
    return verdict;
}

// Looks for the token among the saved logins of the named account alone, so a token sent with
// another account's ID finds nothing. A token row of 0 stands for "none" and becomes LoginFailed
// at the end.
AgentService::Verdict AgentService::CheckLoginToken(QSqlDatabase& connection, TableStore& store,
                                                    const QJsonObject& data)
{
    Verdict verdict;
    bool expired = false;
    const Answer read = InTransaction(connection, false, [&] {
        verdict.worker = FindWorkerByLogin(store, data.value(u"LOG_ID"_s).toString());
        if (!verdict.worker || RowInteger(*verdict.worker, u"USERMODE") == kLeftCompany)
            return Answer();
        Query query = SessionsOf(RowInteger(*verdict.worker, u"ID"), SessionKind::LoginToken);
        query.conditions.push_back({FindColumn(Sessions(), u"TOKEN_HASH"), ConditionOperator::Equal,
                                    HashToken(data.value(u"TOKEN"_s).toString())});
        const Stored<std::vector<Row>> tokens = store.Select(Sessions(), query, {}, true);
        if (!tokens)
            return Answer::Failure(ServerError::Internal);
        if (tokens.value->size() == 1) {
            verdict.tokenRow = RowInteger(tokens.value->front(), u"ID");
            // With a lifetime of 86400 s, a token last used at 1000 still works at 87400 and has
            // expired at 87401.
            expired = RowInteger(tokens.value->front(), u"LAST_TIME") + config_.loginTokenSeconds < Now();
        }
        return Answer();
    });
    if (!read.IsOk())
        return {std::nullopt, read.error};
    if (expired) {
        // An unused token has run out: the login asks for the password again.
        InTransaction(connection, true, [&] {
            return store.DeleteById(Sessions(), verdict.tokenRow) ? Answer()
                                                                  : Answer::Failure(ServerError::Internal);
        });
        verdict.tokenRow = 0;
    }
    if (verdict.tokenRow == 0)
        verdict.error = ServerError::LoginFailed;
    return verdict;
}

// Counts the wrong password, logs it and chooses the answer. The count comes first, because the
// notes and the answer depend on whether this very try has caused a lock.
Answer AgentService::RefuseLogin(QSqlDatabase& connection, TableStore& store, const AgentRequest& request,
                                 const QString& login, const Verdict& verdict)
{
    const qint64 now = Now();
    const QString address = AddressOf(request);
    const GuessFailure failure = guesses_.Fail(login, address, now);
    const QString shown = Printable(login);
    // One to three notes: the failed try, then the lock of the login and the lock of the address,
    // either of which may be there without the other.
    QStringList notes{u"login failed: ID %1 from %2"_s.arg(shown, address)};
    if (failure.lockedLogin)
        notes.push_back(
            u"login locked until %1: ID %2 from %3"_s.arg(UtcText(failure.until), shown, address));
    if (failure.lockedAddress)
        notes.push_back(
            u"address locked until %1: %2 guessing ID %3"_s.arg(UtcText(failure.until), address, shown));
    // 0 marks a try with an ID that no account has.
    const qint64 worker = verdict.worker ? RowInteger(*verdict.worker, u"ID") : 0;
    const Answer logged = InTransaction(connection, true, [&] {
        // The rows stand or fall together: if one insert fails, the transaction drops those before
        // it, while the warnings already printed remain.
        for (const QString& note : notes) {
            qWarning("project server: %s", qPrintable(note));
            if (!store.Insert(GetTableSpec(Table::WorkerLog),
                              Row{{u"DATE"_s, static_cast<double>(now)},
                                  {u"WORKER_ID"_s, static_cast<double>(worker)},
                                  {u"IP1"_s, static_cast<double>(request.peerAddress)},
                                  {u"SNOTE"_s, note}}))
                return Answer::Failure(ServerError::Internal);
        }
        return Answer();
    });
    if (!logged.IsOk())
        qWarning("project server: a failed login could not be logged");
    // The try that brings the lock about is already told how long it lasts, instead of learning it
    // at the next attempt.
    if (failure.lockedLogin || failure.lockedAddress)
        return RefusedGuess({true, failure.until}, now);
    return Answer::Failure(ServerError::LoginFailed);
}

// Has to run inside Login's write transaction: the test for a session in use, the deletion of old
// sessions and the new row must not be separated by another login to the same account. A refusal
// at any step leaves the old sessions as they were.
Answer AgentService::StartSession(TableStore& store, const AgentRequest& request, const Row& worker,
                                  bool withLoginToken)
{
    const qint64 id = RowInteger(worker, u"ID");
    const qint64 now = Now();
    const std::optional<QJsonObject> data = ReadObject(request.data);
    // The account's owner, who knows its password or holds its saved login, may end a session of his that a
    // program left behind; unasked, one in use holds the account.
    const bool takeOver = data && data->value(kTakeOverField).toBool();
    const Stored<std::vector<Row>> sessions =
        store.Select(Sessions(), SessionsOf(id, SessionKind::Session), {}, true);
    if (!sessions)
        return Answer::Failure(ServerError::Internal);
    const Computer computer = ComputerOf(request, data.value_or(QJsonObject()));
    const double peer = computer.peer;
    const double reported = computer.reported;
    for (const Row& session : *sessions.value)
        if (!takeOver && now - RowInteger(session, u"LAST_TIME") < kSessionInUseSeconds &&
            !IsFromTheSameComputer(session, computer))
            return Answer::Failure(ServerError::InUseElsewhere);
    // The account's sessions that have gone quiet end with this login, and anyone's that have timed out.
    Query expired;
    // The KIND condition is needed here: saved logins rest far longer between uses and have their
    // own lifetime, so they must not be swept out with timed-out sessions.
    expired.conditions.push_back(
        {FindColumn(Sessions(), u"KIND"), ConditionOperator::Equal, static_cast<int>(SessionKind::Session)});
    expired.conditions.push_back({FindColumn(Sessions(), u"LAST_TIME"), ConditionOperator::Less,
                                  static_cast<double>(now - config_.sessionTimeoutSeconds)});
    // Comes before the new row is inserted, because the first deletion takes every session of the
    // account.
    if (!store.Delete(Sessions(), SessionsOf(id, SessionKind::Session)) || !store.Delete(Sessions(), expired))
        return Answer::Failure(ServerError::Internal);

    // Written before the session, which keeps this row's ID in LOG_ROW so that Logout can enter
    // the logout time in it.
    const Stored<qint64> logRow =
        store.Insert(GetTableSpec(Table::WorkerLog), Row{{u"DATE"_s, static_cast<double>(now)},
                                                         {u"WORKER_ID"_s, static_cast<double>(id)},
                                                         {u"IP1"_s, peer},
                                                         {u"IP2"_s, reported},
                                                         {u"LOGIN_TIME"_s, static_cast<double>(now)}});
    // The token itself leaves in the answer alone; the session row gets its hash, so it cannot be
    // read back later.
    const QString token = NewToken();
    // One shape for both kinds of row, so that a session and a saved login made by the same login
    // carry the same computer, time and log row.
    const auto sessionRow = [&](const QString& secret, SessionKind kind) {
        return Row{{u"TOKEN_HASH"_s, HashToken(secret)},
                   {u"WORKER_ID"_s, static_cast<double>(id)},
                   {u"KIND"_s, static_cast<int>(kind)},
                   {u"IP1"_s, peer},
                   {u"IP2"_s, reported},
                   {u"LAST_TIME"_s, static_cast<double>(now)},
                   {u"LOG_ROW"_s, static_cast<double>(logRow.value.value_or(0))},
                   {u"PC_HASH"_s, computer.keyHash}};
    };
    // A failed log insert is caught first, so the 0 that sessionRow would put in its place never
    // reaches the table.
    if (!logRow || !store.Insert(Sessions(), sessionRow(token, SessionKind::Session)) ||
        !store.Update(Workers(), id,
                      Row{{u"IP1"_s, peer}, {u"IP2"_s, reported}, {u"CHK_TIME"_s, static_cast<double>(now)}}))
        return Answer::Failure(ServerError::Internal);

    Answer answer;
    // Read again so that the client sees the addresses and the time just written. The fallback is
    // the row that Login read, which includes the password hash; Visible has to strip it before it
    // goes into an answer.
    const std::optional<Row> written = store.ReadById(Workers(), id);
    Row visible = Visible(written.value_or(worker));
    // Whether this account's building deletions may skip the in-use check, which the server alone decides.
    visible.insert(kForcedDeleteField.toString(), config_.forcedDeleteWorkers.contains(id));
    answer.rows.push_back(visible);
    answer.text = token;
    // The client tells the rows by position: the account is the first, and the second, if there is
    // one, holds the token for the saved login file.
    if (withLoginToken) {
        const QString loginToken = NewToken();
        if (!store.Insert(Sessions(), sessionRow(loginToken, SessionKind::LoginToken)))
            return Answer::Failure(ServerError::Internal);
        answer.rows.push_back(Row{{u"TOKEN"_s, loginToken}});
    }
    return answer;
}

Answer AgentService::Logout(Context& context)
{
    const std::optional<Row> session = context.store.ReadById(Sessions(), context.caller.sessionId, true);
    // The session opened a moment ago in another transaction, and a login that takes the account
    // over may have deleted it since.
    if (!session)
        return Answer::Failure(ServerError::NotLoggedIn);
    const qint64 logRow = RowInteger(*session, u"LOG_ROW");
    // A log row of 0 means that there is none to complete. Just the session is deleted, so a saved
    // login goes on working after a logout.
    if ((logRow > 0 && !context.store.Update(GetTableSpec(Table::WorkerLog), logRow,
                                             Row{{u"LOGOUT_TIME"_s, static_cast<double>(Now())}})) ||
        !context.store.DeleteById(Sessions(), context.caller.sessionId))
        return Answer::Failure(ServerError::Internal);
    return {};
}

// Goes through a read, a check and hashing behind the gate, and a write. The row from the read
// serves the first checks; the write repeats those that may have changed since.
Answer AgentService::ChangePassword(QSqlDatabase& connection, TableStore& store, const AgentRequest& request,
                                    const Caller& caller)
{
    const std::optional<QJsonObject> data = ReadObject(request.data);
    const QString password = data ? data->value(u"PASSWORD"_s).toString() : QString();
    // A missing field and an empty one differ: without the field there is no comparison with the
    // old password, while an empty text is refused as a bad request.
    const std::optional<QString> current =
        data && data->contains(kCurrentPasswordField) ? std::optional(data->value(kCurrentPasswordField).toString())
                                                      : std::nullopt;
    const qint64 id = data ? RowInteger(*data, u"ID") : 0;
    if (password.isEmpty() || id <= 0 || (current && current->isEmpty()))
        return Answer::Failure(ServerError::BadRequest);
    std::optional<Row> before;
    if (const Answer read = InTransaction(connection, false, [&] {
            before = store.ReadById(Workers(), id, true);
            return before ? Answer() : Answer::Failure(ServerError::NotFound);
        });
        !read.IsOk())
        return read;
    // Rights are settled before the gate, so a caller who may not change this password takes up no
    // hashing turn.
    if (const ServerError refused = CheckPasswordChange(caller, *before); refused != ServerError::None)
        return Answer::Failure(refused);
    // Checking the current password and hashing the new one each cost a turn's time and memory: both take
    // the turn at the gate, outside any transaction, as a login's check does.
    const QString address = AddressOf(request);
    // Tries are counted under the ID of the account being changed, not of the caller, and in the
    // same counter as logins, so wrong passwords here and at the login add up.
    const QString login = RowText(*before, u"LOG_ID");
    if (current)
        if (const std::optional<GuessRefusal> refused = guesses_.Admit(login, address, Now()))
            return RefusedGuess(*refused, Now());
    // Lives outside the block because the block's end gives the turn back, before the write
    // transaction waits for its own.
    std::optional<QString> hash;
    {
        const PasswordGate::Turn turn = passwords_.Enter(address);
        if (!turn)
            return Answer::Failure(ServerError::Busy);
        if (current && !VerifyPassword(RowText(*before, u"PW_HASH"), *current)) {
            const GuessFailure failure = guesses_.Fail(login, address, Now());
            if (failure.lockedLogin || failure.lockedAddress)
                return RefusedGuess({true, failure.until}, Now());
            return Answer::Failure(ServerError::LoginFailed);
        }
        // Hashed within the same turn as the check, so one request passes the gate once.
        hash = HashPassword(password);
    }
    if (!hash)
        return Answer::Failure(ServerError::Internal);
    if (current)
        guesses_.Succeed(login, address);
    // A password that breaks the length rules is not refused here: it is stored, with PW_VALID 0.
    const bool valid = IsValidPassword(password, kMinPasswordLength, kMaxAccountTextLength);
    return InTransaction(connection, true, [&] {
        // The row once more, inside the write: a password that changed meanwhile was not the one checked.
        const std::optional<Row> now = store.ReadById(Workers(), id, true);
        if (!now)
            return Answer::Failure(ServerError::NotFound);
        // The hash has to be unchanged just where a current password was checked, since without
        // one nothing was concluded from the old hash.
        if (current && RowText(*now, u"PW_HASH") != RowText(*before, u"PW_HASH"))
            return Answer::Failure(ServerError::LoginFailed);
        // Asked again with the fresh row, whose company or rank may have changed while the
        // password was being hashed.
        if (const ServerError refused = CheckPasswordChange(caller, *now); refused != ServerError::None)
            return Answer::Failure(refused);
        // A new password revokes the login tokens of saved login files.
        if (!store.Update(Workers(), id, Row{{u"PW_HASH"_s, *hash}, {u"PW_VALID"_s, valid ? 1 : 0}}) ||
            !store.Delete(Sessions(), SessionsOf(id, SessionKind::LoginToken)))
            return Answer::Failure(ServerError::Internal);
        return Answer();
    });
}

Answer AgentService::LoginOnOtherServer(Context& context)
{
    // Those who make accounts ask; what the other server holds is no one else's business.
    if (context.caller.IsReduced())
        return Answer::Failure(ServerError::Forbidden);
    const std::optional<QJsonObject> data = ReadObject(context.request.data);
    const QString login = data ? data->value(u"LOG_ID"_s).toString() : QString();
    if (login.isEmpty())
        return Answer::Failure(ServerError::BadRequest);
    // Three outcomes: no answer from the other server gives NoPeer, so that silence is not
    // mistaken for "not held"; otherwise the ID is 1 or 0.
    const std::optional<bool> held = AskPeerHoldsLogin(config_, login);
    if (!held)
        return Answer::Failure(ServerError::NoPeer);
    Answer answer;
    answer.id = *held ? 1 : 0;
    return answer;
}

Answer AgentService::PeerHoldsLogin(TableStore& store, const AgentRequest& request)
{
    // The session field carries the other server's key here, not a token. The key is checked
    // before DATA is parsed.
    if (!IsPeerKey(config_, request.session))
        return Answer::Failure(ServerError::NotLoggedIn);
    const std::optional<QJsonObject> data = ReadObject(request.data);
    const QString login = data ? data->value(u"LOG_ID"_s).toString() : QString();
    if (login.isEmpty())
        return Answer::Failure(ServerError::BadRequest);
    Answer answer;
    // The other server learns 1 or 0 and nothing else of the account. An account that has left the
    // company still has its row and counts as holding the ID.
    answer.id = FindWorkerByLogin(store, login) ? 1 : 0;
    return answer;
}

} // namespace kestrane::projectserver
