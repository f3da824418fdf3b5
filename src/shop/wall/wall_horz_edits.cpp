/*
 * Edits selected horizontal-bar drawings: moves them to another floor, mirrors them, adds levels,
 * changes cap sizes, or makes them from vertical-bar drawings. The caller's `wall` serves as the
 * working record: each drawing is read into it, changed and rebuilt in `wall.maker`, so afterwards
 * it holds the last one handled. `selEnts` and `selPaths` must run in step, as index i picks the
 * tag and its group. Results are collected and drawn in one go, and the old drawings are erased
 * only after that succeeds; mirroring erases nothing. A refused draw therefore reports no changes
 * at all.
 */
#include "shop/wall/wall_horz_edits.h"
#include "shop/wall/schedule_building.h"

#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "geometry/angles.h"
#include "geometry/dbl_line.h"
#include "geometry/point_list.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "shop/area/marker_lines.h"
#include "shop/wall/vy_shop_wall_vert.h"
#include "shop/wall/wall_shop_settings.h"
#include "shop/wall/wall_vert_edits.h"
#include "tags/tag_layout.h"
#include "tags/tag_marks.h"
#include "tags/tag_xdata.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace kestrane {

namespace {

using T = VyShopWallHorzType;
constexpr int kFoundationFloorNo = 999;
/// A mirror line within this of a wall's direction bends the copy's ends to the other face.
constexpr double kMirrorTolerance = 0.1 * kDegree;
constexpr int kThinLineWidth = 25;

// Copies just the entity array into a new list, as the layout reader is given a `UcEntList`.
UcEntList ListOf(const UcEntPtrArray& ents)
{
    UcEntList list;
    static_cast<UcEntPtrArray&>(list) = ents;
    return list;
}

/// Builds the drawing from the record as it stands, with the tag layout of the drawn `group`.
void RebuildKeepingLayout(VyShopWallHorz& wall, const TagRecord& group, LayoutOption option)
{
    // The layout is read from the old entities before the new ones are built. If it is not valid,
    // the tags stay where the build puts them.
    TagInfo layout(option, true);
    UcEntList drawn = ListOf(group.ents);
    layout.ReadFromEntities(drawn, 0);
    wall.maker.Clear();
    wall.BuildDrawing(VyShopWallHorz::kWithRecord);
    if (layout.IsValid() && !wall.maker.IsEmpty())
        layout.RestoreLayout(wall.maker, GetTagTextAngle(wall.maker));
}

/// Draws the collected drawings and only then erases the ones they replace; false, with the old kept, when
/// the host refused.
bool DrawThenErase(UcCadLink& link, const UcEntList& drawn, const UcArrayTemplate<UcEntId>& replaced,
                   int markColor = 0)
{
    // Nothing to draw counts as success, and then nothing is erased either.
    if (drawn.IsEmpty())
        return true;
    const std::optional<UcEntId> marker = ReplaceEntList(link, drawn, UcEntId());
    if (!marker)
        return false;
    if (markColor > 0)
        MarkTagsAfter(link, *marker, markColor);
    EraseEnts(link, EntSet(replaced), {.scope = EraseScope::OwningGroupsOrEntities});
    return true;
}

/// Runs `change` on every drawing read; the ones it changed are built again with their tag layouts, drawn,
/// and replace the old; the others are unhighlighted.
HorzEditResult RebuildChanged(VyShopWallHorz& wall, UcCadLink& link,
                              const std::function<bool(VyShopWallHorz&)>& change)
{
    HorzEditResult result;
    UcArrayTemplate<UcEntId> replaced;
    EntIdList unchanged;
    UcEntList collected;
    for (std::size_t i = 0; i < wall.selPaths.size(); ++i) {
        UcEnt& tag = wall.selEnts[static_cast<int>(i)];
        TagRecord& group = wall.selPaths[i];
        // `change` runs only on a record that was read. When it returns false the drawing stays as
        // it is, and edits made to `wall` are lost with the next read.
        if (!wall.ReadFromTag(&tag, &group) || !change(wall)) {
            unchanged.Add(tag.handle);
            continue;
        }
        RebuildKeepingLayout(wall, group, LayoutOption::Full);
        if (wall.maker.IsEmpty()) {
            unchanged.Add(tag.handle);
            continue;
        }
        // The next rebuild clears `maker`, so each result is gathered here first.
        collected.Append(wall.maker);
        replaced.Add(tag.handle);
        ++result.changed;
    }
    wall.maker.Clear();
    // The draw succeeds or fails as a whole. After a refusal three rebuilt drawings count as 0
    // changed, and their handles join the unchanged ones to lose their highlight.
    if (!DrawThenErase(link, collected, replaced)) {
        result.drawRefused = true;
        result.changed = 0;
        for (const UcEntId handle : replaced)
            unchanged.Add(handle);
    }
    HighlightEnts(link, EntSet(unchanged), HighlightMode::Off);
    // The handle may belong to an erased tag. With none set, the next `Draw` takes the drawing's
    // last entity as its anchor.
    wall.tagHandle = UcEntId();
    return result;
}

bool IsHoopDigit(int digit)
{
    return digit == static_cast<int>(WallEndKind::Hoop);
}

} // namespace

