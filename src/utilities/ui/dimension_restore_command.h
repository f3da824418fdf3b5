/// "치수선 복원": the loose lines and texts of exploded dimensions turned back into dimensions.
#pragma once

namespace kestrane {

class UcCadLink;

void RestoreDimensions(UcCadLink& link);

} // namespace kestrane
