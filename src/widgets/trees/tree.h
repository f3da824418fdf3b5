/// The base of the trees, and tree paths: one character for each level, '1' for the first sibling,
/// ':' for the tenth.
#pragma once

#include <QTreeWidget>

namespace kestrane {

/// One column without a heading.
class KtTreeCtrlExt : public QTreeWidget {
    Q_OBJECT

public:
    explicit KtTreeCtrlExt(QWidget* parent = nullptr);
};

/// Positions count from 1.
int TreePathCharToIndex(QChar character);
QChar TreeIndexToPathChar(int position);

/// Follows the first `levels` characters, or all. Null when the path leads nowhere.
QTreeWidgetItem* TreeFindItemByPath(const QTreeWidget& tree, QStringView path, int levels = -1);
QTreeWidgetItem* TreeSelectItemByPath(QTreeWidget& tree, QStringView path, bool expand = true);
/// Of the selected item when `item` is null.
QString TreeGetItemPath(const QTreeWidget& tree, const QTreeWidgetItem* item = nullptr);
/// Appends under the item that `path` names without its last character, or at the top level.
QTreeWidgetItem* TreeInsertItem(QTreeWidget& tree, QStringView path, const QString& text,
                                const QIcon& icon = {}, bool hasChildren = false);

/// In these four, a null `item` is the first top-level item.
int TreeCountChildren(const QTreeWidget& tree, QTreeWidgetItem* item);
/// `n` counts from 1; -1 is the last child.
QTreeWidgetItem* TreeGetChildAt(const QTreeWidget& tree, QTreeWidgetItem* item, int n);
void TreeExpandAll(QTreeWidget& tree, QTreeWidgetItem* item = nullptr);
/// The item and all below it, each before its children.
QList<QTreeWidgetItem*> TreeCollectItems(const QTreeWidget& tree, QTreeWidgetItem* item = nullptr);

/// Ignores case; a null `parent` searches the top level.
QTreeWidgetItem* TreeFindChildByText(const QTreeWidget& tree, const QTreeWidgetItem* parent,
                                     const QString& text);
QTreeWidgetItem* TreeGetFirstSibling(const QTreeWidgetItem& item);
int TreeGetSiblingIndex(const QTreeWidgetItem& item);

/// Makes `item` the only selected item.
void TreeSelectItem(QTreeWidget& tree, QTreeWidgetItem* item);
/// Null unless exactly one item is selected.
QTreeWidgetItem* TreeGetSelectedItem(const QTreeWidget& tree);
QTreeWidgetItem* TreeHitTestCursor(const QTreeWidget& tree);

/// Exchanges the texts and the `Qt::UserRole` data.
void TreeSwapItems(QTreeWidgetItem& a, QTreeWidgetItem& b);
/// Whether the item shows an expand button even without children.
void TreeSetHasChildren(QTreeWidgetItem& item, bool hasChildren);
void TreeDeleteChildren(QTreeWidgetItem* item);

} // namespace kestrane
