// The entities of a drawn shop drawing's group, of any content, as an entity exchange file: its numbered
// circles ordered and read back into the group's path, or into both its paths when the first byte is odd,
// as the area and wall drawings read a group that the user picked; then its faces and the weight of its tags.
#include "base/text_file.h"
#include "geometry/curve.h"
#include "records/ent_file.h"
#include "shop/area/marker_lines.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    kestrane::fuzz::SetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kestrane;
    if (size == 0)
        return 0;
    UcTextFile file;
    if (!file.OpenRead(fuzz::WriteInput(data + 1, size - 1, QStringLiteral(".txt"))))
        return 0;
    UcEntList read;
    if (!read.ReadFile(file))
        return 0;
    VyShopLineData group;
    group.ents.TakeAll(read);
    const bool twoPaths = (data[0] & 1) != 0;
    (void)ReadShopBarPath(group.ents, group, twoPaths);
    (void)HasLine2Marker(group.ents);
    UcCurve first;
    UcCurve second;
    (void)GetFaces(group, first, second);
    (void)GetGroupBarWeight(group);
    return 0;
}
