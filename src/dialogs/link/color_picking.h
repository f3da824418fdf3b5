/// Giving a colour button the colour of an entity in the drawing.
#pragma once

namespace kestrane {

class CSetColorButton;
class UcCadLink;

enum class ColorMenuChoice { None, Dialog, FromEntity };

/// Runs the button's own dialog when that is chosen. For the entity, the caller gets the host's command
/// context and calls `PickColorToButton`.
ColorMenuChoice RunColorButtonMenu(CSetColorButton& button);

/// The button's window is hidden meanwhile.
bool PickColorToButton(UcCadLink& link, CSetColorButton& button);

} // namespace kestrane
