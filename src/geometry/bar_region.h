/// Lays one layer of parallel bars over a plane region with openings, and groups them into runs. Millimetres
/// and radians.
#pragma once

#include "geometry/bar_run.h"
#include "geometry/dbl_line.h"
#include "geometry/dynamic_box_index.h"

#include <QString>

namespace kestrane {

struct UcBarRegionOptions {
    /// Shorter pieces are not made.
    int minBarLength = 150;
    /// How far the lengths within a run may differ; 0 for any.
    int maxLengthSpread = 2500;
    /// The rest is kept for the caller.
    int callerLength = 200;
    QString name;
    std::array<int, 3> callerValues{1, 0, 0};
};

struct SweptBars {
    /// Line by line from the bottom of the frame, and then any edge bars that are not kept apart.
    UcCurveArray main;
    /// How many of `main` come from the lines.
    int sweptCount = 0;
    UcCurveArray edge;
};

/// Set the outline, add the openings, and build the runs.
class UcBarRegion {
public:
    /// `endExtension` is how far a separate edge bar runs past its edge where it meets no boundary. The least
    /// remainder that earns a last bar comes from the current building.
    UcBarRegion(int spacing, double angle, int cover, int endExtension, UcBarRegionOptions options = {});

    /// Whether edge bars become runs of their own or join the swept bars. Set it before the outline.
    bool separateEdgeBars = true;

    int GetSpacing() const { return spacing_; }
    const UcBarRegionOptions& GetOptions() const { return options_; }
    const UcRegionLoop& GetOutline() const { return outline_; }
    /// The openings that were cut out of the outline.
    std::span<const UcRegionLoop> GetCuts() const { return cuts_; }

    /// With `applyCover` the outline shrinks by the cover all round; without, only the first and last line
    /// keep it.
    void SetOutline(PointSpan points, bool applyCover);
    /// An opening across the edge is cut out of the outline, unless that would divide it. Returns the new
    /// hole, valid until the next opening, or null.
    const UcRegionLoop* AddOpening(PointSpan points, bool edgeBars);
    /// Cut openings count as holes here.
    bool IsOnHoleEdge(const UcPoint& p, double tolerance) const;
    /// Holes come before the outline.
    RegionEdge FindEdgeEnd(const UcPoint& p) const;
    /// The point with x along the bars and y across them.
    UcPoint ToBarAxes(const UcPoint& p) const;

    /// The bottom and the top line between which the bars are laid.
    UcDblLine GetSweepFrame() const;
    SweptBars GenerateBars() const;

    /// Returns the number of runs. Those that merging has emptied stay in the list.
    int BuildRuns(bool merge);
    std::span<const UcBarRun> GetRuns() const { return runs_; }
    void ClearRuns() { runs_.clear(); }
    UcBarRun NewRunWithBar(const UcCurve& bar) const;
    /// False when the bar is too unlike those of the run.
    bool AddBarToRun(UcBarRun& run, const UcCurve& bar) const;

private:
    enum class ClipMode { Sweep, NewEdgeBar, SeparateEdgeBar };

    Extents GetBoxInBarAxes(PointSpan points) const;
    std::vector<int> FindLoopsNear(const DynamicBoxIndex& index, PointSpan points, double tolerance) const;
    PointLocation Locate(const UcPoint& p) const;
    bool IsOnOutlinePoints(const UcPoint& a, const UcPoint& b) const;
    void SweepLines(UcCurveArray& bars, const UcDblLine& frame) const;
    void AddEdgeBars(SweptBars& bars, const UcRegionLoop& loop, const UcDblLine& frame) const;
    void ClipBarLine(UcCurveArray& bars, const UcCurve& line, ClipMode mode) const;
    PointList GetLoopCuts(const UcCurve& line) const;
    PointList GetEdgeBarEnds(const UcCurve& line) const;
    PointList DropTouchingCuts(const PointList& cuts) const;
    PointList DropInnerCuts(const PointList& cuts) const;

    UcBarRegionOptions options_;
    int spacing_;
    double angle_;
    /// 0 once it is built into the outline.
    int cover_;
    int appliedCover_ = 0;
    int endExtension_;
    double minCountGap_;

    UcRegionLoop outline_;
    /// The outline before any opening was cut into it.
    PointList outlinePoints_;
    std::vector<UcRegionLoop> holes_;
    std::vector<UcRegionLoop> cuts_;
    /// In bar axes, where a bar line has a thin box whatever its angle.
    DynamicBoxIndex holeIndex_;
    DynamicBoxIndex cutIndex_;
    std::vector<UcBarRun> runs_;
};

} // namespace kestrane
