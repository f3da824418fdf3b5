// A member's reach through a site he cannot see: guests made for it, and the sites of other accounts.
#include "server_fixture.h"

using namespace Qt::StringLiterals;
using namespace kestrane::protocol;

namespace kestrane::projectserver::test {
namespace {

// The NUM that marks a worker row as a guest. In such a row TEAM_ID holds the ID of a site, while
// an ordinary member's row, with NUM 0, holds a team there.
constexpr int kGuestNum = 5;

// Sets up company 1 with two sites: one that names mem01 as its worker and one that names nobody,
// which mem01 cannot see. The second has a drawing and a guest, so there are rows of several
// tables that mem01 must not reach.
class SiteRights : public ServerWorld {
protected:
    void SetUp() override
    {
        ServerWorld::SetUp();
        // A skip inside the base SetUp returns from that function alone; without this check the
        // inserts below would run on a server that was not set up.
        if (IsSkipped())
            return;
        // WORK_ID1 is what lets mem01 see this site; the next one leaves it out.
        named_ = Insert(mgr01_, Table::Site,
                        {{u"NAME"_s, u"mine"_s}, {u"SECT_ID"_s, company1_}, {u"WORK_ID1"_s, mem01Id_}});
        hidden_ = Insert(mgr01_, Table::Site, {{u"NAME"_s, u"hidden"_s}, {u"SECT_ID"_s, company1_}});
        drawing_ = Insert(mgr01_, Table::Dwg, {{u"SITE_ID"_s, hidden_}, {u"FILE_NAME"_s, u"A.dwg"_s}});
        guest_ = MakeGuest(mgr01_, u"gst0"_s, hidden_).id;
        // Later cases update and delete this row by its ID, and with 0 they would no longer be
        // about an existing guest.
        ASSERT_GT(guest_, 0);
    }

    Answer MakeGuest(const QString& session, const QString& login, qint64 site)
    {
        return CallTable(session, Table::Worker, TableOperation::Insert,
                         {{u"NUM"_s, kGuestNum},
                          {u"SECT_ID"_s, company1_},
                          {u"TEAM_ID"_s, site},
                          {u"USERMODE"_s, 1},
                          {u"LOG_ID"_s, login},
                          {u"PASSWORD"_s, u"gstpw77"_s}});
    }

    std::vector<qint64> SiteIds(const Answer& answer)
    {
        // Does not stop the caller. A refused request has no rows and would pass for an account
        // that sees no site, so the failure recorded here tells the two apart.
        EXPECT_TRUE(answer.IsOk()) << answer.message.toStdString();
        std::vector<qint64> ids;
        for (const Row& row : answer.rows)
            ids.push_back(RowInteger(row, u"ID"));
        // The comparison is about which sites come back, not in which order.
        std::ranges::sort(ids);
        return ids;
    }

    Answer SitesOf(const QString& session, qint64 account)
    {
        // Account 0 leaves the ID out of the request, which asks for the sites of the session's
        // own account.
        return Call(session, static_cast<int>(AgentCommand::VisibleSites),
                    account ? QJsonObject{{u"ID"_s, account}} : QJsonObject{});
    }

