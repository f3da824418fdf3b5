/// The area shop-drawing object: a set of parallel bars laid over a region (a rectangle given by its axis
/// and sides, a polygon with openings, a band between two arcs, or a path), split into order lengths by its
/// multi-bar and drawn with tags into the multi-bar's entity maker. Its preset part holds the arrangement;
/// the rest is the region and the state of one drawing. Millimetres and radians.
#pragma once

#include "drafting/multi_rebar.h"
#include "geometry/box_index.h"
#include "geometry/curve.h"
#include "geometry/extents.h"
#include "geometry/poly_set.h"
#include "geometry/triface.h"
#include "rebar/rebar_array.h"
#include "shop/area/area_join.h"
#include "shop/area/marker_lines.h"
#include "shop/area/shop_data.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace kestrane {

class ArchiveReader;
class UcCadLink;

using VyShopLineDataArray = std::vector<std::unique_ptr<VyShopLineData>>;

/// An extra bar at one end of the bars.
struct VyShopEndBar {
    /// 0 for none; 2302 and 2305 get a 90-degree bend of `bend`.
    int shapeCode = 0;
    int firstLength = 0;
    int secondLength = 0;
    int bend = 0;
    /// +1 or -1: which way the extra bar turns.
    int side = 0;

    bool operator==(const VyShopEndBar&) const = default;
};

/// The end lengths that an edit may override, and that the alternate drawing keeps for its first layer.
struct VyShopEndOverrides {
    int projectStart = 0;
    int projectEnd = 0;
    int lapLength = 0;
    int neckLenStart = 0;
    int neckLenEnd = 0;
    int bendLenStart = 0;
    int bendLenEnd = 0;
    int openingHook = 0;

    bool operator==(const VyShopEndOverrides&) const = default;
};

/// The spans of one row of a polygon scan that wait to be merged, each a copy of the bars.
using VyShopRectRow = std::vector<std::unique_ptr<QoMultiRebar>>;

/// `regionMode`.
namespace shop_region {
/// A rectangle, or a path given by points or curves.
inline constexpr int kPlain = 0;
/// A path given by polylines.
inline constexpr int kPath = 15;
/// The band between two arcs.
inline constexpr int kArcBand = 17;
} // namespace shop_region

/// `tagGroup`.
namespace shop_tag_group {
inline constexpr int kNone = 0;
inline constexpr int kOneGroup = 1;
/// Every bar is tagged on its own.
inline constexpr int kEachBar = 100;
} // namespace shop_tag_group

/// `alternate`.
namespace shop_alternate {
inline constexpr int kOff = 0;
inline constexpr int kOn = 1;
// While the two layers are drawn.
inline constexpr int kFirstLayer = 100;
inline constexpr int kSecondLayer = 200;
} // namespace shop_alternate

/// How a path passes `CheckTangentPath`.
enum class PathCheck : int {
    Fails = 0,
    Smooth = 1,
    /// Straight corners, but only at the first or the last inner vertex.
    EndCorners = 2,
};

/// Every inner vertex of a path: two arcs may not meet, an arc must meet a straight segment along its
/// tangent within 7 degrees, and two straight segments may meet only at the first or last inner vertex.
PathCheck CheckTangentPath(PointSpan points, BulgeSpan bulges);

class UcMRebarTag;

// The marks that the ends of a polygon's spans carry in z.
/// A normal end, on the outline.
inline constexpr int kSpanEndOnOutline = 0;
/// Neither on the outline nor at an opening.
inline constexpr int kSpanEndInside = 1;
/// At an opening.
constexpr int GetOpeningEndMark(int openingEndMode)
{
    return openingEndMode + 1;
}

/// The layer that marks a closed polyline as an opening of the region around it.
inline const QString kOpeningLayer = QStringLiteral("LkOpen");
/// Puts the polylines that the user picks on the openings' layer, in red; false when none was picked.
bool MarkOpeningPolylines(UcCadLink& link, const QString& prompt);
/// Adds the closed polylines on the openings' layer that cross the window, each once, divided so that no
/// two points lie further apart than 100 along them; answers how many.
int ReadOpeningPolylines(UcCadLink& link, const UcPoint& min, const UcPoint& max, UcPolySet& set);

