/// One drawn tag or shop group read back from the drawing: its kind, its reference and the entities of
/// its drawing, with the two paths of a shop group.
#pragma once

#include "records/ent_list.h"
#include "tags/tag_xdata.h"

namespace kestrane {

class UcCadLink;

struct TagRecord {
    TagKind kind = TagKind::None;
    PointList points1;
    PointList points2;
    /// Owned by whoever loaded the tag.
    UcEnt* tag = nullptr;
    UcEntPtrArray ents;
};

/// Reads, in one request, the group of every marker whose record has no entities yet. False when the
/// counts differ or the request fails.
bool FetchEntitiesAtMarkers(UcCadLink& link, std::span<const UcEnt* const> markers, std::span<TagRecord> records);

} // namespace kestrane
