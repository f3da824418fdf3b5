/// "배근정보" of a wall's sheet: the schedule entry that gives the wall its bars, shown; for a balcony
/// parapet its balcony type; for a basement outer wall a menu that also offers the type's added bars,
/// whose dialog edits the building's schedule, which is then saved.
#pragma once

class QWidget;

namespace kestrane {

class RbWall;

/// The items of the basement outer wall's menu.
inline constexpr int kWallRebarInfoItem = 1002;
inline constexpr int kWallAddedBarInfoItem = 1003;
/// Where the added-bar dialog opens, right of the sheet's left edge, in pixels.
inline constexpr int kAddedBarDialogIndent = 400;

/// `sheet` is the window the dialogs open over.
void ShowWallRebarInfo(QWidget* sheet, RbWall& wall);

} // namespace kestrane
