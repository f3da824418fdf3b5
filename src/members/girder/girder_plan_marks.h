/// What a girder leaves on the plan that stands beside its rebar drawings: its members hatched and numbered
/// so that the reader finds the drawing of each continuous girder, the member names along the girders, the
/// command that draws or deletes the numbers at a picked base point, and the member-list drawings beside a
/// sheet of girder drawings. Lengths are drawing millimetres.
#pragma once

#include "geometry/point.h"
#include "settings/drawing/sheets.h"

#include <optional>
#include <span>
#include <vector>

namespace kestrane {

class QoEntMake;
class RbGirder;
class ShopDrawPage;
class UcCadLink;

/// Inside exactly one member of the manager's current list, within `tolerance`; true without a list.
bool IsInsideOneRegion(const UcPoint& p, double tolerance);

/// Hatches the girder's members on the page, clipped to its pour area; an end that lies inside one member
/// of the current list only reaches over its support. Answers where its number goes: before the first
/// member's start.
/// On a key plan of that scale the hatch takes it, though never below 1000, unless the page fixes the scale.
UcPoint DrawGirderKeyHatch(ShopDrawPage& page, const RbGirder& girder, std::optional<double> planScale = {});

/// The key hatch with the girder's number before it, the hatch's last outline in the number's group.
void DrawGirderKeyMark(ShopDrawPage& page, const RbGirder& girder, int number, std::optional<double> planScale = {});

/// The girder and the girders that a drawing merged into it as identical, each once, in that order: the
/// one drawing stands for all of them, so each is found on the plan under its number.
std::vector<const RbGirder*> GetLinkedGirders(const RbGirder& girder);

struct NumberedGirder {
    const RbGirder* girder = nullptr;
    int number = 0;
};

/// "[보 배근도]": draws the hatches and numbers of the girders and of those linked to them, each once, at a
/// picked base point, or deletes the numbers of the drawing, until the user picks a point or cancels.
bool DrawRebarNumbers(UcCadLink& link, std::span<const NumberedGirder> girders, ShopDrawPage& page);

/// The member-list drawings of the girders drawn on the sheet since the last call, under the title drawing at
/// the top left of the sheet's frame, `growth` times their usual height; the pending list empties.
void InsertPendingMemberDrawings(UcCadLink& link, ShopDrawPage& page, const UcPoint& sheetPoint,
                                 const SheetGrid& frame, double growth);

} // namespace kestrane
