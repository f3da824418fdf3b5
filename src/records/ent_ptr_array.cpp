/*
 * Keeps entity records in order behind one heap pointer each, so the array can grow or be
 * reordered while pointers to records stay good. Bulk deletion runs through DeleteMarked, which
 * renumbers the groups in the same step, and moves between arrays run through TakeRecords. Lookups
 * by address, handle and group fill the shared mutable index_ when they are asked, even on a const
 * array, so two threads may not look things up in one array at once. Code that shifts or removes
 * positions has to reset index_, while appending records or groups may leave it.
 */
#include "records/ent_ptr_array.h"

#include "platform/strings.h"
#include "records/ent_text.h"
#include "records/ent_transform.h"

#include <QVarLengthArray>

namespace kestrane {
namespace {

// The box test spares the walk over a record's segments when neither point is near it. One near
// point is enough to go on, since FindSegment gets both.
std::optional<int> FindSegmentWithinExtents(const UcEnt& ent, const UcPoint& a, const UcPoint& b,
                                            double tolerance)
{
    const auto isNear = [&](const UcPoint& p) {
        return IsPointInRect(p, ent.extents.min, ent.extents.max, tolerance);
    };
    return isNear(a) || isNear(b) ? ent.FindSegment(a, b, tolerance) : std::nullopt;
}

} // namespace

// The layer table is copied along with the records, so their layer indices keep their meaning. The
// index starts empty, because its keys are addresses of the other array's records.
UcEntPtrArray::UcEntPtrArray(const UcEntPtrArray& other)
    : layers_(other.layers_), groups_(other.groups_)
{
    for (const UcEnt& ent : other)
        Add(ent);
}

// The argument is already a copy or a moved array, so self-assignment works, and the old records
// go when `other` ends.
UcEntPtrArray& UcEntPtrArray::operator=(UcEntPtrArray other) noexcept
{
    Swap(other);
    return *this;
}

void UcEntPtrArray::Swap(UcEntPtrArray& other) noexcept
{
    std::swap(ents_, other.ents_);
    std::swap(layers_, other.layers_);
    std::swap(groups_, other.groups_);
    std::swap(index_, other.index_);
}

// The index stays, since no existing position changes; the next lookup picks up the new record.
UcEnt& UcEntPtrArray::Add(UcEnt ent)
{
    ents_.Add(std::make_unique<UcEnt>(std::move(ent)));
    return *ents_.GetLast();
}

UcEnt& UcEntPtrArray::Add(UcEnt ent, const QString& layerName)
{
    ent.layer = GetLayerIndex(layerName);
    return Add(std::move(ent));
}

UcEnt& UcEntPtrArray::InsertAt(int index, UcEnt ent)
{
    ents_.InsertAt(index, std::make_unique<UcEnt>(std::move(ent)));
    // Positions from `index` on have moved up by one, so the stored ones no longer hold.
    index_ = {};
    return *ents_[index];
}

bool UcEntPtrArray::RemoveAt(int index)
{
    if (!ents_.IsValidIndex(index))
        return false;
    ents_.RemoveAt(index);
    index_ = {};
    return true;
}

// Null pointers and records of other arrays are passed over, and duplicates mark the same slot
// twice. Everything is looked up before anything is deleted, so no position shifts in between.
void UcEntPtrArray::DeleteEntities(std::span<UcEnt* const> ents)
{
    std::vector<bool> marked(ents_.size());
    for (const UcEnt* ent : ents) {
        if (const std::optional<int> index = ent ? IndexOf(*ent) : std::nullopt)
            marked[*index] = true;
    }
    DeleteMarked(marked, false);
}

// Entry i of `deletedBefore` counts the marked records before i. With 1 and 3 marked out of five
// it is 0, 0, 1, 1, 2, 2, so a group 1 to 3 loses 0 from its first and 2 from its last and becomes
// 1 to 1, where old record 2 now lies. A group 1 to 1 becomes 1 to 0 and is dropped. `marked`
// needs an entry for each record.
void UcEntPtrArray::DeleteMarked(const std::vector<bool>& marked, bool dropTouchedGroups)
{
    std::vector<int> deletedBefore{0};
    for (int i = 0; i < GetCount(); ++i) {
        deletedBefore.push_back(deletedBefore.back() + marked[i]);
        if (marked[i])
            ents_[i].reset();
    }
    std::vector<UcEntGroup> kept;
    for (UcEntGroup& group : groups_) {
        // A group may reach outside the records, so its ends are clamped for the table lookup but
        // not in the group itself. GetCount still gives the old count here, as the emptied slots
        // are still in place.
        const int before = deletedBefore[std::clamp(group.first, 0, GetCount())];
        const int through = deletedBefore[std::clamp(group.last, -1, GetCount() - 1) + 1];
        group.first -= before;
        group.last -= through;
        if (group.first <= group.last && (!dropTouchedGroups || before == through))
            kept.push_back(std::move(group));
    }
    ents_.RemoveIf([](const std::unique_ptr<UcEnt>& ent) { return !ent; });
    // This also discards the index, which is needed even without groups, because it holds old
    // positions and the addresses of deleted records.
    SetGroups(std::move(kept));
}

UcEntPtrArray::~UcEntPtrArray()
{
    DeleteRecords();
}

void UcEntPtrArray::DeleteRecords()
{
    // The last made first: records lie in the heap in the order they came, and a heap whose latest memory
    // goes back first takes each piece in at its end, where earlier pieces freed first lie in its lists.
    for (int i = ents_.GetCount() - 1; i >= 0; --i)
        ents_[i].reset();
}

void UcEntPtrArray::RemoveAll()
{
    DeleteRecords();
    ents_.RemoveAll();
    SetGroups({});
}

void UcEntPtrArray::TakeRecords(UcEntPtrArray& from, int start)
{
    // Each layer of `from` is looked up here once, when its first record comes; an index outside its
    // table stands for layer "0", which gets the slot after the table.
    constexpr int kNotYet = -1;
    constexpr int kInlineLayers = 32;
    const int outside = from.layers_.GetCount();
    QVarLengthArray<int, kInlineLayers> layerHere(outside + 1, kNotYet);
    for (int i = start; i < from.GetCount(); ++i) {
        UcEnt& ent = from[i];
        const int theirs = ent.layer >= 0 && ent.layer < outside ? ent.layer : outside;
        int& ours = layerHere[theirs];
        if (ours == kNotYet)
            ours = GetLayerIndex(from.GetLayerName(theirs));
        ent.layer = ours;
        ents_.Add(std::move(from.ents_[i]));
    }
    // The slots from `start` on hold null pointers by now and must go before anyone reads them.
    from.ents_.Truncate(start);
    from.index_ = {};
}

void UcEntPtrArray::TakeAll(UcEntPtrArray& other)
{
    if (&other == this)
        return;
    // The groups come before the records, while GetCount is still the offset: with 10 records
    // here, a group 0 to 2 becomes 10 to 12.
    for (const UcEntGroup& group : std::exchange(other.groups_, {}))
        groups_.push_back({group.first + GetCount(), group.last + GetCount(), group.names});
    TakeRecords(other, 0);
}

// The records are appended to `out` and then rotated to its front in their old order. Detaching
// from index 3 of 5 into an array of 3 moves 2 records, shifts the groups of `out` by 2 and
// answers 5. An invalid index, or `out` being this array, changes nothing.
int UcEntPtrArray::DetachFrom(int index, UcEntPtrArray& out)
{
    if (&out == this || !ents_.IsValidIndex(index))
        return out.GetCount();
    const int moved = GetCount() - index;
    out.TakeRecords(*this, index);
    std::rotate(out.ents_.begin(), out.ents_.end() - moved, out.ents_.end());
    for (UcEntGroup& group : out.groups_) {
        group.first += moved;
        group.last += moved;
    }
    out.index_ = {};
    return out.GetCount();
}

void UcEntPtrArray::SetLayerAll(const QString& name)
{
    const int layer = GetLayerIndex(name);
    for (UcEnt& ent : *this)
        ent.layer = layer;
}

std::optional<int> UcEntPtrArray::IndexOf(const UcEnt& ent) const
{
    auto& byAddress = index_.byAddress;
    // Addresses are unique, so the map's size is also the number of records indexed so far. After
    // 3 are appended to 100, just 100 to 102 are entered.
    for (int i = static_cast<int>(byAddress.size()); i < GetCount(); ++i)
        byAddress.emplace(ents_[i].get(), i);
    const auto found = byAddress.find(&ent);
    return found == byAddress.end() ? std::nullopt : std::optional(found->second);
}

std::optional<int> UcEntPtrArray::FindHandleIndex(UcEntId handle) const
{
    // When the revision differs from the one last seen, the handle map is built again from the
    // first record.
    if (std::exchange(index_.handleRevision, UcEntHandle::Revision()) != UcEntHandle::Revision()) {
        index_.byHandle.clear();
        index_.handlesSeen = 0;
    }
    for (int& i = index_.handlesSeen; i < GetCount(); ++i) {
        ents_[i]->handle.MarkIndexed();
        // When two records share a handle, the earlier one keeps the entry.
        index_.byHandle.try_emplace(ents_[i]->handle, i);
    }
    const auto found = index_.byHandle.find(handle);
    return found == index_.byHandle.end() ? std::nullopt : std::optional(found->second);
}

UcEnt* UcEntPtrArray::FindByHandle(UcEntId handle) const
{
    const std::optional<int> index = FindHandleIndex(handle);
    return index ? GetPtrAt(*index) : nullptr;
}

UcArrayTemplate<UcEntId> UcEntPtrArray::GetHandles() const
{
    UcArrayTemplate<UcEntId> handles;
    for (const UcEnt& ent : *this)
        handles.Add(ent.handle);
    return handles;
}

// An invalid start, or an empty array, ends the loop at once and gives null. The key has no effect
// without an application.
UcEnt* UcEntPtrArray::FindEnt(int start, EntKind kind, QStringView application, UcEnt::KeyFilter key) const
{
    const bool backward = start == kLastIndex;
    for (int i = backward ? GetCount() - 1 : start; ents_.IsValidIndex(i); i += backward ? -1 : 1) {
        if (ents_[i]->kind == kind && (application.isEmpty() || ents_[i]->HasXData(application, key)))
            return GetPtrAt(i);
    }
    return nullptr;
}

std::optional<EntSegment> UcEntPtrArray::FindBySegment(const UcPoint& a, const UcPoint& b,
                                                       double tolerance) const
{
    for (const std::unique_ptr<UcEnt>& ent : ents_) {
        if (const std::optional<int> segment = FindSegmentWithinExtents(*ent, a, b, tolerance))
            return EntSegment{ent.get(), *segment};
    }
    return std::nullopt;
}

// An end past the records stops at the last one, and an invalid start gives an empty list.
EntRefs UcEntPtrArray::CollectRange(int start, int end) const
{
    EntRefs ents;
    for (int i = start; ents_.IsValidIndex(i) && (end == kLastIndex || i <= end); ++i)
        ents.Add(GetPtrAt(i));
    return ents;
}

EntRefs UcEntPtrArray::CollectByType(EntKind kind) const
{
    EntRefs ents = CollectFrom(0);
    ents.RemoveIf([kind](const UcEnt* ent) { return ent->kind != kind; });
    return ents;
}

const UcEntGroup* UcEntPtrArray::AddGroup(int first, int last, const QString& name1, const QString& name2,
                                          const QString& name3)
{
    // In an empty array this gives -1, so a group from 0 is refused. A given `last` is not held
    // against the count, so a group may be added ahead of its records.
    if (last == kLastIndex)
        last = GetCount() - 1;
    return last < first ? nullptr : &groups_.emplace_back(UcEntGroup{first, last, {name1, name2, name3}});
}

void UcEntPtrArray::SetGroups(std::vector<UcEntGroup> groups)
{
    groups_ = std::move(groups);
    index_ = {};
}

const UcEntGroup* UcEntPtrArray::GetGroup(int index) const
{
    if (index == kLastIndex)
        return groups_.empty() ? nullptr : &groups_.back();
    return index >= 0 && index < std::ssize(groups_) ? &groups_[index] : nullptr;
}

// Only the first two names are compared. With four groups, Which::Last looks at 3, 2, 1 and 0.
const UcEntGroup* UcEntPtrArray::FindGroup(QStringView name1, QStringView name2, Which which) const
{
    for (std::size_t i = 0; i < groups_.size(); ++i) {
        const UcEntGroup& group = groups_[which == Which::First ? i : groups_.size() - 1 - i];
        if (group.names[0] == name1 && group.names[1] == name2)
            return &group;
    }
    return nullptr;
}

std::optional<int> UcEntPtrArray::GetGroupOf(const UcEnt& ent) const
{
    const std::optional<int> position = IndexOf(ent);
    if (!position)
        return std::nullopt;

    // A group that reaches past the records cannot be indexed until they have come.
    index_.groupOf.resize(ents_.size());
    for (int& seen = index_.groupsSeen; seen < std::ssize(groups_) && groups_[seen].last < GetCount();
         ++seen) {
        // A record that already has a group keeps it, so among overlapping groups the one with the
        // lowest number wins.
        for (int i = std::max(groups_[seen].first, 0); i <= groups_[seen].last; ++i)
            index_.groupOf[i] = index_.groupOf[i].value_or(seen);
    }
    if (index_.groupOf[*position])
        return index_.groupOf[*position];
    // Indexing stops at the first group that reaches past the records, so that one and those after
    // it are searched one by one. Their numbers are higher, which is why the stored answer goes
    // first.
    for (int group = index_.groupsSeen; group < std::ssize(groups_); ++group) {
        if (groups_[group].Contains(*position))
            return group;
    }
    return std::nullopt;
}

const UcEntGroup* UcEntPtrArray::GetGroupRecordOf(const UcEnt& ent) const
{
    const std::optional<int> index = GetGroupOf(ent);
    return index ? GetGroup(*index) : nullptr;
}

EntRefs UcEntPtrArray::GetGroupEnts(int index) const
{
    const UcEntGroup* group = GetGroup(index);
    // The range check matters: a group whose last is -1 would otherwise be read as running to the
    // end of the array.
    return group && group->first <= group->last ? CollectRange(group->first, group->last) : EntRefs();
}

// All groups are resolved to records before the deletion renumbers them. An index without a group
// marks nothing, and kLastIndex means the last group.
void UcEntPtrArray::RemoveGroups(std::span<const int> indices)
{
    std::vector<bool> marked(ents_.size());
    for (const int index : indices) {
        for (const UcEnt* ent : GetGroupEnts(index))
            marked[*IndexOf(*ent)] = true;
    }
    DeleteMarked(marked, true);
}

// `ent` is deleted along with its group, so the caller may not use it after an answer of true.
bool UcEntPtrArray::RemoveEntityGroup(const UcEnt& ent)
{
    const std::optional<int> group = GetGroupOf(ent);
    if (group)
        RemoveGroups(std::array{*group});
    return group.has_value();
}

void UcEntPtrArray::Move(const UcPoint& offset, Measure measure)
{
    // The argument may be a point of one of the records.
    const UcPoint by = offset;
    for (UcEnt& ent : *this)
        ent.Move(by, measure);
}

void UcEntPtrArray::MirrorEnts(const UcPoint& a, const UcPoint& b)
{
    const LineSegment axis{a, b};
    for (UcEnt& ent : *this)
        MirrorEnt(ent, axis.start, axis.end);
}

void UcEntPtrArray::Rotate(const UcPoint& center, const UcPoint& reference, double angle)
{
    const LineSegment arm{center, reference};
    for (UcEnt& ent : *this)
        RotateEnt(ent, arm.start, arm.end, angle);
}

void UcEntPtrArray::SetDimTextsToMeasured()
{
    for (UcEnt& ent : *this)
        ResetDimensionText(ent);
}

// An empty range leaves the box as it was constructed.
Extents UcEntPtrArray::GetExtents(int start, int end) const
{
    Extents box;
    for (const UcEnt* ent : CollectRange(start, end)) {
        // A text read from the drawing has no form to measure; its points are its box already.
        const PointList textBox = ent->kind == EntKind::Text ? GetTextRecordBox(*ent) : PointList();
        UpdateExtents(box, textBox.IsEmpty() ? ent->points : textBox);
    }
    return box;
}

} // namespace kestrane