/// `arrowMode` that puts the tag to the right of a single arrow.
inline constexpr int kArrowLeftOfTag = 11;

class VyShopRect : public VyShopData {
public:
    /// The number of `rows`.
    static constexpr int kRowCount = 100;
    /// `tagOffsetFactor` of a new object, in text heights.
    static constexpr double kDefaultTagOffsetFactor = 1.25;

    /// Fixed tag point, when `tagPos` is 5 and it is not the origin.
    UcPoint tagBase;
    /// What the tags along the bars keep clear of, such as the marks of the plan that the bars are drawn
    /// over: a tag that would cover one moves along its bars.
    std::vector<Extents> keepClear;
    /// From the bars, in text heights; 0 or less takes the drawing environment's.
    double tagOffsetFactor = kDefaultTagOffsetFactor;
    int tagGroup = shop_tag_group::kOneGroup;
    int alternate = shop_alternate::kOff;
    /// "부근 = 주근": the second layer also gets a bar on the last side face.
    int secondLikeMain = 0;
    UcBarSize secondSize{0, 0};
    int secondLap = kShopNotSet;
    VyShopEndBar endBarStart;
    VyShopEndBar endBarEnd;
    /// Splits the spans into pieces and draws them; its maker holds the drawing.
    QoMultiRebar bars;
    /// Polyline 0 is the outline of a polygon region or the path of a path region; the others are openings
    /// when `openingsOn` is set.
    UcPolySet boundary;
    /// The companions of a path region's polylines, or the two-point lines of a sump pit.
    UcPolySet guideLines;
    /// For a path region, two path lengths (from, to) for each piece.
    UcArrayTemplate<double> pieceRanges;
    /// The inner arc of an arc region.
    UcPoint arcStart;
    UcPoint arcEnd;
    double arcBulge = 0;
    /// Used for the point-in-region tests when it has triangles.
    UcTriface outlineTriangles;
    /// The bar axis of a rectangle: the middles of its start and finish edges.
    UcPoint axisStart;
    UcPoint axisEnd;
    /// The corners left and right of the axis, seen from its start.
    UcPoint startLeft;
    UcPoint endLeft;
    UcPoint startRight;
    UcPoint endRight;
    /// Distances from `axisStart` at which bent bars are bent.
    UcArrayTemplate<double> bendPositions;
    /// Tags of kind 2 instead of 1.
    int tagKind2 = 0;
    int regionMode = shop_region::kPlain;
    /// The tags of the drawn groups being edited; more than one is a multiple selection.
    UcEntPtrArray selection;
    /// One for each of `selection`, in its order.
    VyShopLineDataArray lineGroups;
    /// The last drawing entity before this object first drew.
    UcEntId drawnHandle;
    /// What a redraw read back from the drawing.
    UcEntList drawnEnts;
    /// The first flag of the tag layout of a redraw; cleared when a setting moves the tags.
    int tagLayoutOption = 1;
    /// 0: a restored tag layout forgets its text positions.
    int keepTagPositions = 1;
    /// A redraw restores the previous tag layout.
    int restoreTags = 1;
    /// The bar count of a row that holds a single span.
    int rowCountOverride = 0;
    /// The spans of the current polygon scan; empty between draws.
    std::array<VyShopRectRow, kRowCount> rows;
    /// Where `Redraw` reads and draws; without one it draws nothing.
    UcCadLink* link = nullptr;

    /// With the defaults of a new drawing.
    VyShopRect();
    VyShopRect(const VyShopRect&) = delete;
    VyShopRect& operator=(const VyShopRect&) = delete;
    virtual ~VyShopRect();

