/// A tree whose branches are filled only when they are expanded, because filling them can take long.
#pragma once

#include "widgets/trees/tree.h"

namespace kestrane {

/// During a filling it stands still with a "Loading..." item, whose mark turns whenever the filling
/// lets events through.
class CWaitingTreeCtrl : public KtTreeCtrlExt {
    Q_OBJECT

public:
    explicit CWaitingTreeCtrl(QWidget* parent = nullptr);

    /// With 0 the mark only turns when the tree is repainted.
    void SetAnimationPeriod(int milliseconds) { period_ = milliseconds; }
    /// Replaces the children of `item`; null fills the top level.
    void PopulateBranch(QTreeWidgetItem* item);

protected:
    /// Adds the children of `item`, which is null for the top level. False when that failed.
    virtual bool FillBranch(QTreeWidgetItem* item) = 0;
    virtual bool DropChildrenOnCollapse(QTreeWidgetItem*) { return false; }

private:
    bool FillBehindSnapshot(QTreeWidgetItem* item);

    int period_ = 0;
};

} // namespace kestrane
