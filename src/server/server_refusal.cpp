/*
 * Words the server's error codes for the user. GetServerRefusalText looks a code up in one table;
 * DescribeRefusal goes through it for everything but a login held back with a time, for which it
 * builds a sentence from the answer's own figures. IsRefusalOfItsOwn then tells the caller whether
 * to show that reason alone.
 */
#include "server/server_refusal.h"

#include <QDateTime>

#include <algorithm>
#include <array>
#include <utility>

using namespace Qt::StringLiterals;
using kestrane::protocol::ServerError;

namespace kestrane {

namespace {

/// Each code the server answers with, and what the user reads. A code that the server adds gets its row here.
constexpr std::array<std::pair<ServerError, QStringView>,
                     static_cast<std::size_t>(protocol::kLastServerError)>
    kRefusals{{
        {ServerError::BadRequest, u"요청을 읽을 수 없습니다."},
        {ServerError::UnknownCommand,
         u"서버가 모르는 요청입니다. 프로그램과 서버의 판이 맞는지 확인하십시오."},
        {ServerError::WrongDatabase,
         u"이 서버에는 서버 설정에 적힌 이름의 데이터베이스가 없습니다.\n"
         u"로그인 창의 \"편집\"에서 데이터베이스 이름을 서버 관리자가 알려 준 이름으로 고치십시오. "
         u"서버 관리자는 서버 설정 파일의 databaseName을 확인하십시오."},
        {ServerError::NotLoggedIn, u"로그인이 끝났습니다."},
        {ServerError::LoginFailed, u"아이디 또는 비밀번호가 틀렸습니다."},
        {ServerError::InUseElsewhere, u"다른 PC에서 아이디가 사용중입니다."},
        {ServerError::Forbidden, u"이 계정에는 그 권한이 없습니다."},
        {ServerError::NotFound, u"서버에 없는 항목입니다."},
        {ServerError::Duplicate, u"이미 있는 이름 또는 번호입니다."},
        {ServerError::TooLarge, u"서버가 받는 크기보다 큽니다."},
        {ServerError::InUse, u"아직 도면이 있어 지울 수 없습니다."},
        {ServerError::BadPath, u"쓸 수 없는 경로 또는 이름입니다."},
        {ServerError::Limit, u"회사의 계정 또는 팀 수가 한도에 이르렀습니다."},
        {ServerError::Internal, u"서버에서 오류가 났습니다. 서버의 기록을 확인하십시오."},
        {ServerError::NoPeer, u"회사의 다른 서버가 응답하지 않습니다."},
        {ServerError::NoSpace, u"서버의 디스크가 가득 찼습니다."},
        {ServerError::Busy, u"서버가 다른 로그인을 확인하고 있습니다. 잠시 후 다시 로그인하십시오."},
        {ServerError::LoginLocked,
         u"비밀번호가 여러 번 틀려 로그인이 잠시 막혔습니다. 기다렸다가 다시 로그인하십시오."},
    }};
// The array has one place for each code up to the last, so a forgotten row leaves a
// value-initialised entry at the end, whose code is None, and the build stops here.
static_assert(std::ranges::none_of(kRefusals, [](const auto& row) { return row.first == ServerError::None; }),
              "every code the server answers with has its text");

} // namespace

// DescribeAgentFailure shows these reasons alone and puts the others beneath the message of the
// failed step.
bool IsRefusalOfItsOwn(ServerError error)
{
    // A database that the server does not hold says nothing of the request: not of a wrong password at a
    // login, nor of a save's content.
    return error == ServerError::Busy || error == ServerError::LoginLocked || error == ServerError::WrongDatabase;
}

QString GetServerRefusalText(ServerError error)
{
    for (const auto& [code, text] : kRefusals)
        if (code == error)
            return text.toString();
    // A code without a row, such as one from a newer server, still gives a text with its number.
    return error == ServerError::None ? QString() : u"서버 오류 %1"_s.arg(static_cast<int>(error));
}

QString DescribeRefusal(const protocol::Answer& answer, qint64 now)
{
    // For a held-back login the answer's id carries the end of the hold in seconds since 1970;
    // without one only the general sentence can be given.
    if (answer.error != ServerError::LoginLocked || answer.id <= 0)
        return GetServerRefusalText(answer.error);
    // The answer's text picks the form: with this marker the end is shown as a local date and
    // time, otherwise as seconds left.
    if (answer.text == protocol::kLoginLockedText) {
        const QString until =
            QDateTime::fromSecsSinceEpoch(answer.id).toLocalTime().toString(u"yyyy-MM-dd HH:mm:ss"_s);
        return u"비밀번호가 여러 번 틀려 이 아이디의 로그인이 %1까지 막혔습니다. 그 뒤에 다시 로그인하십시오."_s
            .arg(until);
    }
    // With an end of 1000, a now of 970 gives 30 seconds; a now of 1005 gives 1, never zero or
    // less.
    return u"비밀번호가 여러 번 틀려 %1초 뒤에 다시 로그인할 수 있습니다."_s.arg(
        std::max<qint64>(1, answer.id - now));
}

} // namespace kestrane
