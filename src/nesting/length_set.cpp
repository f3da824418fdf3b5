/*
 * Chooses the order lengths for a bar and converts length lists between metres in text and whole
 * millimetres. Parsing and the validity check share one limit, so a parsed list always makes a
 * valid set.
 */
#include "nesting/length_set.h"

#include "base/number_format.h"
#include "base/rounding.h"
#include "platform/strings.h"

#include <QStringList>

#include <algorithm>

namespace kestrane {
namespace {

constexpr double kMillimetresPerMetre = 1000;
/// Keeps 8.1 m, which a double holds as a hair less, at 8100 mm.
constexpr double kLengthSlack = 0.0005;

bool CanBeOrdered(int length)
{
    return length > 0 && length <= WovJOHAPDATA::kLongestLength;
}

bool AppliesTo(const WovJOHAPDATA& set, WovBarKey key)
{
    // A set without keys ends here, so `front` below has a key to read. That first key's grade
    // stands for the whole set.
    if (std::ranges::find(set.keys, key.size, &WovBarKey::size) == set.keys.end())
        return false;
    const int grade = set.keys.front().grade;
    // Comparing the texts lets grades with different numbers match when they are written alike.
    return grade == WovBarKey::kAnyGrade || FormatGradeText(grade) == FormatGradeText(key.grade);
}

} // namespace

bool WovJOHAPDATA::HasSameKeys(const std::vector<WovBarKey>& others) const
{
    return std::ranges::is_permutation(keys, others);
}

bool WovJOHAPDATA::IsValid() const
{
    return !lengths.empty() && std::ranges::all_of(lengths, CanBeOrdered);
}

bool WovJOHAPDATA::operator==(const WovJOHAPDATA& other) const
{
    // Keys may come in any order, but the lengths must be in the same one.
    return HasSameKeys(other.keys) && lengths == other.lengths && optionA == other.optionA &&
           optionB == other.optionB;
}

const WovJOHAPDATA& WovLengthSets::FindLengthSet(WovBarKey key) const
{
    const auto found =
        std::ranges::find_if(lengthSets, [key](const auto& set) { return AppliesTo(set, key); });
    // The reference points into this object and lasts only while its sets are unchanged.
    return found == lengthSets.end() ? defaultLengths : *found;
}

std::optional<std::vector<int>> ParseLengthList(const QString& text)
{
    std::vector<int> lengths;
    for (QString part : text.split(u',', Qt::SkipEmptyParts)) {
        part = part.trimmed();
        if (part.endsWith(u'M', Qt::CaseInsensitive))
            part.chop(1);
        // A part that is no number becomes 0 and "8000" becomes 8000000; either one makes the
        // whole list invalid.
        lengths.push_back(TruncateToInt(part.toDouble() * kMillimetresPerMetre + kLengthSlack, 0));
    }
    return WovJOHAPDATA{.lengths = lengths}.IsValid() ? std::optional(lengths) : std::nullopt;
}

QString FormatLengths(const std::vector<int>& lengths, bool withUnit)
{
    QStringList parts;
    for (int length : lengths)
        parts.append(FormatDouble(length / kMillimetresPerMetre) + (withUnit ? u"M"_s : QString()));
    return parts.join(u',');
}

} // namespace kestrane
