/*
 * Keeps one row of laps, cutting lengths and cut ends for each main bar size of a girder, and
 * answers what applies to a given size. UpdateBarSizeTable brings the rows in line with the sizes
 * the spans use, and the getters and setters reach a row through FindEntry. The sign of a lap
 * carries meaning throughout: negative is automatic, otherwise it is manual. The side bar lap
 * belongs to the girder, not to a row. For editing several sizes together, MergeBarSizeRow
 * collapses the table into one common row, and ApplyBarSizeRowToAll spreads such a row over the
 * sizes.
 */
#include "members/girder/bar_size_table.h"

#include "base/mixed_value.h"
#include "members/girder/girder_standards.h"
#include "members/girder/rb_girder.h"

namespace kestrane {

namespace {

/// The key of the one row that an edit buffer keeps for all sizes.
constexpr UcBarSize kCommonRowSize{0, 0};

int FindEntry(const RbGirder& girder, UcBarSize size)
{
    // Rows are found by exact size, so an automatic grade is first replaced by the one that
    // applies to the floor of the girder. A collapsed table is searched with the size as given,
    // because its only key is the common one.
    if (!girder.IsBarSizeTableCollapsed() && size.grade == kGradeAuto)
        size = WithGirderGrade(size, girder.GetFloor());
    for (int i = 0; i < girder.barSizes.GetCount(); ++i) {
        if (girder.barSizes[i].size == size)
            return i;
    }
    return -1;
}

// Returns a reference so that the setters can write through it. For side bars the row is ignored
// and the reference leads to the girder, so the change applies to all sizes.
int& GetStoredLap(RbGirder& girder, RbGirderBarSizeRow& row, GirderBarKind bars)
{
    switch (bars) {
    case GirderBarKind::Top:
        return row.topLap;
    case GirderBarKind::Bottom:
        return row.bottomLap;
    case GirderBarKind::Side:
        break;
    }
    return girder.sideLapLength;
}

int GetStoredLap(const RbGirder& girder, const UcBarSize& size, GirderBarKind bars)
{
    if (bars == GirderBarKind::Side)
        return girder.sideLapLength;
    const RbGirderBarSizeRow* row = GetBarSizeRow(girder, size);
    // A size without a row counts as automatic, so GetLapLength on a full table falls back on the
    // standard's lap.
    if (!row)
        return kAutomaticLap;
    return bars == GirderBarKind::Top ? row->topLap : row->bottomLap;
}

/// With the sign of the stored value, which tells whether the lap is automatic.
int WithStoredSign(int effective, int stored)
{
    if (effective == kMixedValue)
        return kMixedValue;
    // An effective 500 over a stored -1 gives -500 and over a stored 400 gives 500, so a new
    // length does not change whether the lap is automatic. A stored 0 counts as manual.
    return stored < 0 ? -std::abs(effective) : std::abs(effective);
}

// Equal values stay and different ones become mixed: 400 with 400 stays 400, 400 with 500 is
// mixed. Once mixed, a field stays so whatever is merged into it afterwards.
template <class T>
void Merge(T& mine, T theirs)
{
    if (mine != theirs)
        mine = static_cast<T>(kMixedValue);
}

void MergeRows(RbGirderBarSizeRow& into, const RbGirderBarSizeRow& row)
{
    Merge(into.topLap, row.topLap);
    Merge(into.bottomLap, row.bottomLap);
    Merge(into.orderLength, row.orderLength);
    Merge(into.startLength, row.startLength);
    Merge(into.shortAdjust, row.shortAdjust);
    into.topCutEnd.MergeEdit(row.topCutEnd, false);
    into.bottomCutEnd.MergeEdit(row.bottomCutEnd, false);
}

void TakeUnlessUnchanged(int& field, int value)
{
    if (value != kUnchangedField)
        field = value;
}

void TakeEndUnlessUnchanged(RbGirderEndAnchorage& end, const RbGirderEndAnchorage& value)
{
    if (static_cast<int>(value.kind) != kUnchangedField)
        end = value;
}

/// An edit that changes how a cut bar ends starts it without a hook.
void ApplyCutEnd(RbGirderEndAnchorage& end, const RbGirderEndAnchorage& edit)
{
    const GirderEndMode before = end.kind;
    end.ApplyEdit(edit);
    // The length survives as the magnitude, so the hook can be turned on again later. Taking the
    // absolute value first keeps a hook that is already off from being turned on.
    if (end.kind != before)
        end.hook = -std::abs(end.hook);
}

void TakeUnlessMixed(int& field, int value)
{
    if (value != kMixedValue)
        field = value;
}

} // namespace

// Each size appears once, in the order in which the spans first use it. UpdateBarSizeTable relies
// on that order when it matches new sizes to old places.
UcArrayTemplate<UcBarSize> CollectBarSizes(const RbGirder& girder)
{
    UcArrayTemplate<UcBarSize> sizes;
    for (const RbGirderSpan& span : girder.spans) {
        const UcBarSize size = span.GetMainBarSize();
        if (std::ranges::find(sizes, size) == sizes.end())
            sizes.Add(size);
    }
    return sizes;
}

// Both laps start as automatic, and the first piece may be as long as a full order length. The cut
// ends carry the hook length with a minus sign: the length is known, but the hook is off.
RbGirderBarSizeRow GetDefaultBarSizeRow(const RbGirder& girder, const UcBarSize& size)
{
    const StdSettingsDB& settings = GetGirderStandards();
    const int fck = girder.GetFck();
    const int order = settings.GetOrderLength(size.diameter);
    const int clearance = settings.Get(GirderOption::GirderTopBarHookClearance);
    const int hook = GetGirderHookLength(size.diameter);
    RbGirderBarSizeRow row;
    row.topLap = row.bottomLap = kAutomaticLap;
    row.orderLength = row.startLength = order;
    row.shortAdjust = settings.GetRoundingStep(RoundingGroup::Girder);
    row.topCutEnd = {static_cast<GirderEndMode>(settings.Get(GirderOption::GirderCutTopBarEnd)),
                     GetGirderDevLength(GirderBarKind::Top, size, fck), clearance, -hook};
    row.bottomCutEnd = {static_cast<GirderEndMode>(settings.Get(GirderOption::GirderCutBottomBarEnd)),
                        GetGirderDevLength(GirderBarKind::Bottom, size, fck), clearance, -hook};
    return row;
}

void UpdateBarSizeTable(RbGirder& girder)
{
    // The old rows are moved out first, because they are needed for comparison while the table is
    // filled anew. RemoveAll then brings the moved-from array to a definite empty state.
    const UcArrayTemplate<GirderBarSizeEntry> old = std::move(girder.barSizes);
    const UcArrayTemplate<UcBarSize> sizes = CollectBarSizes(girder);
    girder.barSizes.RemoveAll();
    for (int i = 0; i < sizes.GetCount(); ++i) {
        const UcBarSize& size = sizes[i];
        // A size that was in the table keeps its own row, wherever it stood.
        if (const auto kept = std::ranges::find(old, size, &GirderBarSizeEntry::size); kept != old.end()) {
            girder.barSizes.Add(*kept);
            continue;
        }
        const RbGirderBarSizeRow fresh = GetDefaultBarSizeRow(girder, size);
        // A new size inherits from the row at the same place. If sizes A and B become A and C, A
        // keeps its row and C starts from the one B had; a place beyond the old table gets plain
        // defaults.
        if (!old.IsValidIndex(i)) {
            girder.barSizes.Add({size, fresh});
            continue;
        }
        // The laps and lengths of another size mean nothing for this one; the cut ends at this place keep
        // their kind and whether they are hooked.
        GirderBarSizeEntry entry = old[i];
        // One length serves both ends, since the defaults give top and bottom the same hook.
        const int hook = std::abs(fresh.topCutEnd.hook);
        entry.size = size;
        entry.row.topLap = entry.row.bottomLap = kAutomaticLap;
        entry.row.orderLength = fresh.orderLength;
        entry.row.startLength = fresh.startLength;
        entry.row.shortAdjust = fresh.shortAdjust;
        entry.row.topCutEnd.hook = entry.row.topCutEnd.hook < 0 ? -hook : hook;
        entry.row.bottomCutEnd.hook = entry.row.bottomCutEnd.hook < 0 ? -hook : hook;
        girder.barSizes.Add(entry);
    }
}

// Returns a pointer into the table, or null for an unknown size. It must not be kept across a
// change to barSizes, such as UpdateBarSizeTable.
RbGirderBarSizeRow* GetBarSizeRow(RbGirder& girder, const UcBarSize& size)
{
    const int index = FindEntry(girder, size);
    return index < 0 ? nullptr : &girder.barSizes[index].row;
}

const RbGirderBarSizeRow* GetBarSizeRow(const RbGirder& girder, const UcBarSize& size)
{
    const int index = FindEntry(girder, size);
    return index < 0 ? nullptr : &girder.barSizes[index].row;
}

// Fields holding kUnchangedField are skipped, so a caller can change a single value. An unknown
// size returns false and changes nothing, for rows are created only by updating or merging the
// table.
bool SetBarSizeRow(RbGirder& girder, const UcBarSize& size, const RbGirderBarSizeRow& row)
{
    RbGirderBarSizeRow* stored = GetBarSizeRow(girder, size);
    if (!stored)
        return false;
    TakeUnlessUnchanged(stored->topLap, row.topLap);
    TakeUnlessUnchanged(stored->bottomLap, row.bottomLap);
    TakeUnlessUnchanged(stored->orderLength, row.orderLength);
    TakeUnlessUnchanged(stored->startLength, row.startLength);
    TakeUnlessUnchanged(stored->shortAdjust, row.shortAdjust);
    TakeEndUnlessUnchanged(stored->topCutEnd, row.topCutEnd);
    TakeEndUnlessUnchanged(stored->bottomCutEnd, row.bottomCutEnd);
    return true;
}

// Writes all three lengths as given; unlike SetBarSizeRow, it does not look for kUnchangedField.
bool SetBarSizeLengths(RbGirder& girder, const UcBarSize& size, const BarSizeLengths& lengths)
{
    RbGirderBarSizeRow* row = GetBarSizeRow(girder, size);
    if (!row)
        return false;
    row->orderLength = lengths.orderLength;
    row->startLength = lengths.startLength;
    row->shortAdjust = lengths.shortAdjust;
    return true;
}

std::optional<BarSizeLengths> GetBarSizeLengths(const RbGirder& girder, const UcBarSize& size)
{
    const RbGirderBarSizeRow* row = GetBarSizeRow(girder, size);
    if (!row)
        return std::nullopt;
    return BarSizeLengths{row->orderLength, row->startLength, row->shortAdjust};
}

bool SetBarSizeCutEnds(RbGirder& girder, const UcBarSize& size, const RbGirderEndAnchorage& top,
                       const RbGirderEndAnchorage& bottom)
{
    RbGirderBarSizeRow* row = GetBarSizeRow(girder, size);
    if (!row)
        return false;
    row->topCutEnd = top;
    row->bottomCutEnd = bottom;
    return true;
}

std::optional<std::pair<RbGirderEndAnchorage, RbGirderEndAnchorage>> GetBarSizeCutEnds(const RbGirder& girder,
                                                                                       const UcBarSize& size)
{
    const RbGirderBarSizeRow* row = GetBarSizeRow(girder, size);
    if (!row)
        return std::nullopt;
    return std::pair{row->topCutEnd, row->bottomCutEnd};
}

UcBarSize GetBarSize(const RbGirder& girder, int index)
{
    return girder.barSizes.IsValidIndex(index) ? girder.barSizes[index].size : UcBarSize();
}

// The names follow the order of the table, so a position in this list can be passed to GetBarSize.
QStringList GetBarSizeNames(const RbGirder& girder)
{
    QStringList names;
    for (const GirderBarSizeEntry& entry : girder.barSizes)
        names << QStringLiteral("%1-%2").arg(entry.size.GetGradeText()).arg(entry.size.diameter);
    return names;
}

bool HasSideBars(const RbGirder& girder)
{
    // The spans are not consulted once the table is collapsed; a side lap other than 0 then stands
    // for the presence of side bars.
    if (girder.IsBarSizeTableCollapsed())
        return girder.sideLapLength != 0;
    int count = 0;
    for (const RbGirderSpan& span : girder.spans)
        count += span.GetSideBarCount();
    return count > 0;
}

// Resolves the stored value to a length to use. On a full table a stored 600 is returned as it is,
// while -450 is automatic and gives the standard's lap for the size and concrete strength.
int GetLapLength(const RbGirder& girder, const UcBarSize& size, GirderBarKind bars)
{
    const int stored = GetStoredLap(girder, size, bars);
    if (stored == kMixedValue)
        return kMixedValue;
    // When MergeBarSizeRow collapses the table it stores laps already resolved, with the sign as a
    // mark only, so here -450 means 450. The common key is no real size for which a standard lap
    // could be worked out.
    if (girder.IsBarSizeTableCollapsed())
        return std::abs(stored);
    if (stored >= 0)
        return stored;
    return GetGirderLapLength(bars, size, girder.GetFck());
}

// Changes the length but not the mode: 600 set over a stored -450 becomes -600 and remains
// automatic. The exception is the side lap of a collapsed table, which takes the value with the
// sign it is given.
void SetLapLength(RbGirder& girder, const UcBarSize& size, GirderBarKind bars, int length)
{
    if (bars == GirderBarKind::Side) {
        girder.sideLapLength =
            girder.IsBarSizeTableCollapsed() ? length : WithStoredSign(length, girder.sideLapLength);
        return;
    }
    if (RbGirderBarSizeRow* row = GetBarSizeRow(girder, size)) {
        int& stored = GetStoredLap(girder, *row, bars);
        stored = WithStoredSign(length, stored);
    }
}

bool IsLapAutomatic(const RbGirder& girder, const UcBarSize& size, GirderBarKind bars)
{
    const int stored = GetStoredLap(girder, size, bars);
    return stored < 0 && stored != kMixedValue;
}

// Switches by sign alone, so the last manual length comes back when automatic is turned off: 450
// becomes -450 and then 450 again.
void SetLapAutomatic(RbGirder& girder, const UcBarSize& size, GirderBarKind bars, bool automatic)
{
    int* stored = &girder.sideLapLength;
    if (bars != GirderBarKind::Side) {
        RbGirderBarSizeRow* row = GetBarSizeRow(girder, size);
        if (!row)
            return;
        stored = &GetStoredLap(girder, *row, bars);
    }
    const int magnitude = std::abs(*stored);
    *stored = automatic ? -magnitude : magnitude;
}

int GetSpanLapLength(const RbGirder& girder, GirderBarKind bars, const RbGirderSpan* span)
{
    if (!span)
        span = girder.spans.GetSpan(0);
    if (bars != GirderBarKind::Side)
        return GetLapLength(girder, span ? span->GetMainBarSize() : UcBarSize(), bars);
    // Side bars share one lap, so the size comes from the last span that has any, whatever span
    // was passed in. The passed span, or span 0, matters only when no span has side bars.
    for (int i = girder.spans.GetCount() - 1; i >= 0; --i) {
        if (girder.spans[i].GetSideBarCount() > 0)
            return GetLapLength(girder, girder.spans[i].GetSideBarSize(), bars);
    }
    return GetLapLength(girder, span ? span->GetSideBarSize() : UcBarSize(), bars);
}

// Finds the span to which a cut bar belongs and returns the end stored for its main bar size. A
// station in a support counts with the span to its left.
RbGirderEndAnchorage GetCutBarEndAt(const RbGirder& girder, bool top, double station)
{
    constexpr double kStepBack = 10;
    GirderPlace place = girder.spans.Locate(station);
    // Walks back in steps of 10 until it is inside a span, and gives up once the station is below
    // 0; the first span is used then.
    while (place.kind != GirderPlace::InSpan && station >= 0) {
        station -= kStepBack;
        place = girder.spans.Locate(station);
    }
    int span = place.kind == GirderPlace::InSpan ? place.index : 0;
    if (span < 0 || span >= girder.GetMemberCount())
        span = 0;
    const RbGirderSpan* found = girder.spans.GetSpan(span);
    const RbGirderBarSizeRow* row = GetBarSizeRow(girder, found ? found->GetMainBarSize() : UcBarSize());
    if (!row)
        return {};
    return top ? row->topCutEnd : row->bottomCutEnd;
}

// Replaces the laps by the lengths in force but keeps their signs, so an automatic -1 with a
// standard lap of 620 becomes -620. That lets rows of different sizes be compared by real lengths.
RbGirderBarSizeRow GetEffectiveRow(const RbGirder& girder, const GirderBarSizeEntry& entry)
{
    RbGirderBarSizeRow row = entry.row;
    row.topLap = WithStoredSign(GetLapLength(girder, entry.size, GirderBarKind::Top), entry.row.topLap);
    row.bottomLap =
        WithStoredSign(GetLapLength(girder, entry.size, GirderBarKind::Bottom), entry.row.bottomLap);
    return row;
}

// Folds another row into an edit buffer, where fields that differ end up mixed. An empty buffer
// first takes the row as its own.
void MergeBarSizeRow(RbGirder& buffer, const RbGirderBarSizeRow& row)
{
    if (buffer.barSizes.IsEmpty())
        buffer.barSizes.Add({kCommonRowSize, row});
    if (!buffer.IsBarSizeTableCollapsed()) {
        // The effective rows have to be worked out before RemoveAll, while the real sizes needed
        // for the automatic laps are still in the table.
        RbGirderBarSizeRow common = GetEffectiveRow(buffer, buffer.barSizes[0]);
        for (int i = 1; i < buffer.barSizes.GetCount(); ++i)
            MergeRows(common, GetEffectiveRow(buffer, buffer.barSizes[i]));
        buffer.barSizes.RemoveAll();
        buffer.barSizes.Add({kCommonRowSize, common});
    }
    MergeRows(buffer.barSizes[0].row, row);
}

void ApplyBarSizeRowToAll(RbGirder& girder, const RbGirderBarSizeRow& edit)
{
    for (GirderBarSizeEntry& entry : girder.barSizes) {
        RbGirderBarSizeRow& row = entry.row;
        // Only a manual lap is taken; an automatic one leaves each size its own.
        if (edit.topLap > 0)
            row.topLap = edit.topLap;
        if (edit.bottomLap > 0)
            row.bottomLap = edit.bottomLap;
        // A mixed field means that the sizes differed and the user set nothing common, so each
        // size keeps its own value.
        TakeUnlessMixed(row.orderLength, edit.orderLength);
        TakeUnlessMixed(row.startLength, edit.startLength);
        TakeUnlessMixed(row.shortAdjust, edit.shortAdjust);
        ApplyCutEnd(row.topCutEnd, edit.topCutEnd);
        ApplyCutEnd(row.bottomCutEnd, edit.bottomCutEnd);
    }
}

} // namespace kestrane
