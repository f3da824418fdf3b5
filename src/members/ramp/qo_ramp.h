/// A ramp of a floor: a sloped slab between two side lines in plan, rising from its start (where both
/// faces begin) to its end along a profile of stations. Millimetres.
///
/// The header's top level is the start level above the floor's level, its bottom level the end level
/// above the storey height. Station levels count above the floor's level, the last one above its storey
/// height.
#pragma once

#include "geometry/dbl_line.h"
#include "geometry/point_list.h"
#include "model/qo_object.h"

namespace kestrane {

struct MbSlabType;

class QoRamp : public MemberOf<QoRamp> {
public:
    static constexpr int kColor = 0x818181;
    static constexpr int kVersion = 1;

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

    /// The two faces divided into the same number of parts of about the spacing each, so that the points of
    /// one face stand across from those of the other.
    std::pair<PointList, PointList> SampleEdges(double spacing) const;

    /// The ramp ('n') type of its mark and floor in the current building.
    const MbSlabType* FindSlabType() const;
    int GetThickness(int fallback) const;
};

} // namespace kestrane
