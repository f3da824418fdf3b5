/// The layers and styles that the main program wants a drawing to have, and the files that bring them.
#pragma once

#include "plugin/cad/symbols.h"

namespace kestrane {

struct StyleMap {
    struct LayerValues {
        QString name;
        int color = drafter::kDefaultColor;
    };
    struct TextStyleValues {
        QString name;
        QString fontFile;
        QString bigFontFile;
    };

    std::vector<LayerValues> layers;
    std::vector<DimStyleValues> dimStyles;
    std::vector<TextStyleValues> textStyles;

    /// Lines with the wrong number of fields are dropped. Nothing when the file does not open.
    static std::optional<StyleMap> ReadFile(const QString& path);

    /// Whether the drawing has all of them, the dimension styles in their colours.
    bool Matches(const Database& db) const;
    /// Creates what is missing and corrects the colours of dimension styles. With a scale of 0, new
    /// dimension styles get scale 1.
    void Apply(Database& db, double dimensionScale) const;
};

/// Leaves a drawing that matches untouched.
void ApplyStyleMapFile(Database& db, const QString& path, double dimensionScale);
/// Gives the one or two styles that the file names their fonts. False when it does not open.
bool ApplyFontFile(Database& db, const QString& path);

} // namespace kestrane
