/// The fields of a window that is being destroyed.
#pragma once

class QWidget;

namespace kestrane {

/// A visible window hides only in `~QWidget`, once the destructors of the classes built on it have run. The
/// field that held the focus then loses it and emits `editingFinished`, and a slot connected to the window or
/// to a page of it would run on an object whose members are gone, and could store a refused figure. A base
/// class calls this first in its destructor, so that none of its fields signals again.
void QuietClosingFields(QWidget& window);

} // namespace kestrane
