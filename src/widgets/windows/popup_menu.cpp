/*
 * Builds a temporary menu from parallel lists matched by index, runs it until the user chooses or
 * dismisses it, and returns the id stored in the chosen action.
 */
#include "widgets/windows/popup_menu.h"

#include <QCursor>
#include <QMenu>

namespace kestrane {

namespace {
const QString kMenuSeparator = QStringLiteral("#");
} // namespace

int ShowPopupMenu(QWidget* owner, const QStringList& items, const QList<int>& ids,
                  std::optional<QPoint> point, const QList<QPixmap>& pictures)
{
    if (items.isEmpty())
        return kNoMenuChoice;
    QMenu menu(owner);
    for (int index = 0; index < items.size(); ++index) {
        if (items[index] == kMenuSeparator) {
            // A separator keeps its place in the numbering of the items after it.
            menu.addSeparator();
            continue;
        }
        const bool checked = items[index].startsWith(u'^');
        const QString text = items[index].mid(checked ? 1 : 0);
        // A list of ids needs an entry for each separator too. Without ids, "Open", "#", "^Grid"
        // give 1001, a separator and a checked "Grid" with 1003.
        const int id = ids.value(index, kFirstMenuId + index);
        const bool title = index == 0 && ids.isEmpty() && (text.startsWith(u"--") || text.startsWith(u"=="));
        QAction* action = menu.addAction(QIcon(pictures.value(index)), text);
        action->setCheckable(checked);
        action->setChecked(checked);
        // Negative ids cannot be chosen, so -1 as a result means that nothing was.
        action->setEnabled(id >= 0 && !title);
        action->setData(id);
    }
    const QAction* chosen = menu.exec(point.value_or(QCursor::pos()));
    return chosen ? chosen->data().toInt() : kNoMenuChoice;
}

} // namespace kestrane
