/// Laying out the pieces around a tag text: the outline of a shape group along its main direction, the
/// offset that puts the shape drawings at a keypad position around the text, and searches in entity
/// arrays for levels and directions. Lengths are drawing units, angles radians.
#pragma once

#include "geometry/plane.h"
#include "records/ent_list.h"

namespace kestrane {

struct UcTagText;
class QoEntMake;

/// Keypad positions around a tag text; `BelowFar` lies below at twice the distance.
namespace tag_position {
inline constexpr int kBelowStart = 1;
inline constexpr int kBelow = 2;
inline constexpr int kBelowEnd = 3;
inline constexpr int kBefore = 4;
inline constexpr int kAfter = 6;
inline constexpr int kAboveStart = 7;
inline constexpr int kAbove = 8;
inline constexpr int kAboveEnd = 9;
inline constexpr int kBelowFar = -2;
} // namespace tag_position

/// Its length, 0 when there is none. Texts, references and shape markers do not count.
double GetLongestSegment(std::span<const UcEnt* const> ents, LineSegment& out);
/// The closed five-point rectangle around a shape group, along its longest segment.
bool GetShapeOutline(std::span<const UcEnt* const> ents, PointList& out);

/// The shape markers that belong to the first tag of the array, in array order.
int CollectShapeMarkers(const UcEntPtrArray& ents, EntRefs& out);

/// The handles of every entity that shares a group with one of the shape markers of the array's first tag.
void CollectShapeGroupHandles(const UcEntPtrArray& ents, UcArrayTemplate<UcEntId>& out);

/// What moves the tag's shape drawings to `position`; nothing without markers or a usable shape.
std::optional<UcVector> GetShapeOffset(const UcTagText& tag, int position);
/// Moves everything of `list` but its first tag reference by that offset. `textLength` stands in for the
/// text when the reference cannot be read.
bool AlignTagShapes(QoEntMake& list, double textLength, int position);
/// Of the first tag in the list, else `textLength`.
double GetTagTextLength(QoEntMake& list, double textLength);

/// 2 when the segments touch or overlap, 1 when only their starts lie within the tolerance in x, else 0.
int SegmentsTouchOrAlign(const UcPoint& a1, const UcPoint& a2, const UcPoint& b1, const UcPoint& b2,
                         double tolerance);
/// 1 when the legs of a five-point leader run the same way, else -1.
int CompareLegDirections(PointSpan points);

/// The highest horizontal segment, the longest of those at one height; the extents without one.
void FindTopHorizontalSegment(std::span<const UcEnt* const> ents, UcPoint& start, UcPoint& end, double tolerance,
                              double factor);
/// Whether the edge of a text, and no line, makes the bottom (`side` 2) or else the top of the box from
/// `lower` to `upper`: a text whose edge lies within a third of `size` of it. Never for a box lower than
/// 1.5 `size`.
bool HasTextAtLevel(std::span<const UcEnt* const> ents, const UcPoint& lower, const UcPoint& upper, int side,
                    double size);
/// The longest segment along `angle`, pointing that way, with the reach of the drawing to its right in
/// the start's z and to its left in the end's z.
bool FindDirectionSegment(std::span<const UcEnt* const> ents, UcPoint& start, UcPoint& end, double angle);

} // namespace kestrane
