/// The host's LISP loader that loads or unloads the plug-in, and the text that makes the host run it.
#pragma once

#include "launchers/plugin/cad_hosts.h"

#include <QString>

class QWidget;

namespace kestrane {

enum class LoaderMode : int {
    LoadWithStartSettings = 0, ///< Our host has no start-up settings to change: as LoadOnly.
    LoadOnly = -2,
    UnregisterAndUnload = 1,
    UnloadOnly = 2,
};

inline constexpr QStringView kLoaderFileName = u"LkLaucher.run";

/// Writes the loader for the host kind into the config folder and returns its path with forward slashes.
/// Empty, after "Fail to create temp file - %s", when it cannot be written; a locked loader gives way to
/// the first free "v_"/"v1_"... name beside it.
QString WriteLoaderFile(CadHostKind kind, const QString& programFolder, LoaderMode mode, bool alert,
                        QWidget* owner = nullptr);

/// The command-line text that runs the loader; its closing blank ends the input.
QString MakeLoadCommand(const QString& loaderPath);

/// A text as a LISP string, in its double quotes.
QString LispString(const QString& text);

} // namespace kestrane
