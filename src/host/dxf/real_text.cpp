#include "host/dxf/real_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <utility>

namespace drafter::dxf {
namespace {

/// Up to this many decimals a value is tried as a whole number of decimal steps before the general
/// conversion, which finds the shortest digits of any value at several times the cost.
constexpr int kMostQuickDecimals = 6;
constexpr auto kPowersOfTen = [] {
    std::array<double, kMostQuickDecimals + 1> powers{};
    double power = 1;
    for (double& entry : powers)
        entry = std::exchange(power, power * 10);
    return powers;
}();

/// Below it a value is written in scientific form or with more than two zeros after the point.
constexpr double kLeastQuick = 1e-3;
/// From it on, fixed digits give way to scientific ones.
constexpr double kLeastScientific = 1e15;
/// Below it, a step of a double is smaller than a decimal step, so at most one decimal of that many
/// places reads back as the value.
constexpr double kUniqueDecimals = 0x1p52;
/// A bound on the error of the scaled value of a decimal that reads back as the value, with room to spare.
constexpr double kScaledError = 0x1p-50;

/// The digits of `steps` with a point before the last `decimals` of them.
char* WriteDecimals(char* at, std::uint64_t steps, int decimals)
{
    char* end = std::to_chars(at, at + kMostRealLength, steps).ptr;
    if (decimals == 0)
        return end;
    const int length = static_cast<int>(end - at);
    if (length > decimals) {
        std::copy_backward(end - decimals, end, end + 1);
        end[-decimals] = '.';
        return end + 1;
    }
    // Below one: a zero, the point, and the zeros that the digits lack.
    const int shift = 2 + decimals - length;
    std::copy_backward(at, end, end + shift);
    at[0] = '0';
    at[1] = '.';
    std::fill_n(at + 2, decimals - length, '0');
    return end + shift;
}

/// The value as a whole number of steps of 10^-decimals, with the fewest decimals, where that reads back
/// as the value; null where the general conversion must find its digits.
char* WriteQuickly(char* at, double magnitude)
{
    for (int decimals = 0; decimals <= kMostQuickDecimals; ++decimals) {
        const double scaled = magnitude * kPowersOfTen[decimals];
        if (scaled >= kUniqueDecimals)
            return nullptr;
        // The nearest whole number; only a candidate, which the division below confirms.
        const auto whole = static_cast<std::uint64_t>(scaled + 0.5);
        const auto steps = static_cast<double>(whole);
        if (std::abs(scaled - steps) > scaled * kScaledError || steps / kPowersOfTen[decimals] != magnitude)
            continue;
        // Fewer decimals would have read back too, had the scaling not missed them.
        if (decimals > 0 && whole % 10 == 0)
            return nullptr;
        return WriteDecimals(at, whole, decimals);
    }
    return nullptr;
}

} // namespace

char* WriteReal(char* at, double value)
{
    constexpr std::string_view kZero = "0.0";
    if (value == 0 || !std::isfinite(value))
        return std::copy(kZero.begin(), kZero.end(), at);
    const double magnitude = std::abs(value);
    char* const start = at;
    if (value < 0)
        *at++ = '-';
    if (magnitude >= kLeastQuick && magnitude < kLeastScientific) {
        if (char* end = WriteQuickly(at, magnitude))
            return end;
    }
    char* const last = start + kMostRealLength;
    return magnitude >= 1 && magnitude < kLeastScientific
               ? std::to_chars(start, last, value, std::chars_format::fixed).ptr
               : std::to_chars(start, last, value).ptr;
}

} // namespace drafter::dxf
