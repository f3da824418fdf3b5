/// Where a window of another program lies: only the window system knows, not the toolkit.
#pragma once

#include "platform/endpoint_token.h"

#include <QRect>

#include <optional>

namespace kestrane {

/// The screen rectangle of the window given by its native number, with the frame that the window manager
/// put round it; nothing where the window system does not tell, or the window is gone.
std::optional<QRect> GetForeignWindowFrame(qint64 nativeWindow);

/// The same for the window that answers as the endpoint `token`.
std::optional<QRect> GetEndpointWindowFrame(EndpointToken token);

} // namespace kestrane
