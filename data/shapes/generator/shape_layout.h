/// Draws a shape's legs and labels into the picture box of 1000 by 500 about the origin.
#pragma once

#include "shape_source.h"

#include <complex>

namespace kestrane::shapes {

using Point = std::complex<double>;

struct Polyline {
    std::vector<Point> points;
    std::vector<double> bulges;
    int kind = 0;
};

struct Label {
    Point position;
    /// 1 to 9 as on a keypad.
    int alignment = 0;
    /// Of a dimension; empty for a fixed text.
    QString name;
    QString text;
    bool small = false;
};

struct Picture {
    /// The first is the outline.
    std::vector<Polyline> polylines;
    std::vector<Label> labels;
};

Picture LayOut(const Shape& shape);

} // namespace kestrane::shapes
