/// The palette commands that add zone bands, chairs and opening bars to slab drawings.
#pragma once

namespace kestrane {

class CommandTable;

namespace slab_shop_command {
inline constexpr int kZoneBands = 322;
inline constexpr int kChairs = 323;
inline constexpr int kOpeningBars = 324;
/// The palette group "[영역배근 작도]", which the area drawings list their commands in too.
inline constexpr int kAreaBarsGroup = 63;
} // namespace slab_shop_command

void RegisterSlabShopCommands(CommandTable& table);

} // namespace kestrane
