/// The reinforcement of one column on one floor: a snapshot of the building's column options that the user
/// may edit per column, the column types of its floor and of the floor above, and how each main bar
/// continues into the column above. Lengths are millimetres.
///
/// The header's floor class holds the `ColumnFloorKind`, and its spare value the upper floor: the floor whose
/// type is bound as the upper type, the own floor when there is none above.
#pragma once

#include "members/column/column_bar_link.h"
#include "members/column/column_elevation_overrides.h"
#include "members/column/qo_column.h"
#include "model/rb_object.h"
#include "rebar/rebar_array.h"

#include <array>
#include <functional>
#include <vector>

namespace kestrane {

struct MbColumnType;
class ColumnSheetFrameArray;
class QoEntMake;
class StdSettingsDB;
class UcCadLink;

/// The numbered fields that the column pages read and write as texts.
enum class ColumnProperty : int {
    FloorKind = 0,
    StoreyHeight = 1,
    SlabThickness = 2,
    BeamDepth = 3,
    SpliceCode = 4,
    LowerSpliceHeight = 5,
    UpperSpliceLength = 6,
    TopClearance = 7,
    BottomCover = 8,
    MainHookLength = 9,
    DowelHookLength = 10,
    DowelDevLength1 = 11,
    DowelDevLength2 = 12,
    SideSpliceCode = 14,
    SideLapLength = 15,
    Seismic = 16,
    ExteriorColumn = 17,
    EndZone = 18,
    HoopTopClearance = 19,
    CrossingHoopType = 20,
    CrossingHoopCount = 21,
    EndBend = 22,
    TopTieMethod = 24,
    EndTieLength = 25,
    FootingDepth = 26,
    FootingHoopCount = 27,
    SupportBarGrade = 28,
    SupportBarDiameter = 29,
    SupportBarCount = 30,
    SupportBarLength1 = 31,
    SupportBarLength2 = 32,
    SupportHoopCount = 33,
};

enum class CrossingHoopType : int { Hoop = 0, UBar = 1, None = 2, Full = 3 };
/// "Hoop", "UBAR", "None" or "FULL".
QString GetCrossingHoopTypeName(int type);

/// The zone of a hoop in elevation: 0 without zones.
enum class HoopZone : int { Plain = 0, LowerEnd = 1, Middle = 2, UpperEnd = 3, Beam = 4 };

struct HoopLevel {
    double height = 0;
    HoopZone zone = HoopZone::Plain;
};

/// The part codes of `GetPartBars`, which also name the elevation items that draw them.
namespace ColumnPartCode {
inline constexpr int kMainHoops = 9;
inline constexpr int kFootingHoops = -99;
inline constexpr int kTopDowels = 10;
inline constexpr int kCranked = 11;
inline constexpr int kStraight = 12;
inline constexpr int kHooked = 13;
inline constexpr int kUpperDowels = 14;
inline constexpr int kTopStorey = 15;
inline constexpr int kTopTies = 16;
inline constexpr int kMiddleDowels = 17;
inline constexpr int kAnchored = 30;
inline constexpr int kStraightRight = 31;
inline constexpr int kCrankedRight = 32;
inline constexpr int kHookedRight = 33;
inline constexpr int kUBarCaps = 35;
inline constexpr int kSupportBars = 48;
} // namespace ColumnPartCode

/// Which bars `GetBarCount` counts.
enum class ColumnBarSet : int { Main = 0, UpperMain = 1, Side = 2 };
/// Which main bar `GetMainBarSize` gives.
enum class ColumnStorey : int { Below = -1, Own = 0, Upper = 1 };

/// The elevation faces of `CountFaceLinks`: the left and right faces of the own bars, and of the upper
/// bars when doubled.
inline constexpr int kUpperFace = 2;

/// The bars that the faces of an elevation are counted along, with the upper type's bars at their offset
/// that a cranked bar is measured to (empty without an upper type).
struct ColumnFacePoints {
    PointList bars;
    PointList upperBars;
};

/// The kinds of bar on an elevation face, and how far its cranked bars step to the upper bars.
struct ColumnFaceBars {
    bool cranked = false;
    bool straight = false;
    bool hooked = false;
    bool dowels = false;
    double crankOffset = 0;
};

class RbColumn : public RbObjectOf<RbColumn, QoColumn> {
public:
    static constexpr int kVersion = 2;
    static constexpr int kReserved = 90;
    static constexpr int kDefaultStoreyHeight = 3000;
    /// The end-zone ratio of the snapshot.
    static constexpr double kDefaultEndZone = 0.25;
    static constexpr int kDefaultHoopTopClearance = 35;
    static constexpr double kDefaultMarginRatio = 0.4125;
    /// The drawing role of a column drawn with the one above it.
    static constexpr int kLowerOfPair = 99;
    static constexpr int kUpperOfPair = 100;

