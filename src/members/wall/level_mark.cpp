#include "members/wall/level_mark.h"

#include "records/typed_buffer.h"
#include "records/typed_reader.h"

namespace kestrane {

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
        if (in.IsOk())
            marks.Add(mark);
    }
}

} // namespace kestrane
