// Bars from tags: the filters, the tag references, member-name picks and tags drawn twice.
#include "barlist/bar_list.h"

#include "barlist/table_record_keys.h"
#include "barlist/tag_source.h"
#include "rebar/shape_catalogue.h"
#include "records/link_modes.h"
#include "tags/tag_origin.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace kestrane {
namespace {

const QString kSpecialShape = QStringLiteral("G2011");

/// The member kind of a bar as a filter compares it.
int BaseKindOf(const UcRebar& bar)
{
    const int kind = static_cast<int>(bar.head.memberKind);
    return kind < 0 ? -1 : kind % 100;
}

/// A tag on the temporary layer is a preview's, which a drawing saved while the preview showed still holds:
/// its bars are not the drawing's.
bool IsPreviewTag(const UcEntPtrArray& tags, const UcEnt& tag)
{
    return tags.IsOnLayer(tag, kTemporaryLayer);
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
        if (IsPreviewTag(tags, tags[i]) || !AddTagBars(tags[i], mergeMode))
            tags.RemoveAt(i);
    }
    return GetCount();
}

int UcBarList::AddTagRange(const UcEntPtrArray& tags, MergeMode mergeMode, int first)
{
    for (int i = std::max(first, 0); i < tags.GetCount(); ++i)
        if (!IsPreviewTag(tags, tags[i]))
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

namespace {

/// A redrawn tag stands this close to where the first drawing's offset puts it.
constexpr double kRedrawTolerance = 1;
/// A drawing repeats at least this many tags.
constexpr std::size_t kShortestRedrawing = 2;
/// How many of the latest alike bar-row tags a bar-row tag is held against.
constexpr std::size_t kSearchedDrawings = 64;

bool SameTaggedBar(const UcRebar& a, const UcRebar& b)
{
    return a.memberName == b.memberName && a.head == b.head && a.count == b.count &&
           a.IsSameBar(b, SameBarMode::Geometry);
}

bool SameTagBars(const TagBars& a, const TagBars& b)
{
    return a.multi == b.multi && a.count == b.count && a.multiplierCode == b.multiplierCode &&
           std::ranges::equal(a.bars, b.bars, SameTaggedBar);
}

struct ReadTag {
    const UcEnt* tag;
    TagBars bars;
    /// Of the tags of plans, which name no member.
    std::optional<TagOrigin> origin;
};

/// A member's name says that two sheets show the same member. The tags of slab and mat plans name none, and
/// their equal bays and panels repeat at one offset within a single plan: they say where they were drawn
/// from instead.
bool NamesItsMember(const TagBars& bars)
{
    return std::ranges::all_of(bars.bars, [](const UcRebar& bar) { return !bar.memberName.trimmed().isEmpty(); });
}

bool IsNear(const UcPoint& a, const UcPoint& b)
{
    return std::abs(a.x - b.x) <= kRedrawTolerance && std::abs(a.y - b.y) <= kRedrawTolerance;
}

/// Tags of plans stand for the same bars where they come from one member and one place in its plan, which
/// a plan drawn again keeps and another panel does not.
bool SameSource(const ReadTag& first, const ReadTag& copy)
{
    if (!first.origin || !copy.origin)
        return !first.origin && !copy.origin;
    return first.origin->member == copy.origin->member &&
           IsNear(first.origin->PlanPoint(first.tag->points[1]), copy.origin->PlanPoint(copy.tag->points[1]));
}

UcPoint OffsetOf(const ReadTag& from, const ReadTag& to)
{
    return to.tag->points[1] - from.tag->points[1];
}

/// Whether `copy` is `first` moved by `offset`.
bool IsMovedCopy(const ReadTag& first, const ReadTag& copy, const UcPoint& offset)
{
    return IsNear(OffsetOf(first, copy), offset) &&
           std::abs(first.tag->points[3].z - copy.tag->points[3].z) <= kSameAngle &&
           SameTagBars(first.bars, copy.bars) && SameSource(first, copy);
}

/// The run of tags about an alike pair of bar-row tags that repeats at their offset, the copy after the first:
/// where the copy begins and how many tags it holds.
struct Repeat {
    std::size_t start = 0;
    std::size_t count = 0;
};

Repeat FindRepeat(std::span<const ReadTag> drawn, std::size_t first, std::size_t copy,
                  const std::vector<bool>& taken)
{
    const UcPoint offset = OffsetOf(drawn[first], drawn[copy]);
    if (std::abs(offset.x) < kSamePlace && std::abs(offset.y) < kSamePlace)
        return {};
    const auto repeats = [&](std::size_t a, std::size_t b) {
        return !taken[b] && IsMovedCopy(drawn[a], drawn[b], offset);
    };
    // Back from the pair, the copy staying after the first; then on, the first run ending before the copy.
    std::size_t back = 0;
    while (back < first && copy - back - 1 > first && repeats(first - back - 1, copy - back - 1))
        ++back;
    std::size_t on = 0;
    while (first + on < copy - back && copy + on < drawn.size() && repeats(first + on, copy + on))
        ++on;
    return {copy - back, back + on};
}

/// What tags of the same bars are found by.
QString BarsKey(const TagBars& bars)
{
    const UcRebar& bar = bars.bars.front();
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(bars.multi)
        .arg(bars.count)
        .arg(bar.barSize.diameter)
        .arg(bar.count)
        .arg(bar.GetLength());
}

} // namespace

int FindRedrawnTags(const UcEntPtrArray& tags, std::vector<UcEntId>& redrawn)
{
    // A sheet drawn again repeats the tags of its members in the order they were drawn, at one offset, its
    // bar rows' among them; the spans of one sheet repeat only their stirrups' single-bar tags, and the faces
    // of one member differ in their bars' position. A plan's tags name no member and its equal panels repeat
    // at one offset: they count where they come from one member and one place in its plan. Runs are found
    // about alike bar-row tags, of which the latest few stand for the drawings before.
    std::vector<ReadTag> drawn;
    for (const UcEnt& tag : tags) {
        std::optional<TagBars> read = ReadTagBars(tag);
        if (tag.points.GetCount() < 4 || !read || read->bars.empty())
            continue;
        if (NamesItsMember(*read))
            drawn.push_back({&tag, std::move(*read), std::nullopt});
        else if (std::optional<TagOrigin> origin = GetTagOrigin(tag))
            drawn.push_back({&tag, std::move(*read), std::move(origin)});
    }
    std::ranges::sort(drawn, {}, [](const ReadTag& tag) { return tag.tag->handle.handle; });
    std::vector<bool> taken(drawn.size(), false);
    std::unordered_map<QString, std::vector<std::size_t>> alike;
    const std::size_t before = redrawn.size();
    for (std::size_t copy = 0; copy < drawn.size(); ++copy) {
        if (taken[copy] || !drawn[copy].bars.multi)
            continue;
        std::vector<std::size_t>& earlier = alike[BarsKey(drawn[copy].bars)];
        const auto searched = static_cast<std::ptrdiff_t>(std::min(earlier.size(), kSearchedDrawings));
        for (auto first = earlier.rbegin(); first != earlier.rbegin() + searched; ++first) {
            const Repeat repeat = FindRepeat(drawn, *first, copy, taken);
            if (repeat.count < kShortestRedrawing)
                continue;
            for (std::size_t i = repeat.start; i < repeat.start + repeat.count; ++i) {
                taken[i] = true;
                redrawn.push_back(drawn[i].tag->handle);
            }
            break;
        }
        earlier.push_back(copy);
    }
    return static_cast<int>(redrawn.size() - before);
}

} // namespace kestrane
