/*
 * Keeps the colours in one flat list, where a header gives its bar standard to the pairs after it,
 * up to the next header. Each search walks from the start and carries the section along, beginning
 * with KS. Moving a pair past a header therefore changes its standard.
 */
#include "settings/drawing/bar_color_table.h"

namespace kestrane {
namespace {

/// The indices of a standard's pairs, its headers included.
std::vector<std::size_t> ListSection(const std::vector<BarColorPair>& pairs, BarStandard standard)
{
    std::vector<std::size_t> indices;
    BarStandard section = BarStandard::KS;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        if (pairs[i].IsHeader())
            section = BarStandard{pairs[i].value};
        if (section == standard)
            indices.push_back(i);
    }
    return indices;
}

} // namespace

const BarColorPair* BarColorTable::Find(int key, BarStandard standard) const
{
    BarStandard section = BarStandard::KS;
    for (const BarColorPair& pair : pairs) {
        if (pair.IsHeader())
            section = BarStandard{pair.value};
        else if (pair.key == key && section == standard)
            return &pair;
    }
    return nullptr;
}

BarStandard BarColorTable::GetSectionCode(const BarColorPair& pair) const
{
    // The pair is recognised by its address, not its contents, so a copy of it is not found.
    BarStandard section = BarStandard::KS;
    for (const BarColorPair& each : pairs) {
        if (each.IsHeader())
            section = BarStandard{each.value};
        if (&each == &pair)
            return section;
    }
    return BarStandard::KS;
}

void BarColorTable::Set(int key, int color, BarStandard standard)
{
    if (const BarColorPair* found = Find(key, standard)) {
        pairs[found - pairs.data()].value = color;
        return;
    }
    const std::vector<std::size_t> section = ListSection(pairs, standard);
    // The header belongs to its section, so a section with nothing but a header is not empty and
    // gets the pair right behind it.
    if (section.empty())
        pairs.insert(pairs.end(), {{0, static_cast<int>(standard)}, {key, color}});
    else
        pairs.insert(pairs.begin() + static_cast<std::ptrdiff_t>(section.back()) + 1, {key, color});
}

} // namespace kestrane
