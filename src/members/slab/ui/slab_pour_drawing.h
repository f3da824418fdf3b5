/// The rebar drawing that the slab window's pour-area page starts for the whole slab or one pour area:
/// the face chosen from a menu, the slab's supports collected, then the drawing sheet "배근도".
#pragma once

#include "dialogs/object-manager/member_kind_editors.h"

namespace kestrane {

class Rb4Slab;

/// Top and bottom for slabs with other than deck regions, deck for those with deck regions.
struct SlabFaces {
    bool topAndBottom = false;
    bool deck = false;
};
SlabFaces GetDrawableFaces(const Rb4Slab& rebar);

/// Runs in the host's command context with the pour area of `context`. Asks before going on when the
/// supports do not match the regions; the supports are hidden while the sheet runs. True when the drawing
/// changed the rebar object.
bool DrawSlabRebarForPour(const MemberCommandContext& context, Rb4Slab& rebar);

} // namespace kestrane
