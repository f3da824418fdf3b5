/*
 * Answers two questions about a group code, the type of its value and whether it starts a point,
 * from a table filled when compiling and from fixed ranges.
 */
#include "host/dxf/group_codes.h"

#include <array>

namespace drafter::dxf {

namespace {

/// The type of each code's values, by code.
constexpr auto kTypes = [] {
    struct Range {
        int first;
        int last;
        ValueType type;
    };
    using enum ValueType;
    constexpr Range kRanges[] = {
        {10, 59, Real},       {60, 99, Integer},   {110, 149, Real},      {160, 179, Integer},
        {210, 239, Real},     {270, 299, Integer}, {310, 319, Binary},    {370, 389, Integer},
        {400, 409, Integer},  {420, 429, Integer}, {440, 459, Integer},   {460, 469, Real},
        {1004, 1004, Binary}, {1010, 1059, Real},  {1060, 1071, Integer},
    };
    std::array<ValueType, kHighestCode + 1> types{};
    // Codes in no range keep this type, so 5, 100 and 330 are text.
    types.fill(Text);
    for (const Range& range : kRanges) {
        for (int code = range.first; code <= range.last; ++code)
            types[code] = range.type;
    }
    return types;
}();

} // namespace

ValueType TypeOf(int code)
{
    return code >= 0 && code <= kHighestCode ? kTypes[code] : ValueType::Text;
}

bool StartsPoint(int code)
{
    // For 210 the y is under 220 and the z under 230; those codes start nothing themselves.
    return (code >= 10 && code <= 18) || (code >= 110 && code <= 112) || (code >= 210 && code <= 213) ||
           (code >= 1010 && code <= 1013);
}

} // namespace drafter::dxf
