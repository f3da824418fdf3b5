/// The section beside a wall's property grid: the wall at its storey with the slabs, its vertical bars of
/// both faces and the horizontal bars as dots, or for a balcony parapet the section through its edge with
/// the current and the upper floor part. Each dimension belongs to a row of the grid; the selected row's
/// stand out in magenta. Millimetres of the wall; texts are sized from pixels.
#pragma once

#include <QRect>

#include <vector>

namespace kestrane {

class KtDrawLib;
class RbWall;

/// What the preview draws for and what it finds while drawing: the rows that apply to the wall shown.
struct WallSectionView {
    int selectedProperty = -1;
    /// Refilled by every drawing but that of a selection's buffer, which leaves it.
    std::vector<int> applicable;
};

/// Replaces what the canvas holds.
void DrawWallSectionPreview(KtDrawLib& canvas, const QRect& target, RbWall& wall, WallSectionView& view);

/// How far the bars' hooks reach above the section: the longest top or dowel hook of either face and 500
/// more, at most 700; 0 without hooks.
double GetSectionHookAllowance(RbWall& wall);

} // namespace kestrane
