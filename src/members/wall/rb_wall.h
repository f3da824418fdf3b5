/// The reinforcement of one chain of walls of a floor, detailed as one wall: its options, the schedule type
/// that gives its bars, the chain's geometry, its junctions, the end groups and the zones of its vertical,
/// horizontal and shear bars. Lengths are millimetres; stations are distances along `wallPath`.
///
/// Face 1 is the first curve of the chain's double lines and face 0 the second; a per-face field ends in 1
/// or 0, and an operation that takes a face takes a non-zero value for face 1.
#pragma once

#include "geometry/box_grid.h"
#include "members/wall/joined_dbl_lines.h"
#include "members/wall/level_mark.h"
#include "members/wall/qo_wall.h"
#include "members/wall/wall_bar_lengths.h"
#include "members/wall/wall_junction.h"
#include "members/wall/wall_path.h"
#include "members/wall/wall_piece.h"
#include "members/wall/wall_tag_placement.h"
#include "model/member_groups.h"
#include "model/rb_object.h"
#include "schedule/balcony_type.h"
#include "schedule/wall_type.h"
#include "settings/option_keys.h"

#include <array>
#include <functional>
#include <optional>

namespace kestrane {

class QoColumn;
class UcPolyFace;
class UcEntList;
class UcPolySet;
class StdSettingsDB;
struct UcRebar;
struct VyShopWallHorzType;
class ShopDrawPage;
class QoEntMake;
class UcCadLink;
class VyShopSpot;
struct SpotShape;
class VyShopWCross;
class WallSheetIndex;
struct WallZoneChains;
struct WallRunMarks;
class UcCurveArray;

/// The walls of a floor by their boxes, for a command that sets up many chains.
class WallBoxIndex {
public:
    explicit WallBoxIndex(MemberSpan members);
    /// In the order of the members given.
    QoWallPtrArray FindNear(const Extents& box, double tolerance) const;

private:
    QoWallPtrArray walls_;
    BoxGrid index_;
};

/// The walls of the floor by their boxes: a refresh pass's, shared by every wall it rebuilds, or when none
/// is running one built into `local`.
const WallBoxIndex& GetFloorWallIndex(const FloorObject& floor, std::optional<WallBoxIndex>& local);

/// The member manager's lists that the set-up reads: its members and rebar objects while it is open, or
/// none, when the wall's floor gives them; and the walls of those by their boxes, when a command has them.
struct WallEditContext {
    std::optional<MemberSpan> members;
    std::optional<RbObjectSpan> rbObjects;
    const WallBoxIndex* walls = nullptr;
};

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

/// The splice code of gas-pressure welded vertical bars.
inline constexpr int kGasWeldSplice = -99;

/// The floor classes of a wall on the foundation floor that its page's floor-kind row gives besides
/// `FloorClass::Foundation`.
inline constexpr int kFloorClassDowelTop = 4;
inline constexpr int kFloorClassDowelMiddle = 5;

/// The three level lines along a wall: its top, and two that the option pages edit.
inline constexpr int kLevelLines = 3;

/// What the shear bars of a wall's rectangles are made of: which part of each rectangle's width they cover,
/// the levels of a schedule band (-1 none), the bar and the steps along the wall and in height.
struct WallShearRequest {
    /// 0 the whole width, 1 the left end width, 2 the right one, else the part between.
    int position = 0;
    int lower = -1;
    int upper = -1;
    int diameter = 0;
    int spacingX = 0;
    int spacingY = 0;
};

/// The bars round an opening that its page previews: its range and height, the lengths of its bars, and
/// which of them it has.
struct WallOpeningBarRequest {
    double start = 0;
    double end = 0;
    double bottom = 0;
    double height = 0;
    double diagonalLength = 0;
    double horzExtension = 0;
    double vertExtension = 0;
    /// 0 takes the extension.
    double horzLength = 0;
    double vertLength = 0;
    bool top = false;
    bool bottomBar = false;
    bool left = false;
    bool right = false;
    bool upperDiagonals = false;
    bool lowerDiagonals = false;
};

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
    /// Links the schedule type of the first member's mark again and rebuilds the chain's geometry. False when
    /// the type has gone or the path cannot be made.
    RefreshResult Refresh() override;
    /// The plan of the bars; on the layer "MARK" only the solid at the start. Nothing without a rebar
    /// entry or a path.
    void Draw(UcEntList& list, const QString& layer) override;
    /// Empties the path, the chain lines and the paths of the vertical and horizontal zones.
    void ClearGeometry() override;
    /// Into a buffer of a selection: the options of the multi-edit, `kMixedValue` where they differ.
    void CopyToEditBuffer(RbObject& buffer, bool first) const override;
    /// The options that the buffer holds and that differ, with the work that follows from them.
    void ApplyEditBuffer(const RbObject& buffer) override;
    /// For a copy from another floor: the floor's heights, the laps, level lines and tiers again, and the
    /// junctions no longer name walls of the other floor. False for the same floor or a wall that cannot
    /// stand there.
    bool OnFloorChanged(int oldFloor, int newFloor = kCurrentFloor) override;
    /// The path and the chain lines again from the members.
    bool RebuildGeometry();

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
    /// The general lap of a wall's bar of that size.
    int GetBarLapLength(UcBarSize bar) const;
    int GetVertDevLength(UcBarSize bar) const;
    int ComputeVertLap(int face, int alt = 0) const;
    int GetVertLap(int face, int alt, UcBarSize& bar) const;
    int GetSpliceOffset(int face, bool withClearance) const;
    /// The splice level that the face's code places: its tens digit below 90, -1 for -99; 0 on balconies
    /// and walls of type 9.
    int GetSplicePosition(int face) const;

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

    // The chain's geometry: its joined faces, the faces at the bars and the path that stations run along.

