// The firm's other server tells whether it holds a login ID only to a server that has their shared key.
#include "server_fixture.h"

#include "projectserver/agent_pages.h"
#include "projectserver/http_server.h"

#include <QJsonDocument>

using namespace Qt::StringLiterals;
using namespace kestrane::protocol;

namespace kestrane::projectserver::test {
namespace {

// Both servers get this one value. The tests write it straight into the configuration, so the
// checks that ReadServerConfig makes on a key file play no part here.
const QString kSharedKey = u"0123456789abcdef0123456789abcdef-peer"_s;

/// The other server, over HTTP on a free port, with its own operator "other01".
class OtherServer {
public:
    // Each step that fails returns early and leaves port_ at 0, so Runs() reports the outcome of
    // the whole chain. Agent() dereferences a pointer that is still null after such a return, so a
    // test must check Runs() first.
    explicit OtherServer(SqlDialect dialect) : database_(dialect)
    {
        if (!database_.Unavailable().isEmpty())
            return;
        database_.Config().peerKey = kSharedKey;
        QString error;
        if (!InitializeServer(database_.Config(), {u"other01"_s, u"pass9x77"_s}, &error))
            return;
        server_ = std::make_unique<ServerDatabase>(database_.Config().database);
        if (!OpenServerDatabase(*server_, &error))
            return;
        agent_ = std::make_unique<AgentService>(*server_, database_.Config());
        // The page is registered before Start opens the port, so that no request can arrive while
        // the page has no handler.
        AddAgentPages(http_, *agent_, {{}, {}, kDefaultAgentPage.toString()});
        port_ = http_.Start(nullptr);
    }
    // The body of a destructor runs before the members go, so serving ends while the agent and the
    // database that the page uses still exist.
    ~OtherServer() { http_.Stop(); }

    QString AgentUrl() const { return u"http://127.0.0.1:%1%2"_s.arg(port_).arg(kDefaultAgentPage); }
    bool Runs() const { return port_ > 0; }
    AgentService& Agent() { return *agent_; }
    const QString& DatabaseName() { return database_.Config().databaseName; }

private:
    // Members are destroyed from the last to the first. The database must therefore stand first,
    // since server_ holds connections to it and agent_ refers to server_.
    TestDatabase database_;
    std::unique_ptr<ServerDatabase> server_;
    std::unique_ptr<AgentService> agent_;
    HttpServer http_{{.address = u"127.0.0.1"_s, .port = 0, .threads = 2}};
    int port_ = 0;
};

class PeerLookUp : public ServerWorld {
protected:
    void SetUp() override
    {
        ServerWorld::SetUp();
        // A skip or a fatal failure in the base SetUp returns only from that function, so without
        // this check the code below would use a world that was never built.
        if (IsSkipped() || HasFatalFailure())
            return;
        other_ = std::make_unique<OtherServer>(GetParam());
        ASSERT_TRUE(other_->Runs());
        // The agent was built before these settings are made, so the tests count on it reading the
        // configuration as it stands at each request. The last test changes the key midway on the
        // same ground.
        ServerConfig& config = database_->Config();
        config.peerAgentUrl = other_->AgentUrl();
        config.peerKey = kSharedKey;
        config.peerDatabaseName = other_->DatabaseName();
    }

    Answer Ask(const QString& session, const QString& login)
    {
        return Call(session, static_cast<int>(AgentCommand::LoginOnOtherServer), {{u"LOG_ID"_s, login}});
    }

    /// As a stranger would ask the other server directly.
    Answer AskOtherDirectly(const QString& key, const QString& login)
    {
        // The key travels in the session field, where a user's request carries a session token.
        // The request goes straight to the handler, so no HTTP is involved.
        AgentRequest request;
        request.session = key;
        request.database = other_->DatabaseName();
        request.command = static_cast<int>(AgentCommand::PeerHoldsLogin);
        request.data = QJsonDocument(QJsonObject{{u"LOG_ID"_s, login}}).toJson(QJsonDocument::Compact);
        return other_->Agent().Handle(request);
    }

    std::unique_ptr<OtherServer> other_;
};

TEST_P(PeerLookUp, TellsWhetherTheOtherServerHoldsALoginInAnyCase)
{
    for (const QString& session : {mgr01_, mem01_}) {
        const Answer held = Ask(session, u"OTHER01"_s);
        ASSERT_TRUE(held.IsOk()) << held.message.toStdString();
        EXPECT_EQ(held.id, 1) << "compared without regard to case";
        // The manager mgr01 has an account on this server but not on the other one, so an answer
        // of 1 here would mean that the wrong database was searched.
        const Answer free = Ask(session, u"mgr01"_s);
        ASSERT_TRUE(free.IsOk());
        EXPECT_EQ(free.id, 0) << "only the other server's accounts count";
    }
    EXPECT_EQ(Ask(mgr01_, {}).error, ServerError::BadRequest);
    EXPECT_EQ(Ask({}, u"other01"_s).error, ServerError::NotLoggedIn);
}

TEST_P(PeerLookUp, NoOneButTheServerWithTheKeyLearnsWhatTheOtherHolds)
{
    const qint64 site = Insert(mgr01_, Table::Site, {{u"NAME"_s, u"S1"_s}, {u"SECT_ID"_s, company1_}});
    Insert(mgr01_, Table::Worker,
           {{u"LOG_ID"_s, u"guest1"_s},
            {u"NUM"_s, 5},
            {u"SECT_ID"_s, company1_},
            {u"TEAM_ID"_s, site},
            {u"USERMODE"_s, 1},
            {u"PASSWORD"_s, u"gpass77"_s}});
    // The worker's NUM of 5 makes the difference: the accounts with NUM 2 and NUM 0 get an answer
    // in the test above.
    EXPECT_EQ(Ask(LogIn(u"guest1"_s, u"gpass77"_s), u"other01"_s).error, ServerError::Forbidden);

    // Asked directly, the other server answers a known and an unknown login alike without the key.
    for (const QString& key : {QString(), u"guess"_s, kSharedKey.left(kSharedKey.size() - 1)}) {
        const Answer known = AskOtherDirectly(key, u"other01"_s);
        const Answer unknown = AskOtherDirectly(key, u"nobody1"_s);
        EXPECT_EQ(known.error, ServerError::NotLoggedIn) << key.toStdString();
        // The encoded answers are compared whole, so a differing message or ID would also show up,
        // not just a differing error.
        EXPECT_EQ(EncodeAnswer(known), EncodeAnswer(unknown)) << key.toStdString();
    }
    // The same direct call succeeds with the full key, which shows that the refusals above came
    // from the key and not from a malformed request.
    EXPECT_EQ(AskOtherDirectly(kSharedKey, u"other01"_s).id, 1);

    // With another key, or none, or no server there, the look-up fails rather than says free.
    database_->Config().peerKey = u"another key of thirty-two characters"_s;
    EXPECT_EQ(Ask(mgr01_, u"other01"_s).error, ServerError::NoPeer);
    database_->Config().peerKey.clear();
    EXPECT_EQ(Ask(mgr01_, u"other01"_s).error, ServerError::NoPeer);
    // The right key is put back so that the last case can fail only because the server is gone.
    database_->Config().peerKey = kSharedKey;
    other_.reset();
    EXPECT_EQ(Ask(mgr01_, u"other01"_s).error, ServerError::NoPeer);
}

INSTANTIATE_TEST_SUITE_P(, PeerLookUp, ::testing::ValuesIn(TestDialects()), DialectName);

} // namespace
} // namespace kestrane::projectserver::test
