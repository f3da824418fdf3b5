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
class LevelMarkList : public UcArrayTemplate<LevelMark> {
public:
    using UcArrayTemplate::UcArrayTemplate;

    /// Before the first mark further along; answers the inserted mark.
    LevelMark& Insert(double station, double a, double b);
    /// The mark at exactly this station, or -1.
    int Find(double station) const;
    bool Remove(double station);
    /// Two marks: (0, 0, b) and (length, 0, 0). A length of -1 takes the station of the last mark.
    void Reset(double length, double b);

    static constexpr double kLastStation = -1;
};

/// The count, then three doubles per mark.
void WriteLevelMarks(UcTypedBuffer& out, const LevelMarkList& marks);
/// Replaces the list; marks are taken while the reader holds.
void ReadLevelMarks(TypedReader& in, LevelMarkList& marks);

} // namespace kestrane
