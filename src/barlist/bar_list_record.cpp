// The bar-list record that every drawn table keeps on its marker solid.
#include "barlist/bar_list.h"

#include "barlist/bar_count.h"
#include "barlist/table_record_keys.h"
#include "records/typed_reader.h"
#include "settings/drawing/drawing_environment.h"

#include <algorithm>
#include <vector>

namespace kestrane {
namespace {

constexpr int kRecordVersion = 6;
/// Read the settings only.
constexpr int kSettingsOnly = 0;
/// Read the items, and leave them as they are stored.
constexpr int kItemsWithoutNumbering = 100;

/// The stored settings from the bar standard on, each with the version that brought it.
struct StoredSetting {
    int since;
    int (*get)(const BarListSettings&);
    void (*set)(BarListSettings&, int);
};

// Builds one table entry. The lambdas capture nothing and so fit the plain function pointers, and
// the casts let flags and enums travel as ints.
#define KESTRANE_SETTING(version, field, type)                                                               \
    StoredSetting                                                                                            \
    {                                                                                                        \
        version, [](const BarListSettings& s) { return static_cast<int>(s.field); },                         \
            [](BarListSettings& s, int value) { s.field = static_cast<type>(value); }                        \
    }

// The order here is the order in the record, for writing and reading alike. A new setting goes at
// the end with a higher version, and kRecordVersion rises with it. A record of version 3 holds the
// first 11 values; the other five keep what the list had.
const StoredSetting kStoredSettings[] = {
    KESTRANE_SETTING(1, barStandard, int),
    KESTRANE_SETTING(1, startNumber, int),
    KESTRANE_SETTING(1, rowsPerPage, int),
    KESTRANE_SETTING(1, setCount, int),
    KESTRANE_SETTING(1, scale, int),
    KESTRANE_SETTING(1, mergeMode, MergeMode),
    KESTRANE_SETTING(1, perGradeTables, bool),
    KESTRANE_SETTING(1, memberNameColumn, bool),
    KESTRANE_SETTING(1, shapeCodeColumn, bool),
    KESTRANE_SETTING(2, longBarSplit, LongBarSplit),
    KESTRANE_SETTING(3, colorMemberKind, int),
    KESTRANE_SETTING(4, gradeWithSize, bool),
    KESTRANE_SETTING(4, seismicS, bool),
    KESTRANE_SETTING(5, quantityHeader, bool),
    KESTRANE_SETTING(6, hookRemoval, bool),
    KESTRANE_SETTING(6, tagUpdate, TagUpdate),
};

#undef KESTRANE_SETTING

/// Whether every bar, its places and the table's sets multiplied, is a count that a drawn table can have:
/// a table whose sets or bars no member has is damaged.
bool HoldsCountableBars(int sets, const std::vector<UcRebar>& bars)
{
    // The factors are tested before their product, which is formed in 64 bits: 4 bars at 3 places
    // in 2 sets must be countable as 4, 3, 2 and 24. A table without bars passes on its sets
    // alone.
    return IsCountable(sets) && std::ranges::all_of(bars, [sets](const UcRebar& bar) {
               const std::int64_t places = bar.GetMultiplier();
               return IsCountable(bar.count) && IsCountable(places) &&
                      IsCountable(std::int64_t{bar.count} * places * sets);
           });
}

} // namespace

// Stores the settings and the rows of one group on the marker. The bars come from the buckets, so
// Distribute must have run, and bars without a bucket are not written.
bool UcBarList::WriteTableRecord(UcEnt& marker, int group) const
{
    if (group < 0 || group >= GetGroupCount())
        return false;
    UcTypedBuffer record;
    record.WriteInt(kRecordVersion);
    for (const StoredSetting& setting : kStoredSettings)
        record.WriteInt(setting.get(settings));
    const GradeBuckets& buckets = GetBuckets(group);
    // The count goes ahead of the bars because the reader sizes its list from it.
    int count = 0;
    for (const Bucket& bucket : buckets)
        count += static_cast<int>(bucket.size());
    record.WriteInt(count);
    for (const Bucket& bucket : buckets)
        for (const UcRebar* item : bucket)
            item->Write(record);
    marker.SetXData(kTableApplication, kBarListKey, record);
    if (GetDrawingEnvironment().GetBool(DrawingOption::ScheduleMemberAttribute))
        marker.SetXDataString(kTableApplication, kBarListMemberKey,
                              QString::number(settings.colorMemberKind));
    return true;
}

// Reads everything into local copies first, so a missing or damaged record leaves the list's
// settings and bars as they were.
bool UcBarList::ReadTableRecord(const UcEnt& marker, int mode)
{
    const std::optional<UcTypedBuffer> record = marker.GetXData(kTableApplication, kBarListKey);
    if (!record)
        return false;
    TypedReader reader(*record);
    const int version = reader.ReadInt();
    // Starts from the present settings, so those that an older record lacks keep their values.
    BarListSettings read = settings;
    for (const StoredSetting& setting : kStoredSettings) {
        if (version >= setting.since)
            setting.set(read, reader.ReadInt());
    }
    if (!reader.IsOk())
        return false;
    // Returns before the bars are looked at, so the bars of this list stay and the record's counts
    // go unchecked.
    if (mode == kSettingsOnly) {
        settings = read;
        return true;
    }

    // A UcRebar takes at least a dozen items.
    constexpr int kItemsPerBar = 12;
    const int count = reader.ReadCount(kItemsPerBar);
    std::vector<UcRebar> bars(static_cast<std::size_t>(count));
    for (UcRebar& bar : bars) {
        if (!bar.Read(reader))
            return false;
    }
    if (!reader.IsOk() || !HoldsCountableBars(read.setCount, bars))
        return false;

    settings = read;
    Clear();
    // Added as separate rows, since the record already holds the result of any merging.
    for (const UcRebar& bar : bars)
        AddRebar(bar, MergeMode::Separate);
    // Any mode but 0 and 100 sorts and numbers the bars anew, which replaces the stored marks of
    // those that find a bucket.
    if (mode != kItemsWithoutNumbering)
        Distribute(true);
    return true;
}

} // namespace kestrane
