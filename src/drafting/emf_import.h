/// A picture that another program put on the clipboard as an enhanced metafile, typically a table of cell
/// borders and texts, taken apart into lines and texts and drawn again into a rectangle of the drawing.
/// Coordinates stay in the metafile's units, y turned upward, until `DrawInto` scales them.
#pragma once

#include "geometry/extents.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace kestrane {

class BorderIndex;
class QoEntMake;

enum class EmfItemKind { Text = 1, Polyline = 2 };

/// One figure of the picture: a polyline, or a text with its box as a closed five-point rectangle.
struct UcEmfItem {
    EmfItemKind kind = EmfItemKind::Polyline;
    PointList points;
    QString text;
};

struct EmfImportSettings {
    bool drawLines = true;
    int textColor = 7;
    int lineColor = 3;
};

class UcEmfImport {
public:
    EmfImportSettings settings;

    /// The metafile on the clipboard; false, and nothing read, when there is none.
    bool ReadClipboard();
    /// Collects the records of a metafile in order and finishes; records that are cut short or claim more
    /// than the metafile holds end the reading. False when the bytes are no metafile.
    bool ReadMetafile(const QByteArray& bytes);

    /// A picture that looks like a table: more than three lines and more than one text.
    bool IsTable() const;
    /// Redraws every item, scaled alike in x and y, so that the whole picture fits the rectangle from its
    /// upper left corner.
    void DrawInto(QoEntMake& maker, const UcPoint& corner1, const UcPoint& corner2) const;

    const std::vector<UcEmfItem>& GetItems() const { return items_; }
    const Extents& GetExtents() const { return extents_; }
    void Clear();

    // The steps of the reading, for the records one by one.
    /// From the frame of the metafile's header.
    void SetFrameSize(double width, double height);
    /// (x, H - y) with the frame height H.
    UcPoint MakePoint(double x, double y) const;
    /// Lower left, lower right, upper right, upper left and lower left again.
    PointList MakeRectangle(int left, int top, int right, int bottom) const;
    /// Appends a polyline item and finishes its outline.
    void AddPolyline(PointList points);
    void AddText(PointList box, const QString& text);
    /// Reduces thin outlines to lines, snaps the ends of lines onto their neighbours, and takes the box
    /// of the polylines.
    void Finish();

private:
    void FinishOutlineItem(std::size_t index);
    /// The ends of a line, or of a long narrow outline made a line, moved onto the polylines they touch.
    void SnapLineItem(std::size_t index, const BorderIndex& boxes, double slack);
    void DrawLine(QoEntMake& maker, UcPoint a, UcPoint b, const UcPoint& corner, double scale) const;
    void DrawText(QoEntMake& maker, const UcPoint& a, const UcPoint& b, const UcPoint& d,
                  const QString& text) const;

    std::vector<UcEmfItem> items_;
    Extents extents_{{0, 0, 0}, {0, 0, 0}};
    double frameWidth_ = 0;
    double frameHeight_ = 0;
};

} // namespace kestrane
