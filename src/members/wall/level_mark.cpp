/*
 * Keeps level marks in order of station and stores them. Insert finds the place that keeps the
 * order, while Find and Remove need the exact station.
 */
#include "members/wall/level_mark.h"

#include "records/typed_buffer.h"
#include "records/typed_reader.h"

namespace kestrane {

LevelMark& LevelMarkList::Insert(double station, double a, double b)
{
    int index = GetCount();
    for (int i = 0; i < GetCount(); ++i) {
        // Strictly greater, so a mark with an equal station goes behind those already there.
        if ((*this)[i].station > station) {
            index = i;
            break;
        }
    }
    InsertAt(index, {station, a, b});
    return (*this)[index];
}

int LevelMarkList::Find(double station) const
{
    for (int i = 0; i < GetCount(); ++i) {
        if ((*this)[i].station == station)
            return i;
    }
    return -1;
}

bool LevelMarkList::Remove(double station)
{
    const int index = Find(station);
    if (index < 0)
        return false;
    RemoveAt(index);
    return true;
}

void LevelMarkList::Reset(double length, double b)
{
    // The last station must be read before the list is cleared; an empty list gives 0.
    if (length == kLastStation)
        length = IsEmpty() ? 0 : GetLast().station;
    RemoveAll();
    Insert(0, 0, b);
    Insert(length, 0, 0);
}

void WriteLevelMarks(UcTypedBuffer& out, const LevelMarkList& marks)
{
    out.WriteInt(marks.GetCount());
    for (const LevelMark& mark : marks)
        out.Write(mark.station, mark.a, mark.b);
}

void ReadLevelMarks(TypedReader& in, LevelMarkList& marks)
{
    marks.RemoveAll();
    const int count = in.ReadCount(LevelMark::kStoredItems);
    for (int i = 0; i < count && in.IsOk(); ++i) {
        LevelMark mark;
        in.Read(mark.station, mark.a, mark.b);
        // Appended without sorting, so the order is that of the stored marks.
        if (in.IsOk())
            marks.Add(mark);
    }
}

} // namespace kestrane
