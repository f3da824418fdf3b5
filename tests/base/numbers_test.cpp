/*
 * Checks number parsing, rounding and formatting, by tables for the special cases and by large
 * random runs for the general ones. The random runs compare two routes to the same text: the
 * decimal printer against rounding followed by Qt's own printing, and the printers that fill a
 * caller's buffer against those that return a QString. The last test repeats a selection under a
 * locale with decimal commas, where the output has to stay the same.
 */
#include "base/number_format.h"
#include "base/number_parse.h"
#include "base/rounding.h"
#include "base/text_format.h"
#include "support/harness/decimal_comma.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <limits>
#include <random>

using namespace Qt::StringLiterals;

namespace kestrane {
namespace {

TEST(Numbers, ParseAsFarAsTheTextIsANumber)
{
    // Reading stops at the first character that does not fit, so +7.9 gives 7 and an empty text
    // gives 0. Grouping commas are skipped, a second minus cancels the first, and a value too
    // large for an int is held at INT_MAX instead of wrapping.
    const std::pair<QStringView, int> ints[] = {
        {u"1,234", 1234},         {u"-1,234", -1234}, {u" -5", -5}, {u"--5", 5},
        {u"12abc", 12},           {u"", 0},           {u"+7.9", 7}, {u"99999999999", INT_MAX},
        {u"-2147483648", INT_MIN}};
    for (const auto& [text, value] : ints)
        EXPECT_EQ(ParseInt(text), value) << text.toUtf8().data();
    // A leading minus negates whatever follows, its own sign included: --5 is 5 and -+5 is -5. A
    // plus takes no further sign, so +-5 gives 0. The words nan and inf also read as 0, which
    // keeps non-finite values out of later sums.
    const std::pair<QStringView, double> reals[] = {{u" -1,234.5 ", -1234.5},
                                                    {u"1.5e-3", 0.0015},
                                                    {u"1.5E3", 1500},
                                                    {u".5mm", 0.5},
                                                    {u"abc", 0},
                                                    {u"nan", 0},
                                                    {u"inf", 0},
                                                    {u" -.25 ", -0.25},
                                                    {u"--5", 5},
                                                    {u"-+5", -5},
                                                    {u"+-5", 0},
                                                    {u"1.2.3", 1.2},
                                                    {u"-", 0}};
    for (const auto& [text, value] : reals) {
        EXPECT_DOUBLE_EQ(ParseDouble(text), value) << text.toUtf8().data();
        // A file's bytes read the same as their text.
        const QByteArray bytes = text.toLatin1();
        // The view is built from pointer and size, so the parser gets the exact extent of the
        // bytes. Latin-1 loses nothing here, as the texts in the table are plain ASCII.
        EXPECT_DOUBLE_EQ(ParseDouble(std::string_view(bytes.constData(), bytes.size())), value)
            << text.toUtf8().data();
    }
    EXPECT_EQ(ParseInt64(u"-9000000000"), -9'000'000'000);
    EXPECT_EQ(ParseHex64(u"0x1aF"), 0x1AF);
    // The unsigned readers are compared by their bits: sixteen F digits equal -1, and 4294967294,
    // which is 2^32 - 2, equals -2 in 32 bits.
    EXPECT_EQ(ParseHex64(u"FFFFFFFFFFFFFFFF"), -1);
    EXPECT_EQ(ParseULong(u"4294967294"), -2);
    EXPECT_EQ(ParseULong64(u"-12"), -12);
}

TEST(Numbers, TextsAreClassified)
{
    // The result is the length of a text that is a number throughout and 0 for any other, so it
    // also works as a condition. An exponent needs its sign, hence 0 for 1E3. More than one point
    // is let through: 1.2.3 has length 5.
    const std::pair<QStringView, int> cases[] = {{u"-12.5", 4}, {u"1.2E+3", 6}, {u"1E3", 0},
                                                 {u"+", 0},     {u"12a", 0},    {u"1.2.3", 5}};
    for (const auto& [text, length] : cases)
        EXPECT_EQ(IsNumberText(text), length) << text.toUtf8().data();
    EXPECT_TRUE(IsNumericText(u"1 2"));
    EXPECT_FALSE(IsNumericText(u"3층"));
    // Hangul syllables count as letters, just as G does.
    EXPECT_TRUE(IsAlphaText(u"보G"));
}

TEST(Numbers, DecimalsAreThoseOfTheRoundedDoubleAtEveryMagnitude)
{
    // What printing the rounded double itself gives, trimmed as the positive decimals are.
    const auto printed = [](double value, int decimals) {
        // The sign of decimals is only a switch, so the number of places comes from its absolute
        // value, both for rounding and for printing.
        QString text = QString::number(RoundDecimal(value, std::abs(decimals)), 'f', std::abs(decimals));
        // A negative count keeps the trailing zeros: 1.5 is 1.50 at -2 but 1.5 at 2.
        if (decimals > 0)
            TrimTrailingZeros(text);
        return text;
    };
    // The fixed seed repeats the same draws from run to run, so a failure can be reproduced.
    std::mt19937_64 random(17);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    for (int i = 0; i < 200'000; ++i) {
        // The powers run from 10^-8 to 10^11 and the decimals below from -8 to 8. The remainder is
        // cast to int before 8 is subtracted, because an unsigned value would wrap below zero.
        const double value = mantissa(random) * PowerOfTen(static_cast<int>(random() % 20) - 8);
        const int decimals = static_cast<int>(random() % 17) - 8;
        // ASSERT ends the test at the first mismatch, which spares the log up to 200,000 similar
        // failures.
        ASSERT_EQ(FormatDecimal(value, decimals).toStdString(), printed(value, decimals).toStdString())
            << value << " " << decimals;
    }
    // These values sit where rounding is delicate: both zeros, ties such as 0.125 at two places,
    // and -9999999.99995, which at three places carries through all its nines to -10000000.
    for (const double value : {0.0, -0.0, 0.00005, -0.00005, 0.125, -0.125, 1e7, -9999999.99995, 2.5e-7})
        for (int decimals = -7; decimals <= 7; ++decimals)
            EXPECT_EQ(FormatDecimal(value, decimals).toStdString(), printed(value, decimals).toStdString())
                << value << " " << decimals;
}

TEST(Numbers, FiguresWithoutAnAllocationAreThoseOfTheGeneralPrinter)
{
    // One buffer serves both lambdas. A string_view owns no characters, so each result is copied
    // into a std::string before the buffer is used again.
    NumberChars chars;
    // The plain range always has figures; a decimal may leave a rare value to the general printer.
    const auto plain = [&chars](double value) {
        const std::optional<std::string_view> text = FormatDoubleTo(value, chars);
        // No printer gives the text (none), so a refusal inside the plain range shows up as a
        // mismatch.
        return text ? std::string(*text) : std::string("(none)");
    };
    const auto decimal = [&chars](double value, int decimals) {
        const std::optional<std::string_view> text = FormatDecimalTo(value, decimals, chars);
        // A refusal falls back on the general printer, so the comparison then holds by itself; the
        // figures that are returned are what it tests.
        return text ? std::string(*text) : FormatDecimal(value, decimals).toStdString();
    };
    // Ties of the sixth decimal (odd multiples of 1/128), minus zero, values that round to a minus zero,
    // and the bounds of the plain range.
    for (const double value :
         {0.0078125, -0.0078125, 1144453.1328125, 0.5, -0.0, -1e-9, -0.00003, 1e-7, 2.5e-7, 999999999.9999,
          -999999999.9999, 123456.0000005, 6600.0, 1.0 / 3, -2.0 / 3}) {
        EXPECT_EQ(plain(value), FormatDouble(value).toStdString()) << value;
        EXPECT_EQ(decimal(value, 4), FormatDecimal(value, 4).toStdString()) << value;
    }
    std::mt19937_64 random(29);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    for (int i = 0; i < 300'000; ++i) {
        // Every third value is a multiple of 1/128 between -2^29 and 2^29. A double holds these
        // exactly, and since 1/128 is 0.0078125, the odd multiples end in a 5 at the seventh place
        // and are true ties at six. The cast to a signed type comes before the subtraction, which
        // would otherwise wrap. The other values stay below 10^8, inside the plain range.
        const double value =
            i % 3 == 0
                ? static_cast<double>(static_cast<std::int64_t>(random() % (1LL << 37)) - (1LL << 36)) / 128
                : mantissa(random) * PowerOfTen(static_cast<int>(random() % 16) - 8);
        ASSERT_EQ(plain(value), FormatDouble(value).toStdString()) << value;
        // Gives 1 to 6 decimals, so the ties at the sixth place are reached as well.
        const int decimals = static_cast<int>(random() % 6) + 1;
        ASSERT_EQ(decimal(value, decimals), FormatDecimal(value, decimals).toStdString())
            << value << " " << decimals;
    }
    // The plain range ends below 1e9 on either side: 999999999.9999 above still has figures, 1e9
    // has none. Infinity and NaN are refused in the same way.
    for (const double outside : {1e9, -1e12, std::numeric_limits<double>::infinity(), std::nan("")})
        EXPECT_FALSE(FormatDoubleTo(outside, chars)) << outside;
    EXPECT_EQ(decimal(2e7 + 0.5, 4), "20000000.5");
    EXPECT_FALSE(FormatDecimalTo(2e9, 4, chars));
}

TEST(Numbers, Format)
{
    const LengthFormat feet{LengthUnitMode::FeetAndInches};
    // The width of FormatInt includes the sign, so -5 at 3 is -05, and it only pads: 1234 at 2
    // keeps its digits. A value that rounds to zero loses its minus. Feet are split off after
    // rounding: 30 is 2 times 12 plus 6, hence 2'-6", while 23.99 first becomes 24 and prints as
    // 2' without any inches.
    const std::pair<QString, std::string> cases[] = {{FormatInt(7, 3), "007"},
                                                     {FormatInt(1234, 2), "1234"},
                                                     {FormatInt(-5, 3), "-05"},
                                                     {FormatDouble(100), "100"},
                                                     {FormatDouble(2.5), "2.5"},
                                                     {FormatDecimal(1.5, 2), "1.5"},
                                                     {FormatDecimal(1.5, -2), "1.50"},
                                                     {FormatDecimal(-2.5, 0), "-3"},
                                                     {FormatDecimal(100, 0), "100"},
                                                     {FormatDecimal(6600, 4), "6600"},
                                                     {FormatDecimal(-1200.00004, 4), "-1200"},
                                                     {FormatDecimal(2.99996, 4), "3"},
                                                     {FormatDecimal(-0.00003, 4), "0"},
                                                     {FormatDecimal(7, -2), "7.00"},
                                                     {FormatDecimal(-7, -1), "-7.0"},
                                                     {FormatDecimal(2e15, 2), "2000000000000000"},
                                                     {FormatThousands(1234567.5), "1,234,567.5"},
                                                     {FormatThousands(-123456), "-123,456"},
                                                     {FormatThousands(1000.25, -2), "1,000.25"},
                                                     {FormatInches(5.5), "5 1/2"},
                                                     {FormatInches(0.75), "3/4"},
                                                     {FormatInches(0.01), "0"},
                                                     {FormatInches(11.99), "12"},
                                                     {FormatInches(-2.0625), "-2 1/16"},
                                                     {FormatLength(30, 0, feet), "2'-6\""},
                                                     {FormatLength(-30, 0, feet), "-2'-6\""},
                                                     {FormatLength(7.5, 0, feet), "7 1/2\""},
                                                     {FormatLength(23.99, 0, feet), "2'"},
                                                     {FormatLength(0, 0, feet), "0\""}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text.toStdString(), expected);
}

TEST(Numbers, RoundAwayFromZeroAndTruncateWithSlack)
{
    // A tie moves away from zero on both sides, 1.25 to 1.3 and -1.25 to -1.3. With 20 places, or
    // a negative count, the value comes back as it was.
    EXPECT_DOUBLE_EQ(RoundDecimal(1.25, 1), 1.3);
    EXPECT_DOUBLE_EQ(RoundDecimal(-1.25, 1), -1.3);
    EXPECT_DOUBLE_EQ(RoundDecimal(0.5, 20), 0.5);
    EXPECT_EQ(RoundDecimal(2.675, -1), 2.675);
    // Truncation forgives a tiny shortfall: -2.9999995 lies 0.0000005 from -3 and counts as -3,
    // while 2.5 is cut to 2. 1e30 is held at INT_MAX, where a plain cast to int would be
    // undefined.
    EXPECT_EQ(TruncateToInt(-2.9999995), -3);
    EXPECT_EQ(TruncateToInt(2.5), 2);
    EXPECT_EQ(TruncateToInt(1e30), INT_MAX);
}

TEST(Numbers, PrintAndParseTheSameUnderALocaleOfDecimalCommas)
{
    // The table holds functions and not finished texts, because the printing has to happen in the
    // loop, after the locale below is in place. Texts made here would be formatted under the old
    // locale.
    const struct {
        const char* what;
        std::function<QString()> print;
        QString expected;
    } cases[] = {
        {"decimal", [] { return FormatDecimal(0.995, -3); }, u"0.995"_s},
        {"trimmed decimal", [] { return FormatDecimal(2.5, 3); }, u"2.5"_s},
        {"double", [] { return FormatDouble(1234.125); }, u"1234.125"_s},
        {"thousands", [] { return FormatThousands(1234567.25, 2); }, u"1,234,567.25"_s},
        {"whole thousands", [] { return FormatThousands(80000); }, u"80,000"_s},
        {"printf float", [] { return FormatText(u"%.3f|%8.2f", 0.995, -12.5); }, u"0.995|  -12.50"_s},
        {"printf general", [] { return FormatText(u"%g %e", 0.5, 1500.0); }, u"0.5 1.500000e+03"_s},
        {"printf integer", [] { return FormatText(u"%d%%", 114); }, u"114%"_s},
        {"parsed", [] { return FormatDouble(ParseDouble(u"1,234.5")); }, u"1234.5"_s},
    };
    const test::DecimalCommaLocale comma;
    // The cases still run on such a machine, since Qt's default locale alone can upset Qt-based
    // formatting.
    if (!comma.CoversTheCLibrary())
        std::printf("This machine has no C locale of decimal commas: only Qt's default locale is German.\n");
    for (const auto& [what, print, expected] : cases)
        EXPECT_EQ(print(), expected) << what;
}

} // namespace
} // namespace kestrane
