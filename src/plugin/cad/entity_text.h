/// What texts of the drawing say, and the room they take. An outline runs from the bottom left corner
/// along the base line.
#pragma once

#include "geometry/point_list.h"
#include "plugin/cad/ids.h"

namespace kestrane {

struct TextData {
    QString text;
    UcPoint point;
    double height = 0;
    QString style;
    double rotation = 0;
    double widthFactor = 1;
    /// As on a keypad: 1 is bottom left, 9 top right.
    int justification = 1;
};

/// Of a text, or of an attribute definition, which gives its tag.
std::optional<TextData> GetTextData(const drafter::Entity& entity);
std::optional<TextData> GetMTextData(const drafter::Entity& entity);
std::optional<TextData> GetTextOrMText(const drafter::Entity& entity);
/// Drops braces, and the formatting codes in front.
QString CleanFormattedText(QString text);

/// Five points from the reference point and the measured width, in which blanks count.
PointList TextOutline(const drafter::Entity& entity);
/// Four points around a text or multiline text; empty for other entities.
PointList GetTextBox(const drafter::Entity& entity);
/// The `TextOutline` of a multiline text that has a single line.
PointList GetMTextBox(const drafter::Entity& entity);

} // namespace kestrane
