/*
 * Reads the wanted layers and styles from text files and brings a drawing up to them.
 * ApplyStyleMapFile parses with StyleMap::ReadFile and calls Apply only if Matches finds something
 * lacking. ReadFile remembers the last heading and lets AddLine turn the lines below it into
 * values. ApplyFontFile reads a format of its own and passes the fonts to UpdateTextStyleFont.
 */
#include "plugin/cad/style_map.h"

#include "base/number_parse.h"
#include "base/text_file.h"

namespace kestrane {
namespace {

constexpr int kLayerFields = 4;
constexpr int kDimStyleFields = 9;
constexpr int kTextStyleFields = 3;
constexpr int kFontFields = 4;

void AddLine(StyleMap& map, const QString& section, const QStringList& f)
{
    // The last two fields of a layer line are not read, but must be there: WALL,3,a,b gives layer
    // WALL in colour 3, while WALL,3 is dropped. So are lines under an unknown heading or before
    // the first.
    if (section == u"[LAYER]" && f.size() == kLayerFields) {
        map.layers.push_back({f[0], ParseInt(f[1])});
    } else if (section == u"[DMSTYLE]" && f.size() == kDimStyleFields) {
        map.dimStyles.push_back({f[0], ParseInt(f[1]), ParseInt(f[2]), ParseDouble(f[3]), f[4], f[5],
                                 ParseDouble(f[6]), ParseDouble(f[7]), ParseDouble(f[8])});
    } else if (section == u"[TXSTYLE]" && f.size() == kTextStyleFields) {
        map.textStyles.push_back({f[0], f[1], f[2]});
    }
}

} // namespace

std::optional<StyleMap> StyleMap::ReadFile(const QString& path)
{
    const std::optional<QString> content = ReadTextFile(path);
    if (!content)
        return std::nullopt;
    StyleMap map;
    QString section;
    for (const QString& line : content->split(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(u'['))
            section = line;
        else
            AddLine(map, section, line.split(u','));
    }
    return map;
}

bool StyleMap::Matches(const Database& db) const
{
    // Compares names alone, so a layer in another colour or a text style with another font still
    // matches.
    const auto hasAll = [](const QStringList& names, const auto& wanted) {
        return std::ranges::all_of(wanted, [&](const auto& values) { return names.contains(values.name); });
    };
    return hasAll(db.Layers().Names(), layers) && hasAll(db.TextStyles().Names(), textStyles) &&
           hasAll(db.DimStyles().Names(), dimStyles) &&
           std::ranges::all_of(dimStyles,
                               [&](const DimStyleValues& style) { return DimStyleColoursMatch(db, style); });
}

void StyleMap::Apply(Database& db, double dimensionScale) const
{
    for (const LayerValues& layer : layers)
        CreateLayer(db, layer.name, layer.color);
    // Text styles come before dimension styles, because a new dimension style takes its text style
    // only if the drawing has it.
    for (const TextStyleValues& style : textStyles)
        CreateTextStyle(db, style.name, style.fontFile, style.bigFontFile);
    // A copy, so that the scale set here does not alter the map.
    for (DimStyleValues style : dimStyles) {
        if (dimensionScale != 0)
            style.scale = dimensionScale;
        CreateOrUpdateDimStyle(db, style);
    }
}

void ApplyStyleMapFile(Database& db, const QString& path, double dimensionScale)
{
    if (const std::optional<StyleMap> map = StyleMap::ReadFile(path); map && !map->Matches(db))
        map->Apply(db, dimensionScale);
}

bool ApplyFontFile(Database& db, const QString& path)
{
    const std::optional<QString> content = ReadTextFile(path);
    if (!content)
        return false;
    const QStringList lines = content->split(u'\n');
    std::array<std::pair<QString, StyleFont>, 2> entries;
    // Three lines make an entry: slot, style name, font fields. Seven lines give entries at 0 and
    // 3, and the last line is ignored.
    for (qsizetype i = 0; i + 2 < lines.size(); i += 3) {
        const int slot = ParseInt(lines[i]);
        const QStringList f = lines[i + 2].split(u';');
        // A bad entry ends the reading, but those before it are still applied and the answer is
        // still true.
        if ((slot != 1 && slot != 2) || f.size() != kFontFields)
            break;
        entries[slot - 1] = {lines[i + 1], {f[0], ParseInt(f[3]) != 0, ParseInt(f[1]), ParseInt(f[2])}};
    }
    for (const auto& [style, font] : entries) {
        if (!style.isEmpty())
            UpdateTextStyleFont(db, style, font);
    }
    return true;
}

} // namespace kestrane
