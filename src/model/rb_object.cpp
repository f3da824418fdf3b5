/*
 * Gives rebar objects their shared header, their file form and the link to the members they
 * reinforce. Members are not stored with the object, only references of floor and id. Reading is
 * therefore in two stages: ReadNew leaves the references waiting, and LinkMembers later turns them
 * into pointers through a lookup that the caller supplies. Until then GetFloor and GetFck answer
 * their fixed defaults. Saving a list refreshes each object first and leaves out those that can no
 * longer stand.
 */
#include "model/rb_object.h"

#include "base/mixed_value.h"
#include "base/names.h"
#include "model/member_kinds.h"
#include "model/model_file.h"
#include "model/stored_object.h"
#include "model/object_lists.h"
#include "model/project_object.h"
#include "model/refresh_pass.h"
#include "records/ent_list.h"
#include "records/typed_reader.h"

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

constexpr int kHeaderVersion = 1;
constexpr int kItemsPerMemberRef = 3;
const QString kMarkLayer = QStringLiteral("MARK");

} // namespace

RbObject::RbObject() = default;
RbObject::~RbObject() = default;

RefreshResult RbObject::Refresh()
{
    return {};
}

void RbObject::CopyToEditBuffer(RbObject& buffer, bool first) const
{
    // Only these three fields take part in a group edit; order, group, count and the entity handle
    // stay each object's own.
    MergeMixed(buffer.kind_, kind_, first);
    MergeMixed(buffer.floorClass_, floorClass_, first);
    MergeMixed(buffer.spare_, spare_, first);
}

void RbObject::ApplyEditBuffer(const RbObject& buffer)
{
    TakeUnlessMixed(kind_, buffer.kind_);
    TakeUnlessMixed(floorClass_, buffer.floorClass_);
    TakeUnlessMixed(spare_, buffer.spare_);
}

std::optional<PointList> RbObject::GetMarkOutline()
{
    // The outline is not stored: the object is drawn into a scratch list and the first solid is
    // picked out. A kind that keeps the empty base Draw has no mark outline.
    UcEntList list;
    Draw(list, kMarkLayer);
    for (const UcEnt& entity : list) {
        if (entity.kind == EntKind::Solid)
            return entity.points;
    }
    return std::nullopt;
}

void RbObject::Draw(UcEntList&, const QString&) {}

bool RbObject::OnFloorChanged(int, int)
{
    return true;
}

bool RbObject::BuildMember3D(UcPolyFace&, const QoObject&, double) const
{
    return false;
}

// The entity handle, the members, their references and the identical objects are not touched.
void RbObject::ResetHeader()
{
    kind_ = MemberKind::None;
    floorClass_ = 0;
    spare_ = 0;
    order = 0;
    group = kNoDrawingGroup;
    count = 1;
}

FloorClass RbObject::UpdateFloorClass(int floor)
{
    const BuildingObject* building = GetCurrentBuilding();
    const FloorClass floorClass = building ? building->GetFloorClass(floor) : FloorClass::Ordinary;
    // GetFloorClass can therefore give 0 for a floor whose class was just answered as Lowest; a
    // caller that needs the difference must use the return value.
    floorClass_ = floorClass == FloorClass::Lowest ? 0 : static_cast<int>(floorClass);
    return floorClass;
}

void RbObject::WriteHeader(UcTypedBuffer& out) const
{
    // Eight items, as kHeaderItems counts them, in the order in which ReadHeader takes them back.
    out.Write(kHeaderVersion, kind_, floorClass_, spare_, order, group, count, entity_);
}

void RbObject::WriteWithHeader(UcTypedBuffer& out) const
{
    WriteHeader(out);
    WriteCountedBlock(out, [this](UcTypedBuffer& body) { Write(body, true); });
}

