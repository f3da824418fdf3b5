/// A window framed as a busy window manager frames one just mapped.
#pragma once

#include <memory>

class QWidget;

namespace kestrane::test {

/// Puts the shown top-level window `window` into a frame of one pixel square at its own place, as a window
/// manager does while it is still making the frame of a window just mapped: the window then measures that
/// frame, smaller than itself. The frame goes, and the window back onto the desk, with the returned object.
/// Empty where the display is not an X server.
std::shared_ptr<void> GiveUnfinishedFrame(QWidget& window);

} // namespace kestrane::test
