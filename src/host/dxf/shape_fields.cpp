/*
 * Lists the group codes of the entities once and lets one `FieldIo` go through them to read or to
 * write, so that the order of the calls is also the order of the groups written. `ShapeOfType`
 * gives an empty shape for a record's type, and `Fields` for a shape then hands it to the overload
 * for what it holds. Where the file and the database put a thing differently, a local value is
 * converted before the call and back after it, and the way back runs in writing too.
 * `IsSeenFromBelow` and `FlipOver` deal with shapes whose normal points down and need no
 * `FieldIo`.
 */
#include "host/dxf/shape_fields.h"

#include <algorithm>
#include <bit>

#include "host/database/dimension.h"
#include "host/database/plan_math.h"
#include "host/database/transform.h"
#include "host/dxf/scanner.h"

namespace drafter::dxf {
namespace {

// The file counts opacity from 0 to 255, the database transparency in percent. 50 percent is
// written as 50 * 255 / 100 = 127 with the alpha bit, 0x0200007F; reading gives (12700 + 127) /
// 255 = 50, and 100 - 50 is 50 again.
void Transparency(FieldIo& io, std::int16_t& percent)
{
    constexpr int kByBlockValue = 0x01000000;
    constexpr int kAlphaValue = 0x02000000;
    constexpr int kOpaque = 255;
    // A negative percent other than `kTransparencyByBlock` becomes 0, which has neither bit and so
    // comes back as by layer. A percent above 100 is cut to 100, since the opacity would otherwise
    // be negative and spoil the upper bits.
    int value = percent == kTransparencyByBlock ? kByBlockValue
                : percent < 0                   ? 0
                              : kAlphaValue | (100 - std::min<int>(percent, 100)) * kOpaque / 100;
    io.Optional(440, value);
    // The half of 255 that is added rounds to the nearest percent. This makes up for the division
    // in writing, which rounds down, so that a whole percent survives the way out and back.
    if (value & kAlphaValue)
        percent = static_cast<std::int16_t>(100 - ((value & kOpaque) * 100 + kOpaque / 2) / kOpaque);
    else
        percent = value & kByBlockValue ? kTransparencyByBlock : kTransparencyByLayer;
}

void Fields(FieldIo& io, Point& point)
{
    io.Subclass("AcDbPoint");
    io.Field(10, point.position);
}

void Fields(FieldIo& io, Line& line)
{
    io.Subclass("AcDbLine");
    io.Field(10, line.start);
    io.Field(11, line.end);
}

void Fields(FieldIo& io, Circle& circle)
{
    io.Subclass("AcDbCircle");
    io.Field(10, circle.center);
    io.Field(40, circle.radius);
}

void Fields(FieldIo& io, Arc& arc)
{
    io.Subclass("AcDbCircle");
    io.Field(10, arc.center);
    io.Field(40, arc.radius);
    io.Subclass("AcDbArc");
    io.Angle(50, arc.startAngle);
    io.Angle(51, arc.endAngle);
}

void Fields(FieldIo& io, Ellipse& ellipse)
{
    // The file wants the longer axis to be the major one.
    if (!io.Reads() && ellipse.ratio > 1) {
        // The old minor axis becomes the major one, so a ratio of 2 turns into 0.5. Parameters
        // count from the major axis, which has moved on by a quarter turn, so both ends go back by
        // as much and the curve stays where it was. The shape passed in is itself changed.
        ellipse = {ellipse.center, MinorAxis(ellipse), 1 / ellipse.ratio,
                   ellipse.startParameter - kQuarterTurn, ellipse.endParameter - kQuarterTurn};
    }
    io.Subclass("AcDbEllipse");
    io.Field(10, ellipse.center);
    io.Field(11, ellipse.majorAxis);
    io.Field(40, ellipse.ratio);
    io.Field(41, ellipse.startParameter);
    io.Field(42, ellipse.endParameter);
}

// Reads or writes one vertex, beginning at its group 10. `LightPolyline` calls it for each item.
void LightVertex(FieldIo& io, Vertex& vertex)
{
    constexpr int kIdentifier = 91;
    io.PlanPoint(10, vertex.point);
    // In reading, widths and bulge may come in whatever order, and may be missing; the first code
    // that is not of the vertex ends it. Groups 30 and 91 go into `unused`, so that they do not
    // end the vertex before a bulge that follows them.
    for (int next = io.CodeAhead(0); next == 30 || next == kIdentifier || (next >= 40 && next <= 42);
         next = io.CodeAhead(0)) {
        double unused = 0;
        io.Field(next, next == 40   ? vertex.startWidth
                       : next == 41 ? vertex.endWidth
                       : next == 42 ? vertex.bulge
                                    : unused);
    }
    if (io.Reads())
        return;
    // The two widths are written as a pair, even when one of them is 0.
    if (vertex.startWidth != 0 || vertex.endWidth != 0) {
        io.Field(40, vertex.startWidth);
        io.Field(41, vertex.endWidth);
    }
    io.Optional(42, vertex.bulge);
}

// The file has one elevation for the whole polyline, the database a z for each vertex. The first
// vertex gives the elevation that is written, and an empty polyline gives 0.
void LightPolyline(FieldIo& io, Polyline& polyline)
{
    double elevation = polyline.vertices.empty() ? 0 : polyline.vertices.front().point.z;
    io.Subclass("AcDbPolyline");
    io.Derived(90, polyline.vertices.size());
    io.Bits(kFlags, polyline.flags, {{kClosedPolyline, polyline.closed}});
    io.Optional(43, polyline.constantWidth);
    io.Optional(38, elevation);
    // Other fields may stand between the vertices.
    do {
        // Writing goes through this once. Reading repeats it, because `Items` may stop at a
        // foreign field with vertices still to come after it; the loop ends when no further group
        // 10 is found.
        io.InSequenceFrom(10);
        if (io.Reads() && io.CodeAhead(0) == kAtEnd)
            break;
        io.Items(polyline.vertices, 10, [&](Vertex& vertex) { LightVertex(io, vertex); });
    } while (io.Reads());
    for (std::size_t i = 0; i < polyline.vertices.size(); ++i) {
        Vertex vertex = polyline.vertices[i];
        // Bits are compared, not numbers: -0.0 and 0.0 count as different, and a NaN counts as
        // equal to itself, so a vertex is set just when its z would really change. In writing,
        // too, all vertices take the elevation of the first.
        if (std::bit_cast<std::uint64_t>(vertex.point.z) != std::bit_cast<std::uint64_t>(elevation)) {
            vertex.point.z = elevation;
            polyline.vertices.Set(i, vertex);
        }
    }
}

void Fields(FieldIo& io, Spline& spline)
{
    // This must come before the counts in 72 and 73, which are taken from the sizes of these
    // lists. The points and knots are removed from the shape itself, not just from what is
    // written.
    if (spline.fitOnly) {
        spline.controlPoints.clear();
        spline.knots.clear();
    }
    io.Subclass("AcDbSpline");
    io.Field(kFlags, spline.flags);
    io.Field(71, spline.degree);
    io.Derived(72, spline.knots.size());
    io.Derived(73, spline.controlPoints.size());
    io.Derived(74, spline.fitPoints.size());
    io.Optional(12, spline.startTangent);
    io.Optional(13, spline.endTangent);
    io.Repeated(40, spline.knots);
    io.Repeated(41, spline.weights);
    io.Repeated(10, spline.controlPoints);
    io.Repeated(11, spline.fitPoints);
}

// The corners have the codes 10 to 13, in the order that they are held.
void Fields(FieldIo& io, Solid& solid)
{
    io.Subclass("AcDbTrace");
    for (int i = 0; i < 3; ++i)
        io.Field(10 + i, solid.corners[i]);
    // A triangle may come without a fourth corner. The third is put there first, so that it stands
    // when group 13 is missing and is replaced when there is one.
    if (io.Reads())
        solid.corners[3] = solid.corners[2];
    io.Field(13, solid.corners[3]);
}

// The part that texts, attributes and their definitions have in common, up to the horizontal
// alignment.
void TextLine(FieldIo& io, Text& text)
{
    // Takes the bits of 71 that have no field of their own; they are not kept.
    int otherFlags = 0;
    io.Subclass("AcDbText");
    io.Field(10, text.position);
    io.Field(40, text.height);
    io.Field(1, text.text);
    io.OptionalAngle(50, text.rotation);
    io.Optional(41, text.widthFactor, 1.0);
    io.OptionalAngle(51, text.oblique);
    io.Optional(7, text.style, kStandardStyle);
    // The group is written only when a bit is set, but looked for in each text that is read.
    if (io.Reads() || text.backward || text.upsideDown)
        io.Bits(71, otherFlags, {{2, text.backward}, {4, text.upsideDown}});
    io.Choice(72, text.horizontal, HorizontalAlignment::Fit);
}

/// The alignment point comes before the vertical alignment, on which its default depends.
void AlignedText(FieldIo& io, Text& text, std::string_view subclass, int verticalCode, auto ownFields)
{
    // A function and not a value, because it is asked again at the end, when reading has filled in
    // both alignments.
    const auto isAligned = [&] {
        return text.horizontal != HorizontalAlignment::Left || text.vertical != VerticalAlignment::Baseline;
    };
    TextLine(io, text);
    // In reading, a NaN stands for a group 11 that has not been found. The origin would not do, as
    // it is also a point that a file can give.
    UcPoint point = io.Reads() ? UcPoint(NAN, 0) : text.alignmentPoint;
    if (io.Reads() || isAligned() || point != UcPoint())
        io.Field(11, point);
    // `ownFields` has to run after this marker and before the vertical alignment, since the groups
    // of an attribute belong to its own subclass.
    io.Subclass(subclass);
    ownFields();
    io.Choice(verticalCode, text.vertical, VerticalAlignment::Top);
    // Without a group 11, an aligned text takes its position as the alignment point, and one at
    // the left of the baseline takes the origin. In writing the point is no NaN of ours and goes
    // back as it was.
    text.alignmentPoint = !std::isnan(point.x) ? point : isAligned() ? text.position : UcPoint();
}

void Fields(FieldIo& io, Text& text)
{
    // The marker "AcDbText" comes twice in a TEXT, the second time before the vertical alignment.
    AlignedText(io, text, "AcDbText", 73, [] {});
}

void AttributeFields(FieldIo& io, Attribute& attribute)
{
    io.Field(kName, attribute.tag);
    io.Field(kFlags, attribute.flags);
    io.Optional(73, attribute.fieldLength);
}

void Fields(FieldIo& io, Attribute& attribute)
{
    // The vertical alignment is in 74 here and not in 73 as in a TEXT, because 73 holds the
    // attribute's field length.
    AlignedText(io, attribute, "AcDbAttribute", 74, [&] { AttributeFields(io, attribute); });
}

void Fields(FieldIo& io, AttributeDefinition& definition)
{
    AlignedText(io, definition, "AcDbAttributeDefinition", 74, [&] {
        io.Field(3, definition.prompt);
        AttributeFields(io, definition);
    });
}

void Fields(FieldIo& io, MText& text)
{
    // A turned text is written with its direction in group 11, one that is not turned without it.
    // The zero vector stands for no direction.
    UcPoint direction = text.rotation != 0 ? Direction(text.rotation) : UcPoint();
    io.Subclass("AcDbMText");
    io.Field(10, text.position);
    io.Field(40, text.height);
    io.Field(41, text.width);
    io.Field(71, text.attachment);
    io.LongText(1, 3, text.text);
    io.Optional(7, text.style, kStandardStyle);
    io.Optional(11, direction);
    io.Optional(44, text.lineSpacing, 1.0);
    // A direction wins over an angle: group 50 is looked at only when 11 gave nothing.
    if (direction != UcPoint())
        text.rotation = AngleOf(direction);
    else
        io.OptionalAngle(50, text.rotation);
    // Keeps the attachment among the nine places: a 0 in the file becomes 1, a 12 becomes 9.
    text.attachment = std::clamp(text.attachment, 1, 9);
}

void Fields(FieldIo& io, Insert& insert)
{
    // Worked out from the list in writing. The value that is read goes nowhere, so the attributes
    // have to be found by whoever reads the records after the INSERT.
    bool attributesFollow = !insert.attributes.empty();
    // An array of inserts may be read under this marker, but is written as a plain block reference
    // with its columns and rows.
    if (io.Reads())
        io.Subclass("AcDbMInsertBlock");
    io.Subclass("AcDbBlockReference");
    io.Optional(66, attributesFollow);
    io.Field(kName, insert.block);
    io.Field(10, insert.position);
    io.Optional(41, insert.scale.x, 1.0);
    io.Optional(42, insert.scale.y, 1.0);
    io.Optional(43, insert.scale.z, 1.0);
    io.OptionalAngle(50, insert.rotation);
    io.Optional(70, insert.columns, 1);
    io.Optional(71, insert.rows, 1);
    io.Optional(44, insert.columnSpacing);
    io.Optional(45, insert.rowSpacing);
}

// Which points a form of dimension has in the file, and under which subclass. The table below is
// indexed by the number of the form, so its rows must stay in the order of the enumerators.
struct DimensionLayout {
    std::string_view subclass;
    bool hasEnds;
    bool hasVertex;
};
/// By `Dimension::Form`.
constexpr DimensionLayout kDimensionLayouts[] = {
    {"AcDbAlignedDimension", true, false},     {"AcDbAlignedDimension", true, false},
    {"AcDb2LineAngularDimension", true, true}, {"AcDbDiametricDimension", false, true},
    {"AcDbRadialDimension", false, true},      {"AcDb3PointAngularDimension", true, true},
    {"AcDbOrdinateDimension", true, false},    {"AcDbArcDimension", true, true},
    {"AcDbRadialDimensionLarge", true, true},
};

/// The forms with a record type of their own keep the file's number among their flags.
void DimensionType(FieldIo& io, Dimension& dimension)
{
    constexpr int kFormBits = 15;
    constexpr int kOwnsBlock = 32;
    // Asked before the group is read, so it rests on the form that `ShapeOfType` gave. An arc
    // length or jogged radius therefore keeps its form whatever the number says.
    const bool numbered = dimension.form <= Dimension::Form::Ordinate;
    int type =
        io.Reads() ? 0 : dimension.flags | kOwnsBlock | (numbered ? static_cast<int>(dimension.form) : 0);
    // For a numbered form, 165 is 128 + 32 + 5: the form is 5 and the flags are 128, the 32 being
    // added again in writing. A number above that of `Ordinate` is cut to it, which also keeps the
    // index into `kDimensionLayouts` in range.
    io.Field(kFlags, type);
    if (numbered)
        dimension.form = static_cast<Dimension::Form>(
            std::min(type & kFormBits, static_cast<int>(Dimension::Form::Ordinate)));
    dimension.flags = type & ~kOwnsBlock & (numbered ? ~kFormBits : ~0);
}

void Fields(FieldIo& io, Dimension& dimension)
{
    io.Subclass("AcDbDimension");
    io.Optional(kName, dimension.block);
    io.Field(10, dimension.linePoint);
    io.Field(11, dimension.textPoint);
    // Must stand before the measurement and the layout, as both depend on the form that is read
    // here.
    DimensionType(io, dimension);
    // Written for the user of the file; a measurement that is read ends in this local value and is
    // dropped.
    if (double measurement = Measurement(dimension); IsLinear(dimension))
        io.Field(42, measurement);
    io.Optional(1, dimension.text);
    io.Field(3, dimension.style);

    const DimensionLayout& layout = kDimensionLayouts[static_cast<int>(dimension.form)];
    io.Subclass(layout.subclass);
    if (layout.hasEnds) {
        io.Field(13, dimension.first);
        io.Field(14, dimension.second);
    }
    if (layout.hasVertex)
        io.Field(15, dimension.vertexPoint);
    if (dimension.form == Dimension::Form::Angular)
        io.Field(16, dimension.arcPoint);
    // The angle belongs to the aligned subclass, so it comes before the marker of the rotated one,
    // which has no groups of its own here.
    if (dimension.form == Dimension::Form::Rotated) {
        io.OptionalAngle(50, dimension.rotation);
        io.Subclass("AcDbRotatedDimension");
    }
}

void Fields(FieldIo& io, Leader& leader)
{
    io.Subclass("AcDbLeader");
    io.Field(3, leader.style);
    io.Field(71, leader.hasArrow);
    io.Field(72, leader.curved);
    io.Derived(76, leader.vertices.size());
    io.Repeated(10, leader.vertices);
}

// Takes from a record of unknown type only what is needed here; other groups are left to be kept
// as they are.
void Fields(FieldIo& io, ForeignShape& foreign)
{
    // R12 has no subclass markers, but we write a version that needs them.
    constexpr std::pair<QStringView, std::string_view> kOldTypes[] = {{u"3DFACE", "AcDbFace"},
                                                                      {u"TRACE", "AcDbTrace"},
                                                                      {u"SHAPE", "AcDbShape"},
                                                                      {u"VIEWPORT", "AcDbViewport"}};
    for (const auto& [type, subclass] : kOldTypes) {
        if (foreign.dxfName == type)
            io.Subclass(subclass);
    }
    if (foreign.dxfName != u"ACAD_TABLE")
        return;
    io.Subclass("AcDbBlockReference");
    io.Field(kName, foreign.block);
    io.Field(10, foreign.position);
    io.Subclass("AcDbTable");
    QString x;
    QString y;
    // The direction is only looked at and not taken.
    io.Glance(11, x);
    io.Glance(21, y);
    foreign.rotation = AngleOf({x.toDouble(), y.toDouble()});
}

} // namespace

// Gives a copy of an entry, so the table is never changed. Names are compared exactly; a type that
// is not listed becomes a `ForeignShape` under its own name. The forms set here for the special
// dimensions matter later, as `DimensionType` does not replace them.
Shape ShapeOfType(std::string_view type)
{
    static const std::pair<std::string_view, Shape> kShapes[] = {
        {"LINE", Line()},
        {"TEXT", Text()},
        {"LWPOLYLINE", Polyline()},
        {"CIRCLE", Circle()},
        {"ARC", Arc()},
        {"INSERT", Insert()},
        {"ATTRIB", Boxed<Attribute>()},
        {"ATTDEF", Boxed<AttributeDefinition>()},
        {"POINT", Point()},
        {"ELLIPSE", Ellipse()},
        {"POLYLINE", Polyline{.form = Polyline::Form::Plane}},
        {"SPLINE", Spline()},
        {"SOLID", Solid()},
        {"MTEXT", MText()},
        {"HATCH", Hatch()},
        {"LEADER", Leader()},
        {"DIMENSION", Dimension()},
        {"ARC_DIMENSION", Dimension{.form = Dimension::Form::ArcLength}},
        {"LARGE_RADIAL_DIMENSION", Dimension{.form = Dimension::Form::JoggedRadius}},
    };
    for (const auto& [known, shape] : kShapes) {
        if (known == type)
            return shape;
    }
    return ForeignShape{FromAscii(type)};
}

void Fields(FieldIo& io, Properties& properties)
{
    // The file's flag says the opposite of ours, so it is turned round on the way in and out.
    bool invisible = !properties.visible;
    io.Field(8, properties.layer);
    io.Optional(6, properties.linetype, kByLayer);
    io.Optional(62, properties.color, kColorByLayer);
    io.Optional(420, properties.trueColor, kNoTrueColor);
    io.Optional(370, properties.lineweight, kLineweightByLayer);
    io.Optional(48, properties.linetypeScale, 1.0);
    io.Optional(60, invisible);
    Transparency(io, properties.transparency);
    properties.visible = !invisible;
}

void Fields(FieldIo& io, Shape& shape)
{
    // A polyline is handled as an LWPOLYLINE and a polyface mesh has no fields here. Each other
    // kind needs its own overload of `Fields`, or this does not compile.
    VisitShape(Overloaded{[&](Polyline& polyline) { LightPolyline(io, polyline); }, [](PolyFaceMesh&) {},
                          [&](auto& held) { Fields(io, held); }},
               shape);
}

// The kept groups must be in place before this is asked. No 230 means a normal that points up, and
// so does "-0.0" or "1E-16": both have a minus, but neither is below 0.
bool IsSeenFromBelow(const FileData& file)
{
    const Tag* z = FindTag(file.Kept(), 230);
    // Only a text with a minus can be a negative number, and nearly every normal points up.
    return z && z->Text().contains(u'-') && z->Text().toDouble() < 0;
}

void FlipOver(Shape& shape)
{
    // With the turning reversed, the arc from 0 to a quarter turn runs from three quarters to a
    // full turn. A second call gives the old parameters back.
    if (auto* box = std::get_if<Boxed<Ellipse>>(&shape)) {
        Ellipse* ellipse = box->get();
        // Its points are world coordinates already; only its sense of turning is reversed.
        ellipse->startParameter =
            kFullTurn - std::exchange(ellipse->endParameter, kFullTurn - ellipse->startParameter);
        return;
    }
    // `Transform` wants an entity, so the shape is moved into one and moved back at the end, also
    // when nothing was done to it. Leaving in between would lose the shape.
    Entity entity{std::move(shape)};
    const auto* polyline = entity.As<Polyline>();
    auto* insert = entity.As<Insert>();
    if (entity.As<Circle>() || entity.As<Arc>() || entity.As<Solid>() || entity.As<Hatch>() ||
        entity.AsAnyText() || insert || (polyline && polyline->form <= Polyline::Form::Plane)) {
        // Attributes have a normal of their own.
        std::vector<Entity> attributes =
            insert ? std::exchange(insert->attributes, {}) : std::vector<Entity>();
        UcMatrix flip;

        // Negates x and z, so (1, 2, 3) becomes (-1, 2, -3). These are the axes that DXF's
        // arbitrary axis rule gives for a normal of (0, 0, -1). Done twice it changes nothing, so
        // the same matrix serves both ways.
        flip.m[0] = flip.m[10] = -1;
        Transform(entity, flip);
        if (insert)
            insert->attributes = std::move(attributes);
    }
    shape = std::move(entity.shape);
}

} // namespace drafter::dxf
