/// The picture of a balcony type: a section through its wall with the beams of its faces, its one or two
/// layers of wall bars and its reinforcement bars in their rows, each row labelled with its count.
#pragma once

namespace kestrane {

class KtDrawLib;
struct MbBalconyType;

void DrawBalconySection(KtDrawLib& canvas, const MbBalconyType& type);

} // namespace kestrane
