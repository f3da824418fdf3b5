/*
 * Holds clones of one floor's members and rebar objects of one kind, which callers edit without
 * touching the floor. Load empties the lists and fills them through TakeCopies; the add and delete
 * methods change them and call MarkModified. Commit moves the clones into the floor, saves it and
 * clones again. The cloned rebar objects point at the cloned members by address, so lookups work
 * only with pointers that this session handed out since the last Load or Commit.
 */
#include "dialogs/object-manager/object_manager_session.h"

#include "base/floor_code.h"
#include "dialogs/object-manager/member_kind_editors.h"
#include "model/building_object.h"
#include "model/floor_object.h"
#include "model/rb_object.h"
#include "records/typed_buffer.h"

#include <algorithm>
#include <unordered_map>

namespace kestrane {

namespace {

// Settled once, in the constructor: a session opened on `kCurrentFloor` stays on that floor when
// the building's current floor changes later.
int ResolveFloor(const BuildingObject& building, int floor)
{
    return floor == kCurrentFloor ? building.GetCurrentFloorNo() : floor;
}

void AppendKinds(const FloorObject& floor, std::initializer_list<MemberKind> kinds, MemberList& out)
{
    for (const MemberKind kind : kinds)
        floor.GetMembersOfKind(out, kind);
}

/// The members and rebar objects of a kind as the floor file stores them.
UcTypedBuffer WriteStoredForm(MemberSpan members, RbObjectSpan objects)
{
    UcTypedBuffer out;
    // HoldsChanges compares two of these buffers, so the order of the members counts as well as
    // their content.
    out.WriteInt(static_cast<int>(members.size()));
    for (const QoObject* member : members)
        member->WriteWithHeader(out);
    WriteRbObjectList(out, objects);
    return out;
}

// Keeps the floor's order, which TakeEntityHandles needs to pair rebar objects by position.
RbObjectList RbObjectsOfKind(const FloorObject& floor, MemberKind kind)
{
    RbObjectList objects;
    for (RbObject* object : floor.GetRbObjects()) {
        if (object->GetKind() == kind)
            objects.push_back(object);
    }
    return objects;
}

} // namespace

// Copies nothing yet; the lists are empty until Load. The schedule watch is declared as the last
// field, so it starts after the lists that its callback uses and ends before they are destroyed.
ObjectManagerSession::ObjectManagerSession(BuildingObject& building, int floor, MemberKind kind)
    : building_(building), floor_(ResolveFloor(building, floor)), kind_(kind),
      scheduleWatch_(building.WatchSchedules([this] { FindTypesAgain(); }))
{
}

ObjectManagerSession::~ObjectManagerSession() = default;

void ObjectManagerSession::FindTypesAgain()
{
    // An object whose type has gone stays listed without it, as on the floor, and the floor leaves it out
    // when it is next saved.
    for (const auto& object : rbObjects_)
        object->Refresh();
    // From here HoldsChanges answers true without comparing anything, until Load or Commit clears
    // this.
    schedulesReplaced_ = true;
}

FloorObject* ObjectManagerSession::GetFloorObject(FileResult* result) const
{
    return building_.GetOrLoadFloor(floor_, result);
}

FileResult ObjectManagerSession::Load()
{
    // Cleared before the floor is read, so a failed load cannot leave the earlier copies listed.
    // The change count is not reset and runs on across loads.
    members_.clear();
    rbObjects_.clear();
    modified_ = false;
    schedulesReplaced_ = false;
    FileResult result;
    const FloorObject* floor = GetFloorObject(&result);
    if (floor && result)
        TakeCopies(*floor);
    return result;
}

// Works in two passes: the members are cloned first and entered by id, then each cloned rebar
// object is linked to the cloned members. It appends to both lists, so callers must empty them
// beforehand.
void ObjectManagerSession::TakeCopies(const FloorObject& floor)
{
    MemberList originals;
    floor.GetMembersOfKind(originals, kind_);
    std::unordered_map<MemberId, QoObject*> copies;
    for (const QoObject* original : originals) {
        members_.push_back(original->Clone());
        // The plain pointer stays good while `members_` grows, because growing moves only the
        // owning pointers and not the members.
        copies.emplace(original->GetId(), members_.back().get());
    }
    for (const RbObject* original : floor.GetRbObjects()) {
        if (original->GetKind() != kind_)
            continue;
        std::unique_ptr<RbObject> copy = original->Clone();
        // The links are rebuilt so that the copy holds this session's clones; ContainsMember is
        // later asked about those. An id without a clone is dropped: with ids 4, 7 and 9 and
        // clones of 4 and 9, the copy holds two members.
        copy->ClearMembers();
        for (const MemberId id : original->GetMemberIds()) {
            if (const auto found = copies.find(id); found != copies.end())
                copy->AddMember(found->second);
        }
        rbObjects_.push_back(std::move(copy));
    }
}

MemberList ObjectManagerSession::GetMembers() const
{
    MemberList list;
    for (const auto& member : members_)
        list.push_back(member.get());
    return list;
}

RbObjectList ObjectManagerSession::GetRbObjects() const
{
    RbObjectList list;
    for (const auto& object : rbObjects_)
        list.push_back(object.get());
    return list;
}

// The session takes ownership and answers a borrowed pointer. The floor number is overwritten,
// whichever floor the member came from.
QoObject* ObjectManagerSession::AddMember(std::unique_ptr<QoObject> member)
{
    member->SetFloor(floor_);
    members_.push_back(std::move(member));
    MarkModified();
    return members_.back().get();
}

void ObjectManagerSession::DeleteMembers(MemberSpan members)
{
    // Rebar objects go first, while the members they refer to still exist. One deleted member is
    // enough to remove the whole object: when it held three, the other two stay listed without
    // rebar.
    std::erase_if(rbObjects_, [&](const std::unique_ptr<RbObject>& object) {
        return std::ranges::any_of(members, [&](const QoObject* m) { return object->ContainsMember(m); });
    });
    // Matched by address, so afterwards the pointers in `members` that were listed here are
    // dangling.
    std::erase_if(members_, [&](const std::unique_ptr<QoObject>& member) {
        return std::ranges::find(members, member.get()) != members.end();
    });
    MarkModified();
}

RbObject* ObjectManagerSession::AddRbObject(std::unique_ptr<RbObject> object)
{
    // Commit replaces rebar objects by kind and TakeCopies picks them by kind, so an object of
    // another kind would drop out of the session after a commit.
    object->SetKind(kind_);
    rbObjects_.push_back(std::move(object));
    MarkModified();
    return rbObjects_.back().get();
}

void ObjectManagerSession::DeleteRbObjects(RbObjectSpan objects)
{
    std::erase_if(rbObjects_, [&](const std::unique_ptr<RbObject>& object) {
        return std::ranges::find(objects, object.get()) != objects.end();
    });
    MarkModified();
}

// The first holder in list order wins; null when there is none.
RbObject* ObjectManagerSession::FindRbObjectOf(const QoObject* member) const
{
    const auto found = std::ranges::find_if(
        rbObjects_, [member](const std::unique_ptr<RbObject>& object) { return object->ContainsMember(member); });
    return found == rbObjects_.end() ? nullptr : found->get();
}

RbObjectList ObjectManagerSession::FindRbObjectsOf(MemberSpan members) const
{
    RbObjectList holding;
    for (const QoObject* member : members) {
        RbObject* object = FindRbObjectOf(member);
        // With A and C held by R1 and B by R2, the members A, B, C give R1, R2.
        if (object && std::ranges::find(holding, object) == holding.end())
            holding.push_back(object);
    }
    return holding;
}

MemberList ObjectManagerSession::WithoutRebar(MemberSpan members) const
{
    MemberList free;
    for (QoObject* member : members) {
        if (!FindRbObjectOf(member))
            free.push_back(member);
    }
    return free;
}

bool ObjectManagerSession::AnyHasRebar(MemberSpan members) const
{
    return std::ranges::any_of(members, [this](const QoObject* member) { return FindRbObjectOf(member); });
}

MemberList ObjectManagerSession::Filter(const QString& filter) const
{
    MemberList shown;
    // Blanks around the text do not count: " b1 " lists both B1 and B12, and a filter of blanks
    // alone lists everything.
    const QString wanted = filter.trimmed();
    for (const auto& member : members_) {
        if (wanted.isEmpty() || member->GetName().contains(wanted, Qt::CaseInsensitive))
            shown.push_back(member.get());
    }
    return shown;
}

// Answers members owned by the floors, not working copies, so unsaved edits in this session do not
// show in them.
MemberList ObjectManagerSession::GetSupports()
{
    MemberList supports;
    const MemberKindEditor* editor = FindMemberKindEditor(kind_);
    // This rule is final: with no columns on the floor the list stays empty, and the floor below
    // is not tried.
    if (editor && editor->supports == SupportRule::OwnColumns) {
        if (const FloorObject* own = GetFloorObject())
            AppendKinds(*own, {MemberKind::Column}, supports);
        return supports;
    }
    const int below = building_.StepFloor(floor_, -1);
    // An unchanged number is taken to mean that there is no floor to step down to.
    if (below != floor_) {
        if (const FloorObject* lower = building_.GetOrLoadFloor(below))
            AppendKinds(*lower, {MemberKind::Wall, MemberKind::Column}, supports);
    }
    // Reached with an empty list when there is no lower floor, when it could not be loaded, or
    // when it has neither walls nor columns.
    if (supports.IsEmpty()) {
        if (const FloorObject* own = GetFloorObject())
            AppendKinds(*own, {MemberKind::Column}, supports);
    }
    return supports;
}

std::vector<ScheduleCheckRow> ObjectManagerSession::CheckSchedules()
{
    std::vector<ScheduleCheckRow> failures;
    for (const auto& member : members_) {
        const MemberCheck check = member->CheckMemberDB(MemberCheckMode::WithReason);
        // Written for a pass as well as a failure, so a result from an earlier check does not
        // linger. The session is not marked as modified by this.
        member->SetFlag(MemberFlag::ScheduleChecked, check.passed);
        if (!check.passed)
            failures.push_back({member.get(), check.text});
    }
    return failures;
}

// Only members are copied; the rebar objects that hold them stay behind. When the target cannot be
// loaded, nothing is added or saved.
FileResult ObjectManagerSession::CopyToFloor(MemberSpan members, int floor)
{
    FileResult result;
    FloorObject* target = building_.GetOrLoadFloor(floor, &result);
    if (!target || !result)
        return result;
    for (const QoObject* member : members) {
        std::unique_ptr<QoObject> copy = member->Clone();
        // The clone must not share its original's id, by which members are found, nor its entity
        // handle, which names what was drawn for the original.
        copy->NewId();
        copy->SetEntityHandle({});
        target->AddMember(std::move(copy));
    }
    target->changed = true;
    return target->Save();
}

bool ObjectManagerSession::HoldsChanges() const
{
    const FloorObject* floor = GetFloorObject();
    // A floor that cannot be had counts as changed, since there is nothing to compare with. These
    // cheap tests come before the two full write-outs below.
    if (!floor || floor->changed || schedulesReplaced_)
        return true;
    MemberList original;
    floor->GetMembersOfKind(original, kind_);
    // Neither reads nor clears `modified_`; a caller that gets false here calls MarkUnmodified
    // itself.
    return !WriteStoredForm(GetMembers(), GetRbObjects())
                .Equals(WriteStoredForm(original, RbObjectsOfKind(*floor, kind_)));
}

FileResult ObjectManagerSession::Commit()
{
    FileResult result;
    FloorObject* floor = GetFloorObject(&result);
    // Nothing has been moved yet, so the working copies and `modified_` stay as they were.
    if (!floor || !result)
        return result;
    // Must be gathered while the floor still has the old objects, which are removed next.
    replaced_ = GetDrawnMembers(*floor, kind_);
    MemberList old;
    floor->GetMembersOfKind(old, kind_);
    for (QoObject* member : old)
        floor->RemoveMember(member);
    for (RbObject* object : floor->GetRbObjects()) {
        if (object->GetKind() == kind_)
            floor->RemoveRbObject(object);
    }
    // Ownership passes to the floor but the addresses stay the same, so the rebar objects added
    // next still point at the right members.
    for (auto& member : members_)
        floor->AddMember(std::move(member));
    for (auto& object : rbObjects_)
        floor->AddRbObject(std::move(object));
    // The lists now hold only emptied pointers, which must go before TakeCopies appends new
    // clones.
    members_.clear();
    rbObjects_.clear();
    floor->changed = true;
    result = floor->Save();
    // Needed after a failed save too: the floor owns the edited objects by now, and the session
    // would otherwise list nothing.
    TakeCopies(*floor);
    // A failed save leaves the session modified, so the work still counts as unsaved.
    modified_ = !result;
    schedulesReplaced_ = false;
    return result;
}

// Members are paired by id, so one that the floor does not have keeps its handle. Rebar objects
// are paired by position instead; when the counts differ, they keep their handles while the
// members already have the new ones.
void ObjectManagerSession::TakeEntityHandles(const FloorObject& floor)
{
    for (const auto& member : members_) {
        if (const QoObject* drawn = floor.FindMember(member->GetId()))
            member->SetEntityHandle(drawn->GetEntityHandle());
    }
    // The copies stand in the floor's order, as long as nobody added or removed one since.
    const RbObjectList drawn = RbObjectsOfKind(floor, kind_);
    if (drawn.GetCount() != GetRbObjectCount())
        return;
    for (int i = 0; i < drawn.GetCount(); ++i)
        rbObjects_[static_cast<std::size_t>(i)]->SetEntityHandle(drawn[i]->GetEntityHandle());
}

std::unique_ptr<QoObject> MergeIntoBuffer(MemberSpan members)
{
    if (members.empty())
        return nullptr;
    // Cloning the front member gives the buffer the right concrete type. The flag is true for that
    // member alone and tells CopyToEditBuffer where merging starts.
    std::unique_ptr<QoObject> buffer = members.front()->Clone();
    bool first = true;
    for (const QoObject* member : members) {
        member->CopyToEditBuffer(*buffer, first);
        first = false;
    }
    return buffer;
}

// Knows no session, so the caller has to call MarkModified after changing working copies.
void ApplyBuffer(const QoObject& buffer, MemberSpan members)
{
    for (QoObject* member : members)
        member->ApplyEditBuffer(buffer);
}

} // namespace kestrane
