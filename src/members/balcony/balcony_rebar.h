/// The making of balcony rebar objects: a template set up for the floor, whose heights the rebar page
/// edits, and one object from it for each parapet, all or none.
#pragma once

#include "members/wall/rb_wall.h"
#include "model/object_lists.h"

#include <memory>
#include <vector>

namespace kestrane {

/// The template of the balcony rebar command and which of its heights follow the floors ("Auto"): the
/// storey height, the slab of the parapet's floor (`upperSlabThickness`) and that of the floor above
/// (`upperBeamDepth`). The added heights are `spliceCode1` (upper) and `spliceOffset0` (lower).
struct BalconyRebarTemplate {
    RbBalcony rebar;
    /// The floor whose values "Auto" stands for.
    int floor = 0;
    bool storeyAuto = true;
    bool currentSlabAuto = true;
    bool upperSlabAuto = true;

    /// The floor's set-up without the floor parts, every height following the floors.
    void ResetToFloor(int floor);
    /// What "Auto" stands for on the template's floor.
    int GetAutoStoreyHeight() const;
    int GetAutoCurrentSlab() const;
    int GetAutoUpperSlab() const;
};

/// The rebar objects for the parapets, each from the template with the heights that do not follow the
/// floors and the added heights; none when a member is no parapet or has no type of the schedule, and then
/// `failed` names it.
std::vector<std::unique_ptr<RbBalcony>> MakeBalconyRebarObjects(MemberSpan members,
                                                                const BalconyRebarTemplate& tpl,
                                                                const QoObject** failed = nullptr);

} // namespace kestrane
