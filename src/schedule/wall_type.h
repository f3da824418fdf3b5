/// One mark of the wall schedule: its rebar entries floor range by floor range, and the added bars and
/// shear zones of a basement outer wall. Lengths are millimetres.
#pragma once

#include "rebar/bar_size.h"
#include "geometry/plane.h"
#include "schedule/member_type.h"

namespace kestrane {

class FloorTable;
class StdSettingsDB;
class TypedReader;
class UcTypedBuffer;

inline constexpr int kOrdinaryWall = 0;
inline constexpr int kSingleLayerWall = 10;
/// Of `WallFace`, for texts of both faces.
enum class WallFace { Outer = 0, Inner = 1, Both = -1 };
/// `MbWallRebar::Equals` compares these bars.
enum class WallBars { Horizontal = 0, Vertical = 1, Both = 2 };
/// The horizontal multiple of the shear bars that stands for a half.
inline constexpr int kHalfShearRatio = -2;
inline constexpr int kUngivenThickness = -1;

/// One floor range of a wall type. A floor of 0 is all floors; a last floor of 0 is the first.
struct MbWallRebar {
    int floorFrom = 0;
    int floorTo = 0;
    int thickness = kUngivenThickness;
    int vertSameFaces = 1;
    int horzSameFaces = 1;
    int uBar = 1;
    /// The diameter times 100 and the vertical multiple; a diameter of 0 is that of the inner horizontals.
    int shearBar = 0;
    /// Vertical bars by count, and horizontal ones by tiers, when above 0.
    int vertCount = 0;
    int horzCount = 0;
    int vertInnerDia = 0;
    int vertInnerDia2 = 0;
    int vertOuterDia = 0;
    int vertOuterDia2 = 0;
    int vertInnerSpacing = 0;
    int vertOuterSpacing = 0;
    /// Alternate bars in a bay: 2, or 0 for one.
    int vertOuterAltCount = 0;
    int vertInnerAltCount = 0;
    int horzInnerDia = 0;
    int horzInnerDia2 = 0;
    int horzOuterDia = 0;
    int horzOuterDia2 = 0;
    int horzInnerSpacing = 0;
    int horzOuterSpacing = 0;
    int shearHRatio = 1;

    bool operator==(const MbWallRebar&) const = default;

    /// Floor 1, 200 thick, bars nearest to D13 at 200.
    void InitDefault();
    void SetFloorRange(int first, int last);
    std::pair<int, int> GetFloorRange() const { return {floorFrom, floorTo != 0 ? floorTo : floorFrom}; }
    /// A single floor, or a range whose ends are no pit floors.
    bool IsPlainRange() const;
    /// Where a face is the same as the other, the outer one takes the inner's bars.
    void SyncSameFaces();
    bool IsComplete();
    bool IsVertUniform() const { return vertCount > 0 || vertSameFaces != 0; }
    bool IsHorzUniform() const { return horzCount > 0 || horzSameFaces != 0; }
    bool IsVertFacesEqual() const;
    bool IsHorzFacesEqual() const;
    void SetVertSameFaces(int same) { vertSameFaces = same; }
    void SetHorzSameFaces(int same) { horzSameFaces = same; }

    /// "4-D13", "D13@200", "D13+16@200", "D13+2-16@200", or two of these for the inner and the outer face.
    bool ParseVertText(const QString& text);
    /// As the vertical text, without the count form.
    bool ParseHorzText(const QString& text);
    QString FormatVertText(WallFace face, bool withGrade) const;
    QString FormatHorzText(WallFace face, bool withGrade) const;
    /// With the grade and "(V)" or "(H)".
    QString FormatVertLabel(WallFace face) const;
    QString FormatHorzLabel(WallFace face) const;
    /// One face, without its alternate bars.
    QString FormatVertShort(bool inner) const;
    QString FormatHorzShort(bool inner) const;
    // With the grade, the one that the current building gives walls on the first floor.
    UcBarSize GetVertInnerSize(bool withGrade, bool alternate = false) const;
    UcBarSize GetVertOuterSize(bool withGrade, bool alternate = false) const;
    UcBarSize GetHorzInnerSize(bool withGrade, bool alternate = false) const;
    UcBarSize GetHorzOuterSize(bool withGrade, bool alternate = false) const;

