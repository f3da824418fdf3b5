/// Makes balcony parapets editable in the member manager: picked with their mark or made from outlines,
/// edited on the wall pages, reinforced from the balcony rebar page and drawn in plan or elevation.
#pragma once

namespace kestrane {

void RegisterBalconyEditor();

} // namespace kestrane
