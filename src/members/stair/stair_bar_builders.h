/// The builders that turn a few points of a cut's outline into one stair bar each, appended to a bar
/// group; they read the settings of the stair rebar object and the layer that its generator works on.
/// Millimetres, in the plane of the cut.
#pragma once

#include "members/stair/stair_bar.h"
#include "members/stair/stair_outline.h"

namespace kestrane {

class RbStair;

class StairBarBuilders {
public:
    StairBarBuilders(const RbStair& rebar, StairBarGroup& group);

    void AddStraightBar(const UcPoint& p, const UcPoint& q, double dy, int kind);
    void AddStartHookedBar(const UcPoint& p, const UcPoint& q, double dy, int wall, int kind);
    void AddEndHookedBar(const UcPoint& p, const UcPoint& q, double dy, int wall, int kind);
    /// Answers the end of the run.
    UcPoint AddStartHookedRun(const UcPoint& p, double dx, double dy, int wall, int kind);
    /// Answers the start of the run.
    UcPoint AddEndHookedRun(const UcPoint& q, double dx, double dy, int wall, int kind);

    // Flight bars, from the corner points of the outline, `offset` into the concrete.

    void AddFlightStartBar(const UcPoint& p, const UcPoint& q, const UcPoint& r, double offset, int wall,
                           int kind);
    void AddFlightEndBar(const UcPoint& p, const UcPoint& q, const UcPoint& r, double offset, int wall,
                         int kind);
    void AddFlightLapEndBar(const UcPoint& p, const UcPoint& q, const UcPoint& r, double offset, int kind);
    void AddFlightHookedLapBar(const UcPoint& p, const UcPoint& q, const UcPoint& r, double offset, int kind);

    /// A cranked bar at the step above `base`; with an outline a kind-2 bar whose long leg leaves the
    /// concrete becomes kind 3 with its legs swapped.
    void AddStepBar(UcPoint p, UcPoint q, const UcPoint& base, double dx, double dy, int dir,
                    const CutOutline* outline, int kind);
    void AddStepBarPair(const CutOutline& outline, double dy, int b, int i, int j, int k);
    void AddLandingTopBar(const CutOutline& outline, int i, int b, int c, double cover, int wall, int kind);
    void AddLandingBottomBars(const CutOutline& outline, double cover, int i, int j,
                              std::optional<OutlineEdge> skip, int startWall, int endWall);

    /// Copies the bars that are not step bars into `top`, raised into the top layer.
    static void CopyBarsToTop(const StairBarGroup& bars, StairBarGroup& top, double thickness);
    /// A negative kind turns positive in place; any other bar moves up by the thickness less twice the
    /// cover.
    static void OffsetBar(StairBar& bar, double thickness, double cover);

private:
    void Add(PointList points, int kind);
    /// The hook below a point at the wall, when it has one.
    void AddHookBelow(PointList& points, const UcPoint& at, int wall, bool atStart) const;
    double Embedment(int wall) const;

    const RbStair& rebar_;
    StairBarGroup& group_;
};

} // namespace kestrane
