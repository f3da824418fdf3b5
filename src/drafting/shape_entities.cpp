/*
 * Draws a catalogue shape either directly, with the values of a bar as texts, or as a block whose
 * attributes hold those values. AddShapeEntities serves both: the sign of the text height decides
 * between texts and attribute definitions. InsertShapeBlock calls it with the height negated on a
 * maker of its own, stores the result under the shape's code, and gives each reference the names
 * and values of its bar. AddPictureEntities draws the lines beneath the labels in either case.
 */
#include "drafting/shape_entities.h"

#include "cadlink/ent_make.h"
#include "drafting/label_spacing.h"
#include "platform/strings.h"
#include "rebar/dimension_key.h"
#include "rebar/shape_record.h"
#include "settings/drawing/drawing_environment.h"

namespace kestrane {
namespace {

// Colour number 0 makes an entity take the colour of the block reference that holds it.
constexpr int kByBlock = 0;
constexpr int kShapeElementPlain = 7;
/// A line that runs out of the plane of a spatial shape.
constexpr int kShapeElementDepth = 6;
constexpr int kDepthColor = 3;

constexpr double kAttributeHeightFactor = 1.25;
constexpr double kHiddenAttributeHeight = 0.1;
// At which block definitions are drawn.
constexpr double kBlockSize = 1500;
constexpr double kBlockScale = 100;

double GetLabelHeight(int style, double textHeight)
{
    // A style of twice kSizeBase gives the full text height, and kSizeBase itself gives half of
    // it.
    return textHeight * style / ShapeLabel::kSizeBase / 2;
}

/// The keys of the lengths, angles and radii that the bar has.
std::vector<int> GetCarriedKeys(const UcBarGeo& bar)
{
    std::vector<int> keys;
    // Numbers start at 1 within each kind: a bar with two lengths and one angle yields length 1,
    // length 2 and angle 1, in that order.
    for (DimensionKind kind : {DimensionKind::Length, DimensionKind::Angle, DimensionKind::Radius}) {
        for (int n = 1; n <= bar.GetValues(kind).GetCount(); ++n)
            keys.push_back(MakeDimensionKey(kind, n));
    }
    return keys;
}

/// Hidden attributes carry the dimensions that no label shows, so that the block holds the whole bar.
void AddHiddenAttributes(const XShapeCode& shape, QoEntMake& maker, const UcPoint& base, const UcBarGeo& bar,
                         int color)
{
    const std::vector<ShapeLabel>& labels = shape.picture.labels;
    // The sign of an alignment tells whether the text is turned by a right angle, and its absolute
    // value is the justification. The hidden attributes follow the last label, or take 1 when
    // there are no labels.
    const int alignment = labels.empty() ? 1 : labels.back().alignment;
    for (int key : GetCarriedKeys(bar)) {
        // A label's key can be negative, while the carried keys are not, hence the absolute value.
        // Labels of style 0 are not drawn, so their dimensions still need a hidden attribute.
        const bool shown = std::ranges::any_of(labels, [&](const ShapeLabel& label) {
            return label.style != 0 && !label.IsFixedText() && std::abs(label.key) == key;
        });
        if (shown || GetDimension(bar, key) == 0)
            continue;
        const QString name = GetLabelName(key);
        maker.AddAttributeDef({name, name, name, maker.textStyle, base, kHiddenAttributeHeight,
                               std::abs(alignment), alignment < 0 ? kHalfPi : 0},
                              color);
    }
}

} // namespace

void AddPictureEntities(const XShapeCode& shape, UcEntList& list, const UcPoint& base, double scale,
                        bool uncoloured)
{
    const int lineColor = GetDrawingEnvironment().GetEntColor(EntClass::TagShapeLine);
    const auto colorOf = [&](int kind) {
        return uncoloured || kind == kShapeElementAid || kind == kShapeElementPlain ? kByBlock : lineColor;
    };
    const auto place = [&](const UcPoint& point) { return base + point * scale; };
    const auto addPolyline = [&](const ShapePolyline& polyline) {
        PointList points;
        std::ranges::transform(polyline.points, std::back_inserter(points), place);
        // A shape may have no outline; fewer than two points make no polyline.
        if (points.GetCount() > 1)
            list.AddPolylineBulge(points, polyline.bulges, false, colorOf(polyline.kind));
    };

    addPolyline(shape.picture.outline);
    std::ranges::for_each(shape.picture.polylines, addPolyline);
    for (const ShapeLine& line : shape.picture.lines) {
        // The depth kind has its meaning only in the spatial family. In other families such a line
        // is coloured like the rest of the bar.
        const bool depth = line.kind == kShapeElementDepth && shape.GetFamily() == ShapeFamily::Spatial;
        list.AddLine(place(line.start), place(line.end), depth ? kDepthColor : colorOf(line.kind));
    }
    for (const ShapeArc& arc : shape.picture.arcs)
        list.AddArc(place(arc.centre), place(arc.start), place(arc.end), colorOf(arc.kind));
}

QString AddShapeEntities(const XShapeCode& shape, QoEntMake& maker, const UcPoint& base, double size,
                         double textHeight, const UcBarGeo& bar, bool uncoloured)
{
    const double scale = size / kShapePictureHeight;
    maker.SetLayer(EntClass::TagShapeLine);
    AddPictureEntities(shape, maker, base, scale, uncoloured);

    maker.SetLayer(EntClass::TagShapeText);
    // Taken while the label layer is current, because the maker is switched to the dimension text
    // layer before the return.
    const QString labelLayer = maker.current.layer;
    const DrawingEnvironment& environment = GetDrawingEnvironment();
    const int textColor = uncoloured ? kByBlock : environment.GetEntColor(EntClass::TagShapeText);
    const double widthFactor = environment.GetTextWidthFactor(TextUse::TagShape);
    const bool attributes = textHeight < 0;
    // Tells SpreadCoveringTexts where the labels begin, after the entities of the picture.
    const int firstLabel = maker.GetCount();
    for (const ShapeLabel& label : shape.picture.labels) {
        if (label.style == 0)
            continue;
        const UcPoint point = base + label.position * scale;
        // Positions follow the size of the picture, but heights follow the maker's scale. A text
        // height of 2.5 with a style of twice kSizeBase and a scale of 100 gives 250, and an
        // attribute 312.5.
        const double height = GetLabelHeight(label.style, std::abs(textHeight)) * maker.scale;
        const double rotation = label.alignment < 0 ? kHalfPi : 0;
        const int color = label.IsDerived() && !uncoloured ? kDefaultEntColor : textColor;
        UcEnt* text = nullptr;
        // Fixed text does not depend on the bar, so it stays plain text inside a block too.
        if (attributes && !label.IsFixedText()) {
            const QString name = GetLabelName(label.key);
            text =
                maker.AddAttributeDef({name, name, name, maker.textStyle, point,
                                       height * kAttributeHeightFactor, std::abs(label.alignment), rotation},
                                      color);
        } else {
            text = maker.AddText(
                label.IsFixedText() ? label.text : GetLabelValueText(label.key, bar, AngleSign::CadDegree),
                point, height, std::abs(label.alignment), rotation, maker.textStyle, color);
        }
        if (text && widthFactor != 1)
            SetTextWidthFactor(*text, widthFactor);
    }
    if (attributes)
        AddHiddenAttributes(shape, maker, base, bar, textColor);
    else
        SpreadCoveringTexts(maker, firstLabel);
    maker.SetLayer(EntClass::DimensionText);
    return labelLayer;
}

UcEnt* InsertShapeBlock(const XShapeCode& shape, QoEntMake& maker, const UcPoint& point, double size,
                        double textHeight, const UcBarGeo& bar, bool uncoloured)
{
    const QString name = u"Mbq_"_s + shape.GetCodeText();
    const UcEntBlockDef* definition = maker.FindBlockDef(name);
    if (!definition) {
        QoEntMake block(&maker);
        block.SetScaleValue(kBlockScale);
        // The minus sign asks for attribute definitions, so `textHeight` has to be positive here.
        // The definition is found by the shape's code alone: the first call settles its text
        // height and colouring, and later calls bring only their own values.
        AddShapeEntities(shape, block, {}, kBlockSize, -textHeight, bar, uncoloured);
        definition = &maker.AddBlockDef({}, name, block);
    }

    LabelLists lists = shape.GetLabelLists(bar, DerivedLabels::Listed, AngleSign::CadDegree);
    // Adds the dimensions that no label lists, so that the hidden attributes get values as well.
    // Names and values are matched by index and must grow together.
    for (int key : GetCarriedKeys(bar)) {
        if (const QString dimension = GetLabelName(key); !lists.names.contains(dimension)) {
            lists.names.append(dimension);
            lists.values.append(QString::number(GetDimension(bar, key)));
        }
    }
    // The block is drawn 1500 high, so a size of 750 inserts it at 0.5, texts included.
    UcEnt* reference = maker.AddBlockDefReference(
        *definition, {point, 0, size / kBlockSize, AttributeMode::FromDefinitions});
    reference->attributeTags = lists.names;
    reference->attributeValues = lists.values;
    return reference;
}

TagSizes InitTagSizes()
{
    constexpr double kTextSize = 8;
    constexpr double kPictureSize = 24;
    const DrawingEnvironment& environment = GetDrawingEnvironment();
    const double ratio = environment.GetRatio(DrawingOption::TagShapeSize);
    // A ratio of 1.3 gives 130 percent and a picture size of 31, since 31.2 is cut to a whole
    // number. The text size has its own ratio.
    return {kTextSize * environment.GetRatio(DrawingOption::TagShapeTextSize), 100 * ratio,
            static_cast<int>(kPictureSize * ratio)};
}

} // namespace kestrane
