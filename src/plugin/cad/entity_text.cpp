#include "plugin/cad/entity_text.h"

#include "geometry/angles.h"
#include "host/database/plan_math.h"
#include "host/database/text_layout.h"
#include "plugin/cad/entity_geometry.h"

namespace kestrane {
namespace {

using drafter::Entity;
using drafter::HorizontalAlignment;
using drafter::VerticalAlignment;

constexpr int kKeypadColumns = 3;
constexpr int kKeypadCenter = 5;

std::optional<drafter::Text> FindShownText(const Entity& entity)
{
    if (const auto* definition = entity.As<drafter::AttributeDefinition>())
        return drafter::ShownText(*definition);
    const drafter::Text* text = entity.AsAnyText();
    return text ? std::optional(*text) : std::nullopt;
}

bool RunsBetweenPoints(const drafter::Text& text)
{
    return text.horizontal == HorizontalAlignment::Aligned || text.horizontal == HorizontalAlignment::Fit;
}

int GetJustification(const drafter::Text& text)
{
    if (text.horizontal == HorizontalAlignment::Middle)
        return kKeypadCenter;
    if (RunsBetweenPoints(text))
        return 1;
    const int row = text.vertical == VerticalAlignment::Top      ? 2
                    : text.vertical == VerticalAlignment::Middle ? 1
                                                                 : 0;
    return row * kKeypadColumns + static_cast<int>(text.horizontal) + 1;
}

/// A text that runs between two points lies along them, whatever angle the drawing stores with it.
double GetShownRotation(const drafter::Text& text)
{
    const UcPoint start = drafter::Flat(text.position);
    const UcPoint end = drafter::Flat(text.alignmentPoint);
    return RunsBetweenPoints(text) && start != end ? GetAngle(start, end) : text.rotation;
}

UcPoint GetReferencePoint(const drafter::Text& text)
{
    const bool isPlain =
        text.horizontal == HorizontalAlignment::Left && text.vertical == VerticalAlignment::Baseline;
    return isPlain || RunsBetweenPoints(text) ? text.position : text.alignmentPoint;
}

PointList GetJustifiedBox(const TextData& text, const QString& measured)
{
    const UcPoint direction = drafter::Direction(text.rotation);
    const UcPoint along = direction * drafter::TextWidth(measured, text.height, text.widthFactor);
    const UcPoint up = drafter::Perpendicular(direction) * text.height;
    const int column = (text.justification - 1) % kKeypadColumns;
    const int row = (text.justification - 1) / kKeypadColumns;
    const UcPoint start = drafter::Flat(text.point) - along * (column / 2.0) - up * (row / 2.0);
    return {start, start + along, start + along + up, start + up};
}

} // namespace

std::optional<TextData> GetTextData(const Entity& entity)
{
    const std::optional<drafter::Text> text = FindShownText(entity);
    if (!text)
        return std::nullopt;
    return TextData{text->text,
                    RoundPoint(GetReferencePoint(*text)),
                    text->height,
                    text->style,
                    GetShownRotation(*text),
                    text->widthFactor,
                    GetJustification(*text)};
}

std::optional<TextData> GetMTextData(const Entity& entity)
{
    const auto* text = entity.As<drafter::MText>();
    if (!text)
        return std::nullopt;
    return TextData{CleanFormattedText(text->text), text->position, text->height, text->style,
                    text->rotation};
}

std::optional<TextData> GetTextOrMText(const Entity& entity)
{
    return entity.AsAnyText() ? GetTextData(entity) : GetMTextData(entity);
}

QString CleanFormattedText(QString text)
{
    text.remove(u'{').remove(u'}');
    for (int pass = 0; pass < 2; ++pass)
        text = text.mid(text.indexOf(u';') + 1);
    return text;
}

PointList TextOutline(const Entity& entity)
{
    const std::optional<TextData> text = GetTextData(entity);
    if (!text)
        return {};
    PointList outline = GetJustifiedBox(*text, QString(text->text).replace(u' ', u'-'));
    outline.Add(outline.GetFirst());
    return outline;
}

PointList GetTextBox(const Entity& entity)
{
    if (const std::optional<drafter::Text> text = FindShownText(entity)) {
        PointList box;
        std::ranges::transform(drafter::LayOutText(*text).Corners(), std::back_inserter(box), drafter::Flat);
        return box;
    }
    const std::optional<TextData> text = GetMTextData(entity);
    return text ? GetJustifiedBox(*text, text->text) : PointList();
}

PointList GetMTextBox(const Entity& entity)
{
    const auto* text = entity.As<drafter::MText>();
    const std::vector<drafter::Text> lines =
        text ? drafter::LayOutMText(*text) : std::vector<drafter::Text>();
    return lines.size() == 1 ? TextOutline({lines.front()}) : PointList();
}

} // namespace kestrane
