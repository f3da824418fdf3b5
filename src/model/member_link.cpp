/*
 * Stores a member's id, name and optional floor in an entity's extended data, and reads them back.
 * The kind is not in the record itself but in its key, so an entity can hold one link for each
 * kind. Reading either asks for one known kind or searches the keys for the first usable link.
 */
#include "model/member_link.h"

#include "model/qo_object.h"
#include "records/ent.h"
#include "records/typed_reader.h"

namespace kestrane {

namespace {

constexpr QStringView kKeyPrefix = u"Qo";

std::optional<MemberLink> ParseLink(const UcTypedBuffer& data, MemberKind kind)
{
    TypedReader in(data);
    MemberLink link{.kind = kind};
    // The items must be read in the order in which WriteMemberXData writes them. Floor and
    // building come as a pair or not at all; a record without them leaves both 0.
    in.Read(link.id.low, link.id.high, link.name);
    if (in.GetItemsLeft() >= 2)
        in.Read(link.floor, link.buildingId);
    if (!in.IsOk())
        return std::nullopt;
    return link;
}

} // namespace

QString GetMemberLinkKey(MemberKind kind)
{
    return kKeyPrefix.toString() + QString::number(static_cast<int>(kind));
}

void WriteMemberXData(UcEnt& entity, const MemberLink& link)
{
    UcTypedBuffer data;
    data.Write(link.id.low, link.id.high, link.name);
    if (link.floor != 0)
        data.Write(link.floor, link.buildingId);
    entity.SetXData(kXDataApplication.toString(), GetMemberLinkKey(link.kind), data);
}

std::optional<MemberLink> ReadMemberXDataRecord(const UcEnt& entity, MemberKind kind)
{
    const std::optional<UcTypedBuffer> data = entity.GetXData(kXDataApplication, GetMemberLinkKey(kind));
    return data ? ParseLink(*data, kind) : std::nullopt;
}

MemberKind ReadMemberXData(const UcEnt& entity, MemberLink* link)
{
    for (const QString& key : entity.GetXDataKeys(kXDataApplication)) {
        if (!key.startsWith(kKeyPrefix))
            continue;
        bool isNumber = false;
        // "Qo3" gives 3, while "Qo", "Qo0" and "Qo3a" are passed over.
        const int code = key.mid(kKeyPrefix.size()).toInt(&isNumber);
        if (!isNumber || code <= 0)
            continue;
        const auto kind = static_cast<MemberKind>(code);
        // A damaged record does not end the search; the next key is tried.
        if (std::optional<MemberLink> found = ReadMemberXDataRecord(entity, kind)) {
            if (link)
                *link = *found;
            return kind;
        }
    }
    return MemberKind::None;
}

MemberKind ReadMemberLink(QoObject& member, const UcEnt& entity)
{
    MemberLink link;
    const MemberKind kind = ReadMemberXData(entity, &link);
    if (kind == MemberKind::None)
        return kind;
    member.SetId(link.id);
    member.SetName(link.name);
    // A link without a floor leaves the member's own floor unchanged.
    if (link.floor != 0)
        member.SetFloor(link.floor);
    return kind;
}

} // namespace kestrane
