/*
 * Converts between Unix seconds and local calendar fields through QDateTime. Parsing and changing
 * the time of day both gather fields and end in LocalTime, which carries overflow and turns them
 * back into seconds. A 0 is the result for a text that is no date, yet formatting takes it as the
 * present moment, so a failed parse passed straight on prints the current time.
 */
#include "base/time_text.h"

#include "base/number_format.h"
#include "base/number_parse.h"
#include "base/text.h"

#include <QDateTime>

namespace kestrane {
namespace {

constexpr int kFirstYear = 1970;
constexpr int kCentury = 2000;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

/// Fields beyond their range carry into the next, so hour 24 is the start of the next day.
UnixTime LocalTime(QDate date, std::int64_t hour, std::int64_t minute, std::int64_t second)
{
    const std::int64_t seconds = hour * kSecondsPerHour + minute * 60 + second;
    // The second modulo keeps the remainder from being negative: -1 second gives 86399, and with
    // it a day shift of -1, which is 23:59:59 on the day before.
    const std::int64_t ofDay = (seconds % kSecondsPerDay + kSecondsPerDay) % kSecondsPerDay;
    // Days are added on the calendar and the time is set as wall clock time, so a day of 23 or 25
    // hours does not shift the result.
    const QDateTime local(date.addDays((seconds - ofDay) / kSecondsPerDay),
                          QTime(0, 0).addSecs(static_cast<int>(ofDay)));
    // An invalid date stays invalid through addDays and ends here as 0.
    return local.date().isValid() ? local.toSecsSinceEpoch() : 0;
}

} // namespace

UnixTime CurrentTime()
{
    return QDateTime::currentSecsSinceEpoch();
}

QString FormatTimeText(UnixTime time, TimeFormat format)
{
    const QDateTime local = QDateTime::fromSecsSinceEpoch(time != 0 ? time : CurrentTime());
    const auto withYear = [&](int year) { return FormatInt(year, 2).append(local.toString(u".MM.dd")); };
    // clang-format off
    switch (format) {
    case TimeFormat::DateStamp:       return local.toString(u"yyyy_MMdd");
    case TimeFormat::DateTimeStamp:   return local.toString(u"yyyy_MMdd_HHmmss");
    case TimeFormat::DottedDate:      return withYear(local.date().year());
    // The remainder turns 2026 into 26 but leaves 1999 whole, where the subtraction below goes
    // negative.
    case TimeFormat::ShortDottedDate: return withYear(local.date().year() % kCentury);
    case TimeFormat::DateSince2000:   return withYear(local.date().year() - kCentury);
    case TimeFormat::Date:            return local.toString(u"yyyy-MM-dd");
    case TimeFormat::Time:            return local.toString(u"HH:mm:ss");
    case TimeFormat::HourAndMinute:   return local.toString(u"HH:mm");
    case TimeFormat::DateTime:        return local.toString(u"yyyy-MM-dd HH:mm:ss");
    }
    // clang-format on
    return {};
}

UnixTime ParseTimeText(QStringView text, QChar separator)
{
    const UcArrayTemplate<QString> parts = SplitString(text, separator, true);
    // Missing fields count as 0, so a date alone means midnight, while a missing month or day
    // fails the check below.
    const auto field = [&](int index) { return parts.IsValidIndex(index) ? ParseInt(parts[index]) : 0; };
    // Starting from the first of the month lets a day past a short month's end carry over: 30
    // February 2026 becomes 2 March.
    const QDate firstOfMonth(field(0), field(1), 1);
    const int day = field(2);
    if (!firstOfMonth.isValid() || firstOfMonth.year() < kFirstYear || day < 1 || day > 31)
        return 0;
    return LocalTime(firstOfMonth.addDays(day - 1), field(3), field(4), field(5));
}

UnixTime MakeTimeOnDate(UnixTime time, int hour, int minute, int second)
{
    // Unlike in FormatTimeText, a time of 0 is the epoch itself here, not now.
    const QDateTime local = QDateTime::fromSecsSinceEpoch(time);
    const QTime old = local.time();
    // Only -1 is special; other values out of range carry, so minute 90 lands in the following
    // hour.
    const auto pick = [](int given, int kept) { return given == kKeepTimeField ? kept : given; };
    return LocalTime(local.date(), pick(hour, old.hour()), pick(minute, old.minute()),
                     pick(second, old.second()));
}

int GetUtcOffsetHours()
{
    // This is the offset in force now, so daylight saving time changes it; 19800 seconds give 5.
    return QDateTime::currentDateTime().offsetFromUtc() / kSecondsPerHour;
}

} // namespace kestrane
