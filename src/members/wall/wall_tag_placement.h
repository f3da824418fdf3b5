/// Where the tags of one wall go in one of its drawings, as the wall keeps them. Points are millimetres
/// relative to the middle of the wall's first member; their z is an angle in radians.
#pragma once

#include "geometry/point_list.h"

#include <cstdint>

namespace kestrane {

class TypedReader;
class UcTypedBuffer;

/// The drawings of a wall that keep tag places.
enum class WallDrawingKind : int { Horizontal = 0, Vertical = 1, TopDowels = 2 };
inline constexpr int kWallDrawingKinds = 3;

struct WallTagPlacement {
    /// A placement of a drawing made for no pour area.
    static constexpr std::uint8_t kNoPourArea = 255;
    /// Key, six switches, the points and the arrow points (each an array: a count at least).
    static constexpr int kStoredItems = 9;

    /// The low byte of the pour area index the drawing is made for.
    std::uint8_t key = 0;
    // The tag's switches.
    std::uint8_t tagMemberName = 1;
    std::uint8_t tagMark = 0;
    std::uint8_t tagShape = 0;
    std::uint8_t shortTag = 1;
    /// 0, 1 or 100.
    std::uint8_t fitOption = 1;
    std::uint8_t lineWidthStep = 0;
    /// The tag's insertion point, then the anchor of each of its shape drawings.
    PointList points;
    /// Empty, or the arrow's tip, bend and end at the tag.
    PointList arrowPoints;

    bool operator==(const WallTagPlacement&) const = default;

    void Write(UcTypedBuffer& out) const;
    void Read(TypedReader& in);
};

using WallTagPlacementList = UcArrayTemplate<WallTagPlacement>;

void WriteTagPlacements(UcTypedBuffer& out, const WallTagPlacementList& list);
/// Replaces the list; a placement is taken only when it was read whole.
void ReadTagPlacements(TypedReader& in, WallTagPlacementList& list);

} // namespace kestrane