    qint64 named_ = 0, hidden_ = 0, drawing_ = 0, guest_ = 0;
};

// Tries inserts, updates and deletes from mem01's session on rows tied to the hidden site.
// Afterwards it reads the rows around every right, since an answer of Forbidden alone would not
// show that nothing was written.
TEST_P(SiteRights, AMemberWritesNoGuestOrRowOfASiteHeCannotSee)
{
    const struct {
        const char* what;
        Table table;
        TableOperation operation;
        QJsonObject data;
    } cases[] = {
        {"a guest for it",
         Table::Worker,
         TableOperation::Insert,
         {{u"NUM"_s, kGuestNum},
          {u"SECT_ID"_s, company1_},
          {u"TEAM_ID"_s, hidden_},
          {u"USERMODE"_s, 1},
          {u"LOG_ID"_s, u"gst1"_s},
          {u"PASSWORD"_s, u"gstpw77"_s}}},
        {"its guest's name", Table::Worker, TableOperation::Update, {{u"ID"_s, guest_}, {u"NAME"_s, u"x"_s}}},
        {"its guest moved to his site",
         Table::Worker,
         TableOperation::Update,
         {{u"ID"_s, guest_}, {u"TEAM_ID"_s, named_}}},
        {"its guest removed", Table::Worker, TableOperation::Delete, {{u"ID"_s, guest_}}},
        {"its name", Table::Site, TableOperation::Update, {{u"ID"_s, hidden_}, {u"NAME"_s, u"x"_s}}},
        {"its drawing", Table::Dwg, TableOperation::Update, {{u"ID"_s, drawing_}, {u"FILE_NAME"_s, u"x"_s}}},
        {"a building in it", Table::Building, TableOperation::Insert, {{u"SITE_ID"_s, hidden_}}},
    };
    // Taken before the requests, so that a guest added or removed in spite of the refusal changes
    // the count.
    const qint64 workers = CountRows(Table::Worker);
    for (const auto& request : cases) {
        const Answer answer = CallTable(mem01_, request.table, request.operation, request.data);
        EXPECT_EQ(answer.error, ServerError::Forbidden) << request.what;
    }
    // Gives DeleteBuilding a real row to find, so its refusal comes from the site's rights and not
    // from a lack of anything to delete.
    const qint64 classRow =
        Insert(mgr01_, Table::ClassRow, {{u"SITE_ID"_s, hidden_}, {u"CODE"_s, u"1111A"_s}});
    EXPECT_EQ(Call(mem01_, static_cast<int>(AgentCommand::DeleteBuilding),
                   {{u"SITE_ID"_s, hidden_}, {u"CODE"_s, u"1111A"_s}})
                  .error,
              ServerError::Forbidden)
        << "a building of it removed";
    EXPECT_TRUE(Peek(Table::ClassRow, classRow));
    EXPECT_EQ(CountRows(Table::Worker), workers);
    // The guest was made without a name, so an empty text shows that the update to "x" did not get
    // through.
    EXPECT_EQ(RowText(*Peek(Table::Worker, guest_), u"NAME"), QString());
    EXPECT_EQ(RowInteger(*Peek(Table::Worker, guest_), u"TEAM_ID"), hidden_);
    EXPECT_EQ(RowText(*Peek(Table::Site, hidden_), u"NAME"), u"hidden"_s);
    EXPECT_EQ(Login(u"gst1"_s, u"gstpw77"_s).error, ServerError::LoginFailed);
}

TEST_P(SiteRights, AMemberMakesAGuestForASiteHeSees)
{
    ASSERT_TRUE(MakeGuest(mem01_, u"gst2"_s, named_).IsOk());
    const QString guest = LogIn(u"gst2"_s, u"gstpw77"_s);
    EXPECT_EQ(SiteIds(SitesOf(guest, 0)), std::vector<qint64>{named_});
    // Reading a row of a site out of sight answers NotFound, whereas the writes of the test above
    // answer Forbidden.
    EXPECT_EQ(CallTable(guest, Table::Dwg, TableOperation::ReadById, {{u"ID"_s, drawing_}}).error,
              ServerError::NotFound);
}

TEST_P(SiteRights, AnotherAccountsSitesAreThoseThatBothSee)
{
    // Needs no password, as the test never logs in as him; he is just an account to ask about.
    const qint64 other = Insert(mgr01_, Table::Worker,
                                {{u"LOG_ID"_s, u"mem03"_s},
                                 {u"NUM"_s, 0},
                                 {u"SECT_ID"_s, company1_},
                                 {u"TEAM_ID"_s, team1_},
                                 {u"USERMODE"_s, 1}});
    // Now each member has one site of his own: mem01 the named one, mem03 the hidden one. The
    // manager sees both.
    ASSERT_TRUE(
        CallTable(mgr01_, Table::Site, TableOperation::Update, {{u"ID"_s, hidden_}, {u"WORK_ID1"_s, other}})
            .IsOk());
    // The expected list is what both accounts see. For mem01 asking about the manager, {named,
    // hidden} and {named} share the named site; for mem01 and mem03 nothing is shared, and the
    // answer is a success with no rows.
    const struct {
        const char* what;
        QString* session;
        qint64 account;
        std::vector<qint64> sites;
    } cases[] = {
        {"his own", &mem01_, 0, {named_}},
        {"his manager's", &mem01_, mgr01Id_, {named_}},
        {"a member's of another site", &mem01_, other, {}},
        {"the manager asks for a member's", &mgr01_, mem01Id_, {named_}},
        {"the manager asks for the other's", &mgr01_, other, {hidden_}},
    };
    for (const auto& request : cases)
        EXPECT_EQ(SiteIds(SitesOf(*request.session, request.account)), request.sites) << request.what;
    // An account of another company is refused outright, not answered with an empty list, and
    // being a manager makes no difference.
    EXPECT_EQ(SitesOf(mem01_, mem02Id_).error, ServerError::Forbidden) << "an account of another company";
    EXPECT_EQ(SitesOf(mgr02_, mgr01Id_).error, ServerError::Forbidden);
}

INSTANTIATE_TEST_SUITE_P(, SiteRights, ::testing::ValuesIn(TestDialects()), DialectName);

} // namespace
} // namespace kestrane::projectserver::test
