/*
 * Builds girders from the schedule upwards: a type gives a member its width, members in a row make
 * a chain, and the spans built from the chain make the rebar object. Members and rebar objects are
 * handed over to floor `kFloor`, so the pointers and references returned do not own them.
 */
#include "support/girder/test_girders.h"

#include "schedule/member_schedules.h"

#include <stdexcept>

namespace kestrane {

TestGirders::TestGirders(std::vector<int> floors) : site_(std::move(floors))
{
    RegisterGirderKind();
    AddType(QStringLiteral("G1"));
}

MbGirderType& TestGirders::AddType(const QString& mark, int mainDiameter)
{
    MbGirderType type;
    type.Reset(mark, kFloor);
    // `Reset` names one floor; this widens the type to all of them.
    type.floors = FloorSet::All();
    type.SetSize(400, 700, 0);
    type.SetCountsFromText(0, u"3,0,0,0,0,3");
    type.mainBar = {kGradeSD400, mainDiameter};
    type.stirrupBar = {kGradeSD400, 10};
    type.stirrupSpacing.fill(200);
    type.UpdateStirrupItems(GetSettings(), false, true);
    return GetSchedules(GetSettings()).girders.AddCopy(std::move(type));
}

MbGirderType& TestGirders::GetType(const QString& mark)
{
    MbGirderType* type = GetSchedules(GetSettings()).girders.FindMark(mark);
    // A mistyped mark ends the test here instead of passing on a null pointer.
    if (!type)
        throw std::logic_error("no such girder type");
    return *type;
}

QoGirder* TestGirders::AddMember(const UcCurve& centre, const QString& mark, int level)
{
    auto member = std::make_unique<QoGirder>();
    const MbGirderType* type = GetSchedules(GetSettings()).girders.FindMark(mark);
    // Unlike `GetType`, an unknown mark is no error here: the member becomes 400 wide, with its
    // faces 200 to either side of the centre line.
    const double half = (type ? type->width : 400) / 2.0;
    UcCurve left = centre;
    UcCurve right = centre;
    left.Offset(half);
    right.Offset(-half);
    member->faces.SetFaces(right, left);
    member->faces.Normalize();
    member->SetName(mark);
    member->SetTopLevel(level);
    member->SetBottomLevel(level);
    return static_cast<QoGirder*>(GetFloor().AddMember(std::move(member)));
}

QoGirderPtrArray TestGirders::AddMembers(const TestChain& chain)
{
    QoGirderPtrArray members;
    // The first span begins behind the first support. With supports of 600 and two spans of 6000,
    // the members run from 600 to 6600 and from 7200 to 13200.
    double x = chain.support;
    for (std::size_t i = 0; i < chain.spans.size(); ++i) {
        const QString mark = static_cast<qsizetype>(i) < chain.marks.size()
                                 ? chain.marks[static_cast<qsizetype>(i)]
                                 : QStringLiteral("G1");
        const int level = i < chain.levels.size() ? chain.levels[i] : 0;
        members.Add(AddMember(UcCurve({x, 0, 0}, {x + chain.spans[i], 0, 0}), mark, level));
        x += chain.spans[i] + chain.support;
    }
    return members;
}

RbGirder& TestGirders::AddGirder(const TestChain& chain)
{
    return AddGirder(AddMembers(chain), {chain.support, chain.support});
}

RbGirder& TestGirders::AddGirder(const QoGirderPtrArray& members, ChainEndSupports ends)
{
    auto girder = std::make_unique<RbGirder>();
    // A true result means failure; the girder is then dropped before it reaches the floor.
    if (BuildSpans(*girder, members, ends))
        throw std::logic_error("the test chain has no spans");
    return static_cast<RbGirder&>(*GetFloor().AddRbObject(std::move(girder)));
}

std::unique_ptr<QoColumn> MakeSupportColumn(double x, double y)
{
    constexpr double kHalfSide = 300;
    // The column is on no floor yet: the caller owns it and must add it where it is wanted.
    auto column = std::make_unique<QoColumn>();
    column->Init(QStringLiteral("C1"), TestGirders::kFloor);
    column->SetOutline(PointList{{x - kHalfSide, y - kHalfSide},
                                 {x + kHalfSide, y - kHalfSide},
                                 {x + kHalfSide, y + kHalfSide},
                                 {x - kHalfSide, y + kHalfSide}},
                       {x, y});
    return column;
}

} // namespace kestrane
