/// The host program itself: its variables, its command line and the plug-in's settings.
#pragma once

#include "base/time_text.h"
#include "platform/endpoint_token.h"
#include "records/link_modes.h"
#include <chrono>
#include <optional>

namespace kestrane {

class DrawingEnvironment;
class UcCadLink;

struct CadInfo {
    int version = 0;
    int bits = 0;
    QString product;
    UnixTime pluginTime = 0; ///< When the plug-in's file was written.
};

std::optional<CadInfo> GetCadInfo(UcCadLink& link);

/// As the name of a text variable: the path of the current drawing.
inline const QString kDrawingPathVariable = QStringLiteral("$GET_CUR_DWGPATH");

/// The folder of the drawing open in the host; empty without a host, and for a drawing never saved.
QString GetOpenDrawingFolder(UcCadLink& link);

std::optional<int> GetCadVarInt(UcCadLink& link, const QString& name);
std::optional<QString> GetCadVarString(UcCadLink& link, const QString& name);
/// These two answer the value before.
std::optional<int> SetCadVarInt(UcCadLink& link, const QString& name, int value);
std::optional<QString> SetCadVarString(UcCadLink& link, const QString& name, const QString& text);
/// Hands the plug-in the drawing options that govern mouse, menu and input.
bool SendCadVariables(UcCadLink& link, const DrawingEnvironment& environment);

/// Whether the plug-in passes this function key on to the program.
bool SetPluginFlag(UcCadLink& link, int functionKey, bool claimed);
/// The application name of the program's extended data and dictionaries.
bool SetNameText(UcCadLink& link, const QString& text);
/// Where double and right clicks are reported; None is the link's own window.
bool SetCallbackWnd(UcCadLink& link, EndpointToken window);

bool SendEscape(UcCadLink& link, EscapeMode mode = EscapeMode::Once);
/// Gives the keyboard back to the host.
bool FocusCad(UcCadLink& link);

/// Sends after `delay`, and has the host wait `pause` milliseconds for the file to load. False without the
/// file.
bool LoadLisp(UcCadLink& link, const QString& path, std::chrono::milliseconds delay = {}, int pause = 0);
bool LoadAliasLisp(UcCadLink& link, std::chrono::milliseconds delay = {}, int pause = 0);
bool LoadCleanupLisp(UcCadLink& link);

} // namespace kestrane
