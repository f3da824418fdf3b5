/*
 * Works out the colour, transparency and dashes an entity is drawn with. PenOf chooses between the
 * entity's own values and its layer's, ColorOf turns the chosen index or true colour into a screen
 * colour, and Legible lightens what is too dark.
 */
#include "host/view/pen.h"

#include "base/cad_color.h"
#include "host/database/database.h"

namespace drafter {
namespace {

constexpr int kLastColor = 255;
constexpr int kDarkestGrey = 85;
constexpr int kFullChannel = 255;
constexpr int kMostTransparentPercent = 90;

/// Pales a colour that would sink into the canvas, such as deep blue.
QColor Legible(const QColor& color)
{
    // Pure blue has a grey value of 39, so 46 is added to each channel, giving (46, 46, 255).
    // Colours at 85 or above stay as they are.
    const int lift = std::max(kDarkestGrey - qGray(color.rgb()), 0);
    const auto lifted = [lift](int channel) { return std::min(channel + lift, kFullChannel); };
    return {lifted(color.red()), lifted(color.green()), lifted(color.blue())};
}

QColor ColorOf(int index, int trueColor)
{
    if (trueColor == kNoTrueColor) {
        return Legible(ScreenColor(index));
    }
    // Black ink was meant for white paper.
    return trueColor == 0 ? QColor(Qt::white) : Legible(QColor(static_cast<QRgb>(trueColor)));
}

} // namespace

QColor ScreenColor(int index)
{
    if (index < 1 || index > kLastColor || index == kDefaultColor) {
        return Qt::white;
    }
    const kestrane::Rgb rgb = kestrane::AciToRgb(index);
    return {rgb.red, rgb.green, rgb.blue};
}

Pen PenOf(const Properties& properties, const Database& database)
{
    const Layer* layer = database.Layers().Find(properties.layer);
    // A true colour on the entity wins over its by-layer index.
    const bool layerColor =
        layer != nullptr && properties.color == kColorByLayer && properties.trueColor == kNoTrueColor;
    Pen pen{layerColor ? ColorOf(layer->color, layer->trueColor)
                       : ColorOf(properties.color, properties.trueColor)};
    if (properties.transparency > 0) {
        // Transparency is a percentage: 50 gives alpha 0.5, and the cap of 90 keeps at least 0.1,
        // so nothing vanishes entirely.
        pen.color.setAlphaF(1.0F - std::min<int>(properties.transparency, kMostTransparentPercent) / 100.0F);
    }
    const bool layerLinetype =
        layer != nullptr && properties.linetype.compare(kByLayer, Qt::CaseInsensitive) == 0;
    const Linetype* linetype =
        database.Linetypes().Find(layerLinetype ? layer->linetype : properties.linetype.ToString());
    if (linetype != nullptr && !linetype->dashes.empty()) {
        const Tag* overall = database.Variable(u"LTSCALE"_s);
        pen.dashes = linetype->dashes;
        // The two scales multiply: 0.5 on the entity with LTSCALE 100 gives 50. A missing LTSCALE
        // counts as 1.
        pen.dashScale = properties.linetypeScale * (overall != nullptr ? overall->Real() : 1.0);
    }
    return pen;
}

} // namespace drafter
