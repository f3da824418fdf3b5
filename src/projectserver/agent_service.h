/// The agent page's work, without HTTP: a request's session, database name, command and DATA in, an answer
/// out. Every request is one transaction, and checks its session and the caller's rights first.
#pragma once

#include "projectserver/caller.h"
#include "projectserver/login_guard.h"
#include "projectserver/password_gate.h"
#include "projectserver/server_config.h"
#include "projectserver/server_database.h"
#include "projectserver/table_store.h"

#include <atomic>
#include <functional>

namespace kestrane::projectserver {

/// An account's other session that made a request less recently than this no longer holds the account.
inline constexpr qint64 kSessionInUseSeconds = 5 * 60;

/// A login's DATA is an ID, a password or saved-login token and a few numbers; a longer one is no login.
inline constexpr qsizetype kMaxLoginDataBytes = 4096;

struct AgentRequest {
    QString session;
    QString database;
    int command = 0;
    QByteArray data;
    /// The address the request came from, as the server sees it (IPv4, network order; 0 when not IPv4).
    quint32 peerAddress = 0;
    /// The same as text, IPv6 too; empty where only the number is known.
    QString peer;
    /// The GET form: DATA is condition text, and only table selects are taken.
    bool getForm = false;
};

/// The time in seconds since 1970; the tests move it.
using ServerClock = std::function<qint64()>;

class AgentService {
public:
    AgentService(ServerDatabase& database, const ServerConfig& config);

    protocol::Answer Handle(const AgentRequest& request);
    void SetClock(ServerClock clock) { clock_ = std::move(clock); }
    qint64 Now() const { return clock_(); }
    const QString& DatabaseName() const { return config_.databaseName; }
    const ServerConfig& Config() const { return config_; }

    /// For the pages beside the agent: the account that the session names, checked and touched as every
    /// agent request is; nothing, with the error, for a wrong database or a missing, unknown or expired one.
    std::optional<Caller> OpenCaller(const QString& database, const QString& token,
                                     protocol::ServerError* error);
    /// The company of a site that the caller may see, 0 for an operator's site that no company holds;
    /// none for a site it may not see or that is not.
    std::optional<qint64> CompanyOfVisibleSite(const Caller& caller, qint64 siteId);

private:
    struct Context {
        TableStore& store;
        const AgentRequest& request;
        Caller caller;
    };

    struct OpenedSession {
        Caller caller;
        qint64 now = 0;
        /// Whether the session's or the account's time is behind the clock.
        bool stale = false;
    };
    std::optional<OpenedSession> OpenSession(TableStore& store, const QString& token);
    bool TouchSession(TableStore& store, const OpenedSession& session);
    protocol::Answer OpenAndTouch(QSqlDatabase& connection, TableStore& store, const QString& token,
                                  std::optional<OpenedSession>& session);
    protocol::Answer InTransaction(QSqlDatabase& connection, bool writes,
                                   const std::function<protocol::Answer()>& work);
    protocol::Answer Serve(QSqlDatabase& connection, TableStore& store, const AgentRequest& request);
    static bool IsReadOnly(const AgentRequest& request);
    protocol::Answer Dispatch(Context& context);
    protocol::Answer Login(QSqlDatabase& connection, TableStore& store, const AgentRequest& request,
                           bool byToken);
    /// Whether the login's password or saved-login token holds, read outside any transaction but the
    /// short reads of the worker row; the password check takes its turn at the gate.
    struct Verdict {
        std::optional<protocol::Row> worker;
        protocol::ServerError error = protocol::ServerError::None;
        /// The saved-login token's row, which the login renews.
        qint64 tokenRow = 0;
    };
    Verdict CheckPassword(QSqlDatabase& connection, TableStore& store, const QJsonObject& data,
                          const QString& address);
    Verdict CheckLoginToken(QSqlDatabase& connection, TableStore& store, const QJsonObject& data);
    /// Writes and logs a wrong password, and the lock that it begins.
    protocol::Answer RefuseLogin(QSqlDatabase& connection, TableStore& store, const AgentRequest& request,
                                 const QString& login, const Verdict& verdict);
    protocol::Answer StartSession(TableStore& store, const AgentRequest& request, const protocol::Row& worker,
                                  bool withLoginToken);
    protocol::Answer Logout(Context& context);
    /// Sets an account's password; with the current one given, only when it holds. The checks run outside
    /// any transaction, at the gate's turn.
    protocol::Answer ChangePassword(QSqlDatabase& connection, TableStore& store, const AgentRequest& request,
                                    const Caller& caller);
    protocol::Answer VisibleSites(Context& context);
    protocol::Answer ReadByLogin(Context& context);
    protocol::Answer LoginOnOtherServer(Context& context);
    protocol::Answer PeerHoldsLogin(TableStore& store, const AgentRequest& request);
    protocol::Answer CountClassDrawings(Context& context);
    protocol::Answer DeleteBuilding(Context& context);
    protocol::Answer Dump(Context& context);
    protocol::Answer RestoreTable(Context& context);
    protocol::Answer RestoreSite(Context& context);
    protocol::Answer TableRequest(Context& context, const protocol::TableRequest& table);

    ServerDatabase& database_;
    const ServerConfig& config_;
    ServerClock clock_;
    LoginGuard guesses_;
    PasswordGate passwords_;
};

} // namespace kestrane::projectserver
