/// The wall schedule of a building, and that of its basement outer walls. Floors of the foundation stand
/// for the lowest floor of the walls.
#pragma once

#include "schedule/type_list.h"
#include "schedule/wall_type.h"

namespace kestrane {

class MbWallList : public MbTypeList<MbWallType> {
public:
    /// Floor 0 takes every type. Without `firstOnly` the marks in ascending order, each once; with it, the
    /// first type of `mark` (any without one) alone.
    QStringList CollectWallMarks(int floor, const MarkFilter& mark, bool firstOnly) const;
    QString GetFirstWallMark(int floor) const;
    /// The type of the mark, if it has an entry on the floor.
    const MbWallType* FindWallType(QStringView mark, int floor) const;
    MbWallType* FindWallType(QStringView mark, int floor);
    const MbWallType* FindWallTypeByPrefix(QStringView prefix, int floor, int thickness) const;
    bool HasWallMark(const MarkFilter& mark, int floor) const;
    /// The floor, or for the foundation the lowest floor of the mark's type or of all walls.
    int GetWallLowestFloor(const MarkFilter& mark, int floor) const;
    std::pair<int, int> GetWallFloorRange() const;

    /// Joins the entries of equal bars on floors that follow each other.
    void CompactWallEntries();
    void SplitWallEntries(bool byBuildingOrder);
    bool HasMultiFloorWallEntry() const;
    bool AllWallRangesPlain() const;
};

} // namespace kestrane
