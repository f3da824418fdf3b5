/// The pictures of the balcony rebar page, drawn from the parapet they stand for: the parapet on the edge
/// of its slab in a parallel view, and its section with the slabs it joins.
#pragma once

#include <QPixmap>

namespace kestrane {

class KtDrawLib;

/// A parapet on the slab's edge, its bars showing at the cut end.
QPixmap DrawBalconySolidPicture(QSize size);
/// The section of the balcony schedule's default type, with its slabs and bar rows.
void DrawBalconySectionPicture(KtDrawLib& canvas);

} // namespace kestrane
