/// The commands' batch edits of drawn vertical-bar groups of walls, without a dialog: moving picked groups
/// to another floor with the member list's data there, and mirrored copies of them. The added-bar groups on
/// the walls follow. Prompts and questions stay with the commands: what asks is a function of its own.
#pragma once

#include "shop/wall/vy_shop_wall_vert.h"

namespace kestrane {

/// The floor of a floor change that keeps every group on its own floor ("SELF").
inline constexpr int kOwnFloor = 0;

/// The picked tags of a floor change, sorted, and what became of them.
struct FloorChangeSelection {
    /// Added-bar groups by count, and the other added-bar groups, picked on their own.
    UcEntList countBarTags;
    UcEntList crossingTags;
    /// The tags of the vertical-bar groups that the change could not take.
    UcEntPtrArray unchanged;
    /// True when the host refused to draw the changed groups, which then stay as they were.
    bool drawRefused = false;
};

/// Sorts the picked tags and reads the vertical-bar groups among them into `wall`. False when nothing is
/// left to change.
bool ReadFloorChangeSelection(VyShopWallVert& wall, UcCadLink& link, UcEntList& picked,
                              FloorChangeSelection& lists);
/// Settles the member-list link of groups whose links differ. True when a group stays linked to another
/// building, which the user has to agree to take over before `ChangeFloor` runs with `force`.
bool LinksToAnotherBuilding(VyShopWallVert& wall);
/// Links the groups to the current building.
void TakeOverBuildingLink(VyShopWallVert& wall);

/// Moves the groups that `ReadFloorChangeSelection` read to `floor` (`kOwnFloor`: each its own), draws them
/// with the member list's data there and only then erases the old drawings, the added bars of their
/// crossing groups with them. Answers the number of groups changed.
int ChangeFloor(VyShopWallVert& wall, UcCadLink& link, FloorChangeSelection& lists, int floor, bool force);

/// With a member-list link and a mark: moves the object to `floor` (`kOwnFloor`: its own) and takes the
/// member list's data there. 0 with nothing to do or no wall type, 1 taken, 2 taken with another inner
/// diameter.
int ApplyMemberListOnFloor(VyShopWallVert& wall, int floor, bool force);

/// Mirrored copies across the line `a`-`b` of the straight vertical-bar groups among `picked`, with the
/// added-bar groups picked with them, drawn into the drawing; the originals stay. `picked` keeps what no
/// wall took. False when nothing was drawn.
bool MirrorCopy(VyShopWallVert& wall, UcCadLink& link, UcEntList& picked, const UcPoint& a, const UcPoint& b);

} // namespace kestrane

namespace kestrane {

/// The wall type's mark that a wall of `thickness` takes on `floor`: `mark` when the member list has it
/// there; for a mark ending in "*", which stands for a family of types, the first type whose mark begins with
/// the rest, in any case, and whose entry on the floor has that thickness. Nothing when neither is found.
std::optional<QString> FindWallMarkOnFloor(const QString& mark, int floor, int thickness);
/// The wall type of `mark` (a leading "*" hides it) when it has an entry on `floor`; else null.
const MbWallType* FindWallTypeOnFloor(const QString& mark, int floor);

} // namespace kestrane
