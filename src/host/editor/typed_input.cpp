/*
 * Turns typed text into the index of a keyword, a number or a point, and gives none for text that
 * does not fit. The parts of a coordinate all go through ParseNumber, so one bad part rejects the
 * whole point.
 */
#include "host/editor/typed_input.h"

#include <QtMath>

#include <cmath>
#include <vector>

namespace drafter {
namespace {

using kestrane::UcPoint;

// Digits and hyphens go too. A keyword without capitals gives an empty string, which no typed word
// equals, since empty words are refused earlier.
QString Capitals(QString keyword)
{
    return keyword.removeIf([](QChar c) { return !c.isUpper(); });
}

/// Empty unless every part is a number.
std::vector<double> ParseNumbers(const QString& typed, QChar separator)
{
    std::vector<double> numbers;
    // split keeps empty parts, so "1,,2" fails at the middle one.
    for (const QString& part : typed.split(separator)) {
        const std::optional<double> number = ParseNumber(part);
        if (!number) {
            return {};
        }
        numbers.push_back(*number);
    }
    return numbers;
}

std::optional<UcPoint> ParseOffset(const QString& typed)
{
    // "100<90" gives about (0, 100, 0). "3,4" has no "<", stays one part that is no number, and
    // falls through to the commas.
    if (const std::vector<double> polar = ParseNumbers(typed, u'<'); polar.size() == 2) {
        const double angle = qDegreesToRadians(polar[1]);
        return UcPoint{polar[0] * std::cos(angle), polar[0] * std::sin(angle), 0.0};
    }
    const std::vector<double> values = ParseNumbers(typed, u',');
    if (values.size() != 2 && values.size() != 3) {
        return std::nullopt;
    }
    return UcPoint{values[0], values[1], values.size() == 3 ? values[2] : 0.0};
}

} // namespace

std::optional<int> MatchKeyword(const QStringList& keywords, const QString& typed)
{
    const QString word = typed.startsWith(u'_') ? typed.mid(1) : typed;
    // An empty word would begin every keyword, so a bare "_" would choose the only one in a list
    // of one.
    if (word.isEmpty()) {
        return std::nullopt;
    }
    // The exact case goes first, so keywords that differ only in case can both be reached.
    for (const Qt::CaseSensitivity sensitivity : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
        for (int i = 0; i < keywords.size(); ++i) {
            if (keywords[i].compare(word, sensitivity) == 0) {
                return i;
            }
        }
    }
    std::vector<int> beginnings;
    for (int i = 0; i < keywords.size(); ++i) {
        // Capitals win over a shared beginning: with "Line" and "LType", "l" gives "Line" although
        // both begin with it.
        if (Capitals(keywords[i]) == word.toUpper()) {
            return i;
        }
        if (keywords[i].startsWith(word, Qt::CaseInsensitive)) {
            beginnings.push_back(i);
        }
    }
    return beginnings.size() == 1 ? std::optional(beginnings.front()) : std::nullopt;
}

std::optional<double> ParseNumber(const QString& typed)
{
    bool ok = false;
    const double number = typed.toDouble(&ok);
    return ok && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

std::optional<int> ParseInteger(const QString& typed)
{
    bool ok = false;
    const int number = typed.toInt(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

std::optional<UcPoint> ParseCoordinates(const QString& typed, const UcPoint& last)
{
    if (!typed.startsWith(u'@')) {
        return ParseOffset(typed);
    }
    if (typed.size() == 1) {
        return last;
    }
    const std::optional<UcPoint> offset = ParseOffset(typed.mid(1));
    if (!offset) {
        return std::nullopt;
    }
    return UcPoint{last.x + offset->x, last.y + offset->y, last.z + offset->z};
}

} // namespace drafter
