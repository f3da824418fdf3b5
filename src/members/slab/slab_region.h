/// One panel of a four-edge slab: its outline between the supports, the mark of its slab type, the direction
/// of its long span, its level and its cut-off rectangle, where the support bars end. Millimetres and
/// radians.
#pragma once

#include "geometry/dbl_line.h"
#include "records/ent_id.h"

#include <QString>

#include <array>

namespace kestrane {

struct MbSlabType;
struct SlabLetterRow;
class TypedReader;
class UcEntList;
class UcTypedBuffer;
struct UcEnt;

/// What `CSlabRegion::innerRect` holds.
enum class SlabInnerKind : int {
    None = 0,
    CutoffRect = 1,
    /// The closed 12-gon that marks a polygon region.
    Marker = 2,
};

/// The entities that stand for a region while the slab window shows it.
enum class SlabRegionEntity : int { Outline = 0, Inner = 1, Mark = 2 };

/// Which faces of two regions must lie level for their bars to run on.
enum class SlabLevelMode : int {
    /// The undersides.
    Bottom = 0,
    /// The top surfaces.
    Top = 1,
};

/// The cut-off values of a slab type or a region: x ratio 1, y ratio 2, z the short-span flag.
using SlabCutoffValues = UcPoint;

class CSlabRegion {
public:
    static constexpr int kRecordVersion = 2;
    /// The record from which `ratios` is stored.
    static constexpr int kRatiosVersion = 2;
    /// How large the direction arrow is drawn.
    static constexpr double kArrowSize = 400;
    /// The radius of the marker of a polygon region.
    static constexpr double kMarkerRadius = 600;
    /// The longest step of a polygon side that `Rectangularize` walks over.
    static constexpr double kLargestStep = 300;
    /// What `GetRatios` leaves where the regions differ.
    static constexpr double kDiffers = -999;

    CSlabRegion() = default;

    /// Rectangle form: the faces are two opposite sides running the same way. Polygon form: the first face
    /// holds the closed point list, its ends the first and last vertex; the second face is empty.
    UcDblLine outline;
    QString typeMark;
    /// Of the type's letter in the building's letter table; 0 when the letter is not listed.
    int standardType = 0;
    /// Of the long sides; the short-span bars run across it.
    double mainAngle = 0;
    /// 1 when the outline came in polygon form; it stays 1 after `Rectangularize`.
    int isPolygon = 0;
    SlabInnerKind innerKind = SlabInnerKind::None;
    /// The cut-off rectangle as two faces, or the marker in the first face.
    UcDblLine innerRect;
    /// Of the top surface, above the floor level.
    int levelOffset = 0;
    /// The region's own cut-off values; (0, 0, 0) takes the slab type's.
    SlabCutoffValues ratios;
    std::array<UcEntId, 3> entHandles{};
    /// Selected in the slab window; not stored.
    int marked = 0;

    UcEntId& Handle(SlabRegionEntity which) { return entHandles[static_cast<std::size_t>(which)]; }
    UcEntId GetHandle(SlabRegionEntity which) const { return entHandles[static_cast<std::size_t>(which)]; }

    // Boundary.

    /// Drops coincident neighbours from `points` first. 0, and the region as it was, when they do not close.
    int SetBoundary(PointList& points, double angleTolerance);
    /// Five points whose long sides are parallel become the two faces; a square does not.
    int SetRectangle(PointSpan points, double angleTolerance);
    void Translate(const UcPoint& offset);
    bool IsPolygonOutline() const;
    bool IsRectangle() const { return !IsPolygonOutline(); }

    // Slab type, by mark on the current floor.

    const MbSlabType* FindSlabType() const;
    /// Null for deck slabs and ramps, and without a type.
    const SlabLetterRow* FindStandardRow() const;
    char16_t GetTypeLetter() const;
    int GetThickness() const;
    /// The thickness less the slab cover at both faces.
    int GetBarDepth() const;
    bool IsDeck() const;
    bool IsRamp() const;
    /// Standard type 5 or 9: no cut-off rectangle, no ratios.
    bool IsSpecialType() const;
    /// Not a deck, in rectangle form and not special.
    bool IsPlain() const;
    /// Deck positions 10 to 13 test entries 1 to 4 of the short span, 14 to 17 those of the long span.
    bool HasDeckBar(int position) const;
    bool HasStandardBar(int set, int sign) const;

    // Inner figure.

