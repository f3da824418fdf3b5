/*
 * Checks how a refused login is put into words and how its details survive the protocol's
 * encoding. A failure's id carries the time at which a login is possible again, and its text tells
 * a lock from a short wait. DescribeRefusal gets the present time as an argument, so the results
 * do not depend on when the test runs.
 */
#include "server/server_refusal.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace kestrane::protocol;

TEST(ServerRefusal, AHeldBackLoginSaysUntilWhenInTheComputersTimeOrHowManySecondsMore)
{
    constexpr qint64 kNow = 1'798'824'000;
    constexpr qint64 kLockSeconds = 15 * 60;
    Answer locked = Answer::Failure(ServerError::LoginLocked, u"too many wrong passwords: locked until"_s);
    // 1,798,824,000 + 900 = 1,798,824,900. The expected text shows this moment as local date and
    // time, so it is converted here too, not written out.
    locked.id = kNow + kLockSeconds;
    locked.text = kLoginLockedText.toString();
    const QString until =
        QDateTime::fromSecsSinceEpoch(locked.id).toLocalTime().toString(u"yyyy-MM-dd HH:mm:ss"_s);
    EXPECT_EQ(
        DescribeRefusal(locked, kNow),
        u"비밀번호가 여러 번 틀려 이 아이디의 로그인이 %1까지 막혔습니다. 그 뒤에 다시 로그인하십시오."_s.arg(
            until));

    struct Case {
        qint64 retryAt;
        const char16_t* text;
    };
    // Without the lock text the seconds left are told: 16 for the first case. In the second the
    // time has already come, and the 0 left is raised to 1.
    for (const Case c : {Case{kNow + 16, u"비밀번호가 여러 번 틀려 16초 뒤에 다시 로그인할 수 있습니다."},
                         Case{kNow, u"비밀번호가 여러 번 틀려 1초 뒤에 다시 로그인할 수 있습니다."}}) {
        Answer wait = Answer::Failure(ServerError::LoginLocked);
        wait.id = c.retryAt;
        EXPECT_EQ(DescribeRefusal(wait, kNow), QString::fromUtf16(c.text));
    }
    // An answer that tells no time, from an older server, has the reason alone.
    EXPECT_EQ(DescribeRefusal(Answer::Failure(ServerError::LoginLocked), kNow),
              GetServerRefusalText(ServerError::LoginLocked));
    EXPECT_EQ(DescribeRefusal(Answer::Failure(ServerError::Forbidden), kNow),
              GetServerRefusalText(ServerError::Forbidden));
}

TEST(ServerRefusal, AFailuresTimeAndLockTravelWithIt)
{
    Answer locked = Answer::Failure(ServerError::LoginLocked, u"locked"_s);
    locked.id = 1'798'824'900;
    locked.text = kLoginLockedText.toString();
    const Answer read = DecodeAnswer(EncodeAnswer(locked));
    EXPECT_EQ(read.error, ServerError::LoginLocked);
    EXPECT_EQ(read.id, locked.id);
    EXPECT_EQ(read.text, locked.text);
    // A failure without a time reads back as 0, which DescribeRefusal takes as no time told.
    EXPECT_EQ(DecodeAnswer(EncodeAnswer(Answer::Failure(ServerError::Forbidden))).id, 0);
}

} // namespace
} // namespace kestrane
