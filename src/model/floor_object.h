/// One floor of a building: its members, their rebar objects and its pour areas, kept in `Floor.dbf` in the
/// floor's folder of the building folder.
#pragma once

#include "model/file_result.h"
#include "model/object_lists.h"
#include "model/pour_area.h"

#include <unordered_map>
#include <vector>

namespace kestrane {

class BuildingObject;

class FloorObject {
public:
    /// The building may be null for a floor read on its own.
    FloorObject(BuildingObject* building, int number);
    ~FloorObject();
    FloorObject(const FloorObject&) = delete;
    FloorObject& operator=(const FloorObject&) = delete;

    BuildingObject* GetBuilding() const { return building_; }
    int GetNumber() const { return number_; }

    // Members, in the floor's order.

    int GetMemberCount() const { return static_cast<int>(members_.size()); }
    QoObject* GetMember(int index) const { return members_.at(index).get(); }
    MemberList GetMembers() const;
    int GetMembersOfKind(MemberList& out, MemberKind kind) const;
    /// Sets the member's floor to this one and answers it.
    QoObject* AddMember(std::unique_ptr<QoObject> member);
    QoObject* FindMember(MemberId id) const;
    /// Removes the member with the rebar objects that hold it, and hands the member back.
    std::unique_ptr<QoObject> TakeMember(QoObject* member);
    /// Removes and deletes it with the rebar objects that hold it.
    void RemoveMember(QoObject* member);
    /// `Any` removes every member and rebar object.
    void DeleteMemberKinds(std::span<const MemberKind> kinds);

    // Rebar objects.

    int GetRbObjectCount() const { return static_cast<int>(rbObjects_.size()); }
    RbObject* GetRbObject(int index) const { return rbObjects_.at(index).get(); }
    RbObjectList GetRbObjects() const;
    RbObject* AddRbObject(std::unique_ptr<RbObject> object);
    /// A new rebar object of the member's kind holding it; null for a kind without one.
    RbObject* AddRbObjectFor(QoObject* member);
    RbObject* FindRbObject(const QoObject* member) const;
    RbObject* FindRbObjectByMemberId(MemberId id) const;
    /// For lists that look up many members at once: the rebar object that holds each member.
    std::unordered_map<const QoObject*, RbObject*> IndexRbObjectsByMember() const;
    std::unique_ptr<RbObject> TakeRbObject(RbObject* object);
    void RemoveRbObject(RbObject* object);
    /// Deletes those that hold the member.
    void RemoveRbObjectsOf(const QoObject* member);
    void ClearRebarObjects();
    /// Refreshes each; answers the names of those that can no longer stand.
    QStringList RefreshRebarObjects();

    PourAreaSet pourAreas;
    bool changed = false;

    /// Members exist, and every rebar object holds members.
    bool IsConsistent() const;

    // The file.

    QString GetDbfPath() const;
    /// Writes the floor under a temporary name and replaces the file, whose old content becomes the backup.
    /// Rebar objects that can no longer stand are left out and named in the result.
    FileResult Save();
    FileResult SaveTo(const QString& path);
    /// `Save`, telling the user once of a failure (message 203) or of what was left out. False when the
    /// file could not be written.
    bool SaveWithNotice();
    /// Replaces the floor's content only when the whole file reads; objects that cannot be read are
    /// left out and named in the result.
    FileResult LoadFile(const QString& path);
    FileResult Load() { return LoadFile(GetDbfPath()); }

    /// The floor's content as the file holds it.
    void Write(UcTypedBuffer& out, QStringList* dropped = nullptr) const;
    /// Into this floor, which must be empty; on failure it stays empty.
    FileResult Read(const UcTypedBuffer& in);

    /// The file's first item, and the version that this program writes.
    static constexpr QStringView kFileTag = u"KESTRANE_FLOOR";
    static constexpr int kFileVersion = 1;
    /// Reads a file through to tell whether this program can take it, changing nothing.
    static FileResult CheckFile(const QString& path);

private:
    void IndexMember(QoObject* member);
    QoObject* FindReferencedMember(const MemberRef& ref) const;
    void Swap(FloorObject& other);

    BuildingObject* building_;
    int number_;
    std::vector<std::unique_ptr<QoObject>> members_;
    std::unordered_map<MemberId, QoObject*> byId_;
    std::vector<std::unique_ptr<RbObject>> rbObjects_;
};

/// The name under which a member or rebar object is shown when it is dropped: its kind and mark.
QString DescribeMember(const QoObject& member);
QString DescribeRbObject(const RbObject& object);

} // namespace kestrane
