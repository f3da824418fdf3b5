/// Making hatches, and working out what they show.
#pragma once

#include <optional>

#include "host/database/outline.h"

namespace drafter {

/// A hatch with one outer loop. The patterns are "SOLID", "ANSI31" and "ANSI37", in any case;
/// nothing for another name, or for a line pattern whose scale is not positive.
std::optional<Hatch> MakeHatch(VertexList boundary, const QString& pattern, double scale = 1,
                               double angle = 0);

/// Closed paths whose inside, by odd parity, is the hatched area.
std::vector<Path> HatchBoundary(const Hatch& hatch, double tolerance = 0);

/// The pattern cut to the boundary; nothing when that takes more than `limit` lines.
std::optional<std::vector<Line>> HatchLines(const Hatch& hatch, std::size_t limit = 200'000);

} // namespace drafter
