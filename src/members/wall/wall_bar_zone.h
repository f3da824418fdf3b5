/// The bars of a wall as zones of its elevation: a range along the wall's path, a bottom and a height, one
/// kind of bar on one face. Also the end record of a bar and the groups of added bars that zones share.
/// Lengths are millimetres; stations are distances along the wall's path.
#pragma once

#include "base/array.h"
#include "geometry/point_list.h"
#include "rebar/bar_size.h"

#include <array>
#include <vector>

namespace kestrane {

class TypedReader;
class UcTypedBuffer;
struct LineSegment;
struct UcDblLine;

/// The units digit of a zone's kind.
enum class WallBarKind : int {
    Vertical = 0,
    Opening = 1,  ///< Vertical bars cut by an opening: below, between and above openings.
    Crossing = 2, ///< Added bars where a wall crosses.
    EndBar = 3,   ///< Added bars at a wall end or beside an opening.
    Horizontal = 5,
    Dowel = 6,
    Counted = 7, ///< Added bars of a count-bar group.
    WidthFixing = 8,
};

/// The tens digit of a zone's kind that marks the added (reinforcing) category.
inline constexpr int kAddedCategory = 1;

/// The end shapes of vertical bars, by their letters.
enum class WallBarShape : int {
    I = 1,
    T = 2,
    L = 3,
    E = 4,
    S = 5,
    U2 = 6,
    Q = 7,
    W = 8,
    M = 9,
    U = 10,
    N = 11,
    P = 12,
    F = 13,
    UC = 14,
    D = 15,
    Z = 16,
    G = 17,
    J = 18,
    NP = 19,
    IP = 20,
    I2 = 21,
    Other = 9999,
};

/// Shapes that stay on one face: I, T, L, S, W, M, D.
bool IsSingleFaceShape(int shape);
/// Shapes whose bars run from one face to the other, so that both faces' zones carry the same end data:
/// U2, Q, U, N, UC, NP.
bool IsAcrossWallShape(int shape);

/// A hook group of a bar end.
struct WallBarHook {
    static constexpr int kStoredItems = 5;
    static constexpr int kDefaultAngle = 90;

    int on = 0;
    int length1 = 0;
    int length2 = 0;
    int length3 = 0;
    /// Degrees.
    int angle = kDefaultAngle;

    bool operator==(const WallBarHook&) const = default;
    void Write(UcTypedBuffer& out) const;
    void Read(TypedReader& in);
};

/// How the bars of a zone, or one bar of a group, end.
struct WallBarEnd {
    static constexpr int kVersion = 1;
    static constexpr int kStoredItems = 9;

    /// Vertical: a `WallBarShape`; horizontal: 0 once the ends are computed.
    int shape = static_cast<int>(WallBarShape::I);
    /// Beyond the upper (vertical) or far (horizontal) end; negative stops short.
    int extEnd = 0;
    /// Vertical: added to the bottom level; horizontal: the extension before the start.
    int extStart = 0;
    /// Vertical: the shape's first parameter; horizontal: the end code (tens the start, units the far end).
    int param1 = 0;
    /// Vertical: the shape's second parameter; horizontal: the junction flags (tens the start, units the
    /// far end; non-zero where the end meets another member).
    int param2 = 0;
    int legEnd = 0;
    int legStart = 0;
    /// Tens digit the lower end, units digit the upper end, 0 none; other values are carried as they are.
    int spliceCode = 0;

    bool operator==(const WallBarEnd&) const = default;
    /// Folds another selected end into this edit record: a value that differs becomes `kMixedValue`.
    void MergeForEdit(const WallBarEnd& other);
    /// Takes every value of the edited end that is not `kMixedValue`.
    void ApplyEdit(const WallBarEnd& edited);
    /// The eight values, without a version.
    void WriteValues(UcTypedBuffer& out) const;
    void ReadValues(TypedReader& in);
};

/// A group of added bars beside an opening, at a crossing or at a wall end.
struct WallBarGroup {
    static constexpr int kVersion = 1;
    static constexpr int kStoredItems = 9;
    /// A diameter that takes the wall's own bar.
    static constexpr int kWallBar = -1;

    UcBarSize barSize{kGradeAuto, 0};
    /// The width of the zone that the group occupies, or the spacing of its bars.
    int zoneWidth = 0;
    /// The bar counts of the four sides; a negative `count2`, `count3` or `count4` means 2.
    int count1 = 0;
    int count2 = 0;
    int count3 = 0;
    int count4 = 0;
    /// One per bar: face 0's bars first (`count1` of them), then face 1's (`count2`).
    UcArrayTemplate<WallBarEnd> ends;
    int spare = 0;

    bool operator==(const WallBarGroup&) const = default;

    /// Folds another selected group into this edit record: a count or width that differs becomes
    /// `kMixedValue`, a grade or a diameter 0; the ends stay the first group's.
    void MergeForEdit(const WallBarGroup& other);
    /// Takes the defined counts, grade and diameter of an edit record (a diameter of `kWallBar` too), and its
    /// width only where this group has one: a group placed by count keeps none. The ends stay.
    void ApplyMerged(const WallBarGroup& merged);

    /// The bars of the ring of four sides, each corner counted once.
    int GetBarNumber() const;
    /// The source's counts turned one side round the ring (`direction` 1 or -1); 1 when they changed.
    int TurnCounts(const WallBarGroup& source, int direction);
    /// Turned the way the segment crosses the centre of `lines`: from its right to its left is 1.
    static int TurnCountsToward(const WallBarGroup& source, const UcDblLine& lines,
                                const LineSegment& segment, WallBarGroup& target);

