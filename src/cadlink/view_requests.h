/// The drawing's view, and steering the user while a command runs: pauses, menus and the command bar.
#pragma once

#include "geometry/extents.h"
#include <QStringList>

namespace kestrane {

class UcCadLink;

/// The drawing length of five screen pixels; 100 without a host.
double GetPickSize(UcCadLink& link);
std::optional<Extents> GetViewCorners(UcCadLink& link);
std::optional<UcPoint> GetCursorPoint(UcCadLink& link);

enum class ZoomMode { Now = 0, ByCommandLine = 1, OnlyToShow = 10 };
bool ZoomWindow(UcCadLink& link, const UcPoint& corner1, const UcPoint& corner2,
                ZoomMode mode = ZoomMode::Now);
/// Widens the view only when one of the points lies outside it.
bool ZoomToShow(UcCadLink& link, const UcPoint& first, const UcPoint& second);

/// False after Escape, which the prompt mentions when `offerEscape` is set.
bool WaitForEnter(UcCadLink& link, const QString& prompt = {}, bool offerEscape = false);

/// The id of the choice; without ids, 1001 plus its index. "#" is a separator, a leading "^" a check mark.
std::optional<int> ShowPopupMenu(UcCadLink& link, const QStringList& items, std::span<const int> ids = {});

/// A button for each item, which types the item's first word. `selected` counts from 1.
bool ShowCommandBar(UcCadLink& link, const QString& title, const QStringList& items, int selected = 0);
bool ShowCommandBarItem(UcCadLink& link, const QString& title, const QString& item);
/// A menu at the bar; answers the position of the choice, from 1.
std::optional<int> CommandBarMenu(UcCadLink& link, const QStringList& items);
bool CloseCommandBar(UcCadLink& link);

} // namespace kestrane