    // The slots, which the mat dialog's object replaces in part.
    /// After the rows of a polygon region were laid and drawn.
    virtual void AfterLayRegion();
    /// Polyline 0 of `boundary` without its bulges; true when it is closed and has more than three points.
    virtual bool GetBoundary(PointList& points) const;
    /// Moves the ends of a span at the openings and the outline, and marks them in z.
    virtual bool AdjustSpanEnds(UcPoint& start, UcPoint& end);
    /// Sets `bars` up from the preset part and lays the bars of one span.
    virtual void LayBar(UcPoint& start, UcPoint& end);
    /// Recomputes the projecting, lap, hook and neck-anchor lengths. `edit`, the record of a selection,
    /// overrides them where it holds a value.
    virtual void UpdateEndLengths(bool reset, const VyShopData* edit = nullptr);

    /// Every default of a new drawing, with the current building's bar and lap-split value.
    void SetDefaults();

    // Lengths.
    /// Both end bends and the opening hook become the main-bar hook of the diameter, which is returned.
    int UpdateHookLengths();
    /// `which`: 0 both ends, -1 the start, 1 the finish.
    void UpdateNeckLengths(int which);
    void UpdateSecondLap();
    VyShopEndOverrides GetEndOverrides() const;
    void SetEndOverrides(const VyShopEndOverrides& overrides);
    /// `atFinish` sets `endBarEnd`, else `endBarStart`.
    void SetEndBar(bool atFinish, const VyShopEndBar& bar);

    // Queries.
    bool HasStartBend() const;
    bool HasEndBend() const;
    /// None where the end is bent.
    int GetStartCoupler() const;
    int GetEndCoupler() const;
    /// The region's start corners lie apart.
    bool HasWidth() const;
    bool IsArcRegion() const;
    bool IsPolygonBySpacing() const;
    bool IsPolygonByCount() const;
    /// Given by its corner points.
    bool IsPlainRegion() const;
    bool CountBoundaryHasArcs() const;
    bool HasPathWithEndCorner() const;
    /// Of a bar `span` long with its end bends, as the multi-bar divides it.
    int CountLaps(double span) const;
    double GetTagOffsetFactor() const;

    // Regions. Each leaves the object ready and draws it.
    void SetRegionFromAxis(const UcPoint& start, const UcPoint& end, const UcPoint& rightSide,
                           const UcPoint& leftSide);
    /// Two curves along the bars; `bendDistances`, ascending, along them.
    void SetRegionFromCurves(const std::array<UcCurve, 2>& sides, double shift,
                             std::span<const double> bendDistances, bool sideLines);
    /// Two curves across the bars.
    void SetRegionFromEdges(const std::array<UcCurve, 2>& edges, double shift);
    /// False, and nothing changed, for a path that fails `CheckTangentPath`.
    bool SetPolygonPath(PointSpan points, BulgeSpan bulges, int count, int places, int drawMode);
    /// The three sets are the caller's again afterwards.
    void SetPolygonSets(UcPolySet& outline, UcPolySet& guides, UcArrayTemplate<double>& ranges, int count,
                        int places);
    void SetBendPositions(PointSpan points);
    /// Turns an axis that reads backwards round, with its start and finish values; false when it did not.
    bool NormalizeDirection(bool toggleFace);

    // Drawing.
    /// Lays and draws the region by its kind into the maker of `bars`; mode 0 is a preview.
    void Draw(int mode);
    /// Draws again in place of the previous drawing, keeping its tag layout.
    void Redraw(int mode, bool sendEnvironment);
    /// Reads the entities after `drawnHandle` into `drawnEnts`; false without one.
    bool ReadDrawnGroup();

