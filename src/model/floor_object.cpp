/*
 * Owns a floor's members and the rebar objects that point at them, and keeps both with the pour
 * areas in one file. Code that deletes members drops the rebar objects holding them first, so that
 * no pointer is left dangling. An index by id runs beside the member list and serves to link rebar
 * objects after a read. LoadFile has Read fill a scratch floor and swaps the content in only on
 * success. Read must take the items in the order in which Write puts them.
 */
#include "model/floor_object.h"

#include "base/names.h"
#include "model/building_object.h"
#include "model/member_kinds.h"
#include "model/model_file.h"
#include "model/model_services.h"
#include "model/refresh_pass.h"
#include "records/typed_reader.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

/// The tag, the version and the floor's number come first.
constexpr int kFirstContentItem = 3;

} // namespace

FloorObject::FloorObject(BuildingObject* building, int number) : building_(building), number_(number) {}

FloorObject::~FloorObject()
{
    // Rebar objects point at members: they go first.
    rbObjects_.clear();
    members_.clear();
}

MemberList FloorObject::GetMembers() const
{
    MemberList list;
    for (const auto& member : members_)
        list.push_back(member.get());
    return list;
}

// Appends to `out` without clearing it; the answer counts only what this call added.
int FloorObject::GetMembersOfKind(MemberList& out, MemberKind kind) const
{
    int found = 0;
    for (const auto& member : members_) {
        if (member->GetKind() == kind) {
            out.push_back(member.get());
            ++found;
        }
    }
    return found;
}

QoObject* FloorObject::AddMember(std::unique_ptr<QoObject> member)
{
    member->SetFloor(number_);
    QoObject* added = member.get();
    members_.push_back(std::move(member));
    IndexMember(added);
    return added;
}

void FloorObject::IndexMember(QoObject* member)
{
    // If two members share an id, the index holds the one added last, though both stay in the
    // list.
    byId_.insert_or_assign(member->GetId(), member);
}

QoObject* FloorObject::FindMember(MemberId id) const
{
    const auto found = byId_.find(id);
    return found == byId_.end() ? nullptr : found->second;
}

std::unique_ptr<QoObject> FloorObject::TakeMember(QoObject* member)
{
    const auto found = std::ranges::find_if(members_, [member](const auto& m) { return m.get() == member; });
    if (found == members_.end())
        return nullptr;
    // Done while the member still exists: an object that holds it would keep a dangling pointer
    // once the caller lets the member go.
    RemoveRbObjectsOf(member);
    std::unique_ptr<QoObject> taken = std::move(*found);
    members_.erase(found);
    // Another member with the same id may have taken the index entry, which then has to stay.
    if (const auto indexed = byId_.find(taken->GetId()); indexed != byId_.end() && indexed->second == member)
        byId_.erase(indexed);
    changed = true;
    return taken;
}

void FloorObject::RemoveMember(QoObject* member)
{
    TakeMember(member);
}

void FloorObject::DeleteMemberKinds(std::span<const MemberKind> kinds)
{
    if (std::ranges::find(kinds, MemberKind::Any) != kinds.end()) {
        rbObjects_.clear();
        members_.clear();
        byId_.clear();
        changed = true;
        return;
    }
    for (const MemberKind kind : kinds) {
        // Collected first, since RemoveMember erases from the list that would otherwise be walked.
        MemberList ofKind;
        GetMembersOfKind(ofKind, kind);
        for (QoObject* member : ofKind)
            RemoveMember(member);
    }
}

RbObjectList FloorObject::GetRbObjects() const
{
    RbObjectList list;
    for (const auto& object : rbObjects_)
        list.push_back(object.get());
    return list;
}

RbObject* FloorObject::AddRbObject(std::unique_ptr<RbObject> object)
{
    RbObject* added = object.get();
    rbObjects_.push_back(std::move(object));
    changed = true;
    return added;
}

RbObject* FloorObject::AddRbObjectFor(QoObject* member)
{
    std::unique_ptr<RbObject> object = CreateRbObject(member->GetKind());
    if (!object || !object->AddMember(member))
        return nullptr;
    return AddRbObject(std::move(object));
}

