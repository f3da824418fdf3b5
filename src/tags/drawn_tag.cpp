/*
 * Prepares the rebuilding of a tag: the drawn tag is read first, and only when that succeeds is
 * the maker cleared, scaled and coloured.
 */
#include "tags/drawn_tag.h"

#include "cadlink/ent_environment.h"
#include "cadlink/ent_make.h"

#include <algorithm>

namespace kestrane {
namespace {

/// A drawn outline of more points than this is drawn again in the rebuilt tag.
constexpr int kRedrawnOutlinePoints = 12;

} // namespace

bool StartRebuildFromDrawnTag(UcCadLink& link, const UcEnt& drawnTag, QoEntMake& maker, int& tagShape,
                              const UcBarSize* barSize, DrawnTag& drawn)
{
    if (!ReadTagTextFromCad(link, drawnTag, true, drawn.text))
        return false;
    maker.Clear();
    maker.SetScaleValue(drawn.text.scale);
    const auto refs = std::ranges::count_if(drawn.text.entities,
                                            [](const UcEnt& ent) { return ent.kind == EntKind::Insert; });
    if (refs != 1)
        tagShape = 0;
    // TakeAll gets a copy, so that drawn.text.entities stays filled for the leader search in
    // RebuildFromDrawnTag.
    UcEntPtrArray copy = drawn.text.entities;
    drawn.entities.TakeAll(copy);
    // Needs drawn.entities filled, since the layout refers into that list.
    drawn.layout.ReadFromEntities(drawn.entities, 0);
    if (barSize)
        SetCurrentForBarSize(maker, *barSize);
    if (drawn.text.outlinePoints.GetCount() > kRedrawnOutlinePoints)
        maker.AddPolyline(drawn.text.outlinePoints);
    return true;
}

} // namespace kestrane
