#include "tags/ui/tag_group_commands.h"

#include <map>

namespace kestrane {

namespace {

std::map<TagGroup, TagGroupHandlers>& Handlers()
{
    static std::map<TagGroup, TagGroupHandlers> handlers;
    return handlers;
}

} // namespace

void RegisterTagGroupHandlers(TagGroup code, TagGroupHandlers handlers)
{
    Handlers()[code] = std::move(handlers);
}

void RegisterTagGroupEditor(TagGroup code, TagGroupEditorFactory factory)
{
    Handlers()[code].utilityEditor = std::move(factory);
}

const TagGroupHandlers* FindTagGroupHandlers(TagGroup code)
{
    const auto found = Handlers().find(code);
    return found == Handlers().end() ? nullptr : &found->second;
}

void ForEachTagGroupHandlers(const std::function<void(TagGroup, const TagGroupHandlers&)>& visit)
{
    for (const auto& [code, handlers] : Handlers())
        visit(code, handlers);
}

} // namespace kestrane
