/// The sketch of a footing type on a preview canvas: its plan, and its section below.
#pragma once

class QRect;

namespace kestrane {

class KtDrawLib;
struct MbFootType;

/// Texts are sized for `target`. A mat, and a footing without a size, show as a word.
void DrawPreview(KtDrawLib& canvas, const QRect& target, const MbFootType& type);

} // namespace kestrane