    // The record of a drawing, and the drawn groups being edited.
    /// Stores the object's settings as the marker's "ShopRect"; nothing for null.
    void WriteToEntity(UcEnt* marker) const;
    /// The marker's record, whole or not at all; the widths are those of the sides from the axis.
    bool ReadFromEntity(const UcEnt* marker, double* rightWidth = nullptr, double* leftWidth = nullptr);
    /// Rebuilds the object from one drawn group whose marker paths are read. False, and the object as it
    /// was, for a group that is no area drawing of a straight or polyline path.
    bool LoadGroup(const UcEnt* tag, VyShopLineData* group, UcPoint* start = nullptr, UcPoint* end = nullptr);
    /// Takes the area groups of the picked tags for editing; the other entities are dropped, and `picked`
    /// ends empty. With several groups the preset part holds their merge.
    bool TakeSelection(UcEntPtrArray& picked, bool highlight);
    /// Changes the edit for one group from that group's own values, before the group takes it.
    using GroupEditAdjust = std::function<void(VyShopData& edit, const VyShopData& own)>;
    /// Mode 0 gives the groups back as they were, 1 draws each again with the edit; the handles of the old
    /// groups go to `handles`, for the caller to erase (`EntSet::Groups`) once the new drawing stands. One
    /// group alone is drawn again as it stands in the object, without `adjust`.
    void ApplyToGroups(int mode, UcArrayTemplate<UcEntId>* handles, const GroupEditAdjust& adjust = {});
    /// With one edited group, its marker is out of sight while it is edited.
    void HideGroupMarker();
    /// Draws one drawn group again from its record into `out`; false when it is no area group or its path
    /// has fewer than two points.
    bool RebuildGroup(const UcEntList& group, UcEntList& out);

    // Joining two drawings that continue one another.
    /// The region as the join sees it.
    AreaOutline GetJoinOutline() const;
    /// Loads the drawing of `tag`, group `group` of `list`, and answers its outline.
    bool LoadListGroup(const UcEntList& list, const UcEnt& tag, int group, AreaOutline& outline);
    /// Tries the groups of two tags of `list`, or joins them into the maker of `bars`.
    bool JoinPair(const UcEntList& list, const UcEnt& a, const UcEnt& b, double tolerance, AreaJoinMode mode);
    /// The same for two drawings already loaded: their preset parts and outlines, `b` the one loaded last.
    bool JoinLoaded(VyShopData a, const AreaOutline& outlineA, VyShopData b, const AreaOutline& outlineB,
                    double tolerance, AreaJoinMode mode);
    /// The finish of the first region meets the start of the second.
    static bool IsEndToStart(const VyShopData& first, const VyShopData& second,
                             const AreaOutline& firstOutline, const AreaOutline& secondOutline,
                             double tolerance);
    /// Draws the join of `first` and `second`, or only tells whether they join in test mode.
    bool JoinRegions(const VyShopData& first, const VyShopData& second, const AreaOutline& firstOutline,
                     const AreaOutline& secondOutline, bool swapped, double tolerance, bool test);
    /// `side` -1 takes the source's start settings, 1 its finish settings.
    void CopyEndSettings(const VyShopData& source, int side);
    /// One bar of `source` along p0-p1.
    void DrawFaceBar(const VyShopData& source, const UcPoint& p0, const UcPoint& p1);

    // The settings files of the area kinds and of the alternate arrangement.
    bool WriteSettings(const QString& path, const QString& header) const;
    /// False, and the object as it was, for a missing or damaged file or another header; false also when
    /// the preset read still lacks a value.
    bool ReadSettings(const QString& path, const QString& header);
    bool ReadSettings(ArchiveReader& archive, const QString& header);
    /// `name` in the current building's cfg folder.
    bool WriteTwinSettings(const QString& name) const;
    bool ReadTwinSettings(const QString& name);
    bool ReadTwinSettings(ArchiveReader& archive);

    // Laying a rectangle.
    /// The width and spacing of the region, or its count, for the bars across.
    void SetBarSpan();
    /// `lapDims` -1 takes `showLapDim`. With `withTags` the bars are tagged, in two halves for staggered
    /// laps.
    void DrawSpan(const UcPoint& start, const UcPoint& end, bool lay, bool withTags, int lapDims,
                  bool replaceTags);
    /// Every bar of the region on a line of its own.
    void DrawFull();
    /// One layer of an alternate arrangement, at twice the spacing beside the span.
    void DrawAlternate(const UcPoint& start, const UcPoint& end, bool replaceTags);
    /// A span already laid, whose count is known, as merged rows draw it.
    void DrawCounted(const UcPoint& start, const UcPoint& end);
    /// The extra bar of `endBarEnd`, or of `endBarStart`.
    void AddEndBar(bool atFinish);

