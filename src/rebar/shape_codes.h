/// The integer codes by which a bar knows its shape.
///
/// Four digits are a built-in shape, as the engines make them. Five digits are a catalogue shape,
/// the first standing for the letter of its text: "G1005" is 31005. A negative code is a free form.
#pragma once

#include <QString>

#include <optional>

namespace kestrane {

/// The values are the first digit of the integer code.
enum class ShapeFamily : int {
    None = 0,
    Arc = 1,
    Round = 2,
    General = 3,
    Hoop = 4,
    Coupler = 5,
    Bundle = 6,
    Special = 7,
    Spatial = 8,
    Further = 9,
};

inline constexpr std::u16string_view kShapeFamilyLetters = u"ARGHCBSDM";
inline constexpr int kCodesPerFamily = 10000;

/// The code of a catalogue text; 0 when it is none.
constexpr int ShapeCodeFromText(QStringView text)
{
    const std::size_t family =
        text.size() == 5 ? kShapeFamilyLetters.find(text[0].unicode()) : std::u16string_view::npos;
    if (family == std::u16string_view::npos)
        return 0;
    int code = static_cast<int>(family) + 1;
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return 0;
        code = code * 10 + (text[i].unicode() - u'0');
    }
    return code;
}

/// `u"G1005"_shape`.
consteval int operator""_shape(const char16_t* text, std::size_t length)
{
    return ShapeCodeFromText(QStringView(text, static_cast<qsizetype>(length)));
}

/// Empty for a code that is not of the catalogue.
QString ShapeCodeToText(int code);
/// The letter of a family digit.
std::optional<char16_t> ShapeCodeLetter(int digit);

/// Whether the code is five characters long, a minus included.
constexpr bool IsCatalogueShapeCode(int code)
{
    return (code >= 10000 && code <= 99999) || (code <= -1000 && code >= -9999);
}

constexpr ShapeFamily GetShapeFamily(int code)
{
    return code > 0 && IsCatalogueShapeCode(code) ? static_cast<ShapeFamily>(code / kCodesPerFamily)
                                                  : ShapeFamily::None;
}
constexpr bool IsShapeFamilyB(int code)
{
    return GetShapeFamily(code) == ShapeFamily::Bundle;
}
constexpr bool IsShapeFamilyC(int code)
{
    return GetShapeFamily(code) == ShapeFamily::Coupler;
}
constexpr bool IsShapeFamilyS(int code)
{
    return GetShapeFamily(code) == ShapeFamily::Special;
}

/// The L-bars with a coupler whose straight part is A, where the plain L has it as B.
bool IsCouplerLegShape(int code);
/// Asks the current catalogue for the base of a catalogue code.
bool CanBeUBar(int code);
/// The built-in shape that a code stands for: a catalogue code's base if it has one, else the code.
int GetBaseShapeOrSelf(int code);

/// How often the inclined leg of a bar with three or more cranks occurs; it is stored once, as B or as C.
struct CrankRepeat {
    int ofB = 0;
    int ofC = 0;
};
CrankRepeat GetCrankRepeat(int code);

// The built-in shapes that rules name. data/shapes/shapes.txt lists them all, with their dimensions.
inline constexpr int kShapeNone = 0;
inline constexpr int kShapeStraight = 2101;
inline constexpr int kShapeEndBend = 2102;
inline constexpr int kShapeAngledEndBend = 2103;
inline constexpr int kShapeL = 2201;
inline constexpr int kShapeAngledL = 2202;
inline constexpr int kShapeU = 2301;
inline constexpr int kShapeTwoLegs = 2302;
inline constexpr int kShapeAngledZ = 2304;
inline constexpr int kShapeZ = 2305;
inline constexpr int kShapeTie90And135 = 2306;
inline constexpr int kShapeZWithAngledLeg = 2307;
inline constexpr int kShapeAngledUBar = 2308;
inline constexpr int kShapeTie135 = 2313;
inline constexpr int kShapeCrank = 2317;
inline constexpr int kShapeTie90 = 2318;
inline constexpr int kShapeTwoReturnHooks = 2331;
inline constexpr int kShapeOneReturnHook = 2332;
inline constexpr int kShapeUBar = 2333;
inline constexpr int kShapeUnequalUBar = 2334;
inline constexpr int kShapeUPair = 3401;
inline constexpr int kShapeStirrup90 = 3402;
inline constexpr int kShapeUWithCap = 3403;
inline constexpr int kShapeStirrup135And90 = 3406;
inline constexpr int kShapeStirrup135 = 3409;
inline constexpr int kShapeCappedHoop90And135 = 3410;
inline constexpr int kShapeCappedHoop135 = 3411;
inline constexpr int kShapeHoopHalves90And135 = 3412;
inline constexpr int kShapeHoopHalves135 = 3413;
inline constexpr int kShapeLappedHoop = 3414;
inline constexpr int kShapeChair = 3505;
inline constexpr int kShapeHoop90 = 4401;
inline constexpr int kShapeHoop135 = 4402;
inline constexpr int kShapeHoop135And90 = 4403;
inline constexpr int kShapeHoopUnequalHooks = 4404;
inline constexpr int kShapeHookedSpiral = 4405;
inline constexpr int kShapePlainSpiral = 4406;
inline constexpr int kShapeHookedRing = 6101;
inline constexpr int kShapeLappedRing = 6104;

} // namespace kestrane
