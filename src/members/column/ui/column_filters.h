/// The member manager's questions about a selection of column rebar objects: which to keep by splice kind
/// or main-bar size, and whether to go on when their bars no longer match the schedule.
#pragma once

#include "members/column/rb_column_list.h"

class QWidget;

namespace kestrane {

/// The filter menu under the button; answers the number of columns left, 0 when nothing was chosen.
int FilterColumnsBySplice(QWidget* button, RbColumnList& columns);

/// The member manager's filter of its selected rebar objects: the menu above on their columns; the columns
/// left replace the list when there are any.
int FilterColumnRebar(RbObjectList& objects, QWidget* button);

/// True when every column matches its schedule, or the user goes on anyway.
bool ConfirmColumnBarSizes(QWidget* parent, const RbColumnList& columns);

} // namespace kestrane
