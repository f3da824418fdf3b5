/*
 * Talks to the X server directly to move a Qt window into a tiny parent window and back again.
 * GiveUnfinishedFrame checks that this is possible and returns an object whose constructor does
 * the reparenting and whose destructor undoes it. Each change is followed by Settle, so that Qt
 * has handled the resulting events before the next step or the caller's code runs.
 */
#include "support/widgets/unfinished_frame.h"

#include <QGuiApplication>
#include <QPoint>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>

namespace kestrane::test {
namespace {

constexpr int kSettleMs = 50;

xcb_connection_t* Connection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

/// Waits until the server has done what was asked and the window has heard of it.
void Settle(xcb_connection_t* connection)
{
    // Asking for a reply sends the buffered requests, and as the server handles one connection's
    // requests in order, the reply means that the earlier ones are done. The answer itself is not
    // needed, only freed. The wait after it lets Qt process the events.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    QTest::qWait(kSettleMs);
}

xcb_window_t Root(xcb_connection_t* connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

/// The frame of one pixel, and putting the window back onto the desk where it was.
class UnfinishedFrame {
public:
    UnfinishedFrame(xcb_connection_t* connection, xcb_window_t window, const QPoint& place)
        : connection_(connection), window_(window), frame_(xcb_generate_id(connection)), place_(place)
    {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, frame_, Root(connection_), X(), Y(), 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        xcb_map_window(connection_, frame_);
        xcb_reparent_window(connection_, window_, frame_, 0, 0);
        Settle(connection_);
        // The window measures its frame again as it moves: a step aside, and back to its own place.
        MoveWindow({1, 1});
        MoveWindow({0, 0});
    }
    ~UnfinishedFrame()
    {
        // The window has to leave the frame before the frame is destroyed, because the X server
        // destroys a window's children along with it.
        xcb_reparent_window(connection_, window_, Root(connection_), X(), Y());
        xcb_destroy_window(connection_, frame_);
        Settle(connection_);
    }
    UnfinishedFrame(const UnfinishedFrame&) = delete;
    UnfinishedFrame& operator=(const UnfinishedFrame&) = delete;

private:
    void MoveWindow(const QPoint& corner)
    {
        // The server takes the values in the order of the mask's bits, x before y. They are
        // relative to the parent, here the frame.
        const uint32_t values[] = {static_cast<uint32_t>(corner.x()), static_cast<uint32_t>(corner.y())};
        xcb_configure_window(connection_, window_, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values);
        Settle(connection_);
    }

    // X requests carry positions as signed 16-bit numbers.
    int16_t X() const { return static_cast<int16_t>(place_.x()); }
    int16_t Y() const { return static_cast<int16_t>(place_.y()); }

    xcb_connection_t* connection_;
    xcb_window_t window_;
    xcb_window_t frame_;
    QPoint place_;
};

} // namespace

std::shared_ptr<void> GiveUnfinishedFrame(QWidget& window)
{
    xcb_connection_t* connection = Connection();
    // Without a native window there is nothing to reparent. The handle is tested before winId is
    // called, as winId would create one.
    if (connection == nullptr || !window.isWindow() || !window.windowHandle())
        return nullptr;
    // The shared pointer remembers the real type, so the destructor runs although the caller sees
    // only void.
    return std::make_shared<UnfinishedFrame>(connection, static_cast<xcb_window_t>(window.winId()),
                                             window.geometry().topLeft());
}

} // namespace kestrane::test
