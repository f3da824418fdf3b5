/// The symbols drawn on a bar: threads, couplers and heads at its ends, its mark box, and the dot.
/// Millimetres.
#pragma once

#include "geometry/point_list.h"

namespace kestrane {

enum class EndSymbol { None = 0, ThreadedCoupler = 1, Thread = 2, Coupler = 3, Head = 4 };

struct EndSymbolSize {
    double length = 100;
    double width = 50;
};

/// The symbol at `end` along the direction to `towards`; with `moveBack` it starts its length behind `end`.
PointList GetEndSymbol(const UcPoint& end, const UcPoint& towards, EndSymbol symbol, EndSymbolSize size = {},
                       bool moveBack = false);
/// The tens of `code` give the symbol at the start and its units that at the end; 9 is none. The codes -1 and
/// -99 put a small coupler at the start.
void AddEndSymbols(PointList& points, int code, EndSymbolSize size = {});
/// Four corners round the start of the bar; empty when it has no direction.
PointList GetMarkBox(PointSpan points, double width);

struct Dot {
    UcPoint center;
    double diameter = 0;
};
/// Recognises a closed polyline of two half circles, with its bulges in z.
std::optional<Dot> GetDot(PointSpan points);

} // namespace kestrane
