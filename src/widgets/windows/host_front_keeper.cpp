#include "widgets/windows/host_front_keeper.h"

#include "widgets/application_services.h"
#include "widgets/progress/progress_windows.h"
#include "widgets/windows/window_tools.h"

#include "platform/window_owner.h"

#include <QApplication>
#include <QGuiApplication>
#include <QEvent>
#include <QPointer>
#include <QVariant>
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

/// The name under which a window of ours carries the tie to the host that boxes over it lent it.
constexpr char kTiedForBoxes[] = "kestraneTiedToHostForBoxes";

/// The first of the chain of our windows that `owner` begins, when each window of it shows, is framed and
/// stands on its own, however it is stacked: null for an owner that is hidden, docked or none, or for a
/// chain that ends at another program's window.
QWidget* FirstWindowOfOurs(QWindow* owner)
{
    if (!owner)
        return nullptr;
    QWindow* first = owner;
    for (QWindow* over = owner; over; over = over->transientParent()) {
        if (IsForeign(over) || !over->isTopLevel() || !IsFramed(over))
            return nullptr;
        first = over;
    }
    return QWidget::find(first->winId());
}

/// The first of our windows on the chain that `owner` begins, where the keeper tied it to the host for the
/// boxes over it; null elsewhere.
QWidget* WindowTiedForBoxes(QWindow* owner)
{
    QWindow* first = nullptr;
    for (QWindow* over = owner; over && !IsForeign(over); over = over->transientParent())
        first = over;
    QWidget* widget = first ? QWidget::find(first->winId()) : nullptr;
    return widget && widget->property(kTiedForBoxes).toBool() ? widget : nullptr;
}

bool ChainPasses(const QWindow* window, const QWindow* through)
{
    for (const QWindow* over = window; over; over = over->transientParent()) {
        if (over == through)
            return true;
    }
    return false;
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

bool IsKeptInFront(const QWidget& widget);

/// Whether another box that the keeper watches still stands over `first`, besides `closing`.
bool OtherBoxStandsOver(const QWidget& first, const QWidget& closing)
{
    const QWindow* firstHandle = first.windowHandle();
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget == &closing || widget == &first || !widget->isVisible() || !widget->windowHandle())
            continue;
        if (IsKeptInFront(*widget) && ChainPasses(widget->windowHandle(), firstHandle))
            return true;
    }
    return false;
}

/// Gives `first` back the stacking of its own that it had before boxes over it tied it to the host.
void ReturnOwnStacking(QWidget& first)
{
    first.setProperty(kTiedForBoxes, QVariant());
    QWindow* handle = first.windowHandle();
    if (!handle)
        return;
    QWindow* standIn = handle->transientParent();
    handle->setTransientParent(nullptr);
    UpdateWindowOwner(*handle);
    if (standIn && IsForeign(standIn))
        standIn->deleteLater();
}

/// Until `box` hides, the first window of the chain it stands over stays tied to the host; then, when no
/// other box still stands over that window, the window is given its own stacking back.
class BoxLoan final : public QObject {
public:
    BoxLoan(QWidget& box, QWidget& first) : QObject(&box), box_(box), first_(&first) { box.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &box_ && event->type() == QEvent::Hide) {
            if (first_ && first_->property(kTiedForBoxes).toBool() && !OtherBoxStandsOver(*first_, box_))
                ReturnOwnStacking(*first_);
            deleteLater();
        }
        return false;
    }

private:
    QWidget& box_;
    QPointer<QWidget> first_;
};

/// Ties `first`, which shows already, to the host while `box` is up, and brings it over the host.
bool LendHostTie(QWidget& box, QWidget& first, qint64 hostWindow)
{
    if (!first.property(kTiedForBoxes).toBool()) {
        if (!KeepInFrontOfForeignWindow(first, hostWindow))
            return false;
        first.setProperty(kTiedForBoxes, true);
        UpdateWindowOwner(*first.windowHandle());
        first.raise();
    }
    new BoxLoan(box, first);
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
    // A further box over a window that boxes over it tied to the host holds that tie too.
    if (QWidget* tied = WindowTiedForBoxes(owner)) {
        new BoxLoan(window, *tied);
        return false;
    }
    if (StandsOverForeignWindow(owner))
        return false;
    // Tied to the host, a box over a window of ours would have the window manager raise the host with the
    // box, and the window that asked would go behind the host while its box waits there. That window is tied
    // to the host while the box is up, so that it comes over the host with the box, and the box stays over it.
    if (QWidget* first = FirstWindowOfOurs(owner))
        return LendHostTie(window, *first, hostWindow);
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
