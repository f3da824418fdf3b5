/*
 * Stores and restores one pit type as a flat run of values, so both methods must keep the same
 * field order.
 */
#include "schedule/pit_type.h"

namespace kestrane {
namespace {

constexpr int kRecordVersion = 1;

} // namespace

void MbPitType::Write(UcTypedBuffer& out) const
{
    out.Write(kRecordVersion, mark, spare, grade);
    for (const Slab& slab : {slabDiameters, slabSpacings})
        out.Write(slab.bottomX, slab.bottomY, slab.topX, slab.topY);
    for (const Walls& walls : {wallDiameters, wallSpacings})
        out.Write(walls.innerHorizontal, walls.innerVertical, walls.outerHorizontal, walls.outerVertical);
}

bool MbPitType::Read(TypedReader& in)
{
    // Takes the version off the stream so that the mark comes next.
    in.ReadInt();
    in.Read(mark, spare, grade);
    TrimMark();
    // Pointers, since a list of the slabs themselves would hold copies.
    for (Slab* slab : {&slabDiameters, &slabSpacings})
        in.Read(slab->bottomX, slab->bottomY, slab->topX, slab->topY);
    for (Walls* walls : {&wallDiameters, &wallSpacings})
        in.Read(walls->innerHorizontal, walls->innerVertical, walls->outerHorizontal, walls->outerVertical);
    return in.IsOk();
}

} // namespace kestrane
