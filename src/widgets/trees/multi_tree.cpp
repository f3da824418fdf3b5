#include "widgets/trees/multi_tree.h"

#include <QApplication>
#include <QMouseEvent>
#include <QRubberBand>
#include <QScrollBar>

namespace kestrane {
namespace {

void CollectShownChildren(const QTreeWidgetItem& item, bool recurse, QList<QTreeWidgetItem*>& items)
{
    for (int index = 0; index < item.childCount(); ++index) {
        QTreeWidgetItem* child = item.child(index);
        items << child;
        if (recurse && child->isExpanded())
            CollectShownChildren(*child, true, items);
    }
}

QSet<QModelIndex> IndexesOf(const QItemSelection& selection)
{
    const QModelIndexList indexes = selection.indexes();
    return {indexes.begin(), indexes.end()};
}

} // namespace

/// Takes back the changes that the filter refuses before anybody hears of them.
class KtMultiTree::FilteredSelection : public QItemSelectionModel {
public:
    explicit FilteredSelection(KtMultiTree& tree) : QItemSelectionModel(tree.model(), &tree), tree_(tree) {}

    using QItemSelectionModel::select;

    void select(const QItemSelection& wanted, SelectionFlags command) override
    {
        if (!tree_.filter_) {
            QItemSelectionModel::select(wanted, command);
            return;
        }
        const QItemSelection old = selection();
        QSignalBlocker quiet(this);
        QItemSelectionModel::select(wanted, command);
        const QSet<QModelIndex> before = IndexesOf(old);
        const QSet<QModelIndex> after = IndexesOf(selection());
        for (const QModelIndex& index : (before - after) + (after - before)) {
            if (!tree_.filter_(*tree_.itemFromIndex(index), after.contains(index)))
                QItemSelectionModel::select(QItemSelection(index, index), Toggle);
        }
        quiet.unblock();
        emitSelectionChanged(selection(), old);
    }

private:
    KtMultiTree& tree_;
};

KtMultiTree::KtMultiTree(QWidget* parent)
    : KtTreeCtrlExt(parent), band_(new QRubberBand(QRubberBand::Rectangle, viewport()))
{
    setSelectionMode(ExtendedSelection);
    setVerticalScrollMode(ScrollPerPixel);
    // The items learn of their selection only from the model that the tree was made with.
    const QItemSelectionModel* builtIn = selectionModel();
    setSelectionModel(new FilteredSelection(*this));
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, builtIn,
            &QItemSelectionModel::selectionChanged);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, builtIn,
            &QItemSelectionModel::currentChanged);
    connect(this, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) {
        if (SelectBranch(*item, false, true) && !item->isSelected())
            selectionModel()->clearCurrentIndex();
    });
}

QList<QTreeWidgetItem*> KtMultiTree::VisibleItems() const
{
    QList<QTreeWidgetItem*> items;
    CollectShownChildren(*invisibleRootItem(), true, items);
    return items;
}

QList<QTreeWidgetItem*> KtMultiTree::CollectSelected() const
{
    QList<QTreeWidgetItem*> items = VisibleItems();
    items.removeIf([](const QTreeWidgetItem* item) { return !item->isSelected(); });
    return items;
}

void KtMultiTree::Select(const QList<QTreeWidgetItem*>& items, QItemSelectionModel::SelectionFlags command)
{
    // Neighbours are joined, since Qt compares every range with every other.
    QItemSelection selection;
    for (const QTreeWidgetItem* item : items) {
        const QModelIndex index = indexFromItem(item);
        if (!selection.isEmpty() && selection.last().bottomRight() == index.siblingAtRow(index.row() - 1))
            selection.last() = QItemSelectionRange(selection.last().topLeft(), index);
        else
            selection.select(index, index);
    }
    selectionModel()->select(selection, command);
}

void KtMultiTree::SelectAllBut(bool select, const QTreeWidgetItem* except)
{
    QList<QTreeWidgetItem*> items = VisibleItems();
    items.removeOne(except);
    Select(items, select ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
}

QTreeWidgetItem* KtMultiTree::SelectRange(const QTreeWidgetItem* first, const QTreeWidgetItem* last,
                                          bool clearOthers)
{
    const QList<QTreeWidgetItem*> items = VisibleItems();
    const auto [from, to] = std::minmax({items.indexOf(first), items.indexOf(last)});
    if (from < 0)
        return nullptr;
    Select(items.mid(from, to - from + 1),
           clearOthers ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::Select);
    return items.value(to + 1);
}

bool KtMultiTree::SelectBranch(QTreeWidgetItem& item, bool select, bool recurse)
{
    QList<QTreeWidgetItem*> items;
    CollectShownChildren(item, recurse, items);
    Select(items, select ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
    return items.contains(currentItem());
}

QPoint KtMultiTree::ScrollOffset() const
{
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void KtMultiTree::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid() && event->pos().x() <= visualRect(index).left() + sizeHintForIndex(index).width()) {
        // With Shift the right button leaves selection, caret and anchor alone.
        if (event->button() != Qt::RightButton || !(event->modifiers() & Qt::ShiftModifier))
            KtTreeCtrlExt::mousePressEvent(event);
        return;
    }
    bandStart_ = event->pos() + ScrollOffset();
    const bool keep = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    kept_ = keep ? selectionModel()->selection() : QItemSelection();
}

void KtMultiTree::mouseMoveEvent(QMouseEvent* event)
{
    if (!bandStart_) {
        KtTreeCtrlExt::mouseMoveEvent(event);
        return;
    }
    const QPoint moved = event->pos() + ScrollOffset() - *bandStart_;
    if (band_->isHidden() && moved.manhattanLength() <= QApplication::startDragDistance())
        return;
    // Outside the view, the automatic scrolling sends further moves for as long as it scrolls.
    setState(DragSelectingState);
    if (!viewport()->rect().contains(event->pos()))
        startAutoScroll();
    SelectInBand(event->pos(), event->modifiers());
}

void KtMultiTree::SelectInBand(QPoint point, Qt::KeyboardModifiers keys)
{
    const QRect band = QRect::span(*bandStart_ - ScrollOffset(), point);
    band_->setGeometry(band);
    band_->show();
    QList<QTreeWidgetItem*> items = VisibleItems();
    items.removeIf([&](const QTreeWidgetItem* item) {
        const QRect row = visualItemRect(item);
        const bool inBand = row.bottom() >= band.top() && row.top() <= band.bottom();
        const bool kept = kept_.contains(indexFromItem(item));
        return keys & Qt::ControlModifier ? inBand == kept : !inBand && !kept;
    });
    Select(items, QItemSelectionModel::ClearAndSelect);
}

void KtMultiTree::EndBand()
{
    stopAutoScroll();
    setState(NoState);
    band_->hide();
    bandStart_.reset();
}

void KtMultiTree::mouseReleaseEvent(QMouseEvent* event)
{
    const bool onEmptySpace = bandStart_.has_value();
    if (!onEmptySpace)
        KtTreeCtrlExt::mouseReleaseEvent(event);
    else if (band_->isHidden() && event->modifiers() == Qt::NoModifier)
        clearSelection();
    EndBand();
    emit Clicked(onEmptySpace ? nullptr : itemAt(event->pos()), event->button());
}

void KtMultiTree::keyPressEvent(QKeyEvent* event)
{
    if (bandStart_ && event->key() == Qt::Key_Escape) {
        EndBand();
        clearSelection();
    } else {
        KtTreeCtrlExt::keyPressEvent(event);
    }
}

} // namespace kestrane
