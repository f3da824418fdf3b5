#include "widgets/windows/host_front_keeper.h"

#include "widgets/application_services.h"
#include "widgets/progress/progress_windows.h"
#include "widgets/windows/window_tools.h"

#include "platform/window_owner.h"

#include <QApplication>
#include <QGuiApplication>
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

/// The first of the chain of our windows that `owner` begins, when that chain stands in front of the host:
/// each window shows and is framed, and the first stands above the host. Null for an owner that is hidden,
/// docked or behind the host.
QWidget* FrontWindowOfOurs(QWindow* owner, qint64 hostWindow)
{
    if (!owner)
        return nullptr;
    QWindow* first = owner;
    for (QWindow* over = owner; over; over = over->transientParent()) {
        if (IsForeign(over) || !over->isTopLevel() || !IsFramed(over))
            return nullptr;
        first = over;
    }
    return IsStackedAbove(static_cast<qint64>(first->winId()), hostWindow) ? QWidget::find(first->winId())
                                                                           : nullptr;
}

/// The window of ours that has the keyboard, past a menu open over it.
QWindow* WindowWithKeyboard()
{
    QWindow* focus = QGuiApplication::focusWindow();
    while (focus && (focus->type() == Qt::Popup || focus->type() == Qt::ToolTip))
        focus = focus->transientParent();
    return focus;
}

/// The window that `window` comes over: the one it names, or for a box that names none, the one the user
/// works in as it shows, which it is then tied to.
QWindow* OwnerOf(QWindow& window)
{
    if (QWindow* owner = window.transientParent())
        return owner;
    QWindow* owner = WindowWithKeyboard();
    if (!owner || owner == &window || !owner->isTopLevel() || !IsFramed(owner))
        return nullptr;
    window.setTransientParent(owner);
    return owner;
}

/// Keeps `window`, which shows already, in front of the host from now on.
bool KeepShownWindowInFrontOfHost(QWidget& window, qint64 hostWindow)
{
    if (!KeepInFrontOfForeignWindow(window, hostWindow))
        return false;
    UpdateWindowOwner(*window.windowHandle());
    return true;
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
    QWindow* handle = window.windowHandle();
    if (!handle || IsTiedTo(handle, hostWindow))
        return false;
    QWindow* owner = OwnerOf(*handle);
    if (StandsOverForeignWindow(owner))
        return false;
    // Tied to the host, a box over a window of ours in front of it would have the window manager raise the
    // host with the box, and the window that asked would go behind the host for good. That window is kept
    // in front of the host instead, and the box stays over it.
    if (QWidget* front = FrontWindowOfOurs(owner, hostWindow))
        return KeepShownWindowInFrontOfHost(*front, hostWindow);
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
