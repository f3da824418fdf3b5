/// A drawn tag read back from the drawing, as the start of rebuilding a tag in its place.
#pragma once

#include "tags/tag_layout.h"
#include "tags/tag_text.h"

namespace kestrane {

class QoEntMake;
class UcCadLink;
struct UcBarSize;

/// The layout refers into `entities`, so the two stay together and the whole is neither copied nor moved.
struct DrawnTag {
    DrawnTag() = default;
    DrawnTag(const DrawnTag&) = delete;
    DrawnTag& operator=(const DrawnTag&) = delete;

    UcTagText text;
    UcEntList entities;
    TagInfo layout{LayoutOption::Full, true};
};

/// Reads `drawnTag` into `drawn` and starts `maker` afresh at its scale, coloured for `barSize` when given,
/// with the drawn outline when it has more than twelve points. `tagShape` is cleared unless the drawn tag
/// holds exactly one block reference. False when the tag cannot be read; `maker` is then untouched.
bool StartRebuildFromDrawnTag(UcCadLink& link, const UcEnt& drawnTag, QoEntMake& maker, int& tagShape,
                              const UcBarSize* barSize, DrawnTag& drawn);

} // namespace kestrane
