/// Which of the program's windows lie inside the drawing host's main window. A window's placement marks
/// it, so that its messages and questions are shown by the host, in front of the drawing.
#pragma once

class QWidget;

namespace kestrane {

/// Set by the placement that parents a window to the host's main window.
void MarkPlacedOverCad(QWidget* window, bool placed = true);
/// The window, or the first of its parents, that its placement put inside the host; null when none did
/// or no window is given.
QWidget* FindCadChildAncestor(const QWidget* window);
bool IsUnderCadWindow(const QWidget* window);

} // namespace kestrane
