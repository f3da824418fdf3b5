/// "DWG 컨버터": a drawing of another format or version, brought by the outside converter into DXF and
/// opened in the host.
#pragma once

#include "core/tool_settings.h"

#include <QString>

#include <optional>

namespace kestrane {

class UcCadLink;

/// The configured converter, else the one that a desktop entry of the converter leads to; nothing when
/// neither is there.
std::optional<QString> FindDwgConverter(const ToolSettings& tools);

/// Runs `converter` on a copy of `chosen` in folders of its own and moves its DXF beside `chosen`; the
/// converted file, or nothing, with no temporary folder left behind either way.
std::optional<QString> ConvertDrawing(const QString& converter, const QString& chosen, int cadVersion);

/// The whole command: the file is chosen in the host, converted outside its call, and opened there.
void ConvertDwgVersion(UcCadLink& link, const ToolSettings& tools);

} // namespace kestrane
