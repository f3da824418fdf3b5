/// Makes walls editable in the member manager: picked with their mark, made from outlines, their count-bar
/// groups placed and deleted, and their recognition options on the scan page.
#pragma once

namespace kestrane {

/// Also registers the member kinds of walls and balconies.
void RegisterWallEditor();

} // namespace kestrane
