/// A tree in which many items can be selected, as in a file manager.
#pragma once

#include "widgets/trees/tree.h"

#include <functional>

class QRubberBand;

namespace kestrane {

/// Only items that are not inside a collapsed branch take part in the selection.
class KtMultiTree : public KtTreeCtrlExt {
    Q_OBJECT

public:
    /// Asked before an item is selected or deselected; false keeps it as it is.
    using SelectionFilter = std::function<bool(QTreeWidgetItem& item, bool select)>;

    explicit KtMultiTree(QWidget* parent = nullptr);

    void SetSelectionFilter(SelectionFilter filter) { filter_ = std::move(filter); }

    /// In display order.
    QList<QTreeWidgetItem*> CollectSelected() const;
    int GetSelectedCount() const { return static_cast<int>(CollectSelected().size()); }
    QTreeWidgetItem* GetFirstSelectedItem() const { return CollectSelected().value(0); }
    void SelectAll(bool select) { SelectAllBut(select, nullptr); }
    void SelectAllBut(bool select, const QTreeWidgetItem* except);
    /// Selects from one to the other, in either order; returns the item after the range.
    QTreeWidgetItem* SelectRange(const QTreeWidgetItem* first, const QTreeWidgetItem* last, bool clearOthers);
    /// Sets the children, and with `recurse` those of expanded children. True when the caret is among them.
    bool SelectBranch(QTreeWidgetItem& item, bool select, bool recurse);

signals:
    /// After the selection has followed the click. `item` is null for a click on empty space.
    void Clicked(QTreeWidgetItem* item, Qt::MouseButton button);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    class FilteredSelection;

    QList<QTreeWidgetItem*> VisibleItems() const;
    void Select(const QList<QTreeWidgetItem*>& items, QItemSelectionModel::SelectionFlags command);
    void SelectInBand(QPoint point, Qt::KeyboardModifiers keys);
    void EndBand();
    QPoint ScrollOffset() const;

    SelectionFilter filter_;
    QRubberBand* band_;
    std::optional<QPoint> bandStart_; ///< On the scrolled contents.
    QItemSelection kept_;
};

} // namespace kestrane
