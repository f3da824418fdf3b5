/*
 * Offers a popup menu of two drawings for one column, or skips it when there is nothing to choose.
 * The menu ids are the enum's own values, so the answer converts straight back.
 */
#include "members/column/ui/column_drawing_menu.h"

#include "members/column/rb_column.h"
#include "widgets/windows/popup_menu.h"

namespace kestrane {

ColumnDrawingKind ShowDrawingMenu(QWidget* parent, const RbColumn& column)
{
    if (!column.HasUpperDowelDrawing())
        return ColumnDrawingKind::Column;
    const int chosen =
        ShowPopupMenu(parent,
                      {QStringLiteral("=== Kestrane ====="), QStringLiteral("기둥 배근도"),
                       QStringLiteral("상부 Dowel 배근도")},
                      {static_cast<int>(ColumnDrawingKind::None), static_cast<int>(ColumnDrawingKind::Column),
                       static_cast<int>(ColumnDrawingKind::UpperDowels)});
    // Choosing the title gives id 0, which ends as None along with any result that is neither 2
    // nor 4.
    if (chosen == static_cast<int>(ColumnDrawingKind::Column) ||
        chosen == static_cast<int>(ColumnDrawingKind::UpperDowels))
        return static_cast<ColumnDrawingKind>(chosen);
    return ColumnDrawingKind::None;
}

} // namespace kestrane
