#include "members/girder/end_anchorage.h"

#include "base/mixed_value.h"
#include "records/typed_buffer.h"
#include "records/typed_reader.h"

namespace kestrane {

namespace {

template <class T>
void Merge(T& mine, T theirs, bool first)
{
    if (first)
        mine = theirs;
    else if (mine != theirs)
        mine = static_cast<T>(kMixedValue);
}

template <class T>
void Take(T& mine, T edited)
{
    if (edited != static_cast<T>(kMixedValue))
        mine = edited;
}

} // namespace

void RbGirderEndAnchorage::MergeEdit(const RbGirderEndAnchorage& other, bool first)
{
    Merge(kind, other.kind, first);
    Merge(length, other.length, first);
    Merge(clearance, other.clearance, first);
    Merge(hook, other.hook, first);
}

void RbGirderEndAnchorage::ApplyEdit(const RbGirderEndAnchorage& merged)
{
    Take(kind, merged.kind);
    Take(length, merged.length);
    Take(clearance, merged.clearance);
    Take(hook, merged.hook);
}

void RbGirderEndAnchorage::Write(UcTypedBuffer& out) const
{
    out.Write(kind, length, clearance, hook);
}

void RbGirderEndAnchorage::Read(TypedReader& in)
{
    kind = static_cast<GirderEndMode>(in.ReadInt());
    length = in.ReadInt();
    clearance = in.ReadInt();
    hook = in.ReadInt();
}

} // namespace kestrane
