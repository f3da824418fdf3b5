/// What a typed number may be, from what its field stands for, and the words that refuse the rest.
/// A length, thickness, depth, spacing, count or scale lies above zero; a level or an offset may be
/// anything; a field with a range of its own says so.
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
inline constexpr NumberRule kAnyNumber{};
inline constexpr NumberRule kAnyWhole{.whole = true};
inline constexpr NumberRule kAboveZero{.least = 0, .leastAllowed = false};
inline constexpr NumberRule kLength = kAboveZero;
inline constexpr NumberRule kThickness = kAboveZero;
inline constexpr NumberRule kDepth = kAboveZero;
inline constexpr NumberRule kSpacing = kAboveZero;
inline constexpr NumberRule kScale = kAboveZero;
inline constexpr NumberRule kCount{.least = 0, .leastAllowed = false, .whole = true};
/// Levels and offsets run either way from their datum.
inline constexpr NumberRule kLevel = kAnyNumber;
inline constexpr NumberRule kOffset = kAnyNumber;
/// Gaps, covers and extra lengths, of which none is a choice too.
inline constexpr NumberRule kNotNegative{.least = 0};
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
