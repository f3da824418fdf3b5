/*
 * Measures dimensions, works out the style that applies to them, and draws the linear ones as
 * entities for a block. `EffectiveDimStyle` lays the overrides from an entity's extended data over
 * a copy of its named style, and `DrawDimension` takes such a style to a `DimensionPainter`. The
 * painter fixes the two ends of the dimension line first, then places the label, because the line
 * has to leave room for it. Lengths from the style pass through `Scaled`, flags and colours
 * through `Whole`.
 */
#include "host/database/dimension.h"

#include <algorithm>

#include "host/database/database.h"
#include "host/database/plan_math.h"
#include "host/database/text_layout.h"

namespace drafter {
namespace {

// Overrides lie in extended data as "DSTYLE", "{", pairs of a variable's code and its value, "}".
const QString kOverrideApplication = u"ACAD"_s;
const Tag kOverrideMark{kXString, u"DSTYLE"_s};
const QString kMeasurementMark = u"<>"_s;
const SymbolName kDefinitionPointLayer = u"Defpoints";
constexpr int kMiddleCenter = 5;
constexpr int kSuppressTrailingZeros = 8;
constexpr int kMostDecimals = 8;

/// The index of the first pair and that of the closing brace; both at the end without overrides.
std::pair<std::size_t, std::size_t> OverrideRun(const Tags& data)
{
    // The 2 skips the mark and the opening brace; the minimum brings a missing mark, where the
    // search ends at the size, back into range. For mark, brace, key, value, brace the result is
    // {2, 4}.
    const std::size_t first =
        std::min<std::size_t>(std::ranges::find(data, kOverrideMark) - data.begin() + 2, data.size());
    std::size_t last = first;
    // A pair counts only when a value follows its key, so callers may read the element after each
    // key in the run without a check of their own.
    while (last + 1 < data.size() && data[last].code == kXShort)
        last += 2;
    return {first, last};
}

double Scaled(const DimStyle& style, DimVariable variable)
{
    // A scale of zero or less counts as 1, so it cannot collapse or mirror the picture.
    const double scale = style.Get(DimVariable::Scale);
    return style.Get(variable) * (scale > 0 ? scale : 1);
}

int Whole(const DimStyle& style, DimVariable variable)
{
    return static_cast<int>(Tag{0, style.Get(variable)}.Integer());
}

// By-block values let the piece take its look from the dimension or reference that shows it. A
// colour set in the style replaces the by-block one and then no longer follows the owner.
Entity ByBlock(Shape shape, int color = kColorByBlock)
{
    Entity entity{std::move(shape)};
    entity.properties.color = color;
    entity.properties.linetype = kByBlock;
    entity.properties.lineweight = kLineweightByBlock;
    return entity;
}

Polyline Dot(double diameter)
{
    // Two half circles of radius diameter / 4, drawn diameter / 2 wide, fill the disc. For
    // diameter 1 the centre line runs at 0.25 and the band covers 0 to 0.5 from the centre.
    return {.vertices = {{{-diameter / 4, 0}, 1}, {{diameter / 4, 0}, 1}},
            .closed = true,
            .constantWidth = diameter / 2};
}

/// Of size 1, with the tip at the origin and pointing along x.
std::optional<std::vector<Shape>> BuiltInArrow(const QString& name)
{
    const Line tail{{-0.5, 0}, {-1, 0}};
    const Line shaft{{0, 0}, {-1, 0}};
    const Line slash{{-0.5, -0.5}, {0.5, 0.5}};
    // `half` is how far each barb stands off the axis at `length` behind the tip: 0.5 and 0.5 give
    // 45 degrees on either side, 90 in all.
    const auto open = [&](double length, double half) {
        return std::vector<Shape>{Line{{-length, half}, {}}, Line{{}, {-length, -half}}, shaft};
    };
    const std::pair<QStringView, std::vector<Shape>> arrows[] = {
        {u"_DOT", {Dot(1), tail}},
        {u"_DOTSMALL", {Dot(0.25)}},
        {u"_DOTBLANK", {Circle{{}, 0.5}, tail}},
        {u"_SMALL", {Circle{{}, 0.25}}},
        {u"_ORIGIN", {Circle{{}, 0.5}, shaft}},
        {u"_OBLIQUE", {slash}},
        {u"_ARCHTICK", {Polyline{.vertices = {{slash.start}, {slash.end}}, .constantWidth = 0.15}}},
        {u"_OPEN", open(1, 1.0 / 6)},
        {u"_OPEN30", open(1, std::tan(kHalfTurn / 12))},
        {u"_OPEN90", open(0.5, 0.5)},
        {u"_NONE", {}},
    };
    // The match is exact, so the name must come in capitals with its underscore. An empty list is
    // a known arrow that draws nothing, whereas no value means an unknown name.
    for (const auto& [known, shapes] : arrows) {
        if (known == name)
            return shapes;
    }
    return std::nullopt;
}

QString Label(const Dimension& dimension, const DimStyle& style)
{
    double value = Measurement(dimension) * std::abs(style.Get(DimVariable::LengthFactor));
    // Rounds to the nearest multiple of the unit: 12.37 with a unit of 0.25 is 49.48 units, so 49,
    // which gives 12.25.
    if (const double unit = style.Get(DimVariable::Rounding); unit > 0)
        value = std::round(value / unit) * unit;
    QString number =
        QString::number(value, 'f', std::clamp(Whole(style, DimVariable::Decimals), 0, kMostDecimals));
    if (Whole(style, DimVariable::ZeroSuppression) & kSuppressTrailingZeros) {
        // "12.500" becomes "12.5" and "3.00" becomes "3". The test for a point ends the loop once
        // it is gone, so "100" keeps its zeros.
        while (number.contains(u'.') && (number.endsWith(u'0') || number.endsWith(u'.')))
            number.chop(1);
    }
    // A postfix with the mark is a pattern around the number; without it, the postfix is simply
    // appended.
    number = style.postfix.contains(kMeasurementMark)
                 ? QString(style.postfix).replace(kMeasurementMark, number)
                 : number + style.postfix;
    // The dimension's own text replaces the whole label, and shows the number only where it has
    // the mark. A text of blanks thus gives a blank label, which the painter leaves out.
    return dimension.text.isEmpty() ? number : QString(dimension.text).replace(kMeasurementMark, number);
}

UcPoint LineDirection(const Dimension& dimension)
{
    return Direction(dimension.form == Dimension::Form::Rotated
                         ? dimension.rotation
                         : AngleOf(dimension.second - dimension.first));
}

/// Two extension lines, the dimension line in two, two arrows, the label and three definition points.
constexpr std::size_t kMostPieces = 10;

/// Draws the parts of one linear dimension.
class DimensionPainter {
public:
    DimensionPainter(Dimension& dimension, const DimStyle& style)
        : dimension_(dimension), style_(style), along_(LineDirection(dimension)),
          start_(Foot(dimension.first)), end_(Foot(dimension.second))
    {
        // Makes `along_` run from start to end, so that positions on the line are distances from 0
        // to its length. The feet stay right, since `Foot` uses the direction twice and its sign
        // cancels out.
        if (along_.Dot(end_ - start_) < 0)
            along_ = -along_;
        pieces_.reserve(kMostPieces);
    }

