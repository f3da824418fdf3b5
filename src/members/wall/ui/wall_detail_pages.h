/// The tab pages of a wall's detail page, made by their types.
#pragma once

namespace kestrane {

/// Registers the makers of the bar, end, shear, construction and elevation pages.
void RegisterWallDetailPages();

} // namespace kestrane
