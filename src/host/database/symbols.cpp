/*
 * Reads and writes dimension variables as tags with fallback values, and judges the names of
 * blocks and symbols.
 */
#include "host/database/symbols.h"

#include <algorithm>

namespace drafter {
namespace {

/// What the file format assumes for a variable that is not given; 0 for the others.
constexpr std::pair<DimVariable, double> kDimDefaults[] = {
    {DimVariable::Scale, 1},
    {DimVariable::ArrowSize, 0.18},
    {DimVariable::ExtensionOffset, 0.0625},
    {DimVariable::ExtensionBeyond, 0.18},
    {DimVariable::TextInsideHorizontal, 1},
    {DimVariable::TextOutsideHorizontal, 1},
    {DimVariable::TextHeight, 0.18},
    {DimVariable::LengthFactor, 1},
    {DimVariable::TextGap, 0.09},
    {DimVariable::Decimals, 4},
};

// Tells by group code whether a value is kept as a real: ArrowSize, 41, and TextHeight, 140, are;
// Decimals, 271, is a whole number.
bool IsReal(int code)
{
    return code < 60 || (code >= 140 && code < 150);
}

} // namespace

double DimStyle::Get(DimVariable variable) const
{
    // A variable that was set wins, even when its value is 0.
    if (const Tag* tag = FindTag(variables, static_cast<int>(variable)))
        return tag->Real();
    for (const auto& [known, value] : kDimDefaults) {
        if (known == variable)
            return value;
    }
    return 0;
}

void DimStyle::Set(DimVariable variable, double value)
{
    Tag tag{static_cast<int>(variable), value};
    if (!IsReal(tag.code))
        tag.value = tag.Integer();
    SetTag(variables, std::move(tag));
}

bool Block::IsLayout() const
{
    // By prefix, so that further paper spaces with a number after the name count too.
    return name.startsWith(kModelSpace, Qt::CaseInsensitive) ||
           name.startsWith(kPaperSpace, Qt::CaseInsensitive);
}

bool IsValidSymbolName(const QString& name)
{
    constexpr qsizetype kLongestName = 255;
    constexpr QStringView kForbidden = u"<>/\\\":;?*|=`";
    // Inner spaces pass, a name of blanks alone does not. The asterisk is forbidden, so names such
    // as kModelSpace fail here.
    return !name.trimmed().isEmpty() && name.size() <= kLongestName &&
           std::ranges::none_of(name, [&](QChar c) { return c < u' ' || kForbidden.contains(c); });
}

} // namespace drafter
