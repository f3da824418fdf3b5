/*
 * Filling a branch clears it, grabs a picture of the viewport with a placeholder row, lays that
 * picture over the tree and only then calls FillBranch. Expanding an item leads there through
 * PopulateBranch, which afterwards sets the expand button from the result. The cover is a local of
 * FillBehindSnapshot, so it goes when the filling returns.
 */
#include "widgets/trees/waiting_tree.h"

#include "platform/program_language.h"
#include "platform/strings.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScopeGuard>
#include <QTimer>

namespace kestrane {
namespace {

constexpr int kFrames = 10;
constexpr int kFullTurn = 360 * 16;

/// Covers the tree with its own picture while its items change.
class Snapshot : public QWidget {
public:
    // The picture is taken before setParent, so the cover is not in it. The mark is a square just
    // left of the row: a row at x 40, 20 high, puts it at x 20.
    Snapshot(QWidget& viewport, const QRect& row, int period)
        : picture_(viewport.grab()), mark_(row.left() - row.height(), row.top(), row.height(), row.height())
    {
        setParent(&viewport);
        setGeometry(viewport.rect());
        setAttribute(Qt::WA_NoMousePropagation);
        connect(&timer_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
        if (period > 0)
            timer_.start(period);
        show();
        // Paints at once, since the filling may keep the event loop waiting.
        repaint();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawPixmap(0, 0, picture_);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(palette().highlight(), 2));
        frame_ = (frame_ + 1) % kFrames;
        // Qt counts sixteenths of a degree, counter-clockwise when positive: frame 1 starts at
        // -576, 36 degrees clockwise.
        painter.drawArc(mark_.adjusted(3, 3, -3, -3), -frame_ * kFullTurn / kFrames, kFullTurn * 3 / 4);
    }

private:
    QPixmap picture_;
    QRect mark_;
    QTimer timer_;
    int frame_ = 0;
};

} // namespace

CWaitingTreeCtrl::CWaitingTreeCtrl(QWidget* parent) : KtTreeCtrlExt(parent)
{
    connect(this, &QTreeWidget::itemExpanded, this, &CWaitingTreeCtrl::PopulateBranch);
    connect(this, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) {
        if (DropChildrenOnCollapse(item)) {
            TreeDeleteChildren(item);
            TreeSetHasChildren(*item, true);
        }
    });
}

void CWaitingTreeCtrl::PopulateBranch(QTreeWidgetItem* item)
{
    const bool filled = FillBehindSnapshot(item);
    // A failed filling without children collapses the item but leaves its button, so expanding it
    // again retries.
    if (item && filled)
        TreeSetHasChildren(*item, item->childCount() > 0);
    else if (item && item->childCount() == 0)
        item->setExpanded(false);
}

bool CWaitingTreeCtrl::FillBehindSnapshot(QTreeWidgetItem* item)
{
    QTreeWidgetItem* parent = item ? item : invisibleRootItem();
    TreeDeleteChildren(parent);
    auto* placeholder = new QTreeWidgetItem(parent, {LabelText("Loading...")});
    Snapshot snapshot(*viewport(), visualItemRect(placeholder), period_);
    // From here the row exists only in the picture, and FillBranch starts with an empty branch.
    delete placeholder;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restore = qScopeGuard(QGuiApplication::restoreOverrideCursor);
    return FillBranch(item);
}

} // namespace kestrane