    int GetShearVRatio() const { return shearBar % 100; }
    int GetShearDia() const;
    void SetShearDia(int diameter);
    void SetShearBar(int value);
    int GetShearSpacing(bool horizontal) const;
    UcBarSize GetShearSize() const;
    QString FormatShearText() const;

    FloorSet GetFloorSet() const;
    bool ParseFloorText(QStringView text);
    QString FormatFloorText() const;
    /// With `byBuildingOrder`, the building's floors from the first to the last.
    UcArrayTemplate<int> GetFloors(bool byBuildingOrder) const;
    bool ContainsFloor(int floor, bool byBuildingOrder) const;
    bool ContainsAnyFloor(std::span<const int> floors) const;
    /// `horzCount`, the alternate counts, `uBar` and the shear bars count only with `everyField`.
    bool Equals(const MbWallRebar& other, WallBars bars, bool withThickness, bool everyField = false) const;

    void Write(UcTypedBuffer& out) const;
    void Read(TypedReader& in);
    /// A record of the older program's wall file: sixteen fields separated by ':'.
    bool ParseLegacy(const QString& text);
};

/// An added bar of a basement outer wall. Heights are levels; -1 is none.
struct MbWallAddBar {
    int diameter = -1;
    int baseFloor = 0;
    int spacing = -1;
    int spreadWidth = -1;
    int fromHeight = -1;
    int toHeight = -1;
    int reserved = 0;
    /// It starts as a dowel from the foundation.
    int dowel = 0;

    bool operator==(const MbWallAddBar&) const = default;
    void Write(UcTypedBuffer& out) const;
    void Read(TypedReader& in);

    /// Over `spreadWidth` at `spacing`, at least one.
    int GetCount() const;
    /// With the grade, the one that the current building gives walls.
    UcBarSize GetSize(bool withGrade) const;
    /// "HD16(V ADD.)".
    QString FormatLabel(const QString& suffix, bool withGrade) const;
    /// "3-HD16", or the size alone for one bar.
    QString FormatText() const;
};

/// Adds a bar with the initial values, or the size and spacing of the last one there.
MbWallAddBar& AddNewAddBar(UcArrayTemplate<MbWallAddBar>& bars);

struct MbWallShearZone {
    /// 0 the whole width, 1 the left end, 2 the right end, else a middle part.
    int kind = 0;
    int fromHeight = -1;
    int toHeight = -1;
    int diameter = -1;
    int spacing = 0;
    int spacing2 = 0;

    bool operator==(const MbWallShearZone&) const = default;
    void Write(UcTypedBuffer& out) const;
    void Read(TypedReader& in);
};

inline constexpr int kDefaultElevationWidth = -5000;
inline constexpr double kDefaultEndRatio = 0.3333;

struct MbWallShearZoneSet {
    UcArrayTemplate<MbWallShearZone> zones;
    /// Positive in the elevation view, else in the section view; its size is kept either way.
    int width = kDefaultElevationWidth;
    /// Below 1 a share of the width, else millimetres.
    double leftRatio = kDefaultEndRatio;
    double rightRatio = kDefaultEndRatio;

    bool operator==(const MbWallShearZoneSet&) const = default;
    void Write(UcTypedBuffer& out) const;
    void Read(TypedReader& in);

    bool IsShearZoneModeOn() const { return width > 0; }
    void EnableShearZones() { width = std::abs(width); }
    /// Back to the section view, keeping only the zones over the whole width.
    void ResetShearZones();
    /// False for an index outside the zones.
    bool RemoveAt(int index);

