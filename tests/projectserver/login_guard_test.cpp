#include "projectserver/login_guard.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kestrane::projectserver {
namespace {

constexpr qint64 kStart = 1'800'000'000;
constexpr qint64 kStepBack = 3600;

/// A guard whose steady clock the test runs, beside the server's clock that it passes to each call.
class ClockedGuard : public ::testing::Test {
protected:
    ClockedGuard()
    {
        guard_.SetSteadyClock([this] { return steady_; });
    }

    /// Both clocks run on by that many seconds.
    void Pass(qint64 seconds)
    {
        now_ += seconds;
        steady_ += seconds;
    }

    /// Wrong passwords, each after the wait that the one before began.
    void FailTimes(int failures)
    {
        for (int i = 0; i < failures; ++i) {
            if (i > 0)
                Pass(limits_.longestDelaySeconds);
            ASSERT_FALSE(Admit()) << "failure " << i;
            guard_.Fail(kLogin, kAddress, now_);
        }
    }

    std::optional<GuessRefusal> Admit() { return guard_.Admit(kLogin, kAddress, now_); }

    const QString kLogin = u"mem01"_s;
    const QString kAddress = u"10.0.0.7"_s;
    GuessLimits limits_;
    LoginGuard guard_{limits_};
    qint64 now_ = kStart;
    qint64 steady_ = 0;
};

TEST_F(ClockedGuard, FreeTriesAreAdmittedAfterTheClockIsSetBack)
{
    FailTimes(limits_.freeFailures);
    now_ -= kStepBack;
    EXPECT_FALSE(Admit()) << "no delay is due within the free tries";
    guard_.Fail(kLogin, kAddress, now_);
    EXPECT_TRUE(Admit()) << "the first slowed try waits on the clock as it now reads";
    Pass(1);
    EXPECT_FALSE(Admit());
}

TEST_F(ClockedGuard, ADelayDueIsKeptAndNotLengthenedByAStepBack)
{
    FailTimes(limits_.freeFailures + 3); // the next try waits four seconds
    Pass(1);
    now_ -= kStepBack;
    const std::optional<GuessRefusal> refused = Admit();
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->locked);
    EXPECT_EQ(refused->until - now_, 3) << "the wait left is told on the clock as it now reads";
    Pass(3);
    EXPECT_FALSE(Admit()) << "the delay ends when it would have without the step";
}

TEST_F(ClockedGuard, ALockLastsItsFullTimeWhateverTheClockDoes)
{
    FailTimes(limits_.lockFailures);
    const qint64 began = steady_;
    now_ -= kStepBack;
    steady_ += limits_.lockSeconds - 1;
    const std::optional<GuessRefusal> refused = Admit();
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->locked);
    EXPECT_EQ(refused->until, now_ + 1);
    // The server's clock back where it was is still short of the lock's end on the steady clock.
    now_ += kStepBack;
    EXPECT_TRUE(Admit());
    steady_ = began + limits_.lockSeconds;
    EXPECT_FALSE(Admit()) << "the lock ends on time after the step back";
}

TEST_F(ClockedGuard, AClockMovedOnEndsAWaitAsBefore)
{
    FailTimes(limits_.lockFailures);
    ASSERT_TRUE(Admit());
    now_ += limits_.lockSeconds;
    EXPECT_FALSE(Admit());
}

TEST_F(ClockedGuard, ALongIdCountsByItsFirstCharactersInAnyLetterCase)
{
    // IDs that differ only past the counted characters, or in letter case, are one ID to the guard.
    const QString stem = QString(kCountedIdCharacters, u'g');
    for (int i = 0; i <= limits_.freeFailures; ++i) {
        const QString login = (i % 2 ? stem.toUpper() : stem) + QString(10'000 + i, u'x');
        ASSERT_FALSE(guard_.Admit(login, kAddress, now_)) << i;
        guard_.Fail(login, u"10.0.1.%1"_s.arg(i), now_);
    }
    EXPECT_TRUE(guard_.Admit(stem + u"another ending"_s, u"10.0.2.1"_s, now_)) << "the slowed ID waits";
    EXPECT_FALSE(guard_.Admit(stem.chopped(1), u"10.0.2.1"_s, now_)) << "a shorter ID is another";
}

} // namespace
} // namespace kestrane::projectserver
