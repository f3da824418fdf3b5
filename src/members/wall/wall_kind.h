/// Makes walls and balcony parapets known to the floor files and the member manager.
#pragma once

namespace kestrane {

void RegisterWallKind();

} // namespace kestrane