RbObject* FloorObject::FindRbObject(const QoObject* member) const
{
    for (const auto& object : rbObjects_) {
        if (object->ContainsMember(member))
            return object.get();
    }
    return nullptr;
}

RbObject* FloorObject::FindRbObjectByMemberId(MemberId id) const
{
    for (const auto& object : rbObjects_) {
        if (object->ContainsMemberId(id))
            return object.get();
    }
    return nullptr;
}

// Where two objects hold one member, the first in the floor's order wins, as in FindRbObject. The
// pointers hold only until members or rebar objects are removed.
std::unordered_map<const QoObject*, RbObject*> FloorObject::IndexRbObjectsByMember() const
{
    std::unordered_map<const QoObject*, RbObject*> index;
    for (const auto& object : rbObjects_) {
        for (const QoObject* member : object->GetMembers())
            index.try_emplace(member, object.get());
    }
    return index;
}

std::unique_ptr<RbObject> FloorObject::TakeRbObject(RbObject* object)
{
    const auto found = std::ranges::find_if(rbObjects_, [object](const auto& o) { return o.get() == object; });
    if (found == rbObjects_.end())
        return nullptr;
    std::unique_ptr<RbObject> taken = std::move(*found);
    rbObjects_.erase(found);
    changed = true;
    return taken;
}

void FloorObject::RemoveRbObject(RbObject* object)
{
    TakeRbObject(object);
}

void FloorObject::RemoveRbObjectsOf(const QoObject* member)
{
    // An object that holds several members goes as a whole, even if its other members stay.
    const auto removed = std::erase_if(rbObjects_, [member](const auto& o) { return o->ContainsMember(member); });
    if (removed > 0)
        changed = true;
}

void FloorObject::ClearRebarObjects()
{
    if (!rbObjects_.empty())
        changed = true;
    rbObjects_.clear();
}

// Objects that fail stay on the floor; only their names are answered.
QStringList FloorObject::RefreshRebarObjects()
{
    QStringList failed;
    // Lives until the method returns, so one pass spans the refresh of all the objects.
    const RefreshPass pass;
    for (const auto& object : rbObjects_) {
        if (!object->Refresh())
            failed << DescribeRbObject(*object);
    }
    return failed;
}

bool FloorObject::IsConsistent() const
{
    // A floor without rebar objects passes the second test, but one without members fails the
    // first.
    return !members_.empty() &&
           std::ranges::all_of(rbObjects_, [](const auto& o) { return o->GetMemberCount() > 0; });
}

QString FloorObject::GetDbfPath() const
{
    return building_ ? building_->GetFloorFilePath(number_) : QString();
}

void FloorObject::Write(UcTypedBuffer& out, QStringList* dropped) const
{
    out.WriteString(kFileTag);
    out.Write(kFileVersion, number_);
    out.WriteInt(GetMemberCount());
    for (const auto& member : members_)
        member->WriteWithHeader(out);
    WriteRbObjectList(out, GetRbObjects(), dropped);
    pourAreas.Write(out);
}

FileResult FloorObject::Save()
{
    return SaveTo(GetDbfPath());
}

FileResult FloorObject::SaveTo(const QString& path)
{
    UcTypedBuffer out;
    FileResult result{.path = path};
    Write(out, &result.dropped);
    result.status = WriteModelFile(path, out) ? FileStatus::Ok : FileStatus::WriteFailed;
    // A copy written to another path leaves `changed` as it was, since the floor's own file has
    // not been updated.
    if (result.IsOk() && path == GetDbfPath()) {
        changed = false;
        GetModelServices().AfterFloorSaved(*this);
    }
    return result;
}

bool FloorObject::SaveWithNotice()
{
    const FileResult result = Save();
    if (!result.IsOk() || !result.dropped.isEmpty())
        GetModelServices().ReportFileResult(result);
    return result.IsOk();
}

