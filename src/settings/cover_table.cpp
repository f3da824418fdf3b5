/*
 * Writes and reads the covers as a bare run of integers, with no names or count, so both
 * directions must walk the same order. Covers that an older settings version lacks are skipped on
 * reading.
 */
#include "settings/cover_table.h"

#include "records/typed_reader.h"

namespace kestrane {
namespace {

using enum Cover;

constexpr Cover kStoredOrder[] = {FootingS1, FootingS2, FootingThird, Column,  GirderS1,     GirderS2,
                                  WallS1,    WallS2,    Wall9,        Wall10,  SlabS1,       SlabS2,
                                  Wall13,    Wall14,    Other15,      Other16, FootingFourth};

bool IsStored(Cover cover, int version)
{
    // Tested first, since its value 3 would pass the test below for every version.
    if (cover == FootingFourth)
        return version > 5;
    return cover < Other15 || version > 1;
}

} // namespace

void CoverTable::Write(UcTypedBuffer& out) const
{
    for (const Cover cover : kStoredOrder)
        out.WriteInt((*this)[cover]);
}

bool CoverTable::Read(TypedReader& in, int version)
{
    for (const Cover cover : kStoredOrder) {
        if (IsStored(cover, version))
            (*this)[cover] = in.ReadInt();
    }
    return in.IsOk();
}

} // namespace kestrane
