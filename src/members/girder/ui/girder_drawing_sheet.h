/// The option sheet "배근도" of girders, opened from the member manager: the girder drawing options, then
/// the sheets drawn on OK.
#pragma once

#include "dialogs/object-manager/member_kind_editors.h"

namespace kestrane {

/// True when applying renumbered the rebar objects. Runs in the host's command context.
bool ShowGirderDrawingOptions(const MemberCommandContext& context, RbObjectSpan objects);

} // namespace kestrane
