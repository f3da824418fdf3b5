/*
 * Runs short texts through the parsers and formatters for member names, backslash prefixes,
 * fractions and bar specs. The tables hold the expected structs, which are compared field by field
 * through std::tie, with the input text printed on a mismatch.
 */
#include "base/bar_spec_text.h"
#include "base/fraction_text.h"
#include "base/name_text.h"
#include "platform/strings.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

TEST(NameText, MemberNamesSplitIntoPrefixAndNumbers)
{
    using enum MemberNameForm;
    // Only digits at the end count as the number, so G1A stays whole with number 0. A bracketed
    // part at either end drops out, but the (2) inside G(2)3 stays in the prefix. The minus of -5
    // belongs to the prefix too, which leaves 5.
    const std::pair<QString, MemberNameParts> cases[] = {
        {u""_s, {Empty, u""_s, 0, 0}},          {u"(A)G12"_s, {Plain, u"G"_s, 12, 0}},
        {u"G12(2F)"_s, {Plain, u"G"_s, 12, 0}}, {u"G(2)3"_s, {Plain, u"G(2)"_s, 3, 0}},
        {u"G1A"_s, {Plain, u"G1A"_s, 0, 0}},    {u"-5"_s, {Plain, u"-"_s, 5, 0}},
        {u"G1+2"_s, {Pair, u"G"_s, 1, 2}},      {u"B1-G1-2"_s, {Hyphenated, u"B1-G1-"_s, 2, 0}},
    };
    for (const auto& [name, expected] : cases) {
        const MemberNameParts parts = ParseMemberName(name);
        EXPECT_EQ(std::tie(parts.form, parts.prefix, parts.number, parts.secondNumber),
                  std::tie(expected.form, expected.prefix, expected.number, expected.secondNumber))
            << name.toStdString();
    }
}

TEST(NameText, BackslashPrefixComesOffAgain)
{
    // Both calls change the text in place. The backslash in B\12 is not the first character, so
    // nothing is taken; in \ABC no second backslash ends the prefix, so the whole text is taken.
    QString text = u"B\\12"_s;
    EXPECT_EQ(TakeBackslashPrefix(text), u""_s);
    AddBackslashPrefix(text, u"G1"_s);
    EXPECT_EQ(TakeBackslashPrefix(text), u"G1"_s);
    EXPECT_EQ(text, u"B\\12"_s);
    text = u"\\ABC"_s;
    EXPECT_EQ(TakeBackslashPrefix(text), u"ABC"_s);
    EXPECT_TRUE(text.isEmpty());
}

TEST(FractionText, UnitFractionsAndDecimals)
{
    // 0.33 is not exactly a third, yet it prints as 1/3, so the match has some tolerance; 0.1
    // stays a decimal although it equals 1/10.
    EXPECT_EQ(FormatFraction(0.33), u"1/3"_s);
    EXPECT_EQ(FormatFraction(0.1), u"0.1"_s);
    EXPECT_EQ(ParseFraction(u"3/4"_s), 0.75);
    EXPECT_EQ(ParseFraction(u"0.7"_s), 0.7);
    EXPECT_EQ(ParseFraction(u"1/"_s), 0);
}

TEST(BarSpecText, ReadsSizesCountsAndSpacings)
{
    // A single bar fills both halves alike. After a plus the second bar takes over the first one's
    // leading value: D16 gets 60 behind UD13, where D10 alone has 30. 2X4 multiplies to a count of
    // 8.
    const std::tuple<QString, QChar, BarSpec> cases[] = {
        {u"HD13 @ 200"_s, u'@', {{40, 13, {}}, {40, 13, {}}, 200, 0}},
        {u"D10@3x200 MM"_s, u'@', {{30, 10, {}}, {30, 10, {}}, 3, 200}},
        {u"4-SHD22@150"_s, u'@', {{50, 22, {}}, {50, 22, {}}, 150, 0}},
        {u"2-D13+3-H16@200"_s, u'@', {{30, 13, 2}, {30, 16, 3}, 200, 0}},
        {u"UD13+D16@200"_s, u'@', {{60, 13, 1}, {60, 16, 1}, 200, 0}},
        {u"2X4-HD22(T)"_s, u'-', {{40, 22, {}}, {40, 22, {}}, 8, 0}},
    };
    for (const auto& [text, separator, expected] : cases) {
        // value() throws on an empty result, so an unreadable text ends the test here.
        const BarSpec spec = ParseBarSpec(text, separator).value();
        EXPECT_EQ(std::tie(spec.first, spec.second, spec.firstNumber, spec.secondNumber),
                  std::tie(expected.first, expected.second, expected.firstNumber, expected.secondNumber))
            << text.toStdString();
    }
    EXPECT_FALSE(ParseBarSpec(u"HD22"_s, u'@'));
    EXPECT_EQ(GetBarSpecCount(u"HD22@ "_s, u'@'), 0);
}

} // namespace
} // namespace kestrane
