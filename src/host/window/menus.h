/// The menus of the main window. Each item only types a command.
#pragma once

#include <QPoint>
#include <QString>

class QMenuBar;

namespace drafter {

class CommandLine;

void FillMenuBar(QMenuBar& bar, CommandLine& commandLine);

/// The menu of a right click; it offers the editing commands when something is selected.
void ShowShortcutMenu(QPoint position, CommandLine& commandLine, const QString& lastCommand,
                      bool hasSelection);

} // namespace drafter
