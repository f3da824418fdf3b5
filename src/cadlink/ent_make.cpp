/*
 * Adds texts and dimensions to the list it inherits, turning sizes on the sheet into drawing sizes
 * by the scale it keeps. SetPaperScale sets the state that the rest read: the paper, the scale and
 * the ratio from the first dimension style's text height to the paper's. AddAlignedDim ends in the
 * AddDimension that applies the current style and scale. AddDimWithText hands extra lines to
 * AddDimTexts, which reads the finished record back to find where its line runs.
 */
#include "cadlink/ent_make.h"

#include "base/number_format.h"
#include "base/text.h"
#include "settings/drawing/drawing_environment.h"

#include <QScopedValueRollback>

namespace kestrane {
namespace {

constexpr double kUsualDimDistance = 15;
constexpr int kBoldRingCorners = 16;
constexpr double kBoldRingWidth = 0.1;

// In text heights.
constexpr double kDimTextGap = 0.25;
constexpr double kDimLinePitch = 1.25;

enum class Anchor { Start, Middle, End };

struct DimTextLayout {
    DimTextPlace place;
    DimTextPlace opposite;
    Anchor anchor;
    int justification;
    double gap;
};

// Each place names an opposite that names it back and shares its anchor, so a text moved across
// the line stays at the same end. The first row also serves codes without a row, so it must stay
// first.
constexpr DimTextLayout kDimTextLayouts[] = {
    {DimTextPlace::Below, DimTextPlace::Above, Anchor::Middle, 8, 0.25},
    {DimTextPlace::Above, DimTextPlace::Below, Anchor::Middle, 2, 0.5},
    {DimTextPlace::AboveAfter, DimTextPlace::BelowAfter, Anchor::End, 1, 0.5},
    {DimTextPlace::AboveBefore, DimTextPlace::BelowBefore, Anchor::Start, 3, 0.5},
    {DimTextPlace::BelowAfter, DimTextPlace::AboveAfter, Anchor::End, 7, 0.25},
    {DimTextPlace::BelowBefore, DimTextPlace::AboveBefore, Anchor::Start, 9, 0.25},
};

/// Other codes are laid out like the first row, and are their own opposite.
DimTextLayout GetLayout(DimTextPlace place)
{
    const auto found = std::ranges::find(kDimTextLayouts, place, &DimTextLayout::place);
    DimTextLayout layout = found == std::end(kDimTextLayouts) ? kDimTextLayouts[0] : *found;
    if (layout.place != place)
        layout.opposite = place;
    return layout;
}

// Moves both measured points by the vector from their line to `linePoint`. With points (0, 0) and
// (100, 0) and a line point (100, 30), the result runs from (0, 30) to (100, 30).
LineSegment GetDimensionLine(const DimensionInfo& dimension)
{
    const UcPoint shift =
        dimension.linePoint - ProjectPointOnLine(dimension.linePoint, dimension.first, dimension.second);
    return {dimension.first + shift, dimension.second + shift};
}

UcPoint GetAnchorPoint(const LineSegment& line, Anchor anchor, double overhang)
{
    if (anchor == Anchor::Middle)
        return GetMidPoint(line.start, line.end);
    const LineSegment extended = ExtendSegment(line.start, line.end, overhang);
    return anchor == Anchor::Start ? extended.start : extended.end;
}

} // namespace

QoEntMake::QoEntMake(const QoEntMake* other)
{
    if (other)
        CopySettings(*other);
}

void QoEntMake::SetPaperScale(PaperSize newPaper, double newScale)
{
    const DrawingEnvironment& environment = GetDrawingEnvironment();
    paper = newPaper == PaperSize::TitleSheet ? environment.GetTitleSheet() : newPaper;
    scale = newScale;
    // GetPaperTextSize reads `paper`, so this must follow its assignment. A paper text size of 3
    // and a style height of 2.5 give 1.2; without dimension styles the ratio stays as it was, and
    // GetTextSize does not use it.
    if (!environment.dimStyles.IsEmpty())
        textSizeRatio = GetPaperTextSize() / environment.dimStyles[0].textHeight;
    SetLayer(EntClass::DimensionText, 0, 0);
}

double QoEntMake::SetScaleFromTextHeight(double height)
{
    // The text size does not depend on the scale: a height of 300 with a size of 3 gives 100.
    scale = height / GetTextSize();
    return GetTextSize();
}

void QoEntMake::SetLayer(EntClass entClass, int textStyleNumber, int dimStyleNumber)
{
    const DrawingEnvironment& environment = GetDrawingEnvironment();
    // A class without a layer name leaves the current layer, but the colour is replaced in either
    // case.
    if (const QString layer = environment.GetEntLayerName(entClass); !layer.isEmpty())
        current.layer = layer;
    current.color = environment.GetEntColor(entClass);
    if (environment.textStyles.IsValidIndex(textStyleNumber))
        textStyle = environment.textStyles[textStyleNumber].name;
    if (environment.dimStyles.IsValidIndex(dimStyleNumber))
        dimStyle = environment.dimStyles[dimStyleNumber].name;
}

double QoEntMake::GetPaperExtent(PaperSide side, std::optional<double> factor) const
{
    const PaperDimensions size = GetPaperDimensions(paper);
    return (side == PaperSide::Width ? size.width : size.height) * factor.value_or(scale);
}

double QoEntMake::GetPaperTextSize() const
{
    return GetDrawingEnvironment().GetTagTextSize(paper);
}

double QoEntMake::GetTextSize() const
{
    const QoDimStyleList& styles = GetDrawingEnvironment().dimStyles;
    return styles.IsEmpty() ? GetPaperTextSize() : textSizeRatio * styles[0].textHeight;
}

UcEnt* QoEntMake::AddText(const QString& text, const UcPoint& point, double paperHeight, int justification,
                          double rotation)
{
    return AddText(text, point, paperHeight * scale, justification, rotation, textStyle);
}

UcEnt* QoEntMake::AddEncircledText(const QString& text, const UcPoint& point, double paperHeight,
                                   double factor, int justification, double rotation)
{
    UcEnt* record = AddText(text, point, paperHeight, justification, rotation);
    const double height = paperHeight * scale;
    const double radius = height * std::abs(factor);
    if (factor > 0) {
        AddCircle(point, radius);
    } else {
        AddPolyline(MakeRegularPolygon(point, kBoldRingCorners, radius, 0, PolygonSize::InnerRadius), true,
                    kCurrentColor, height * kBoldRingWidth);
    }
    return record;
}

UcEnt* QoEntMake::AddDimension(const UcPoint& first, const UcPoint& second, const UcPoint& linePoint,
                               const QString& text)
{
    UcEnt* dimension = AddDimension(first, second, linePoint, text, dimStyle);
    // The factor brings the style's text height to GetTextHeight: 2.5 with a ratio of 1.2 and a
    // scale of 100 gives 2.5 * 120 = 300.
    SetDimensionScale(*dimension, textSizeRatio * scale);
    return dimension;
}

UcEnt* QoEntMake::AddAlignedDim(const UcPoint& a, const UcPoint& b, double offset,
                                std::optional<double> distance, const QString& text)
{
    if (IsSamePoint(a, b))
        return nullptr;
    const auto [first, second] = OffsetSegment(a, b, offset);
    // The line lies a quarter turn left of the direction from `a` to `b`, so swapping the points
    // puts it on the other side. A given distance is in drawing units; only the default is
    // multiplied by the scale, to 1500 at 100.
    const UcPoint linePoint =
        GetPolarPoint(second, GetAngle(a, b) + kHalfPi, distance.value_or(kUsualDimDistance * scale));
    return AddDimension(first, second, linePoint, text);
}

UcEnt* QoEntMake::AddDimWithText(const UcPoint& a, const UcPoint& b, DimOrder order, double offset,
                                 std::optional<double> distance, QString text, DimTextPlace place,
                                 double divisor)
{
    // A length of 3000 over a divisor of 2 reads 1500. A divisor of 1 leaves the text empty, and 0
    // is kept out of the division.
    if (text.isEmpty() && divisor != 1 && divisor != 0)
        text = FormatDouble(GetDistance(a, b) / divisor);
    const QString firstLine = GetStringPart(text, 0, u'\n', TextSide::Before);
    const QString extra = GetStringPart(text, 0, u'\n', TextSide::After);
    UcEnt* dimension = order == DimOrder::Forward ? AddAlignedDim(a, b, offset, distance, firstLine)
                                                  : AddAlignedDim(b, a, offset, distance, firstLine);
    if (dimension && !extra.isEmpty()) {
        // SetLayer selects dimension style 1 here, and the rollback brings the former one back for
        // later dimensions. The text style and colour it sets stay in force.
        const QScopedValueRollback keptStyle(dimStyle);
        SetLayer(EntClass::None, 0, 1);
        AddDimTexts(*dimension, extra, GetLayout(place).opposite);
    }
    return dimension;
}

void QoEntMake::AddDimTexts(const UcEnt& dimension, const QString& text, DimTextPlace place,
                            double lineOffset, double sizeFactor)
{
    const std::optional<DimensionInfo> info = ReadDimension(dimension);
    if (!info)
        return;
    LineSegment line = GetDimensionLine(*info);
    // The swap comes before the angle and the anchor are taken, so before, after, above and below
    // follow the way the text runs.
    if (textDirection == TextDirection::Turned ||
        (textDirection == TextDirection::Readable && IsAngleReadReversed(GetAngle(line.start, line.end))))
        std::swap(line.start, line.end);

    const DimTextLayout layout = GetLayout(place);
    const double paperHeight = GetTextSize() * sizeFactor;
    const double height = paperHeight * scale;
    const double angle = GetAngle(line.start, line.end);
    const bool above = std::abs(static_cast<int>(place)) >= static_cast<int>(DirectionCode::UpLeft);
    const double away = angle + (above ? kHalfPi : -kHalfPi);

    // With a height of 300 and no line offset, a text above starts 0.75 heights or 225 off the
    // line, and the next one 375 further out, at 600.
    UcPoint point = GetPolarPoint(GetAnchorPoint(line, layout.anchor, height / 2), away,
                                  (lineOffset + layout.gap + kDimTextGap) * height);
    for (const QString& textLine : SplitString(text, u'\n', true)) {
        // This overload multiplies by the scale, so it takes the paper height and not `height`.
        AddText(textLine, point, paperHeight, layout.justification, angle);
        point = GetPolarPoint(point, away, kDimLinePitch * height);
    }
}

} // namespace kestrane
