/// Giving the keyboard to a window of this program while a window that another program docked inside it
/// has it: only the window system knows where the keys go then, not the toolkit.
#pragma once

class QWindow;

namespace kestrane {

/// Gives the keyboard to `window`, a window of this program or a child of one, at once, from any window
/// docked inside its top-level window too, and activates that top-level window if it is not active.
/// Give it a child window beside the docked ones: keys typed with the pointer over a docked window that
/// lies inside the window with the keyboard go to the docked window.
void TakeKeyboardInto(QWindow& window);

} // namespace kestrane
