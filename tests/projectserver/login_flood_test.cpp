/*
 * Tests the limits on logins by calling the agent service directly, without a network, on a clock
 * that the test moves by hand. The cases cover wrong passwords for one ID, guesses from one
 * address, the gate that bounds password checks at one time, and the lifetime of saved logins. A
 * test that needs other limits changes the configuration and then calls Restart, as the agent is
 * built from it. Two tests use threads, because the gate shows itself only under simultaneous
 * logins.
 */
#include "server_fixture.h"

#include <QJsonDocument>

#include <algorithm>
#include <array>
#include <atomic>
#include <future>
#include <thread>

using namespace Qt::StringLiterals;
using namespace kestrane::protocol;

namespace kestrane::projectserver::test {
namespace {

constexpr qint64 kDay = 24 * 3600;

class LoginFlood : public ServerWorld {
protected:
    /// The agent again, with the settings as the test changed them.
    void Restart()
    {
        // The server object and the database stay, so accounts and sessions made by the fixture
        // remain. The new agent needs the clock again, and the lambda reads now_ at each call, so
        // later moves of the clock reach it.
        agent_ = std::make_unique<AgentService>(*server_, database_->Config());
        agent_->SetClock([this] { return now_; });
    }

    // Fills in the request by hand so that the test can choose the peer. The numeric address is
    // the same in each call; the limits tested here go by the peer text.
    Answer LoginFrom(const QString& id, const QString& password, const QString& peer)
    {
        AgentRequest request;
        request.database = database_->Config().databaseName;
        request.command = static_cast<int>(AgentCommand::Login);
        request.data = QJsonDocument(QJsonObject{{u"LOG_ID"_s, id}, {u"PASSWORD"_s, password}})
                           .toJson(QJsonDocument::Compact);
        request.peerAddress = 0x0100007F;
        request.peer = peer;
        return agent_->Handle(request);
    }

    Answer TokenLogin(const QString& id, const QString& token)
    {
        return Call({}, static_cast<int>(AgentCommand::TokenLogin), {{u"LOG_ID"_s, id}, {u"TOKEN"_s, token}});
    }

