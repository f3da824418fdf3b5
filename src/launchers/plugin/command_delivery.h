/// How a command text reaches the host's command line.
#pragma once

#include "launchers/plugin/cad_hosts.h"

class QWidget;

namespace kestrane {

/// The direct way only: through the plug-in's window. False when the plug-in is not loaded.
bool SendCadCommand(CadHostKind kind, EndpointToken mainWindow, const QString& text);

/// The direct way, else the host's command line taking the text as typed input, else the clipboard with
/// a message that asks the user to paste it.
void DeliverCadCommand(QWidget* owner, CadHostKind kind, EndpointToken mainWindow, const QString& text);

} // namespace kestrane
