#include "core/system_services.h"

#include "cadlink/cad_link.h"
#include "cadlink/host_requests.h"
#include "cadlink/link_call.h"
#include "core/core_windows.h"
#include "model/project_object.h"
#include "records/link_request.h"
#include "widgets/windows/step_aside.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QTreeWidget>

namespace kestrane {

namespace {

constexpr int kPopupGap = 10;

} // namespace

void ShowOverCad(QWidget* dialog, bool show, bool lockCad)
{
    QWidget* ancestor = FindCadChildAncestor(dialog);
    if (!ancestor)
        return;
    UcCadLink& link = GetCadLink();
    if (lockCad)
        LinkCall(link, LinkRequest::EnableCadWindow).With(LinkKey::Int15, show ? 0 : 1).Tell();
    FocusCad(link);
    // The window between the ancestor and the dialog follows it; a modal run of either goes on.
    QWidget* between = nullptr;
    for (QWidget* w = dialog; w && w != ancestor; w = w->parentWidget())
        if (w->parentWidget() == ancestor)
            between = w;
    for (QWidget* w : {ancestor, between})
        if (w)
            show ? ShowAfterStepAside(*w) : HideKeepingRun(*w);
}

QPoint GetPalettePopupPoint(const QWidget* palette)
{
    if (!palette || !palette->isVisible())
        return {};
    const auto* tree = palette->findChild<const QTreeWidget*>();
    if (!tree)
        return {};
    return tree->mapToGlobal(QPoint(tree->width() + kPopupGap, 0));
}

bool ClearClipboard()
{
    QClipboard* clipboard = QApplication::clipboard();
    if (!clipboard)
        return false;
    clipboard->clear();
    return true;
}

bool CopyTextToClipboard(const QString& text)
{
    if (QClipboard* clipboard = QApplication::clipboard())
        clipboard->setText(text);
    return true;
}

bool CanAddBuilding(const ProjectObject& project)
{
    return project.GetBuildingCount() < kMaxBuildingsPerSite;
}

std::int64_t TruncateToDate(std::int64_t time)
{
    if (time <= 0)
        return time;
    const QDateTime local = QDateTime::fromSecsSinceEpoch(time);
    return QDateTime(local.date(), QTime(0, 0)).toSecsSinceEpoch();
}

} // namespace kestrane