    std::vector<Entity> Draw()
    {
        // The end foot lies on the same dimension line, so later calls of `Foot` give the same
        // results. The caller's dimension is changed here.
        dimension_.linePoint = end_;
        AddExtension(dimension_.first, start_, DimVariable::SuppressFirstExtension);
        AddExtension(dimension_.second, end_, DimVariable::SuppressSecondExtension);
        const MText label = PlaceLabel();
        AddDimensionLine(label);
        // Both arrows point outwards, away from the middle of the line.
        pieces_.push_back(DrawArrow(style_, start_, AngleOf(-along_)));
        pieces_.push_back(DrawArrow(style_, end_, AngleOf(along_)));
        if (!label.text.trimmed().isEmpty())
            pieces_.push_back(ByBlock(label, Whole(style_, DimVariable::TextColor)));
        for (const UcPoint& point : {dimension_.first, dimension_.second, end_})
            pieces_.emplace_back(ByBlock(Point{point})).properties.layer = kDefinitionPointLayer;
        // Gives the pieces away, so a painter draws once.
        return std::move(pieces_);
    }

private:
    UcPoint Foot(const UcPoint& point) const
    {
        // Projects the point onto the dimension line: with the line through (0, 5) along x, the
        // point (3, 0) has its foot at (3, 5).
        return dimension_.linePoint + along_ * along_.Dot(point - dimension_.linePoint);
    }

