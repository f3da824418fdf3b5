/// The bending schedule in memory: the bar items taken off a drawing, merged, put into schedule order
/// and numbered, with their counts, lengths in millimetres and metres, and weights in kilograms.
#pragma once

#include "barlist/bar_list_settings.h"
#include "barlist/tag_reference.h"
#include "geometry/point.h"
#include "records/ent_list.h"

#include <array>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace kestrane {

class XShapeCodeDB;
struct DwgRebarRow;

/// Which items a list takes from tags: -1 in a field is any.
struct BarListFilter {
    /// Attribute 100 takes coupler bars only.
    static constexpr int kCouplersOnly = 100;

    int memberKind = -1;
    int attribute = -1;

    bool IsCouplersOnly() const { return attribute == kCouplersOnly; }
    /// Only bars of this member kind and attribute.
    bool IsByMember() const { return !IsCouplersOnly() && memberKind >= 0 && attribute != -1; }
};

/// What one tag hands to a schedule.
struct TagBars {
    bool multi = false;
    /// 100 to 800 for tags of a shop group; 0 for none.
    int tagGroupCode = 0;
    /// The count of a multi-bar tag, by which each bar's count is multiplied.
    int count = 1;
    /// -3: the bars' counts already hold the tag's count.
    int multiplierCode = 0;
    std::vector<UcRebar> bars;
};

inline constexpr int kTagCountInBars = -3;

/// What `UcBarList::SelectEntities` asks the user for, and what `CollectSelection` builds from.
enum BarListSelect : int { kSelectTags = 1, kSelectOne = 2, kSelectTables = 3 };
enum BarListSource : int { kFromTags = 1, kFromTable = 2, kFromTables = 3 };

class UcBarList {
public:
    using Bucket = std::vector<UcRebar*>;
    /// One bucket per diameter of the diameter list.
    using GradeBuckets = std::vector<Bucket>;

    /// Null takes the current catalogue.
    explicit UcBarList(const XShapeCodeDB* catalogue = nullptr);
    ~UcBarList();
    UcBarList(const UcBarList&) = delete;
    UcBarList& operator=(const UcBarList&) = delete;

    // The link to the drawn table the list was read from.
    UcPoint basePoint;
    std::vector<UcPoint> frameCorners;
    UcEntId tableGroup;
    QString title = kDefaultScheduleTitle;

    BarListSettings settings;
    BarListFilter filter;
    // Set while collecting.
    bool changedTable = false;
    bool zeroCount = false;
    /// Rebar tags whose data could not be read, which the list left out.
    int unreadableTags = 0;

    /// The selected tags or tables.
    UcEntList selection;
    /// The selected tags that belong to a shop group.
    std::vector<UcEnt> groupTags;
    bool showMarker = true;
    /// The user entered the bars by hand; the tag update then makes tags for them.
    bool directInput = false;
    /// Only bars of this grade are taken from tags; -1 any.
    int gradeFilter = -1;
    QString settingsPath;

    bool LoadSettings();
    bool SaveSettings() const;

    // Items, in list order.
    int GetCount() const { return static_cast<int>(items_.size()); }
    bool IsEmpty() const { return items_.empty(); }
    UcRebar& operator[](int index) { return *items_.at(static_cast<std::size_t>(index)); }
    const UcRebar& operator[](int index) const { return *items_.at(static_cast<std::size_t>(index)); }
    std::vector<UcRebar*> GetItems() const;
    void Clear();
    /// The list keeps a copy, or merges the bar into a like item, and answers the item it keeps.
    UcRebar* AddRebar(const UcRebar& bar, MergeMode mergeMode);
    /// The first like item in list order.
    UcRebar* FindSameBar(const UcRebar& bar, bool sameMarkRequired) const;
    /// Takes the item out without deleting it.
    std::unique_ptr<UcRebar> RemoveBar(const UcRebar* bar);
    /// Moves every item of `other` to this list.
    void TakeItems(UcBarList& other);

    // From tags.
    /// Adds the bars of one tag that the filters let through; false when none is taken.
    bool AddTagRecord(const TagBars& tag, UcEntId handle, MergeMode mergeMode);
    bool AddTagBars(const UcEnt& tag, MergeMode mergeMode);
    /// From the last to the first; tags that yield nothing leave the selection. Neither adds the tags of a
    /// preview, which lie on the temporary layer.
    int AddTags(UcEntList& tags, MergeMode mergeMode);
    int AddTagRange(const UcEntPtrArray& tags, MergeMode mergeMode, int first);
    /// Clears the list and builds it anew: 1 from the selected tags, 2 from a drawn table, 3 from
    /// several drawn tables. A mode of nullopt keeps the list's.
    bool CollectSelection(std::optional<MergeMode> mergeMode, int source);

