/// The levels of a continuous girder, and the steps within and between its spans. Lengths are millimetres,
/// levels from the floor level.
#pragma once

#include "members/girder/span_list.h"

namespace kestrane {

inline constexpr int kHaunchAngle = 45;

/// What the step dialog asks for.
struct RbGirderStepInput {
    /// Without one, `position` is a station.
    std::optional<int> span{};
    int position = 0;
    /// 1 when the girder after the position moves, -1 when that before it does, 0 for no step.
    int side = 0;
    bool top = true;
    bool bottom = true;
    /// From the top step to the bottom step; 0 is the span's depth.
    int offset = 0;
    /// `kHaunchAngle`, or else the bottom step is vertical.
    int angle = 0;
    int height = 0;
    /// The four lengths below are to be computed.
    bool compute = true;
    int topBarLength = 0;
    int bottomBarLength = 0;
    int topExtension = 0;
    int bottomExtension = 0;
};

/// In the girder's elevation: the station in x and the level in z.
struct SpanProfiles {
    PointList top;
    PointList bottom;

    const PointList& Get(GirderFace face) const { return face == GirderFace::Bottom ? bottom : top; }
};

struct LevelExtremes {
    double top = 0;
    double bottom = 0;
};

/// Takes `kLastSpan`; empty outside the list.
SpanProfiles GetProfiles(const RbGirderSpanList& spans, int span);
/// The highest top and the lowest bottom of all spans.
LevelExtremes GetLevelExtremes(const RbGirderSpanList& spans);
/// The step whose foot lies at the station, or null.
const RbGirderLevelPoint* FindStep(const RbGirderSpanList& spans, GirderFace face, double station);

/// Changes the point at `position` and the face behind it; with `propagate` also the later spans.
bool RaiseLevels(RbGirderSpanList& spans, int span, GirderFace face, int position, int change,
                 bool propagate);
/// The later spans follow it.
void InsertStep(RbGirderSpanList& spans, int span, GirderFace face, const RbGirderLevelPoint& step);
/// The face behind it drops back; the later spans stay.
bool RemoveStep(RbGirderSpanList& spans, int span, GirderFace face, int position);
/// Flat at level 0, without steps.
void ClearLevels(RbGirderSpanList& spans, GirderFace face = GirderFace::Both);

/// The main bar of the span's type; without a type, SD400 D22.
UcBarSize GetStepBarSize(const RbGirderSpan& span);
/// Fills in the four bar lengths. False when the input's span does not exist.
bool ComputeStepBars(const RbGirderSpanList& spans, RbGirderStepInput& input, int fck);
/// False, changing nothing, without a side, off the spans, or when the bottom step would leave its span.
bool ApplyStep(RbGirderSpanList& spans, RbGirderStepInput input, int fck);

/// At the support before `span`. True when it found a step; without `force` a known one stays.
bool ComputeJunctionStep(RbGirderSpanList& spans, int span, GirderFace face, int fck, bool force);
void ComputeJunctionSteps(RbGirderSpanList& spans, int fck);

} // namespace kestrane
