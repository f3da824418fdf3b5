/*
 * Tests whether a station falls within a junction and stores junctions with their window bars.
 * Nothing in the stored data names a field, so Write and Read must visit the fields in the same
 * order. The junction type is read before the window bars because it decides whether they follow,
 * and the version decides whether a crossing wall follows.
 */
#include "members/wall/wall_junction.h"

#include "records/typed_buffer.h"
#include "records/typed_reader.h"

namespace kestrane {

namespace {

constexpr int kBarsPresent = 1;
constexpr double kBetweenFacesReach = 10;

} // namespace

bool WallJunction::Contains(double x, int which) const
{
    if (which == -1) {
        // With face starts of 1000 and 1200 the range opens just above 1090.
        const double from = (start + start0) / 2.0 - kBetweenFacesReach;
        const double to = (end + end0) / 2.0 + kBetweenFacesReach;
        return from < x && x < to;
    }
    return which == 0 ? start0 <= x && x <= end0 : start <= x && x <= end;
}

void WallJunctionBars::Write(UcTypedBuffer& out) const
{
    for (const UcBarSize& bar : bars)
        out.Write(bar.grade, bar.diameter);
    for (const int value : values)
        out.WriteInt(value);
}

void WallJunctionBars::Read(TypedReader& in)
{
    for (UcBarSize& bar : bars)
        in.Read(bar.grade, bar.diameter);
    for (int& value : values)
        value = in.ReadInt();
}

void WallJunction::Write(UcTypedBuffer& out) const
{
    out.Write(kVersion, type, junctionParam1, junctionParam2, allowBefore, allowAfter);
    out.Write(start, end, start0, end0);
    group.Write(out);
    if (type == WallJunctionType::Window) {
        out.WriteInt(kBarsPresent);
        bars.Write(out);
    }
    out.WriteInt(crossWallId.low);
    if (crossWallId.low != 0)
        out.WriteInt(crossWallId.high);
}

void WallJunction::Read(TypedReader& in)
{
    const int version = in.ReadInt();
    in.Read(type, junctionParam1, junctionParam2, allowBefore, allowAfter);
    in.Read(start, end, start0, end0);
    group.Read(in);
    if (type == WallJunctionType::Window) {
        // The marker is read only to step past it.
        in.ReadInt();
        bars.Read(in);
    }
    // Cleared first, so that an older record leaves no earlier id behind.
    crossWallId = {};
    if (version >= kVersionWithCrossWall) {
        crossWallId.low = in.ReadInt();
        if (crossWallId.low != 0)
            crossWallId.high = in.ReadInt();
    }
}

} // namespace kestrane
