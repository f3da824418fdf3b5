/// The base of every structural member of a floor: its header (id, floor, kind, mark, levels, Fck) and the
/// operations that each kind gives its own body. Lengths and levels are millimetres, Fck MPa.
#pragma once

#include "base/member_kind.h"
#include "base/mixed_value.h"
#include "geometry/extents.h"
#include "geometry/point_list.h"
#include "model/member_id.h"
#include "records/ent_id.h"

#include <QString>

#include <memory>

namespace kestrane {

class FloorObject;
class RbObject;
class TypedReader;
struct UcCurve;
struct UcDblLine;
class UcPolyFace;
class UcTypedBuffer;
struct UcEnt;

/// The flags of a member, as bits.
enum class MemberFlag : int {
    /// Its last check against the member schedule passed.
    ScheduleChecked = 2,
};

enum class MemberCheckMode : int {
    Plain = 0,
    /// The text gives the size that the schedule asks for, without naming what failed.
    WithSize = 1,
    /// The text also names what failed.
    WithReason = 100,
};

/// What the check of a member against its schedule found: its size as "%d x %d|", and the reason.
struct MemberCheck {
    bool passed = false;
    QString text;
};

class QoObject {
public:
    /// Without `newId` the member waits for one, as when it is read.
    explicit QoObject(bool newId = true);
    virtual ~QoObject();

    /// A copy with the same id and data; the kind's own class.
    virtual std::unique_ptr<QoObject> Clone() const = 0;
    /// Takes the data of a member of the same kind, id and all. False for another kind.
    virtual bool CopyMemberData(const QoObject& other) = 0;

    // What each kind gives its own body.

    virtual void Translate(const UcPoint& offset) = 0;
    /// The closed plan outline.
    virtual BulgePolyline GetOutline() const = 0;
    /// Of a member that runs along a line, such as a wall or a girder; null for others.
    virtual const UcDblLine* GetDblLine() const { return nullptr; }
    /// False when the member takes no double line, or not this one.
    virtual bool SetDblLine(const UcDblLine&) { return false; }
    virtual MemberCheck CheckMemberDB(MemberCheckMode mode) const;
    /// Replaces `mesh` by the member's solid for the 3-D views, in millimetres above the building's zero;
    /// `which` asks a kind for one part of it, `kWholeSolid` for all. False, with an empty mesh, for a kind
    /// that has no solid.
    virtual bool Build3D(UcPolyFace& mesh, int which = kWholeSolid) const;
    /// Merges this member into a buffer of the same kind: `first` copies, later calls mark what differs
    /// with `kMixedValue` and an empty name. A kind calls the base for the header.
    virtual void CopyToEditBuffer(QoObject& buffer, bool first) const;
    /// Takes from the buffer all that is not `kMixedValue`, and the name unless it is empty.
    virtual void ApplyEditBuffer(const QoObject& buffer);
    /// The kind's own fields; the header goes before them.
    virtual void Write(UcTypedBuffer& out) const = 0;
    /// Leaves a failure in the reader.
    virtual void Read(TypedReader& in) = 0;
    /// What the user must be told of the member as a file held it, such as a part that an older build
    /// stored empty; empty when it stands as read.
    virtual QString GetReadNotice() const { return {}; }

    // The header.