// Can change `wall`: when the selection's links differ but the records read all belong to the
// current building, the link is settled to that building and no takeover is needed.
bool NeedsBuildingTakeover(VyShopWallHorz& wall)
{
    const int current = CurrentBuildingId();
    if (wall.dbBuildingId == T::kDiffers) {
        bool own = true;
        for (const TagRecord& group : wall.selPaths) {
            // A separate record is used, so the values merged in `wall` survive the check. Groups
            // that cannot be read do not count against the result.
            VyShopWallHorz read;
            if (group.marker && read.ReadXData(*group.marker))
                own = own && IsOwnLink(read.dbBuildingId, current);
        }
        if (own)
            wall.dbBuildingId = current;
    }
    return wall.dbBuildingId == T::kDiffers || !IsOwnLink(wall.dbBuildingId, current);
}

void TakeOverHorzBuildingLink(VyShopWallHorz& wall)
{
    wall.dbBuildingId = CurrentBuildingId();
}

// Fails for an unlinked or unnamed wall, for its present floor without `force`, and when the list
// has no entry. In the last case floor and link have already been changed, so the record has to be
// read again before further use.
bool MoveToFloor(VyShopWallHorz& wall, int floor, bool force)
{
    if (wall.dbBuildingId == T::kNotLinked || wall.wallName.isEmpty())
        return false;
    // `kOwnHorzFloor` means the record's own floor and reloads it even without `force`, whereas
    // naming that same floor by number does nothing unless forced.
    if (floor == kOwnHorzFloor)
        floor = wall.floor;
    else if (floor == wall.floor && !force)
        return false;
    // Taken before the changes, because `UpdateForFloor` overwrites laps and end dimensions that
    // the steps below need in their earlier state.
    VyShopWallHorz previous;
    wall.MergeForEdit(previous, true);
    wall.floor = floor;
    wall.dbBuildingId = CurrentBuildingId();
    wall.UpdateForFloor();
    // Loaded without a reset, so offsets marked as fixed survive the move.
    if (!wall.LoadFromMemberDb(false, 0))
        return false;
    wall.UpdateEndDims(wall_end::kBoth, &previous);
    wall.CopyLapsFrom(previous);
    // Manual bars carry their own spacing and would otherwise keep that of the old floor.
    if (wall.endCode == T::kManual) {
        for (UcRebar& bar : wall.manualBars.bars)
            bar.spacing = wall.spacing1;
    }
    return true;
}

