#include "host/database/tag.h"

#include <algorithm>

namespace drafter {

QString Tag::Text() const
{
    const auto* text = std::get_if<QString>(&value);
    return text ? *text : QString();
}

std::int64_t Tag::Integer() const
{
    constexpr double kLargest = 9e18;
    if (const auto* real = std::get_if<double>(&value))
        return std::abs(*real) < kLargest ? std::llround(*real) : 0;
    const auto* integer = std::get_if<std::int64_t>(&value);
    return integer ? *integer : 0;
}

double Tag::Real() const
{
    const auto* real = std::get_if<double>(&value);
    return real ? *real : static_cast<double>(Integer());
}

UcPoint Tag::Point() const
{
    const auto* point = std::get_if<UcPoint>(&value);
    return point ? *point : UcPoint();
}

const Tag* FindTag(const Tags& tags, int code)
{
    const auto found = std::ranges::find(tags, code, &Tag::code);
    return found == tags.end() ? nullptr : &*found;
}

void SetTag(Tags& tags, Tag tag)
{
    const auto found = std::ranges::find(tags, tag.code, &Tag::code);
    if (found == tags.end())
        tags.push_back(std::move(tag));
    else
        *found = std::move(tag);
}

}  // namespace drafter
