/// Reads the bar texts of drawings and schedules: HD13@200, D10@3x200, 2-D13+3-D16@200, 4-HD22.
#pragma once

#include <QString>

#include <optional>

namespace kestrane {

/// A number, or two joined by an x.
struct CountProduct {
    int first = 0;
    int second = 0;
    /// The one number, or the product of the two.
    int product = 0;
};

/// Reads up to the first character that is neither a digit nor an x.
CountProduct ParseCountProduct(const QString& text);

struct BarSpecSize {
    int grade = 0;
    int diameter = 0;
    /// Given only by a text with two sizes.
    std::optional<int> count;

    bool operator==(const BarSpecSize&) const = default;
};

struct BarSpec {
    BarSpecSize first;
    /// The same as `first` unless the text has two sizes.
    BarSpecSize second;
    /// The count or spacing.
    int firstNumber = 0;
    /// What follows an x, or 0.
    int secondNumber = 0;

};

/// With the separator '-' the count stands before the size; with any other the numbers follow it. Nothing
/// when no text follows the separator.
std::optional<BarSpec> ParseBarSpec(const QString& text, QChar separator);
/// The text's count or spacing, or 0.
int GetBarSpecCount(const QString& text, QChar separator);

} // namespace kestrane
