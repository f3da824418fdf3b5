/// The pictures of the step dialog, drawn from what they stand for: the step's section as its levels make
/// it, the block of a stepped mat, the bar end chosen for each face, and the previews of the step girder
/// and the step wall across the step.
#pragma once

#include "members/mat/mat_step.h"

#include <QPixmap>
#include <QString>

class QPainter;

namespace kestrane {

/// Which section of a step the haunch page shows.
enum class StepPicture { LevelBottoms, LevelTopsVertical, LevelTopsHaunch, BothVertical, BothHaunch };

StepPicture ChooseStepPicture(const StepLevels& levels, StepForm angle);
/// The name that the picture goes by, such as "MatStep90b.bmp".
QString StepPictureName(StepPicture picture);
QPixmap DrawStepPicture(StepPicture picture, QSize size);
/// Two mat blocks of different thickness meeting at a step ("3dFootSTEP.bmp").
QPixmap DrawSteppedBlockPicture(QSize size);

/// The picture of a face's bar end: "RbStepT1.bmp" to "RbStepB3a.bmp", "RbStepGT.bmp" with a girder.
/// `hooked` asks for the bottom end with its far leg ("a").
QString BarEndPictureName(bool top, int type, bool girder, bool hooked);
QPixmap DrawBarEndPicture(bool top, int type, bool girder, bool hooked, QSize size);

/// The section across the step with the girder's stirrup, cap tie and bars; nothing without a girder or
/// with no width or height.
void DrawGirderSection(QPainter& painter, const QRectF& area, const MatStep& step, const StepLevels& levels);
/// The same section with the wall's horizontal bars on both faces; nothing without a wall or height.
void DrawWallSection(QPainter& painter, const QRectF& area, const MatStep& step, const StepLevels& levels);

} // namespace kestrane
