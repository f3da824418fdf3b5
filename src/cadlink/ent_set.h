/// The entities that an edit applies to: listed ones, the members of groups, or all after a marker.
#pragma once

#include "cadlink/read_options.h"

namespace kestrane {

/// A handle, or a list of them, converts to the set of just those. Handles of nothing are left out.
struct EntSet {
    enum class Meaning { Entities, Groups, After };

    EntSet(EntIdSpan handles, Meaning theirMeaning = Meaning::Entities);
    EntSet(const EntIdList& handles) : EntSet(EntIdSpan(handles)) {}
    EntSet(UcEntId handle) : EntSet(EntIdSpan(&handle, 1)) {}

    static EntSet Groups(EntIdSpan groups) { return {groups, Meaning::Groups}; }
    static EntSet Group(UcEntId group) { return Groups({&group, 1}); }
    static EntSet After(UcEntId marker) { return {{&marker, 1}, Meaning::After}; }

    bool IsEmpty() const { return ids.empty(); }
    bool IsGroups() const { return meaning == Meaning::Groups; }
    bool IsAfter() const { return meaning == Meaning::After; }

    std::vector<UcEntId> ids;
    Meaning meaning;
};

} // namespace kestrane