    /// With the snapshot and lengths of the current floor.
    RbColumn();

    int storeyHeight = kDefaultStoreyHeight;
    int slabThickness = 0;
    int beamDepth = 0;
    int footingDepth = 0;
    int spliceCode = SpliceCode::kLapped;
    int lowerSpliceHeight = 0;
    int upperSpliceLength = 0;
    int topClearance = 0;
    int bottomCover = 0;
    int mainHookLength = 0;
    int dowelHookLength = 0;
    /// A main bar without partner, anchored into the column above.
    int dowelDevLength1 = 0;
    /// A new upper bar anchored into this column.
    int dowelDevLength2 = 0;
    int endTieLength = 0;
    int sideSpliceCode = SpliceCode::kLapped;
    int sideLapLength = 0;
    /// Stored and read by nothing.
    int reserved = kReserved;
    int seismic = 0;
    int exteriorColumn = 0;
    /// A share of the clear height below 1, else a length.
    double endZone = kDefaultEndZone;
    int hoopTopClearance = kDefaultHoopTopClearance;
    int footingHoopCount = 0;
    int supportHoopCount = 1;
    int crossingHoopCount = 0;
    /// 0 ordinary anchorage, 1 U-bar, 2 end anchorage.
    int topTieMethod = 0;
    int crossingHoopType = static_cast<int>(CrossingHoopType::UBar);
    int supportBarCount = 0;
    int supportBarLength1 = 0;
    int supportBarLength2 = 0;
    UcBarSize supportBar;
    int upperOffsetX = 0;
    int upperOffsetY = 0;
    /// The largest clear gap to an upper bar that still counts as straight: -k for k diameters, else mm.
    int adjacentClearSpacing = 0;
    int considerUpperSection = 1;
    int autoStoreyHeight = 0;
    int autoSlabThickness = 0;
    int autoBeamDepth = 0;
    int endBend = 0;
    ColumnBarLinkArray mainLinks;
    ColumnBarLinkArray sideLinks;
    /// Not owned; found again by `Refresh`.
    const MbColumnType* ownType = nullptr;
    const MbColumnType* upperType = nullptr;
    int drawingRole = 0;
    /// Not owned: the column above while this one is drawn as the lower part of a pair.
    const RbColumn* pairedUpper = nullptr;
    int showMemberName = 1;
    /// While the upper-dowel drawing is made.
    int upperDowelsOnly = 0;
    double marginRatio = kDefaultMarginRatio;
    UcArrayTemplate<UcEntId> drawnEntities;
    int autoFootingDepth = 0;
    int tagSize = 0;

    // The rebar object.

    void Write(UcTypedBuffer& out, bool withMembers) const override;
    void Read(TypedReader& in) override;
    /// Binds the types of the first member.
    RefreshResult Refresh() override;
    void ClearGeometry() override;
    /// The plan symbol: the section's outline with a band on its first straight edge, and the bars.
    void Draw(UcEntList& list, const QString& layer) override;
    void ClearBars() override;
    void CopyToEditBuffer(RbObject& buffer, bool first) const override;
    void ApplyEditBuffer(const RbObject& buffer) override;
    bool OnFloorChanged(int oldFloor, int newFloor = kCurrentFloor) override;

    // Settings and types.

    int GetFloorKind() const { return GetFloorClass(); }
    void SetFloorKind(int kind);
    int GetUpperFloor() const { return GetSpare(); }
    /// The snapshot of the building's column options for the floor.
    void TakeSettings(int floor);
    /// The lengths that follow from the bars and the standard tables.
    void ResetLengths();
    /// False, with the notice when asked, without a type for the mark on the floor.
    bool BindTypes(const QString& mark, int floor, bool report = false);
    QString GetTypeMark() const;
    UcBarSize GetMainBarSize(ColumnStorey storey = ColumnStorey::Own) const;
    UcBarSize GetSideBarSize(bool upper = false) const;
    int GetMainLapLength() const;
    int GetSideLapLength() const;
    int GetClearHeight() const;
    bool IsWiderThanDeep() const;
    bool IsSameAs(const RbColumn& other) const;
    bool HasNoLinks() const { return mainLinks.IsEmpty(); }
    bool HasNoBars() const { return HasNoLinks(); }
    bool HasSpecialMainShape() const;
    /// The column continuing this one above; itself when both types are one.
    RbColumn* FindUpperColumn(bool loadFloor);
    /// The width and depth of both sections, and the margins between them: bottom, left, top, right.
    std::array<double, 8> GetSectionExtents() const;

    // Properties.

