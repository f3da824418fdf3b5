/// "태그변환": tags and tag groups of an older form of the program, exported by the plug-in, converted by the
/// outside tag converter and drawn again in the current form, all of them or none.
#pragma once

#include "core/tool_settings.h"

#include <QString>

namespace kestrane {

class UcBarList;
class UcCadLink;
class UcEntList;

/// The configured converter, else the one in the program folder.
QString GetTagConverterPath(const ToolSettings& tools, const QString& programFolder);

/// Whether the bars of `tags` from `startIndex` on total what `schedule` totals.
bool SameBarTotals(const UcBarList& schedule, const UcEntList& tags, int startIndex);

/// Without the converter, names it and changes nothing.
void ConvertTagsCommand(UcCadLink& link, const QString& converter);

} // namespace kestrane
