/// Labels of one picture that their places would draw over each other.
#pragma once

namespace kestrane {

class UcEntList;

/// Moves each text from `first` on that covers a text before it in `list` out of it, the shorter way, and
/// a little further: where a picture's places for its labels assume narrower texts than the drawing's font
/// gives, such as a fixed "H1=" and the angle after it. Texts that stand clear keep their places.
void SpreadCoveringTexts(UcEntList& list, int first);

} // namespace kestrane