    QString GetPropertyText(int property) const;
    /// False, changing nothing, without a type or for a number that is none.
    bool SetPropertyText(int property, const QString& text);

    // The layout.

    /// From a template column's choices; false without a type for the member.
    bool SetupFromTemplate(const RbColumn& tpl, QoColumn* member);
    void OnFloorKindChanged();
    void UpdateSpliceHeights();
    void UpdateEndZone();
    int GetEndZoneLength() const;
    int GetCrossingHoopSpacing() const;
    void UpdateHoopCounts();
    /// -1 keeps the stored offset of the upper section.
    void MatchUpperBars(double dx, double dy);
    /// -1 for every link; with `dowelOnly` only the dowel of one link.
    void PlaceMainSplices(int index, bool dowelOnly);
    void PlaceSideSplices(int index);
    void BuildSideLinks();
    /// 0 a main link's kind, 1 its upper-unmatched flag, 2 a side link's kind.
    void SetLink(int which, int index, int value);
    int GetLinkCode(int which, int index) const;
    int GetBarCount(ColumnBarSet which) const;
    int CountMainLinks(bool cranked) const;
    int CountMainAnchored(bool dowels) const;
    int CountMainHooked() const;
    int CountSideLinks() const;
    int CountSideAnchored() const;
    int CountSideHooked() const;
    /// The bars of an elevation face (-1 left, 1 right, 0 all; doubled for the upper bars) whose link code
    /// is `code`. For cranked bars `maxOffset` gets the largest offset to the upper bar, -1 without one.
    int CountFaceLinks(int face, bool acrossFaces, int code, double* maxOffset) const;
    /// The main bar points that counting a face walks: the own faces' (`upper` false) or the upper faces'.
    /// An elevation counts many faces and codes; it works these out once for all of them.
    ColumnFacePoints GetFacePoints(bool upper) const;
    int CountFaceLinks(const ColumnFacePoints& points, int face, bool acrossFaces, int code,
                       double* maxOffset) const;
    /// The bars of the left and right faces of the elevation; those held while one is laid out.
    std::array<ColumnFaceBars, 2> GetFaceBars() const;

    /// Holds the faces' bars while one elevation is laid out: each of its items asks for them, and they
    /// do not change until it is drawn.
    class FaceBarsHeld {
    public:
        explicit FaceBarsHeld(const RbColumn& column);
        ~FaceBarsHeld();
        FaceBarsHeld(const FaceBarsHeld&) = delete;
        FaceBarsHeld& operator=(const FaceBarsHeld&) = delete;

    private:
        const RbColumn& column_;
        bool outermost_;
    };
    /// A hooked bar on a face of the elevation, or dowels of upper bars.
    bool HasUpperDowelDrawing() const;
    /// Groups of equal links of a kind (`which` 0, the main and side links) or of dowels (`which` 1).
    int CollectLinkGroups(int which, int value, ColumnBarLinkArray& groups,
                          UcArrayTemplate<int>& counts) const;

    // Drawings.

    /// The title under a sheet: the rebar number in a circle, a line and "C1 기둥철근 배근도 (1개소)".
    /// Answers what it takes; with `measureOnly` nothing is drawn.
    Extents DrawTitle(QoEntMake& maker, const UcPoint& centre, int number, int places,
                      bool measureOnly) const;

    /// The points of an item of the elevation (`ColumnElevationItem`) of the column whose axis stands on
    /// `base` at floor level; 0 when the item has nothing for it. A gap or margin of 0 takes the default.
    int BuildElevationPolyline(UcPoint base, int item, PointList* out, double gap = 0, double margin = 0) const;
    /// The same for a column on the foundation.
    int BuildDowelPolyline(UcPoint base, int item, PointList* out) const;
    /// The set-backs of the upper column's left and right faces; answers the own section's width.
    int GetSectionShift(double* left, double* right) const;

    /// The elevation with its dimensions and tags, standing on `base`.
    void DrawElevation(QoEntMake& maker, UcPoint base, const ColumnElevationOverrides* overrides = nullptr);
    /// The elevation and the hoop list beside it; with `measure` only grows the box.
    void DrawElevationWithList(QoEntMake& maker, UcPoint base, Extents* measure,
                               const ColumnElevationOverrides* overrides = nullptr);
    void MeasureElevation(const QoEntMake& maker, UcPoint base, Extents& box);
    /// The box of the point, the elevation and the hoop list.
    void MeasureElevationBox(QoEntMake& maker, UcPoint base, Extents& box);
    /// The footing hoops of a dowel floor, or the sub-hoops; with `measure` only grows the box.
    void DrawHoopList(QoEntMake& maker, UcPoint at, Extents* measure) const;
    /// The tags of one part's entries.
    void TagPartBars(QoEntMake& maker, int part, UcPoint base, const PointList& own, const PointList& side,
                     const PointList& hoops) const;
    /// The label line of a part's tags: kind 3 hoops, -1 the inner cranked bars, 0 the others. Answers the
    /// reference hoop, -1 without a label.
    int PlaceBarLabel(const QoEntMake& maker, int kind, PointList& label, UcPoint base, const PointList& own,
                      const PointList& side, const PointList& hoops) const;
    void TagBeamCrossingHoops(QoEntMake& maker, const UcPoint& a, const UcPoint& b) const;
    void TagDowelFootingHoops(QoEntMake& maker, UcPoint base, const PointList& footingHoops) const;

