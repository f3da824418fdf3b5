/// What the plug-in says to the host and asks of it.
#pragma once

#include "host/editor/editor.h"
#include "plugin/cad/ids.h"

namespace kestrane {

using drafter::Editor;

/// On a new line, and just as it is.
void PrintMessage(Editor& editor, const QString& text);
void FocusCadFrame(Editor& editor);
/// Types the text, with slashes for backslashes. It runs after the present command.
void SendCommandString(Editor& editor, const QString& text, bool escapeFirst = false);
/// Code 100 is a blank; every other is Escape.
void SendKeyToCommandLine(Editor& editor, int code);
/// Copies with the host's own command, so that the copies keep their data and groups.
void CopyByCommand(Editor& editor, IdSpan ids, const UcPoint& offset);

/// The chosen colour index, or the negated `color` when the user cancels.
int ShowColorDialog(Editor& editor, int color);

/// Empty while no drawing is open.
QString GetDrawingPath(const Editor& editor);
int GetHostVersion(const Editor& editor);
bool IsX64Host(const Editor& editor);

} // namespace kestrane
