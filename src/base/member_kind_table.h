/// What each feature registers for its member kind, one entry to a kind: the entry records its own `kind`,
/// and registering a kind again replaces its entry.
#pragma once

#include "base/member_kind.h"

#include <map>
#include <utility>
#include <vector>

namespace kestrane {

template <class Entry>
class MemberKindTable {
public:
    void Put(Entry entry)
    {
        const MemberKind kind = entry.kind;
        entries_[kind] = std::move(entry);
    }

    void Erase(MemberKind kind) { entries_.erase(kind); }

    /// Null for a kind without an entry.
    const Entry* Find(MemberKind kind) const
    {
        const auto found = entries_.find(kind);
        return found == entries_.end() ? nullptr : &found->second;
    }

    /// In the order of the kinds' codes.
    std::vector<MemberKind> Kinds() const
    {
        std::vector<MemberKind> kinds;
        kinds.reserve(entries_.size());
        for (const auto& [kind, entry] : entries_)
            kinds.push_back(kind);
        return kinds;
    }

private:
    std::map<MemberKind, Entry> entries_;
};

} // namespace kestrane
