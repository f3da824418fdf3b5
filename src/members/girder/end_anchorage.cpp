/*
 * Merges, applies and stores the four values that describe how a girder's bars end.
 */
#include "members/girder/end_anchorage.h"

#include "base/mixed_value.h"
#include "records/typed_buffer.h"
#include "records/typed_reader.h"

namespace kestrane {

void RbGirderEndAnchorage::MergeEdit(const RbGirderEndAnchorage& other, bool first)
{
    MergeMixed(kind, other.kind, first);
    MergeMixed(length, other.length, first);
    MergeMixed(clearance, other.clearance, first);
    MergeMixed(hook, other.hook, first);
}

// A mixed value leaves this girder's own as it was.
void RbGirderEndAnchorage::ApplyEdit(const RbGirderEndAnchorage& merged)
{
    TakeUnlessMixed(kind, merged.kind);
    TakeUnlessMixed(length, merged.length);
    TakeUnlessMixed(clearance, merged.clearance);
    TakeUnlessMixed(hook, merged.hook);
}

void RbGirderEndAnchorage::Write(UcTypedBuffer& out) const
{
    out.Write(kind, length, clearance, hook);
}

// Takes the values in the order in which `Write` puts them out; change both together, or a length
// would be read as a clearance.
void RbGirderEndAnchorage::Read(TypedReader& in)
{
    kind = static_cast<GirderEndMode>(in.ReadInt());
    length = in.ReadInt();
    clearance = in.ReadInt();
    hook = in.ReadInt();
}

} // namespace kestrane
