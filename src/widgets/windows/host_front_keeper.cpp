#include "widgets/windows/host_front_keeper.h"

#include "widgets/application_services.h"
#include "widgets/progress/progress_windows.h"
#include "widgets/windows/window_tools.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace kestrane {
namespace {

bool IsForeign(const QWindow* window)
{
    return window->type() == Qt::ForeignWindow;
}

/// Our window that the window manager frames and keeps in a stack: a window docked into another
/// program's, as the palette is into the host's, stands outside it, and nothing can be kept above it.
bool IsFramed(const QWindow* window)
{
    return window->isVisible() && !window->flags().testFlag(Qt::X11BypassWindowManagerHint);
}

/// Whether the chain of windows that `window` stands over ends at another program's window, every window
/// of ours on the way shown and framed.
bool StandsOverForeignWindow(const QWindow* window)
{
    for (const QWindow* over = window; over; over = over->transientParent()) {
        if (IsForeign(over))
            return true;
        if (!IsFramed(over))
            return false;
    }
    return false;
}

bool IsTiedTo(const QWindow* window, qint64 hostWindow)
{
    const QWindow* parent = window->transientParent();
    return parent && IsForeign(parent) && static_cast<qint64>(parent->winId()) == hostWindow;
}

/// A window that waits for the user: a modal dialog or message box, a file chooser, a progress window.
bool IsKeptInFront(const QWidget& widget)
{
    if (!widget.isWindow() || widget.windowType() == Qt::Popup || widget.windowType() == Qt::ToolTip)
        return false;
    return widget.isModal() || widget.testAttribute(Qt::WA_ShowModal) || qobject_cast<const WorkWindow*>(&widget);
}

} // namespace

bool KeepModalInFrontOfHost(QWidget& window, qint64 hostWindow)
{
    if (hostWindow == 0 || !window.isWindow())
        return false;
    window.winId();
    const QWindow* handle = window.windowHandle();
    if (!handle || IsTiedTo(handle, hostWindow) || StandsOverForeignWindow(handle->transientParent()))
        return false;
    return KeepInFrontOfForeignWindow(window, hostWindow);
}

HostFrontKeeper::HostFrontKeeper()
{
    qApp->installEventFilter(this);
}

HostFrontKeeper::~HostFrontKeeper()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

bool HostFrontKeeper::eventFilter(QObject* watched, QEvent* event)
{
    // The show event comes before the window is mapped, while the window manager can still be told whose
    // window it stands over.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto& widget = static_cast<QWidget&>(*watched);
        if (IsKeptInFront(widget))
            KeepModalInFrontOfHost(widget, Services().CadNativeWindow());
    }
    return false;
}

} // namespace kestrane
