/*
 * Answers what depends on the kind of shape an entity holds: its text, its DXF name and the block
 * it shows. `As` matches the exact type only, so kinds that share a base are asked for one by one.
 */
#include "host/database/entity.h"

namespace drafter {
namespace {

QString DimensionName(Dimension::Form form)
{
    if (form == Dimension::Form::ArcLength)
        return u"ARC_DIMENSION"_s;
    return form == Dimension::Form::JoggedRadius ? u"LARGE_RADIAL_DIMENSION"_s : u"DIMENSION"_s;
}

} // namespace

// An insert holds its attributes as entities, so the comparison is defined here, where `Entity` is
// a complete type.
bool Insert::operator==(const Insert&) const = default;

const Text* Entity::AsAnyText() const
{
    if (const auto* attribute = As<Attribute>())
        return attribute;
    if (const auto* definition = As<AttributeDefinition>())
        return definition;
    return As<Text>();
}

Text* Entity::AsAnyText()
{
    // Casting away const is allowed because this overload runs only on an entity that is not
    // const.
    return const_cast<Text*>(std::as_const(*this).AsAnyText());
}

QString Entity::DxfName() const
{
    // There is no catch-all branch: a new shape will not compile without a name here, unless it
    // derives from a listed one, whose name it then takes.
    return VisitShape(
        Overloaded{[](const Point&) { return u"POINT"_s; }, [](const Line&) { return u"LINE"_s; },
                   [](const Circle&) { return u"CIRCLE"_s; }, [](const Arc&) { return u"ARC"_s; },
                   [](const Ellipse&) { return u"ELLIPSE"_s; },
                   [](const Polyline& p) {
                       return p.form == Polyline::Form::Light ? u"LWPOLYLINE"_s : u"POLYLINE"_s;
                   },
                   [](const PolyFaceMesh&) { return u"POLYLINE"_s; },
                   [](const Spline&) { return u"SPLINE"_s; }, [](const Solid&) { return u"SOLID"_s; },
                   [](const Text&) { return u"TEXT"_s; }, [](const Attribute&) { return u"ATTRIB"_s; },
                   [](const AttributeDefinition&) { return u"ATTDEF"_s; },
                   [](const MText&) { return u"MTEXT"_s; }, [](const Insert&) { return u"INSERT"_s; },
                   [](const Hatch&) { return u"HATCH"_s; },
                   [](const Dimension& dimension) { return DimensionName(dimension.form); },
                   [](const Leader&) { return u"LEADER"_s; },
                   [](const ForeignShape& foreign) { return foreign.dxfName; }},
        shape);
}

QString Entity::ReferencedBlock() const
{
    if (const auto* insert = As<Insert>())
        return insert->block;
    if (const auto* dimension = As<Dimension>())
        return dimension->block;
    // A foreign shape may have no block, and then gives an empty name too.
    const auto* foreign = As<ForeignShape>();
    return foreign ? foreign->block : QString();
}

} // namespace drafter
