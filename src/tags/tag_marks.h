/// Marking tags in the drawing after a batch change: the tags that could not be changed get a frame, and
/// the tags of a new drawing take the change colour, so that the detailer sees at once what moved.
#pragma once

#include "records/ent_list.h"

namespace kestrane {

class UcCadLink;

/// The frame colour of the tags that a change could not take: colour 6, wide.
inline constexpr int kUnchangedTagFrame = -6;

/// Frames each tag of `tags` in `color` (as `TagFrameStyle::color`). False when the host did not draw them.
bool MarkTagList(UcCadLink& link, int color, const UcEntPtrArray& tags);
/// Gives every tag block reference drawn after `marker` the colour `color`; nothing for a colour of 0 or
/// less. False when the host did not answer.
bool MarkTagsAfter(UcCadLink& link, UcEntId marker, int color);

} // namespace kestrane
