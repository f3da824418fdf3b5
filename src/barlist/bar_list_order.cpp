// Schedule order: buckets by grade and diameter, rows within a bucket, and the marks.
#include "barlist/bar_list.h"

#include "rebar/bar_context.h"
#include "rebar/shape_catalogue.h"
#include "rebar/steel_grade.h"
#include "settings/settings_context.h"
#include "settings/std_settings_db.h"

#include <algorithm>

namespace kestrane {
namespace {

constexpr int kShortestStockLength = 6000;
constexpr int kStockLengthStep = 1000;

std::optional<std::size_t> PositionOf(const std::vector<int>& list, int value)
{
    const auto found = std::ranges::find(list, value);
    return found == list.end() ? std::nullopt : std::optional<std::size_t>(found - list.begin());
}

// A row with its length worked out once, so that the sort need not ask the bar for it at each
// comparison. The length is 0 and unused when rows run by member name.
struct RowKey {
    UcRebar* item;
    int length;
};

} // namespace

// There is one group even without grades, because bars of unknown grade fall back on group 0. Only
// pointers are dropped here; the bars belong to items_.
void UcBarList::ClearBuckets()
{
    buckets_.assign(std::max<std::size_t>(gradeList_.size(), 1), GradeBuckets(diameterList_.size()));
}

// A bucket is found by the positions of its grade and diameter in these two lists, so the lists
// and the buckets must change together.
void UcBarList::SetBucketLists(bool wire)
{
    wireList_ = wire;
    if (wire) {
        gradeList_ = {kGradeWire};
        diameterList_.clear();
        for (const WireSize& size : UcBarLapDB::GetWireSizes())
            diameterList_.push_back(size.code);
    } else {
        gradeList_ = FillSteelGradeCodes(false, false);
        diameterList_ = GetBarTable().GetDiameters();
    }
    ClearBuckets();
}

// Sorts the bars into buckets and, if asked, numbers them. The answer is 0 on success. Wires and
// bars cannot share a schedule: with 3 wires among 10 items it answers 3, places nothing and
// leaves the marks alone, while 10 wires among 10 use the wire sizes.
int UcBarList::Distribute(bool numbering)
{
    const auto wireItems =
        std::ranges::count_if(items_, [](const auto& item) { return item->barSize.IsWire(); });
    // Done before the test for a mixture, so that an early return leaves empty buckets and no
    // pointers from an earlier run.
    SetBucketLists(false);
    if (wireItems > 0 && wireItems < std::ssize(items_))
        return static_cast<int>(wireItems);
    if (wireItems > 0)
        SetBucketLists(true);

    std::vector<std::vector<std::vector<RowKey>>> rows(
        buckets_.size(), std::vector<std::vector<RowKey>>(diameterList_.size()));
    for (const auto& item : items_) {
        const std::optional<std::size_t> diameter = PositionOf(diameterList_, item->barSize.diameter);
        // A diameter outside the list gets no row and no number; GetUnplacedItems finds such bars
        // afterwards.
        if (!diameter)
            continue;
        // Without tables per grade everything goes to group 0, and with them a grade that is not
        // in the list goes there too.
        const std::size_t group =
            settings.perGradeTables ? PositionOf(gradeList_, item->barSize.grade).value_or(0) : 0;
        rows[group][*diameter].push_back({item.get(), settings.memberNameSorting ? 0 : item->GetLength()});
    }
    for (std::size_t group = 0; group < rows.size(); ++group) {
        for (std::size_t diameter = 0; diameter < diameterList_.size(); ++diameter) {
            std::vector<RowKey>& bucketRows = rows[group][diameter];
            if (settings.memberNameSorting) {
                // A stable sort keeps bars of equal name in the order in which they were added.
                std::ranges::stable_sort(bucketRows, [](const RowKey& a, const RowKey& b) {
                    return a.item->memberName < b.item->memberName;
                });
            } else {
                // Shape codes ascending, the longest bar first within a shape.
                std::ranges::stable_sort(bucketRows, [](const RowKey& a, const RowKey& b) {
                    if (a.item->shapeCode != b.item->shapeCode)
                        return a.item->shapeCode < b.item->shapeCode;
                    return a.length > b.length;
                });
            }
            Bucket& bucket = buckets_[group][diameter];
            for (const RowKey& row : bucketRows)
                bucket.push_back(row.item);
        }
    }

    // Numbers run on through all groups and diameters without a restart: three bars from start
    // number 5 get 5, 6 and 7.
    if (numbering) {
        int number = settings.startNumber;
        for (UcRebar* item : GetScheduleOrder())
            item->SetMark(QString::number(number++));
    }
    return 0;
}

// Runs by grade group, then diameter, then row, and is the order that numbering follows. The
// pointers hold only as long as the bars in items_.
std::vector<UcRebar*> UcBarList::GetScheduleOrder() const
{
    std::vector<UcRebar*> order;
    for (const GradeBuckets& group : buckets_)
        for (const Bucket& bucket : group)
            order.insert(order.end(), bucket.begin(), bucket.end());
    return order;
}

std::vector<const UcRebar*> UcBarList::GetUnplacedItems() const
{
    std::unordered_map<const UcRebar*, bool> placed;
    for (const UcRebar* item : GetScheduleOrder())
        placed[item] = true;
    std::vector<const UcRebar*> unplaced;
    for (const auto& item : items_)
        if (!placed.contains(item.get()))
            unplaced.push_back(item.get());
    return unplaced;
}

// Rows of the later groups go behind those of the first at the same diameter, without a new sort.
void UcBarList::MergeBucketsToFirst()
{
    for (std::size_t group = 1; group < buckets_.size(); ++group) {
        for (std::size_t diameter = 0; diameter < diameterList_.size(); ++diameter) {
            Bucket& first = buckets_[0][diameter];
            first.insert(first.end(), buckets_[group][diameter].begin(), buckets_[group][diameter].end());
        }
    }
}

int UcBarList::CountGroupBars(int group) const
{
    if (group < 0 || group >= GetGroupCount())
        return 0;
    int count = 0;
    for (const Bucket& bucket : buckets_[static_cast<std::size_t>(group)])
        count += static_cast<int>(bucket.size());
    return count;
}

int UcBarList::CountGradeGroups() const
{
    int groups = 0;
    for (int group = 0; group < GetGroupCount(); ++group)
        groups += CountGroupBars(group) > 0 ? 1 : 0;
    return groups;
}

// Only straight bars qualify; a catalogue shape is judged by its base shape. When splitting by
// order length the bar must match the building's length for its diameter exactly, and without
// current settings none does.
bool UcBarList::IsStockLengthBar(const UcRebar& bar) const
{
    const int base =
        IsCatalogueShapeCode(bar.shapeCode) ? catalogue_->GetBaseShapeCode(bar.shapeCode) : bar.shapeCode;
    if (base != kShapeStraight)
        return false;
    const int length = bar.GetLength();
    if (settings.longBarSplit == LongBarSplit::ByOrderLength) {
        const StdSettingsDB* building = GetCurrentSettings();
        return building && length == building->GetOrderLength(bar.barSize.diameter);
    }
    // Serves the other split modes, Off included: 6000 and 7000 pass, 5000 and 6500 do not.
    return length >= kShortestStockLength && length % kStockLengthStep == 0;
}

UcBarList::LongBarCount UcBarList::CountLongBars(int group) const
{
    LongBarCount count;
    if (group < 0 || group >= GetGroupCount())
        return count;
    // The condition picks which of the two counters is raised, so together they make up the
    // group's bars.
    for (const Bucket& bucket : buckets_[static_cast<std::size_t>(group)])
        for (const UcRebar* item : bucket)
            ++(IsStockLengthBar(*item) ? count.longBars : count.others);
    return count;
}

} // namespace kestrane
