/// The base of every rebar object: the reinforcement of one or more members of a floor, which it lists,
/// and the header that the floor file keeps for it.
#pragma once

#include "base/floor_code.h"
#include "model/qo_object.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <span>

class QWidget;

namespace kestrane {

class UcEntList;

/// How a rebar object's file form names one of its members before the floor links it.
struct MemberRef {
    int floor = 0;
    MemberId id;

    bool operator==(const MemberRef&) const = default;
};

/// Rows of the drawing group byte; a new rebar object is in none.
inline constexpr int kNoDrawingGroup = 255;

/// What a floor class says of the floor's place in the building.
enum class FloorClass : int {
    Ordinary = 0,
    /// Just below the roof.
    Top = 1,
    /// Just above the foundation; stored as `Ordinary`.
    Lowest = 2,
    /// The foundation or the pit floor.
    Foundation = 3,
};

/// Whether a rebar object still stands after `Refresh`, and when not, what tells the user why.
class RefreshResult {
public:
    /// It stands.
    RefreshResult() = default;
    static RefreshResult Failed(QString notice) { return RefreshResult(std::move(notice)); }

    explicit operator bool() const { return !failed_; }
    /// Empty when it stands, or when the reason is no news to the user.
    const QString& Notice() const { return notice_; }

private:
    explicit RefreshResult(QString notice) : failed_(true), notice_(std::move(notice)) {}

    bool failed_ = false;
    QString notice_;
};

class RbObject {
public:
    RbObject();
    virtual ~RbObject();

    /// A member-wise copy of every field, with its header, entity handle and members, relinked by
    /// `ClearBars`. The stored form is for files only: it leaves out what is worked out again.
    virtual std::unique_ptr<RbObject> Clone() const = 0;
    /// The same from another object of the same kind; false for another kind.
    virtual bool CopyFrom(const RbObject& source) = 0;

    // The member list; `RbObjectOf` gives it for one member class.

    virtual bool ContainsMember(const QoObject* member) const = 0;
    virtual bool ContainsMemberId(MemberId id) const = 0;
    /// False for a member of another class.
    virtual bool AddMember(QoObject* member) = 0;
    /// Empties the list and puts the members given in.
    virtual void SetMembers(QoObject* a, QoObject* b = nullptr, QoObject* c = nullptr) = 0;
    virtual QoObject* GetFirstMember() const = 0;
    virtual UcArrayTemplate<MemberId> GetMemberIds() const = 0;
    virtual UcArrayTemplate<QoObject*> GetMembers() const = 0;
    virtual int GetMemberCount() const = 0;
    virtual void ClearMembers() = 0;

    // What each kind gives its own body.

    /// The kind's own fields; with `withMembers` also the references to them (`WriteMemberRefs`).
    virtual void Write(UcTypedBuffer& out, bool withMembers) const = 0;
    /// Leaves a failure in the reader. The references go to `GetMemberRefs` until the floor links them.
    virtual void Read(TypedReader& in) = 0;
    /// Brings the object up to date with its members and the schedules. It fails when the object can no
    /// longer stand, as when its type has gone; the floor then drops it at the next save, and a window that
    /// asked may show the failure's notice.
    virtual RefreshResult Refresh();
    /// Drops what was generated from the members.
    virtual void ClearGeometry() {}
    /// Merges the header into a buffer of the same kind, as for members.
    virtual void CopyToEditBuffer(RbObject& buffer, bool first) const;
    virtual void ApplyEditBuffer(const RbObject& buffer);
    /// The corners of the first solid that `Draw` makes on the layer "MARK".
    virtual std::optional<PointList> GetMarkOutline();
    virtual void Draw(UcEntList& list, const QString& layer);
    /// After a copy: drops or relinks what the copy must not share with its source.
    virtual void ClearBars() {}
    /// After its members moved to another floor. False when it cannot follow them.
    virtual bool OnFloorChanged(int oldFloor, int newFloor = kCurrentFloor);
    /// Replaces `mesh` by the solid of one of its members as the object shapes it, such as a wall with the
    /// openings of its chain cut out, arcs divided at `arcStep`. False when it shapes none, and the
    /// member's own solid stands.
    virtual bool BuildMember3D(UcPolyFace& mesh, const QoObject& member, double arcStep) const;

    // The header.

    MemberKind GetKind() const { return kind_; }
    void SetKind(MemberKind kind) { kind_ = kind; }
    UcEntId GetEntityHandle() const { return entity_; }
    void SetEntityHandle(UcEntId entity) { entity_ = entity; }
    int GetFloorClass() const { return floorClass_; }
    /// A kind may keep a finer class of its own here.
    void SetFloorClass(int floorClass) { floorClass_ = floorClass; }
    int GetSpare() const { return spare_; }
    void SetSpare(int spare) { spare_ = spare; }
    /// Kind, floor class and spare 0; order 0, no group, a count of 1.
    void ResetHeader();
    /// Stores the class of the floor, `Lowest` as `Ordinary`, and answers it unchanged.
    FloorClass UpdateFloorClass(int floor);

