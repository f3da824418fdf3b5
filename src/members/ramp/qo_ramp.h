/// A ramp of a floor: a sloped slab between two side lines in plan, rising from its start (where both
/// faces begin) to its end along a profile of stations. Millimetres.
///
/// The header's top level is the start level above the floor's level, its bottom level the end level
/// above the storey height. Station levels count above the floor's level, the last one above its storey
/// height.
#pragma once

#include "geometry/dbl_line.h"
#include "geometry/point_list.h"
#include "members/ramp/ramp_path.h"
#include "model/qo_object.h"

namespace kestrane {

struct MbSlabType;
struct StairBar;

/// The faces of a ramp, and the path between them.
enum class RampFace { First = 0, Second = 1, Centre = 2 };

/// A cross section of a ramp: its ends on face 1 and on face 2.
struct RampSection {
    UcPoint onFirst;
    UcPoint onSecond;
};

class QoRamp : public MemberOf<QoRamp> {
public:
    static constexpr int kColor = 0x818181;
    static constexpr int kVersion = 1;
    /// The centre path of the bars is divided this finely.
    static constexpr double kBarPathSpacing = 200;
    /// The solid's faces are about this long.
    static constexpr double kSolidStep = 500;
    /// A path is laid out in no more parts than this, 10 km at the bars' spacing; only a damaged floor holds
    /// a ramp so long that its spacing must widen.
    static constexpr double kMaxLayoutParts = 50'000;
    /// The thickness of a ramp whose type is gone.
    static constexpr int kSolidThickness = 300;

    explicit QoRamp(bool newId = true);

    /// Face 1 and face 2, both from the start to the end, face 1 on the left; lines or polylines with
    /// their bulges in the z of the vertices.
    UcDblLine faces;
    /// Plan distances from the start along the centre path, ascending, without repeats.
    UcArrayTemplate<int> stations;
    /// The level at each station.
    UcArrayTemplate<int> stationLevels;

    /// A ramp cannot be moved as a member.
    void Translate(const UcPoint&) override {}
    BulgePolyline GetOutline() const override;
    bool Build3D(UcPolyFace& mesh, int which = kWholeSolid) const override;
    /// No size check.
    MemberCheck CheckMemberDB(MemberCheckMode) const override { return {true, {}}; }
    void Write(UcTypedBuffer& out) const override;
    void Read(TypedReader& in) override;

    /// The last station; an empty profile is an array fault.
    int GetPlanLength() const { return stations.GetLast(); }
    /// Inserts the pair in order; an existing distance takes the new level.
    void SetStation(int distance, int level);

    /// The level along the profile at a plan distance from the start: the first segment's slope before the
    /// start, the end level beyond the end; the last station counts above the storey height.
    double GetLevelAt(double x) const;
    /// Along the slope of the profile from the start to a plan distance, and back; beyond the end the whole.
    double PlanToSloped(double x) const;
    double SlopedToPlan(double s) const;
    /// The plan run of a sloped length on the first (`first`) or the last station segment; 0 without one.
    double GetEndRunPlan(double sloped, bool first) const;

    /// Checks that the faces make a ramp, parallel within 10 at a quarter and three quarters of the centre,
    /// and gives it two stations: 0 at level 0 and the centre's length at the bottom level. False, the
    /// stations as they were, when they do not.
    bool BuildStations();

    // Plan geometry.

    /// A face with its bulges, or the centre path.
    BulgePolyline GetFacePoints(RampFace which) const;
    /// The path parallel to face 1 at an offset from the centre, +W/2 on face 1, -W/2 on face 2, its ends on
    /// the ramp's end lines.
    BulgePolyline GetOffsetPath(double offset) const;
    /// The centre path divided at the spacing.
    RampPath GetCentreBoundary(double spacing = kBarPathSpacing) const;
    /// The spacing at which a path of that length is laid out: the one asked, widened for a path longer than
    /// `kMaxLayoutParts` of it; 0, which keeps the vertices, for a path of no finite length.
    static double GetLayoutSpacing(double length, double spacing);
    /// Whole millimetres.
    int GetRoundedWidth() const { return static_cast<int>(faces.GetWidth(true)); }
    /// No arcs, and face lengths within 10 of each other.
    bool IsStraight() const;
    /// The longer face.
    RampFace GetOuterFace() const;
    /// The section at a length along the path, half of `halfLength` to each side where it misses a face;
    /// nothing beyond the path.
    std::optional<RampSection> GetSectionAt(double x, const RampPath& path, double halfLength) const;
    /// The segment of the face that the section at `x` crosses; -1 for none.
    int GetFaceSegmentAt(RampFace face, double x, const RampPath& path, double width) const;
    /// The ramp's level where a plan segment ends, found across the centre path.
    double GetLevelAtVertex(const UcPoint& p0, const UcPoint& p1, double bulge, double width,
                            const RampPath& path) const;
    /// The plan polyline (bulges in z) laid out along the slope into `bar`; its developed length, 0 for
    /// fewer than two points.
    double DevelopPolyline(PointSpan plan, StairBar& bar, double width, const RampPath& path) const;
    /// The plan length at which the developed length is reached; the whole developed length beyond.
    double PlanAtDevelopedLength(PointSpan plan, double developed, double width, const RampPath& path) const;

    /// The two faces divided into the same number of parts of about the spacing each, so that the points of
    /// one face stand across from those of the other.
    std::pair<PointList, PointList> DivideFaces(double spacing) const;

    /// The ramp ('n') type of its mark and floor in the current building.
    const MbSlabType* FindSlabType() const;
    int GetThickness(int fallback) const;
};

} // namespace kestrane
