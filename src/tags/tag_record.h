/// One drawn tag or shop group read back from the drawing: its kind, its reference and the entities of
/// its drawing, with the two paths of a shop group.
#pragma once

#include "records/ent_list.h"
#include "tags/tag_xdata.h"

namespace kestrane {

class UcCadLink;

/// How the first marker path of a shop group runs, as its "LINEDATA" names it.
enum class ShopPathKind : int { None = 0, Line = 2, Arc = 3, Polyline = 6 };

struct TagRecord {
    TagKind kind = TagKind::None;
    /// Of the first path of a shop group.
    ShopPathKind pathKind = ShopPathKind::None;
    /// The vertices of the group's paths: an arc as start, middle and end, a polyline with its bulges in z.
    PointList points1;
    PointList points2;
    /// Owned by whoever loaded the tag.
    UcEnt* tag = nullptr;
    /// The circle of `ents` that carries the first path's "LINEDATA".
    UcEnt* marker = nullptr;
    UcEntPtrArray ents;
};

/// Reads, in one request, the group of every marker whose record has no entities yet. False when the
/// counts differ or the request fails.
bool FetchEntitiesAtMarkers(UcCadLink& link, std::span<const UcEnt* const> markers,
                            std::span<TagRecord> records);

} // namespace kestrane
