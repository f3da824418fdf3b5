/*
 * Fills the tag-group handler table for spot, vertical, added and shear bars of walls. A handler
 * receives the picked tags, copies them into a list of its own and passes that to the operation on
 * the groups. Changes of shape type and tag shape share one path, which draws the new groups and
 * then erases the old ones, while edits hand the picks to a dialog through the command selection.
 * A floor change leaves its count in a variable of this unit, which the caller fetches afterwards.
 */
#include "shop/wall/ui/wall_tag_groups.h"

#include "base/message_id.h"
#include "base/messages.h"
#include "base/program_caption.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "core/command_selection.h"
#include "geometry/poly_set.h"
#include "records/link_modes.h"
#include "shop/wall/spot_path_extension.h"
#include "shop/wall/ui/spot_group_extension.h"
#include "shop/wall/ui/spot_rebar_dialog.h"
#include "shop/wall/ui/wall_sadd_dialog.h"
#include "shop/wall/ui/wall_vbar_dialog.h"
#include "shop/wall/ui/wcross_bar_dialog.h"
#include "shop/wall/vy_shop_spot.h"
#include "shop/wall/vy_shop_wall_sadd.h"
#include "shop/wall/vy_shop_wcross.h"
#include "shop/wall/wall_vert_edits.h"
#include "tags/ui/tag_group_commands.h"
#include "widgets/windows/message_boxes.h"

