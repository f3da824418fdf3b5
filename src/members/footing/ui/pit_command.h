/// The pit command "피트 배근도": a pit given in the host with its depth and thickness, whose dialog shows
/// its reinforcement pages; without pit types it opens the building's pit list instead. The pit it makes is
/// never written to a floor.
#pragma once

class QWidget;

namespace kestrane {

class CommandTable;
class UcCadLink;

inline constexpr int kPitCommand = 213;

/// In the host's command context: the pit, then, outside it, its dialog.
void RunPitCommand(UcCadLink& link, QWidget* parent);
void RegisterPitCommand(CommandTable& table);

} // namespace kestrane
