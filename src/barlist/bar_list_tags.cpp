// Bars from tags: the filters, the tag references, member-name picks and tags drawn twice.
#include "barlist/bar_list.h"

#include "barlist/table_record_keys.h"
#include "barlist/tag_source.h"
#include "rebar/shape_catalogue.h"

#include <cmath>

namespace kestrane {
namespace {

const QString kSpecialShape = QStringLiteral("G2011");

/// The member kind of a bar as a filter compares it.
int BaseKindOf(const UcRebar& bar)
{
    const int kind = static_cast<int>(bar.head.memberKind);
    return kind < 0 ? -1 : kind % 100;
}

} // namespace

bool UcBarList::AddTagRecord(const TagBars& tag, UcEntId handle, MergeMode mergeMode)
{
    if (!tag.multi) {
        if (filter.IsByMember() || tag.bars.empty())
            return false;
        UcRebar bar = tag.bars.front();
        if (gradeFilter != -1 && bar.barSize.grade != gradeFilter)
            return false;
        if (filter.IsCouplersOnly() && !IsShapeFamilyC(bar.shapeCode))
            return false;
        catalogue_->FitShapeToBar(bar, 0, LegOrder::BuiltIn);
        if (bar.shapeCode == ShapeCodeFromText(kSpecialShape))
            catalogue_->ApplyCodeRulesByCode(bar);
        UcRebar* stored = AddRebar(bar, mergeMode);
        AddTagReference(*stored, {handle, TagReferenceKind::Single, kSingleTagIndex});
        return true;
    }
    for (std::size_t i = 0; i < tag.bars.size(); ++i) {
        UcRebar bar = tag.bars[i];
        // A bar of another grade ends the tag; the bars before it stay.
        if (gradeFilter != -1 && bar.barSize.grade != gradeFilter)
            return false;
        if (filter.IsByMember() &&
            (BaseKindOf(bar) != filter.memberKind || static_cast<int>(bar.head.barKind) != filter.attribute))
            continue;
        if (filter.IsCouplersOnly() && !IsShapeFamilyC(bar.shapeCode))
            continue;
        if (tag.multiplierCode != kTagCountInBars)
            bar.count *= tag.count;
        UcRebar* stored = AddRebar(bar, mergeMode);
        AddTagReference(*stored, {handle, TagReferenceKind::Multi, static_cast<int>(i)});
    }
    return true;
}

bool UcBarList::AddTagBars(const UcEnt& tag, MergeMode mergeMode)
{
    const std::optional<TagBars> read = ReadTagBars(tag);
    if (!read) {
        unreadableTags += IsRebarTag(tag) ? 1 : 0;
        return false;
    }
    if (read->tagGroupCode != 0)
        groupTags.push_back(tag);
    return AddTagRecord(*read, tag.handle, mergeMode);
}

int UcBarList::AddTags(UcEntList& tags, MergeMode mergeMode)
{
    for (int i = tags.GetCount() - 1; i >= 0; --i) {
        if (!AddTagBars(tags[i], mergeMode))
            tags.RemoveAt(i);
    }
    return GetCount();
}

int UcBarList::AddTagRange(const UcEntPtrArray& tags, MergeMode mergeMode, int first)
{
    for (int i = std::max(first, 0); i < tags.GetCount(); ++i)
        AddTagBars(tags[i], mergeMode);
    return GetCount();
}

std::unordered_set<std::int64_t> UcBarList::FindGroupedTags() const
{
    std::unordered_set<std::int64_t> grouped;
    for (const UcEnt& tag : groupTags)
        grouped.insert(tag.handle.handle);
    // A drawing group that holds a tag of a shop group makes all its tags grouped.
    std::unordered_set<std::int64_t> codedGroups;
    for (const UcEnt& tag : selection) {
        if (ReadTagGroupCode(tag) != 0)
            grouped.insert(tag.handle.handle);
        if (grouped.contains(tag.handle.handle) && !tag.firstRelated.IsNone())
            codedGroups.insert(tag.firstRelated.handle);
    }
    std::unordered_set<std::int64_t> found;
    for (const UcEnt& tag : selection)
        if (grouped.contains(tag.handle.handle) ||
            (!tag.firstRelated.IsNone() && codedGroups.contains(tag.firstRelated.handle)))
            found.insert(tag.handle.handle);
    return found;
}

bool UcBarList::IsGroupedTag(UcEntId tag) const
{
    return selection.FindByHandle(tag) && FindGroupedTags().contains(tag.handle);
}

bool MatchMemberName(const QString& name, const QString& pattern)
{
    const bool starFirst = pattern.startsWith(u'*');
    const bool starLast = pattern.size() > 1 && pattern.endsWith(u'*');
    if (starFirst && starLast)
        return name.contains(pattern.mid(1, pattern.size() - 2), Qt::CaseSensitive);
    if (starFirst)
        return name.endsWith(pattern.mid(1), Qt::CaseInsensitive);
    if (starLast)
        return name.startsWith(pattern.chopped(1), Qt::CaseInsensitive);
    return name.compare(pattern, Qt::CaseInsensitive) == 0;
}

bool MatchTagMemberName(const UcEnt& tag, const QString& pattern)
{
    const std::optional<TagBars> read = ReadTagBars(tag);
    return read && !read->bars.empty() && MatchMemberName(read->bars.front().memberName, pattern);
}

bool UcBarList::KeepTagsMatching(const QString& pattern, bool keep)
{
    bool removed = false;
    for (int i = selection.GetCount() - 1; i >= 0; --i) {
        if (MatchTagMemberName(selection[i], pattern) != keep) {
            selection.RemoveAt(i);
            removed = true;
        }
    }
    if (!removed)
        return false;
    CollectSelection(std::nullopt, 1);
    Distribute(true);
    return true;
}

namespace {

constexpr double kSamePlace = 25;
constexpr double kSameAngle = 1.5;

double ExactWeightOf(const UcEnt& tag)
{
    UcBarList bars;
    bars.AddTagBars(tag, MergeMode::Like);
    return bars.GetExactWeight();
}

bool IsUpright(const UcEnt& tag)
{
    const double height = std::abs(tag.points[2].y - tag.points[1].y);
    const double width = std::abs(tag.points[2].x - tag.points[1].x);
    return height * 2 > width;
}

bool SamePlace(const UcEnt& a, const UcEnt& b)
{
    const auto near = [](const UcPoint& p, const UcPoint& q) {
        return std::abs(p.x - q.x) < kSamePlace && std::abs(p.y - q.y) < kSamePlace;
    };
    return near(a.points[1], b.points[1]) && near(a.points[2], b.points[2]) &&
           std::abs(a.points[3].z - b.points[3].z) <= kSameAngle;
}

} // namespace

int FindDuplicateTags(UcEntPtrArray& tags, std::vector<UcEntId>& duplicates, int mode)
{
    constexpr int kFirstOfPair = 100;
    constexpr int kSecondOfPair = 200;
    std::vector<int> candidates;
    for (int i = 0; i < tags.GetCount(); ++i)
        if (tags[i].points.GetCount() >= 4)
            candidates.push_back(i);

    // Tags at the same place share a cell of this size, or lie in neighbouring ones.
    std::unordered_map<std::int64_t, std::vector<int>> cells;
    const auto cellOf = [](double value) {
        return static_cast<std::int64_t>(std::floor(value / kSamePlace));
    };
    const auto key = [](std::int64_t x, std::int64_t y) { return x * 73856093 ^ y * 19349663; };
    for (const int i : candidates)
        cells[key(cellOf(tags[i].points[1].x), cellOf(tags[i].points[1].y))].push_back(i);

    std::vector<bool> marked(static_cast<std::size_t>(tags.GetCount()), false);
    std::unordered_map<int, double> weights;
    const auto weightOf = [&](int i) {
        const auto [at, added] = weights.try_emplace(i, 0);
        if (added)
            at->second = ExactWeightOf(tags[i]);
        return at->second;
    };
    const std::size_t before = duplicates.size();
    for (const int i : candidates) {
        if (marked[static_cast<std::size_t>(i)])
            continue;
        const std::int64_t cx = cellOf(tags[i].points[1].x);
        const std::int64_t cy = cellOf(tags[i].points[1].y);
        std::vector<int> near;
        for (std::int64_t dx = -1; dx <= 1; ++dx)
            for (std::int64_t dy = -1; dy <= 1; ++dy)
                if (const auto cell = cells.find(key(cx + dx, cy + dy)); cell != cells.end())
                    near.insert(near.end(), cell->second.begin(), cell->second.end());
        std::ranges::sort(near);
        for (const int j : near) {
            if (j <= i || marked[static_cast<std::size_t>(j)] || !SamePlace(tags[i], tags[j]))
                continue;
            const bool upright = IsUpright(tags[i]) && IsUpright(tags[j]);
            if (!upright && weightOf(i) != weightOf(j))
                continue;
            marked[static_cast<std::size_t>(i)] = marked[static_cast<std::size_t>(j)] = true;
            tags[i].SetXDataInt(kTableApplication, kDuplicateKey, kFirstOfPair);
            tags[j].SetXDataInt(kTableApplication, kDuplicateKey, kSecondOfPair);
            if (mode == 0) {
                duplicates.push_back(tags[i].handle);
                break;
            }
            duplicates.push_back(tags[j].handle);
        }
    }
    for (UcEnt& tag : tags)
        tag.RemoveXData(kTableApplication, kDuplicateKey);
    return static_cast<int>(duplicates.size() - before);
}

} // namespace kestrane
