/// The boxed table of a wall type's bars floor by floor that is drawn beside a wall mark: a label column,
/// the floors and the bars, with the mark in a box above it when asked. Every size is a share of the text
/// height t.
#pragma once

#include "geometry/point.h"

#include <QString>

#include <utility>
#include <vector>

namespace kestrane {

class UcEntList;

namespace wall_box {
inline constexpr double kLabelWidth = 2.25;
inline constexpr double kFloorWidth = 8;
inline constexpr double kBarWidth = 9.5;
inline constexpr double kWidth = kLabelWidth + kFloorWidth + kBarWidth;
inline constexpr double kRowHeight = 2.15;
/// Between the box and the name box above it.
inline constexpr double kNameGap = 1.0 / 3;
/// Orientations 0 to 3, in the order the placement offers them.
inline constexpr int kOrientations = 4;
} // namespace wall_box

struct WallBoxPart {
    QString label;
    /// Floors and bars, one row each.
    std::vector<std::pair<QString, QString>> rows;
    /// The mark for the name box; empty for none.
    QString name;
};

struct WallBoxPen {
    QString lineLayer;
    QString textLayer;
    int color = 0;
    int textColor = 0;
    QString textStyle;
};

/// Orientation 0: `corner` is the top left, the rows run along +x and follow one another down; 1: the rows
/// run along +y and follow one another along +x; 2 and 3 are 0 and 1 moved back by the box's width (and,
/// for 3, its height) so that `corner` is their far corner. Answers the point from which a following part
/// is drawn: the far end of the start edge.
UcPoint AddWallBox(UcEntList& list, const WallBoxPart& part, const UcPoint& corner, int orientation, double t,
                   const WallBoxPen& pen);

} // namespace kestrane
