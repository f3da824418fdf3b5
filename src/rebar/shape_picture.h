/// The picture of a catalogue shape, in a box of 1000 by 500 units about the origin.
#pragma once

#include "geometry/extents.h"
#include "geometry/point_list.h"

#include <QString>

#include <vector>

namespace kestrane {

inline constexpr double kShapePictureWidth = 1000;
inline constexpr double kShapePictureHeight = 500;

// The kind of an element is its colour number on a canvas.
/// Steel: drawn heavy in special and spatial shapes.
inline constexpr int kShapeElementBar = 2;
/// Dimension lines and other aids.
inline constexpr int kShapeElementAid = 5;

struct ShapePolyline : BulgePolyline {
    int kind = kShapeElementBar;
};

struct ShapeLine {
    int kind = 0;
    UcPoint start;
    UcPoint end;
};

/// Counter-clockwise.
struct ShapeArc {
    int kind = 0;
    UcPoint start;
    UcPoint end;
    UcPoint centre;
};

struct ShapeLabel {
    static constexpr int kFixedText = -1;
    /// A label's height goes with its style over this.
    static constexpr int kSizeBase = 9;
    static constexpr int kLargeStyle = 7;

    UcPoint position;
    /// A dimension key, negative for a dimension that formulas derive; or `kFixedText`.
    int key = kFixedText;
    /// 1 to 9 as on a keypad; negative turns the text by 90 degrees.
    int alignment = 1;
    /// 0 is left out of drawings.
    int style = kLargeStyle;
    QString text;

    bool IsFixedText() const { return key == kFixedText; }
    bool IsDerived() const { return key < kFixedText; }
};

struct ShapePicture {
    /// The bar's line, one segment for each of its lengths.
    ShapePolyline outline;
    std::vector<ShapePolyline> polylines;
    std::vector<ShapeLine> lines;
    std::vector<ShapeArc> arcs;
    std::vector<ShapeLabel> labels;
};

} // namespace kestrane
