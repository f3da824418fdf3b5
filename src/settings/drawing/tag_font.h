/// The fonts that the drawing's text styles can be given.
#pragma once

#include <QString>

#include <optional>

namespace kestrane {

struct TagFontSpec {
    QString face; ///< A typeface, or a shape font and its big font with a comma between.
    int charSet = 0;
    int pitchAndFamily = 0;
    bool trueType = false;

    /// As the font file holds it.
    QString Format() const;
};

/// Nothing for 0; the last font stands for every code beyond it.
std::optional<TagFontSpec> GetTagFont(int code);

} // namespace kestrane
