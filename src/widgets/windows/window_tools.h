/// Placing and raising top-level windows, and keeping them alive during long work.
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

class QDialog;
class QWidget;

namespace kestrane {

/// As a window's position: centred on its parent.
inline constexpr QPoint kCentred(-999, -999);

/// As a position code: to the anchor's left edge, at the same height.
inline constexpr int kAtLeftEdge = 44;

/// Moves `window` within `anchor`, a rectangle on the screen. Codes 1 to 9 are laid out like a numeric
/// keypad; a negative code moves the window outward by its own width.
void PlaceWindowBeside(const QRect& anchor, QWidget& window, int code);
void CentreWindow(const QRect& anchor, QWidget& window);
/// Moves `window` to the middle of the foot of `anchor`, its frame's bottom on the anchor's.
void PlaceWindowAtFoot(const QRect& anchor, QWidget& window);
/// Moves `window` to the right of `anchor`, its frame's middle at the height of the anchor's.
void PlaceWindowRightOf(const QRect& anchor, QWidget& window);
/// Moves the frame of `window` to `corner`, or as near it as the frame lies within that place's screen.
void MoveWindowFrame(QWidget& window, const QPoint& corner);
/// Moves `window` so that its frame's bottom-left corner lies at `corner`, or as near it as it fits.
void MoveWindowFrameAbove(QWidget& window, const QPoint& corner);

/// The frame of the window in which `widget` lies, never smaller than that window: what the window
/// manager has made of it so far can measure a pixel square.
QRect WindowFrameAround(const QWidget& widget);

/// The drawing host's window when `window` belongs to it, else that of its parent, else the screen.
QRect GetOwnerRect(const QWidget& window);

/// Brings the window to the front, restoring it when it is minimised. False for none.
bool ActivateWindow(QWidget* window);

/// Makes `window` a window that another program's window, given by its native number, owns: the window
/// manager keeps it in front of that window, and lets it take the keyboard when it shows again while the
/// user works there. False where the platform cannot tie windows of two programs.
bool KeepInFrontOfForeignWindow(QWidget& window, qint64 nativeWindow);

/// The child of `ancestor` in which `window` lies, or null.
QWidget* FindChildOfAncestor(QWidget* window, const QWidget* ancestor);

/// Handles waiting events, and goes on for `milliseconds`; returns how long that took.
int PumpMessages(int milliseconds = 0);

/// Runs the dialog modally until it is finished, and gives its result. Unlike `exec`, which ends when the
/// dialog is hidden, the dialog may hide itself while the user works in the drawing and show again after.
int ExecThroughHiding(QDialog& dialog);

/// Opens the text in the desktop's editor.
bool ShowTextInNotepad(const QString& text);

} // namespace kestrane
