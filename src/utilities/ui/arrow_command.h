/// "화살표 작도": an arrow through two or three points, or along a polyline, at the arrow scale, which its
/// third item sets in the tag scale dialog.
#pragma once

class QWidget;

namespace kestrane {

class UcCadLink;

enum class ArrowItem : int { Points = 1, Polyline = 2, Scale = 3 };

/// `param` names the item to start at; 0 or less, or a number of no item, starts at the remembered one.
void DrawArrow(UcCadLink& link, int param);
/// The scale dialog, after which the arrow command comes back at its remembered item.
void ArrowScaleDialog(UcCadLink& link, QWidget* parent);

} // namespace kestrane
