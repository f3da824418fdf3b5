/*
 * Looks up, creates and changes layers, text styles and dimension styles in the drawing's tables.
 * Entries are found through const pointers, so a change is made on a copy and handed back by
 * db.Put. The layer functions share HasLayerFlag and SetLayerFlag, which take the flag as a
 * pointer to member. UpdateTextStyleFont picks the helper for a typeface or for font files. New
 * dimension styles come from NewDimStyle, and Colours lists the settings that are both checked and
 * corrected.
 */
#include "plugin/cad/symbols.h"

#include "host/database/dimension.h"

namespace kestrane {
namespace {

using drafter::DimStyle;
using drafter::DimVariable;
using drafter::Layer;
using drafter::TextStyle;

const QString kCurrentDimStyleVariable = u"DIMSTYLE"_s;
constexpr int kNameCode = 2;

// A missing layer answers false for any flag, so it counts as on and unlocked, but also as not
// plottable.
bool HasLayerFlag(const Database& db, const QString& name, bool Layer::*flag)
{
    const Layer* layer = db.Layers().Find(name);
    return layer && layer->*flag;
}

/// The flag's former value.
std::optional<bool> SetLayerFlag(Database& db, const QString& name, bool Layer::*flag, bool value)
{
    const Layer* present = db.Layers().Find(name);
    if (!present)
        return std::nullopt;
    Layer layer = *present;
    // The former value is answered even when nothing changes, so a caller can put it back later;
    // Put runs only for a real change.
    const bool former = std::exchange(layer.*flag, value);
    if (former != value)
        db.Put(std::move(layer));
    return former;
}

bool SetTextStyleFace(TextStyle& style, const StyleFont& font)
{
    if (style.typeface == font.font)
        return false;
    style.typeface = font.font;
    style.bold = style.italic = false;
    style.charset = font.charset;
    style.pitchAndFamily = font.pitchAndFamily;
    return true;
}

bool SetTextStyleFiles(TextStyle& style, const QString& description)
{
    // The text before the first comma is the font file, the rest the big font: a.shx,b.shx gives
    // a.shx and b.shx.
    const QString fontFile = description.section(u',', 0, 0);
    const QString bigFontFile = description.section(u',', 1);
    // A missing big font, or one that repeats the font file, leaves the style's present big font
    // in place.
    const bool hasBigFont = !bigFontFile.isEmpty() && bigFontFile != fontFile;
    if (style.fontFile == fontFile && (!hasBigFont || style.bigFontFile == bigFontFile))
        return false;
    style.fontFile = fontFile;
    style.typeface.clear(); // A face would go before the files.
    if (hasBigFont)
        style.bigFontFile = bigFontFile;
    return true;
}

// The line colour serves the dimension line and the extension lines alike, so two values fill
// three settings.
std::array<std::pair<DimVariable, int>, 3> Colours(const DimStyleValues& values)
{
    return {{{DimVariable::LineColor, values.lineColor},
             {DimVariable::ExtensionColor, values.lineColor},
             {DimVariable::TextColor, values.textColor}}};
}

// Builds the style and leaves storing it, and setting its colours, to the caller. An empty arrow
// name or an unknown text style keeps what a fresh DimStyle has. The text gap is half the text
// height: 2.5 gives 1.25.
DimStyle NewDimStyle(Database& db, const DimStyleValues& values)
{
    DimStyle style;
    style.name = values.name;
    if (!values.arrowBlock.isEmpty())
        style.arrowBlock = drafter::ProvideArrowBlock(db, values.arrowBlock);
    if (const TextStyle* textStyle = db.TextStyles().Find(values.textStyle))
        style.textStyle = textStyle->name;
    using enum DimVariable;
    const std::pair<DimVariable, double> settings[] = {{TextHeight, values.textHeight},
                                                       {TextGap, values.textHeight / 2},
                                                       {ExtensionBeyond, values.extensionBeyond},
                                                       {ExtensionOffset, values.extensionOffset},
                                                       {ArrowSize, values.arrowSize},
                                                       {TextInsideHorizontal, 0},
                                                       {TextOutsideHorizontal, 0},
                                                       {Decimals, 0},
                                                       {TextAbove, 1},
                                                       {ForceLineInside, 1},
                                                       {Scale, values.scale}};
    for (const auto& [variable, value] : settings)
        style.Set(variable, value);
    return style;
}

} // namespace

// A layer that exists keeps its colour and counts as success, so this does not recolour one.
bool CreateLayer(Database& db, const QString& name, int color)
{
    if (db.Layers().Has(name))
        return true;
    // A colour out of range does not fail: the layer is made with its default colour.
    Layer layer;
    layer.name = name;
    // "By block" and "by layer" mean nothing for a layer, and other programs refuse such a file.
    if (color > drafter::kColorByBlock && color < drafter::kColorByLayer)
        layer.color = color;
    return db.Put(std::move(layer));
}

bool SetLayerOn(Database& db, const QString& name, bool on)
{
    // The layer stores "off", hence the negation. The answer tells whether the layer exists, not
    // whether it changed.
    return SetLayerFlag(db, name, &Layer::off, !on).has_value();
}

std::optional<bool> SetLayerLocked(Database& db, const QString& name, bool locked)
{
    return SetLayerFlag(db, name, &Layer::locked, locked);
}

bool IsLayerOff(const Database& db, const QString& name)
{
    return HasLayerFlag(db, name, &Layer::off);
}

bool IsLayerFrozen(const Database& db, const QString& name)
{
    return HasLayerFlag(db, name, &Layer::frozen);
}

bool IsLayerLocked(const Database& db, const QString& name)
{
    return HasLayerFlag(db, name, &Layer::locked);
}

bool IsLayerPlottable(const Database& db, const QString& name)
{
    return HasLayerFlag(db, name, &Layer::plottable);
}

int GetLayerColour(const Database& db, const QString& name)
{
    const Layer* layer = db.Layers().Find(name);
    return layer ? layer->color : drafter::kDefaultColor;
}

bool CreateTextStyle(Database& db, const QString& name, const QString& fontFile, const QString& bigFontFile,
                     double height)
{
    // A style already there is left as it is, whatever its fonts and height.
    if (db.TextStyles().Has(name))
        return true;
    TextStyle style;
    style.name = name;
    style.fontFile = fontFile;
    style.bigFontFile = bigFontFile;
    style.height = height;
    return db.Put(std::move(style));
}

bool UpdateTextStyleFont(Database& db, const QString& name, const StyleFont& font)
{
    const TextStyle* present = db.TextStyles().Find(name);
    if (!present)
        return false;
    TextStyle style = *present;
    // The same field holds a face name for a TrueType font and file names for the others.
    const bool changed = font.trueType ? SetTextStyleFace(style, font) : SetTextStyleFiles(style, font.font);
    // False also when the helper found nothing to change; nothing is stored then.
    return changed && db.Put(std::move(style));
}

// A final * allows any ending, a final ? at most one more character, and any other pattern must
// equal the name. ROM? has length 4, so it takes ROM and ROM1 but not ROMAN; with `invert` it
// takes ROMAN and leaves those two. Upper and lower case differ.
bool UpdateTextStylesByPattern(Database& db, const QString& pattern, bool invert, const StyleFont& font)
{
    const bool anyMore = pattern.endsWith(u'*');
    const QString start = anyMore || pattern.endsWith(u'?') ? pattern.chopped(1) : pattern;
    bool changed = false;
    for (const QString& name : db.TextStyles().Names()) {
        const bool matches = name.startsWith(start) && (anyMore || name.size() <= pattern.size());
        if (start.isEmpty() || matches != invert)
            changed |= UpdateTextStyleFont(db, name, font);
    }
    return changed;
}

// A missing style counts as not matching, which makes StyleMap::Matches ask for it to be created.
bool DimStyleColoursMatch(const Database& db, const DimStyleValues& values)
{
    const DimStyle* style = db.DimStyles().Find(values.name);
    return style && std::ranges::all_of(Colours(values), [style](const auto& colour) {
               return style->Get(colour.first) == colour.second;
           });
}

// A style that exists has just its colours corrected; its sizes, scale and text style stay. The
// other values count only for a new one.
bool CreateOrUpdateDimStyle(Database& db, const DimStyleValues& values)
{
    const DimStyle* present = db.DimStyles().Find(values.name);
    // Checked before NewDimStyle, which passes the drawing to ProvideArrowBlock, so a refused name
    // stops before that.
    if (!present && !drafter::IsValidSymbolName(values.name))
        return false;
    DimStyle style = present ? *present : NewDimStyle(db, values);
    // Needed for a new style as well, since NewDimStyle sets no colours.
    for (const auto& [variable, colour] : Colours(values))
        style.Set(variable, colour);
    return db.Put(std::move(style));
}

QString GetCurrentDimStyleName(const Database& db)
{
    // A drawing without the variable counts as using the standard style.
    const drafter::Tag* name = db.Variable(kCurrentDimStyleVariable);
    return name ? name->Text() : drafter::kStandardStyle.ToString();
}

bool SetCurrentDimStyle(Database& db, const QString& name)
{
    const DimStyle* style = db.DimStyles().Find(name);
    // Only a style that exists can become current, under the name that the style itself holds.
    if (style)
        db.SetVariable(kCurrentDimStyleVariable, {kNameCode, style->name});
    return style != nullptr;
}

} // namespace kestrane
