#include "platform/ui/opener_front.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace kestrane {
namespace {

const char* const kOpenerProperty = "kestraneOpener";
const char* const kLeavesOpenerProperty = "kestraneLeavesOpener";
/// The window manager hands the keyboard on a moment after a window hides; the opener asks for it again
/// once that has passed.
constexpr int kAfterHandOverMs = 150;

bool IsOwnWindow(const QWidget& widget)
{
    const Qt::WindowType type = widget.windowType();
    return widget.isWindow() && type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen &&
           type != Qt::Desktop;
}

/// A window that the window manager framed: one docked into another program's window, as the palette is
/// into the host's, has no frame and is left to that program.
bool IsFramed(const QWidget& window)
{
    return window.frameGeometry() != window.geometry();
}

/// A window tied to another stays in front of that one by itself, and the window system hands the keyboard
/// back along the tie: only a window on its own is left behind by one tied elsewhere, as the model view is by
/// a member manager tied to the host.
bool IsLeftBehindBy(const QWidget& opener, const QWidget& closing)
{
    const QWindow* openerWindow = opener.windowHandle();
    const QWindow* closingWindow = closing.windowHandle();
    return openerWindow && !openerWindow->transientParent() &&
           (!closingWindow || closingWindow->transientParent() != openerWindow);
}

void BringForward(const QPointer<QWidget>& opener)
{
    if (!opener || !opener->isVisible() || opener->isMinimized())
        return;
    opener->raise();
    opener->activateWindow();
}

class OpenerKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::Show && type != QEvent::Hide) || !watched->isWidgetType())
            return false;
        auto& window = static_cast<QWidget&>(*watched);
        if (!IsOwnWindow(window))
            return false;
        if (type == QEvent::Show)
            NoteOpener(window);
        else
            ReturnToOpener(window);
        return false;
    }

private:
    static void NoteOpener(QWidget& window)
    {
        QWidget* active = QApplication::activeWindow();
        const bool opens = active && active != &window && IsFramed(*active) && !window.isAncestorOf(active);
        window.setProperty(kOpenerProperty,
                           QVariant::fromValue(opens ? QPointer<QWidget>(active) : QPointer<QWidget>()));
    }

    static void ReturnToOpener(QWidget& window)
    {
        const auto opener = window.property(kOpenerProperty).value<QPointer<QWidget>>();
        // A window that the user left for another of ours has handed the keyboard on already.
        const QWidget* active = QApplication::activeWindow();
        if (!opener || (active && active != &window) || window.property(kLeavesOpenerProperty).toBool() ||
            !IsLeftBehindBy(*opener, window))
            return;
        BringForward(opener);
        QTimer::singleShot(kAfterHandOverMs, opener, [opener] { BringForward(opener); });
    }
};

} // namespace

void LeaveOpenerWhenClosing(QWidget& window)
{
    window.setProperty(kLeavesOpenerProperty, true);
}

void KeepOpenersInFront()
{
    static OpenerKeeper* keeper = nullptr;
    if (keeper || !QCoreApplication::instance())
        return;
    keeper = new OpenerKeeper(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(keeper);
}

} // namespace kestrane
