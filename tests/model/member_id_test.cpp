/*
 * Checks the text form of a member id, two whole numbers joined by an underscore, in both
 * directions.
 */
#include "model/member_id.h"

#include <QString>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kestrane {
namespace {

TEST(MemberIdText, ReadsBackWhatItWritesAndRefusesOtherTexts)
{
    const MemberId id{1766998800, 3};
    EXPECT_EQ(FormatMemberId(id), u"1766998800_3"_s);
    EXPECT_EQ(ParseMemberId(FormatMemberId(id)), id);
    // Either half may be negative, so a minus sign belongs to its number.
    EXPECT_EQ(ParseMemberId(u"-5_-1"_s), (MemberId{-5, -1}));

    for (const QString& bad : {u""_s, u"123"_s, u"123-4"_s, u"_4"_s, u"12_x"_s})
        EXPECT_FALSE(ParseMemberId(bad).has_value()) << bad.toStdString();
}

} // namespace
} // namespace kestrane