    /// The notes of the login log that an operator reads.
    QStringList LogNotes()
    {
        const Answer rows = CallTable(admin_, Table::WorkerLog, TableOperation::Select, {});
        EXPECT_TRUE(rows.IsOk()) << rows.message.toStdString();
        QStringList notes;
        // Rows without a note are passed over, so the tests can count notes by their text.
        for (const Row& row : rows.rows)
            if (!RowText(row, u"SNOTE").isEmpty())
                notes.push_back(RowText(row, u"SNOTE"));
        return notes;
    }
};

TEST_P(LoginFlood, WrongPasswordsSlowTheIdThenLockItAgainstTheRightOneToo)
{
    // Lets sessions opened earlier fall out of use, so that a right password is not refused
    // because the ID is in use elsewhere.
    MoveClock(kSessionInUseSeconds);
    const QString address = u"10.1.2.3"_s;
    // Three wrong passwords are free; each after them waits a delay that doubles: 1, 2, 4 ... seconds.
    for (int failure = 1; failure <= 9; ++failure) {
        EXPECT_EQ(LoginFrom(u"mem01"_s, u"guess%1"_s.arg(failure), address).error, ServerError::LoginFailed)
            << "failure " << failure;
        if (failure >= 4) {
            // Failure 4 gives 1 second and failure 9 gives 1 << 5 = 32. Moving the clock by
            // exactly the delay has to be enough, so the refused try in between may not lengthen
            // it.
            const qint64 delay = qint64{1} << (failure - 4);
            EXPECT_EQ(LoginFrom(u"mem01"_s, u"pwmem01x"_s, address).error, ServerError::LoginLocked)
                << "within the delay after failure " << failure << ", even the right password waits";
            MoveClock(delay);
        }
    }
    const Answer locking = LoginFrom(u"MEM01"_s, u"guess10"_s, address);
    EXPECT_EQ(locking.error, ServerError::LoginLocked) << "the tenth in a row locks, in any letter case";
    // 14 minutes and then 60 seconds make the 15 minutes of the lock; at exactly that time it is
    // over.
    MoveClock(14 * 60);
    EXPECT_EQ(LoginFrom(u"mem01"_s, u"pwmem01x"_s, u"10.9.9.9"_s).error, ServerError::LoginLocked)
        << "the right password from another address does not lift the lock early";
    EXPECT_EQ(Login(u"mgr01"_s, u"pwmgr01x"_s).error, ServerError::None) << "another ID logs in meanwhile";
    MoveClock(60);
    EXPECT_TRUE(LoginFrom(u"mem01"_s, u"pwmem01x"_s, address).IsOk()) << "after 15 minutes";

    const QStringList notes = LogNotes();
    // Nine notes, not fifteen: the six tries within a delay are refused without being noted as
    // failures. The tenth is noted with the ID as it was typed, in capitals.
    EXPECT_EQ(notes.filter(u"login failed: ID \"mem01\" from 10.1.2.3"_s).size(), 9);
    EXPECT_EQ(notes.filter(u"login failed: ID \"MEM01\" from 10.1.2.3"_s).size(), 1);
    EXPECT_EQ(notes.filter(u"login locked until"_s).size(), 1) << notes.join(u'\n').toStdString();
    EXPECT_TRUE(notes.filter(u"login locked until"_s).value(0).endsWith(u"ID \"MEM01\" from 10.1.2.3"_s));
}

TEST_P(LoginFlood, ARightPasswordBeforeTheLockStartsTheCountAgain)
{
    MoveClock(kSessionInUseSeconds);
    // Four rounds of three make twelve failures, more than the ten that lock. Without a new count
    // after each right password, the later rounds would meet a delay or the lock.
    for (int round = 0; round < 4; ++round) {
        for (int failure = 0; failure < 3; ++failure)
            ASSERT_EQ(Login(u"mem01"_s, u"wrong99"_s).error, ServerError::LoginFailed);
        MoveClock(kSessionInUseSeconds);
        ASSERT_TRUE(Login(u"mem01"_s, u"pwmem01x"_s).IsOk()) << "round " << round;
        MoveClock(kSessionInUseSeconds);
    }
}

TEST_P(LoginFlood, OneAddressGuessingManyIdsIsLockedWhileOthersLogIn)
{
    // With four free failures and a lock at the fifth, no delay comes between them. Each ID is
    // guessed once, so the limit per ID plays no part.
    database_->Config().guessLimits.addressLockFailures = 5;
    database_->Config().guessLimits.addressFreeFailures = 4;
    Restart();
    MoveClock(kSessionInUseSeconds);
    const QString guesser = u"fd00::66"_s;
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(LoginFrom(u"nobody%1"_s.arg(i), u"guess"_s, guesser).error, ServerError::LoginFailed);
    EXPECT_EQ(LoginFrom(u"nobody9"_s, u"guess"_s, guesser).error, ServerError::LoginLocked)
        << "the fifth wrong login from the address, each for another ID, locks the address";
    EXPECT_EQ(LoginFrom(u"mem01"_s, u"pwmem01x"_s, guesser).error, ServerError::LoginLocked);
    EXPECT_TRUE(LoginFrom(u"mem01"_s, u"pwmem01x"_s, u"fd00::1"_s).IsOk()) << "another address";
    const QStringList locks = LogNotes().filter(u"address locked until"_s);
    ASSERT_EQ(locks.size(), 1);
    EXPECT_TRUE(locks.front().endsWith(u"fd00::66 guessing ID \"nobody9\""_s)) << locks.front().toStdString();
}

TEST_P(LoginFlood, PasswordChecksPastTheGateAreAnsweredBusyAndNoneHoldsTheDatabase)
{
    database_->Config().passwordChecks = 1;
    database_->Config().guessLimits.addressFreeFailures = 99;
    database_->Config().guessLimits.addressLockFailures = 100;
    Restart();
    constexpr int kLogins = 8;
    std::vector<std::future<Answer>> logins;
    // Each login runs on its own thread with its own ID and address, so the limits on guessing
    // stay out of the way and the single check is what they compete for.
    for (int i = 0; i < kLogins; ++i)
        logins.push_back(std::async(std::launch::async, [this, i] {
            return LoginFrom(u"nobody%1"_s.arg(i), u"guess"_s, u"10.0.0.%1"_s.arg(i));
        }));
    // Writes go on beside the checks, which hold no transaction.
    EXPECT_GT(Insert(mgr01_, Table::Site, {{u"NAME"_s, u"S9"_s}, {u"SECT_ID"_s, company1_}}), 0);
    int busy = 0;
    for (std::future<Answer>& login : logins) {
        const ServerError error = login.get().error;
        EXPECT_TRUE(error == ServerError::LoginFailed || error == ServerError::Busy)
            << static_cast<int>(error);
        busy += error == ServerError::Busy ? 1 : 0;
    }
    EXPECT_GT(busy, 0) << "one check runs and one waits; the rest are told to try again";
    EXPECT_LT(busy, kLogins);
}

TEST_P(LoginFlood, AFloodFromFortyAddressesLeavesAnotherAddressItsTurn)
{
    database_->Config().passwordChecks = 1;
    // Both limits lie far above what the flood can reach, with the free count still below the
    // lock, so that only the gate holds anyone back.
    database_->Config().guessLimits.addressFreeFailures = 1 << 20;
    database_->Config().guessLimits.addressLockFailures = 1 << 21;
    Restart();
    MoveClock(kSessionInUseSeconds);
    // Forty addresses, five to each of eight threads, so that the flood takes few database connections.
    constexpr int kAddresses = 40;
    constexpr int kThreads = 8;
    // 2 * (5 + 1) * 40 / 8 = 60 checks for each thread, or 12 for each of its five addresses.
    constexpr int kLogins = 5;
    // Each address needs a turn before each of the other address's logins; the flood ends at twice that.
    constexpr int kMostChecks = 2 * (kLogins + 1) * kAddresses / kThreads;
    std::atomic<bool> stop = false;
    std::atomic<int> done = 0;
    // The other address's logins answered so far, and for each flooding address the count that stood when
    // its last checked guess was sent: a check sent after a login's answer had its turn after that login's.
    std::atomic<int> logins = 0;
    std::array<std::atomic<int>, kAddresses> checkedAfter;
    // -1 stands for an address without a checked guess so far; it is below the starting count of
    // 0, so the first login waits for all forty.
    for (std::atomic<int>& after : checkedAfter)
        after = -1;
    std::vector<std::thread> flood;
    for (int t = 0; t < kThreads; ++t)
        flood.emplace_back([&, t] {
            // A new ID each time, so that no ID is slowed: every guess wants a turn at the gate.
            for (int guess = 0, checks = 0; !stop && checks < kMostChecks; ++guess) {
                // Thread 3 uses addresses 3, 11, 19, 27 and 35. No two threads share one, so each
                // slot of the array has a single writer.
                const int address = t + kThreads * (guess % (kAddresses / kThreads));
                // Read before the guess is sent. Read afterwards, it could credit a check to a
                // login that was answered only while the check ran.
                const int sentAfter = logins;
                if (LoginFrom(u"n%1x%2"_s.arg(t).arg(guess), u"guess"_s, u"10.0.9.%1"_s.arg(address)).error ==
                    ServerError::LoginFailed) {
                    checkedAfter[address] = sentAfter;
                    ++checks;
                }
            }
            // A thread gets here before stop is set only by using up its checks, which tells the
            // waiting loop that the flood is running out.
            ++done;
        });
    // Turns go by turns, not by time: the other address's claim is the oldest once each flooding address has
    // had a turn since its last, however long the checks take. The gate is full from the first guesses on.
    const auto eachFloodingAddressHadATurn = [&] {
        return std::ranges::all_of(checkedAfter,
                                   [&](const std::atomic<int>& after) { return after >= logins; });
    };
    std::vector<ServerError> answers;
    for (int login = 0; login < kLogins; ++login) {
        while (!eachFloodingAddressHadATurn() && done == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (done > 0)
            break;
        // The ID logs in again without the clock moving, so later answers may be errors other than
        // Busy; that is why the checks below ask for success from the first one alone.
        answers.push_back(LoginFrom(u"mem01"_s, u"pwmem01x"_s, u"10.0.10.1"_s).error);
        ++logins;
    }
    // The threads are joined before any assertion that can leave the test, since destroying a
    // running std::thread ends the whole program.
    stop = true;
    for (std::thread& thread : flood)
        thread.join();
    ASSERT_EQ(answers.size(), std::size_t{kLogins}) << "the flood ended before the other address's logins";
    EXPECT_EQ(answers.front(), ServerError::None);
    for (const ServerError answer : answers)
        EXPECT_NE(answer, ServerError::Busy) << "the gate is shared by addresses, not taken by the flood";
}

TEST_P(LoginFlood, ASavedLoginEndsThirtyDaysAfterItsLastUse)
{
    MoveClock(kSessionInUseSeconds);
    // The last argument asks for a saved login, and the answer then has a second row, which
    // carries the token.
    const Answer first = Login(u"mem01"_s, u"pwmem01x"_s, true);
    ASSERT_TRUE(first.IsOk());
    ASSERT_EQ(first.rows.size(), 2u);
    const QString token = RowText(first.rows[1], u"TOKEN");
    // Each use renews it: three uses 29 days apart keep it.
    for (int use = 0; use < 3; ++use) {
        // Three times 29 is 87 days since the password was used, so a lifetime counted from the
        // first login would fail at the second use.
        MoveClock(29 * kDay);
        const Answer again = TokenLogin(u"mem01"_s, token);
        EXPECT_TRUE(again.IsOk()) << "use " << use << ": " << again.message.toStdString();
    }
    MoveClock(30 * kDay + 1);
    EXPECT_EQ(TokenLogin(u"mem01"_s, token).error, ServerError::LoginFailed) << "30 days unused";
    MoveClock(kDay);
    EXPECT_EQ(TokenLogin(u"mem01"_s, token).error, ServerError::LoginFailed) << "and it stays ended";
    EXPECT_TRUE(Login(u"mem01"_s, u"pwmem01x"_s).IsOk()) << "the password logs in";
}

TEST_P(LoginFlood, TheTokenLifetimeIsASetting)
{
    // Two days and one second later the token has to be refused, far inside the default of 30
    // days, so the setting is what ended it.
    database_->Config().loginTokenSeconds = 2 * kDay;
    Restart();
    MoveClock(kSessionInUseSeconds);
    const Answer first = Login(u"mem01"_s, u"pwmem01x"_s, true);
    ASSERT_EQ(first.rows.size(), 2u);
    MoveClock(2 * kDay + 1);
    EXPECT_EQ(TokenLogin(u"mem01"_s, RowText(first.rows[1], u"TOKEN")).error, ServerError::LoginFailed);
}

INSTANTIATE_TEST_SUITE_P(, LoginFlood, ::testing::ValuesIn(TestDialects()), DialectName);

} // namespace
} // namespace kestrane::projectserver::test
