/// The drawing around tags that the drawing keeps apart from their blocks: the leader polylines that
/// point to their bars, linked to the tags by handle text, and the frames drawn around tag texts.
#pragma once

#include "cadlink/read_options.h"
#include "records/ent_list.h"

namespace kestrane {

class UcCadLink;

/// Writes "TAG_XLINE" on the leaders of the list's plain tags: the partner at the same position, or
/// the nearest 14-point polyline before each tag. Nothing without an answer for every pair.
bool LinkTagXLines(UcCadLink& link, UcEntList& list, const UcEntPtrArray* partners = nullptr);
/// The kinds that `LinkTagXLines` looks at: a list of only these links the same leaders as the whole drawing.
inline const EntKinds kTagXLineKinds{EntKind::Insert, EntKind::Polyline, EntKind::LwPolyline};
bool LinkTagXLinesByHandles(UcCadLink& link, EntIdSpan handles, const UcEntPtrArray* partners = nullptr);

/// The leader of a plain tag; on success `out` holds only it.
bool PickTagOfXLineList(UcCadLink& link, const UcEnt& tag, UcEntList& out);
/// The tag of a leader; on success `out` holds only that reference.
bool PickTagOfXLine(UcCadLink& link, const UcEnt& leader, UcEntList& out);

struct TagFrameStyle {
    /// Negative: width 100; -1000 or less: colour (-colour) mod 1000 and the pick size as width.
    int color = 6;
    /// Drawn at once on "LK_TEMP$", after the drawing's last entity, which `marker` receives.
    bool temporary = false;
    bool doubled = false;
};
/// Frames every tag of `refs`. In temporary mode `marker` receives what to erase afterwards.
bool DrawTagFrames(UcCadLink& link, const UcEntPtrArray& refs, const TagFrameStyle& style,
                   UcEntId* marker = nullptr);
/// Frames the tags among the entities: double those marked so, single those of `colorCode`.
bool DrawTagFramesByColor(UcCadLink& link, EntIdSpan handles, int color, int colorCode);

/// The points of a frame around a text from `start` to `end` of `height`, 0.75 heights to either side of
/// that line and 0.25 beyond its ends: four corners, or with `doubled` the closed rectangle followed by
/// its copy 0.125 heights inside.
PointList MakeTagFrame(const UcPoint& start, const UcPoint& end, double height, bool doubled);

} // namespace kestrane
