#include "platform/window_owner.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <span>

namespace kestrane {
namespace {

constexpr int kWindowIdBits = 32;
/// More windows than any desk shows.
constexpr uint32_t kMostStackedWindows = 4096;

xcb_connection_t* Connection()
{
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 != nullptr ? x11->connection() : nullptr;
}

template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name)
{
    const Owned<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection,
                              xcb_intern_atom(connection, 1, static_cast<uint16_t>(name.size()), name.data()), nullptr),
        &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

} // namespace

bool IsStackedAbove(qint64 window, qint64 other)
{
    xcb_connection_t* connection = Connection();
    if (connection == nullptr)
        return false;
    const xcb_atom_t stacking = Atom(connection, "_NET_CLIENT_LIST_STACKING");
    if (stacking == XCB_ATOM_NONE)
        return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const Owned<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, root, stacking, XCB_ATOM_WINDOW, 0, kMostStackedWindows),
            nullptr),
        &std::free);
    if (!reply || reply->format != kWindowIdBits)
        return false;
    // The stack lists the bottom window first.
    const std::span stack(static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get())),
                          static_cast<size_t>(xcb_get_property_value_length(reply.get())) / sizeof(xcb_window_t));
    const auto windowAt = std::ranges::find(stack, static_cast<xcb_window_t>(window));
    const auto otherAt = std::ranges::find(stack, static_cast<xcb_window_t>(other));
    return windowAt != stack.end() && otherAt != stack.end() && windowAt > otherAt;
}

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
