/*
 * Turns a bar text into one or two sizes and two numbers. ParseBarSpec cuts the text at its first
 * separator, and the separator alone chooses the reader for the halves: a hyphen means a count
 * before one size, anything else means sizes before numbers. Both readers use GetGrade for the
 * letters and ParseCountProduct for the numbers.
 */
#include "base/bar_spec_text.h"

#include "base/name_text.h"
#include "base/number_parse.h"
#include "platform/strings.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>

namespace kestrane {

namespace {

constexpr QChar kCountSeparator = u'-';
constexpr int kPlainGrade = 30;
constexpr std::pair<char16_t, int> kGradeLetters[] = {{u'H', 40}, {u'S', 50}, {u'U', 60}};

int GetGrade(const QString& letters)
{
    // Only the first letter decides: HD gives 40, while D, or no letters at all, falls through to
    // 30.
    for (const auto& [letter, grade] : kGradeLetters) {
        if (letters.startsWith(QChar(letter)))
            return grade;
    }
    return kPlainGrade;
}

/// A size after an optional count, as in 2-D13.
BarSpecSize ParseCountedSize(const QString& text)
{
    // Without a hyphen indexOf gives -1, so mid(0) takes the whole text and the count is 1.
    const qsizetype hyphen = text.indexOf(kCountSeparator);
    const auto [letters, diameter] = SplitTrailingNumber(text.mid(hyphen + 1).trimmed());
    return {GetGrade(letters), diameter, hyphen < 0 ? 1 : ParseInt(text.left(hyphen))};
}

// The count may itself be a product: 2x3 before the hyphen gives firstNumber 6, and secondNumber
// stays 0.
BarSpec ParseCountThenSize(const QString& count, const QString& size)
{
    const MemberNameParts parts = ParseMemberName(size);
    const BarSpecSize parsed{GetGrade(parts.prefix), parts.number, std::nullopt};
    return {parsed, parsed, ParseCountProduct(count).product, 0};
}

BarSpec ParseSizesThenNumbers(const QString& sizes, const QString& numbers)
{
    const CountProduct parsed = ParseCountProduct(numbers);
    const qsizetype plus = sizes.indexOf(u'+');
    if (plus < 0) {
        BarSpecSize size = ParseCountedSize(sizes);
        size.count.reset();
        return {size, size, parsed.first, parsed.second};
    }
    BarSpec spec{ParseCountedSize(sizes.left(plus)), ParseCountedSize(sizes.mid(plus + 1)), parsed.first,
                 parsed.second};
    // The letters of the first size hold for both: HD13+D16 gives grade 40 twice.
    spec.second.grade = spec.first.grade;
    return spec;
}

} // namespace

CountProduct ParseCountProduct(const QString& text)
{
    static const QRegularExpression pattern(u"^([0-9]*)([xX])?([0-9]*)"_s);
    const QRegularExpressionMatch match = pattern.match(text);
    const int first = ParseInt(match.capturedView(1));
    if (!match.hasCaptured(2))
        return {first, 0, first};
    const int second = ParseInt(match.capturedView(3));
    // Multiplying in 64 bits keeps a large pair from overflowing int; the result is capped at the
    // largest int instead. 3x200 gives 600.
    const qint64 product = std::min<qint64>(qint64{first} * second, std::numeric_limits<int>::max());
    return {first, second, static_cast<int>(product)};
}

std::optional<BarSpec> ParseBarSpec(const QString& text, QChar separator)
{
    const QString before = text.section(separator, 0, 0).trimmed();
    const QString after = text.section(separator, 1).trimmed();
    if (after.isEmpty())
        return std::nullopt;
    return separator == kCountSeparator ? ParseCountThenSize(before, after)
                                        : ParseSizesThenNumbers(before, after);
}

int GetBarSpecCount(const QString& text, QChar separator)
{
    // For D10@3x200 this is the 3, not the 200 or their product.
    return ParseBarSpec(text, separator).value_or(BarSpec()).firstNumber;
}

} // namespace kestrane
