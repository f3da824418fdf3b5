/*
 * Implements a rectangular test member and a rebar object over such members, with just enough
 * behaviour to be stored, edited and drawn. An edit buffer gathers the values of several objects:
 * the first fills it in, later ones turn a differing value into kMixedValue, and applying the
 * buffer leaves fields so marked alone. Write and Read of a type must name the fields in the same
 * order. The kind's registration lasts from the constructor of its guard to the destructor.
 */
#include "support/members/test_member.h"

#include "model/member_kinds.h"
#include "records/ent_list.h"
#include "records/typed_reader.h"

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

constexpr int kTestColor = 3;

} // namespace

QoTestMember::QoTestMember(bool newId) : MemberOf(newId)
{
    SetKindColor(kTestKind, kTestColor);
}

QoTestMember::QoTestMember(const QString& mark, const UcPoint& at, double w, double d)
    : QoTestMember(true)
{
    SetName(mark);
    corner = at;
    width = w;
    depth = d;
}

void QoTestMember::Translate(const UcPoint& offset)
{
    corner += offset;
}

BulgePolyline QoTestMember::GetOutline() const
{
    const UcPoint far = corner + UcPoint{width, depth, 0};
    // A closed ring that repeats its first point: from corner (0, 0) at 400 x 600 it runs (0, 0),
    // (400, 0), (400, 600), (0, 600), (0, 0).
    return {{corner, {far.x, corner.y, 0}, far, {corner.x, far.y, 0}, corner}, {}};
}

MemberCheck QoTestMember::CheckMemberDB(MemberCheckMode mode) const
{
    // Only a missing name fails the check. The text carries the size either way, as "400 x 600|",
    // and the reason follows the bar when the mode asks for it.
    const bool passed = !GetName().isEmpty();
    QString text = u"%1 x %2|"_s.arg(static_cast<int>(width)).arg(static_cast<int>(depth));
    if (!passed && mode == MemberCheckMode::WithReason)
        text += u"부호 없음"_s;
    return {passed, text};
}

void QoTestMember::CopyToEditBuffer(QoObject& buffer, bool first) const
{
    QoObject::CopyToEditBuffer(buffer, first);
    auto& edit = static_cast<QoTestMember&>(buffer);
    // Widths of 400, 500 and 400 leave 400, then kMixedValue, and the last 400 differs from that
    // mark, so the field stays mixed.
    if (first || edit.width != width)
        edit.width = first ? width : kMixedValue;
    if (first || edit.depth != depth)
        edit.depth = first ? depth : kMixedValue;
}

void QoTestMember::ApplyEditBuffer(const QoObject& buffer)
{
    QoObject::ApplyEditBuffer(buffer);
    const auto& edit = static_cast<const QoTestMember&>(buffer);
    if (edit.width != kMixedValue)
        width = edit.width;
    if (edit.depth != kMixedValue)
        depth = edit.depth;
}

void QoTestMember::Write(UcTypedBuffer& out) const
{
    out.Write(corner, width, depth);
}

void QoTestMember::Read(TypedReader& in)
{
    in.Read(corner, width, depth);
}

RbTestObject::RbTestObject()
{
    SetKind(kTestKind);
}

void RbTestObject::Write(UcTypedBuffer& out, bool withMembers) const
{
    out.WriteInt(barCount);
    if (withMembers)
        WriteMemberRefs(out);
}

void RbTestObject::Read(TypedReader& in)
{
    barCount = in.ReadInt();
    ReadMemberRefs(in);
}

RefreshResult RbTestObject::Refresh()
{
    return refreshes ? RefreshResult() : RefreshResult::Failed({});
}

void RbTestObject::CopyToEditBuffer(RbObject& buffer, bool first) const
{
    RbObject::CopyToEditBuffer(buffer, first);
    auto& edit = static_cast<RbTestObject&>(buffer);
    // The same rule as for the member's sizes: a count once mixed differs from later counts and
    // stays mixed.
    edit.barCount = first || edit.barCount == barCount ? barCount : kMixedValue;
}

void RbTestObject::ApplyEditBuffer(const RbObject& buffer)
{
    RbObject::ApplyEditBuffer(buffer);
    const auto& edit = static_cast<const RbTestObject&>(buffer);
    if (edit.barCount != kMixedValue)
        barCount = edit.barCount;
}

void RbTestObject::Draw(UcEntList& list, const QString&)
{
    for (const QoTestMember* member : GetTypedMembers()) {
        const BulgePolyline outline = member->GetOutline();
        UcEnt* solid = list.NewEnt(EntKind::Solid);
        // Four of the outline's five points, as the fifth only repeats the first to close the
        // ring.
        solid->SetPoints(std::span(outline.points.data(), 4));
    }
}

TestMemberKind::TestMemberKind()
{
    // The member factory passes false for `newId`, where the constructor's default is true.
    RegisterMemberKind({kTestKind, [] { return std::make_unique<QoTestMember>(false); },
                        [] { return std::make_unique<RbTestObject>(); }});
}

TestMemberKind::~TestMemberKind()
{
    UnregisterMemberKind(kTestKind);
}

} // namespace kestrane
