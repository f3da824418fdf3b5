/// The length of the spirals S0013 to S0022: that of the true helix, zone by zone, plus two hooks.
#pragma once

#include "rebar/shape_codes.h"

namespace kestrane {

struct UcBarGeo;

constexpr bool IsSpecialShapeCode(int code)
{
    return code >= u"S0013"_shape && code <= u"S0022"_shape;
}

/// Millimetres; 0 for any other code.
int ComputeSpecialShapeLength(int code, const UcBarGeo& bar);

} // namespace kestrane
