/// A window that opened another comes back in front when that one closes: the window manager gives the
/// keyboard to whatever the closed window stood over, most often the drawing host that a member manager is
/// kept in front of, and the window that the user worked in before would stay behind the host.
#pragma once

class QWidget;

namespace kestrane {

/// From now on, each top-level window of the application notes the framed window that was active as it
/// showed, and when it hides, that window is raised and activated again if it still shows, stands on its own
/// and was not the one that the closed window was tied to, unless another window of ours has the keyboard by
/// then or the closed window leaves its opener be. Once; the application must exist.
void KeepOpenersInFront();

/// Leaves the window that was active as `window` showed where it is when `window` closes. For a window that
/// comes and goes with a piece of work, as a progress window does: the user opened it from nothing, and the
/// work may have started another program meanwhile, whose window has the keyboard.
void LeaveOpenerWhenClosing(QWidget& window);

} // namespace kestrane
