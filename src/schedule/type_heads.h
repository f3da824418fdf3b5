/// The look-ups by mark and floor in a list of schedule types of any kind.
#pragma once

#include "schedule/member_type.h"

#include <QStringList>

namespace kestrane {

/// Without a mark, a query is about every type.
using MarkFilter = std::optional<QString>;

/// The base of `MbTypeList`. Ranges of floors run along the current building unless said otherwise.
/// The look-ups that ignore case trim the stored marks they pass, but never the text asked for.
class MbTypeHeads {
public:
    virtual ~MbTypeHeads() = default;

    virtual int GetCount() const = 0;
    bool IsEmpty() const { return GetCount() == 0; }
    const MbType& GetHead(int index) const { return HeadAt(index); }

    /// In any case.
    std::optional<int> IndexOfMark(QStringView text) const;
    /// Exactly this text; ranges are counted through, and `kAllFloors` matches every type.
    std::optional<int> IndexOfExactMark(QStringView text, int floor) const;
    std::optional<int> IndexOfMarkAndFloor(QStringView text, int floor) const;
    /// The same, but the foundation falls back on `LowestFloorOfMark`.
    std::optional<int> IndexForFloor(QStringView text, int floor) const;

    /// Ascending and each once, with ranges counted through.
    UcArrayTemplate<int> CollectFloors(const MarkFilter& text = {}) const;
    /// The least and the greatest of these.
    std::optional<std::pair<int, int>> GetFloorRange(const MarkFilter& text = {}) const;
    /// The building's lowest floor, or the mark's lowest basement where the building goes deeper.
    int LowestFloorOfMark(const MarkFilter& text = {}) const;

    // In these, `kAllFloors` takes every type.
    /// In plain text order, each once.
    QStringList CollectMarks(int floor = kAllFloors) const;
    QString GetFirstSortedMark(int floor) const { return CollectMarks(floor).value(0); }
    bool HasMark(const MarkFilter& text, int floor = kAllFloors) const;
    /// Like `HasMark`, but the foundation stands for the lowest floor.
    bool HasMarkOnFloor(const MarkFilter& text, int floor) const;
    /// In list order; the foundation stands for the lowest floor.
    QString FirstMarkOnFloor(int floor) const;

protected:
    MbTypeHeads() = default;
    MbTypeHeads(const MbTypeHeads&) = default;
    MbTypeHeads& operator=(const MbTypeHeads&) = default;

    virtual MbType& HeadAt(int index) const = 0;

    /// Where a new type belongs: after its equals, by mark and, with `byFloor`, then by first floor.
    int GetSortedPlace(const MbType& type, bool byFloor) const;
    /// The parts of a set that mixes ranges and single floors; nothing for any other set.
    static UcArrayTemplate<FloorSet> SplitMixedFloors(const FloorSet& floors);

private:
    template <class Test>
    std::optional<int> IndexIf(Test test) const;
    std::optional<int> IndexOnFloor(const MarkFilter& text, int floor) const;
};

} // namespace kestrane