    /// The types of the sheet's three slots: the floor below, this floor and the floor above, or fewer.
    std::array<const MbColumnType*, 3> GetSheetTypes() const;
    /// Inserts the template with its lower left corner at `insertAt`, fills its texts and draws the
    /// sections into the cells; the entities are in `maker` for the caller to send.
    bool FillColumnSheet(UcCadLink& link, QoEntMake& maker, UcPoint insertAt, double scale) const;
    /// Centres the elevation and its hoop list in the first cell, draws them and the title under the sheet.
    bool PlaceElevationOnSheet(UcCadLink& link, QoEntMake& maker, UcPoint sheetOrigin,
                               const ColumnSheetFrameArray& frames, double scale,
                               const ColumnElevationOverrides* overrides, int number, int places);

    /// The single-column drawing: mode 0 the column's sheet, 1 the sheet of its upper dowels alone, 100 the
    /// elevation continued into the floor above. The user
    /// places the sheet by its top left corner. False when the link cannot be used, a dowel sheet has no
    /// dowels, the template is unusable or the user gives up.
    bool DrawRebarDrawing(UcCadLink& link, QoEntMake& maker, int mode);
    /// Mode 100 of the drawing: the elevation continued into the column above, placed by its top left corner.
    bool DrawContinuousDrawing(UcCadLink& link, QoEntMake& maker);

    // The bar list.

    /// The entries of a part; true when the first has a count.
    bool GetPartBars(int part, UcRebarArray& out) const;
    /// Of main hoops or sub-hoops, with the counts of the lower end, middle, upper end and beam zones.
    int CountHoops(std::array<int, 4>* zoneCounts, bool subHoops) const;
    /// The heights of the hoops above the floor, with their zones, lowest zone first.
    std::vector<HoopLevel> GetHoopLevels(bool subHoops) const;
    double GetTieCoreWidth() const;
    /// The entries of the sub-hoop set; answers the hoop count. None while the upper dowels are drawn.
    int GetSubHoopBars(UcRebarArray& out, bool subHoops) const;
    /// The hoops inside the beam depth at the column head, as one entry.
    bool BuildBeamCrossingHoopBar(UcRebar& bar) const;
    /// The single entry of a spiral main hoop.
    bool BuildSpiralHoopBar(UcRebar& bar) const;
    /// Hooked tie shapes get the extra length of the sub-hoops.
    void AddSubHoopExtraLength(UcRebar& bar) const;
    /// The copy of an entry that a tag shows.
    UcRebar PrepareTagBar(const UcRebar& entry) const;

private:
    mutable std::optional<std::array<ColumnFaceBars, 2>> heldFaceBars_;
    /// The int fields that a selection gathers and applies.
    static const std::array<int RbColumn::*, 28> kEditFields;

    /// After reading: whether the sections changed since the links were stored. Once.
    bool CheckStoredExtents();
    const StdSettingsDB& GetStandards() const;
    int GetOwnFloor() const;
    int GetLapFck() const;
    void ApplyOwnSideEffects(int property, const RbColumn& before);
    bool SetFloorKindEntry(int entry);
    int GetLinkKindOf(const UcPoint& p, const UcPoint& q, PointSpan upperBars, PointSpan upperOutline) const;
    bool FitsInto(const UcPoint& p, PointSpan outline) const;
    int GetColumnCover() const;
    void AddLinkEntries(UcRebarArray& out, const std::function<bool(const ColumnBarLink&)>& take,
                        const std::function<void(const ColumnBarLink&, UcRebar&)>& shape,
                        bool withSide) const;
    void FinishBars(UcRebarArray& out) const;
    void NameBar(UcRebar& bar) const;
    void AddMainHoops(int part, UcRebarArray& out) const;
    void AddTopStoreyBars(UcRebarArray& out) const;
    void ApplyBottomBend(UcRebar& bar, const ColumnBarLink& link) const;

    std::array<double, 8> storedExtents_{};
    bool extentsPending_ = false;
};

} // namespace kestrane