    // Output.
    void DrawTags(const UcPoint& start, const UcPoint& end, bool replaceTags, bool secondHalf);
    /// Of `piece`, or of all the pieces for null.
    void DrawBarTag(const UcShopRebar* piece, const UcPoint& start, const UcPoint& end, bool replaceTags,
                    bool secondHalf);
    /// Moves the tag along its tag line to `tagPos`, and on along it clear of `keepClear`; with `leaders` a
    /// single arrow left of the tag follows, and a single arrow that would cross the tag stands clear of it.
    void PlaceTagLeaders(const UcPoint& lineStart, const UcPoint& lineEnd, UcMRebarTag& tag, bool reversed,
                         bool leaders);
    /// How far the placed tag moves along its line to cover none of `keepClear`: staying over the line
    /// where it can.
    UcPoint GetTagMoveClear(const UcPoint& lineStart, const UcPoint& lineEnd, UcMRebarTag& tag,
                                const UcEnt& ref) const;
    /// From where to where the extent arrows stand along the direction from `from`; none without arrows.
    std::optional<std::pair<double, double>> GetArrowRange(const UcPoint& from, double direction);
    /// Moves the extent arrows along the line so that they cross it at `arrowAt`.
    void MoveArrows(const UcPoint& lineStart, const UcPoint& lineEnd, const UcPoint& arrowAt);
    void DrawVirtualLines();

    // Openings.
    /// Reads the openings inside the outline's extents into `boundary` after the outline.
    void LoadOpenings();
    /// The free function's, through the area's link; 0 without one.
    int ReadOpeningPolylines(const UcPoint& min, const UcPoint& max, UcPolySet& set) const;
    enum class RegionPlace : int { Outside = 0, Inside = 1, InOpening = 2 };
    /// The index of the opening (polyline of `boundary`) that holds the point, negated when the point lies
    /// on its edge; 0 for none or without openings.
    int FindOpening(const UcPoint& point, double tolerance) const;
    RegionPlace LocatePoint(const UcPoint& point) const;
    /// A segment of the outline passes within `tolerance` of the point.
    bool IsOnOutline(const UcPoint& point, double tolerance) const;

    // Polygons and arc bands, laid in rows of spans.
    /// A polygon by spacing, or any polygon with openings.
    void LayPolygon();
    void LayArcRegion();
    /// A span of row `row`; from `kRowCount` on it is drawn at once as a counted set. `outline` and `reach`
    /// clip the virtual lines of a merged row.
    void AddSpan(int row, UcPoint& start, UcPoint& end, PointSpan outline, double reach);
    void FlushRow(int row, PointSpan outline, double reach);
    void FlushAllRows(PointSpan outline, double reach);
    /// -1 clears all.
    void ClearRows(int row);
    /// Of the row's first span; 0 for an empty row.
    int GetRowPieceCount(int row) const;
    int GetLongestRowSpan(int row) const;
    static void AddRowSpan(VyShopRectRow& row, const QoMultiRebar& laid, const UcPoint& start,
                           const UcPoint& end);
    /// The parts, in pairs, of the line lengthened by `extend` that lie in the region and outside its
    /// openings.
    void ClipLine(PointList& out, const UcPoint& from, const UcPoint& to, double extend, PointSpan outline);

