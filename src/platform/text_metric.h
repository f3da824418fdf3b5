/// The one measure of drawing text, the same in every program, with or without a screen.
/// As in CAD, the height runs from the base line to the top of the capitals. Needs a `QGuiApplication`.
#pragma once

#include <QString>

class QFont;
class QPainterPath;

namespace kestrane {

/// The width of one line of text, in the unit of `height`.
double MeasureTextWidth(QStringView text, double height, double widthFactor = 1.0);

/// The font that is measured, at a fixed large size and free of hinting and kerning.
/// Paint with it under a scale of `height / GetTextFontHeight()`.
QFont GetTextFont();

/// The height of the capital letters of `GetTextFont`, in its pixels.
double GetTextFontHeight();

/// The glyph outlines at height 1, starting at the origin on the base line, with y upward.
QPainterPath MakeTextPath(const QString& text);

} // namespace kestrane
