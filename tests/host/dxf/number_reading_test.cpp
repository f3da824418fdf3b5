// Numbers of a drawing read as the general parse of the standard library reads them, to the last bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cctype>
#include <cmath>
#include <random>

#include "host/dxf/record_reader.h"
#include "host/dxf/scanner.h"

namespace drafter::dxf {
namespace {

/// The general parse, with what the reader allows around it.
std::optional<double> Reference(std::string_view text)
{
    // std::from_chars skips no leading whitespace, so " 600.25 " has to be trimmed here to count
    // as a number.
    text = Trimmed(text);
    // std::from_chars refuses a leading plus. Only one is dropped, so a second would still make
    // the text fail.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check turns away text that is a number only in part: "12a" stops at the a, "0x10"
    // after the 0. "inf" and "nan" do parse, which is why finiteness is checked separately.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

void ExpectReadAsTheGeneralParse(const std::string& text)
{
    const auto read = ToReal(text);
    const auto expected = Reference(text);
    // Ends this helper on a mismatch, so both optionals hold a value below; the caller goes on
    // with its next text.
    ASSERT_EQ(read.has_value(), expected.has_value()) << text;
    if (read) {
        // Compared as bits because 0.0 == -0.0 holds for doubles, and a lost sign of "-0" would go
        // unseen.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*read), std::bit_cast<std::uint64_t>(*expected)) << text;
    }
}

TEST(NumberReading, EveryFormReadsToTheSameBitsAsTheGeneralParse)
{
    for (const char* text : {"0",
                             "-0",
                             "0.0",
                             "-0.0",
                             "5.",
                             ".5",
                             "-.5",
                             "+1.25",
                             " 600.25 ",
                             "1e5",
                             "1E-3",
                             "-",
                             "",
                             ".",
                             "1.2.3",
                             "12a",
                             "123456789012345",
                             "1234567890123456",
                             "0.000000000000001",
                             "000000000000000000001",
                             "999999999999999",
                             "-999999999999999.9",
                             "0.1",
                             "0.3",
                             "2.675",
                             "1.0000000000000002",
                             "inf",
                             "nan",
                             "0x10",
                             "1,5"})
        ExpectReadAsTheGeneralParse(text);

    // The fixed seed makes the engine give the same sequence on each run.
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> spread(-1e6, 1e6);
    char buffer[64];
    for (int i = 0; i < 200'000; ++i) {
        // The exponent runs from -6 to 5, so magnitudes stay within about 1e11. With up to 16
        // decimals that is some 30 characters, well inside the buffer.
        const double value = spread(random) * std::pow(10.0, static_cast<int>(random() % 12) - 6);
        const int precision = static_cast<int>(random() % 17);
        const auto end =
            std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, precision).ptr;
        ExpectReadAsTheGeneralParse({buffer, end});
        // Without a format or precision, to_chars writes the shortest text that reads back to the
        // same double, in scientific notation where that is shorter.
        ExpectReadAsTheGeneralParse({buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr});
        // Digits as they come, with a point anywhere among them.
        std::string digits = std::to_string(random() % 1'000'000'000'000'000'000ULL);
        // The position runs from 0 to the size inclusive, so "123" can become ".123" or "123." as
        // well as "1.23".
        digits.insert(random() % (digits.size() + 1), ".");
        ExpectReadAsTheGeneralParse(digits);
    }
}

/// The general parse of a handle, with what the reader allows around it and the highest that it takes.
Handle ReferenceHandle(std::string_view text)
{
    // The limit itself is accepted: 4000000000000000 in hexadecimal is a handle, 4000000000000001
    // is Null.
    constexpr std::uint64_t kHighest = std::uint64_t{1} << 62;
    text = Trimmed(text);
    std::uint64_t value = 0;
    // Base 16 takes both letter cases but no "0x" prefix, and an unsigned target takes no minus.
    // Seventeen digits such as 10000000000000000 overflow 64 bits and give an error, while leading
    // zeros do no harm.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    return error == std::errc() && end == text.data() + text.size() && value <= kHighest ? Handle{value}
                                                                                         : Handle::Null;
}

TEST(NumberReading, EveryHandleReadsAsTheGeneralParse)
{
    // "/", ":", "@", "`" and "G" sit right beside the ranges 0-9, A-F and a-f in ASCII, so a range
    // check off by one would show.
    for (const char* text : {"0", "1F", "1f", "aBcDeF", " 2A", "2A\t", "", "-1", "+1", "0x1F", "G", "1g", "@", "`",
                             "/", ":", "FFFFFFFFFFFFFFF", "3FFFFFFFFFFFFFFF", "4000000000000000",
                             "4000000000000001", "FFFFFFFFFFFFFFFF", "10000000000000000",
                             "000000000000000000000000001"})
        EXPECT_EQ(ToHandle(text), ReferenceHandle(text)) << text;

    std::mt19937_64 random(13);
    char buffer[32];
    for (int i = 0; i < 100'000; ++i) {
        // A shift of 0 to 63 bits varies the length; unshifted values would nearly all have 15 or
        // 16 digits.
        const std::uint64_t value = random() >> (random() % 64);
        std::string text(buffer, std::to_chars(buffer, buffer + sizeof buffer, value, 16).ptr);
        // to_chars writes lower-case digits, so about half the texts are raised to cover upper
        // case too.
        if (random() % 2)
            std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::toupper(c); });
        EXPECT_EQ(ToHandle(text), ReferenceHandle(text)) << text;
    }
}

TEST(NumberReading, AnIntegerFieldIsItsNumberRoundedHalfAwayFromZero)
{
    const std::pair<const char*, int> cases[] = {
        {"7", 7},           {"-7", -7},          {"007", 7},     {"-0", 0},          {"123456789", 123456789},
        {"-999999999", -999999999},             {"2147483647", 2147483647},           {"+5", 5},
        {" 5", 5},          {"5 ", 5},           {"5.5", 6},     {"-2.5", -3},       {"2.4999", 2},
        {"1e3", 1000},      {"12a", 0},          {"", 0},        {"-", 0},
    };
    for (const auto& [text, expected] : cases) {
        std::vector<Problem> warnings;
        // A new list and reader for each case keep one case's warnings out of the next.
        RecordReader reader(TextCodec(u"ANSI_1252"_s, false), kR2010, warnings);
        const std::string body = std::string(" 70\n") + text + "\n";
        reader.Open(RecordText{"LINE", body, 1});
        // No case expects -1, so a field left unwritten fails the comparison.
        int value = -1;
        reader.Field(kFlags, value);
        EXPECT_EQ(value, expected) << text;
        // A warning is due just where the text is no number and reads as 0: "12a", "" and "-".
        // "-0" is a true zero and stays silent, as does rounding "5.5" to 6. The string_view makes
        // this compare characters, not pointers.
        EXPECT_EQ(warnings.empty(), expected != 0 || std::string_view(text) == "-0") << text;
    }
}

} // namespace
} // namespace drafter::dxf
