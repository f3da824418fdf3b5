/// The commands that the plug-in adds to the host, in the group "Kestrane", and the LISP function
/// `LkFunc` through which the main program's command aliases pass their numbers.
#pragma once

#include <QString>

namespace kestrane {

class XCommandWnd;

inline const QString kCommandGroup = QStringLiteral("Kestrane");
inline const QString kLispFunction = QStringLiteral("LkFunc");

void RegisterHostCommands(XCommandWnd& window, const QString& pluginPath);
void UnregisterHostCommands(XCommandWnd& window);
/// Enter in the host runs "LkCommand" again only while the program has a command armed for it.
void SetPendingRequestRepeatable(XCommandWnd& window, bool repeatable);

/// Defined anew for each drawing.
void DefineLispFunction(XCommandWnd& window);

} // namespace kestrane
