/// The pictures of the slab window's image buttons, drawn from what they stand for.
#pragma once

#include <QIcon>

namespace kestrane {

/// A magnifier over a slab's outline: the view takes in the whole slab.
QIcon MakeZoomAllIcon();
/// A slab's outline on the drawing host's screen: the same slab is edited over the host.
QIcon MakeEditInCadIcon();
/// A cog: the menu of the slab objects of the floor.
QIcon MakeSetIcon();

} // namespace kestrane
