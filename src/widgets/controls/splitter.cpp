/*
 * Keeps a splitter's bar within an optional range by moving it back after a drag has taken it
 * outside.
 */
#include "widgets/controls/splitter.h"

#include <algorithm>

namespace kestrane {

CSplitterControl::CSplitterControl(Qt::Orientation orientation, QWidget* parent)
    : QSplitter(orientation, parent)
{
    setChildrenCollapsible(false);
    connect(this, &QSplitter::splitterMoved, this, [this](int position, int index) {
        if (range_ && (position < range_->first || position > range_->second)) {
            // Without the blocker, moveSplitter would send splitterMoved again from inside its own
            // handler.
            const QSignalBlocker quiet(this);
            moveSplitter(std::clamp(position, range_->first, range_->second), index);
        }
    });
}

void CSplitterControl::SetRange(int below, int above, std::optional<int> root)
{
    const int centre = root.value_or(sizes().value(0));
    // With the bar at 200, 50 below and 100 above give 150 to 300.
    range_ = std::minmax({centre - below, centre + above});
}

} // namespace kestrane
