/// A shape as the catalogue file (.rsu) holds it. Coordinates and bulges are stored in millionths.
#pragma once

#include "rebar/shape_record.h"

namespace kestrane {

/// Nothing, and a failed archive, when the record is cut short.
std::optional<XShapeCode> LoadShapeRecord(ArchiveReader& archive, bool withSubDigit);

} // namespace kestrane
