/// The pour-area edits that ask the user in the host: the whole outline, a single area, and an area cut
/// from the whole outline by a polyline. Each runs in the host's command context, takes what the user
/// gives relative to the window's base point, and answers false, with the set unchanged, when the user
/// cancelled or the area was refused.
#pragma once

#include "cadlink/region_input.h"

namespace kestrane {

class PourAreaSet;
class UcCadLink;

/// `RegionMethod::Boundary` asks for a boundary with the prompt "전체 외곽선을 지정하십시오.",
/// `RegionMethod::Polygon` for its points.
bool InputPourBoundary(UcCadLink& link, PourAreaSet& areas, RegionMethod method, const UcPoint& base);
/// Without areas it asks for the whole outline, which becomes the first area too.
bool InputSinglePourArea(UcCadLink& link, PourAreaSet& areas, RegionMethod method, const UcPoint& base);
/// A polyline given by its points or picked cuts the whole outline; the user takes one of the parts. A
/// part that overlaps an area is refused with "영역을 추가할 수 없습니다.".
bool InputPourAreaInOutline(UcCadLink& link, PourAreaSet& areas, RegionMethod method, const UcPoint& base);

} // namespace kestrane
