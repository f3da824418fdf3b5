/// Where a schedule item came from: the tag entity and, for a multi-bar tag, which of its bars.
#pragma once

#include "rebar/rebar.h"
#include "records/ent_id.h"

#include <vector>

namespace kestrane {

enum class TagReferenceKind : int { Single = 0, Multi = 9 };

/// The index of a single-bar tag's one bar.
inline constexpr int kSingleTagIndex = 255;

struct TagReference {
    UcEntId tag;
    TagReferenceKind kind = TagReferenceKind::Single;
    int index = kSingleTagIndex;

    bool operator==(const TagReference&) const = default;
};

// An item keeps its references in `UcRebar::keyPairs`: the handle as the key, the kind and the index
// packed into the value.
void AddTagReference(UcRebar& bar, const TagReference& reference);
std::vector<TagReference> GetTagReferences(const UcRebar& bar);

} // namespace kestrane
