// Reals of a drawing written with the digits of the standard library's shortest conversion, byte for byte.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <random>

#include "host/dxf/real_text.h"

namespace drafter::dxf {
namespace {

/// The general conversion alone: fixed from 1 to 10^15, else the shorter form; zero and what is not
/// finite as "0.0".
std::string Reference(double value)
{
    char buffer[64];
    if (value == 0 || !std::isfinite(value))
        return "0.0";
    const double magnitude = std::abs(value);
    char* end = magnitude >= 1 && magnitude < 1e15
                          ? std::to_chars(buffer, std::end(buffer), value, std::chars_format::fixed).ptr
                          : std::to_chars(buffer, std::end(buffer), value).ptr;
    return {buffer, end};
}

void ExpectWrittenAsTheGeneralConversion(double value)
{
    char buffer[kMostRealLength];
    const std::string written(buffer, WriteReal(buffer, value));
    ASSERT_EQ(written, Reference(value)) << std::bit_cast<std::uint64_t>(value);
}

TEST(RealWriting, EveryValueHasTheDigitsOfTheGeneralConversion)
{
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    for (const double value : {0.0, -0.0, kInfinity, -kInfinity, std::numeric_limits<double>::quiet_NaN(), 1.0,
                               -1.0, 600.25, 400.5, 12.5, 0.4142, -0.4142, 0.5, 0.1, 0.3, 0.001, 0.00099999,
                               0.0001, 0.0035, 0.999999, 0.9999999, 2.675, 1e15, 999999999999999.0,
                               999999999999999.9, 123456789012345.6, 4503599627370496.0, 4503599627370495.5,
                               1.0000000000000002, 0.99999999999999989, 29.999999999999996, 30.0, 1e-300,
                               std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::max(),
                               std::nextafter(1e15, 0.0), std::nextafter(0.001, 0.0), std::nextafter(0.001, 1.0),
                               std::nextafter(1.0, 0.0), 0.1 + 0.2, 1234.5678, 100.0 / 3})
        ExpectWrittenAsTheGeneralConversion(value);

    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> spread(-1e6, 1e6);
    for (int i = 0; i < 300'000; ++i) {
        // Any value, and values of a few decimals as drawings hold them, of every size.
        const double scale = std::pow(10.0, static_cast<int>(random() % 24) - 10);
        const double value = spread(random) * scale;
        ExpectWrittenAsTheGeneralConversion(value);
        const double decimals = std::pow(10.0, static_cast<int>(random() % 9));
        ExpectWrittenAsTheGeneralConversion(std::round(value * decimals) / decimals);
        ExpectWrittenAsTheGeneralConversion(std::nextafter(std::round(value * decimals) / decimals, 0.0));
        ExpectWrittenAsTheGeneralConversion(std::bit_cast<double>(random()));
    }
}

} // namespace
} // namespace drafter::dxf
