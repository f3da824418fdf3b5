/// How the tags of a wall's drawing take the places that the wall keeps: which entities are its tags and
/// which mark where a tag's shape drawings stand, and moving them to a stored place or reading their place
/// from the drawing. Lengths are millimetres, angles radians.
#pragma once

#include "members/wall/wall_tag_placement_entries.h"

#include <unordered_set>
#include <vector>

namespace kestrane {

class QoEntMake;
class UcEntList;

/// A block reference.
bool IsWallDrawingTag(const UcEnt& ent);
/// The zero-length line of the marker colour that stands where one of a tag's shape drawings is.
bool IsShapeAnchor(const UcEnt& ent);
/// The direction of an anchor's two points.
double GetAnchorDirection(const UcEnt& anchor);
/// Where a tag stands and how it is turned: a reference read from the drawing, or one that a maker made.
UcPoint GetTagPlace(const UcEnt& tag);

/// The tags that the wall's drawing of `kind` added from `first` on, in order. A vertical-bar drawing
/// leaves out the crossing tags, which belong to whichever wall draws them first.
std::vector<int> CollectWallDrawingTags(const UcEntList& ents, int first, int kind);
/// The anchors that follow the tag, up to the next block reference.
std::vector<int> CollectTagAnchors(const UcEntList& ents, int tag);

/// Puts the tag at index `tag` and its shape drawings at the place. The anchors that the place has no
/// point for follow the tag, and when `extend` the place gets their points after the move.
void MoveTagToPlace(UcEntList& ents, int tag, const UcPoint& reference, WallTagPlacement& place, bool extend);
/// A place that holds the tag and its anchors where the drawing put them.
void ReadTagPlace(const UcEntList& ents, int tag, const UcPoint& reference, WallTagPlacement& place);
/// The arrow of a place with three arrow points, drawn into the maker; null otherwise.
UcEnt* AddPlaceArrow(QoEntMake& maker, const WallTagPlacement& place, const UcPoint& reference);

/// The tag dialog's step for one wall drawn into `maker` from `start` on: with as many entries as tags, each
/// tag takes its entry's place; otherwise the wall's entries are made anew from where the drawing put the
/// tags. Every tag, anchor and arrow gets its key.
void PlaceTags(RbWall& wall, QoEntMake& maker, int start, int kind, WallTagPostEntryList& entries);

/// Takes the places of the tag parts drawn at `basePoint` into their entries: tags and anchors where they
/// stand now, and arrows from their eight vertices. A wall of `resetting`, or every wall without it, also
/// drops the handles of its anchors, which are drawn again. Answers the entries whose arrow is a polyline
/// of the user's not yet read back, to be read by its handle.
std::vector<WallTagPostEntry*> ReadTagPlacesBack(const UcEntList& drawn, const WallTagWallIndex& walls,
                                                 WallTagPostEntryList& entries, const UcPoint& basePoint,
                                                 const std::unordered_set<const RbWall*>* resetting);

} // namespace kestrane
