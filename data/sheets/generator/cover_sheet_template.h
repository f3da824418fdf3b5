/// The cover sheet template: an A1 frame at 1/100, 84100 by 59400, with the cover's name large in its
/// middle and a title strip along its foot that holds the project, the revision and the date.
#pragma once

namespace kestrane {

class UcEntList;

void DrawCoverSheetTemplate(UcEntList& list);

} // namespace kestrane
