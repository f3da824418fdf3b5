#include "barlist/tag_source.h"

#include "tags/rebar_tag.h"

namespace kestrane {

std::optional<TagBars> ReadTagBars(const UcEnt& tag)
{
    const TagKind kind = GetRebarTagKind(tag);
    if (kind == TagKind::None)
        return std::nullopt;
    TagBars read;
    read.tagGroupCode = ReadTagGroupCode(tag);
    if (kind == TagKind::Multi) {
        UcMRebarTag multi;
        if (!multi.ReadFromEntity(tag))
            return std::nullopt;
        read.multi = true;
        read.count = multi.GetSetCount();
        read.multiplierCode = multi.GetPlaces();
        read.bars.assign(multi.bars.bars.begin(), multi.bars.bars.end());
        return read;
    }
    UcSRebarTag single;
    if (!single.ReadXData(tag))
        return std::nullopt;
    read.bars.push_back(single.bar);
    return read;
}

bool IsRebarTag(const UcEnt& tag)
{
    return GetRebarTagKind(tag) != TagKind::None;
}

int ReadTagGroupCode(const UcEnt& tag)
{
    return static_cast<int>(GetTagGroupCode(tag));
}

} // namespace kestrane