HorzEditResult ChangeFloorOfSelection(VyShopWallHorz& wall, UcCadLink& link, int floor, bool force)
{
    HorzEditResult result;
    const int markColor = GetWallOption(WallOption::WallChangeMarkColor);
    const bool listChangesOnly = GetWallOption(WallOption::WallCheckListChangesOnly) != 0;
    // `ReadFromTag` loads the link stored in each drawing over this one, so it is saved here and
    // put back when the move is forced.
    const int settledLink = wall.dbBuildingId;
    UcArrayTemplate<UcEntId> replaced;
    UcEntPtrArray failed;
    UcEntList collected;
    for (std::size_t i = 0; i < wall.selPaths.size(); ++i) {
        UcEnt& tag = wall.selEnts[static_cast<int>(i)];
        TagRecord& group = wall.selPaths[i];
        if (!wall.ReadFromTag(&tag, &group)) {
            failed.Add(tag);
            continue;
        }
        if (force)
            wall.dbBuildingId = settledLink;
        const int target = floor == kOwnHorzFloor ? wall.floor : floor;
        // Must come before `MoveToFloor`: afterwards the record is already on the target floor and
        // the check would return 0. Storey heights are ignored.
        const bool listChanged = listChangesOnly && wall.CheckFloorChange(target, true) != 0;
        if (!MoveToFloor(wall, floor, force)) {
            failed.Add(tag);
            continue;
        }
        RebuildKeepingLayout(wall, group, LayoutOption::Full);
        if (wall.maker.IsEmpty()) {
            failed.Add(tag);
            continue;
        }
        if (markColor > 0) {
            // The mark follows either a change in the listed bars or a difference in weight
            // between the old group and the new drawing, depending on the option.
            const bool changed = listChangesOnly ? listChanged : ShopGroupWeightDiffers(group, wall.maker);
            if (changed)
                SetBlockRefColor(wall.maker, markColor, 0);
        }
        replaced.Add(tag.handle);
        collected.Append(wall.maker);
        ++result.changed;
    }
    wall.maker.Clear();
    if (!DrawThenErase(link, collected, replaced)) {
        result.drawRefused = true;
        result.changed = 0;
    }
    MarkTagList(link, kUnchangedTagFrame, failed);
    wall.tagHandle = UcEntId();
    return result;
}

// `MirrorCopySelection` rebuilds each face from two points, which cannot hold an arc or a
// polyline.
bool IsMirroredByRecord(const VyShopWallHorz& wall)
{
    return !wall.face1.IsArc() && !wall.face1.IsPolyline();
}

// Adds mirrored copies and leaves the originals in place. Drawings that cannot be read or mirrored
// are passed over; false means that no copy was made or the draw failed.
bool MirrorCopySelection(VyShopWallHorz& wall, UcCadLink& link, const UcPoint& a, const UcPoint& b)
{
    wall.tagHandle = UcEntId();
    const double mirrorAngle = GetAngle(a, b);
    UcEntList collected;
    for (std::size_t i = 0; i < wall.selPaths.size(); ++i) {
        UcEnt& tag = wall.selEnts[static_cast<int>(i)];
        if (!wall.ReadFromTag(&tag, &wall.selPaths[i]) || !IsMirroredByRecord(wall))
            continue;
        UcDblLine faces;
        faces.SetFaces(wall.face1, wall.face2);
        PointList outline = faces.GetOutlinePoints();
        MirrorPointList(outline, a, b);
        if (outline.size() < 4)
            continue;
        // The outline runs round the wall, so the second face is taken from point 3 to point 2 to
        // run the same way as the first.
        faces.SetFaces(UcCurve(outline[0], outline[1]), UcCurve(outline[3], outline[2]));
        faces.Normalize();
        wall.face1 = faces.first;
        wall.face2 = faces.second;
        if (wall.tagShape != 0)
            wall.tagShape = 2;
        const double direction = GetAngle(wall.face1.start, wall.face1.end);
        // The direction is that of the face after mirroring and normalising. The flag is true when
        // the wall does not run along the mirror line within the tolerance.
        wall.Mirror(CompareDirections(direction, mirrorAngle, kMirrorTolerance) == DirectionMatch::None);
        wall.maker.Clear();
        wall.BuildDrawing(VyShopWallHorz::kWithRecord);
        collected.Append(wall.maker);
    }
    wall.maker.Clear();
    HighlightEnts(link, EntSet(wall.selEnts.GetHandles()), HighlightMode::Off);
    if (collected.IsEmpty())
        return false;
    const bool drawn = DrawEntList(link, collected).has_value();
    wall.tagHandle = UcEntId();
    return drawn;
}

// `floor` and `wallName` are set by the caller and used after `Reset`, so they have to survive it.
void InitFromVerticalBar(VyShopWallHorz& wall, const UcDblLine& faces)
{
    // The display choices are saved by position; a new one must be added at the same place in the
    // list and in the lines that restore it.
    const std::array kept = {wall.uLabelMode,    wall.arcAsStraight, wall.showLapDims, wall.tagMarkSymbol,
                             wall.tagMemberName, wall.tagShape,      wall.shortTag,    wall.lineWidthPct};
    wall.Reset(nullptr, 0);
    wall.uLabelMode = kept[0];
    wall.arcAsStraight = kept[1];
    wall.showLapDims = kept[2];
    wall.tagMarkSymbol = kept[3];
    wall.tagMemberName = kept[4];
    wall.tagShape = kept[5];
    wall.shortTag = kept[6];
    // Any width above 0 becomes the thin width, and 0 stays 0.
    wall.lineWidthPct = kept[7] > 0 ? kThinLineWidth : 0;
    // The member list is consulted only for a linked record, so the link is set before the load.
    wall.dbBuildingId = 1;
    wall.SetFacesAndNormalize(faces, false);
    // The storey height and top depth set here go into the level counts of the load that follows.
    wall.UpdateForFloor();
    wall.LoadFromMemberDb(true, 0);
    wall.ApplySingleLayer(false);
    wall.singleLayer = 0;
}

