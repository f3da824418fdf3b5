/*
 * Sets up a flat tree as a multi-selection list and finds the selected rows by walking the
 * top-level items from row 0 up.
 */
#include "widgets/controls/list_control.h"

namespace kestrane {

KtListCtrlExt::KtListCtrlExt(QWidget* parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setSelectionMode(ExtendedSelection);
}

std::vector<int> KtListCtrlExt::GetSelectedItems() const
{
    std::vector<int> rows;
    for (int row = 0; row < topLevelItemCount(); ++row) {
        if (topLevelItem(row)->isSelected())
            rows.push_back(row);
    }
    return rows;
}

} // namespace kestrane
