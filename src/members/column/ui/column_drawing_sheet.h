/// The option sheet "배근도" of columns, opened from the member manager: the drawing kind, the column
/// drawing options, then the sheets drawn on OK.
#pragma once

#include "dialogs/object-manager/member_kind_editors.h"

#include <optional>

namespace kestrane {

class ShopDrawPage;

/// `drawing_kind::kColumnOrVerticalBars` without columns that have upper dowels, else the kind chosen from
/// the menu; none when the menu is left.
std::optional<int> ShowDrawingMenu(QWidget* owner, RbObjectSpan objects);

/// The columns' page of the sheet "배근도": the checks and the drawing kind asked before it.
void RegisterColumnDrawingPages();

} // namespace kestrane
