#include "model/rb_object.h"

#include "model/project_object.h"
#include "records/ent_list.h"
#include "records/typed_reader.h"

namespace kestrane {

namespace {

constexpr int kHeaderVersion = 1;
constexpr int kItemsPerMemberRef = 3;
const QString kMarkLayer = QStringLiteral("MARK");

template <class T>
void Merge(T& into, const T& value, bool first)
{
    if (first)
        into = value;
    else if (into != value)
        into = T(kMixedValue);
}

template <class T>
void TakeUnlessMixed(T& into, const T& value)
{
    if (value != T(kMixedValue))
        into = value;
}

} // namespace

RbObject::RbObject() = default;
RbObject::~RbObject() = default;

bool RbObject::Refresh(bool, QWidget*)
{
    return true;
}

void RbObject::CopyToEditBuffer(RbObject& buffer, bool first) const
{
    Merge(buffer.kind_, kind_, first);
    Merge(buffer.floorClass_, floorClass_, first);
    Merge(buffer.spare_, spare_, first);
}

void RbObject::ApplyEditBuffer(const RbObject& buffer)
{
    TakeUnlessMixed(kind_, buffer.kind_);
    TakeUnlessMixed(floorClass_, buffer.floorClass_);
    TakeUnlessMixed(spare_, buffer.spare_);
}

std::optional<PointList> RbObject::GetMarkOutline()
{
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
    floorClass_ = floorClass == FloorClass::Lowest ? 0 : static_cast<int>(floorClass);
    return floorClass;
}

void RbObject::WriteHeader(UcTypedBuffer& out) const
{
    out.Write(kHeaderVersion, kind_, floorClass_, spare_, order, group, count, entity_);
}

std::optional<MemberKind> RbObject::PeekKind(const TypedReader& in)
{
    const UcTypedBuffer& buffer = in.GetBuffer();
    const std::optional<int> version = buffer.GetInt(in.GetCursor());
    const std::optional<int> kind = buffer.GetInt(in.GetCursor() + 1);
    if (!version || *version < 1 || *version > kHeaderVersion || !kind || in.GetItemsLeft() < kHeaderItems)
        return std::nullopt;
    return static_cast<MemberKind>(*kind);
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
    const UcArrayTemplate<QoObject*> members = GetMembers();
    out.WriteInt(members.GetCount());
    for (const QoObject* member : members)
        out.Write(member->GetFloor(), member->GetId().low, member->GetId().high);
}

void RbObject::ReadMemberRefs(TypedReader& in)
{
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
    const QoObject* first = GetFirstMember();
    return first ? first->GetFck(steps) : kFckWithoutMembers;
}

void ApplyRbObjectEdit(const RbObject& buffer, std::span<RbObject* const> targets)
{
    if (targets.size() == 1) {
        RbObject& target = *targets.front();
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
    for (RbObject* target : targets)
        target->ApplyEditBuffer(buffer);
}

} // namespace kestrane