    /// Face 1 inwards by its cover, face 0 by its own.
    void OffsetByCovers(UcDblLine& lines);
    /// The members' double lines; mode % 100 not 0 moves them by the covers, and from 100 on they are the
    /// members' pieces of the chain's faces (`GetSkewEndLines` with mode % 100).
    UcDblLineArray GetMemberDblLines(int mode = 0);
    /// Mode below 100 the members' faces joined, as wide as the wall; 100 and above the wall straightened
    /// along the x axis from station 0, with its skewed ends when `skew`. Mode % 100 not 0 moves it by the
    /// covers.
    UcDblLine GetChainDblLine(int mode = 0, bool skew = false);
    /// Mode 2 moves it by the covers, any other mode but 0 only when the covers differ. Nothing without
    /// members.
    std::optional<UcCurve> GetChainCentreCurve(int mode = 0);
    /// The vertices of the centre curve with their bulges in z.
    bool BuildWallPath(PointList& out, int mode = 0);
    /// The same of a centre curve already made; false without one.
    static bool BuildWallPath(const std::optional<UcCurve>& centre, PointList& out);
    /// Of `wallPath`, else of the members' centre lines.
    double GetChainLength(double arcStep = -100);
    /// The lines cut at the feet of `wallPath`'s points at stations `a` and `b`.
    UcDblLine ClipAtStations(const UcDblLine& lines, double a, double b) const;
    /// The members' pieces of the chain's faces (`which` 0 `wallLines`, 1 `barLines`), cut where the lines
    /// through their end points cross the chain.
    UcDblLineArray GetSkewEndLines(int which);
    /// The solids of one wall of the chain with its doors and windows cut out; false without an opening, or
    /// for a member that is no wall.
    bool BuildMember3D(UcPolyFace& out, const QoObject& member, double arcStep = -100) const override;
    /// What is left of a path (bulges in z) outside the junctions; false when no more than a point is left.
    bool TrimPathAtJunctions(PointList& path);
    /// Face 1 between its own stations `a` and `b`, face 0 between `c` and `d`.
    static UcDblLine ClipFaces(const UcDblLine& lines, double a, double b, double c, double d);
    /// The straight strip of the wall's thickness across a junction.
    UcDblLine GetJunctionStrip(const WallJunction& junction) const;
    /// A junction in the straightened wall.
    UcDblLine GetJunctionElevation(const WallJunction& junction) const;
    /// Mode below 100 the faces of `wallLines` at the junction, else its elevation; mode % 100 moves them by
    /// the covers. Nothing for a bad index.
    std::optional<UcDblLine> GetJunctionLines(int index, int mode = 0);
    /// 1 for a crossing wall, 2 for other junctions, 0 for a bad index (-1 the last).
    int GetJunctionOutline(int index, UcDblLine& out) const;

    // Junctions.

    /// An opening between stations `a` and `b` of the bar lines, its bottom and top; answers its index.
    int AddJunction(double a, double b, int bottom, int top, bool door);
    /// A junction where the clipped lines lie on `wallLines`.
    int MakeJunction(const UcDblLine& lines, int param1, int param2, bool door);
    /// In its place along the wall; the zones keep pointing to their groups.
    int InsertJunction(WallJunctionType type, int start, int end, int start0, int end0, int param1,
                       int param2);
    /// Takes the junction away, its zones losing their group, and lays every zone again; false for a bad
    /// index.
    bool RemoveJunction(int index);
    WallJunctionBars InitJunctionBars() const;
    /// The bars beside a door.
    void InitJunctionEndBars(WallJunction& junction) const;
    WallJunction* FindJunctionAtStation(double x);
    WallJunction* FindJunctionOfGroup(const WallBarGroup* group);
    /// By `WallJunction::Contains`.
    WallJunction* FindJunctionContaining(double x, int which);
    /// -1 when none.
    int GetJunctionTypeAt(double x, int which);
    WallJunction* GetJunction(int index);
    int GetJunctionCount() const { return junctions.GetCount(); }
    /// Doors and windows: `which` -1 both, 1 windows, 0 doors.
    UcArrayTemplate<WallJunction*> SelectCrossJunctions(int which);
    /// 10 when the first junction starts at the start, plus 1 when the last ends at the end.
    int GetEndJunctionFlags();
    bool HasStartJunction() { return GetEndJunctionFlags() > 9; }
    bool HasEndJunction() { return GetEndJunctionFlags() % 10 > 0; }

    // The ends of the chain.

    /// How the other wall meets the chain's start: `startEndType` and `vertStartOffset`.
    void FindStartJunction(const UcDblLine& other);
    void FindEndJunction(const UcDblLine& other);
    int GetStartEndSide() const;
    int GetEndEndSide() const;
    /// The angles of the end lines against face 1, in radians.
    std::optional<std::pair<double, double>> GetEndAngles() const;
    /// How far a face's start and end lie beyond (positive) or short of the centre curve's.
    std::pair<double, double> GetSkewEnd(int face, bool inset);
    /// The same for face 0 and face 1 at once, from one centre curve.
    std::array<std::pair<double, double>, 2> GetSkewEnds(bool inset);
    int IsStartSkewed();
    int IsEndSkewed();
    bool HasSkewedEnd();
    /// 2 when both ends of face 0 are skewed, 1 when either is by more than 10, else 0.
    int GetSkewEndKind();
    double GetSkewLength(int side);
    bool IsCurved() const;
    /// The stations of points picked on `wallPath`, the smaller first; nothing for a point off the path.
    std::optional<std::pair<int, int>> GetPickedStations(const UcPoint& from,
                                                         std::optional<UcPoint> to) const;

    // Settings derived from the type and the building.

    /// The laps, the gaps of the horizontal bars, the width-fixing and the support bars.
    void ResetLapLengths();
    void LoadGapsFromSettings();
    /// Answers the chain length.
    double ResetWidthBars();
    /// -1 takes the chain length, and the order length of the support bar.
    void ResetSupportBars(double length = -1, int pieceLength = -1);
    bool IsOnFoundation() const { return GetFloorClass() == static_cast<int>(FloorClass::Foundation); }

    /// `n` tiers of the wall's height, the last taking what the division leaves.
    void SplitTiers(int n);
    /// False for a bad index or an unchanged height.
    bool SetTierHeight(int index, int height);
    int GetTierHeight(int index) const { return tierHeights.IsValidIndex(index) ? tierHeights[index] : 0; }
    int GetTierCount() const { return tierHeights.GetCount(); }
    int SumTierHeights(int last) const;
    /// The last tier takes what the others leave of the height.
    void FitLastTier();
    /// The height up to the top level line.
    int GetTopHeight() const;

    /// 0 the top line, 1 the second, -1 the third.
    void ResetLevelMarks(int which);
    bool RemoveLevelMark(int list, double station);

    // The level bands of a basement outer wall's type, relative to the wall bottom.

    /// List 1 the added bars at the bottom, list 0 those at the top.
    std::vector<MbWallSpan> GetTypeBands(int list) const;
    bool HasBottomAddedBars() const { return !GetTypeBands(1).empty(); }
    bool HasTopAddedBars() const { return !GetTypeBands(0).empty(); }
    std::optional<MbWallSpan> GetTypeAddedBarRange() const;
    UcBarSize GetTypeAddedBar() const;
    int GetTypeAddedBarLap() const;
    std::vector<MbWallSpan> GetTypeShearBands() const;
    /// A dowel zone on the face.
    bool HasTopAddedBar(int face);

    // The elevation: x the station, y the height above the storey's floor level.

