/*
 * Sets up a ramp, saves and loads it, and keeps its profile as two lists in step, one of distances
 * and one of levels. Read must take the fields in the order Write puts them.
 */
#include "members/ramp/qo_ramp.h"

#include "members/ramp/ramp_slab_type.h"
#include "records/curve_items.h"
#include "schedule/slab_type.h"

namespace kestrane {

QoRamp::QoRamp(bool newId) : MemberOf<QoRamp>(newId)
{
    SetKindColor(MemberKind::Ramp, kColor);
    SetFloor(kCurrentFloor);
    SetTopLevel(0);
    SetBottomLevel(0);
    SetFck(0);
}

BulgePolyline QoRamp::GetOutline() const
{
    return faces.GetOutline();
}

void QoRamp::Write(UcTypedBuffer& out) const
{
    out.WriteInt(kVersion);
    AddCurvePair(out, faces);
    out.WriteIntArray(stations, ArrayForm::OneItem);
    out.WriteIntArray(stationLevels, ArrayForm::OneItem);
}

void QoRamp::Read(TypedReader& in)
{
    in.ReadInt(); // the version of the member data
    faces = ReadCurvePair(in);
    stations = in.ReadIntArray(ArrayForm::OneItem);
    stationLevels = in.ReadIntArray(ArrayForm::OneItem);
    // The two lists go in pairs.
    if (stations.GetCount() != stationLevels.GetCount())
        in.Fail();
}

// With stations 0 and 5000, a distance of 2000 goes in at index 1, before the first larger one.
// Both lists change at the same index, or the levels would slip to other stations.
void QoRamp::SetStation(int distance, int level)
{
    for (int i = 0; i < stations.GetCount(); ++i) {
        if (stations[i] == distance) {
            stationLevels[i] = level;
            return;
        }
        if (stations[i] > distance) {
            stations.InsertAt(i, distance);
            stationLevels.InsertAt(i, level);
            return;
        }
    }
    // Reached when the list is empty or the distance lies beyond the last station.
    stations.Add(distance);
    stationLevels.Add(level);
}

const MbSlabType* QoRamp::FindSlabType() const
{
    return FindRampSlabType(GetName(), GetFloor());
}

int QoRamp::GetThickness(int fallback) const
{
    const MbSlabType* type = FindSlabType();
    return type ? type->thickness : fallback;
}

} // namespace kestrane