    void AddExtension(const UcPoint& origin, const UcPoint& foot, DimVariable suppress)
    {
        // Points from the measured point to the dimension line. If the two coincide there is no
        // direction, and no extension line is drawn. From (0, 0) to a foot at (0, 10), an offset
        // of 0.6 and an overshoot of 1.2 give a line from (0, 0.6) to (0, 11.2).
        UcPoint outward = Flat(foot - origin);
        if (Whole(style_, suppress) || outward.Normalize() < kestrane::kSamePointTolerance)
            return;
        const Line line{origin + outward * Scaled(style_, DimVariable::ExtensionOffset),
                        foot + outward * Scaled(style_, DimVariable::ExtensionBeyond)};
        pieces_.push_back(ByBlock(line, Whole(style_, DimVariable::ExtensionColor)));
    }

    double Gap() const { return std::abs(Scaled(style_, DimVariable::TextGap)); }

    MText PlaceLabel()
    {
        constexpr double kNearlyUpright = 1e-6;
        // Keeps text from reading leftwards, and makes upright text read upwards: (-1, 0) turns
        // into (1, 0) and (0, -1) into (0, 1). The tolerance stops a tiny error in x from turning
        // the text on an upright line over.
        const bool reversed = along_.x < -kNearlyUpright || (along_.x < kNearlyUpright && along_.y < 0);
        const UcPoint reading = reversed ? -along_ : along_;
        MText label;
        label.text = Label(dimension_, style_);
        label.height = Scaled(style_, DimVariable::TextHeight);
        label.style = style_.textStyle;
        label.attachment = kMiddleCenter;
        label.rotation = Whole(style_, DimVariable::TextInsideHorizontal) ? 0 : AngleOf(reading);
        // Without a place of its own the text starts at the middle of the line, which makes it
        // subject to the lift below.
        if (!(dimension_.flags & Dimension::kTextPlaced))
            dimension_.textPoint = (start_ + end_) / 2;
        // The lift is the gap plus half the height because the label hangs by its middle: height
        // 2.5 and gap 0.6 raise it by 1.85.
        label.position = dimension_.textPoint;
        // A text that was put on the line still stands above it when the style says so.
        if (Whole(style_, DimVariable::TextAbove) && Flat(Foot(label.position)) == Flat(label.position))
            label.position += Perpendicular(reading) * (Gap() + label.height / 2);
        // A text placed by hand keeps its unlifted point, so that drawing again lifts it from the
        // same spot and does not push it further out each time.
        if (!(dimension_.flags & Dimension::kTextPlaced))
            dimension_.textPoint = label.position;
        return label;
    }

    void AddDimensionLine(const MText& label)
    {
        const double length = PlanLength(end_ - start_);
        // Takes distances from `start_`. An empty or reversed stretch adds nothing, which is how a
        // half that the label covers disappears.
        const auto add = [&](double from, double to) {
            if (from < to)
                pieces_.push_back(ByBlock(Line{start_ + along_ * from, start_ + along_ * to},
                                          Whole(style_, DimVariable::LineColor)));
        };
        // A label that is blank, or whose middle is at least half its height off the line, leaves
        // the line in one piece. This includes a label lifted above it.
        if (label.text.trimmed().isEmpty() ||
            std::abs(Cross(along_, label.position - start_)) >= label.height / 2)
            return add(0, length);
        const UcPoint reading = Direction(label.rotation);
        // Half the extent of the label's box along the line, plus the gap. A label 10 wide and 2.5
        // high with gap 1 needs 6 when it runs along the line and 2.25 when it stands across it.
        const double room = Gap() + (TextWidth(label.text, label.height) * std::abs(along_.Dot(reading)) +
                                     label.height * std::abs(Cross(along_, reading))) /
                                        2;
        const double middle = along_.Dot(label.position - start_);
        // The clamps handle a label near or beyond an end. With length 100 and room 6, a middle at
        // 50 gives 0 to 44 and 56 to 100; a middle at 120 gives the whole line and nothing after
        // it.
        add(0, std::min(middle - room, length));
        add(std::max(middle + room, 0.0), length);
    }

