/// The balcony parapets' option sheet "배근도", opened from the member manager for kind 14: the balcony
/// drawing page and the drawing environment's colours and layers; OK runs the drawing that is registered.
#pragma once

#include "dialogs/object-manager/member_kind_editors.h"
#include "shop/wall/ui/balcony_drawing_page.h"

namespace kestrane {

/// Makes the sheet of balcony objects draw with `draw`, which receives the page with the drawing kind the
/// user chose (`drawing_kind::kElevation` or `kPlan`). Replaces an earlier registration.
void RegisterBalconyDrawingPages(BalconyRebarDrawing draw);

/// The balcony editor's `drawRebar`: the sheet for the picked balcony objects on the context's floor.
/// Nothing without a link, objects or a registration. True when the drawing changed the objects.
bool ShowBalconyDrawingOptions(const MemberCommandContext& context, RbObjectSpan objects);

} // namespace kestrane