    /// Of an elevation `length` long, or of `width`.
    double GetLeftWidth(std::optional<int> length = {}) const;
    double GetRightWidth(std::optional<int> length = {}) const;
    /// "L / 4", "L / 3", the ratio, or millimetres.
    QString FormatLeftWidth(bool asRatio) const;
    QString FormatRightWidth(bool asRatio) const;
    /// From the origin to the width and the level of floor 1.
    LineSegment GetFrame(const FloorTable& floors) const;
    std::optional<LineSegment> GetZoneRect(int index, const FloorTable& floors) const;
    /// Closed.
    std::optional<PointList> GetZoneOutline(int index, const FloorTable& floors) const;
    /// The zone's rectangle between the bar lines of the section view.
    std::optional<PointList> GetZoneOutlineBetween(int index, const PointList& innerLine,
                                                   const PointList& outerLine) const;
    /// Narrows a span of a wall from `x0` to `x1` to the part that the zone covers.
    void ApplyToSpan(double& x0, double& x1, const MbWallShearZone& zone) const;
};

/// A part of a wall segment that an added bar or a zone covers, by level.
struct MbWallSpan {
    double from = 0;
    double to = 0;
    /// An index into the list that the span was taken from.
    int index = 0;
};

// Which added bars and zones belong to a segment of wall from level `a` up to `b`.
std::vector<MbWallSpan> AddAddBarsInRange(std::span<const MbWallAddBar> bars, double a, double b);
std::vector<MbWallSpan> AddHorzAddBarsInRange(std::span<const MbWallAddBar> bars, double a, double b);
std::vector<MbWallSpan> AddShearZonesInRange(std::span<const MbWallShearZone> zones, double a, double b);

/// Its floors are those of its entries.
struct MbWallType : MbType {
    UcArrayTemplate<MbWallRebar> rebars;
    int layerKind = kOrdinaryWall;
    UcArrayTemplate<MbWallAddBar> addVertBars;
    UcArrayTemplate<MbWallAddBar> addHorzBars;
    MbWallShearZoneSet shearZones;

    MbWallType() { Reset({}); }
    /// The entries stay.
    void Reset(const QString& newMark);
    /// Entries and added bars; the zones stay.
    void DeleteContents();

    /// For the foundation, the entry of the type's lowest floor.
    MbWallRebar* FindRebarForFloor(int floor, bool includeAll);
    const MbWallRebar* FindRebarForFloor(int floor, bool includeAll) const;
    /// `mode` adds these: a new entry goes in floor order, and an entry of all floors does not match.
    static constexpr int kOrderedEntry = 1;
    static constexpr int kSkipAllFloors = 100;
    MbWallRebar& GetOrAddEntry(int floor, int thickness, int mode);
    bool AddEntriesIfFree(std::span<const MbWallRebar> entries);
    /// Adds the entry where it joins an equal one on the floors below it. Answers the entry that holds it.
    MbWallRebar& MergeEntry(const MbWallRebar& entry, WallBars bars, bool withThickness);
    void MergeEntriesInto(MbWallType& target, WallBars bars, bool withThickness) const;
    void SplitEntriesByFloor(bool byBuildingOrder);
    /// In the order of the building's floors; entries of floors that it lacks stay behind, as they were.
    void SortEntriesByFloorNames();

    UcArrayTemplate<int> CollectFloors(bool byBuildingOrder) const;
    /// Both 0 without entries.
    std::pair<int, int> GetFloorRange() const;
    int GetLowestFloor() const;
    bool HasFloor(int floor, bool byBuildingOrder) const;
    bool ContainsAnyFloor(std::span<const int> floors) const;
    bool OverlapsEntries(std::span<const MbWallRebar> entries) const;
    /// The floors that the building's floor table lacks; true when there are none.
    bool GetUndefinedFloors(UcArrayTemplate<int>& out) const;
    bool HasMultiFloorEntry() const;
    bool AllRangesPlain() const;

    void Write(UcTypedBuffer& out) const;
    /// On failure the type is as it was.
    bool Read(TypedReader& in);

    /// The two faces of the basement wall in the section view, floor by floor of the table.
    std::pair<PointList, PointList> BuildFaceOutlines(const FloorTable& floors) const;
    /// 0 the elevation frame, 1 the section, 11 and 21 the inner and the outer bar line.
    PointList GetPreviewOutline(int kind, const FloorTable& floors) const;
};

/// The entry goes after those of its first floor, the foundation and the pit floor first.
void InsertByFirstFloor(UcArrayTemplate<MbWallRebar>& entries, MbWallRebar entry);

} // namespace kestrane