    // Schedule order.
    /// Answers the number of wire items when the list mixes wire and bars; the buckets stay empty.
    int Distribute(bool numbering);
    void SetBucketLists(bool wire);
    void MergeBucketsToFirst();
    /// One set of buckets per grade of the grade list.
    int GetGroupCount() const { return static_cast<int>(buckets_.size()); }
    const GradeBuckets& GetBuckets(int group) const { return buckets_.at(static_cast<std::size_t>(group)); }
    const std::vector<int>& GetGradeList() const { return gradeList_; }
    const std::vector<int>& GetDiameterList() const { return diameterList_; }
    int CountGroupBars(int group) const;
    int CountGradeGroups() const;
    struct LongBarCount {
        int longBars = 0;
        int others = 0;
    };
    LongBarCount CountLongBars(int group) const;
    bool IsStockLengthBar(const UcRebar& bar) const;
    /// The items in the order the tables show them.
    std::vector<UcRebar*> GetScheduleOrder() const;
    /// Items that no table can show: their diameter is not in the bar table, or the list mixes
    /// wire with bars.
    std::vector<const UcRebar*> GetUnplacedItems() const;
    bool IsWireList() const { return wireList_; }
    void SetTableLink(int group, const QString& text);
    /// One more than the highest numeric mark of the bucketed items.
    QString NextMarkNumber() const;

    // Weights, kilograms.
    double GetTotalWeight() const;
    double GetExactWeight() const;
    /// The building's unit weight of a diameter, else the bar table's.
    static double GetUnitWeight(const UcBarSize& size);
    double GetItemWeight(const UcRebar& bar, int factor) const;
    int ToRebarListRows(std::vector<DwgRebarRow>& rows) const;
    bool HasOverflow(int flag) const;

    // Tags behind the items.
    /// The items that came from a tag, each with the index of its bar in the tag.
    using TaggedBars = std::vector<std::pair<UcRebar*, int>>;
    TaggedBars GetBarsOfTag(UcEntId tag) const;
    /// `GetBarsOfTag` of every tag at once, for a pass over many tags.
    std::unordered_map<UcEntId, TaggedBars> IndexBarsByTag() const;
    bool IsGroupedTag(UcEntId tag) const;
    /// The handles of every selected tag that `IsGroupedTag` holds, found in one pass.
    std::unordered_set<std::int64_t> FindGroupedTags() const;
    bool RefreshSelectedEntity(UcEntId handle, const UcEnt& entity);
    bool CheckMultiTagSizes() const;
    /// For a bar: 1 of the coupler family, 0 not, -999 when a multi-bar tag it came from mixes
    /// both. For none: 0 as soon as one item gives -999, else 1. `couplerItems` counts the
    /// items of a non-zero result.
    int CheckCouplerMix(const UcRebar* bar, int* couplerItems = nullptr) const;
    void RemoveBarsByCoupler(bool couplers);
    /// Keeps the tags whose first bar's member name matches (or, with `keep` false, does not), and
    /// collects the list again when it dropped any; true then.
    bool KeepTagsMatching(const QString& pattern, bool keep);

    // Drawn tables; these talk to the drawing.
    /// 1 tags, 2 one entity, 3 table markers. Answers 0 cancelled, 1 selected, 100 + n a keyword.
    int SelectEntities(const QStringList* keywords, int type);
    enum class Transform { None = 0, MultiplySetCount = 1, FoldMultipliers = 2 };
    bool LoadTable(UcEntId group, Transform transform, int numberingMode, bool report);
    bool ReadTableRecord(const UcEnt& marker, int mode);
    bool WriteTableRecord(UcEnt& marker, int group) const;
    bool MergeTables(const UcEntPtrArray& markers);
    bool Recollect(const UcEntPtrArray& selected);
    std::optional<std::pair<UcPoint, UcPoint>> QuerySelectionExtents() const;

private:
    void ClearBuckets();
    void RebuildIndex() const;
    void IndexItem(UcRebar* item) const;
    void Insert(Bucket& bucket, UcRebar* item) const;
    void FoldTransform(Transform transform);
    void ReadTableEntities();

    const XShapeCodeDB* catalogue_;
    std::vector<std::unique_ptr<UcRebar>> items_;
    std::vector<GradeBuckets> buckets_;
    std::vector<int> gradeList_;
    std::vector<int> diameterList_;
    bool wireList_ = false;

    // Items by their sameness, each with its place in the list, to find like bars at once.
    mutable std::unordered_map<std::size_t, std::vector<UcRebar*>> likeIndex_;
    mutable std::unordered_map<const UcRebar*, std::size_t> orderIndex_;
    mutable bool indexValid_ = true;
};

/// Tags drawn twice at the same place. Mode 0 lists the first of each pair and stops its search.
int FindDuplicateTags(UcEntPtrArray& tags, std::vector<UcEntId>& duplicates, int mode);
/// The tags of a sheet drawn again elsewhere: in the order they were drawn, a run of tags that holds a
/// multi-bar tag repeats an earlier one tag for tag at one offset. The tags of slab and mat plans, which name
/// no member, count only with the member and the placement that they were drawn for. The tags of the later
/// runs are listed.
int FindRedrawnTags(const UcEntPtrArray& tags, std::vector<UcEntId>& redrawn);
bool MatchTagMemberName(const UcEnt& tag, const QString& pattern);
bool MatchMemberName(const QString& name, const QString& pattern);

/// One bar list per drawn table, for files and totals.
using UcBarListArray = std::vector<std::unique_ptr<UcBarList>>;
/// The tables of the markers, each once; a table whose tags changed behind it is left out.
int LoadTables(UcBarListArray& lists, const UcEntPtrArray& markers);

} // namespace kestrane
