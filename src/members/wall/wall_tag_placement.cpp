/*
 * Stores a wall's tag places as a flat run of items: a count, then for each place seven ints and
 * two point arrays. The ints carry no names, so Write and Read must list the fields in the same
 * order.
 */
#include "members/wall/wall_tag_placement.h"

#include "records/typed_buffer.h"
#include "records/typed_reader.h"

namespace kestrane {

namespace {

/// The stored ints keep only their low byte.
std::uint8_t LowByte(int value)
{
    // 300 is kept as 44, and -1 as 255, which equals kNoPourArea.
    return static_cast<std::uint8_t>(value & 0xff);
}

} // namespace

void WallTagPlacement::Write(UcTypedBuffer& out) const
{
    for (const std::uint8_t flag :
         {key, tagMemberName, tagMark, tagShape, shortTag, fitOption, lineWidthStep})
        out.WriteInt(flag);
    out.WritePointArray(points, ArrayForm::AsItems);
    out.WritePointArray(arrowPoints, ArrayForm::AsItems);
}

void WallTagPlacement::Read(TypedReader& in)
{
    for (std::uint8_t* flag :
         {&key, &tagMemberName, &tagMark, &tagShape, &shortTag, &fitOption, &lineWidthStep})
        *flag = LowByte(in.ReadInt());
    points = in.ReadPointArray(ArrayForm::AsItems);
    arrowPoints = in.ReadPointArray(ArrayForm::AsItems);
}

void WriteTagPlacements(UcTypedBuffer& out, const WallTagPlacementList& list)
{
    out.WriteInt(list.GetCount());
    for (const WallTagPlacement& placement : list)
        placement.Write(out);
}

void ReadTagPlacements(TypedReader& in, WallTagPlacementList& list)
{
    list.RemoveAll();
    const int count = in.ReadCount(WallTagPlacement::kStoredItems);
    list.SetCapacity(count);
    // A failed read ends the loop, so the list keeps the places read whole before it and can end
    // up shorter than count.
    for (int i = 0; i < count && in.IsOk(); ++i) {
        WallTagPlacement placement;
        placement.Read(in);
        if (in.IsOk())
            list.Add(std::move(placement));
    }
}

} // namespace kestrane
