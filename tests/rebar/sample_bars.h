/// Bars for the tests of this folder.
#pragma once

#include "platform/strings.h"
#include "rebar/bar_context.h"
#include "rebar/shape_catalogue.h"

namespace kestrane::test {

using Ints = UcArrayTemplate<int>;

/// In HD13.
inline UcRebar MakeBar(int shapeCode, Ints segments, int count = 1)
{
    UcRebar bar({}, {kGradeSD400, 13}, shapeCode, count);
    bar.segments = std::move(segments);
    return bar;
}

inline UcRebar Fit(UcRebar bar)
{
    GetShapeCatalogue().FitShapeToBar(bar);
    return bar;
}

} // namespace kestrane::test
