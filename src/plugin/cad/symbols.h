/// Making and changing layers, text styles and dimension styles. `Database` has the tables to look in.
#pragma once

#include "plugin/cad/ids.h"

namespace kestrane {

/// An existing layer stays as it is. False when the name is refused.
bool CreateLayer(Database& db, const QString& name, int color);
bool SetLayerOn(Database& db, const QString& name, bool on);
/// Whether it was locked before; nothing for a missing layer.
std::optional<bool> SetLayerLocked(Database& db, const QString& name, bool locked);
// A missing layer answers false, and colour 7.
bool IsLayerOff(const Database& db, const QString& name);
bool IsLayerFrozen(const Database& db, const QString& name);
bool IsLayerLocked(const Database& db, const QString& name);
bool IsLayerPlottable(const Database& db, const QString& name);
int GetLayerColour(const Database& db, const QString& name);

struct StyleFont {
    /// A TrueType face; or else a font file, perhaps with a comma and a big-font file.
    QString font;
    bool trueType = false;
    int charset = 0;
    int pitchAndFamily = 0;
};

/// An existing style stays as it is.
bool CreateTextStyle(Database& db, const QString& name, const QString& fontFile, const QString& bigFontFile,
                     double height = 0);
/// Whether the style changed.
bool UpdateTextStyleFont(Database& db, const QString& name, const StyleFont& font);
/// The pattern may end in "?" or "*". `invert` takes the other styles; an empty pattern takes all.
bool UpdateTextStylesByPattern(Database& db, const QString& pattern, bool invert, const StyleFont& font);

/// Sizes are on paper; `scale` brings them into the drawing.
struct DimStyleValues {
    QString name;
    int lineColor = drafter::kDefaultColor;
    int textColor = drafter::kDefaultColor;
    double textHeight = 0;
    QString arrowBlock;
    QString textStyle;
    double extensionBeyond = 0;
    double extensionOffset = 0;
    double arrowSize = 0;
    double scale = 1;
};

bool DimStyleColoursMatch(const Database& db, const DimStyleValues& values);
/// An existing style takes only the colours.
bool CreateOrUpdateDimStyle(Database& db, const DimStyleValues& values);
QString GetCurrentDimStyleName(const Database& db);
bool SetCurrentDimStyle(Database& db, const QString& name);

} // namespace kestrane
