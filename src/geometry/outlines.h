/// Closed outlines and line-end symbols as point lists, ready to be drawn.
#pragma once

#include "geometry/point_list.h"

namespace kestrane {

/// What the size of a regular polygon measures.
enum class PolygonSize { InnerRadius, CornerRadius };

enum class SymbolType {
    Triangle = -1,
    BlockArrow = 0,
    OpenArrow = 1,
    WideArrow = 2,
    NarrowArrow = 3,
    Dot = 4,
    AlternateDot = 5, ///< The same outline as `Dot`.
    RightHalfArrow = 6,
    LeftHalfArrow = 7,
};

/// Counter-clockwise from the lower left corner.
PointList MakeRectPolygon(const UcPoint& corner1, const UcPoint& corner2);
PointList MakeRectAroundPoint(const UcPoint& center, double halfWidth, double halfHeight);
/// The middle of a side lies in the direction `startAngle`.
PointList MakeRegularPolygon(const UcPoint& center, int corners, double size, double startAngle,
                             PolygonSize sizeIs);
/// The symbol on the axis from `start` to `end`; empty for an unknown type.
PointList MakeSymbolOutline(const UcPoint& start, const UcPoint& end, SymbolType type, double size);
/// The arc, with its bulge in z, and the symbol at its end. An unknown type throws `UcException`.
PointList MakeArcSymbolOutline(const UcPoint& start, const UcPoint& end, double bulge, SymbolType type,
                               double size);
/// A rectangle whose ends bulge out by `leftEnd` and `rightEnd`, each in `steps` chords.
PointList MakeRoundedRectOutline(const UcPoint& center, double halfLength, double halfHeight, double leftEnd,
                                 double rightEnd, int steps);

} // namespace kestrane
