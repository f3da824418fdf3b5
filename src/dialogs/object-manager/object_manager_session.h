/// The work of the member manager on one floor and one kind: working copies of the floor's members and
/// rebar objects, which the user changes freely and which replace the floor's own only on commit. It has
/// no windows; the windowless mode of the manager is this alone.
#pragma once

#include "model/building_object.h"
#include "model/file_result.h"
#include "model/member_drawing.h"
#include "model/object_lists.h"

#include <QString>

#include <memory>
#include <vector>

namespace kestrane {

class FloorObject;

/// A member that failed its check against the member schedule, with what the check said.
struct ScheduleCheckRow {
    QoObject* member = nullptr;
    QString text;
};

/// While it lives, the copies follow the building's schedules: when those are replaced, each rebar object
/// finds its type again by mark and floor and keeps what the user changed in it.
class ObjectManagerSession {
public:
    /// `floor` may be `kCurrentFloor`.
    ObjectManagerSession(BuildingObject& building, int floor, MemberKind kind);
    ~ObjectManagerSession();
    ObjectManagerSession(const ObjectManagerSession&) = delete;
    ObjectManagerSession& operator=(const ObjectManagerSession&) = delete;

    BuildingObject& Building() const { return building_; }
    int GetFloor() const { return floor_; }
    MemberKind GetKind() const { return kind_; }

    /// Takes fresh copies of the floor's members and rebar objects of the kind, loading the floor when
    /// needed. A floor file that cannot be read leaves the lists empty and says why.
    FileResult Load();

    MemberList GetMembers() const;
    RbObjectList GetRbObjects() const;
    int GetMemberCount() const { return static_cast<int>(members_.size()); }
    int GetRbObjectCount() const { return static_cast<int>(rbObjects_.size()); }

    /// Takes the member onto this floor.
    QoObject* AddMember(std::unique_ptr<QoObject> member);
    /// With the rebar objects that hold them.
    void DeleteMembers(MemberSpan members);
    RbObject* AddRbObject(std::unique_ptr<RbObject> object);
    void DeleteRbObjects(RbObjectSpan objects);

    RbObject* FindRbObjectOf(const QoObject* member) const;
    /// The rebar objects that hold any of `members`, each once, in the order of the members.
    RbObjectList FindRbObjectsOf(MemberSpan members) const;
    /// Those of `members` that no rebar object holds yet.
    MemberList WithoutRebar(MemberSpan members) const;
    /// Whether a rebar object holds one of them, so that their pages may only be looked at.
    bool AnyHasRebar(MemberSpan members) const;
    /// Those whose mark holds `filter`, in any letter case; all for an empty filter.
    MemberList Filter(const QString& filter) const;

    /// The members that carry those of the kind, by the rule that its editor names; a kind without an
    /// editor takes the walls and columns of the floor below, or this floor's columns when that has none.
    MemberList GetSupports();

    /// Checks each listed member against its schedule and marks it; answers those that failed.
    std::vector<ScheduleCheckRow> CheckSchedules();

    /// Copies the members, with new ids, onto another floor of the building, and saves that floor.
    FileResult CopyToFloor(MemberSpan members, int floor);

    /// Whether anything changed since the last load or commit.
    bool IsModified() const { return modified_; }
    void MarkModified()
    {
        modified_ = true;
        ++changes_;
    }
    /// Counts every change to the working copies; a failed commit leaves the count as it was.
    int GetChangeCount() const { return changes_; }

    /// Whether a commit would change the floor: a working copy stores otherwise than the floor's own, the
    /// floor holds work that its file has not, or the schedules were replaced since the copies were taken,
    /// so that the rebar drawn from them is out of date. Edits that came back to where they started hold
    /// none.
    bool HoldsChanges() const;
    /// After `HoldsChanges` found none: nothing is left to save or to ask about.
    void MarkUnmodified() { modified_ = false; }

    /// Replaces the floor's members and rebar objects of the kind by the working copies, saves the floor
    /// and takes new copies. On a failed save the floor keeps the new content in memory.
    FileResult Commit();
    /// What stood in the drawing for the members and rebar objects that the last commit replaced, which
    /// the drawing of the new ones takes away.
    const DrawnMembers& GetReplacedDrawing() const { return replaced_; }
    /// Gives the working copies the handles that the floor's objects were drawn with since.
    void TakeEntityHandles(const FloorObject& floor);

private:
    void FindTypesAgain();
    FloorObject* GetFloorObject(FileResult* result = nullptr) const;
    void TakeCopies(const FloorObject& floor);

    BuildingObject& building_;
    int floor_;
    MemberKind kind_;
    bool modified_ = false;
    int changes_ = 0;
    /// Set when the schedules were replaced after the copies were taken.
    bool schedulesReplaced_ = false;
    DrawnMembers replaced_;
    std::vector<std::unique_ptr<QoObject>> members_;
    std::vector<std::unique_ptr<RbObject>> rbObjects_;
    ScheduleWatch scheduleWatch_;
};

/// Merges the members into one buffer of their kind, for a page that edits them together; fields that
/// differ hold `kMixedValue`. Null for no members.
std::unique_ptr<QoObject> MergeIntoBuffer(MemberSpan members);
void ApplyBuffer(const QoObject& buffer, MemberSpan members);

} // namespace kestrane
