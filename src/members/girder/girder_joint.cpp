/*
 * Looks up a joint's lap length by bar kind without its sign, and writes and reads its fields with
 * the signs kept.
 */
#include "members/girder/girder_joint.h"

#include "records/typed_buffer.h"
#include "records/typed_reader.h"

namespace kestrane {

int RbGirderJoint::GetLap(GirderBarKind bars) const
{
    switch (bars) {
    case GirderBarKind::Top:
        return std::abs(topLap);
    case GirderBarKind::Bottom:
        return std::abs(bottomLap);
    case GirderBarKind::Side:
        return std::abs(sideLap);
    }
    return 0;
}

void RbGirderJoint::Write(UcTypedBuffer& out) const
{
    out.Write(position, topLap, bottomLap, sideLap, kind, couplerCode);
}

void RbGirderJoint::Read(TypedReader& in)
{
    // The same order as in Write, or stored values would land in the wrong fields.
    in.Read(position, topLap, bottomLap, sideLap, kind, couplerCode);
}

} // namespace kestrane