namespace kestrane {

namespace {

/// A list of its own for the operations that read groups back, which need the block definitions' room.
UcEntList ListOf(const UcEntPtrArray& tags)
{
    // The assignment fills the base array alone; what `UcEntList` adds to it stays as constructed,
    // ready for the operation to fill.
    UcEntList list;
    static_cast<UcEntPtrArray&>(list) = tags;
    return list;
}

/// Draws the new groups and only then erases the ones they replace; a refused drawing keeps the old
/// groups and is told.
bool DrawAndReplace(UcCadLink& link, const UcEntList& drawn, const UcArrayTemplate<UcEntId>& replaced)
{
    // An operation that succeeded but made nothing ends here without a message, so the old groups
    // are not erased with nothing in their place.
    if (drawn.IsEmpty())
        return false;
    if (!DrawEntList(link, drawn)) {
        ShowWarning(nullptr, kProgramCaption, kDrawFailedText);
        return false;
    }
    // Has to stay behind the drawing: once the old groups are gone, a refused drawing would leave
    // the user with neither.
    EraseEnts(link, EntSet(replaced), {.scope = EraseScope::OwningGroupsOrEntities});
    return true;
}

/// One of the group operations that fill a list of new drawings and the handles of the old ones.
template <class Value>
using GroupChange = bool (*)(UcCadLink&, UcEntList&, UcEntList&, Value, UcArrayTemplate<UcEntId>*);

// Adapts an operation to the table, whose values are plain ints. With `Value` as bool, a value of
// 0 becomes false and any other, such as 2, true. The function pointer is captured by copy, so the
// handler stays valid after this call returns.
template <class Value>
TagGroupHandlers::Change Replacing(GroupChange<Value> change)
{
    return [change](UcCadLink& link, UcEntPtrArray& tags, int value) {
        UcEntList picked = ListOf(tags);
        UcEntList drawn;
        UcArrayTemplate<UcEntId> replaced;
        if (!change(link, drawn, picked, static_cast<Value>(value), &replaced))
            return false;
        return DrawAndReplace(link, drawn, replaced);
    };
}

template <class Dialog>
TagGroupHandlers::Edit OpenOnGroups()
{
    return [](UcCadLink& link, UcEntPtrArray& tags, QWidget* parent) {
        // The selection must be set before `Open`, because a new dialog runs its command menu
        // inside that call and takes the picks from there.
        SetCommandSelection(ListOf(tags));
        return WallShopDialog::Open<Dialog>(link, Dialog::kEditSelected, parent) != nullptr;
    };
}

bool ExtendSpotToPoint(UcCadLink& link, UcEntPtrArray& tags, const UcPoint& point,
                       const TagGroupExtension& how)
{
    UcEntList picked = ListOf(tags);
    return ExtendSpotGroupToPoint(link, picked, point, how.keepLayout);
}

bool ExtendSpotToBoundaries(UcCadLink& link, UcEntPtrArray& tags, const UcEntPtrArray& boundaries,
                            PointSpan picks, const TagGroupExtension& how)
{
    std::vector<PointList> curves;
    for (const UcEnt& boundary : boundaries)
        curves.push_back(boundary.points);
    UcEntList picked = ListOf(tags);
    VyShopSpot spot;
    // The caller's extension options change names here: `keepLayout` decides about the tags and
    // `keepEnds` about the gaps.
    return ExtendGroupsToBoundaries(
        spot, link, picked, UcPolySet(std::move(curves)), std::vector<UcPoint>(picks.begin(), picks.end()),
        {.keepTags = how.keepLayout, .keepGaps = how.keepEnds, .diameter = how.diameter});
}

/// Mirrored copies of the added-bar groups; the originals stay.
bool MirrorCrossingGroups(UcCadLink& link, UcEntPtrArray& tags, const UcPoint& a, const UcPoint& b)
{
    UcEntList picked = ListOf(tags);
    VyShopWCross cross;
    // An empty result counts as failure without a message; the warning below is for a drawing that
    // the host refused.
    if (!MirrorGroups(cross, link, picked, a, b) || cross.maker.IsEmpty())
        return false;
    if (DrawEntList(link, cross.maker))
        return true;
    ShowWarning(nullptr, kProgramCaption, kDrawFailedText);
    return false;
}

/// The number of groups that the last floor change changed.
int lastFloorChangeCount = 0;

/// The picked vertical-bar and added-bar groups moved to `floor` (`kOwnFloor`: each its own).
bool ChangeWallFloor(UcCadLink& link, UcEntPtrArray& tags, int floor)
{
    // Cleared before anything can fail, so a selection that can't be read or a declined question
    // reports 0 and not the count of an earlier change.
    lastFloorChangeCount = 0;
    UcEntList picked = ListOf(tags);
    VyShopWallVert wall;
    FloorChangeSelection lists;
    if (!ReadFloorChangeSelection(wall, link, picked, lists))
        return false;
    bool force = false;
    if (LinksToAnotherBuilding(wall)) {
        // Declining ends the command with the groups unchanged; agreeing moves the link to this
        // building first and then forces the floor change.
        if (!AskYesNo(nullptr, kProgramCaption, GetMessageText(Message::AskBuildingMismatch))) {
            HighlightEnts(link, EntSet(tags.GetHandles()), HighlightMode::Off);
            return false;
        }
        TakeOverBuildingLink(wall);
        force = true;
    }
    lastFloorChangeCount = ChangeFloor(wall, link, lists, floor, force);
    HighlightEnts(link, EntSet(tags.GetHandles()), HighlightMode::Off);
    // The warning and the result are independent: if some groups changed and others were refused,
    // the user is warned and the handler still returns true.
    if (lists.drawRefused)
        ShowWarning(nullptr, kProgramCaption, kDrawFailedText);
    return lastFloorChangeCount > 0;
}

/// Mirrored copies of the walls and the added-bar groups on them; what no wall takes is copied as drawn.
bool MirrorWallGroups(UcCadLink& link, UcEntPtrArray& tags, const UcPoint& a, const UcPoint& b)
{
    UcEntList picked = ListOf(tags);
    VyShopWallVert wall;
    const bool mirrored = MirrorCopy(wall, link, picked, a, b);
    // `MirrorCopy` works on `picked` itself, so what is left in it here are the tags that still
    // need a plain copy. They are copied by whole group, and a tag without a group is passed over.
    if (!picked.IsEmpty()) {
        EntIdList groups;
        for (const UcEnt& tag : picked) {
            if (!tag.firstRelated.IsNone())
                groups.Add(tag.firstRelated);
        }
        TransformEnts(
            link, EntSet::Groups(groups),
            {.operation = TransformOperation::MirrorCopy, .point = b, .base = a, .copyXData = true});
    }
    // Reports the mirroring of the walls; the plain copies above don't count towards it.
    return mirrored;
}

/// Keeps what another part of the program registered for `code`.
void Update(TagGroup code, const std::function<void(TagGroupHandlers&)>& fill)
{
    // Starts from a copy of the registered handlers, so members that `fill` doesn't set survive. A
    // member set by both keeps the value registered last.
    TagGroupHandlers handlers;
    if (const TagGroupHandlers* registered = FindTagGroupHandlers(code))
        handlers = *registered;
    fill(handlers);
    RegisterTagGroupHandlers(code, std::move(handlers));
}

} // namespace

// Calling it again sets the same members to the same handlers, so a repeat does no harm. A member
// not set here for a group keeps whatever was registered for it, or stays empty.
void RegisterWallShopTagGroups()
{
    Update(TagGroup::Spot, [](TagGroupHandlers& handlers) {
        handlers.edit = OpenOnGroups<CShopSpotRebarDlg>();
        handlers.extendToPoint = ExtendSpotToPoint;
        handlers.extendToBoundaries = ExtendSpotToBoundaries;
        handlers.changeShapeType = Replacing<int>(ChangeSpotShapeType);
        handlers.changeTagShape = Replacing<bool>(ChangeSpotTagShape);
    });
    Update(TagGroup::WallVertical, [](TagGroupHandlers& handlers) {
        handlers.edit = OpenOnGroups<CShopWallVBarDlg>();
        handlers.editBySize = OpenOnGroups<CShopWallVBarDlg>();
        handlers.changeShapeType = Replacing<int>(ChangeWallVBarShapeType);
        handlers.changeTagShape = Replacing<bool>(ChangeWallVBarTagShape);
        handlers.changeFloor = ChangeWallFloor;
        handlers.mirror = MirrorWallGroups;
    });
    Update(TagGroup::WallCrossing, [](TagGroupHandlers& handlers) {
        handlers.edit = OpenOnGroups<CShopWallCrossBarDlg>();
        handlers.editBySize = OpenOnGroups<CShopWallCrossBarDlg>();
        handlers.changeFloor = ChangeWallFloor;
        handlers.changeShapeType = Replacing<int>(ChangeWallCrossShapeType);
        handlers.changeTagShape = Replacing<bool>(ChangeWallCrossTagShape);
        handlers.mirror = MirrorCrossingGroups;
    });
    Update(TagGroup::WallShear, [](TagGroupHandlers& handlers) {
        handlers.edit = OpenOnGroups<CShopWallSAddDlg>();
        handlers.changeTagShape = Replacing<bool>(ChangeShearBarTagShape);
    });
}

int TakeFloorChangeCount()
{
    // Reading clears the count: after a change of 3 groups the first call gives 3 and the next
    // gives 0.
    return std::exchange(lastFloorChangeCount, 0);
}

} // namespace kestrane