    // Paths laid by count.
    /// Every polyline of `boundary` is the path of one bar, but a tag line, which the bars of all share.
    void DrawPolylinesByCount();
    void DrawPathBar(PointSpan path, BulgeSpan bulges);
    /// With two path lengths for each piece. Answers 0, or twice the number of pieces when the ranges do not
    /// fit, and then draws nothing.
    int DrawPathPieces(PointSpan path, BulgeSpan bulges, std::span<const double> ranges);
    void DrawRegionTag(UcMRebarTag& tag, PointSpan path, BulgeSpan bulges);
    /// The end legs of the piece, before the path's first point and after its last.
    void AddNeckBends(const UcShopRebar& piece, PointList& points, BulgeList& bulges) const;
    /// The neck anchor at an end (-1 the start, 1 the finish) of a path of one piece: `legs` is drawn beside
    /// the path, and the piece's leg there becomes a bar of its own.
    void AddNeckAnchor(UcShopRebar& piece, PointList& points, PointList& legs, int end, double width);

protected:
    /// The end lengths of one span, and whether they are neck anchors.
    struct SpanEnds {
        int start = 0;
        int end = 0;
        double startAngle = 0;
        double endAngle = 0;
        bool startNeck = false;
        bool endNeck = false;
    };

    /// A length with the development and lap codes resolved.
    int ResolveLength(int length) const;
    /// The drawing mode is kept in the bars' colour: a preview draws in the maker's.
    bool IsPreview() const;

private:
    /// After an edit of several groups: the end lengths again where the edit changed what they follow.
    void RecomputeEditedLengths(const VyShopData& own, const VyShopData& edit);
    void DrawGroupAgain(VyShopLineData& group, const VyShopData& own, bool reversed);
    void ConfigureBars();
    SpanEnds GetSpanEnds(const UcPoint& start, const UcPoint& end) const;
    void MoveSpanEnds(UcPoint& start, UcPoint& end);
    void LaySpan(const UcPoint& start, const UcPoint& end, const SpanEnds& ends);
    void SetEndCouplers();
    bool DropShortNecks(SpanEnds& ends);
    void CentrePieces(const UcPoint& start, const UcPoint& end, const SpanEnds& ends);
    void DrawStaggeredTags(const UcPoint& start, const UcPoint& end, bool replaceTags);
    void MoveTagsToDiameterLayers();
    void WriteSpanMarker();
    void MarkDrawnGroup();
    void DrawArrows(const UcPoint& start, const UcPoint& end);
    void PrepareTagPieces();
    void DrawPreviewSpan(const UcPoint& start, const UcPoint& end);
    void PlaceRowBar(const VyShopRectRow& spans, PointSpan outline, double reach);
    void DrawRowBar();
    void MarkArcRow(const VyShopRectRow& spans, int representative);
    void DrawCouplerMark(const UcPoint& joint, double angle, double jog, int color);
    void FillPathTag(UcMRebarTag& tag, PointSpan path, BulgeSpan bulges, double x0) const;
    void DrawPathTag(PointSpan path, BulgeSpan bulges, double x0);
    void DrawCommonTag();

    /// The first entity of the bar set being drawn.
    int groupStart_ = 0;
    /// While a polygon is laid, so that each end of a span looks only at the openings and triangles near it.
    struct RegionIndex {
        BoxIndex openings;
        BoxIndex triangles;
        bool built = false;
    };
    void BuildRegionIndex();
    /// The openings, by their index in `boundary`, whose boxes come within the tolerance of the box.
    std::vector<int> FindOpeningsNear(const Extents& box, double tolerance) const;
    bool IsInOutlineTriangles(const UcPoint& point) const;
    RegionIndex regionIndex_;
    /// The bars of a set of paths that share one tag, while the paths are drawn.
    UcRebarArray commonTagBars_;
};

/// Draws the area groups of the picked tags again with their own values and `tagShape` as given, into
/// `out`; the handles of the old groups go to `handles`. False when none was an area group.
bool RedrawAreaGroups(UcCadLink& link, UcEntList& out, UcEntPtrArray& picked, int tagShape,
                      UcArrayTemplate<UcEntId>* handles);

/// The preset of a new arrangement: the head 1, 2, 0, 1, the building's area cover on all four sides, and
/// its lengths.
VyShopData MakeDefaultPreset();

} // namespace kestrane
