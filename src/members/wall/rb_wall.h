/// The reinforcement of one chain of walls of a floor, detailed as one wall: its options, the schedule type
/// that gives its bars, the chain's geometry, its junctions, the end groups and the zones of its vertical,
/// horizontal and shear bars. Lengths are millimetres; stations are distances along `wallPath`.
///
/// Face 1 is the first curve of the chain's double lines and face 0 the second; a per-face field ends in 1
/// or 0, and an operation that takes a face takes a non-zero value for face 1.
#pragma once

#include "members/wall/level_mark.h"
#include "members/wall/qo_wall.h"
#include "members/wall/wall_junction.h"
#include "members/wall/wall_tag_placement.h"
#include "model/rb_object.h"
#include "schedule/balcony_type.h"
#include "schedule/wall_type.h"

namespace kestrane {

class StdSettingsDB;

/// A lap length or face cover that is still to be worked out.
inline constexpr int kNotComputed = -1;

/// How an end of the chain meets other walls.
enum class WallEndType : int {
    /// A wall joins on the side given by the sign: -1 or 1.
    JoinedLeft = -1,
    Free = 0,
    JoinedRight = 1,
    Crossed = 2,
};

/// The three level lines along a wall: its top, and two that the option pages edit.
inline constexpr int kLevelLines = 3;

/// The fields of a wall rebar object in their order, with the defaults of a reset.
struct RbWallData {
    int horzTopGap = 40;
    int horzBottomGap = 40;
    /// Of the first vertical bar from a free zone start; wall option 3 where a wall joins the start.
    int vertStartOffset = 100;
    int vertEndOffset = 100;
    int storeyHeight = 0;
    /// The wall's height on the foundation floor.
    int footingHeight = 0;
    /// Of the floor above.
    int upperBeamDepth = 0;
    int upperSlabThickness = 0;
    int lapLength1 = kNotComputed;
    int lapLength0 = kNotComputed;
    /// Of the vertical bars; on balconies a height offset against the balcony type.
    int spliceCode1 = 0;
    int spliceCode0 = 0;
    /// The height of the first splice level; on balconies an offset against the balcony type.
    int spliceOffset1 = 0;
    int spliceOffset0 = 0;
    /// The wall bottom against the floor level; the top is the bottom plus `storeyHeight`.
    int levelOffset = 0;
    int sameBothFaces = 1;
    /// Face 0's vertical zones follow face 1's.
    int vertFacesSame = 1;
    int horzFacesSame = 1;
    /// Non-zero: the horizontal zones are cut into rows, else into columns.
    int horzRowOption = 1;
    int wallOption22 = 0;
    /// A `WallEndType`.
    int startEndType = 0;
    int endEndType = 0;
    /// The end bending of the vertical bars ("끝단 구부림").
    int spliceReset = 0;
    int faceCover1 = kNotComputed;
    int faceCover0 = kNotComputed;
    int endCoverStart = 0;
    int endCoverEnd = 0;
    int horzOrderLength = 8000;
    /// The short-bar length in the splice zone ("단척 (이음구간)").
    int horzShortLength = 0;
    /// Added rows of horizontal bars ("단수추가").
    int horzExtraRows = 0;
    WallBarGroup endBarsStart;
    WallBarGroup endBarsEnd;
    /// Along the wall.
    WallJunctionArray junctions;
    /// The walls picked as the chain.
    UcArrayTemplate<MemberId> pickedWalls;
    /// The schedule's, found again by mark and floor whenever the schedules change; not owned.
    const MbWallType* wallType = nullptr;
    /// The schedule's or `ownBalconyType`; not owned.
    const MbBalconyType* balconyType = nullptr;
    MbBalconyType ownBalconyType;
    /// The schedule's entry of the floor, or `ownRebar`; not owned.
    const MbWallRebar* scheduleRebar = nullptr;
    MbWallRebar ownRebar;
    /// The tier that the option pages work on.
    int currentTier = 0;
    /// 0 while the zones are rebuilt.
    int barsReady = 0;
    /// `kMixedValue` while the object is a multi-edit buffer.
    int editBufferMark = 0;
    /// The faces of the joined chain.
    UcDblLine wallLines;
    /// `wallLines` moved inwards by the face covers.
    UcDblLine barLines;
    /// The chain's reference polyline in plan, the bulge of each segment in the z of its first point.
    PointList wallPath;
    /// Of the chain's own walls and of those that cross it; not owned, not stored.
    UcArrayTemplate<CountBarGroup*> ownCountBarGroups;
    UcArrayTemplate<CountBarGroup*> crossCountBarGroups;
    /// The walls met at the chain's ends; not owned.
    QoWall* startWall = nullptr;
    QoWall* endWall = nullptr;
    /// The top line of the wall first: its value b at station 0 is the drop of the top below the storey top.
    std::array<LevelMarkList, kLevelLines> levelMarks;
    /// Vertical, opening, crossing, end, dowel and counted bars.
    WallBarZoneList vertZones;
    WallBarZoneList horzZones;
    WallBarZoneList shearZones;
    int widthBarSpacingX = 0;
    int widthBarSpacingY = 0;
    int widthBarLeg1 = 0;
    int widthBarLeg2 = 0;
    int widthBarLeg3 = 0;
    /// A diameter of 0 or below is none.
    UcBarSize widthBarSize{kGradeAuto, 13};
    /// Full-length horizontal support bars per row.
    int supportBarPieces = 0;
    int supportBarRows = 0;
    int supportBarLength = 8000;
    int supportBarRest = 0;
    UcBarSize supportBarSize{kGradeAuto, 10};
    std::array<WallTagPlacementList, kWallDrawingKinds> tagPlacements;
    /// The pour lifts, bottom first.
    UcArrayTemplate<int> tierHeights;
};

class RbWall : public RbObjectOf<RbWall, QoWall>, public RbWallData {
public:
    static constexpr int kVersion = 4;
    /// The first versions that store `spliceReset`, the covers and lengths, and the picked walls.
    static constexpr int kVersionWithSpliceReset = 3;
    static constexpr int kVersionWithCovers = 4;
    static constexpr int kVersionWithPickedWalls = 2;
    /// The option block: the first 22 values are in every version.
    static constexpr int kFirstOptions = 22;

