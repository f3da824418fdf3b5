#include "widgets/trees/tree.h"

#include <QCursor>

namespace kestrane {
namespace {

QTreeWidgetItem* OrFirst(const QTreeWidget& tree, QTreeWidgetItem* item)
{
    return item ? item : tree.topLevelItem(0);
}

QTreeWidgetItem* ParentOrRoot(const QTreeWidgetItem& item)
{
    return item.parent() ? item.parent() : item.treeWidget()->invisibleRootItem();
}

void Collect(QTreeWidgetItem* item, QList<QTreeWidgetItem*>& items)
{
    items << item;
    for (int index = 0; index < item->childCount(); ++index)
        Collect(item->child(index), items);
}

} // namespace

KtTreeCtrlExt::KtTreeCtrlExt(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setUniformRowHeights(true);
}

int TreePathCharToIndex(QChar character)
{
    return character.unicode() - u'0';
}

QChar TreeIndexToPathChar(int position)
{
    return QChar(u'0' + position);
}

QTreeWidgetItem* TreeFindItemByPath(const QTreeWidget& tree, QStringView path, int levels)
{
    QTreeWidgetItem* item = nullptr;
    for (const QChar character : levels < 0 ? path : path.left(levels)) {
        item =
            (item ? item : tree.invisibleRootItem())->child(std::max(TreePathCharToIndex(character), 1) - 1);
        if (!item)
            break;
    }
    return item;
}

QTreeWidgetItem* TreeSelectItemByPath(QTreeWidget& tree, QStringView path, bool expand)
{
    // Level by level, because expanding a branch may be what fills it.
    for (int level = 1; expand && level <= path.size(); ++level) {
        if (QTreeWidgetItem* reached = TreeFindItemByPath(tree, path, level))
            reached->setExpanded(true);
    }
    QTreeWidgetItem* item = TreeFindItemByPath(tree, path);
    TreeSelectItem(tree, item);
    return item;
}

QString TreeGetItemPath(const QTreeWidget& tree, const QTreeWidgetItem* item)
{
    QString path;
    for (item = item ? item : TreeGetSelectedItem(tree); item; item = item->parent())
        path.prepend(TreeIndexToPathChar(TreeGetSiblingIndex(*item)));
    return path;
}

QTreeWidgetItem* TreeInsertItem(QTreeWidget& tree, QStringView path, const QString& text, const QIcon& icon,
                                bool hasChildren)
{
    QTreeWidgetItem* parent = path.size() > 1 ? TreeFindItemByPath(tree, path.chopped(1)) : nullptr;
    auto* item = new QTreeWidgetItem({text});
    item->setIcon(0, icon);
    TreeSetHasChildren(*item, hasChildren);
    (parent ? parent : tree.invisibleRootItem())->addChild(item);
    return item;
}

int TreeCountChildren(const QTreeWidget& tree, QTreeWidgetItem* item)
{
    item = OrFirst(tree, item);
    return item ? item->childCount() : 0;
}

QTreeWidgetItem* TreeGetChildAt(const QTreeWidget& tree, QTreeWidgetItem* item, int n)
{
    item = OrFirst(tree, item);
    return item ? item->child((n == -1 ? item->childCount() : std::max(n, 1)) - 1) : nullptr;
}

void TreeExpandAll(QTreeWidget& tree, QTreeWidgetItem* item)
{
    item = OrFirst(tree, item);
    if (!item || (item->childCount() == 0 && item->childIndicatorPolicy() != QTreeWidgetItem::ShowIndicator))
        return;
    item->setExpanded(true);
    for (int index = 0; index < item->childCount(); ++index)
        TreeExpandAll(tree, item->child(index));
}

QList<QTreeWidgetItem*> TreeCollectItems(const QTreeWidget& tree, QTreeWidgetItem* item)
{
    QList<QTreeWidgetItem*> items;
    if (QTreeWidgetItem* start = OrFirst(tree, item))
        Collect(start, items);
    return items;
}

QTreeWidgetItem* TreeFindChildByText(const QTreeWidget& tree, const QTreeWidgetItem* parent,
                                     const QString& text)
{
    parent = parent ? parent : tree.invisibleRootItem();
    for (int index = 0; index < parent->childCount(); ++index) {
        if (parent->child(index)->text(0).compare(text, Qt::CaseInsensitive) == 0)
            return parent->child(index);
    }
    return nullptr;
}

QTreeWidgetItem* TreeGetFirstSibling(const QTreeWidgetItem& item)
{
    return ParentOrRoot(item)->child(0);
}

int TreeGetSiblingIndex(const QTreeWidgetItem& item)
{
    return ParentOrRoot(item)->indexOfChild(const_cast<QTreeWidgetItem*>(&item)) + 1;
}

void TreeSelectItem(QTreeWidget& tree, QTreeWidgetItem* item)
{
    tree.setCurrentItem(item, 0, QItemSelectionModel::ClearAndSelect);
    if (!item)
        tree.clearSelection();
}

QTreeWidgetItem* TreeGetSelectedItem(const QTreeWidget& tree)
{
    if (tree.selectionMode() == QAbstractItemView::SingleSelection)
        return tree.currentItem();
    const QList<QTreeWidgetItem*> selected = tree.selectedItems();
    return selected.size() == 1 ? selected.first() : nullptr;
}

QTreeWidgetItem* TreeHitTestCursor(const QTreeWidget& tree)
{
    return tree.itemAt(tree.viewport()->mapFromGlobal(QCursor::pos()));
}

void TreeSwapItems(QTreeWidgetItem& a, QTreeWidgetItem& b)
{
    for (const int role : {Qt::DisplayRole, Qt::UserRole}) {
        const QVariant value = a.data(0, role);
        a.setData(0, role, b.data(0, role));
        b.setData(0, role, value);
    }
}

void TreeSetHasChildren(QTreeWidgetItem& item, bool hasChildren)
{
    item.setChildIndicatorPolicy(hasChildren ? QTreeWidgetItem::ShowIndicator
                                             : QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

void TreeDeleteChildren(QTreeWidgetItem* item)
{
    if (item)
        qDeleteAll(item->takeChildren());
}

} // namespace kestrane