    Dimension& dimension_;
    const DimStyle& style_;
    // Must be declared before the two feet: members are initialised in this order, and `Foot`
    // already reads the direction.
    UcPoint along_;
    UcPoint start_;
    UcPoint end_;
    std::vector<Entity> pieces_;
};

/// The angle between two rays (period 2π) or lines (period π), in the sector that holds `inside`.
double SectorAngle(const UcPoint& a, const UcPoint& b, const UcPoint& inside, double period)
{
    // In degrees, with rays at 0 and 90, a point at 45 gives 90 and one at 180 gives 270. For
    // lines the period folds opposite directions together, so lines at 0 and 60 with a point at
    // 100 give 120.
    const double between = std::fmod(WrapAngle(AngleOf(b) - AngleOf(a)), period);
    return std::fmod(WrapAngle(AngleOf(inside) - AngleOf(a)), period) <= between ? between : period - between;
}

} // namespace

double Measurement(const Dimension& d)
{
    constexpr int kOrdinateAlongX = 64;
    const auto cornerAngle = [&] {
        return SectorAngle(d.first - d.vertexPoint, d.second - d.vertexPoint, d.linePoint - d.vertexPoint,
                           kFullTurn);
    };
    switch (d.form) {
    case Dimension::Form::Rotated:
        // Only the part of the distance that lies along the dimension line counts, whichever way
        // the points are ordered.
        return std::abs(Direction(d.rotation).Dot(d.second - d.first));
    case Dimension::Form::Aligned:
        return PlanLength(d.second - d.first);
    case Dimension::Form::Diameter:
    case Dimension::Form::Radius:
        return PlanLength(d.vertexPoint - d.linePoint);
    case Dimension::Form::JoggedRadius:
        return PlanLength(d.first - d.linePoint);
    case Dimension::Form::Ordinate:
        return std::abs(d.flags & kOrdinateAlongX ? d.first.x - d.linePoint.x : d.first.y - d.linePoint.y);
    case Dimension::Form::ThreePointAngular:
        return cornerAngle();
    case Dimension::Form::ArcLength:
        // Angle times radius: a quarter turn at radius 10 gives about 15.7.
        return cornerAngle() * PlanLength(d.first - d.vertexPoint);
    case Dimension::Form::Angular:
        break;
    }
    // An angular dimension is given by two lines, one through `first` and `second`, the other
    // through `vertexPoint` and `linePoint`; their crossing has to be computed.
    const UcPoint a = d.second - d.first;
    const UcPoint b = d.linePoint - d.vertexPoint;
    // Parallel lines, or a line of no length, have no crossing; this also keeps the division below
    // from dividing by zero.
    if (Cross(a, b) == 0)
        return 0;
    // For a line from (0, 0) to (1, 0) and one from (4, -2) to (4, 0), the factor is 8 / 2 = 4 and
    // the vertex (4, 0).
    const UcPoint vertex = d.first + a * (Cross(d.vertexPoint - d.first, b) / Cross(a, b));
    return SectorAngle(a, b, d.arcPoint - vertex, kHalfTurn);
}

DimStyle EffectiveDimStyle(const Entity& entity, const Database& database)
{
    const auto* dimension = entity.As<Dimension>();
    const auto* leader = entity.As<Leader>();
    const DimStyle* named = database.DimStyles().Find(dimension ? dimension->style
                                                      : leader  ? leader->style
                                                                : SymbolName());
    // Works on a copy, so overrides never reach the table's style. An unknown name falls back on
    // `kStandardStyle`, which the table must hold because the result is dereferenced at once.
    DimStyle style = named ? *named : *database.DimStyles().Find(kStandardStyle);
    const Tags data = entity.XData(kOverrideApplication);
    const auto [first, last] = OverrideRun(data);
    for (std::size_t i = first; i < last; i += 2)
        SetTag(style.variables, {static_cast<int>(data[i].Integer()), data[i + 1].value});
    return style;
}

void OverrideDimVariable(Entity& entity, DimVariable variable, double value)
{
    Tags data = entity.XData(kOverrideApplication);
    // The empty run is appended, so other data that the application keeps on the entity stays as
    // it was.
    if (std::ranges::find(data, kOverrideMark) == data.end())
        data.insert(data.end(), {kOverrideMark, {kXBrace, u"{"_s}, {kXBrace, u"}"_s}});
    // A fresh style serves as a converter: `Set` chooses the code and value type for the variable,
    // and the tag is read back from it.
    DimStyle typed;
    typed.Set(variable, value);
    Tag setting = typed.variables.front();
    // Must be taken before the next step overwrites the code with that of the value.
    const Tag key{kXShort, std::int64_t{setting.code}};
    setting.code = std::holds_alternative<double>(setting.value) ? kXReal : kXShort;

    auto [place, last] = OverrideRun(data);
    // Steps by whole pairs, so a value that happens to equal the key is not taken for it.
    while (place < last && data[place] != key)
        place += 2;
    // If the key was not found, `place` has reached the closing brace, and the new pair goes in
    // just before it.
    if (place < last)
        data[place + 1] = setting;
    else
        data.insert(data.begin() + place, {key, setting});
    entity.SetXData(kOverrideApplication, data);
}

bool IsLinear(const Dimension& dimension)
{
    return dimension.form == Dimension::Form::Aligned || dimension.form == Dimension::Form::Rotated;
}

std::vector<Entity> DrawDimension(Dimension& dimension, const DimStyle& style)
{
    // Meant for forms that `IsLinear` accepts; `LineDirection` treats every form but rotated as
    // aligned.
    return DimensionPainter(dimension, style).Draw();
}

Entity DrawArrow(const DimStyle& style, const UcPoint& tip, double angle)
{
    const int color = Whole(style, DimVariable::LineColor);
    // A tick size above zero wins over the arrow block. The stroke crosses the line at 45 degrees:
    // at angle 0 a tick of 2 runs from (-2, -2) to (2, 2) around the tip.
    if (const double tick = Scaled(style, DimVariable::TickSize); tick > 0) {
        const UcPoint half = (Direction(angle) + Perpendicular(Direction(angle))) * tick;
        return ByBlock(Line{tip - half, tip + half}, color);
    }
    const double size = Scaled(style, DimVariable::ArrowSize);
    // Arrow blocks are drawn at size 1 with the tip at the origin, so the arrow size is used
    // directly as the scale.
    if (!style.arrowBlock.isEmpty() && size > 0) {
        Insert insert;
        insert.block = style.arrowBlock;
        insert.position = tip;
        insert.scale = {size, size, size};
        insert.rotation = angle;
        return ByBlock(insert, color);
    }
    // A filled triangle, three times as long as it is wide; the tip is given twice because a solid
    // has four corners.
    const UcPoint back = tip - Direction(angle) * size;
    const UcPoint half = Perpendicular(Direction(angle)) * (size / 6);
    return ByBlock(Solid{{back + half, back - half, tip, tip}}, color);
}

QString ProvideArrowBlock(Database& database, const QString& arrow)
{
    // "Dot", "_dot" and "_DOT" all lead to "_DOT".
    const QString builtIn = arrow.startsWith(u'_') ? arrow.toUpper() : u'_' + arrow.toUpper();
    const auto shapes = BuiltInArrow(builtIn);
    // An existing block is reused under its stored name. A name that is not built in is looked up
    // just as it was given.
    if (const Block* block = database.Blocks().Find(shapes ? builtIn : arrow))
        return block->name;
    if (!shapes)
        return {};
    std::vector<Entity> entities;
    for (const Shape& shape : *shapes)
        entities.push_back(ByBlock(shape));
    return database.AddBlock(builtIn, {}, std::move(entities));
}

} // namespace drafter
