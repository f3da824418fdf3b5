#include "platform/foreign_window.h"

#include "platform/endpoint_directory.h"

#include <QGuiApplication>
#include <QMargins>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace kestrane {
namespace {

/// Left, right, top and bottom, as the window manager sets them on the window it frames.
constexpr std::string_view kFrameExtents = "_NET_FRAME_EXTENTS";
constexpr int kExtentCount = 4;
constexpr int kCardinalBits = 32;

template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPointer<Reply> Own(Reply* reply)
{
    return {reply, &std::free};
}

QMargins FrameExtents(xcb_connection_t* connection, xcb_window_t window)
{
    const auto atom = Own(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, kFrameExtents.size(), kFrameExtents.data()), nullptr));
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return {};
    const auto property = Own(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, atom->atom, XCB_ATOM_CARDINAL, 0, kExtentCount),
        nullptr));
    if (!property || property->format != kCardinalBits ||
        xcb_get_property_value_length(property.get()) < static_cast<int>(kExtentCount * sizeof(uint32_t)))
        return {};
    const auto* extents = static_cast<const uint32_t*>(xcb_get_property_value(property.get()));
    return {static_cast<int>(extents[0]), static_cast<int>(extents[2]), static_cast<int>(extents[1]),
            static_cast<int>(extents[3])};
}

} // namespace

std::optional<QRect> GetForeignWindowFrame(qint64 nativeWindow)
{
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (nativeWindow == 0 || x11 == nullptr || x11->connection() == nullptr)
        return std::nullopt;
    xcb_connection_t* connection = x11->connection();
    const auto window = static_cast<xcb_window_t>(nativeWindow);
    const auto geometry =
        Own(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    if (!geometry)
        return std::nullopt;
    const auto origin = Own(xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, window, geometry->root, 0, 0), nullptr));
    if (!origin)
        return std::nullopt;
    const QRect client(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
    return client.marginsAdded(FrameExtents(connection, window));
}

std::optional<QRect> GetEndpointWindowFrame(EndpointToken token)
{
    const std::optional<EndpointInfo> info = GetEndpointInfo(token);
    return info ? GetForeignWindowFrame(info->nativeWindow) : std::nullopt;
}

} // namespace kestrane
