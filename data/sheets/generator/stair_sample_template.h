/// The stair sample: the section of one flight with its waist slab, landings and bars, and the notes that
/// name them, its lower left corner at the origin.
#pragma once

namespace kestrane {

class UcEntList;

void DrawStairSampleTemplate(UcEntList& list);

} // namespace kestrane
