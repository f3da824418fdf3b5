/// A drawing in memory, in millimetres, and the transform that fits it into a device rectangle.
/// `widgets/canvas/canvas_painter.h` draws it.
#pragma once

#include "base/cad_color.h"
#include "base/number_format.h"
#include "geometry/extents.h"
#include "records/canvas/figures.h"

#include <QRect>

namespace kestrane {

/// Where a dimension's text stands. Other keypad codes and their negatives may be cast to it: 1 to 3 are
/// inside the line, 4 to 6 on it, 7 to 9 outside; a negative code puts the text beyond the line's end.
enum class DimPlacement : int { Inside = 2, OnLine = 5, Outside = 8 };

/// `grow` lets the extents take in the new figure.
class KtDrawLib {
public:
    /// As a margin: the one that the canvas has.
    static constexpr int kCanvasMargin = -1;
    /// A font's line is this much higher than the text height.
    static constexpr double kFontHeightFactor = 1.25;

    KtDrawLib();
    virtual ~KtDrawLib() = default;
    KtDrawLib(const KtDrawLib&) = default;
    KtDrawLib& operator=(const KtDrawLib&) = default;

    /// Removes the figures and empties the extents; the settings stay.
    void RemoveAll();

    CanvasLine& AddLine(const UcPoint& start, const UcPoint& end, int colour = kCurrentColour,
                        bool grow = true);
    CanvasArc& AddArc(const UcPoint& centre, const UcPoint& start, const UcPoint& end, bool fill,
                      int colour = kCurrentColour, bool grow = true);
    CanvasArc& AddArcSimple(const UcPoint& centre, const UcPoint& start, const UcPoint& end,
                            int colour = kCurrentColour, bool grow = true);
    CanvasArc& AddCircle(const UcPoint& centre, double radius, bool fill = false, int colour = kCurrentColour,
                         bool grow = true);
    CanvasPolyline& AddPolylineEx(PointSpan points, BulgeSpan values, bool closed,
                                  int colour = kCurrentColour, bool grow = true);
    CanvasPolyline& AddPolyline(PointSpan points, bool closed, int colour = kCurrentColour, bool grow = true);
    CanvasFill& AddFilledPolygon(PointSpan points, int colour = kCurrentColour, int value = 0);
    CanvasText& AddText(const UcPoint& position, const QString& text, double height,
                        int colour = kCurrentColour, double angle = 0, Keypad alignment = Keypad::BottomLeft,
                        bool bold = false, bool underline = false, const QString& face = {});

    void AddCrossMarker(const UcPoint& centre, double half, int colour = kCurrentColour, bool grow = true);
    void AddMarkerBox(const UcPoint& centre, double halfWidth, double halfHeight);
    CanvasPolyline& AddPolylineOfPoints(std::initializer_list<UcPoint> points, bool closed,
                                        int colour = kCurrentColour, bool grow = true);
    CanvasPolyline& AddRectangle(const UcPoint& corner1, const UcPoint& corner2, int colour = kCurrentColour,
                                 bool grow = true);
    /// Separate lines and arcs of the tag kind "PLINE". Tagging is off afterwards.
    void AddPolylineSegments(PointSpan points, BulgeSpan bulges, bool close, int colour = kCurrentColour,
                             bool grow = true);
    /// A triangle when `p1` and `p3` are the same point.
    CanvasFill& AddSolid(const UcPoint& p1, const UcPoint& p2, const UcPoint& p3, const UcPoint& p4,
                         int colour = kCurrentColour, int value = 0);
    void AddCircledText(const UcPoint& position, const QString& text, double height, double angle,
                        double radiusFactor, int colour = kCurrentColour);
    /// A text that begins with '#' shows the measured length, and the rest as a second line. With a positive
    /// `height`, a text that is too long is lifted. Null for points that coincide. Tagging is off afterwards.
    CanvasDimension* AddDimension(const UcPoint& p1, const UcPoint& p2, const UcPoint& linePoint,
                                  const QString& text, double height,
                                  DimPlacement placement = DimPlacement::Outside, bool extension1 = true,
                                  bool extension2 = true);
    /// Moves the caller's points by `offset`, positive to the left, and puts the line `distance` further out.
    CanvasDimension* AddDimensionOffset(UcPoint& p1, UcPoint& p2, double offset, double distance,
                                        const QString& text, double height,
                                        DimPlacement placement = DimPlacement::Outside,
                                        bool extension1 = true, bool extension2 = true);

    /// An `oldHeight` of 0 stands for every text.
    void ReplaceTextHeight(double oldHeight, double newHeight);
    double EstimateTextWidth(double height, const QString& text) const;
    /// Switches tagging on.
    void SetTag(const QString& name, const QString& kind);

    void GrowExtents(const UcPoint& p);
    /// The box of the lines, arcs and polylines.
    Extents GetCurveExtents() const;

    /// Device units per drawing unit. A margin other than 0 is also the largest scale.
    double ComputeFitScale(const QRect& target, double x1, double y1, double x2, double y2,
                           int fitMargin) const;
    /// Centres the box in a rectangle of the target's size at the device origin.
    void SetViewTransform(const QRect& target, double minX, double minY, double maxX, double maxY,
                          int fitMargin);
    void FitToRect(const QRect& target, int fitMargin = kCanvasMargin);
    /// The text height that shows `pixels` high when a drawing of this size is fitted into the target.
    double PixelsToDrawingUnits(int pixels, const QRect& target, double width, double height,
                                int fitMargin = kCanvasMargin) const;
    QPoint ToDevice(const UcPoint& p) const;
    UcPoint ToDrawing(QPoint p) const;

    Rgb ColourOf(int colourIndex) const;
    /// The table grows with black entries to reach `colourIndex`.
    void SetColour(int colourIndex, Rgb colour);

    CanvasFigures figures;
    Extents extents;

    // What new figures take over.
    int currentColour = kCanvasWhite;
    int dimensionTextColour = kCanvasWhite;
    int penWidth = 1;
    PenStyle penStyle = PenStyle::Solid;
    QString layer = QStringLiteral("0");
    LengthFormat lengthFormat;
    int dimensionData = 0;
    int textData = 0;
    bool tagging = false;
    QString tagName;
    QString tagKind;

    // How the canvas is shown.
    int backgroundColour = kCanvasBlack;
    bool monochrome = false;
    bool outlineOnly = false;
    bool minimumScale = false;
    double textFactor = 1.0;
    double scale = 0;
    double xOffset = 0;
    double yOffset = 0;
    int margin = 5;

private:
    template <class Figure>
    Figure& Append(FigureList<Figure>& list, int colour);
    void GrowExtents(PointSpan points);
    void AddDimensionLines(const LineSegment& measured, const LineSegment& line, double size, bool extension1,
                           bool extension2);
    void AddDimensionTexts(const LineSegment& line, double outward, const QString& text, double height,
                           int code);

    std::vector<Rgb> colours_;
};

} // namespace kestrane