    void Write(UcTypedBuffer& out) const;
    void Read(TypedReader& in);
};

/// One zone. Its first eight values are the end record of its bars.
struct WallBarZone : WallBarEnd {
    static constexpr int kVersion = 1;
    static constexpr int kStoredItems = 19;

    int face = 1;
    /// The tier the zone was made for; for balconies the balcony bar type or part.
    int slot = 0;
    /// Units digit a `WallBarKind`, tens digit `kAddedCategory` for added bars; 100 counts as ordinary.
    int kind = 0;
    /// Negative: computed from the spacing, shown as its absolute value.
    int count = 0;
    int start = 0;
    int end = 0;
    /// Above the floor bottom.
    int bottom = 0;
    int height = 0;
    WallBarHook hookEnd;
    WallBarHook hookStart;
    /// The bar's polyline in elevation coordinates, rebuilt from the zones; not stored.
    PointList path;
    /// The group the zone belongs to; not owned.
    WallBarGroup* group = nullptr;
    /// 0 a single layer; 1 and 2 the layers of a double-layered face.
    int layer = 0;
    int spare = 0;
    /// When the zone's bar differs from the wall's; not stored.
    UcBarSize barSize{kGradeAuto, 0};

    bool operator==(const WallBarZone&) const = default;

    int GetKindDigit() const { return kind % 10; }
    bool IsKind(WallBarKind digit) const { return GetKindDigit() == static_cast<int>(digit); }
    /// 0 ordinary, `kAddedCategory` added.
    int GetCategory() const { return kind / 10 % 10; }
    bool IsAdded() const { return GetCategory() == kAddedCategory; }
    /// As the option pages and bar lists show the zone's bars.
    QString GetKindName() const;
    /// A `kind` of exactly 2 or 3: crossing and end bars of the ordinary category.
    bool IsCrossingOrEnd() const { return kind == 2 || kind == 3; }
    bool IsSecondLayer() const { return layer == 2; }
    int GetMiddle() const { return (start + end) / 2; }

    // The digits of a horizontal zone's end code (`param1`): the bend classes 1 to 3 of digits 3 to 5, the
    // crossing classes 1 and 2 of digits 6 and 7, else 0.
    int GetStartBendClass() const;
    int GetEndBendClass() const;
    int GetStartCrossClass() const;
    int GetEndCrossClass() const;
    /// The rectangle from (start, bottom) counter-clockwise, moved by `base`.
    PointList GetRectPoints(const UcPoint& base) const;
    /// Of a horizontal zone: the start's and the far end's, not 0 where that end meets another member.
    std::pair<int, int> GetJunctionFlags() const { return {param2 / 10, param2 % 10}; }
    WallBarEnd& GetEnd() { return *this; }
    const WallBarEnd& GetEnd() const { return *this; }
    /// Whether the stored form carries its hook groups: not for a crossing or end zone of face 0, which
    /// takes those of its face-1 twin.
    bool StoresHooks() const { return !(IsCrossingOrEnd() && face == 0); }

    /// Takes every value of the edited zone that is not `kMixedValue`: the end record, the count, the bar,
    /// the layer and the hooks.
    void ApplyEdit(const WallBarZone& edited);
    /// Folds another selected zone into this edit record: a value that differs becomes `kMixedValue`.
    void MergeForEdit(const WallBarZone& other);
    /// The same end, splice aside.
    bool SameEnd(const WallBarZone& other) const;
    /// Ranges that match as face twins do, of lengths within 3 of each other, at the same bottom and height.
    bool SameRange(const WallBarZone& other) const;
    /// A zone of the other face of the same category and kind, range and end.
    bool IsFaceTwin(const WallBarZone* other) const;

    /// The record; the group reference comes from the caller.
    void Write(UcTypedBuffer& out, int groupRef) const;
    /// Answers the group reference read.
    int Read(TypedReader& in);
};

/// A list of zones in the order of their stations.
class WallBarZoneList : public UcArrayTemplate<WallBarZone> {
public:
    using UcArrayTemplate::UcArrayTemplate;

    /// -1 when the zone is not one of the list's.
    int IndexOf(const WallBarZone* zone) const;
    /// The first other zone of the same face and range with the given layer.
    WallBarZone* FindLayerTwin(const WallBarZone& zone, int layer);
    /// The first zone on the other face with the same category, kind digit, second-layer state, bottom and
    /// height whose range matches.
    WallBarZone* FindFaceTwin(const WallBarZone& zone);
    const WallBarZone* FindFaceTwin(const WallBarZone& zone) const;
    /// Zones of the kind digits given (none: any) and of the face, slot, shape and category given (-1: any).
    UcArrayTemplate<WallBarZone*> Select(std::span<const int> kinds, int face = -1, int slot = -1,
                                         int shape = -1, int category = -1);
    void AppendZones(const WallBarZoneList& other);
    /// The first ordinary zone of face 1 of the group.
    const WallBarZone* FindByGroup(const WallBarGroup* group) const;
    /// The vertical zones of a face (-1 all) of the category; unless `zoneClass` is -1 only those of the
    /// class (1 a `kind` of exactly 2 or 3, 0 any other). Counted zones (`kind` 7) go only with
    /// `withCounted`.
    void RemoveVertZones(int face, int zoneClass, int category, bool withCounted);
    /// The zones at these positions, each once whatever the order or repeats of the positions.
    void RemoveZonesAt(std::vector<int> positions);

    static bool RangesMatch(const WallBarZone& zone, const WallBarZone& candidate);
};

} // namespace kestrane
