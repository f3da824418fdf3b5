/*
 * Makes member ids from the clock and a counter, and turns them to and from text.
 */
#include "model/member_id.h"

#include <QDateTime>
#include <QString>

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
        // Ids made at second 1000 run 1000_0, 1000_1; if the clock then falls back to 990, the
        // next is 1000_2.
        ++counter;
    }
    return {static_cast<std::int32_t>(lastSecond), counter};
}

namespace {

constexpr QChar kIdSeparator = u'_';

} // namespace

QString FormatMemberId(MemberId id)
{
    return QStringLiteral("%1%2%3").arg(id.low).arg(kIdSeparator).arg(id.high);
}

std::optional<MemberId> ParseMemberId(QStringView text)
{
    // The text splits at the first separator: "12_3" gives low 12 and high 3, while "1_2_3" fails
    // because "2_3" is no number.
    const qsizetype at = text.indexOf(kIdSeparator);
    if (at < 0)
        return std::nullopt;
    bool lowOk = false;
    bool highOk = false;
    const int low = text.left(at).trimmed().toInt(&lowOk);
    const int high = text.mid(at + 1).trimmed().toInt(&highOk);
    if (!lowOk || !highOk)
        return std::nullopt;
    return MemberId{low, high};
}

} // namespace kestrane
