/// The walls of the sample building's plans: each drawn as its two faces with its mark beside the first,
/// and the wall types of one entry that the plans' walls take where no drawn schedule gives them.
/// Millimetres; walls in colour 2, as recognition takes them by default.
#pragma once

#include "records/ent_list.h"

#include <QString>

namespace kestrane {

struct MbWallType;

namespace sample_walls {

struct Wall {
    const char16_t* mark;
    UcPoint start;
    UcPoint end;
    double thickness;
};

inline constexpr int kWallColor = 2;

} // namespace sample_walls

/// The two faces and the mark beside the first one, at the wall's middle.
void DrawSampleWall(UcEntList& list, const sample_walls::Wall& wall);

/// A type of the wall's mark and thickness with one entry: its bars on the floors from `first` to `last`.
MbWallType MakeSampleWallType(const sample_walls::Wall& wall, int first, int last, const QString& vertical,
                              const QString& horizontal);

} // namespace kestrane
