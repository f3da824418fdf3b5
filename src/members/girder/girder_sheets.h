/// Girder drawing sheets: the rebar drawings of a page's continuous girders laid out frame after frame on
/// sheet rows, one row for each drawing group that starts with a key plan of the group, each frame a title
/// sheet with the anchorage and lap table, every girder numbered and sent with its tags linked. Lengths are
/// drawing millimetres.
#pragma once

#include "geometry/point_list.h"

#include <vector>

namespace kestrane {

class RbGirder;
class ShopDrawPage;
class UcCadLink;

/// The measured drawing of one girder: its width and height, and a margin of ten text heights.
struct GirderSheetSize {
    double width = 0;
    double height = 0;
    double margin = 0;
};

/// A drawing height of `height` on an A1 sheet: the sheet scale, at least `minimum` when that is set.
double GetGirderSheetScale(double height, int minimum);
/// What a frame of `areaWidth` must grow by to take `extra` more.
double GetFrameGrowth(double areaWidth, double extra);

/// The pour parts whose middle lies in the region, or `kAllPourSegments` alone when none does.
std::vector<int> GetPourPartsInRegion(const RbGirder& girder, PointSpan region);

/// With a pour area and "비 타설구간 생략", each girder is drawn pour part by pour part, only the parts in
/// the area. False when nothing was measured or the user gave up the placement; the drawing is then as it was.
bool DrawGirderSheets(UcCadLink& link, ShopDrawPage& page);

} // namespace kestrane
