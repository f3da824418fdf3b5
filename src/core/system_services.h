/// Small services that deal with windows and the system rather than the model: a dialog over the host
/// shown or hidden, the point where the palette's menus open, the clipboard, and times cut to their day.
#pragma once

#include <QPoint>
#include <QString>

#include <cstdint>

class QWidget;

namespace kestrane {

class ProjectObject;

/// Shows or hides the window over the host that holds `dialog`; nothing when no such window holds it.
/// With `lockCad` the host's window is disabled while the dialog shows.
void ShowOverCad(QWidget* dialog, bool show, bool lockCad);

/// 10 pixels right of the palette's command tree, at its top, on the screen; (0, 0) while it is hidden.
QPoint GetPalettePopupPoint(const QWidget* palette);

bool ClearClipboard();
/// Always true.
bool CopyTextToClipboard(const QString& text);

/// The most buildings that one site may hold.
inline constexpr int kMaxBuildingsPerSite = 50;
bool CanAddBuilding(const ProjectObject& project);

/// Seconds since 1970 at the local day's midnight; a time of 0 or less as it is.
std::int64_t TruncateToDate(std::int64_t time);

} // namespace kestrane