    MemberId GetId() const { return id_; }
    void SetId(MemberId id) { id_ = id; }
    void NewId() { id_ = MemberId::New(); }
    UcEntId GetEntityHandle() const { return entity_; }
    void SetEntityHandle(UcEntId entity) { entity_ = entity; }
    MemberKind GetKind() const { return kind_; }
    int GetColor() const { return color_; }
    void SetKindColor(MemberKind kind, int color);
    QString GetName() const { return name_; }
    void SetName(const QString& name) { name_ = name; }
    /// `steps` places up or down the current building's floors.
    int GetFloor(int steps = 0) const;
    /// `kCurrentFloor` takes the current floor's number, when there is one.
    void SetFloor(int floor);
    int GetTopLevel() const { return topLevel_; }
    void SetTopLevel(int level) { topLevel_ = level; }
    int GetBottomLevel() const { return bottomLevel_; }
    void SetBottomLevel(int level) { bottomLevel_ = level; }
    int GetHeight() const { return topLevel_ - bottomLevel_; }
    void SetHeight(int height) { bottomLevel_ = topLevel_ - height; }
    /// Its own, else the current building's for its floor and kind.
    int GetFck(int steps = 0) const;
    /// 0 takes the building's.
    void SetFck(int fck) { fck_ = fck; }
    int GetOwnFck() const { return fck_; }
    bool HasFlag(MemberFlag flag) const { return (flags_ & static_cast<int>(flag)) != 0; }
    void SetFlag(MemberFlag flag, bool on);
    /// The header fields of another member, but not its id.
    void CopyAttributesFrom(const QoObject& other);

    /// The part of the floor file before the kind's own fields.
    void WriteHeader(UcTypedBuffer& out) const;
    /// The stored form of the member: the header, then its own fields as a counted block.
    void WriteWithHeader(UcTypedBuffer& out) const;
    /// Makes the member of the stored kind through the registry and reads it. Null with a failure in the
    /// reader for a damaged stream; null with the reader past it, and `dropped` naming it, for a member
    /// whose kind nobody registered or whose fields do not read.
    static std::unique_ptr<QoObject> CreateAndRead(TypedReader& in, QString* dropped = nullptr);
    void ReadHeader(TypedReader& in);
    static constexpr int kHeaderItems = 12;

    // Plan geometry, from the outline.

    /// Arcs divided into chords of at most `arcStep`; closed.
    PointList GetOutlinePoints(double arcStep = kDefaultArcStep) const;
    /// The box of the outline, arcs divided; a kind may give it without building the outline.
    virtual Extents GetExtents() const;
    bool ContainsPoint(const UcPoint& p, double tolerance) const;
    bool OverlapsPolygon(PointSpan polygon, double tolerance) const;
    bool IsInsidePolygon(PointSpan polygon, double tolerance, double arcStep = kDefaultArcStep) const;
    /// Whether the curve meets the outline within the tolerance.
    bool TouchesCurve(const UcCurve& curve, double tolerance, double arcStep = kDefaultArcStep) const;
    /// Moves onto the drawn entity, when their point counts agree and the first points differ; answers the
    /// offset.
    std::optional<UcPoint> FollowEntity(const UcEnt& entity, const UcPoint& basePoint);

    // In the current building.

    FloorObject* GetFloorObject() const;
    /// The outline of a pour area of its floor; null for -1 or an index out of range.
    const PointList* GetPourAreaOutline(int index) const;
    /// The rebar object of its floor that holds it.
    RbObject* FindRbObject() const;
    /// The key of its link record in a drawn entity's extended data: "Qo" and the kind.
    QString GetXDataKey() const;
    /// Writes the link record that leads from a drawn entity back to the member.
    void AttachLinkTo(UcEnt& entity) const;

    static constexpr double kDefaultArcStep = 100;
    static constexpr int kWholeSolid = -1;

protected:
    QoObject(const QoObject&) = default;
    QoObject& operator=(const QoObject&) = default;

private:
    MemberId id_;
    UcEntId entity_;
    MemberKind kind_ = MemberKind::None;
    int color_ = 0;
    int floor_ = 0;
    QString name_;
    int topLevel_ = 0;
    int bottomLevel_ = 0;
    int fck_ = 0;
    int flags_ = 0;
};

/// The base of a member kind's class: the copies that only the class itself can make.
template <class Member>
class MemberOf : public QoObject {
public:
    using QoObject::QoObject;

    std::unique_ptr<QoObject> Clone() const override
    {
        return std::make_unique<Member>(static_cast<const Member&>(*this));
    }

    bool CopyMemberData(const QoObject& other) override
    {
        const auto* same = dynamic_cast<const Member*>(&other);
        if (same && same != this)
            static_cast<Member&>(*this) = *same;
        return same != nullptr;
    }
};

} // namespace kestrane
