/// The edits of a floor's pour areas that the pour-area pages offer, apart from what they ask the user:
/// the whole outline, a single area, an area cut from the outline, and the drawing of one area with the
/// directions of its pours. Millimetres.
#pragma once

#include "model/pour_area.h"

#include <vector>

namespace kestrane {

class UcEntList;

enum class PourAreaEdit {
    Done,
    /// Fewer than three points.
    NoOutline,
    /// The area overlaps another: "영역을 추가할 수 없습니다.".
    Overlaps,
    /// There is no whole outline to cut from, or the line does not divide it.
    NotDivided,
};

/// The whole outline of the floor; when there is no area yet it also becomes the first.
PourAreaEdit DefineBoundary(PourAreaSet& areas, PointSpan outline);
/// An area of its own; refused where it overlaps another.
PourAreaEdit AddSingleArea(PourAreaSet& areas, PointSpan outline);
/// The parts of the whole outline, less the areas it has, on each side of the line, for the user to take
/// one; none when the line does not divide it.
std::vector<PointList> DivideByPolyline(const PourAreaSet& areas, PointSpan line);
/// The area's outline in colour 6 at the width, and on every shared edge an arrow across its middle into
/// the area poured later.
void DrawArea(const PourAreaSet& areas, int index, double width, UcEntList& out);

} // namespace kestrane