    /// The top, storey top and bottom lines, heights in z. With `withFaceEnds` the faces' skewed ends
    /// widen them; without, a face other than -1 gives them its own ends.
    WallProfiles BuildProfiles(int face, bool withFaceEnds, ProfileLines lines = ProfileLines::All);
    /// A balcony gives all its lines whatever `lines` asks.
    WallProfiles GetProfiles(int face, const UcPoint& base, bool withFaceEnds,
                             ProfileLines lines = ProfileLines::All);
    /// Cut to a tier: answers `kTierBottomReplaced` and `kTierTopReplaced` for the lines replaced.
    int GetTierProfiles(int face, int tier, const UcPoint& base, WallProfiles& out, bool withFaceEnds);
    /// The same on the raw lines, heights in z.
    int GetTierSplits(int face, int tier, WallProfiles& out);
    /// The top and the bottom at a station, as steps.
    std::pair<double, double> GetHeightsAt(PointSpan top, PointSpan bottom, double x) const;
    /// The storey top and the bottom of a face at each station.
    std::vector<std::pair<double, double>> GetHeightsAtList(int face, std::span<const double> xs);
    std::pair<double, double> GetMidHeights(const WallBarZone& zone);
    /// The horizontal bars' region of a piece between two stations, inside the gaps and the end covers.
    PointList GetPieceOutline(int face, int tier, const UcPoint& base, double from, double to);
    /// The same for the whole tier, inside the covers measured along the axis.
    PointList GetHorzRegionOutline(int face, int tier, const UcPoint& base, bool withFaceEnds);
    /// An end cover along the axis of a skewed end; with `useEndRecord`, a joined end's allowance.
    double GetStartAxisCover(bool useEndRecord);
    double GetEndAxisCover(bool useEndRecord);
    /// The horizontal added-bar bands of a basement outer wall's type over the tier's outlines.
    int GetTypeHorzBandRects(int tier, UcPolySet& out, std::vector<MbWallSpan>& bands);
    /// Vertical segments that start on the floor or end at the storey top take the wall's real bottom or
    /// top there.
    void FitCurvesToProfiles(int face, const UcPoint& base, UcCurveArray& curves);
    /// Answers the new heights of the two ends.
    std::pair<double, double> FitSegmentToProfiles(int face, const UcPoint& base, UcPoint& start,
                                                   UcPoint& end);
    /// The pieces' faces carry the top heights at their ends in z.
    void FitPiecesToProfiles(int face, const UcPoint& base, WallPieceList& pieces);

    // The pieces of the wall in plan.

    /// The members' lines cut at the count-bar spans (mode 0) and at the junctions the mode selects: 0 all
    /// but windows, 1 doors, 2 all but joints, 3 those away from the ends, 4 all but openings, else all.
    WallPieceList GetPiecesBetweenJunctions(int mode, bool withCovers);
    WallPieceList GetPieces(int mode) { return GetPiecesBetweenJunctions(mode, true); }
    /// The ordinary bars' pieces, trimmed at their ends by covers, groups and allowances.
    WallPieceList GetWallPieces();
    /// The parts that the end and door groups take, `sideFactor` times the end covers inside the ends.
    WallPieceList GetEndPieces(int sideFactor);
    /// The crossings and joints whose wall is there (all with an offset of -999), with their types.
    WallPieceList GetCrossingPieces(std::vector<int>& types, int mode, double offset,
                                    const WallEditContext& context = {});
    /// `which` -1 doors and windows, 0 doors, 1 windows; face 1 carries the top in z, face 0 the bottom.
    WallPieceList GetOpeningPieces(int which, bool straight);
    int GetOpeningQuads(const UcPoint& base, UcPolySet& out);
    /// Trims each piece for the plan drawing, and appends the start and end trims.
    int GetBarLinePieces(WallPieceList& pieces, std::vector<double>& trims);
    void TrimJunctionLines(UcDblLine& piece, const WallJunction& junction, double x);
    /// On the floor, or while the manager edits, in its list or in another wall's object at the junction,
    /// whose wall the junction then names.
    bool IsJunctionWallPresent(WallJunction& junction, const WallEditContext& context = {});
    /// `wallPath` between two stations, moved to face 1's side (`otherSide`) or face 0's by half the width
    /// of `wallLines` (`line` 0) or `barLines`.
    UcCurve GetFaceBarLine(double from, double to, bool otherSide, int line);
    int GetTierOutlines(const UcPoint& base, int tier, int mode, UcPolySet& out);
    /// A junction's group, or an end group, at the start (-1) or end of a piece.
    WallBarGroup* GetGroupAtPieceEnd(const WallPiece& piece, int side);
    /// The count-bar group whose outline holds the piece's start (-1), middle (0) or end (1).
    const CountBarGroup* FindCountBarAt(const UcDblLine& piece, int side = 0) const;
    /// The first of the own, then the crossing walls' count-bar groups whose outline holds the point or
    /// passes within the tolerance of it.
    const CountBarGroup* FindCountBarGroupAtPoint(const UcPoint& p, double tolerance) const;
    const CountBarGroup* FindCountBarGroupAtStation(double station, double tolerance) const;
    /// The face-1 counted zone that holds the middle of the group's span on its own wall.
    WallBarZone* FindCountZoneOfGroup(const CountBarGroup& group);
    double GetPieceStation(const WallPiece& piece, CurveEnd end) const;

    // Vertical zones.

    static constexpr int kDefaultCrankRise = -300;
    static constexpr int kDefaultCrankOffset = 50;

    /// Continues a zone of the face, slot, kind, bottom and height that ends where it starts, or inserts it
    /// in its place. Answers the zone that holds it; other pointers into the list may move.
    WallBarZone* AddVertZone(const WallBarZone& zone);
    /// Of the face and kind digit (-1 any) whose end (`side` -1) or start equals `x`.
    WallBarZone* FindZoneAt(int face, int kindDigit, int x, int side);
    /// The crossing, counted or end zone that serves the zone's start (-1) or end.
    WallBarZone* FindNeighbourGroupZone(const WallBarZone& zone, int side);
    void CopyHorzEndToOverlap(const WallBarZone& zone);
    /// Across-the-wall shapes end alike on both faces.
    void ApplyEndToTwin(WallBarZone& zone);
    /// Into the group's ends of the zone's face; without `all`, only the one at the nearer wall end.
    void CopyEndToGroup(const WallBarZone& zone, bool all);
    /// As many ends as the group has bars.
    static void ResizeGroupEnds(WallBarGroup& group);
    /// Of every crossing and end group; a 0 leaves that value.
    void SetGroupBarSize(const UcBarSize& size);
    /// 0 where the groups differ.
    UcBarSize GetCommonGroupBarSize() const;
    /// The group's zones beside an opening take its width, and the ordinary zones give way.
    void FitGroupZonesToOpening(WallBarGroup& group, bool keep);

