/*
 * Converts ids between the host's ObjectId and the main program's UcEntId, and entity kinds to and
 * from DXF names. The list conversions apply the single ones in order. Both GetEntKind overloads
 * read a DXF name and pass it to EntKindFromName, which shares one table with EntKindName.
 */
#include "plugin/cad/ids.h"

namespace kestrane {
namespace {

/// By kind; a mesh has no name of its own.
constexpr std::array<QStringView, 23> kKindNames = {
    u"",       u"POINT",   u"LINE",  u"ARC",   u"CIRCLE",  u"POLYLINE", u"LWPOLYLINE", u"SPLINE",
    u"TEXT",   u"INSERT",  u"HATCH", u"GROUP", u"3DSOLID", u"SOLID",    u"DIMENSION",  u"MTEXT",
    u"ATTDEF", u"ELLIPSE", u"IMAGE", u"MLINE", u"LEADER",  u"",         u"OLE2FRAME"};

} // namespace

UcEntId ToEntId(ObjectId id)
{
    return id == ObjectId::Null ? UcEntId() : UcEntId(static_cast<std::int64_t>(id));
}

ObjectId ToObjectId(UcEntId id)
{
    return id.IsNone() ? ObjectId::Null : ObjectId{id.handle};
}

UcArrayTemplate<UcEntId> ToEntIds(IdSpan ids)
{
    UcArrayTemplate<UcEntId> converted;
    std::ranges::transform(ids, std::back_inserter(converted), ToEntId);
    return converted;
}

ObjectIds ToObjectIds(std::span<const UcEntId> ids)
{
    ObjectIds converted;
    std::ranges::transform(ids, std::back_inserter(converted), ToObjectId);
    return converted;
}

ObjectId ResolveId(const Database& db, UcEntId id)
{
    // Here "none" means the last entity, whereas ToObjectId alone would make it null.
    return id.IsNone() ? db.LastEntity() : ToObjectId(id);
}

QString EntKindName(EntKind kind)
{
    // The unsigned cast turns a negative kind into a huge index, so one check against the size
    // covers both ends.
    const auto index = static_cast<std::size_t>(kind);
    return index < kKindNames.size() ? kKindNames[index].toString() : QString();
}

EntKind EntKindFromName(QStringView name)
{
    const auto found = std::ranges::find(kKindNames, name);
    // The table has empty slots for kinds without a name; an empty name would be found there, so
    // it is refused.
    if (name.isEmpty() || found == kKindNames.end())
        return EntKind::Any;
    // The place in the table is the kind's value, so the entries must keep their order: HATCH at
    // index 10 gives kind 10.
    return static_cast<EntKind>(found - kKindNames.begin());
}

EntKind GetEntKind(const Database& db, ObjectId id)
{
    return EntKindFromName(db.DxfName(id));
}

EntKind GetEntKind(const drafter::Entity& entity)
{
    return EntKindFromName(entity.DxfName());
}

QString GetHandleText(const Database& db, ObjectId id)
{
    return db.IsLive(id) ? drafter::HandleText(db.HandleOf(id)) : QString();
}

ObjectId HandleToEntity(const Database& db, QStringView handleText)
{
    return db.IdOf(drafter::ParseHandle(handleText));
}

} // namespace kestrane
