/// What one cell of a grid holds, and rectangles of cells.
#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QVariant>

#include <memory>

namespace kestrane {

inline constexpr Qt::Alignment kCellLeft = Qt::AlignLeft | Qt::AlignVCenter;
inline constexpr Qt::Alignment kCellCentre = Qt::AlignCenter;
inline constexpr Qt::Alignment kCellRight = Qt::AlignRight | Qt::AlignVCenter;

/// As the end of a range: up to the last row or column.
inline constexpr int kLast = -1;

/// Rows and columns, both ends included. The default is no cell at all.
struct CellRange {
    int row1 = -1;
    int col1 = -1;
    int row2 = -1;
    int col2 = -1;

    bool IsValid() const { return row1 >= 0 && col1 >= 0; }
    bool operator==(const CellRange&) const = default;
};

enum CellState : unsigned {
    kCellReadOnly = 8,
    kCellButton = 0x100,
};

enum class CellMergeState { Plain = 0, Covered = 1, First = 2 };

/// The rarely used looks of a cell, kept apart so that plain cells stay small.
struct CellDecoration {
    QFont font;
    bool hasFont = false;
    double textAngle = 0; ///< Radians, anticlockwise.
    QPixmap picture;
    /// (0, 0) is the top-left corner; anything else moves the picture from the centre.
    QPoint pictureOffset;
};

/// In a picture offset: centred on this axis.
inline constexpr int kPictureCentred = -999;

struct GridCell {
    QString text;
    QVariant data;
    QColor backColor; ///< Not valid: the grid's own colour.
    QColor textColor;
    std::shared_ptr<const CellDecoration> decoration;
    Qt::Alignment format = kCellLeft;
    unsigned state = 0;
    int margin = 3;
    QPoint span{1, 1}; ///< Columns and rows merged into this cell.
    QPoint toFirst;    ///< Of a covered cell: the way to the first cell of its merged range.
    bool combo = false;
    bool framed = true;
    bool pressed = false;
};

} // namespace kestrane
