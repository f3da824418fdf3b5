/// The figures that a canvas holds, in drawing units (millimetres) and radians.
#pragma once

#include "geometry/point_list.h"
#include "platform/keypad.h"
#include "records/canvas/figure_list.h"

#include <QImage>
#include <QString>

#include <array>

#include <functional>

class QPainter;

namespace kestrane {

/// Given to an adder: the canvas's current colour. As a fill colour: the figure's own.
inline constexpr int kCurrentColour = -1;

/// The colour indexes that every canvas has.
enum CanvasColour : int {
    kCanvasBlack,
    kCanvasRed,
    kCanvasYellow,
    kCanvasGreen,
    kCanvasCyan,
    kCanvasBlue,
    kCanvasMagenta,
    kCanvasWhite, ///< Black on white paper.
    kCanvasGrey,
    kCanvasLightGrey,
    kCanvasSlate,
};

enum class PenStyle { Solid, Dash, Dot, DashDot, DashDotDot, None };

/// The tag name of figures that are drawn once more, on top of all others.
inline constexpr QStringView kDisplayTag = u"DISPLAY";

struct CanvasFigure {
    int colour = kCanvasWhite;
    int penWidth = 1; ///< Device units.
    PenStyle penStyle = PenStyle::Solid;
    QString layer;
    bool fill = false; ///< Of polylines and full circles.
    int fillColour = kCurrentColour;
    bool tagged = false;
    QString tagName;
    QString tagKind;
};

struct CanvasLine : CanvasFigure {
    UcPoint start;
    UcPoint end;
};

/// Runs counter-clockwise.
struct CanvasArc : CanvasFigure {
    UcPoint centre;
    UcPoint start;
    UcPoint end;

    bool IsFullCircle() const { return IsSamePoint(start, end); }
    double Radius() const { return GetDistance(centre, start); }
    double StartAngle() const { return GetAngle(centre, start); }
    double Sweep() const
    {
        return IsFullCircle() ? kTwoPi : GetAngleDiff(StartAngle(), GetAngle(centre, end));
    }
};

struct CanvasPolyline : CanvasFigure {
    PointList points;
    BulgeList values; ///< Kept for the owner; every segment is drawn straight.
    bool closed = false;
};

/// What a dimension measures. Its lines, dots and texts are figures of their own.
struct CanvasDimension : CanvasFigure {
    UcPoint first;
    UcPoint second;
    UcPoint linePoint;
    QString text; ///< Empty when measured.
    int data = 0;
    bool measured = false;
};

/// Cubic Bézier pieces: a start point, then three points for each piece.
struct CanvasCurve : CanvasFigure {
    PointList points;
};

struct CanvasText : CanvasFigure {
    UcPoint position;
    QString text;
    Keypad alignment = Keypad::BottomLeft;
    double height = 0;
    double angle = 0;
    bool underline = false;
    bool bold = false;
    QString face;
    int data = 0;
};

struct CanvasFill : CanvasFigure {
    PointList points;
    int value = 0; ///< Kept for the owner.
};

/// A white sheet of paper with a shadow.
struct CanvasSheet : CanvasFigure {
    UcPoint corner1;
    UcPoint corner2;
};

struct CanvasPicture : CanvasFigure {
    UcPoint position;
    QImage image;
    std::function<void(QPainter&, const QRect&)> draw; ///< Used when there is no image.
    Keypad alignment = Keypad::TopLeft;
    double width = 0;
    double height = 0;
};

/// Each kind in the order of adding.
struct CanvasFigures {
    FigureList<CanvasLine> lines;
    FigureList<CanvasArc> arcs;
    FigureList<CanvasPolyline> polylines;
    FigureList<CanvasDimension> dimensions;
    FigureList<CanvasCurve> curves;
    FigureList<CanvasText> texts;
    FigureList<CanvasFill> fills;
    FigureList<CanvasSheet> sheets;
    FigureList<CanvasPicture> pictures;

    /// How many figures each list holds, in the order above.
    using Counts = std::array<std::size_t, 9>;

    /// Empties every list, keeping the room for the figures of the next drawing; pictures, which may hold
    /// whole images, are let go.
    void Clear()
    {
        lines.clear();
        arcs.clear();
        polylines.clear();
        dimensions.clear();
        curves.clear();
        texts.clear();
        fills.clear();
        sheets.clear();
        pictures = {};
    }

    Counts GetCounts() const
    {
        return {lines.size(), arcs.size(),  polylines.size(), dimensions.size(), curves.size(),
                texts.size(), fills.size(), sheets.size(),    pictures.size()};
    }

    /// Drops the figures added since the lists held `counts`.
    void TruncateTo(const Counts& counts)
    {
        lines.Truncate(counts[0]);
        arcs.Truncate(counts[1]);
        polylines.Truncate(counts[2]);
        dimensions.Truncate(counts[3]);
        curves.Truncate(counts[4]);
        texts.Truncate(counts[5]);
        fills.Truncate(counts[6]);
        sheets.Truncate(counts[7]);
        pictures.Truncate(counts[8]);
    }
};

} // namespace kestrane
