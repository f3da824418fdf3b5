/*
 * Holds the types scanned for one member kind in a scratch building and moves them into the target
 * building on request. The scans append to the scratch list of the kind, the getters and checks
 * look at that same list, and Transfer merges it into the target's list under the duplicate
 * policy. Types that are not transferred stay in the scratch list, so a later Transfer meets them
 * again. The kind is fixed at construction and selects the list and the reader in every switch.
 */
#include "dialogs/schedule-scan/schedule_scan_session.h"

#include "base/messages.h"
#include "geometry/outlines.h"
#include "geometry/polygon_booleans.h"
#include "model/building_object.h"
#include "schedule/member_schedules.h"
#include "settings/member_scan_options.h"

namespace kestrane {
namespace {

/// Corners closer than this are the same corner of two regions.
constexpr double kCornerTolerance = 0.1;
// Compared with the length of a region's diagonal, so a region counts as empty only when both its
// width and height are practically zero.
constexpr double kEmptyRegion = 1e-6;

/// By mark, ignoring case; the marks of the list are trimmed on the way.
template <class Type>
Type* FindByMark(MbTypeList<Type>& list, const Type& scanned, bool byFloors)
{
    // Returns the first match as a pointer into the list, so it must be used before the list
    // changes. With byFloors, S1 on two different sets of floors counts as two types; without it,
    // the mark alone decides.
    for (Type& type : list) {
        type.TrimMark();
        if (type.mark.compare(scanned.mark, Qt::CaseInsensitive) == 0 &&
            (!byFloors || type.floors == scanned.floors))
            return &type;
    }
    return nullptr;
}

struct Moved {
    int transferred = 0;
    int kept = 0;
    int invalid = 0;
};

/// Moves every type of `scanned` into `target` or, when its name is there and the policy keeps it, back into
/// `scanned`. `overwrite` gives an existing type the scanned one's values; `valid` holds back a type.
template <class Type, class Overwrite, class Valid>
Moved MoveTypes(MbTypeList<Type>& scanned, MbTypeList<Type>& target, DuplicatePolicy policy, bool byFloors,
                Overwrite overwrite, Valid valid)
{
    // The work is done on copies, and both lists are replaced only at the end, so neither is half
    // changed while the loop runs. The search goes through the copy, so a scanned type also meets
    // those added before it. With A in the target and A, B, B scanned, KeepExisting moves one B
    // and returns A and the second B; Overwrite counts three transfers, though the target ends
    // with only A and B.
    MbTypeList<Type> copy = target;
    MbTypeList<Type> kept;
    Moved moved;
    for (const Type& type : scanned) {
        // Validity is tested before the name, so an invalid type neither joins the target nor
        // overwrites a type there, whatever the policy.
        if (!valid(type)) {
            kept.AddCopy(type);
            ++moved.invalid;
            continue;
        }
        Type* existing = FindByMark(copy, type, byFloors);
        if (!existing) {
            copy.AddCopy(type);
            ++moved.transferred;
        } else if (policy == DuplicatePolicy::KeepExisting) {
            kept.AddCopy(type);
        } else {
            overwrite(*existing, type);
            ++moved.transferred;
        }
    }
    moved.kept = kept.GetCount();
    target = std::move(copy);
    scanned = std::move(kept);
    return moved;
}

template <class Type>
void Assign(Type& existing, const Type& scanned)
{
    existing = scanned;
}

template <class Type>
bool AnyType(const Type&)
{
    return true;
}

/// The floors of a type read from a schedule, as the building would have written them.
template <class List>
void NormalizeFloors(List& list, int from)
{
    // Starts at the count taken before the scan, so only the types just appended are normalised
    // and those of earlier scans are left alone.
    for (int index = from; index < list.GetCount(); ++index)
        list[index].floors.Normalize();
}

// Decks and ramps pass without a letter; other slabs need one that the table knows.
bool HasDefinedLetter(const MbSlabType& type, const SlabLetterTable& letters)
{
    return type.IsDeckOrRamp() || letters.Find(type.letter) != nullptr;
}

} // namespace

ScheduleScanSession::ScheduleScanSession(MemberKind kind, int mode, BuildingObject& target)
    : kind_(kind), mode_(mode), target_(target), scratch_(std::make_unique<BuildingObject>())
{
    // The scratch building reads with the target's settings: its floors, letters and options.
    scratch_->settings = target.settings;
    // The copied settings bring the target's own types along. If these lists were not emptied,
    // those types would count as scanned, and Transfer would offer them to the building they came
    // from.
    MemberSchedules& lists = GetSchedules(scratch_->settings);
    lists.isolatedFootings.Clear();
    lists.slabs.Clear();
    lists.walls.Clear();
    lists.girders.Clear();
    lists.columns.Clear();
}

// Defined here, where BuildingObject is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
ScheduleScanSession::~ScheduleScanSession() = default;

// A const method can return a list open to changes because unique_ptr does not pass its own
// constness on to the building.
MemberSchedules& ScheduleScanSession::ScratchLists() const
{
    return GetSchedules(scratch_->settings);
}

MemberSchedules& ScheduleScanSession::TargetLists() const
{
    return GetSchedules(target_.settings);
}

ScanReport ScheduleScanSession::ScanTable(const UcGridTable& table, bool cellsOnly)
{
    const ScanContext context{.settings = scratch_->settings};
    MemberSchedules& lists = ScratchLists();
    // The mode is a bare number whose meaning depends on the kind: each branch casts it to the
    // format enum of its own reader. cellsOnly reaches the girder reader alone.
    switch (kind_) {
    case MemberKind::IsolatedFooting:
        return ScanFootingSchedule(table, FootingScanFormat(mode_), context, lists.isolatedFootings);
    case MemberKind::Slab: {
        // Taken before the scan, since afterwards the old and new types can no longer be told
        // apart.
        const int from = lists.slabs.GetCount();
        const ScanReport report = ScanSlabSchedule(table, SlabScanFormat(mode_), context, lists.slabs);
        NormalizeFloors(lists.slabs, from);
        return report;
    }
    case MemberKind::Wall:
        return ScanWallSchedule(table, WallScanFormat(mode_), context, lists.walls);
    case MemberKind::Girder: {
        const int from = lists.girders.GetCount();
        const ScanReport report =
            ScanGirderSchedule(table, {GirderScanFormat(mode_), cellsOnly}, context, lists.girders);
        NormalizeFloors(lists.girders, from);
        return report;
    }
    case MemberKind::Column: {
        const int from = lists.columns.GetCount();
        const ScanReport report = ScanColumnSchedule(table, ColumnScanFormat(mode_), context, lists.columns);
        NormalizeFloors(lists.columns, from);
        return report;
    }
    default:
        return {};
    }
}

ScanReport ScheduleScanSession::ScanBoxes(WallBoxDrawing& drawing, int colour)
{
    if (kind_ != MemberKind::Wall)
        return {};
    return ScanWallBoxes(drawing, colour, ScanContext{.settings = scratch_->settings}, ScratchLists().walls);
}

int ScheduleScanSession::GetScannedCount() const
{
    const MemberSchedules& lists = ScratchLists();
    switch (kind_) {
    case MemberKind::IsolatedFooting:
        return lists.isolatedFootings.GetCount();
    case MemberKind::Slab:
        return lists.slabs.GetCount();
    case MemberKind::Wall:
        return lists.walls.GetCount();
    case MemberKind::Girder:
        return lists.girders.GetCount();
    case MemberKind::Column:
        return lists.columns.GetCount();
    default:
        return 0;
    }
}

const MbType* ScheduleScanSession::GetScanned(int index) const
{
    // Also rejects every index for a kind without a list, because the count is then 0. That is why
    // the default branch below can stand for columns.
    if (index < 0 || index >= GetScannedCount())
        return nullptr;
    const MemberSchedules& lists = ScratchLists();
    switch (kind_) {
    case MemberKind::IsolatedFooting:
        return &lists.isolatedFootings[index];
    case MemberKind::Slab:
        return &lists.slabs[index];
    case MemberKind::Wall:
        return &lists.walls[index];
    case MemberKind::Girder:
        return &lists.girders[index];
    default:
        return &lists.columns[index];
    }
}

std::optional<Extents> ScheduleScanSession::GetRegion(int index) const
{
    const MbType* type = GetScanned(index);
    if (!type)
        return std::nullopt;
    const std::optional<Extents> region = GetScannedRegion(*type);
    // Treats a region shrunk to a point like no region, so callers never draw it or zoom to it.
    if (!region || (region->max - region->min).Length() < kEmptyRegion)
        return std::nullopt;
    return region;
}

int ScheduleScanSession::CountBadMarks() const
{
    // The index stays below the count, so GetScanned does not return null here.
    const auto count = [this](auto isBad) {
        int bad = 0;
        for (int index = 0; index < GetScannedCount(); ++index)
            bad += isBad(GetScanned(index)->mark) ? 1 : 0;
        return bad;
    };
    if (kind_ == MemberKind::Column) {
        const MemberScanOptions columns = MemberScanOptions::ForColumns();
        return count([&](const QString& mark) { return !columns.MatchName(mark); });
    }
    if (kind_ == MemberKind::Girder) {
        const MemberScanOptions girders = MemberScanOptions::ForGirders();
        // A girder's mark is bad only when it fits neither the girder names nor the beam names.
        return count([&](const QString& mark) { return !girders.MatchName(mark) && !girders.MatchBeamName(mark); });
    }
    return 0;
}

bool ScheduleScanSession::HasOverlappingRegions() const
{
    std::vector<Extents> kept;
    for (int index = 0; index < GetScannedCount(); ++index) {
        const std::optional<Extents> region = GetRegion(index);
        if (!region)
            continue;
        for (const Extents& earlier : kept) {
            // Pairs that share a lower left or an upper right corner are passed over. With
            // (0,0)-(10,10) kept, (0,0)-(5,5) is skipped for its equal minimum, while
            // (5,5)-(15,15) differs at both corners and goes on to the overlap tests.
            if ((earlier.min - region->min).Length() < kCornerTolerance ||
                (earlier.max - region->max).Length() < kCornerTolerance)
                continue;
            // The comparison of the boxes comes first, so the polygon overlap is worked out only
            // for pairs that are near each other.
            if (DoSegmentBoxesOverlap(earlier.min, earlier.max, region->min, region->max, kCornerTolerance) &&
                GetPolygonOverlap(MakeRectPolygon(earlier.min, earlier.max), MakeRectPolygon(region->min, region->max)))
                return true;
        }
        kept.push_back(*region);
    }
    return false;
}

// Footings and walls are matched by mark alone; slabs, girders and columns by mark and floors. The
// refusals stand before MoveTypes, so a refused transfer leaves both lists as they were.
TransferResult ScheduleScanSession::Transfer(DuplicatePolicy policy)
{
    MemberSchedules& scanned = ScratchLists();
    MemberSchedules& target = TargetLists();
    Moved moved;
    switch (kind_) {
    case MemberKind::IsolatedFooting:
        moved = MoveTypes(scanned.isolatedFootings, target.isolatedFootings, policy, false, Assign<MbFootType>,
                          AnyType<MbFootType>);
        break;
    case MemberKind::Slab: {
        // These are the letters copied from the target when the session was made.
        const SlabLetterTable& letters = scratch_->settings.slabLetters;
        for (const MbSlabType& type : scanned.slabs)
            if (!HasDefinedLetter(type, letters))
                return {.refused = true, .message = GetMessageText(Message::SlabTypeUnset)};
        moved = MoveTypes(scanned.slabs, target.slabs, policy, true, Assign<MbSlabType>, AnyType<MbSlabType>);
        break;
    }
    case MemberKind::Wall:
        // One wall with a blank mark refuses the whole transfer, since marks are what walls are
        // matched by.
        for (const MbWallType& type : scanned.walls)
            if (type.mark.trimmed().isEmpty())
                return {.refused = true, .message = GetMessageText(Message::MemberWithoutMark)};
        // Runs only under Overwrite. With KeepExisting, a wall whose mark exists stays in the
        // scratch list even if its floors would have been free.
        moved = MoveTypes(scanned.walls, target.walls, policy, false,
                          [](MbWallType& existing, const MbWallType& type) {
                              // Floors that the existing type lacks join it; else the scanned type replaces it.
                              if (!existing.AddEntriesIfFree(type.rebars))
                                  existing = type;
                          },
                          AnyType<MbWallType>);
        break;
    case MemberKind::Girder:
        // Girders with a diameter that is not standard are held back one by one; the others still
        // go across.
        moved = MoveTypes(scanned.girders, target.girders, policy, true, Assign<MbGirderType>,
                          [](const MbGirderType& type) { return type.AreDiametersStandard(); });
        // Goes through the whole target list, including girders that were there before this
        // transfer.
        for (MbGirderType& type : target.girders)
            type.ClearScannedTotals();
        break;
    case MemberKind::Column:
        moved = MoveTypes(scanned.columns, target.columns, policy, true, Assign<MbColumnType>,
                          AnyType<MbColumnType>);
        break;
    default:
        return {.refused = true};
    }
    TransferResult result{.transferred = moved.transferred, .kept = moved.kept + moved.invalid};
    // This message accompanies a transfer that did take place, so a caller must look at refused
    // and not at the text.
    if (moved.invalid > 0)
        result.message = GetMessageText(Message::InvalidBarSize);
    return result;
}

} // namespace kestrane
