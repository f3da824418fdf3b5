/// The pictures of the dialogs: loaded by name from the image folder, centred on a button, or drawn as
/// the outline of a polygon.
#pragma once

#include "geometry/point_list.h"

#include <QPixmap>
#include <QRect>

class QAbstractButton;

namespace kestrane {

/// A name without a folder is looked for in `imageFolder`; ".bmp" is added unless the name ends so, and
/// the ".png" of the same name is taken when there is no such bitmap. A null picture when neither exists.
QPixmap LoadImageFile(const QString& imageFolder, const QString& name);

/// The picture centred on white at the button's size, clipped where it is larger; none takes it away.
void SetButtonBitmapCentered(QAbstractButton& button, const QPixmap& picture);

/// The picture of a tag style (a bar's shape code) from the image folder, centred on the button; a style
/// without a picture takes the button's picture away.
void SetTagStyleButtonImage(QAbstractButton& button, const QString& imageFolder, int tagStyle);

/// The outline in the colour of index 7 on white, fitted into a picture of the rectangle's size; a closed
/// one is filled too.
QPixmap RenderOutlineBitmap(PointSpan outline, bool closed, const QRect& rectangle, int margin);

} // namespace kestrane