FileResult FloorObject::CheckFile(const QString& path)
{
    // With no building, members of other floors cannot be looked up, so an object linked to them
    // may show among the dropped although the status is Ok.
    FloorObject scratch(nullptr, 0);
    return scratch.LoadFile(path);
}

FileResult FloorObject::LoadFile(const QString& path)
{
    UcTypedBuffer buffer;
    FileResult result = ReadModelFile(path, buffer);
    if (!result.IsOk())
        return result;
    // It gets the same building and number, so references to other floors resolve as they would
    // here. After the swap it holds the old content and deletes it on return, so earlier pointers
    // to members become invalid.
    FloorObject scratch(building_, number_);
    FileResult read = scratch.Read(buffer);
    read.path = path;
    if (read.IsOk()) {
        Swap(scratch);
        changed = false;
    }
    return read;
}

FileResult FloorObject::Read(const UcTypedBuffer& buffer)
{
    FileResult result{.status = CheckFileHeader(buffer, kFileTag, kFileVersion)};
    if (!result.IsOk())
        return result;
    TypedReader in(buffer, kFirstContentItem);
    const int memberCount = in.ReadCount(QoObject::kHeaderItems + 1);
    for (int i = 0; i < memberCount && in.IsOk(); ++i) {
        QString dropped;
        if (std::unique_ptr<QoObject> member = QoObject::CreateAndRead(in, &dropped)) {
            if (QString notice = member->GetReadNotice(); !notice.isEmpty())
                result.notices << std::move(notice);
            AddMember(std::move(member));
        } else if (in.IsOk()) {
            // The reader is still in order, so just this member is lost and the next one can be
            // read; a reader in error ends the loop instead.
            result.dropped << dropped;
        }
    }
    // Rebar objects come after the members, because linking them looks the members up by id.
    const int objectCount = in.ReadCount(RbObject::kHeaderItems + 1);
    for (int i = 0; i < objectCount && in.IsOk(); ++i) {
        QString dropped;
        std::unique_ptr<RbObject> object = RbObject::ReadNew(in, &dropped);
        if (object && object->LinkMembers([this](const MemberRef& ref) { return FindReferencedMember(ref); }))
            rbObjects_.push_back(std::move(object));
        else if (in.IsOk())
            result.dropped << (object ? DescribeRbObject(*object) : dropped);
    }

    if (in.IsOk())
        pourAreas.Read(in);
    // Items left over count as damage just like a reader error. Everything is cleared because the
    // floor must be empty again after a failure.
    if (!in.IsOk() || in.GetItemsLeft() != 0) {
        rbObjects_.clear();
        members_.clear();
        byId_.clear();
        pourAreas.Clear();
        return {.status = FileStatus::Damaged};
    }
    changed = false;
    return result;
}

QoObject* FloorObject::FindReferencedMember(const MemberRef& ref) const
{
    // The id is looked up here whatever floor the reference names; `ref.floor` matters only when
    // that finds nothing.
    if (QoObject* own = FindMember(ref.id))
        return own;
    // A member of another floor is found only when that floor is loaded already.
    const FloorObject* other = building_ && ref.floor != number_ ? building_->FindFloor(ref.floor) : nullptr;
    return other ? other->FindMember(ref.id) : nullptr;
}

// The building and number are not exchanged, so both floors must share them: the members carry the
// number that AddMember gave them.
void FloorObject::Swap(FloorObject& other)
{
    std::swap(members_, other.members_);
    std::swap(byId_, other.byId_);
    std::swap(rbObjects_, other.rbObjects_);
    std::swap(pourAreas, other.pourAreas);
    std::swap(changed, other.changed);
}

QString DescribeMember(const QoObject& member)
{
    return u"%1 %2"_s.arg(GetMemberKindName(member.GetKind()), member.GetName());
}

QString DescribeRbObject(const RbObject& object)
{
    const QoObject* first = object.GetFirstMember();
    return first ? u"%1 배근"_s.arg(DescribeMember(*first)) : u"%1 배근"_s.arg(GetMemberKindName(object.GetKind()));
}

} // namespace kestrane
