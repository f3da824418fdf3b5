/// The title sheet template: an A1 frame at 1/100, 84100 by 59400, with a title strip on its right that
/// holds the title block's placeholders, the steel grade table and the anchorage, lap and hook tables.
#pragma once

class QString;

namespace kestrane {

class UcEntList;

void DrawTitleSheetTemplate(UcEntList& list);

} // namespace kestrane
