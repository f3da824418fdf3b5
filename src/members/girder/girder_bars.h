/// The generation of a continuous girder's main bars and side bars, one bar group at a time: where every bar
/// starts and stops, which bars pass a support as one, how they are gathered into runs, staggered and ended,
/// and the shape of each run as a multi-bar. Stations and lengths are millimetres.
#pragma once

#include "geometry/poly_set.h"
#include "members/girder/construction_joints.h"
#include "members/girder/end_anchorage.h"
#include "members/girder/girder_bar_run.h"
#include "members/girder/row_layout.h"

#include <QStringList>

namespace kestrane {

class RbGirder;

/// The groups are the `GirderRow`s and `kSideBarRow`. Modes of `GenerateBarGroup`: below 10 the previews;
/// this plus the group draws each run once in elevation, the other each bar on its own line in plan.
inline constexpr int kElevationBarsMode = 10;
inline constexpr int kPlanBarsMode = 20;

/// What a step of the girder's level looks like to the bars of a group.
using GirderStepArray = UcArrayTemplate<GirderStep>;
/// The first step within `tolerance` of the station; -1 when none.
int FindStepAt(const GirderStepArray& steps, double station, double tolerance);

/// How a run ends, as `ResolveRunEnds` finds it.
struct RunEnds {
    double start = 0;
    double end = 0;
    BarEnd left;
    BarEnd right;
    /// The step codes there, when a step ends the bar.
    QString leftCode;
    QString rightCode;
    /// The end stops straight in a support.
    bool leftStraight = false;
    bool rightStraight = false;
};

/// Position codes of stations: 0 the girder's start and beyond its end, span + 1 inside a span,
/// -(101 + i) the near face of the support after span i, 101 + i its far face, 300 + i inside it.
int GetPositionCode(const RbGirderSpanList& spans, double station);

class GirderBarGenerator {
public:
    /// The girder must outlive it.
    explicit GirderBarGenerator(RbGirder& girder);

    /// The pour segment whose bars are made, or `kAllPourSegments`.
    int pourSegment = kAllPourSegments;
    /// The option pages' preview: no bars are joined at supports.
    bool preview = false;
    /// Between the levels of runs in the elevation, and between lapping pieces.
    double rowGap = 40;
    /// The lateral scale of bars drawn each on its own line.
    double planSpread = 2;

    /// Of the last group built.
    GirderBarRunArray runs;
    GirderStepArray steps;
    int GetGroup() const { return group_; }
    int GetRunCounter() const { return runCounter_; }
    /// The runs of groups 0, 5 and 6 count from 0; the others go on from the group before.
    void SetRunCounter(int value) { runCounter_ = value; }

    /// Builds the group and draws it into `out`, whose count it answers. A failure is answered in `error`
    /// with what was drawn so far.
    int GenerateBarGroup(const UcPoint& origin, int mode, UcPolySet& out, QString* error = nullptr);
    /// The steps, then the runs with their multi-bars, without their shapes.
    void BuildGroup(int group);
    void BuildSteps(int group);
    void BuildBarRuns(int group);
    void CreateRunBars(bool reset);

    /// With `columnEdge`, only the straight ends in supports are flagged, construction joints left aside.
    RunEnds ResolveRunEnds(GirderBarRun& run, bool columnEdge = false) const;
    double GetRunStart(GirderBarRun& run) const { return ResolveRunEnds(run).start; }
    /// Builds the run's multi-bar between `from` and `to`, which become the bar's end points. Answers its
    /// start station.
    double BuildRunShape(GirderBarRun& run, UcPoint& from, UcPoint& to);

    /// The run's pieces in elevation, at their levels: one polyline each.
    void PlaceRunPolylines(const GirderBarRun& run, const UcPoint& origin, UcPolySet& drawn,
                           UcPolySet& pieces) const;

    GirderBarKind GetBarKind() const { return GetRowBarKind(group_); }
    bool IsSideGroup() const { return group_ >= kSideBarRow; }
    /// The stations at which the members of the chain end.
    UcArrayTemplate<double> GetMemberEnds() const;

private:
    // Placing the bars of a layer.
    void PlaceLayer(const UcArrayTemplate<int>& counts, int layer);
    void PlaceLayerBars(int firstThird, int lastThird, int count, int layer);
    void TraceBarSegment(int span, int lastSpan, int firstThird, int lastThird, double lateral, int count,
                         bool corner);
    void AddSegmentToRuns(double start, double end, double lateral);
    bool JoinSegmentRight(double start, double end, double lateral);
    bool JoinSegmentLeft(double start, double end, double lateral);
    bool CanJoinAtSupport(double station, GirderSide side, std::optional<double> lateral) const;
    bool JoinRunsAtSupport(int a, int b, GirderBarRunArray& joined);
    void JoinAtSupports();
    void Rebucket();
    int GetSegmentCutCode(double start, double end, double lateral) const;
    void StaggerSplices();
    void SplitAtColumnEdges();
    void SetUpMultiBar(GirderBarRun& run) const;

    // Ends and shapes.
    RbGirderEndAnchorage GetInteriorBlock(double station) const;
    JunctionCondition GetCondition(int supportSpan, GirderSide side) const;
    bool IsInBand(int supportSpan, double lateral) const;
    QString GetStepCodeAt(double station) const;
    void ResolveLeftEnd(GirderBarRun& run, bool columnEdge, RunEnds& ends) const;
    void ResolveRightEnd(GirderBarRun& run, bool columnEdge, RunEnds& ends) const;
    void ApplyCranks(GirderBarRun& run, const RunEnds& ends);
    void MergePieces(GirderBarRun& run, int piecesBefore);
    void SetBackRow(GirderBarRun& run) const;
    void SetCouplers(GirderBarRun& run, const RunEnds& ends);

    double GetThirdStart(int span, int third, bool forEnd) const;
    double GetCutoff(int span, GirderSide side, bool swapped) const;
    int GetOrderLength(int span) const;

    RbGirder& girder_;
    int group_ = 0;
    int runCounter_ = 0;
    std::optional<GirderRowLayout> layout_;
};

} // namespace kestrane
