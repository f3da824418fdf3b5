/*
 * Packs where a bar came from into the bar's key pairs and unpacks it again; both directions must
 * agree on the bit layout.
 */
#include "barlist/tag_reference.h"

namespace kestrane {
namespace {

constexpr int kIndexShift = 8;
constexpr int kByteMask = 0xFF;

// The kind takes the low byte and the index the next one: Multi with index 2 gives 2 * 256 + 9 =
// 521. Indexes above 255 would lose their high bits.
std::int64_t Pack(const TagReference& reference)
{
    return static_cast<std::int64_t>(reference.kind) |
           (static_cast<std::int64_t>(reference.index & kByteMask) << kIndexShift);
}

TagReference Unpack(const BarKeyPair& pair)
{
    return {UcEntId(pair.key), static_cast<TagReferenceKind>(pair.value & kByteMask),
            static_cast<int>((pair.value >> kIndexShift) & kByteMask)};
}

} // namespace

void AddTagReference(UcRebar& bar, const TagReference& reference)
{
    bar.keyPairs.Add({reference.tag.handle, Pack(reference)});
}

std::vector<TagReference> GetTagReferences(const UcRebar& bar)
{
    std::vector<TagReference> references;
    references.reserve(bar.keyPairs.size());
    for (const BarKeyPair& pair : bar.keyPairs)
        references.push_back(Unpack(pair));
    return references;
}

} // namespace kestrane