    /// The place of its bars in a drawing's numbering.
    int order = 0;
    /// 0, 1, 2 ... for the groups A, B, C ...; `kNoDrawingGroup` for none.
    int group = kNoDrawingGroup;
    /// How many identical members it stands for.
    int count = 1;
    /// Identical objects that a drawing merges into this one; not owned.
    UcArrayTemplate<RbObject*> identical;

    void WriteHeader(UcTypedBuffer& out) const;
    /// The stored form: the header, then the kind's fields with the member references as a counted block.
    void WriteWithHeader(UcTypedBuffer& out) const;
    /// Makes the object of the stored kind and reads it; its members wait in `GetMemberRefs`. Null as for
    /// `QoObject::CreateAndRead`.
    static std::unique_ptr<RbObject> ReadNew(TypedReader& in, QString* dropped = nullptr);
    void ReadHeader(TypedReader& in);
    static constexpr int kHeaderItems = 8;

    void WriteMemberRefs(UcTypedBuffer& out) const;
    void ReadMemberRefs(TypedReader& in);
    const UcArrayTemplate<MemberRef>& GetMemberRefs() const { return memberRefs_; }
    /// Replaces the members by those that `find` gives for the references read. False when one is
    /// missing; the members found stay.
    bool LinkMembers(const std::function<QoObject*(const MemberRef&)>& find);

    // Of the first member: its floor, 1 without one, and its Fck, 24 without one.

    int GetFloor(int steps = 0) const;
    int GetFck(int steps = 0) const;

    static constexpr int kFloorWithoutMembers = 1;
    static constexpr int kFckWithoutMembers = 24;

protected:
    RbObject(const RbObject&) = default;
    RbObject& operator=(const RbObject&) = default;

private:
    UcEntId entity_;
    MemberKind kind_ = MemberKind::None;
    int floorClass_ = 0;
    int spare_ = 0;
    UcArrayTemplate<MemberRef> memberRefs_;
};

/// The base of a rebar kind's class: its member list, of one member class.
template <class Self, class Member>
class RbObjectOf : public RbObject {
public:
    using MemberArray = UcArrayTemplate<Member*>;

    std::unique_ptr<RbObject> Clone() const override
    {
        auto copy = std::make_unique<Self>(static_cast<const Self&>(*this));
        copy->ClearBars();
        return copy;
    }

    bool CopyFrom(const RbObject& source) override
    {
        const auto* same = dynamic_cast<const Self*>(&source);
        if (same && same != this) {
            static_cast<Self&>(*this) = *same;
            ClearBars();
        }
        return same != nullptr;
    }

    bool ContainsMember(const QoObject* member) const override
    {
        return std::ranges::find(members_, member) != members_.end();
    }

    bool ContainsMemberId(MemberId id) const override
    {
        return std::ranges::any_of(members_, [id](const Member* m) { return m->GetId() == id; });
    }

    bool AddMember(QoObject* member) override
    {
        auto* typed = dynamic_cast<Member*>(member);
        if (typed)
            members_.push_back(typed);
        return typed != nullptr;
    }

    void SetMembers(QoObject* a, QoObject* b = nullptr, QoObject* c = nullptr) override
    {
        members_.RemoveAll();
        for (QoObject* member : {a, b, c}) {
            if (member)
                AddMember(member);
        }
    }

    QoObject* GetFirstMember() const override { return members_.IsEmpty() ? nullptr : members_[0]; }

    UcArrayTemplate<MemberId> GetMemberIds() const override
    {
        UcArrayTemplate<MemberId> ids;
        for (const Member* member : members_)
            ids.push_back(member->GetId());
        return ids;
    }

    UcArrayTemplate<QoObject*> GetMembers() const override
    {
        UcArrayTemplate<QoObject*> list;
        for (Member* member : members_)
            list.push_back(member);
        return list;
    }

    int GetMemberCount() const override { return static_cast<int>(members_.size()); }
    void ClearMembers() override { members_.RemoveAll(); }

    const MemberArray& GetTypedMembers() const { return members_; }
    Member* GetMember(int index) const { return members_[index]; }

protected:
    RbObjectOf() = default;
    RbObjectOf(const RbObjectOf&) = default;
    RbObjectOf& operator=(const RbObjectOf&) = default;

private:
    MemberArray members_;
};

/// Those whose `Refresh` answers true, counted; the others are named in `dropped`.
void WriteRbObjectList(UcTypedBuffer& out, std::span<RbObject* const> objects, QStringList* dropped = nullptr);

/// With several targets each takes what the buffer does not mark as differing; a single one takes the
/// whole buffer but keeps its own entity handle.
void ApplyRbObjectEdit(const RbObject& buffer, std::span<RbObject* const> targets);

} // namespace kestrane
