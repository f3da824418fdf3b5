/// The picture of the opening-bar dialog, drawn from what it stands for: an opening with the straight bars
/// ① along its sides running L1 past the corners, and the diagonal bars ② of 2 x L2 across the corners.
#pragma once

#include <QPixmap>

namespace kestrane {

QPixmap DrawOpeningBarPicture(QSize size);

} // namespace kestrane
