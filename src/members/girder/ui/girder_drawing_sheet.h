/// The girders' page of the option sheet "배근도", opened from the member manager: the checks asked before
/// it, the girder drawing options, then the sheets drawn on OK.
#pragma once

namespace kestrane {

void RegisterGirderDrawingPages();

} // namespace kestrane
