/// A wall of a floor: a strip in plan between its two faces, named by the mark of its wall type, with a
/// base level, a height, its rebar layers, end extensions and count-bar groups. Millimetres.
///
/// The header's level fields mean, for a wall: the top level is its base above its floor's level, and the
/// bottom level its height (0 takes the floor's storey height). Face 1 is the first curve of `faces` and
/// face 0, the outer face, the second; the z of each face's start and end point is the length by which
/// the wall's solid runs on beyond that end, on that face's half of the wall.
#pragma once

#include "geometry/dbl_line.h"
#include "members/wall/count_bar_group.h"
#include "model/qo_object.h"

namespace kestrane {

struct MbWallRebar;
struct MbWallType;

/// The digits of a wall's type value: units the rebar layers, tens 1 a balcony parapet.
namespace WallTypeValue {
inline constexpr int kSingleLayer = 1;
inline constexpr int kDoubleLayer = 2;
/// A wall that never joins a wall chain; syncing its layer type makes it `kDoubleLayer`.
inline constexpr int kSpecial = 9;
inline constexpr int kBalcony = 12;
/// Above this a balcony parapet.
inline constexpr int kLastWall = 10;
} // namespace WallTypeValue

/// Which end of a face: the start, the end, or for the setter on both faces both ends.
enum class WallEnd : int { Start = -1, Both = 0, End = 1 };
/// Face 1, face 0, or both.
inline constexpr int kBothFaces = -1;

class QoWall : public MemberOf<QoWall> {
public:
    static constexpr int kColor = 0x818181;
    static constexpr int kVersion = 1;
    /// The bars of a count-bar group lie this far inside the faces.
    static constexpr double kCountBarInset = 50;
    static constexpr int kGroupCapacity = 2;
    /// The member flag of a recognised wall whose two end lines both meet a drawn line or a column.
    static constexpr auto kEndsClosed = static_cast<MemberFlag>(1);

    explicit QoWall(bool newId = true);

    UcDblLine faces;
    /// Units digit `kSingleLayer` or `kDoubleLayer`, tens 1 for a balcony; `kMixedValue` in the buffer of a
    /// selection of walls whose values differ.
    int wallType = WallTypeValue::kDoubleLayer;
    CountBarGroupArray countBarGroups = CountBarGroupArray(kGroupCapacity, kGroupCapacity);
    /// The dots that show the count-bar groups in the drawing; not stored.
    UcArrayTemplate<UcEntId> markHandles;

    void Translate(const UcPoint& offset) override;
    BulgePolyline GetOutline() const override;
    /// Straight faces are boxed by their ends, which are their outline's corners.
    Extents GetExtents() const override;
    const UcDblLine* GetDblLine() const override { return &faces; }
    bool SetDblLine(const UcDblLine& line) override;
    /// The faces, then the width against the schedule's thickness of the floor.
    MemberCheck CheckMemberDB(MemberCheckMode mode) const override;
    /// The solid that the wall's rebar object builds, openings cut out; else the outline raised from the
    /// wall's base by its height.
    bool Build3D(UcPolyFace& mesh, int which = kWholeSolid) const override;
    void CopyToEditBuffer(QoObject& buffer, bool first) const override;
    void ApplyEditBuffer(const QoObject& buffer) override;
    void Write(UcTypedBuffer& out) const override;
    /// A wall whose faces cannot stand fails the reader.
    void Read(TypedReader& in) override;

    /// Two different, valid faces.
    bool HasValidFaces() const;
    /// Rounded to whole millimetres.
    int GetWidth() const;
    /// Its height field, else the storey height of its floor.
    int GetMemberStoreyHeight() const;

    // The type value's digits.

    /// Keeps the tens.
    void SetLayerDigit(int digit);
    bool IsDoubleLayer() const { return wallType % 10 == WallTypeValue::kDoubleLayer; }
    bool IsSingleLayer() const { return wallType % 10 == WallTypeValue::kSingleLayer; }
    bool IsType9() const { return wallType == WallTypeValue::kSpecial; }
    bool IsBalconyKind() const { return wallType > WallTypeValue::kLastWall; }

    // End extensions.

    /// Only walls whose faces are not both arcs and not both polylines take them.
    bool CanExtendEnds() const { return faces.HasStraightFaces(); }
    /// `face` 1, 0 or `kBothFaces`; with both faces and `WallEnd::Both` all four. False for walls that take
    /// no extensions.
    bool SetEndExtension(int face, WallEnd end, double length);
    /// Below 1 reads as 0; both faces give the larger.
    double GetEndExtension(int face, WallEnd end) const;
    /// -1 with an extension at a start, else 1 with one at an end, else 0.
    int GetExtendedEnds() const;
    /// The closed box that one face's extension adds at an end, half the wall wide, from the face's end
    /// point; empty without an extension there.
    PointList GetEndExtensionBox(int face, WallEnd end) const;

    // In the current building.

    /// The wall type of its mark, compared without case after trimming: of the wall list, else of the
    /// outer-wall list.
    const MbWallType* FindWallType() const;
    /// The type's entry for a floor, count-placed entries included.
    const MbWallRebar* FindScheduleRebar(int floor) const;
    bool IsBasementExteriorWall() const;
    /// By the schedule: a wall type of the single type, or a balcony type of one layer.
    bool IsScheduleSingleLayer() const;
    void SyncLayerType();

    // Where a count-bar group's bars stand.

    /// The running sums of its distances, negative when measured from the end.
    UcArrayTemplate<int> GetCountBarOffsets(const CountBarGroup& group) const;
    /// One point on each face, 50 inside it, for every position; answers their number.
    int GetCountBarPoints(const CountBarGroup& group, PointList& face1, PointList& face0) const;
    /// Closed: along the face-1 points and back along the face-0 points.
    PointList GetCountBarOutline(const CountBarGroup& group) const;
    /// The wall's faces between the first position and the last.
    UcDblLine GetCountBarSpan(const CountBarGroup& group) const;
    /// Closed, on the real faces, a margin of at least 50 beyond the first and the last position.
    PointList GetCountBarRegion(const CountBarGroup& group) const;

    // The count-bar groups.

    /// Encodes picked points, each projected on the reference line, into a new group; points within 10 of
    /// one taken are dropped. Null, and the wall unchanged, when no point is left.
    CountBarGroup* AddCountBarGroup(PointSpan points);
    /// -1 when the record is not the wall's.
    int IndexOfCountBarGroup(const CountBarGroup* group) const;
    bool RemoveCountBarGroup(const CountBarGroup* group);
    void ClearCountBarGroups();
    /// The first group whose outline holds the point, its edge within the tolerance included.
    CountBarGroup* FindCountBarGroupAt(const UcPoint& p, double tolerance);

    /// Closes the corner gap to the other wall, as `JoinWallCorner`.
    bool JoinCorner(QoWall& other);

    void CopyEndExtensions(const QoWall& from);
    static bool SameEndExtensions(const QoWall& a, const QoWall& b);
};

/// Only from a wall: its count-bar groups, turning `to` round when its faces lie the other way, and its end
/// extensions.
void CopyWallData(QoWall& to, const QoObject& from);

/// A new wall with its own id on the faces, floor and mark, its layers synced to the schedule.
std::unique_ptr<QoWall> CreateWallMember(const UcDblLine& faces, int floor, const QString& mark);

/// Walls that their floor owns; in a chain, in running order.
using QoWallPtrArray = UcArrayTemplate<QoWall*>;

} // namespace kestrane
