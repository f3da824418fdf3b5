/// The commands that the host offers by itself.
#pragma once

namespace drafter {

class CommandTable;

/// All of them, with their short names.
void AddHostCommands(CommandTable& table);

/// NEW, OPEN, SAVE, SAVEAS, CLOSE, QUIT.
void AddFileCommands(CommandTable& table);
/// LINE, PLINE, TEXT, TEXTEDIT, -BOUNDARY.
void AddDrawCommands(CommandTable& table);
/// INSERT, COPYCLIP, PASTECLIP.
void AddInsertCommands(CommandTable& table);
/// MOVE, ROTATE, COPY, MIRROR, ERASE, EXPLODE, UNDO.
void AddEditCommands(CommandTable& table);
/// ZOOM, REGEN, REDRAW.
void AddViewCommands(CommandTable& table);

} // namespace drafter
