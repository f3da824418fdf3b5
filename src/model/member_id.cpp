#include "model/member_id.h"

#include <QDateTime>

namespace kestrane {

MemberId MemberId::New()
{
    static std::int64_t lastSecond = 0;
    static std::int32_t counter = 0;
    const std::int64_t now = QDateTime::currentSecsSinceEpoch();
    // A clock set back must not repeat an id of the second already used.
    if (now > lastSecond) {
        lastSecond = now;
        counter = 0;
    } else {
        ++counter;
    }
    return {static_cast<std::int32_t>(lastSecond), counter};
}

} // namespace kestrane
