#include "platform/window_owner.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

namespace kestrane {
namespace {

constexpr int kWindowIdBits = 32;

xcb_connection_t* Connection()
{
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 != nullptr ? x11->connection() : nullptr;
}

} // namespace

void UpdateWindowOwner(QWindow& window)
{
    xcb_connection_t* connection = Connection();
    if (connection == nullptr || !window.handle())
        return;
    const auto shown = static_cast<xcb_window_t>(window.winId());
    if (const QWindow* owner = window.transientParent()) {
        const auto over = static_cast<xcb_window_t>(owner->winId());
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, shown, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW,
                            kWindowIdBits, 1, &over);
    } else {
        xcb_delete_property(connection, shown, XCB_ATOM_WM_TRANSIENT_FOR);
    }
    xcb_flush(connection);
}

} // namespace kestrane