    /// The ends of a face's ordinary zones for the option pages; `kMixedValue` in a multi-edit buffer.
    int GetTopEndType(int face);
    int GetCrankRise(int face);
    int GetCrankTopLeg(int face);
    int GetCrankOffset(int face);
    int GetFootLength(int face, int category = -1);
    int GetTopHookLength(int face);
    int GetTopHookDrop(int face);
    int GetFootHeight(int face);
    /// The face's first dowel zone.
    const WallBarZone* GetTopAddedBar(int face);
    int GetTopAddedBarShape(int face);
    /// False in a multi-edit buffer or without a zone of the shape; the zones set are laid again.
    bool SetCrankRise(int face, int value);
    bool SetCrankTopLeg(int face, int value);
    bool SetCrankOffset(int face, int value);
    bool SetFootLength(int face, int category, int value);
    bool SetTopHookLength(int face, int value);
    bool SetTopHookDrop(int face, int value);
    bool SetFootHeight(int face, int value);
    /// Shape 0 removes the face's dowel zones; another makes them from the zones on the floor, if none,
    /// and gives them the shape and the values of `end`.
    bool SetTopAddedBar(int face, const WallBarEnd& end);

    /// The end record, count and splice of a zone from the floor's class, its kind and its openings.
    void SetVertZoneEnd(WallBarZone& zone);
    /// The defaults of the zone's present shape.
    void ApplyVertShapeDefaults(WallBarZone& zone);
    void ApplyGroupEndDefaults(WallBarEnd& end);
    /// Null: every zone gets its end, is fitted to the wall and gets its path; else only that zone is
    /// fitted and laid.
    void FinishVertZones(WallBarZone* only);
    /// In elevation, from the lower point to the upper.
    void MakeVertPath(WallBarZone& zone, const UcPoint& lower, const UcPoint& upper);
    /// Negative where computed from the spacing.
    int CountVertBars(WallBarZone& zone);
    void CountAllVertBars();
    /// The bars along the plan curve; with `out`, their positions moved `offset` off the curve.
    int PlaceVertBars(const WallBarZone& zone, const UcCurve& curve, bool keepStart, bool keepEnd,
                      PointList* out, double offset);
    /// A count placed by the schedule shared between the two legs of a corner.
    int SplitCountAtCorner(int count, const UcPoint& a, const UcPoint& b);

    /// The plan positions of a zone's bars along its curve.
    PointList PlaceVertBarsOf(const WallBarZone& zone);

    /// The zone's stations; a single end bar's range collapses to the end it stands at.
    std::pair<double, double> GetVertZoneRange(const WallBarZone& zone);
    /// The stations of its bars in plan; answers 10 for a neighbour at the start plus 1 for one at the end.
    int GetVertZonePlanRange(const WallBarZone& zone, double& a, double& b, double d0, bool ignoreJoints);
    /// The face's bar line over the plan range; 0 when the range has turned round.
    int MakeVertZonePlanCurve(const WallBarZone& zone, UcCurve& out, double d0, int mode, bool ignoreJoints);

    /// The zones of one kind over a range of stations, cut where the face's layout changes and at openings.
    /// `code` is the face plus 100 times the layer.
    void MakeVertZones(WallBarGroup* group, int kind, int code, int slot, const WallProfiles& splits,
                       double s, double e, double b, double h);
    /// The levels of the solid parts at a station, bottom first, in pairs.
    std::vector<int> GetVertIntervalsAt(double x, int face, const WallProfiles& splits,
                                        const WallPieceList& openings) const;
    /// Below and above an opening; face 2 the added bars above it on face 0.
    void MakeOpeningZones(const WallJunction& opening, int face, int slot, const WallProfiles& splits,
                          double s, double e);
    /// A count of 0 takes an end's zones away; one for an end that had none makes them.
    void RebuildEndBarZones(int startCount, int endCount);
    /// Face -1 both, group -1 all, 0 ordinary, 1 ends and crossings; category 1 only in a full rebuild.
    /// The manager's lists, while it edits, tell which crossing walls are there.
    void RebuildVerticalZones(int face, int group, int category, const WallEditContext& context = {});
    void RefreshJunctionZones();
    /// Face -1 both; across-the-wall shapes and dowels keep theirs.
    void SetFaceEndShape(int face, int shape, int value, int depth);
    /// The station of a point picked on the wall, within its thickness of the path; nothing at the start.
    std::optional<double> GetDivideStation(const UcPoint& picked) const;
    /// Across the wall at the station, the thickness beyond the path on both sides.
    LineSegment GetDivideMark(double station) const;
    /// The face-1 zone over the station and its twin on face 0 end there, and their rests follow them.
    bool DivideVertZone(double station);
    /// The geometry, then the horizontal (which -1 or 0), the vertical (-1 or 1) and the shear zones.
    void RebuildZones(int which, const WallEditContext& context = {});

    // The bars of groups in plan.

    /// The dots of a junction group's piece: along both faces and inside its two ends, each once. An
    /// inset of -1 is half the group's bar diameter.
    void GetGroupBarPoints(PointList& out, const WallPiece& piece, const WallBarGroup& group, double inset);
    /// The dots of an end group at its end (`side` -1 the start) of the piece.
    void GetEndGroupBarPoints(PointList& out, const WallPiece& piece, const WallBarGroup& group, double inset,
                              int side);
    /// Empty while the group has no zone or no bars.
    PointList GetCrossingDots(const WallPiece& piece, double inset);
    PointList GetEndGroupDots(const WallPiece& piece, double inset);
    /// Two-point lines, the first point's z the bar's tag 0 to 7; answers their number.
    int GetOpeningBarPreview(const WallOpeningBarRequest& request, UcPolySet& out) const;
    /// The junction of the first crossing piece whose face-1 start lies at the point.
    WallJunction* FindJunctionAtPoint(const UcPoint& p, double tolerance);
    WallJunction* FindJunctionAtZoneStart(const WallBarZone& zone);
    WallJunction* FindJunctionAtZoneEnd(const WallBarZone& zone);
    std::optional<UcDblLine> GetJunctionLinesOf(const WallJunction* junction, int mode = 0);
    /// The other wall's group at the same junction takes this group's counts, turned to its direction, and
    /// the ends of the bars that both groups place alike. False unless both are junction groups.
    bool CopyJunctionEnds(const WallBarGroup& group, RbWall& other, WallBarGroup& otherGroup);
    /// The walls met at this wall's junctions take its junction bars.
    void ShareJunctionBars(const WallEditContext& context = {});

    // The zones' pictures on the option pages.

    /// The bar line with the shape of its ends; mode 2 adds the lap mark, modes 1 and 0 lean the ticks.
    /// Answers the number of polylines.
    int DrawVertZoneSymbol(const WallBarZone& zone, UcPolySet& out, double size, int mode) const;
    int DrawHorzZoneSymbol(const WallBarZone& zone, UcPolySet& out, double size) const;
    /// Empty without a lap at the bar's foot.
    PointList MakeLapMark(const WallBarZone& zone, PointSpan bar) const;
    /// The corners of the zone's range, bottom first.
    PointList GetVertZoneRect(const WallBarZone& zone);

    // Set-up from a chain of walls.

    /// Template options, not stored: the first wall's own storey and footing heights override the template's.
    bool useMemberStoreyHeight = true;
    bool useMemberFootingHeight = true;

