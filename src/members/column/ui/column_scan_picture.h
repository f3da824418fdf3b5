/// The picture of the column scan options: how a column is found from its outline and its mark.
#pragma once

#include <QPixmap>

namespace kestrane {

/// A square outline of the recognition colour with its mark: the range a round the mark, the sides between
/// Min and Max, and the long side that the ratio limits.
QPixmap DrawColumnRecognitionPicture(QSize size);

} // namespace kestrane