// Replaces each vertical drawing by a horizontal one on the same faces, floor and mark. Drawings
// that fail a check below are neither converted nor erased.
HorzEditResult ConvertVerticalBars(VyShopWallHorz& wall, UcCadLink& link, UcEntList& picked)
{
    HorzEditResult result;
    VyShopWallVert vertical;
    if (!vertical.ReadSelection(link, picked, false))
        return result;
    UcArrayTemplate<UcEntId> replaced;
    UcEntList collected;
    for (std::size_t i = 0; i < vertical.groups.size(); ++i) {
        const UcEnt& marker = vertical.selectedMarkers[static_cast<int>(i)];
        TagRecord& group = vertical.groups[i];
        UcCurve first;
        UcCurve second;
        VyShopWallVert record;
        if (!group.marker || !GetFaces(group, first, second) || !record.ReadFromEntity(*group.marker))
            continue;
        // The foundation floor, and a mark not found on its floor, give no wall type to take the
        // bars from.
        if (record.floor == kFoundationFloorNo || !FindWallTypeOnFloor(record.mark, record.floor))
            continue;
        wall.floor = record.floor;
        wall.wallName = record.mark;
        UcDblLine faces;
        faces.SetFaces(first, second);
        InitFromVerticalBar(wall, faces);
        // These come from the vertical drawing and replace the values carried over in
        // `InitFromVerticalBar`, so they must follow it.
        wall.tagShape = HasShapeMarker(group.ents) ? 1 : 0;
        wall.tagMarkSymbol = record.tagMark;
        wall.tagMemberName = record.tagMemberName;
        RebuildKeepingLayout(wall, group, LayoutOption::ForgetAnchors);
        if (wall.maker.IsEmpty())
            continue;
        collected.Append(wall.maker);
        replaced.Add(marker.handle);
        ++result.changed;
    }
    wall.maker.Clear();
    HighlightEnts(link, EntSet(vertical.selectedMarkers.GetHandles()), HighlightMode::Off);
    if (!DrawThenErase(link, collected, replaced)) {
        result.drawRefused = true;
        result.changed = 0;
    }
    wall.tagHandle = UcEntId();
    return result;
}

// A spacing of 0 or less matches all records. With `add` 2 and `spacing` 150, a record spaced 150
// gains two levels and one spaced 200 is left alone.
bool AddLevelsIfSpacing(VyShopWallHorzType& record, int add, int spacing)
{
    if (spacing > 0 && spacing != record.spacing1)
        return false;
    record.extraCount += add;
    return true;
}

HorzEditResult AddLevels(VyShopWallHorz& wall, UcCadLink& link, int add, int spacing)
{
    return RebuildChanged(wall, link,
                          [&](VyShopWallHorz& read) { return AddLevelsIfSpacing(read, add, spacing); });
}

// Lists each thickness once, in the order first met. Reading overwrites `wall`, as in the edits.
std::vector<int> GetSelectionThicknesses(VyShopWallHorz& wall)
{
    std::vector<int> thicknesses;
    for (std::size_t i = 0; i < wall.selPaths.size(); ++i) {
        if (!wall.ReadFromTag(&wall.selEnts[static_cast<int>(i)], &wall.selPaths[i]))
            continue;
        const int thickness = wall.GetWallThickness();
        if (std::ranges::find(thicknesses, thickness) == thicknesses.end())
            thicknesses.push_back(thickness);
    }
    return thicknesses;
}