    /// The chain's walls in order, the columns picked with them in `related[0]`. The walls from the first
    /// that does not join the ones before it go to `leftOver`, for a chain of their own. False without a
    /// complete schedule entry for the first wall.
    bool SetupFromMembers(const MemberGroup& chain, MemberList* leftOver = nullptr,
                          const WallEditContext& context = {});
    /// The template's options for a chain whose walls share one Fck and are all or none basement outer walls.
    bool CreateFromTemplate(const RbWall& tpl, const MemberGroup& chain, MemberList* leftOver = nullptr,
                            const WallEditContext& context = {});
    /// A junction where the other wall meets the chain, unless one is there already.
    void AddCrossingJunction(const UcDblLine& chainLine, QoWall& other);
    /// The junction's bar as large as the other wall's vertical bar asks.
    void SetGroupBarFromWall(WallJunction& junction, const QoWall* other) const;
    /// The walls that touch or cross the chain, without its own.
    QoWallPtrArray FindNeighbourWalls(const WallEditContext& context = {});
    /// The same about the chain's centre curve of mode 0, already made.
    QoWallPtrArray FindNeighbourWalls(const std::optional<UcCurve>& centre, const WallEditContext& context);
    UcArrayTemplate<RbWall*> FindNeighbourRbWalls(const WallEditContext& context = {});
    /// The count-bar groups of the own walls and of the neighbours that cross the chain.
    void CollectCountBarGroups(const UcDblLine& chainLine, const QoWallPtrArray& neighbours);
    WallBarZone* FindVertZoneAt(double station, int face, int category, int kindDigit = -1);
    /// Of the walls chosen in the drawing, those that may join the chain; when they and the chain's own walls
    /// make one chain of another length, its walls become `pickedWalls`. False leaves them as they were.
    bool PickGroupWalls(MemberSpan chosen, const WallEditContext& context = {});
    void RemovePickedWalls(std::span<const MemberId> ids);
    bool HasPickedWall(std::span<const MemberId> ids) const;
    bool IsPickedByOther(RbObjectSpan objects) const;

    // Horizontal bars.

    /// Face -1 lays both faces and the added bars anew; face 0 or 1 lays again that face's zones of the
    /// category (0 main, 1 added), and counted zones stay.
    void LayHorzZones(int face, int category);
    /// The end code, hooks, extensions, count and path of a horizontal zone.
    void MakeHorzZoneBars(WallBarZone& zone);
    void SetHorzEndCodes(WallBarZone& zone);
    /// `which` -1 both ends, 1 the start only, 0 the far end only.
    int SetHorzHooks(WallBarZone& zone, int which);
    void MakeHorzPath(WallBarZone& zone) const;
    /// The part of the face (-1 the zone's own) that the zone's bars run along in plan, moved by the face's
    /// cover unless `noOffset`.
    std::optional<UcCurve> GetHorzBarPlanCurve(const WallBarZone& zone, bool noOffset, int face = -1);
    /// Negative: computed from the spacing.
    void SetHorzZoneCount(WallBarZone& zone);
    UcBarSize GetHorzZoneBarSize(const WallBarZone& zone) const;
    /// The horizontal ends read its tens digit.
    static constexpr int GetAddedHorzOption() { return 11; }
    /// The leading fields of a horizontal-bar drawing's record from a zone and its twin on face 0: `which` 0
    /// both ends, -1 the start only, 1 the far end only.
    int FillHorzBarRecord(VyShopWallHorzType& record, const WallBarZone& zone, const WallBarZone& twin,
                          bool facesAlike, int which);

    // The wall's rebar drawings on a page: 0 the horizontal bars and shear bars in plan, 1 the vertical bars,
    // 2 the dowels. An `index` of the page's walls keeps a sheet of many walls from searching them all for
    // each wall; without one the page's walls are searched.

    void DrawRebar(ShopDrawPage& page, int kind, WallSheetIndex* index = nullptr);
    void FillShopBase(VyShopSpot& shop, const WallBarZone& zone, ShopDrawPage& page, bool fewFixed);
    void FillShopEnd(VyShopSpot& shop, int slot, const WallBarZone& zone);
    void FillShopTwinEnd(VyShopSpot& shop, const WallBarZone& zone);
    void CopyGroupEndsToShop(VyShopWCross& shop, const WallBarGroup* group);
    /// A zone end as a shop object's shape; a bar across the wall is as wide as the two faces' bar layers
    /// are apart, unless the end gives a width of its own.
    void ToSpotShape(SpotShape& shape, const WallBarEnd& end);
    void SetAcrossWidth(SpotShape& shape);
    void DrawHorizontalPlan(ShopDrawPage& page, WallSheetIndex* index = nullptr);
    /// With its tags `tagRow` rows out; false when the zone gives nothing to draw.
    bool DrawHorizontalBar(ShopDrawPage& page, const WallBarZone& zone, const WallBarZone& twin,
                           bool horzFaces, WallSheetIndex* index, int tagRow = 0);
    /// The horizontal bars of the page's walls that this wall picked continue its own; false when none is
    /// on the page.
    bool JoinLinkedHorizontal(ShopDrawPage& page, VyShopWallHorzType& record, UcCurve& face1, UcCurve& face0,
                              WallSheetIndex* index);
    void DrawShearPlan(ShopDrawPage& page);
    void DrawDowelPlan(ShopDrawPage& page);
    void DrawDowelZone(ShopDrawPage& page, const WallBarZone& zone);
    void DrawVerticalPlan(ShopDrawPage& page, WallSheetIndex* index = nullptr);
    void DrawEndGroup(ShopDrawPage& page, const WallPiece& piece);
    void DrawCrossingGroup(ShopDrawPage& page, const WallPiece& piece, WallSheetIndex* index);
    void DrawCountBarGroup(ShopDrawPage& page, const CountBarGroup& group);
    void DrawZoneChain(ShopDrawPage& page, const WallZoneChains& chains);
    void DrawZoneRun(ShopDrawPage& page, const WallZoneChains& chains, int first, int last, bool single,
                     WallRunMarks* marks);
    double GetRunEndAllowance(ShopDrawPage& page, const WallZoneChains& chains, bool single, double station,
                              int side, WallRunMarks& marks);
    void DrawExtensionBars(ShopDrawPage& page, const WallBarZone& zone, const UcCurve& line, int length);
    /// The option pages' preview: the wall's vertical and horizontal bars of every tier drawn aside and shown
    /// as its elevation, placed by the user. 0 while the member manager is closed or nothing was shown.
    int PreviewDrawing(UcCadLink& link);
    /// Moves the tags that the wall drew from `first` on to the places saved for the drawing kind and key;
    /// nothing moves when their numbers differ.
    void ApplySavedTagPlaces(QoEntMake& ents, int first, int kind, int key) const;
    /// The saved places of a drawing kind whose key is the low byte of `key`, in stored order.
    WallTagPlacementList GetSavedTagPlaces(int kind, int key) const;
    /// Replaces the saved places of the kind and key by `places`.
    void SetSavedTagPlaces(int kind, int key, const WallTagPlacementList& places);

