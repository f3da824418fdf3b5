/// The live elevation beside the column's property grid: outlines, slabs and beams, bars, hoops and the
/// construction bars, with a dimension for each length that a row sets. The dimension of the selected row
/// stands out in magenta. Drawing units are millimetres of the column; texts are sized from pixels.
#pragma once

#include <QRect>

#include <vector>

namespace kestrane {

class KtDrawLib;
class RbColumn;

/// Replaces what the canvas holds and, unless `column` is the buffer of several, the properties that apply
/// to it: those the preview dimensions and a fixed set by floor kind. The preview draws with the narrow
/// margins and clears the exterior flag of a seismic column.
void DrawColumnElevationPreview(KtDrawLib& canvas, const QRect& target, RbColumn& column, int selectedProperty,
                                std::vector<int>& activeProperties);

} // namespace kestrane
