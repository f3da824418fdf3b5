/// What a typed number may be, from what its field stands for, and the words that refuse the rest.
/// A length, thickness, depth, spacing, count or scale lies above zero; a level or an offset may lie
/// either way; no length goes beyond what can be built; a field with a range of its own says so.
#pragma once

#include <QString>

#include <limits>
#include <optional>

namespace kestrane {

struct NumberRule {
    static constexpr double kUnbounded = std::numeric_limits<double>::infinity();

    double least = -kUnbounded;
    double most = kUnbounded;
    bool leastAllowed = true; ///< Whether `least` itself may be typed.
    bool mostAllowed = true;  ///< Whether `most` itself may be typed.
    bool whole = false;       ///< Read by integer parsing: "2.5" gives 2.
    bool mayBeEmpty = false;  ///< An empty text leaves the value unset.
    bool fraction = false;    ///< "1/4" reads as a quarter, as a part of a height.

    bool Allows(double value) const;
    /// "0보다 큰 수", "1~100 사이의 정수", "수".
    QString Describe() const;

    friend bool operator==(const NumberRule&, const NumberRule&) = default;
};

namespace number_rules {
/// Nothing of a building is longer, higher or deeper, nor lies further from its datum: 100 m.
inline constexpr double kMostLength = 100000;
inline constexpr NumberRule kAnyNumber{};
inline constexpr NumberRule kAnyWhole{.whole = true};
inline constexpr NumberRule kAboveZero{.least = 0, .leastAllowed = false};
/// Above zero, up to the longest length.
inline constexpr NumberRule kLength{.least = 0, .most = kMostLength, .leastAllowed = false};
inline constexpr NumberRule kThickness = kLength;
inline constexpr NumberRule kDepth = kLength;
inline constexpr NumberRule kSpacing = kLength;
inline constexpr NumberRule kScale = kAboveZero;
inline constexpr NumberRule kCount{.least = 0, .leastAllowed = false, .whole = true};
/// Levels and offsets run either way from their datum, as far as the longest length.
inline constexpr NumberRule kLevel{.least = -kMostLength, .most = kMostLength};
inline constexpr NumberRule kOffset = kLevel;
/// Gaps, covers and extra lengths, of which none is a choice too.
inline constexpr NumberRule kNotNegative{.least = 0, .most = kMostLength};
} // namespace number_rules

/// Both ends included.
constexpr NumberRule Between(double least, double most, bool whole = false)
{
    return {.least = least, .most = most, .whole = whole};
}

/// Read by integer parsing.
constexpr NumberRule Whole(NumberRule rule)
{
    rule.whole = true;
    return rule;
}

constexpr NumberRule MayBeEmpty(NumberRule rule)
{
    rule.mayBeEmpty = true;
    return rule;
}

/// The number of a text that holds one and nothing else, blanks and thousands commas aside.
std::optional<double> ReadNumberText(QStringView text, bool whole = false);
/// By integer parsing, which stops at the first character that does not belong ("100*" gives 100);
/// nothing where no digit leads, as in "abc" or an empty text.
std::optional<int> ReadLeadingInt(QStringView text);
/// A fraction of two such numbers, "1/4", or one alone; nothing where the denominator is 0.
std::optional<double> ReadFractionText(QStringView text);
/// Nothing for a text that holds no number, or one that `rule` refuses; an empty text too.
std::optional<double> ReadNumber(QStringView text, const NumberRule& rule);
/// Whether `rule` takes the text, an empty one included where it may be empty.
bool IsAllowedNumberText(QStringView text, const NumberRule& rule);
/// "층고: 0보다 큰 수를 입력하십시오."
QString NumberRefusal(const QString& field, const NumberRule& rule);

} // namespace kestrane