    // The property grid of the wall page, by row number.

    /// Empty without a rebar entry.
    QString GetPropertyText(int number);
    /// Applies an edited row and rebuilds what depends on it; with both faces the same, a face-1 row is
    /// applied to its face-0 twin as well (`twinPass`). Answers 0 without a rebar entry or when a splice
    /// choice leaves the code as it was.
    int SetPropertyText(int number, const QString& text, bool twinPass = false);
    /// What the splice rows of a face add to their names.
    QString GetSpliceLabel(int face, int number) const;
    /// The rows whose list hands the page's setter the entry's text rather than its index.
    static bool UsesChoiceText(int number);
    bool IsGasWeldedBothFaces() const;
    /// 0 for a special wall or a coupler that changes to a lap above, -1 for a gas weld, else the units
    /// digit.
    int GetSpliceDigit(int face) const;
    int GetFaceVertLapLength(int face) const;
    int GetFaceVertDevLength(int face) const;
    int GetFaceVertHookLength(int face) const;
    /// The face's first splice height and its lap from its splice code.
    void UpdateSpliceLengths(int face);
    /// Switching on copies face 1's vertical zones onto face 0.
    void SetVertFacesSame(bool on);
    bool AreFacesEqual() const;
    /// The defaults of the wall's floor class, after the class or the members changed.
    void ResetForFloorClass();

    // Previews of the option pages.

    /// Code 0 to 3 plan shapes; 10 and 20 the profiles of face 1 and 0; 11 to 17 and 21 to 27 the junction
    /// ranges (negative: piece by piece), openings and zone rectangles of a face; 51 to 53 and 61 to 63
    /// its end details. Elevation shapes stand on `base`. Answers the number of polylines.
    int GetPreviewShapes(const UcPoint& base, int code, UcPolySet& out);

    /// The points of a part of the wall's section at its storey, standing on `base`, the middle of the wall
    /// at the floor level: the outlines (0 to 7), the horizontal bars (8, 9), the vertical bars (10 to 14 and
    /// 20 to 24, the dowels -10 and -20) and the dimensions (39 to 53, their negatives). `inset` keeps the
    /// bars inside the faces; `overhang` is how far the slabs reach beyond them (0: a quarter of the
    /// height). Answers the number of points, or -2 for a hook or foot dimension that does not apply.
    int BuildSectionPart(const UcPoint& base, int part, PointList& out, double inset, double overhang);

    // Balcony parapets and lintel walls: a balcony type in place of the wall schedule, and two floor parts,
    // the current one on and below the slab of the wall's floor (part 0) and the upper one a storey higher
    // (part 1), each with a top part above its slab and a bottom part below it.

    /// A height of a part that the floor part does not have.
    static constexpr int kNoBalconyPart = kMixedValue;
    bool IsBalconyMode() const { return IsSpecialWall(); }
    /// Of the balcony type with the floor part's offset; 0 without a type or the type's part. With
    /// `clampToType` a sum at or below 0 gives the type's height alone.
    int GetBalconyTopHeight(bool upper, bool clampToType) const;
    int GetBalconyBottomHeight(bool upper, bool clampToType) const;
    /// Nothing without a type that has the part; `kNoBalconyPart` reads back as it is.
    void SetBalconyTopHeight(bool upper, int height);
    void SetBalconyBottomHeight(bool upper, int height);
    /// The floor part's digit of a part code: tens the upper part, units the current one.
    static int GetPartDigit(int code, bool upper) { return upper ? code / 10 : code % 10; }
    static void SetPartDigit(int& code, int value, bool upper)
    {
        code = upper ? code % 10 + value * 10 : value + code / 10 * 10;
    }
    // The floor-part values, kept in the end groups' slots.
    int& BalconyTopClearance(bool upper) { return (upper ? endBarsEnd : endBarsStart).barSize.diameter; }
    int BalconyTopClearance(bool upper) const { return (upper ? endBarsEnd : endBarsStart).barSize.diameter; }
    int& BalconyBottomClearance(bool upper) { return (upper ? endBarsEnd : endBarsStart).barSize.grade; }
    int BalconyBottomClearance(bool upper) const { return (upper ? endBarsEnd : endBarsStart).barSize.grade; }
    int& BalconyTopTypes() { return endBarsStart.zoneWidth; }
    int& BalconyBottomTypes() { return endBarsEnd.zoneWidth; }
    int GetBalconyTopType(bool upper) const { return GetPartDigit(endBarsStart.zoneWidth, upper); }
    int GetBalconyBottomType(bool upper) const { return GetPartDigit(endBarsEnd.zoneWidth, upper); }
    void SetBalconyTopType(bool upper, int type) { SetPartDigit(endBarsStart.zoneWidth, type, upper); }
    void SetBalconyBottomType(bool upper, int type) { SetPartDigit(endBarsEnd.zoneWidth, type, upper); }
    /// `second` false the first detail length, true the second.
    int& BalconyTopLength(bool upper, bool second)
    {
        WallBarGroup& g = upper ? endBarsEnd : endBarsStart;
        return second ? g.count2 : g.count1;
    }
    int& BalconyBottomLength(bool upper, bool second)
    {
        WallBarGroup& g = upper ? endBarsEnd : endBarsStart;
        return second ? g.count4 : g.count3;
    }
    /// The slab of the floor part: the own floor's, or the floor above's.
    int GetBalconySlab(bool upper) const { return upper ? upperBeamDepth : upperSlabThickness; }
    /// The number n of an own type marked "$WB<n>", else 0.
    int GetAdHocBalconyTypeNo() const;
    /// Type 2 has only a top part of `value`, 3 only a bottom part of `value`, any other both.
    void SetAdHocBalconyType(int typeNo, int value, int value2);
    /// A mark that holds the building's words for a beam or an upturned beam, read as heights.
    bool ParseBalconyMark(const QString& mark);
    /// A "$WB" mark, a balcony type of the list, or a height mark; non-zero when a type is in force and the
    /// own rebar entry was built.
    int SetBalconyTypeByMark(const QString& mark, int floor);
    /// The own type from the lintel of the mark and floor; 0 without one.
    int TakeBalconyTypeFromWallType(const QString& mark, int floor);
    /// The own rebar entry from the type in force; 1 when it is complete.
    int ApplyBalconyType();
    /// Kind 14, and the storey and slabs of the floor (0: none).
    void InitBalconyFloor(int floor);
    /// The covers, part types and lengths again from the heights, then the zones.
    void ResetBalconyBars();
    /// The same without the zones, for a set-up that lays them next.
    void ResetBalconyParts();
    /// A new balcony object for the member with the source's heights; false when the member's mark names no
    /// type (the caller shows the missing-type notice) or the member cannot be set up.
    bool InitFromBalcony(const RbWall& source, QoWall& member);
    /// Whether the upper (`first`) or the lower added height is set; never for parapets and lintel walls.
    bool HasHeightOffset(bool first) const;
    int GetBalconyTopCapKind() const { return balconyType ? balconyType->count3 : 0; }
    int GetBalconyBottomCapKind() const { return balconyType ? balconyType->count4 : 0; }
    int GetBalconySlabBarKind() const { return balconyType ? balconyType->count5 : 0; }
    /// The floor part's bar types from its heights and slab, then its lengths.
    void ChooseBalconyBarTypes(bool upper);
    void UpdateBalconyTopLengths(bool upper);
    void UpdateBalconyBottomLengths(bool upper);
    /// The vertical zone of the floor part's top (its slot's units digit 0) or bottom.
    WallBarZone* FindBalconyBarDetail(bool upper, bool top);
    /// A vertical zone's end from its floor part's types and lengths, and back.
    void BalconyPartToBarDetail(WallBarZone& zone);
    void BarDetailToBalconyPart(const WallBarZone& zone);
    /// The horizontal bars of the floor part's top and bottom parts, with their levels above the slab or
    /// below its underside when asked.
    int GetBalconyTopHBarCount(bool upper, std::vector<double>* levels);
    /// The balcony type's horizontal spacing, or the entry's for a lintel's type that has none.
    int GetBalconyHorzSpacing() const;
    int GetBalconyBottomHBarCount(bool upper, std::vector<double>* levels);
    /// The slab top, the top and the bottom of a floor part in elevation, from `base` along the wall.
    void GetBalconyOutlineLines(bool upper, const UcPoint& base, PointList& slabLine, PointList& topLine,
                                PointList& bottomLine);
    /// The length dialog of a detail-length row (46 and 55 the tops, 47 and 56 the bottoms); false for a part
    /// without a bar type, for which no dialog opens.
    bool FillBalconyBarPicker(int number, WallBarLengths& picker);
    /// The lengths edited in the dialog, and the part's zone laid again with them.
    void ApplyBalconyBarPicker(int number, const WallBarLengths& picker);
    QString GetBalconyPropertyText(int number) const;
    int SetBalconyPropertyText(int number, const QString& text);
    static QString FormatLengthPair(int type, int len1, int len2);
    static bool ParseLengthPair(const QString& text, int& a, int& b);
    /// A part of the section through a balcony edge from `origin`, the top of the current floor part's slab:
    /// outlines 0 to 2, 5, 6 and 30 to 37, vertical bars 10 to 17, horizontal bars 21 to 25; 100 more for the
    /// upper floor part. `size` sets the small offsets of the drawing. Answers the number of points.
    int GetBalconySectionPart(const UcPoint& origin, int partCode, PointList& out, double size);
    /// The vertical zones of a floor part's top (`upper`) or bottom part over a range.
    void MakeBalconyZones(int face, bool upper, double s, double e, double b, double h);
    /// The horizontal zones of one balcony bar type: 0 to 4 of the current floor part, 10 to 14 the upper.
    void LayBalconyHorz(int type);
    void SetBalconyHorzCount(WallBarZone& zone);

