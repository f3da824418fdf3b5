/// The drawing page of the sheet "배근도" for mats and flat slabs, which draws their shop drawing on OK.
#pragma once

namespace kestrane {

void RegisterMatDrawingPages();

} // namespace kestrane
