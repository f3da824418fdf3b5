#include "platform/keyboard_focus.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

namespace kestrane {

void TakeKeyboardInto(QWindow& window)
{
    QWindow* topLevel = &window;
    while (topLevel->parent() != nullptr)
        topLevel = topLevel->parent();
    if (!topLevel->isActive())
        topLevel->requestActivate();
    // A docked window of another program holds the keys unknown to the toolkit, which takes its own window
    // for the one that has them, and the window manager leaves an active window as it is; and the toolkit
    // asks with the last time it saw, older than the docked window's taking of the keys. So the window
    // system is told directly, as of now.
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 == nullptr || x11->connection() == nullptr || !window.isExposed())
        return;
    xcb_connection_t* connection = x11->connection();
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, static_cast<xcb_window_t>(window.winId()),
                        XCB_CURRENT_TIME);
    xcb_flush(connection);
}

} // namespace kestrane
