// The drawing host's window as the program's windows see it: which of them belong to it, where it lies,
// and the tie that keeps a window in front of it.
#include "core/app_core.h"

#include "platform/endpoint_directory.h"
#include "platform/foreign_window.h"
#include "widgets/windows/window_tools.h"

#include <QWidget>
#include <QWindow>

namespace kestrane {
namespace {

/// Whether the window manager keeps `window` above the host's window, given by its native number.
bool IsTiedToHost(const QWidget& window, qint64 hostWindow)
{
    const QWindow* handle = window.windowHandle();
    const QWindow* owner = handle ? handle->transientParent() : nullptr;
    return owner && owner->type() == Qt::ForeignWindow && static_cast<qint64>(owner->winId()) == hostWindow;
}

bool LiesIn(const QWidget* window, const QWidget* ancestor)
{
    for (const QWidget* w = window; w; w = w->parentWidget())
        if (w == ancestor)
            return true;
    return false;
}

} // namespace

qint64 CAppCore::CadNativeWindow()
{
    const std::optional<EndpointInfo> cad = GetEndpointInfo(link_.GetCadFrame());
    return cad ? cad->nativeWindow : 0;
}

void CAppCore::KeepInFrontOfCad(QWidget& window)
{
    // As a window that the drawing host owns, it comes back in front of the host after a pick there.
    KeepInFrontOfForeignWindow(window, CadNativeWindow());
}

bool CAppCore::BelongsToCad(const QWidget* window)
{
    if (!window)
        return false;
    if (IsUnderCadWindow(window))
        return true;
    // The plug-in's program docks its palette, a window of its own, into the host's pane.
    const QWidget* palette = commandWindow_ ? commandWindow_->GetWidget() : nullptr;
    if (palette && palette->isWindow() && !IsNotPluginStarted() && LiesIn(window, palette))
        return true;
    return IsTiedToHost(*window->window(), CadNativeWindow());
}

std::optional<QRect> CAppCore::CadWindowAround(const QWidget* window)
{
    if (!BelongsToCad(window))
        return std::nullopt;
    return GetForeignWindowFrame(CadNativeWindow());
}

void CAppCore::EnableCadWindow()
{
    // A bound link enables the host's window on its check, without raising it.
    link_.CheckLink(false);
}

} // namespace kestrane
