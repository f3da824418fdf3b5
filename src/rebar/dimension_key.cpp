/*
 * Translates between a dimension's numeric key, its printed name and the value stored in a bar.
 * Naming, reading and writing share one validity check, so a key outside the known kinds or with
 * position 0 yields an empty name, 0 or no change.
 */
#include "rebar/dimension_key.h"

namespace kestrane {
namespace {

/// By kind, from the angles on.
constexpr QStringView kKindLetters = u"aRHSDN";

bool IsDimensionKey(int key)
{
    return GetDimensionKind(key) >= DimensionKind::Length && GetDimensionKind(key) <= DimensionKind::N &&
           GetDimensionPosition(key) > 0;
}

} // namespace

QString GetLabelName(int key)
{
    if (!IsDimensionKey(key))
        return {};
    const int kind = static_cast<int>(GetDimensionKind(key));
    const int position = GetDimensionPosition(key);
    return kind == 0 ? QString(QChar(u'A' + position - 1))
                     : kKindLetters[kind - 1] + QString::number(position);
}

int GetDimension(const UcBarGeo& bar, int key)
{
    return IsDimensionKey(key)
               ? UcBarGeo::GetValue(bar.GetValues(GetDimensionKind(key)), GetDimensionPosition(key))
               : 0;
}

void SetDimension(UcBarGeo& bar, int key, int value)
{
    if (IsDimensionKey(key))
        bar.GetValues(GetDimensionKind(key)).SetAtGrow(GetDimensionPosition(key), value);
}

std::optional<int> ParseDimensionName(QStringView name)
{
    if (name.isEmpty())
        return std::nullopt;
    const char16_t letter = name.front().unicode();
    if (name.size() == 1)
        return letter >= u'A' && letter <= u'Z' ? std::optional(letter - u'A' + 1) : std::nullopt;
    // A letter that is not found gives index -1 and so kind 0, which is refused below; "A2" is
    // looked up as "a2" and gives key 102.
    const int kind = static_cast<int>(kKindLetters.indexOf(letter == u'A' ? u'a' : letter)) + 1;
    // Text that is no number converts to 0 and fails the range check.
    const int position = name.mid(1).toInt();
    if (kind == 0 || position < 1 || position >= kKeysPerKind)
        return std::nullopt;
    return MakeDimensionKey(static_cast<DimensionKind>(kind), position);
}

} // namespace kestrane
