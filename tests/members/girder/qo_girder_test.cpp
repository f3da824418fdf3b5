/*
 * Checks a girder member by itself: the solid it builds, the kink test between neighbours, the
 * width check against the schedule and the round trip through a typed buffer. TestGirders supplies
 * the building with type G1, 400 wide and 700 deep, and is set up first in each test. Members are
 * either added to that site or made loose by MakeGirder, which ties them to a type through floor
 * and mark.
 */
#include "geometry/poly_face.h"
#include "records/typed_buffer.h"
#include "records/typed_reader.h"
#include "support/girder/test_girders.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kestrane {
namespace {

// Answers -1e9 when no vertex lies at x, which makes the differences below fail instead of passing
// by chance.
double HighestAt(const UcPolyFace& mesh, double x)
{
    double top = -1e9;
    for (const UcPoint& p : mesh.GetVertexList()) {
        if (std::abs(p.x - x) < 1e-6)
            top = std::max(top, p.z);
    }
    return top;
}

TEST(QoGirder, AStraightSolidSlopesFromItsStartLevelToItsEndLevel)
{
    TestGirders site;
    QoGirder* girder = site.AddMember(UcCurve({0, 0}, {6000, 0}));
    girder->SetBottomLevel(300);
    UcPolyFace mesh;
    // Through the base, as the 3-D views build every member.
    const QoObject& member = *girder;
    ASSERT_TRUE(member.Build3D(mesh));
    EXPECT_NEAR(HighestAt(mesh, 6000) - HighestAt(mesh, 0), 300, 1e-6);
    // The depth of G1 hangs below the storey's top.
    double lowest = 1e9;
    // The start is the low end of this slope, so the lowest vertex of the whole mesh lies at x = 0
    // and the difference is the depth.
    for (const UcPoint& p : mesh.GetVertexList())
        lowest = std::min(lowest, p.z);
    EXPECT_NEAR(HighestAt(mesh, 0) - lowest, 700, 1e-6);
}

TEST(QoGirder, MembersMeetingEndToEndAtAnAngleAreAKinkAndMembersInLineAreNot)
{
    TestGirders site;
    QoGirder* first = site.AddMember(UcCurve({0, 0}, {6000, 0}));
    QoGirder* inLine = site.AddMember(UcCurve({6000, 0}, {12000, 0}));
    UcDblLine turned;
    // Both faces start exactly where those of the first member end and turn by 45 degrees. Moved
    // 5000 sideways further down, the same faces no longer meet it, so an angle alone makes no
    // kink.
    turned.SetFaces(
        UcCurve(first->faces.first.end, {first->faces.first.end.x + 4000, first->faces.first.end.y - 4000}),
        UcCurve(first->faces.second.end,
                {first->faces.second.end.x + 4000, first->faces.second.end.y - 4000}));
    QoGirder kink;
    kink.faces = turned;
    EXPECT_TRUE(first->IsJoinedAtKink(kink));
    EXPECT_FALSE(first->IsJoinedAtKink(*inLine));
    QoGirder apart;
    apart.faces = turned;
    apart.faces.Move({0, 5000});
    EXPECT_FALSE(first->IsJoinedAtKink(apart));
}

/// A girder of the mark on the test floor whose faces lie `width` apart about the x axis.
QoGirder MakeGirder(double width, const QString& mark = QStringLiteral("G1"))
{
    QoGirder girder;
    girder.SetName(mark);
    girder.SetFloor(TestGirders::kFloor);
    girder.SetFaces(UcCurve({0, -width / 2}, {6000, -width / 2}), UcCurve({0, width / 2}, {6000, width / 2}));
    return girder;
}

TEST(QoGirder, TheScheduleCheckAllowsLessThanTenMillimetresOffTheTypeWidthAndSaysWhatFailed)
{
    TestGirders site; // G1 is 400 wide.
    struct Case {
        double width;
        QString mark;
        bool passes;
        QString reason;
    };
    // The text before the bar is the width of the type. G9 has no type and counts as width 0, so
    // 300 fails, while 9 passes because it is less than ten off: 9 - 0 = 9.
    const Case cases[] = {
        {409, QStringLiteral("G1"), true, {}},
        {391, QStringLiteral("G1"), true, {}},
        {410, QStringLiteral("G1"), false, QStringLiteral("400|SIZE 오류")},
        {300, QStringLiteral("G9"), false, QStringLiteral("0|DB 누락")},
        {9, QStringLiteral("G9"), true, {}},
    };
    for (const Case& c : cases) {
        const QoGirder girder = MakeGirder(c.width, c.mark);
        const MemberCheck plain = girder.CheckMemberDB(MemberCheckMode::Plain);
        // The plain check lets the wrong widths and the missing type through.
        EXPECT_TRUE(plain.passed) << c.width;
        const MemberCheck checked = girder.CheckMemberDB(MemberCheckMode::WithReason);
        EXPECT_EQ(checked.passed, c.passes) << c.width;
        EXPECT_EQ(checked.text, c.reason) << c.width;
    }
    // Any other mode names only the width of the type.
    EXPECT_EQ(MakeGirder(410).CheckMemberDB(MemberCheckMode{1}).text, QStringLiteral("400|"));
}

TEST(QoGirder, AGirderWhoseFacesAreOneLineFailsEveryCheckAndIsDroppedWhenRead)
{
    TestGirders site;
    QoGirder flat = MakeGirder(400);
    // Equal faces leave a girder without width, which even the plain check refuses.
    flat.faces.second = flat.faces.first;
    for (const MemberCheckMode mode : {MemberCheckMode::Plain, MemberCheckMode::WithReason})
        EXPECT_FALSE(flat.CheckMemberDB(mode).passed);
    UcTypedBuffer stored;
    flat.Write(stored);
    QoGirder read(false);
    TypedReader in(stored);
    read.Read(in);
    EXPECT_FALSE(in.IsOk());
}

TEST(QoGirder, TheHighHalfOfTheRampIdIsStoredOnlyWithALowHalf)
{
    TestGirders site;
    QoGirder plain = MakeGirder(400);
    QoGirder onRamp = MakeGirder(400);
    onRamp.rampId = {5, 7};
    UcTypedBuffer withoutRamp;
    UcTypedBuffer withRamp;
    plain.Write(withoutRamp);
    onRamp.Write(withRamp);
    EXPECT_EQ(withRamp.GetItemCount(), withoutRamp.GetItemCount() + 1);
    for (const auto& [stored, low, high] :
         {std::tuple{&withoutRamp, 0, 0}, std::tuple{&withRamp, 5, 7}}) {
        QoGirder read(false);
        // The 99 shows that reading clears the high half when the buffer holds none; a reader that
        // merely skipped the field would leave it standing.
        read.rampId = {0, 99};
        TypedReader in(*stored);
        read.Read(in);
        ASSERT_TRUE(in.IsOk());
        EXPECT_EQ(read.rampId.low, low);
        EXPECT_EQ(read.rampId.high, high);
        EXPECT_TRUE(read.faces.first.IsSameCurve(onRamp.faces.first, 0.1));
    }
}

} // namespace
} // namespace kestrane
