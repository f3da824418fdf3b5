/// The member-list drawings of a building placed beside girder rebar drawings as blocks: the title drawing,
/// then the schedule drawing of each member's type, side by side. Lengths are millimetres of the drawing.
#pragma once

#include <QStringList>

namespace kestrane {

class QoGirder;
class RbGirder;
class UcCadLink;
class UcEntList;
struct UcPoint;

/// The height of the drawings placed for one girder, and of the box that the user drags for them.
inline constexpr double kMemberDrawingHeight = 5000;

/// Adds the block of the member's schedule drawing, or of the title drawing without a member, to `list`
/// with its top left corner at `at` and `height` high, and moves `at` on by its width. `files` are the
/// folder's drawings; the title lists them anew. True for the title even when it cannot be read, false for
/// a member whose drawing is missing or unreadable.
bool InsertMemberDrawing(UcCadLink& link, const QoGirder* member, UcEntList& list, UcPoint& at, double height,
                         QStringList& files);

/// Lets the user place the title and the drawings of the girder's members, one for each name, and draws
/// them into the host. False when the user cancels or the host refuses.
bool InsertGirderMemberDrawings(UcCadLink& link, const RbGirder& girder);

} // namespace kestrane
