/// One cell of a table, with what was drawn inside it.
#pragma once

#include "geometry/curve.h"
#include "records/ent_ptr_array.h"

#include <functional>

namespace kestrane {

/// Grid positions, counted from 0 at the top left; both ends belong to it.
struct GridRange {
    int firstRow = 0;
    int firstColumn = 0;
    int lastRow = 0;
    int lastColumn = 0;

    bool Contains(int row, int column) const
    {
        return firstRow <= row && row <= lastRow && firstColumn <= column && column <= lastColumn;
    }
    int RowCount() const { return lastRow - firstRow + 1; }
    bool operator==(const GridRange&) const = default;
};

/// In drawing coordinates, so the top has the larger y.
struct CellRect {
    UcPoint topLeft;
    UcPoint bottomRight;

    double Width() const { return std::abs(bottomRight.x - topLeft.x); }
    double Height() const { return std::abs(topLeft.y - bottomRight.y); }
    bool operator==(const CellRect&) const = default;
};

/// The width of a text at a height. An empty one stands for the platform's text metric.
using TextWidthFunction = std::function<double(const QString& text, double height)>;

class UcGridCell {
public:
    static constexpr int kVerticalTextAngle = 90;

    /// The table indexes it, so it changes only through `UcGridTable::GrowCell`.
    const GridRange& Range() const { return range_; }

    QString text;
    QString numberFormat; ///< For workbooks.
    int textAngle = 0;    ///< Degrees.
    double textHeight = 0;
    PointList dots;      ///< Bar dots: the centre, with the diameter in z.
    UcCurveArray curves; ///< The lines that are no grid lines.
    UcEntPtrArray ents;  ///< A text's first four points are its box, from the start of its base line.

    /// Sets text, angle and height from the text entities in `bounds`: lines are parted by a line feed,
    /// distant pieces of one line by '|'. False, with nothing changed, when there is no text.
    bool ComposeText(const CellRect& bounds, const TextWidthFunction& textWidth = {});

    /// Replaces each text that holds two blanks in a row by a text for each of its parts.
    void SplitSpacedTexts(const TextWidthFunction& textWidth = {});

    EntRefs CollectEntsOfKind(EntKind kind) const { return ents.CollectByType(kind); }

    /// The distance in x to the nearest dot that lies beside, not above or below, this one; 0 for none.
    double GetDotGapX(int index) const;

    /// The least such gap among the four corner dots; 0 with fewer than three dots.
    double GetCornerDotGap() const;

private:
    friend class UcGridTable;

    GridRange range_;
    int order_ = 0;
};

} // namespace kestrane
