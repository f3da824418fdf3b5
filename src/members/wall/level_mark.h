/// One point of a level line along a wall: a station on the wall's path and two values there. Millimetres.
#pragma once

#include "base/array.h"

namespace kestrane {

class TypedReader;
class UcTypedBuffer;

struct LevelMark {
    static constexpr int kStoredItems = 3;

    double station = 0;
    double a = 0;
    double b = 0;

    bool operator==(const LevelMark&) const = default;
};

/// Kept sorted by station.
using LevelMarkList = UcArrayTemplate<LevelMark>;

/// The count, then three doubles per mark.
void WriteLevelMarks(UcTypedBuffer& out, const LevelMarkList& marks);
/// Replaces the list; marks are taken while the reader holds.
void ReadLevelMarks(TypedReader& in, LevelMarkList& marks);

} // namespace kestrane
