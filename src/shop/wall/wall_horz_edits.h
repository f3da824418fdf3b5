/// The commands' batch edits of drawn wall horizontal-bar drawings, without a dialog: moving them to another
/// floor with the member list's data there, mirrored copies, added levels, the width of U-bars and hoops and
/// the length of U-bars, and drawings made from wall vertical-bar drawings. Each new drawing is drawn before
/// the old one is erased, and a drawing that the host refuses leaves the old one. Prompts and questions stay
/// with the commands: their answers come in as arguments. Millimetres.
#pragma once

#include "shop/wall/vy_shop_wall_horz.h"

#include <optional>
#include <vector>

namespace kestrane {

/// The floor of a floor change that reloads every drawing for its own floor.
inline constexpr int kOwnHorzFloor = 0;
/// The sides of `GetCapLength` and `SetCapLength`.
inline constexpr int kCapAtStart = -1;
inline constexpr int kCapAtEnd = 1;
/// U-bar and hoop widths and U-bar lengths asked for are taken from 1 to 1000.
inline constexpr int kMinCapValue = 1;
inline constexpr int kMaxCapValue = 1000;
/// The U-bar lengths that the length change offers.
inline constexpr int kMaxListedCapLength = 600;

/// What a batch edit left to tell.
struct HorzEditResult {
    int changed = 0;
    /// The host refused the new drawings; the old ones stand.
    bool drawRefused = false;
};

/// Links the picked drawings of a floor change: true when they need the user's consent to take them over
/// into the current building (message 316), after `wall.SelectFromEnts`.
bool NeedsBuildingTakeover(VyShopWallHorz& wall);
/// The record linked anew to the current building.
void TakeOverHorzBuildingLink(VyShopWallHorz& wall);
/// Moves the drawings that `SelectFromEnts` read to `floor` (`kOwnHorzFloor`: each its own) with the member
/// list's data there; the drawings that cannot move get their tags marked.
HorzEditResult ChangeFloorOfSelection(VyShopWallHorz& wall, UcCadLink& link, int floor, bool force);
/// The record moved to `floor` and reloaded from the member list; false for an unlinked record, an empty
/// name, the same floor without `force`, or a wall type that the floor lacks.
bool MoveToFloor(VyShopWallHorz& wall, int floor, bool force);

/// Mirrored copies across `a`-`b` of the straight drawings that `SelectFromEnts` read, drawn into the
/// drawing; the originals stay. Arc and polyline walls are left out. False when none was drawn.
bool MirrorCopySelection(VyShopWallHorz& wall, UcCadLink& link, const UcPoint& a, const UcPoint& b);
/// Whether a drawing's wall takes a mirror of its own: a straight face 1.
bool IsMirroredByRecord(const VyShopWallHorz& wall);

/// A horizontal-bar drawing for every picked wall vertical-bar drawing whose wall is in the member list,
/// drawn before the vertical drawings are erased. `picked` loses the vertical-bar tags that it read.
HorzEditResult ConvertVerticalBars(VyShopWallHorz& wall, UcCadLink& link, UcEntList& picked);
/// The record of a drawing made from a vertical-bar drawing on `faces`, keeping its name, floor and tag
/// options.
void InitFromVerticalBar(VyShopWallHorz& wall, const UcDblLine& faces);

/// `add` more levels for the drawings read whose face-1 spacing is `spacing` (0: every one).
HorzEditResult AddLevels(VyShopWallHorz& wall, UcCadLink& link, int add, int spacing);
bool AddLevelsIfSpacing(VyShopWallHorzType& record, int add, int spacing);

/// The distinct wall thicknesses of the drawings read, in their order.
std::vector<int> GetSelectionThicknesses(VyShopWallHorz& wall);
/// Every drawing read (of `thickness` when given) takes `width` as its U-bar or, with `hoop`, hoop width.
HorzEditResult ChangeCapWidth(VyShopWallHorz& wall, UcCadLink& link, std::optional<int> thickness, int width,
                              bool hoop);
bool SetCapWidth(VyShopWallHorzType& record, int value, bool hoop);

/// The distinct U-bar lengths from 1 to 600 of the drawings read, in their order.
std::vector<int> GetSelectionCapLengths(VyShopWallHorz& wall);
/// Every end whose U-bar length is `from` takes `to`.
HorzEditResult ChangeCapLength(VyShopWallHorz& wall, UcCadLink& link, int from, int to);
/// The U-bar leg at `side` (`kCapAtStart` or `kCapAtEnd`) when both legs are equal, else 0.
int GetCapLength(const VyShopWallHorzType& record, int side);
bool SetCapLength(VyShopWallHorzType& record, int side, int value);

} // namespace kestrane
