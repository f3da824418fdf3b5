/// A member kind for tests of the model and of the windows over it, before the real kinds exist: a
/// rectangle with a depth, and a rebar object that keeps a bar count. It registers as kind `kTestKind`.
#pragma once

#include "model/rb_object.h"

namespace kestrane {

/// A code that no real kind uses.
inline constexpr MemberKind kTestKind = static_cast<MemberKind>(50);

class QoTestMember : public MemberOf<QoTestMember> {
public:
    explicit QoTestMember(bool newId = true);
    /// A width x depth rectangle whose lower left corner is `corner`.
    QoTestMember(const QString& mark, const UcPoint& corner, double width = 400, double depth = 600);

    UcPoint corner;
    double width = 400;
    double depth = 600;

    void Translate(const UcPoint& offset) override;
    BulgePolyline GetOutline() const override;
    MemberCheck CheckMemberDB(MemberCheckMode mode) const override;
    void CopyToEditBuffer(QoObject& buffer, bool first) const override;
    void ApplyEditBuffer(const QoObject& buffer) override;
    void Write(UcTypedBuffer& out) const override;
    void Read(TypedReader& in) override;
};

class RbTestObject : public RbObjectOf<RbTestObject, QoTestMember> {
public:
    RbTestObject();

    int barCount = 4;
    /// While false, `Refresh` fails, as for a rebar object whose type has gone.
    bool refreshes = true;

    void Write(UcTypedBuffer& out, bool withMembers) const override;
    void Read(TypedReader& in) override;
    RefreshResult Refresh() override;
    void CopyToEditBuffer(RbObject& buffer, bool first) const override;
    void ApplyEditBuffer(const RbObject& buffer) override;
    void Draw(UcEntList& list, const QString& layer) override;
};

/// Registers the test kind for as long as it lives.
class TestMemberKind {
public:
    TestMemberKind();
    ~TestMemberKind();
    TestMemberKind(const TestMemberKind&) = delete;
    TestMemberKind& operator=(const TestMemberKind&) = delete;
};

} // namespace kestrane