    /// Reset to the current building's current floor.
    RbWall();
    /// The copy's zones point to its own groups, and its balcony type and rebar entry to its own where the
    /// source's pointed to the source's.
    RbWall(const RbWall& other);
    RbWall& operator=(const RbWall& other);
    ~RbWall() override;

    void Write(UcTypedBuffer& out, bool withMembers) const override;
    void Read(TypedReader& in) override;
    /// Links the schedule type of the first member's mark again. False when it has gone.
    bool Refresh(bool report = false, QWidget* parent = nullptr) override;

    // Settings.

    /// The options to their defaults for the floor; lists, groups, junctions and zones stay. Answers wall
    /// option 22.
    int ResetToFloor(int floor);
    /// Links the wall to the schedule type of the mark and its complete entry for the floor; false leaves
    /// every field as it was.
    bool MatchWallType(const QString& mark, int floor);
    /// Of the first member's kind of wall; false without a first member.
    bool LoadScheduleType(const QString& mark, int floor);
    bool IsEditBuffer() const { return editBufferMark == kMixedValue; }

    // The first member and its schedule type.

    QoWall* GetFirstWall() const;
    /// 2 without members.
    int GetFirstWallType() const;
    QString GetTypeMark() const;
    bool IsBasementExteriorWall() const;
    bool IsSpecialWall() const;
    bool IsBalcony() const;
    bool IsWallType9() const;
    bool IsDoubleLayer() const;
    bool IsSingleLayer() const;
    bool HasExtendedEnds() const;
    bool ScheduleVertSame() const;
    bool ScheduleHorzSame() const;
    /// The vertical count of the entry when above 0.
    int IsCountPlaced() const;
    /// The type's entry for the wall's floor, or with `upper` for the floor above.
    const MbWallRebar* GetRebarForStep(bool upper) const;
    int GetThickness() const;
    int GetCoreWidth();

    // Bars of the schedule entry.

    /// `alt` 0 the face's main diameter, 1 its alternate, 2 the larger of the two faces' main ones.
    UcBarSize GetVertBar(int face, int alt = 0, bool upper = false) const;
    UcBarSize GetHorzBar(int face, int alt = 0) const;
    static UcBarSize GetDefaultBar() { return UcBarSize(); }
    bool HasAlternateBars(int face) const;
    bool HasAlternateHorzBars(int face) const;
    /// 0 when the entry places by count or there is none.
    int GetVertSpacing(int face, bool doubled = false) const;
    int GetHorzSpacing(int face, bool doubled = false) const;

    // Lengths.

    int GetHorzLapLength(int face, int alt = 0) const;
    int GetVertDevLength(UcBarSize bar) const;
    int ComputeVertLap(int face, int alt = 0) const;
    int GetVertLap(int face, int alt, UcBarSize& bar) const;
    int GetSpliceOffset(int face, bool withClearance) const;

    // Covers.

    void SetFaceCover(int face, int value);
    /// -1 for `endCoverStart`, else `endCoverEnd`.
    void SetEndCover(int side, int value);
    /// Resolves a face cover still to be worked out, and keeps it.
    int GetFaceCover(int face);
    int GetDefaultFaceCover(int face) const;
    /// 0 the building's, -1 the start's, else the end's.
    int GetEndCover(int side) const;

    int& LapLength(int face) { return face != 0 ? lapLength1 : lapLength0; }
    int LapLength(int face) const { return face != 0 ? lapLength1 : lapLength0; }
    int SpliceCode(int face) const { return face != 0 ? spliceCode1 : spliceCode0; }

    /// The stored reference of a zone's group: a junction index, or -10 and -20 for the end groups.
    static constexpr int kStartGroupRef = -10;
    static constexpr int kEndGroupRef = -20;
    static constexpr int kNoGroupRef = -1;
    int GetGroupRef(const WallBarGroup* group, bool withEnds = true) const;
    WallBarGroup* ResolveGroupRef(int ref, bool withEnds = true);

protected:
    const StdSettingsDB* GetSettings() const;

private:
    /// Points what pointed into `source` at the same parts of this object.
    void RelinkFrom(const RbWall& source);
    void WriteOptions(UcTypedBuffer& out) const;
    void ReadOptions(TypedReader& in, int version);
    void WriteVertZones(UcTypedBuffer& out) const;
    void ReadVertZones(TypedReader& in, bool doubleLayer);
    void WriteHorzZones(UcTypedBuffer& out) const;
    void ReadHorzZones(TypedReader& in);
    void ReadShearZones(TypedReader& in);
};

/// The reinforcement of a balcony parapet: a wall rebar object of its own kind.
class RbBalcony : public RbWall {
public:
    RbBalcony();

    std::unique_ptr<RbObject> Clone() const override;
    bool CopyFrom(const RbObject& source) override;
};

} // namespace kestrane
