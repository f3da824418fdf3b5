/// "계단 배근도": one stair picked in the host and reinforced at once, in the member manager.
#pragma once

namespace kestrane {

class CommandTable;

inline constexpr int kStairDrawingCommand = 178;

void RegisterStairDrawingCommand(CommandTable& table);

} // namespace kestrane
