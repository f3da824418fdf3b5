/// The pictures of the region dialog: a mat block, and the section of the step between two regions.
#pragma once

#include "members/mat/mat_step.h"

#include <QPixmap>

namespace kestrane {

QPixmap DrawRegionPicture(QSize size);
/// A vertical step, or a haunch of 45°; an empty picture for no step.
QPixmap DrawStepFormPicture(StepForm form, QSize size);

} // namespace kestrane
