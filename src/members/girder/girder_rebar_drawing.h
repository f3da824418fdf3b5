/// The rebar drawing of a continuous girder: a row of sections, a plan strip with the span dimensions, an
/// exploded plan row of every bar group that has bars, a row of stirrups, and guide lines at joints and
/// level changes. Every row shows the girder in plan, stations from left to right, its width exaggerated in
/// the bar rows. Drawing units are millimetres of the girder; paper sizes are multiplied by the scale.
#pragma once

#include "cadlink/ent_make.h"
#include "members/girder/girder_bars.h"
#include "tags/tag_xdata.h"

#include <functional>

namespace kestrane {

class RbGirder;
class UcCadLink;
class UcMRebarTag;

/// Row codes of `DrawRow`: the plan strip, the bar groups from 20 to 26, and the stirrups.
inline constexpr int kPlanStripRow = -1;
inline constexpr int kFirstBarRow = 20;
inline constexpr int kSideBarDrawRow = kFirstBarRow + kSideBarRow;
inline constexpr int kStirrupRow = -8;

/// `GirderRebarDrawing::windowMode`: none, or a window whose sign says which of its ends cuts.
inline constexpr int kNoWindow = 0;
inline constexpr int kWindow = 9;

/// A tag placed in the current row.
struct PlacedTag {
    UcPoint lower;
    UcPoint upper;
    UcPoint textPoint;
};

class GirderRebarDrawing {
public:
    /// The girder must outlive it.
    explicit GirderRebarDrawing(RbGirder& girder);

    /// Receives the drawing; its scale is the drawing's.
    QoEntMake maker;
    /// Where the drawing was started; windows measure stations from its x.
    UcPoint origin;
    /// For the girder's number circle on a sheet.
    UcPoint numberPoint;
    /// Of the bar rows of the first pour part drawn, for the following ones.
    UcArrayTemplate<UcPoint> keptLevels;
    int windowMode = kNoWindow;
    double windowStart = 0;
    double windowEnd = 0;
    double planSpread = 2;
    double rowGap = 40;
    /// Whether the tags show the member name.
    bool showMemberNames = true;
    /// Of identical girders, which multiplies every quantity.
    int identicalCount = 1;
    /// Asked between rows; true ends the drawing with what is drawn.
    std::function<bool()> cancelled;
    /// What could not be drawn, for the user.
    QStringList problems;


    /// From `at`, which ends at the bottom of the stirrup row. A pour part of `kAllPourSegments` is all.
    void Draw(UcPoint& at, double scale, int pourSegment, bool withSections);
    /// Draws at the origin and clears again; answers the height, `size` the width, height and a margin.
    double Measure(double scale, int pourSegment, UcPoint& size);
    /// The window of the pour part that ends at that support; -1 clears it.
    void SetPartWindow(int support);
    double GetWindowStation(int which) const;
    bool WindowTouches(double a, double b) const;
    /// Cut at the window.
    void AddClippedPolyline(PointSpan points);

    /// Answers the lowest upper face of the row, or the lowest lower face of the stirrup row.
    double DrawRow(UcPoint& at, int code, bool firstOfSet, bool scaleWidths, bool outlineOnly);
    void DrawSectionRow(UcPoint& at, double scale);
    void DrawRowTitle(const UcPoint& corner, const QString& text, int lapLength);
    void ApplyCountTextRatio();
    /// Below what was drawn from entity `first` on.
    void PlaceBelowEntities(UcPoint& at, int first, bool extraGap);

    // The bars of a group row and their tags.
    void DrawGroupBars(const UcPoint& at, int code, int pourSegment);
    /// The bar colours, in turn.
    std::array<int, 4> GetBarColors() const;
    // The stirrups and their tags.
    void DrawStirrups(const UcPoint& at);

private:
    struct RowFrame;

    double GetDimFactor() const;
    bool SpanMeetsWindow(int span) const;
    bool IsInWindow(double x) const;
    void DrawStrip(UcPoint& at, int code, bool scaleWidths, bool outlineOnly, RowFrame& frame);
    void DrawSpanDimensions(const RowFrame& frame, double d1, double d2);
    void DrawStirrupDimensions(const RowFrame& frame, double d1, double d2);
    void DrawCountLabels(const RowFrame& frame, int group, bool firstOfSet, double d1, double d2);
    void DrawGuideLines(const UcPoint& at, int pourSegment, double top, double bottom);

    void DrawRun(const UcPoint& at, GirderBarRun& run, int overlap, int color);
    /// Draws the pieces of one bar on the line at `y`; answers the flat segment that its tag points to.
    LineSegment MakeRunPiece(QoMultiRebar& bar, double y, std::optional<double> level, int overlap,
                             int color);
    int GetRunOverlap(int i, int j) const;
    UcPoint AvoidTagColumns(const UcPoint& anchor, const LineSegment& segment) const;
    void DrawRunTag(const UcPoint& at, GirderBarRun& run, std::optional<double> level, PointList anchors);
    /// Before the tag is made: its text goes under the last earlier tag whose box meets its own.
    void LowerTagBelowOverlap(PlacedTag& box, double textHeight) const;
    /// After it is made: it moves left of a tag in its column, or its text goes under the first other one
    /// that it meets, the leader following it.
    void ResolveTagOverlap(UcMRebarTag& tag, PointList anchors, PlacedTag& box, double textHeight) const;
    /// The stirrups of the row at `at`, clipped to the pour part: the row's dimensions and its stirrup lines
    /// are drawn from the same set, which is built once a drawing.
    const UcPolySet& GetStirrupLines(const UcPoint& at);
    void DrawSpanStirrups(int span, const UcPoint& at, const UcPolySet& stirrups);
    /// The items of one stirrup's set, counted once more into its zone's list. On a stepped span the
    /// stirrups and ties take the stirrup's own height, from `bottom` to `top`.
    void AddZoneStirrupItems(UcArrayTemplate<UcRebar>& zone, UcArrayTemplate<UcRebar> items, bool stepped,
                             const UcPoint& bottom, const UcPoint& top) const;
    /// The width-fixing bars, counted over the length of their zones, or of the span for one arrangement.
    void MergeZoneStirrups(int span, std::array<UcArrayTemplate<UcRebar>, 3>& zones,
                           const std::array<int, 3>& spacings, const std::array<int, 3>& counts) const;
    /// Cap bars once a span, the others by their zone's stirrups; each fitted to its shape.
    void CountZoneItems(int span, std::array<UcArrayTemplate<UcRebar>, 3>& zones,
                        const std::array<int, 3>& counts, std::span<const double> positions) const;
    void DrawStirrupTag(double start, double lower, const PointList& pairs,
                        std::span<UcRebar> items, int total);
    /// A set of special stirrups becomes one scheduled item of a set shape.
    void SetStirrupShape(int span, UcRebar& bar, const std::array<int, 3>& counts,
                         const std::array<int, 3>& spacings, const PointList& pairs);

    RbGirder& girder_;
    GirderBarGenerator generator_;
    int pourSegment_ = kAllPourSegments;
    std::vector<PlacedTag> placedTags_;
    std::optional<UcPoint> stirrupsAt_;
    UcPolySet stirrups_;
};

/// Lets the user place the drawing of one pour part, and draws it with its tags into the host. False when
/// the user cancels or the host refuses; `problems` receives what could not be drawn.
bool DrawGirderRebarAtPoint(UcCadLink& link, RbGirder& girder, int pourSegment,
                            QStringList* problems = nullptr);

} // namespace kestrane