std::unique_ptr<RbObject> RbObject::ReadNew(TypedReader& in, QString* dropped)
{
    std::optional<MemberKind> droppedKind;
    // An object that reads well but refers to no member is refused too. The test looks at the
    // references, as the member list is still empty at this point.
    std::unique_ptr<RbObject> object = ReadStoredObject<RbObject>(
        in, kHeaderVersion, [](MemberKind kind) { return CreateRbObject(kind); },
        [](const RbObject& read) { return !read.GetMemberRefs().IsEmpty(); }, droppedKind);
    if (droppedKind && dropped)
        *dropped = u"%1 배근"_s.arg(GetMemberKindName(*droppedKind));
    return object;
}

void RbObject::ReadHeader(TypedReader& in)
{
    const int version = in.ReadInt();
    if (version < 1 || version > kHeaderVersion)
        in.Fail();
    in.Read(kind_, floorClass_, spare_, order, group, count, entity_);
}

void RbObject::WriteMemberRefs(UcTypedBuffer& out) const
{
    // The references are made from the linked members, not from memberRefs_, so an object written
    // before LinkMembers stores a count of 0. Two members give seven items: the count, then floor
    // and both id halves for each.
    const UcArrayTemplate<QoObject*> members = GetMembers();
    out.WriteInt(members.GetCount());
    for (const QoObject* member : members)
        out.Write(member->GetFloor(), member->GetId().low, member->GetId().high);
}

void RbObject::ReadMemberRefs(TypedReader& in)
{
    // Emptied first, so that a second read replaces the references and does not add to them.
    memberRefs_.RemoveAll();
    const int refs = in.ReadCount(kItemsPerMemberRef);
    for (int i = 0; i < refs; ++i) {
        MemberRef ref;
        in.Read(ref.floor, ref.id.low, ref.id.high);
        memberRefs_.push_back(ref);
    }
}

bool RbObject::LinkMembers(const std::function<QoObject*(const MemberRef&)>& find)
{
    ClearMembers();
    bool all = true;
    for (const MemberRef& ref : memberRefs_) {
        QoObject* member = find(ref);
        // A member that was found but is of the wrong class counts as missing, just like one not
        // found. The loop goes on, so one gap does not cost the object its other members.
        if (member && AddMember(member))
            continue;
        all = false;
    }
    return all;
}

int RbObject::GetFloor(int steps) const
{
    const QoObject* first = GetFirstMember();
    return first ? first->GetFloor(steps) : kFloorWithoutMembers;
}

int RbObject::GetFck(int steps) const
{
    // A first member without a strength of its own passes the question on to the settings, so the
    // default here is for an empty list only.
    const QoObject* first = GetFirstMember();
    return first ? first->GetFck(steps) : kFckWithoutMembers;
}

void WriteRbObjectList(UcTypedBuffer& out, std::span<RbObject* const> objects, QStringList* dropped)
{
    // The count precedes the objects in the stream and is known only after all have been
    // refreshed, hence the two loops.
    std::vector<const RbObject*> kept;
    const RefreshPass pass;
    for (RbObject* object : objects) {
        // An object whose type has gone cannot be written; it is named to the user instead.
        if (object->Refresh())
            kept.push_back(object);
        else if (dropped)
            *dropped << DescribeRbObject(*object);
    }
    out.WriteInt(static_cast<int>(kept.size()));
    for (const RbObject* object : kept)
        object->WriteWithHeader(out);
}

void ApplyRbObjectEdit(const RbObject& buffer, std::span<RbObject* const> targets)
{
    if (targets.size() == 1) {
        RbObject& target = *targets.front();
        // CopyFrom overwrites the handle and the member list along with the rest, so both are
        // taken aside before it and put back after.
        const UcEntId entity = target.GetEntityHandle();
        const UcArrayTemplate<QoObject*> members = target.GetMembers();
        target.CopyFrom(buffer);
        target.SetEntityHandle(entity);
        // The buffer was made from the target, so it keeps the target's members.
        target.ClearMembers();
        for (QoObject* member : members)
            target.AddMember(member);
        return;
    }
    // Fields marked as mixed leave each target's own value in place, and an empty span changes
    // nothing.
    for (RbObject* target : targets)
        target->ApplyEditBuffer(buffer);
}

} // namespace kestrane