    bool HasCutoffRect() const;
    bool HasMarker() const;
    bool NeedsArrow() const;
    void BuildInnerFigure(double angleTolerance);
    /// The cut-off rectangle between two supported sides; also sets `mainAngle`.
    bool BuildCutoffFromSides(const UcDblLine& sides);
    /// Answers the new inner kind; 0 for a deck.
    int SetCutoffSides(const UcDblLine& sides, double angleTolerance);
    bool ApplyRatios(const SlabCutoffValues& values, double angleTolerance);
    /// Folds the region's cut-off values into those of a selection, which begin at (0, 0, 0).
    bool GetRatios(SlabCutoffValues& merged) const;
    static UcDblLine MakeCutoffRect(const UcDblLine& sides, const SlabCutoffValues& values);
    bool Rectangularize(double angleTolerance, double largestStep = kLargestStep);
    /// The type's values: ratio 2 and the flag are 0 for standard types 10 and 11.
    std::optional<SlabCutoffValues> GetTypeCutoffValues() const;

    // Geometry.

    /// Closed; a non-zero offset is applied to the whole list.
    PointList GetOutlinePoints(double offset = 0) const;
    /// Of the cut-off rectangle, divided along its arcs as by `DividePolyline`; empty without one.
    PointList GetCutoffOutline(double spacing = UcDblLine::kOutlineSpacing) const;
    /// The centroid of the outline, or the middle of its extents.
    UcPoint GetCenter() const;
    /// 0 outside, 1 inside, 2 on the outline within the tolerance.
    int ContainsPoint(const UcPoint& p, double tolerance) const;
    bool TouchesBox(const UcPoint& corner1, const UcPoint& corner2, double tolerance) const;

    // Lines across the region and its neighbours.

    /// Of the double line moved outward by the distance on every side, its ends too.
    PointList GetOffsetOutline(double distance) const;
    int IsPointInCutoff(const UcPoint& p, double tolerance) const;
    /// Whether an end lies in or on the outline, or the segment crosses it.
    bool TouchesSegment(const UcPoint& a, const UcPoint& b, double tolerance) const;
    /// Whether the boxes meet and the list's centroid or one of its points lies strictly inside.
    bool OverlapsPolygon(PointSpan points, double tolerance) const;
    /// The two crossings of the segment with the outline, the one nearer `a` first; false for any other count.
    bool ClipLine(const UcPoint& a, const UcPoint& b, UcPoint& out1, UcPoint& out2, double tolerance) const;
    /// Through the centre at the angle, as long as the region reaches along it.
    UcCurve GetSpanLineAt(double angle) const;
    /// Along `mainAngle` for the long span, across it for the short one.
    UcCurve GetSpanLine(bool alongMain) const;
    /// The outermost lines along the angle, left one first; with `inner` also those through the cut-off
    /// rectangle between them.
    int GetEdgeLines(double angle, UcCurveArray& out, bool inner) const;
    /// Leaves the outputs as they were unless there are exactly two.
    void GetOuterEdgeLines(double angle, UcCurve& out1, UcCurve& out2) const;
    /// Whether the segment runs right across the region.
    bool IsCrossedBy(const UcPoint& a, const UcPoint& b) const;
    /// Trims the strip to where it overlaps the region.
    void ClipStrip(UcDblLine& strip) const;
    /// The first segment of the other outline that lies along the segment within the gap; -1 for none.
    int FindParallelEdge(PointSpan other, const UcPoint& a, const UcPoint& b, double gap, double angleTolerance,
                         double distanceTolerance) const;
    /// The strip of support between this region and a neighbouring outline; false when they are no
    /// neighbours.
    bool FindSharedEdge(PointSpan other, UcDblLine& out, double gap, double angleTolerance) const;
    /// Whether the bars at the position run on into the other region: 0 no, 1 with the same spacing, and
    /// with `allowMultiple` ±2, ±3 or ±4 where one spacing is that multiple of the other.
    int MatchBars(const CSlabRegion& other, SlabLevelMode level, int position, double direction,
                  bool sameOrientation, bool allowMultiple) const;

    // Drawing.

    /// An open eight-point list: both heads and the shaft along `mainAngle`.
    PointList GetArrowSymbol(double size = kArrowSize) const;
    /// The outline, then the cut-off rectangle, marker or arrow. Answers the index of the outline entity.
    int AddToEntList(UcEntList& list) const;

    void Write(UcTypedBuffer& out) const;
    /// Leaves a failure in the reader.
    void Read(TypedReader& in);
};

/// `mainAngle` as regions keep it: read from left to right, and 0 for a full turn.
double NormalizeRegionAngle(double angle);

} // namespace kestrane
