/// A framing plan as the scans read it: a grid of square columns C1 with their marks, and girders G1 as two
/// lines between the faces of two columns with the mark between them.
#pragma once

#include "records/ent_list.h"

namespace kestrane::bench {

inline constexpr double kColumnSize = 600;
inline constexpr double kGirderHalfWidth = 200;
inline constexpr int kColumnColor = 2;
inline constexpr int kGirderColor = 4;
inline constexpr int kGirderMarkColor = 7;
inline constexpr double kMarkHeight = 200;

/// Columns along x and across y at the bays' spacing, and as many girders: first every bay along the rows,
/// then along the grid lines across.
struct FramingGrid {
    int along = 0;
    int across = 0;
    int girders = 0;
    double bayX = 6600;
    double bayY = 8000;

    int Columns() const { return along * across; }
};

/// A mark of 200 centred at (x, y); turned a quarter to read along a girder across.
void AddMark(UcEntList& drawing, const QString& text, double x, double y, int color, bool turned = false);
/// The columns and girders of the grid.
void AddFramingPlan(UcEntList& drawing, const FramingGrid& grid);

} // namespace kestrane::bench
