/*
 * Turns shape codes into text and answers what a code stands for, from the code alone or, for base
 * shapes, from the current catalogue, so that those answers depend on what it has loaded.
 */
#include "rebar/shape_codes.h"

#include "rebar/bar_context.h"
#include "rebar/shape_catalogue.h"

namespace kestrane {

QString ShapeCodeToText(int code)
{
    // 31005 has the family digit 3, hence the letter G and the text "G1005". Built-in and
    // free-form codes count as family 0, which has no letter.
    const auto letter = ShapeCodeLetter(static_cast<int>(GetShapeFamily(code)));
    return letter ? QChar(*letter) + QString::number(code).mid(1) : QString();
}

std::optional<char16_t> ShapeCodeLetter(int digit)
{
    if (digit < 1 || digit > std::ssize(kShapeFamilyLetters))
        return std::nullopt;
    return kShapeFamilyLetters[digit - 1];
}

bool IsCouplerLegShape(int code)
{
    return (code >= u"C2001"_shape && code <= u"C2005"_shape) || code == u"C2101"_shape ||
           code == u"C2105"_shape;
}

bool CanBeUBar(int code)
{
    return GetShapeCatalogue().IsBentBaseShape(code);
}

int GetBaseShapeOrSelf(int code)
{
    const int base = IsCatalogueShapeCode(code) ? GetShapeCatalogue().GetBaseShapeCode(code) : kShapeNone;
    return base == kShapeNone ? code : base;
}

CrankRepeat GetCrankRepeat(int code)
{
    constexpr int kFirstCode = 2901;
    // The rows follow the codes 2901 to 2910, so their order matters: 2903 gives four times B.
    constexpr CrankRepeat kRepeats[] = {{3, 0}, {0, 3}, {4, 0}, {0, 4}, {0, 4},
                                        {5, 0}, {0, 5}, {6, 0}, {0, 6}, {0, 6}};
    return code >= kFirstCode && code < kFirstCode + std::ssize(kRepeats) ? kRepeats[code - kFirstCode]
                                                                          : CrankRepeat{};
}

} // namespace kestrane
