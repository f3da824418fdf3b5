/// The schedule types that rebar areas name: the mats' for a mat, the flat slabs' own rebar-area types for a
/// flat slab.
#pragma once

#include "base/member_kind.h"
#include "schedule/footing_type.h"

namespace kestrane {

/// Of the current building; null without one.
MbFootList* GetAreaTypeList(MemberKind rbKind);
/// The footing kind that an area type of the member kind carries.
FootingKind GetAreaTypeKind(MemberKind rbKind);
/// A new type of the footing kind at the end of the list, without shear bars.
MbFootType& AddAreaType(MbFootList& list, FootingKind kind);
/// A type made in the type dialog, at the end of the list as a type of the member kind's areas: of footing
/// kind 0 for a flat slab, a mat type for a mat, without depth and shear bars.
MbFootType& AddAreaTypeFrom(MbFootList& list, const MbFootType& made, MemberKind rbKind);
/// False when the type is not in the list.
bool DeleteAreaType(MbFootList& list, const MbFootType* type);

} // namespace kestrane
