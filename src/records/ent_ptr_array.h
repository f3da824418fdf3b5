/// Entity records in drawing order, with the layer names that they index and their groups.
#pragma once

#include "records/ent.h"
#include "records/layer_table.h"

#include <array>
#include <concepts>
#include <memory>
#include <unordered_map>

namespace kestrane {

/// As the end of a range, or in place of an index: the last one.
inline constexpr int kLastIndex = -1;

/// The records `first` to `last`, which are drawn as one group. The names are the caller's own labels.
struct UcEntGroup {
    int first = 0;
    int last = 0;
    std::array<QString, 3> names;

    bool Contains(int index) const { return first <= index && index <= last; }
    bool operator==(const UcEntGroup&) const = default;
};

struct EntSegment {
    UcEnt* ent = nullptr;
    int segment = 0;
};

/// Owns its records, which keep their addresses; a copy has records of its own. Finding a record by
/// handle, its index or its group takes constant time. Removing takes one pass, so remove many at once.
class UcEntPtrArray {
    using Storage = UcArrayTemplate<std::unique_ptr<UcEnt>>;

    template <class Ent>
    struct Iterator {
        using value_type = UcEnt;
        using difference_type = std::ptrdiff_t;

        Ent& operator*() const { return **at; }
        Iterator& operator++() { return *this = {at + 1}; }
        Iterator operator++(int) { return {at++}; }
        bool operator==(const Iterator&) const = default;

        Storage::const_iterator at;
    };

public:
    enum class Which { First, Last };

    UcEntPtrArray() = default;
    UcEntPtrArray(const UcEntPtrArray& other);
    UcEntPtrArray(UcEntPtrArray&& other) noexcept { Swap(other); }
    UcEntPtrArray& operator=(UcEntPtrArray other) noexcept;
    ~UcEntPtrArray();

    int GetCount() const { return ents_.GetCount(); }
    bool IsEmpty() const { return ents_.IsEmpty(); }
    UcEnt& operator[](int index) { return *ents_[index]; }
    const UcEnt& operator[](int index) const { return *ents_[index]; }
    /// Null outside the array.
    UcEnt* GetPtrAt(int index) const { return ents_.GetPtrAt(index); }
    UcEnt* GetLast() const { return GetPtrAt(kLastIndex); }
    Iterator<UcEnt> begin() { return {ents_.begin()}; }
    Iterator<UcEnt> end() { return {ents_.end()}; }
    Iterator<const UcEnt> begin() const { return {ents_.begin()}; }
    Iterator<const UcEnt> end() const { return {ents_.end()}; }

    /// The record's layer index is taken as it is, unless a layer is named.
    UcEnt& Add(UcEnt ent);
    UcEnt& Add(UcEnt ent, const QString& layerName);

    /// These two leave the groups' indices as they are, so that one can undo the other.
    UcEnt& InsertAt(int index, UcEnt ent);
    bool RemoveAt(int index);

    /// The groups keep their remaining records; one that loses them all goes too.
    void DeleteEntities(std::span<UcEnt* const> ents);
    /// The same for the records that `erase` picks, in one pass over the array.
    template <std::predicate<const UcEnt&> Pick>
    void DeleteIf(Pick erase)
    {
        std::vector<bool> marked;
        marked.reserve(ents_.size());
        for (const std::unique_ptr<UcEnt>& ent : ents_)
            marked.push_back(erase(*ent));
        DeleteMarked(marked, false);
    }

    /// Deletes the records and the groups; the layer names stay.
    void RemoveAll();

    /// Moves the records and groups of `other` to the end of this array.
    void TakeAll(UcEntPtrArray& other);

    /// Moves the records from `index` on to the front of `out`, and answers its count. Groups stay.
    int DetachFrom(int index, UcEntPtrArray& out);

    // Layer names are kept, and compared, in upper case.
    const QStringList& GetLayerNames() const { return layers_.GetNames(); }
    std::optional<int> FindLayer(const QString& name) const { return layers_.Find(name); }
    /// Adds the name when it is new.
    int GetLayerIndex(const QString& name) { return layers_.Intern(name); }
    /// "0" for an index outside the table.
    QString GetLayerName(int index) const { return layers_.GetName(index); }
    QString GetEntLayer(const UcEnt& ent) const { return GetLayerName(ent.layer); }
    bool IsOnLayer(const UcEnt& ent, const QString& name) const
    {
        return GetEntLayer(ent).compare(name, Qt::CaseInsensitive) == 0;
    }
    void SetLayerAll(const QString& name);

    std::optional<int> IndexOf(const UcEnt& ent) const;
    std::optional<int> FindHandleIndex(UcEntId handle) const;
    UcEnt* FindByHandle(UcEntId handle) const;
    UcArrayTemplate<UcEntId> GetHandles() const;

    /// Forward from `start`, or backward from `kLastIndex`. With an application, only records that
    /// have such extended data count.
    UcEnt* FindEnt(int start, EntKind kind, QStringView application = {}, UcEnt::KeyFilter key = {}) const;

    /// The first record, and all records, with a segment under both points. They go by the records' extents.
    std::optional<EntSegment> FindBySegment(const UcPoint& a, const UcPoint& b, double tolerance) const;

    EntRefs CollectRange(int start, int end) const;
    EntRefs CollectFrom(int start) const { return CollectRange(start, kLastIndex); }
    EntRefs CollectByType(EntKind kind) const;

    /// Null, and no group, when the range is empty. Group pointers last until the groups change.
    const UcEntGroup* AddGroup(int first, int last = kLastIndex, const QString& name1 = {},
                               const QString& name2 = {}, const QString& name3 = {});
    const std::vector<UcEntGroup>& GetGroups() const { return groups_; }
    void SetGroups(std::vector<UcEntGroup> groups);
    const UcEntGroup* GetGroup(int index) const;
    const UcEntGroup* FindGroup(QStringView name1, QStringView name2, Which which = Which::First) const;
    /// The first group that holds the record.
    std::optional<int> GetGroupOf(const UcEnt& ent) const;
    const UcEntGroup* GetGroupRecordOf(const UcEnt& ent) const;
    EntRefs GetGroupEnts(int index) const;

    /// Deletes the groups' records, and every group that shares a record with them.
    void RemoveGroups(std::span<const int> indices);
    bool RemoveEntityGroup(const UcEnt& ent);

    void Move(const UcPoint& offset, Measure measure = Measure::InPlane);
    void MirrorEnts(const UcPoint& a, const UcPoint& b);
    void Rotate(const UcPoint& center, const UcPoint& reference, double angle);
    void SetDimTextsToMeasured();

    /// A text counts with its box, any other record with its points.
    Extents GetExtents(int start = 0, int end = kLastIndex) const;

private:
    void DeleteRecords();

    /// Each part covers the records or groups that were there at its last use, and catches up on the
    /// next; anything but appending discards it.
    struct Index {
        std::unordered_map<const UcEnt*, int> byAddress;
        std::unordered_map<UcEntId, int> byHandle;
        int handlesSeen = 0;
        std::uint64_t handleRevision = 0;
        std::vector<std::optional<int>> groupOf;
        int groupsSeen = 0;
    };

    void Swap(UcEntPtrArray& other) noexcept;
    void TakeRecords(UcEntPtrArray& from, int start);
    void DeleteMarked(const std::vector<bool>& marked, bool dropTouchedGroups);

    Storage ents_;
    LayerTable layers_;
    std::vector<UcEntGroup> groups_;
    mutable Index index_;
};

} // namespace kestrane
