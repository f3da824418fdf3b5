/*
 * Owns the items of a bending schedule: takes bars in, folds like ones together, removes them, and
 * answers questions on weight, overflow, marks and source tags. AddRebar fits a bar to the shape
 * catalogue, looks for a like item through a hash index, then merges into it or appends. Items sit
 * behind unique pointers while the buckets and the index hold raw ones, so code that removes items
 * must also clean the buckets and mark the index stale; the next search rebuilds it.
 */
#include "barlist/bar_list.h"

#include "rebar/dwg_rebar_list.h"

#include "model/building_object.h"
#include "model/project_object.h"
#include "platform/user_folders.h"
#include "rebar/bar_context.h"
#include "rebar/shape_catalogue.h"
#include "settings/settings_context.h"
#include "settings/std_settings_db.h"

#include <algorithm>
#include <cstdlib>

namespace kestrane {
namespace {

const QString kSettingsName = QStringLiteral("barlist");

/// Multipliers count by their size: a multiplier of -1 is one set of bars.
int AbsMultiplier(const UcRebar& bar)
{
    return std::abs(bar.GetMultiplier());
}

/// Folds a like bar into the item that stands for it.
void MergeInto(UcRebar& kept, const UcRebar& added)
{
    // Both multipliers are read before anything changes, because the branches below overwrite the
    // fields of `kept`.
    const int keptTimes = AbsMultiplier(kept);
    const int addedTimes = AbsMultiplier(added);
    // Equal multipliers let the counts add up: 2 x 3 and 2 x 5 become 2 x 8. Equal counts let the
    // multipliers add up: 2 x 5 and 3 x 5 become 5 x 5.
    if (keptTimes == addedTimes) {
        kept.count += added.count;
    } else if (kept.count == added.count) {
        kept.SetMultiplier(keptTimes + addedTimes);
    } else {
        // Neither factor is shared, so the sets are multiplied out into the count: 2 x 3 and 3 x 5
        // become 6 + 15 = 21. Of the old code only a last digit of 1 survives; other codes become
        // 0.
        kept.head.multiplierCode = kept.head.multiplierCode % 10 == 1 ? 1 : 0;
        kept.count = kept.count * keptTimes + added.count * addedTimes;
    }
    // One item cannot carry two marks, so differing marks leave it unmarked; differing member
    // names leave a single space.
    if (kept.mark != added.mark)
        kept.mark.clear();
    if (kept.memberName != added.memberName)
        kept.memberName = QStringLiteral(" ");
}

// Bars that FindSameBar should match must give equal keys, since it searches only the items under
// one key.
std::size_t LikeKey(const UcRebar& bar)
{
    return qHashMulti(bar.GetSamenessHash(), bar.barSize.grade);
}

} // namespace

// Picks the settings path, the building's or else the user's folder, but reads no file;
// LoadSettings does that. The empty buckets are laid out for bars, not wire.
UcBarList::UcBarList(const XShapeCodeDB* catalogue) : catalogue_(catalogue ? catalogue : &GetShapeCatalogue())
{
    const BuildingObject* building = GetCurrentBuilding();
    settingsPath = building ? building->GetCfgFilePath(kSettingsName)
                            : GetConfigFolder() + u'/' + kSettingsName + QStringLiteral(".cfg");
    settings.barStandard = static_cast<int>(BarContext::Current().GetStandard());
    SetBucketLists(false);
}

UcBarList::~UcBarList() = default;

bool UcBarList::LoadSettings()
{
    return LoadBarListSettings(settingsPath, settings, title);
}

bool UcBarList::SaveSettings() const
{
    return SaveBarListSettings(settingsPath, settings, title);
}

std::vector<UcRebar*> UcBarList::GetItems() const
{
    std::vector<UcRebar*> items;
    items.reserve(items_.size());
    for (const auto& item : items_)
        items.push_back(item.get());
    return items;
}

// Buckets go first because they point into the items. An empty index matches an empty list, so it
// counts as valid. Settings, title and selection stay.
void UcBarList::Clear()
{
    ClearBuckets();
    items_.clear();
    groupTags.clear();
    unreadableTags = 0;
    likeIndex_.clear();
    orderIndex_.clear();
    indexValid_ = true;
}

void UcBarList::IndexItem(UcRebar* item) const
{
    // The right side is evaluated before the new entry is made, so the first item gets place 0.
    // The item must not be indexed yet.
    orderIndex_[item] = orderIndex_.size();
    likeIndex_[LikeKey(*item)].push_back(item);
}

void UcBarList::RebuildIndex() const
{
    likeIndex_.clear();
    orderIndex_.clear();
    for (const auto& item : items_)
        IndexItem(item.get());
    indexValid_ = true;
}

// The key only narrows the search; size and shape are compared again below, as different bars can
// share a key.
UcRebar* UcBarList::FindSameBar(const UcRebar& bar, bool sameMarkRequired) const
{
    if (!indexValid_)
        RebuildIndex();
    const auto candidates = likeIndex_.find(LikeKey(bar));
    if (candidates == likeIndex_.end())
        return nullptr;
    // Candidates are kept in list order, so the first that passes is the first in the list.
    for (UcRebar* item : candidates->second) {
        // With sorting by member name, like bars of different members stay separate items.
        if (settings.memberNameSorting && item->memberName != bar.memberName)
            continue;
        if (sameMarkRequired && item->mark != bar.mark)
            continue;
        if (item->barSize == bar.barSize && item->IsSameBar(bar, SameBarMode::DiameterAndCoupler))
            return item;
    }
    return nullptr;
}

UcRebar* UcBarList::AddRebar(const UcRebar& bar, MergeMode mergeMode)
{
    // The copy is fitted before the search, so that it is compared in the form in which it would
    // be stored.
    UcRebar fitted = bar;
    catalogue_->FitShapeToBar(fitted, 0, LegOrder::All);
    if (fitted.count <= 0)
        zeroCount = true;
    if (mergeMode != MergeMode::Separate) {
        if (UcRebar* like = FindSameBar(fitted, mergeMode == MergeMode::LikeWithSameMark)) {
            MergeInto(*like, fitted);
            return like;
        }
    }
    items_.push_back(std::make_unique<UcRebar>(std::move(fitted)));
    // A stale index is left alone, as the next search rebuilds it from the whole list.
    if (indexValid_)
        IndexItem(items_.back().get());
    return items_.back().get();
}

// Gives null for a bar that is not in this list. Otherwise the caller becomes the owner, and the
// buckets drop their pointers to it.
std::unique_ptr<UcRebar> UcBarList::RemoveBar(const UcRebar* bar)
{
    const auto found = std::ranges::find_if(items_, [&](const auto& item) { return item.get() == bar; });
    if (found == items_.end())
        return nullptr;
    std::unique_ptr<UcRebar> removed = std::move(*found);
    items_.erase(found);
    for (GradeBuckets& group : buckets_)
        for (Bucket& bucket : group)
            std::erase(bucket, removed.get());
    indexValid_ = false;
    return removed;
}

// Appends without merging and without filling this list's buckets. The items keep their addresses;
// clearing `other` drops the emptied pointers, its buckets and its group tags.
void UcBarList::TakeItems(UcBarList& other)
{
    for (auto& item : other.items_)
        items_.push_back(std::move(item));
    other.Clear();
    indexValid_ = false;
}

double UcBarList::GetUnitWeight(const UcBarSize& size)
{
    if (const StdSettingsDB* building = GetCurrentSettings())
        return building->GetUnitWeight(size.diameter);
    return GetBarTable().GetUnitWeightOfBar(size);
}

double UcBarList::GetItemWeight(const UcRebar& bar, int factor) const
{
    return bar.GetWeight(factor, GetUnitWeight(bar.barSize));
}

double UcBarList::GetTotalWeight() const
{
    double total = 0;
    for (const auto& item : items_)
        total += item->GetWeight(1, 0);
    return total;
}

double UcBarList::GetExactWeight() const
{
    double total = 0;
    for (const auto& item : items_)
        total += item->GetTotalWeight();
    return total;
}

// Appends to `rows` without clearing them and returns the number of items added. Weights lose
// their fraction: 12.9 becomes 12.
int UcBarList::ToRebarListRows(std::vector<DwgRebarRow>& rows) const
{
    for (const auto& item : items_) {
        rows.push_back({item->mark, item->memberName, item->shapeCode, item->GetTotalCount(),
                        item->GetLength(), static_cast<int>(GetItemWeight(*item, 1)), item->barSize,
                        UcBarGeo(*item)});
    }
    return static_cast<int>(items_.size());
}

bool UcBarList::HasOverflow(int flag) const
{
    return std::ranges::any_of(items_, [&](const auto& item) {
        if (flag == 0) {
            // The product is formed in 64 bits and its low 32 bits are tested for a negative sign:
            // 1 x 200,000 x 12,000 = 2,400,000,000 reads as -1,894,967,296.
            const qint64 product = qint64{AbsMultiplier(*item)} * item->count * item->GetLength();
            return static_cast<std::int32_t>(product) < 0 || item->GetWeight(1, 0) < 0;
        }
        return item->GetTotalMetres() < 0 || item->GetWeight(1, 0) < 0;
    });
}

// A merged item can refer to several tags, and it is listed once for each reference to this one.
UcBarList::TaggedBars UcBarList::GetBarsOfTag(UcEntId tag) const
{
    TaggedBars bars;
    for (const auto& item : items_)
        for (const TagReference& reference : GetTagReferences(*item))
            if (reference.tag == tag)
                bars.emplace_back(item.get(), reference.index);
    return bars;
}

std::unordered_map<UcEntId, UcBarList::TaggedBars> UcBarList::IndexBarsByTag() const
{
    std::unordered_map<UcEntId, TaggedBars> index;
    for (const auto& item : items_)
        for (const TagReference& reference : GetTagReferences(*item))
            index[reference.tag].emplace_back(item.get(), reference.index);
    return index;
}

bool UcBarList::RefreshSelectedEntity(UcEntId handle, const UcEnt& entity)
{
    for (int i = 0; i < selection.GetCount(); ++i) {
        if (selection[i].handle == handle) {
            selection[i] = entity;
            return true;
        }
    }
    return false;
}

// Reaches only items already in the group's buckets; a group out of range throws.
void UcBarList::SetTableLink(int group, const QString& text)
{
    for (const Bucket& bucket : buckets_.at(static_cast<std::size_t>(group)))
        for (UcRebar* item : bucket)
            item->barListText = text;
}

// A mark that is not a number counts as 0: marks 3, 7 and A1 give 8. Without bucketed items the
// answer is 0.
QString UcBarList::NextMarkNumber() const
{
    int highest = 0;
    bool any = false;
    for (const UcRebar* item : GetScheduleOrder()) {
        any = true;
        highest = std::max(highest, item->mark.toInt());
    }
    return any ? QString::number(highest + 1) : QStringLiteral("0");
}

bool UcBarList::CheckMultiTagSizes() const
{
    if (!settings.IsTagUpdateOn())
        return true;
    std::unordered_map<std::int64_t, UcBarSize> sizeOfTag;
    for (const auto& item : items_) {
        for (const TagReference& reference : GetTagReferences(*item)) {
            if (reference.kind != TagReferenceKind::Multi)
                continue;
            // The first item of a tag sets its size, and later items of that tag are compared with
            // it.
            const auto [at, added] = sizeOfTag.try_emplace(reference.tag.handle, item->barSize);
            if (!added && !(at->second == item->barSize))
                return false;
        }
    }
    return true;
}

int UcBarList::CheckCouplerMix(const UcRebar* bar, int* couplerItems) const
{
    // Whether each multi-bar tag holds couplers, plain bars or both.
    std::unordered_map<std::int64_t, int> kindsOfTag;
    for (const auto& item : items_)
        for (const TagReference& reference : GetTagReferences(*item))
            if (reference.kind == TagReferenceKind::Multi)
                kindsOfTag[reference.tag.handle] |= IsShapeFamilyC(item->shapeCode) ? 1 : 2;

    const auto test = [&](const UcRebar& item) {
        for (const TagReference& reference : GetTagReferences(item))
            if (reference.kind == TagReferenceKind::Multi && kindsOfTag[reference.tag.handle] == 3)
                return -999;
        return IsShapeFamilyC(item.shapeCode) ? 1 : 0;
    };
    if (bar)
        return test(*bar);
    int result = 1;
    int counted = 0;
    for (const auto& item : items_) {
        const int value = test(*item);
        // Items with -999 are counted too, so a plain bar from a mixed tag adds to the number.
        if (value != 0)
            ++counted;
        if (value == -999)
            result = 0;
    }
    if (couplerItems)
        *couplerItems = counted;
    return result;
}

// With `couplers` true the coupler bars go, with false the others. The buckets are emptied, so the
// list needs distributing again.
void UcBarList::RemoveBarsByCoupler(bool couplers)
{
    std::vector<UcEntId> tagsToDrop;
    for (auto at = items_.begin(); at != items_.end();) {
        if (IsShapeFamilyC((*at)->shapeCode) == couplers) {
            // The references are collected before the erase destroys the item that holds them.
            for (const TagReference& reference : GetTagReferences(**at))
                tagsToDrop.push_back(reference.tag);
            at = items_.erase(at);
        } else {
            ++at;
        }
    }
    ClearBuckets();
    indexValid_ = false;
    for (const UcEntId tag : tagsToDrop)
        for (int i = selection.GetCount() - 1; i >= 0; --i)
            if (selection[i].handle == tag)
                selection.RemoveAt(i);
}

} // namespace kestrane
