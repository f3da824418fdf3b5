/*
 * Converts between typed descriptions of an entity and the bare points, numbers and text that its
 * record holds. A reader checks that enough values are there, then picks them by position and
 * splits the text at a separator. Where a setter matches a reader, it writes the same positions in
 * the same order, so the two must change together. No state is kept between calls. The small
 * setters at the end change a single part of a record and rely on the same layout.
 */
#include "records/ent_forms.h"

#include "base/number_format.h"
#include "base/number_parse.h"
#include "base/rounding.h"
#include "geometry/arcs.h"
#include "geometry/rounding.h"
#include "platform/files.h"
#include "platform/strings.h"

#include <QFileInfo>

namespace kestrane {
namespace {

constexpr QStringView kBlockDefPrefix = u"DEF:";
constexpr QChar kFieldSeparator = u':';

/// A text and a block reference both have this many.
constexpr int kPlacementNumbers = 4;

bool Has(const UcEnt& ent, int points, int numbers = 0)
{
    return ent.points.GetCount() >= points && ent.numbers.GetCount() >= numbers;
}

/// Older files hold "(null)" where a text was missing; it is never drawn.
QString JoinParts(const QStringList& parts, QChar separator)
{
    return parts.join(separator).remove(u"(null)"_s);
}

// Only a slash of either kind makes a path: "door.dwg" alone counts as a block name, extension
// included.
bool IsPath(const QString& text)
{
    return text.contains(u'/') || text.contains(u'\\');
}

} // namespace

QString FormatLineStyle(const LineStyle& style)
{
    const QString form = style.lineType + kFieldSeparator + FormatInt(style.scale);
    return style.width == 0 ? form : form + kFieldSeparator + FormatDouble(style.width);
}

std::optional<LineStyle> ReadLineStyle(const UcEnt& ent)
{
    const QStringList parts = ent.text.split(kFieldSeparator);
    // The kind matters here because a hatch's text is also split at colons, and its pattern and
    // scale would pass for a line type and scale.
    if (!HasLineStyle(ent.kind) || parts.size() < 2)
        return std::nullopt;
    // The width is left out of the text when it is 0; value() then gives an empty string where
    // parts[2] would be out of range.
    return LineStyle{parts[0].isEmpty() ? u"CONTINUOUS"_s : parts[0], ParseInt(parts[1]),
                     ParseDouble(parts.value(2))};
}

std::optional<ArcInfo> ReadArc(const UcEnt& ent)
{
    // This form has two points only, so it must be tried before the check for three.
    if (IsBulgeArc(ent)) {
        // As the drawing gives it: the start with the bulge in z, then the end.
        const UcPoint start(ent.points[0].x, ent.points[0].y);
        const UcPoint end(ent.points[1].x, ent.points[1].y);
        const double bulge = ent.points[0].z;
        const std::optional<UcPoint> center = GetBulgeCenter(start, end, bulge);
        if (!center)
            return std::nullopt;
        // A positive bulge runs counter-clockwise from start to end, a negative one clockwise.
        // Swapping the ends of the latter gives the same curve counter-clockwise: from (0,0) to
        // (2,0) with bulge -1, the result starts at (2,0) and ends at (0,0).
        return bulge > 0 ? ArcInfo{*center, start, end} : ArcInfo{*center, end, start};
    }
    if (!Has(ent, 3))
        return std::nullopt;
    return ArcInfo{ent.points[0], ent.points[1], ent.points[2]};
}

bool IsBulgeArc(const UcEnt& ent)
{
    return ent.points.GetCount() == 2 && ent.points[0].z != 0;
}

std::optional<CircleInfo> ReadCircle(const UcEnt& ent)
{
    if (!Has(ent, 2))
        return std::nullopt;
    return CircleInfo{ent.points[0], GetDistance(ent.points[0], ent.points[1])};
}

std::optional<PolylineInfo> ReadPolyline(const UcEnt& ent)
{
    if (!Has(ent, 2))
        return std::nullopt;
    // A text that holds no line style does not fail the reading; the width is then 0.
    return PolylineInfo{ent.points, ent.numbers, ReadLineStyle(ent).value_or(LineStyle()).width};
}

std::optional<TextInfo> ReadText(const UcEnt& ent)
{
    // Only the first separator divides the text, so a further one would stay in the style name.
    const qsizetype separator = ent.text.indexOf(kEntTextSeparator);
    if (!Has(ent, 1, kPlacementNumbers) || separator < 0)
        return std::nullopt;
    return TextInfo{.text = ent.text.left(separator),
                    .point = ent.points[0],
                    .height = ent.numbers[0],
                    .justification = RoundToInt(ent.numbers[1]),
                    .rotation = ent.numbers[2],
                    .style = ent.text.mid(separator + 1),
                    .widthFactor = ent.numbers[3]};
}

std::optional<AttributeDefInfo> ReadAttributeDef(const UcEnt& ent)
{
    const QStringList parts = ent.text.split(kEntTextSeparator);
    // Empty parts count, so a definition without a prompt still has four. A separator inside a
    // part would make five, and the record would be refused.
    if (!Has(ent, 1, 3) || parts.size() != 4)
        return std::nullopt;
    return AttributeDefInfo{parts[0],
                            parts[1],
                            parts[2],
                            parts[3],
                            ent.points[0],
                            ent.numbers[0],
                            RoundToInt(ent.numbers[1]),
                            ent.numbers[2]};
}

std::optional<DimensionInfo> ReadDimension(const UcEnt& ent)
{
    const QStringList parts = ent.text.split(kEntTextSeparator);
    if (!Has(ent, 3) || parts.size() != 2)
        return std::nullopt;
    // The scale is optional: a dimension without numbers reads as scale 1.
    const double scale = ent.numbers.IsEmpty() ? 1 : ent.numbers[0];
    return DimensionInfo{ent.points[0], ent.points[1], ent.points[2], parts[0], parts[1], scale};
}

std::optional<HatchInfo> ReadHatch(const UcEnt& ent)
{
    const QStringList parts = ent.text.split(kFieldSeparator);
    if (!Has(ent, 3) || parts.size() != 3)
        return std::nullopt;
    return HatchInfo{ent.points, ent.numbers, parts[0], ParseDouble(parts[1]), ParseDouble(parts[2])};
}

std::optional<InsertInfo> ReadInsert(const UcEnt& ent)
{
    if (!Has(ent, 1, kPlacementNumbers))
        return std::nullopt;
    // The fraction is cut off, so 1.9 gives 1. A number that the enumeration does not list is
    // carried through unchanged.
    const AttributeMode mode{TruncateToInt(ent.numbers[2])};
    return InsertInfo{{ent.points[0], ent.numbers[0], ent.numbers[1], mode, ent.numbers[3]},
                      GetBlockName(ent.text),
                      IsPath(ent.text) ? ent.text : QString()};
}

QString FormatBlockDefReference(int index)
{
    return kBlockDefPrefix.toString() + FormatInt(index);
}

std::optional<int> ReadBlockDefIndex(const UcEnt& ent)
{
    // The index is not checked against any list here; callers must test its range, negative values
    // included. "DEF:12" gives 12.
    if (ent.kind != EntKind::Insert || !ent.text.startsWith(kBlockDefPrefix))
        return std::nullopt;
    return ParseInt(ent.text.mid(kBlockDefPrefix.size()));
}

QString GetBlockName(const QString& text)
{
    // Only the last extension goes: "lib/door.v2.dwg" gives "door.v2".
    return IsPath(text) ? QFileInfo(WithForwardSlashes(text)).completeBaseName() : text;
}

void SetText(UcEnt& ent, const TextInfo& text)
{
    ent.points = {text.point};
    // The order is what ReadText expects, and SetTextWidthFactor relies on the width factor being
    // at index 3.
    ent.numbers = {text.height, static_cast<double>(text.justification), text.rotation, text.widthFactor};
    ent.text = JoinParts({text.text, text.style}, kEntTextSeparator);
}

void SetAttributeDef(UcEnt& ent, const AttributeDefInfo& definition)
{
    ent.points = {definition.point};
    ent.numbers = {definition.height, static_cast<double>(definition.justification), definition.rotation};
    ent.text = JoinParts({definition.tag, definition.prompt, definition.defaultValue, definition.style},
                         kEntTextSeparator);
}

void SetInsert(UcEnt& ent, const QString& nameOrPath, const InsertPlacement& placement)
{
    ent.points = {placement.point};
    ent.numbers = {placement.rotation, placement.scale, static_cast<double>(placement.attributeMode),
                   placement.attributeHeight};
    ent.text = nameOrPath;
}

void SetDimension(UcEnt& ent, const DimensionInfo& dimension)
{
    ent.points = {dimension.first, dimension.second, dimension.linePoint};
    ent.numbers = {dimension.scale};
    ent.text = dimension.text + kEntTextSeparator + dimension.style;
}

void SetHatch(UcEnt& ent, const HatchInfo& hatch)
{
    ent.points = hatch.boundary;
    ent.numbers = hatch.bulges;
    ent.text =
        JoinParts({hatch.pattern, FormatDouble(hatch.scale), FormatDouble(hatch.angle)}, kFieldSeparator);
}

void SetTextWidthFactor(UcEnt& ent, double factor)
{
    // Only the count is tested, not the kind. An insert has four numbers too, with its attribute
    // height at index 3, so the caller must pass a text.
    if (Has(ent, 0, kPlacementNumbers))
        ent.numbers[3] = factor;
}

void SetInsertRotation(UcEnt& ent, double rotation)
{
    if (Has(ent, 0, kPlacementNumbers))
        ent.numbers[0] = rotation;
}

void SetDimensionScale(UcEnt& ent, double scale)
{
    // Growing the array lets this work on a dimension without numbers, which had counted as scale
    // 1.
    ent.numbers.SetAtGrow(0, scale);
}

void ResetDimensionText(UcEnt& ent)
{
    const QStringList parts = ent.text.split(kEntTextSeparator);
    // A text record also has two parts with this separator, so without the kind check its content
    // would be replaced. The style in the second part is kept.
    if (ent.kind == EntKind::Dimension && parts.size() == 2)
        ent.text = kMeasuredValueText.toString() + kEntTextSeparator + parts[1];
}

} // namespace kestrane
