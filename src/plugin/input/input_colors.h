/// How the plug-in shows what the user is entering.
#pragma once

namespace kestrane {

/// Crosses, guide lines and the growing outline.
inline constexpr int kMarkColor = 6;
/// An outline that the user chose to leave in the drawing.
inline constexpr int kKeptOutlineColor = 5;
inline constexpr int kDraggedColor = 9;

/// A line of a few pixels is no wider than this in the drawing, however far the view is zoomed out.
inline constexpr double kWidestMark = 300;
/// As a width: a few pixels.
inline constexpr double kAutomaticWidth = -1;

} // namespace kestrane