// Sets the B or C dimension that holds the width for this end code, and returns false when the
// code has none of the wanted kind. Straight ends and hairpins have neither.
bool SetCapWidth(VyShopWallHorzType& record, int value, bool hoop)
{
    const int start = record.GetStartDigit();
    const int end = record.GetEndDigit();
    if (record.endCode == 0 || record.HasHairpinEnd())
        return false;
    const int code = record.endCode;
    if (!hoop) {
        // Any hoop rules out a cap change, even where the other end has a cap.
        if (record.HasHoopEnd() || code == T::kOpenHoopAtEnd || code == T::kOpenHoopAtStart ||
            code == T::kHookedHoop)
            return false;
        bool set = false;
        // The ends are judged separately: with start 1 and end 0 only `startB` changes, with 1 and
        // 2 both widths do.
        if (start == 1 || start == 2) {
            record.startB = value;
            set = true;
        }
        if (end == 1 || end == 2) {
            record.endB = value;
            set = true;
        }
        return set;
    }
    // The hoop width goes into one field, and the first match wins. A hoop open at the start is
    // held back here so that it reaches `startC` below.
    if (IsHoopDigit(start) && code != T::kOpenHoopAtStart) {
        record.startB = value;
        return true;
    }
    if (record.IsEndHoop()) {
        record.endB = value;
        return true;
    }
    if (code == T::kOpenHoopAtStart || code == T::kHookedHoop) {
        record.startC = value;
        return true;
    }
    if (code == T::kOpenHoopAtEnd) {
        record.endC = value;
        return true;
    }
    return false;
}

HorzEditResult ChangeCapWidth(VyShopWallHorz& wall, UcCadLink& link, std::optional<int> thickness, int width,
                              bool hoop)
{
    return RebuildChanged(wall, link, [&](VyShopWallHorz& read) {
        // Thickness is tested first, so records of another thickness are never altered. Without a
        // thickness the whole selection is taken.
        return (!thickness || read.GetWallThickness() == *thickness) && SetCapWidth(read, width, hoop);
    });
}

namespace {

bool HasCapLengths(const VyShopWallHorzType& record)
{
    const int code = record.endCode;
    return code != 0 && code != T::kOpenHoopAtEnd && code != T::kOpenHoopAtStart &&
           !IsHoopDigit(record.GetStartDigit()) && !IsHoopDigit(record.GetEndDigit()) &&
           code != T::kHookedHoop && !record.HasHairpinEnd();
}

} // namespace

// Returns one length for the cap, or 0 when there is none to give: legs of 200 and 200 give 200,
// but 200 and 250 give 0. A wrapped code counts at both ends whatever its digits are.
int GetCapLength(const VyShopWallHorzType& record, int side)
{
    if (!HasCapLengths(record))
        return 0;
    const bool wrapped = record.endCode == T::kBothWrapped;
    if (side == kCapAtStart && (record.GetStartDigit() == 1 || wrapped) && record.startA == record.startC)
        return record.startA;
    if (side == kCapAtEnd && (record.GetEndDigit() == 1 || wrapped) && record.endA == record.endC)
        return record.endA;
    return 0;
}

bool SetCapLength(VyShopWallHorzType& record, int side, int value)
{
    // The getter is the gate, so a cap with unequal legs is refused and not evened out.
    if (GetCapLength(record, side) == 0)
        return false;
    if (side == kCapAtStart)
        record.startA = record.startC = value;
    else
        record.endA = record.endC = value;
    return true;
}

std::vector<int> GetSelectionCapLengths(VyShopWallHorz& wall)
{
    std::vector<int> lengths;
    for (std::size_t i = 0; i < wall.selPaths.size(); ++i) {
        if (!wall.ReadFromTag(&wall.selEnts[static_cast<int>(i)], &wall.selPaths[i]))
            continue;
        for (const int side : {kCapAtStart, kCapAtEnd}) {
            const int length = GetCapLength(wall, side);
            // Lengths outside these limits are left off the list, yet `ChangeCapLength` still
            // matches them when given one.
            if (length >= kMinCapValue && length <= kMaxListedCapLength &&
                std::ranges::find(lengths, length) == lengths.end())
                lengths.push_back(length);
        }
    }
    return lengths;
}

HorzEditResult ChangeCapLength(VyShopWallHorz& wall, UcCadLink& link, int from, int to)
{
    return RebuildChanged(wall, link, [&](VyShopWallHorz& read) {
        bool set = false;
        for (const int side : {kCapAtStart, kCapAtEnd}) {
            // The setter is called before `|| set` is evaluated; the other way round, a change at
            // the start would skip the end. With 200 at both ends and `to` 250, both become 250.
            if (GetCapLength(read, side) == from)
                set = SetCapLength(read, side, to) || set;
        }
        return set;
    });
}

} // namespace kestrane
