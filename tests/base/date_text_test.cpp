/*
 * Checks the text of a date, with or without its time, and the lookup of a double by its integer
 * key.
 */
#include "base/date_text.h"
#include "base/keyed_doubles.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

TEST(DateText, ADottedDateWithItsTimeOnAskAndNoneForNoTime)
{
    // Built from local time, so the expected text holds in any time zone. The 30 seconds are
    // dropped.
    const UnixTime time = QDateTime(QDate(2013, 12, 5), QTime(9, 7, 30)).toSecsSinceEpoch();
    EXPECT_EQ(FormatDate(time), u"2013.12.05"_s);
    EXPECT_EQ(FormatDate(time, true), u"2013.12.05-09:07"_s);
    EXPECT_EQ(FormatDate(0, true), QString()) << "0 is no date here, not now";
    EXPECT_EQ(FormatDate(-5), QString());
}

TEST(KeyedDoubles, TheFirstEqualKeysValueAndMinusOneForAMissingKey)
{
    // Key 3 stands at places 0 and 2, and the first one's value, 1.5, wins over 9.0.
    const int keys[] = {3, 7, 3};
    const double values[] = {1.5, 2.5, 9.0};
    EXPECT_EQ(LookupDoubleByKey(keys, values, 3), 1.5);
    EXPECT_EQ(LookupDoubleByKey(keys, values, 7), 2.5);
    EXPECT_EQ(LookupDoubleByKey(keys, values, 4), -1.0);
}

} // namespace
} // namespace kestrane
