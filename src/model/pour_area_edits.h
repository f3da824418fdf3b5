/// The edits of a floor's pour areas that the pour-area pages offer, apart from what they ask the user:
/// the whole outline, a single area, an area cut from the outline, and the drawing of one area with the
/// directions of its pours. Millimetres.
#pragma once

#include "model/pour_area.h"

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

/// The whole outline of the floor, from which areas are then cut; the areas stay as they are.
PourAreaEdit DefineBoundary(PourAreaSet& areas, PointSpan outline);
/// An area of its own, refused where it overlaps another; the first one is also the whole outline.
PourAreaEdit AddSingleArea(PourAreaSet& areas, PointSpan outline);
/// The part of the whole outline that the user cut off with a polyline, as a new area; refused without a
/// whole outline, or where it overlaps an area.
PourAreaEdit DivideByPolyline(PourAreaSet& areas, PointSpan part);
/// Which of the two areas at a joint is poured first turns round: the edge's code and its twin's in the
/// neighbour change sign. False for an outer edge. The next change of the order codes the edges anew.
bool ReversePourDirection(PourAreaSet& areas, int index, int edge);

/// The area's outline in colour 6 at the width, and on every shared edge an arrow across its middle into
/// the area poured later.
void DrawArea(const PourAreaSet& areas, int index, double width, UcEntList& out);

} // namespace kestrane
