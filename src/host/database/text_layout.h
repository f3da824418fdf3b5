/// Where the letters of a text stand.
#pragma once

#include "host/database/entity.h"

namespace drafter {

/// A line of text with its alignment worked out. A letter point (x, y), measured from the start of
/// the baseline in a font of height 1, lies at `origin + xAxis * x + yAxis * y`.
struct TextLayout {
    /// With the %% codes replaced.
    QString text;
    UcPoint origin;
    UcPoint xAxis;
    UcPoint yAxis;
    /// Of the whole line in a font of height 1.
    double advance = 0;
    bool underlined = false;
    bool overlined = false;

    /// Bottom left, bottom right, top right and top left, from the baseline to the text height.
    std::array<UcPoint, 4> Corners() const;
};

TextLayout LayOutText(const Text& text);
/// The text that an attribute definition shows outside a block: its tag.
Text ShownText(const AttributeDefinition& definition);

/// The width of a line with %% codes.
double TextWidth(const QString& text, double height, double widthFactor = 1);

/// Sets `position` from the alignment point, as other programs expect to find it.
void AlignText(Text& text);

/// The wrapped lines of a multiline text, from the top; blank lines are left out.
std::vector<Text> LayOutMText(const MText& text);

} // namespace drafter