    // Couplers and anchorage at junctions.

    /// 0 on balconies and lintel walls and from 90 on, -1 for a gas weld, else the tens digit.
    int GetCouplerPosIndex(bool inner) const;
    /// A horizontal zone's start (end) bar turns into the wall met there only as far as that wall is long.
    void LimitHBarAnchorStart(const WallBoxIndex& walls, WallBarZone& zone);
    void LimitHBarAnchorEnd(const WallBoxIndex& walls, WallBarZone& zone);

    // Shear, width-fixing and support bars.

    /// Basement outer walls make their shear zones from the type's bands; other walls from the request
    /// when one is given. Zones that hold no bar go.
    void MakeShearZones(const WallShearRequest* request = nullptr);
    /// A request over whole rectangles with the bar of wall option 5 and no spacings yet.
    WallShearRequest MakeShearRequest() const;
    /// "%d x %d": face 1's vertical and horizontal spacings, as the user is asked for them.
    QString GetShearSpacingText() const;
    /// The steps along the wall and in height before and after the "x"; false without one.
    static bool ParseShearSpacingText(const QString& text, WallShearRequest& request);
    void AddShearZone(int tier, const UcPoint& base, const UcPoint& lower, const UcPoint& upper,
                      const WallShearRequest& request);
    PointList GetShearBarPoints(const WallBarZone& zone, const UcPolySet& openings) const;
    /// The positions of the width-fixing bars of a tier (-1 the current one); answers their number.
    int GetWidthBarPoints(PointList& out, int tier = -1);
    void FillShearBarItem(const WallBarZone& zone, int count, UcRebar& item) const;
    /// Answers the count, 0 without width-fixing bars.
    int FillWidthBarItem(UcRebar& item);
    /// The full pieces, or the rest piece; false when there is none.
    bool FillSupportBarItem(UcRebar& item, bool rest) const;
    void AddAddedBarItems(std::vector<UcRebar>& widthItems, std::vector<UcRebar>& supportItems);
    /// The stations of the points' feet on the wall's axis, sorted, each once.
    std::vector<double> GetStationsOfPoints(PointSpan points);
    /// The plan symbol of one shear bar across a wall `width` wide at a station.
    PointList GetShearMarkPoints(double station, double width) const;

