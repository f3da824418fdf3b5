/*
 * Checks how typed text becomes a number under a NumberRule, and how a refusal is worded. One
 * table pairs texts with rules and the value taken, where nullopt stands for a refusal; the
 * remaining checks cover the lenient integer reader, fields that may stay blank, and the message
 * built from a field's caption and its rule.
 */
#include "base/number_rule.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kestrane {
namespace {

using namespace number_rules;

// Both bounds are excluded, so 1/4 passes while 0 and 2/2 would not. The fraction flag is what
// lets a slash through.
constexpr NumberRule kPart{
    .least = 0, .most = 1, .leastAllowed = false, .mostAllowed = false, .fraction = true};

TEST(NumberRule, ATypedTextIsTakenOnlyAsAWholeNumberThatTheFieldsMeaningAllows)
{
    struct Case {
        QString text;
        NumberRule rule;
        std::optional<double> taken;
    };
    // A refusal is nullopt and never 0, because 0 can be a valid entry: kNotNegative takes it and
    // kScale does not. Outer spaces and grouping commas are accepted, but leftover characters as
    // in 12abc refuse the whole text. A count is cut to a whole number, 2.5 to 2.
    const Case cases[] = {
        {u"3000"_s, kLength, 3000},
        {u" 1,500 "_s, kDepth, 1500},
        {u"12.5"_s, kSpacing, 12.5},
        {u"abc"_s, kLength, std::nullopt},
        {u"12abc"_s, kLength, std::nullopt},
        {u""_s, kThickness, std::nullopt},
        {u"-"_s, kLevel, std::nullopt},
        {u"."_s, kLevel, std::nullopt},
        {u"1.2.3"_s, kLevel, std::nullopt},
        {u"-200"_s, kThickness, std::nullopt},
        {u"0"_s, kScale, std::nullopt},
        {u"0"_s, kNotNegative, 0},
        {u"-1500"_s, kLevel, -1500},
        {u"+20"_s, kOffset, 20},
        {u"-3"_s, kCount, std::nullopt},
        {u"0.5"_s, kCount, std::nullopt}, // by integer parsing, 0
        {u"2.5"_s, kCount, 2},
        {u"21"_s, Between(2, 20, true), std::nullopt},
        {u"20"_s, Between(2, 20, true), 20},
        {u"1e3"_s, kLength, std::nullopt}, // no sign after the E: not a number's form
        {u"1E+3"_s, kLength, 1000},
        {u"1/4"_s, kPart, 0.25},
        {u" 1 / 8 "_s, kPart, 0.125},
        {u"0.3"_s, kPart, 0.3},
        {u"1/4"_s, kLength, std::nullopt}, // a fraction only where the field takes one
        {u"3/2"_s, kPart, std::nullopt},
        {u"2/2"_s, kPart, std::nullopt}, // a part below the whole
        {u"1/0"_s, kPart, std::nullopt},
        {u"1/"_s, kPart, std::nullopt},
        {u"/4"_s, kPart, std::nullopt},
        {u"1/2/3"_s, kPart, std::nullopt},
    };
    for (const Case& test : cases)
        EXPECT_EQ(ReadNumber(test.text, test.rule), test.taken) << test.text.toStdString();
    // This reader stops at the first character that does not fit, so 100* gives 100. Without a
    // digit it returns nothing, which keeps a bad text apart from a typed 0.
    EXPECT_EQ(ReadLeadingInt(u"100*"_s), 100);
    EXPECT_EQ(ReadLeadingInt(u" -1,500 "_s), -1500);
    EXPECT_EQ(ReadLeadingInt(u"abc"_s), std::nullopt);
    EXPECT_EQ(ReadLeadingInt(u"-"_s), std::nullopt);
    EXPECT_EQ(ReadLeadingInt(u""_s), std::nullopt);
    // MayBeEmpty relaxes the blank case alone: a space passes, but x is still refused.
    EXPECT_TRUE(IsAllowedNumberText(u" "_s, MayBeEmpty(kLength)));
    EXPECT_FALSE(IsAllowedNumberText(u" "_s, kLength));
    EXPECT_FALSE(IsAllowedNumberText(u"x"_s, MayBeEmpty(kLength)));
}

TEST(NumberRule, TheRefusalNamesTheFieldAndItsRange)
{
    // The caption loses its outer spaces and a closing colon or equals sign before the message
    // adds its own colon. An excluded lower bound is worded as greater than, included bounds as a
    // range with ~. An empty caption drops the colon as well.
    EXPECT_EQ(NumberRefusal(u" 층고"_s, kLength), u"층고: 0보다 크고 100000 이하인 수를 입력하십시오."_s);
    EXPECT_EQ(NumberRefusal(u"기초두께 :"_s, kThickness), u"기초두께: 0보다 크고 100000 이하인 수를 입력하십시오."_s);
    EXPECT_EQ(NumberRefusal(u"L1="_s, kCount), u"L1: 0보다 큰 정수를 입력하십시오."_s);
    EXPECT_EQ(NumberRefusal(u"단수"_s, Between(2, 20, true)), u"단수: 2~20 사이의 정수를 입력하십시오."_s);
    EXPECT_EQ(NumberRefusal(u"이격"_s, kNotNegative), u"이격: 0~100000 사이의 수를 입력하십시오."_s);
    EXPECT_EQ(NumberRefusal(u"레벨"_s, kLevel), u"레벨: -100000~100000 사이의 수를 입력하십시오."_s);
    EXPECT_EQ(NumberRefusal({}, kLevel), u"-100000~100000 사이의 수를 입력하십시오."_s);
}

} // namespace
} // namespace kestrane
