/// "명령어 설정": the window in which the palette's commands get the names typed on the host's command line.
#pragma once

class QWidget;

namespace kestrane {

class CommandTable;
class UcCadLink;

/// Opens the alias window on the row of `command` (0 or -1: none). "&Reload" loads the saved names into the
/// host and opens the window again on the row it left; OK leaves that load to the dispatcher.
void OpenCommandAliases(UcCadLink& link, const CommandTable& commands, int command, QWidget* parent);

} // namespace kestrane