    /// The stored reference of a zone's group: a junction index, or -10 and -20 for the end groups.
    static constexpr int kStartGroupRef = -10;
    static constexpr int kEndGroupRef = -20;
    static constexpr int kNoGroupRef = -1;
    int GetGroupRef(const WallBarGroup* group, bool withEnds = true) const;
    WallBarGroup* ResolveGroupRef(int ref, bool withEnds = true);

protected:
    const StdSettingsDB* GetSettings() const;
    /// The mode of `GetTierOutlines` that takes face 0.
    static constexpr int kTierOutlinesOfFaceZero = 100;

private:
    /// What a vertical zone's bars need: their size, lap, hook and the lengths of the tables.
    struct ZoneBars {
        UcBarSize bar;
        int lap = 0;
        int hook = 0;
        int footLeg = 0;
        int uBar = 0;
        int topDrop = 0;
        int footRise = 0;
        int shopEnd = 0;
    };
    /// With `layerBar` the ends take the bar of the zone's layer, else the face's first bar.
    ZoneBars GetZoneBars(const WallBarZone& zone, bool layerBar);
    void ResetZoneEnd(WallBarZone& zone, const ZoneBars& bars);
    void SetOpeningZoneEnd(WallBarZone& zone, const ZoneBars& bars);
    /// The drop of the top line at the start.
    int GetTopOffset() const;
    int GetWallOption(WallOption key) const;
    int GetFaceHookLength(int face);
    WallBarZone* FindFaceZone(int face, int shape, int category);
    int ReadFaceZone(int face, int shape, int WallBarZone::*field, int fallback, int category = -1);
    bool SetFaceZones(int face, int shape, int category, const std::function<void(WallBarZone&)>& set);
    /// A count-placed wall's two faces hold as many bars, less half its crossing and end bars.
    void BalanceCountedFaces();
    int GetPlacingSpacing(int face) const;
    int ResolveFirstBarOffset(int value, int spacing, bool endOffset) const;
    /// Openings widen by the building's end cover.
    int GetOpeningClearance() const;
    /// Layers 1 and 2 for a face of alternating or spliced bars, else layer 0 (the second value -1).
    std::array<int, 2> GetFaceLayers(int face) const;
    void RemoveForRebuild(int face, int group, int category);
    /// After a copy from another floor: the vertical ends again, without dowels, and the horizontal zones'
    /// edited ends kept.
    void AdaptZonesFromFloor(int oldFloor, int newFloor, const WallBarZoneList& horzCopy);
    /// The storey height, or on the foundation the footing height.
    double GetProfileHeight() const;
    int CutProfilesToTier(WallProfiles& lists, int tier, bool raw) const;
    double GetAxisCover(int side);
    /// The start's and the end's axis covers, from one measure of the skewed ends.
    std::pair<double, double> GetAxisCovers();
    double GetAxisCoverForSkew(int side, double skewLength);
    /// Points what pointed into `source` at the same parts of this object.
    void RelinkFrom(const RbWall& source);
    /// What an applied edit asks to be done again.
    struct EditChanges;
    void ApplyEditChanges(const EditChanges& changes);
    void InitEndGroups(bool columnAtStart, bool columnAtEnd);
    /// The bar line along the first faces of the bar-line pieces, or along the second.
    BulgePolyline GetPlanBarLine(bool first);
    void DrawPlanHorzEnds(UcEntList& list, BulgePolyline& p, BulgePolyline& q, int colour);
    void DrawPlanHorzLines(UcEntList& list, const BulgePolyline& p, const BulgePolyline& q, int colour);
    void DrawPlanVertDots(UcEntList& list, const BulgePolyline& p, const BulgePolyline& q, int colour);
    /// The bars in a single wall's end extensions.
    void DrawPlanExtensionDots(UcEntList& list, int colour);
    /// The end groups' and the crossings' bars.
    void DrawPlanGroupDots(UcEntList& list, int colour);
    /// A rectangle whose two vertical edges are fitted to the face's profiles.
    void AddFittedRect(const UcPoint& base, int face, double x0, double x1, double y0, double y1,
                       UcPolySet& out);
    void AddPreviewJunctionRanges(const UcPoint& base, int face, bool perPiece, UcPolySet& out);
    void AddPreviewOpeningDimensions(const UcPoint& base, int face, UcPolySet& out);
    struct SectionValues;
    SectionValues GetSectionValues(const UcPoint& base, double inset, double overhang);
    bool BuildSectionOutline(const SectionValues& v, int part, PointList& out) const;
    void BuildSectionDots(const SectionValues& v, int face, PointList& out) const;
    bool BuildSectionBars(const SectionValues& v, int part, PointList& out);
    int BuildSectionDimension(const SectionValues& v, int part, PointList& out);
    /// Choice 0 no dowel bars on the face, 1 straight ones, 2 footed ones.
    void SetDowelChoice(int face, int choice);
    /// The lengths that the ends of a horizontal zone's bars are made of.
    struct HorzBarLengths;
    HorzBarLengths GetHorzBarLengths(const WallBarZone& zone);
    void ExtendAddedHorzBar(WallBarZone& zone, int development);
    void CloseAtExtendedEnds(WallBarZone& zone);
    void LayHorzCells(int code, int tier, const UcPoint& origin, const UcPolySet& outlines);
    void LayHorzByColumns(int code, int tier, const UcPoint& origin, const UcPolySet& outlines);
    void LayHorzByRows(int code, int tier, const UcPoint& origin, const UcPolySet& outlines);
    void AddHorzCell(int code, int tier, const UcPoint& origin, const UcPoint& lower, const UcPoint& upper,
                     bool startFlag, bool endFlag);
    /// Horizontal bars run into a column at an end by their development length.
    void AnchorHorzBarsInColumns(bool columnAtStart, bool columnAtEnd);
    void WriteOptions(UcTypedBuffer& out) const;
    void ReadOptions(TypedReader& in, int version);
    void WriteVertZones(UcTypedBuffer& out) const;
    void ReadVertZones(TypedReader& in, bool doubleLayer);
    void WriteHorzZones(UcTypedBuffer& out) const;
    void ReadHorzZones(TypedReader& in);
    void ReadShearZones(TypedReader& in);
    /// The members' faces joined at the arc step, as `JoinDblLines` with the chain's tolerances.
    const UcDblLine& JoinMemberDblLines(double arcStep);
    std::array<std::pair<double, double>, 2> MeasureSkewEnds(const UcDblLine& faces, bool inset);

    /// Skewed ends as measured from one join of the faces with the covers then in force.
    struct MeasuredSkewEnds {
        std::uint64_t join = 0;
        int cover1 = 0;
        int cover0 = 0;
        std::array<std::pair<double, double>, 2> ends{};
    };

    JoinedDblLines joinedFaces_;
    /// A wall's bars ask for its skewed ends a few dozen times while the faces stay joined: by `inset`.
    std::array<MeasuredSkewEnds, 2> skewEnds_{};
};

/// A kind that counts as ordinary.
inline constexpr int kOrdinaryHundred = 100;
/// The units digit of a splice field, or with `tens` the digits above it.
void SetSpliceDigit(int& field, int value, bool tens);

/// Whether a wall rebar object of the list has a door or a window.
bool AnyWallHasOpenings(std::span<RbObject* const> objects);
/// Whether a wall rebar object of the list has a dowel zone.
bool AnyWallHasDowelZone(std::span<RbObject* const> objects);
/// 1 when the first special one is a balcony, 2 a wall of type 9, else 0.
int AnyWallIsSpecial(std::span<RbObject* const> objects);

/// The reinforcement of a balcony parapet: a wall rebar object of its own kind.
class RbBalcony : public RbWall {
public:
    RbBalcony();

    std::unique_ptr<RbObject> Clone() const override;
    bool CopyFrom(const RbObject& source) override;
};

/// One rebar object for each chain of the lists, made from the template, or none when one cannot be made;
/// then `failed` names the first wall of the chain that could not, for the notice of its missing schedule
/// entry. The chains lend `columns` while their objects are made.
std::vector<std::unique_ptr<RbWall>> MakeWallRebarObjects(const MemberGroupLists& chains, const RbWall& tpl,
                                                          const MemberList& columns,
                                                          const WallEditContext& context = {},
                                                          const QoObject** failed = nullptr);

} // namespace kestrane
