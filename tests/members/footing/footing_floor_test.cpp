/*
 * Checks that footing members and their rebar objects survive being written to a floor file and
 * read back, and that a damaged member costs only itself and its rebar object. MakeMembers fills
 * the fixture's floor, which owns what it is given. The floor is then saved or written to a
 * buffer, and a second FloorObject of the same building and floor number reads it. Members are
 * matched between the two floors by id, and rebar objects through their member.
 */
#include "members/footing/footing_fixture.h"
#include "members/footing/qo_tow.h"
#include "members/footing/rb_iso.h"
#include "members/footing/rb_lnf.h"
#include "members/footing/rb_opn.h"
#include "members/footing/rb_pit.h"
#include "model/member_kinds.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

/// A list flag that no other item of the floor holds, to find the opening's end faces in the file.
constexpr int kMarkedListFlag = 424242;

// Tests reach the members by index, so the order in which MakeMembers adds them is part of the
// tests: isolated footing 0, strip 1, pit 2, opening 3, tower 4.
struct FootingFloor : testing::Test {
    FootingSite fixture;

    FloorObject& Floor() { return fixture.GetFloor(); }

    template <class Member>
    Member& Add(std::unique_ptr<Member> member)
    {
        // The floor takes ownership and the caller goes on with a reference to the object inside
        // it. The static cast holds because the object handed back is the one just passed in.
        return *static_cast<Member*>(Floor().AddMember(std::move(member)));
    }

    template <class Rebar>
    Rebar& RebarOf(QoObject& member)
    {
        // Only for kinds that have a rebar object of the given class. A tower footing must not
        // come here, since AddRbObjectFor returns null for it and the result is dereferenced.
        return *dynamic_cast<Rebar*>(Floor().AddRbObjectFor(&member));
    }

    /// One member of each kind with fields away from their defaults, and their rebar objects.
    void MakeMembers()
    {
        auto iso = std::make_unique<QoISO>();
        iso->SetName(u"F1"_s);
        iso->SetFromPolygon(FootingSite::Box(0, 0, 1500, 2000));
        iso->SetHeight(1000);
        iso->SetFck(27);
        RbISO& isoRebar = RebarOf<RbISO>(Add(std::move(iso)));
        // Values away from the defaults matter: a field the file forgot would otherwise read back
        // as its default and still compare equal.
        isoRebar.bottomEnd.hookLength = 400;
        isoRebar.chair.height = 650;
        isoRebar.chair.text = u"F1 chairs"_s;
        isoRebar.shear.type = static_cast<int>(ShearBarType::DoubleHooked);
        isoRebar.shortBarException = 1;

        auto strip = std::make_unique<QoLNF>();
        strip->SetName(u"W1"_s);
        strip->faces.SetFaces(UcCurve({0, 3000, 0}, {6000, 3000, 0}), UcCurve({0, 3600, 0}, {6000, 3600, 0}));
        strip->SetHeight(800);
        RbLNF& stripRebar = RebarOf<RbLNF>(Add(std::move(strip)));
        stripRebar.topEnd.endClearance = 30;
        stripRebar.chair.spacingX = 900;

        auto pit = std::make_unique<QoPIT>();
        pit->Assign(u"P1"_s, FootingSite::Box(4000, 0, 6000, 1500), false);
        pit->SetThickness(400, 500);
        pit->baseEdge = 2;
        pit->SetHeight(1500);
        RbPIT& pitRebar = RebarOf<RbPIT>(Add(std::move(pit)));
        pitRebar.wallShear.diameter = 13;
        pitRebar.bottomOpeningBars.on = 1;
        pitRebar.outerVertical.height = 1234;

        auto opening = std::make_unique<QoOPN>();
        opening->Assign(u"#1"_s, FootingSite::Box(8000, 0, 9000, 800), true);
        // Marks the opening's top list, so that the damage test can find its bytes in the written
        // floor.
        opening->Top().listFlag = kMarkedListFlag;
        RbOPN& openingRebar = RebarOf<RbOPN>(Add(std::move(opening)));
        openingRebar.topBars.on = 1;
        openingRebar.topBars.count2 = 3;

        auto tower = std::make_unique<QoTOW>();
        tower->Assign(u"T1"_s, FootingSite::Box(10000, 0, 13000, 3000), false);
        tower->SetHeight(2000);
        Add(std::move(tower));
        // The tower was added last, so the last index reaches it. Its missing rebar object makes
        // five members but four rebar objects.
        EXPECT_EQ(Floor().AddRbObjectFor(Floor().GetMember(Floor().GetMemberCount() - 1)), nullptr);
    }

    // Reads into a new floor and leaves the fixture's floor as it was. The floor is returned
    // whatever the result says, so the caller has to check result first.
    std::unique_ptr<FloorObject> ReadFloor(const UcTypedBuffer& buffer, FileResult& result)
    {
        auto floor = std::make_unique<FloorObject>(&fixture.site.GetBuilding(), FootingSite::kFloor);
        result = floor->Read(buffer);
        return floor;
    }
};

// Looks the member up by its id, which the file keeps, and the cast also checks that it came back
// as the same kind. The reference lives as long as the floor that was read.
template <class Member>
const Member& Find(const FloorObject& floor, const QoObject& original)
{
    const auto* found = dynamic_cast<const Member*>(floor.FindMember(original.GetId()));
    EXPECT_NE(found, nullptr) << original.GetName().toStdString();
    return *found;
}

// The member passed in should belong to the floor being searched, so callers first fetch it with
// Find.
template <class Rebar>
const Rebar& StoredRebarOf(const FloorObject& floor, const QoObject& member)
{
    const auto* found = dynamic_cast<const Rebar*>(floor.FindRbObject(&member));
    EXPECT_NE(found, nullptr) << member.GetName().toStdString();
    return *found;
}

void ExpectSameBoundary(const QoPolygonMember& read, const QoPolygonMember& original)
{
    // Points are compared with ==, not within a tolerance as the faces of the isolated and strip
    // footings are.
    EXPECT_EQ(read.boundary.points, original.boundary.points);
    EXPECT_EQ(read.Bottom(), original.Bottom());
    EXPECT_EQ(read.Top(), original.Top());
    EXPECT_EQ(read.Top().listFlag, original.Top().listFlag);
}

TEST_F(FootingFloor, EveryKindAndItsRebarObjectReadBackFromTheFloorFile)
{
    MakeMembers();
    ASSERT_TRUE(Floor().Save().IsOk());
    // Same building and floor number as the saved floor, which is how Load comes to the same file.
    auto reread = std::make_unique<FloorObject>(&fixture.site.GetBuilding(), FootingSite::kFloor);
    const FileResult result = reread->Load();
    ASSERT_TRUE(result.IsOk()) << DescribeFileResult(result).toStdString();
    // An OK result alone is not enough, because a read that leaves members out is OK as well and
    // only lists them in dropped.
    EXPECT_TRUE(result.dropped.isEmpty());
    ASSERT_EQ(reread->GetMemberCount(), 5);
    ASSERT_EQ(reread->GetRbObjectCount(), 4);

    const auto& isoIn = *dynamic_cast<const QoISO*>(Floor().GetMember(0));
    const auto& iso = Find<QoISO>(*reread, isoIn);
    EXPECT_TRUE(iso.faces.first.IsSameCurve(isoIn.faces.first, 1e-9));
    EXPECT_TRUE(iso.faces.second.IsSameCurve(isoIn.faces.second, 1e-9));
    EXPECT_EQ(iso.GetHeight(), 1000);
    EXPECT_EQ(iso.GetOwnFck(), 27);
    const auto& isoRebarIn = *dynamic_cast<const RbISO*>(Floor().FindRbObject(&isoIn));
    const auto& isoRebar = StoredRebarOf<RbISO>(*reread, iso);
    EXPECT_EQ(isoRebar.bottomEnd, isoRebarIn.bottomEnd);
    EXPECT_EQ(isoRebar.topEnd, isoRebarIn.topEnd);
    EXPECT_EQ(isoRebar.chair, isoRebarIn.chair);
    EXPECT_EQ(isoRebar.shear, isoRebarIn.shear);
    // MakeMembers leaves bottomStraight alone, so this covers a field that was written with its
    // default.
    EXPECT_EQ(isoRebar.bottomStraight, isoRebarIn.bottomStraight);
    EXPECT_EQ(isoRebar.shortBarException, 1);

    const auto& stripIn = *dynamic_cast<const QoLNF*>(Floor().GetMember(1));
    const auto& strip = Find<QoLNF>(*reread, stripIn);
    EXPECT_TRUE(strip.IsSameFootprint(stripIn.faces, 1e-9));
    const auto& stripRebarIn = *dynamic_cast<const RbLNF*>(Floor().FindRbObject(&stripIn));
    const auto& stripRebar = StoredRebarOf<RbLNF>(*reread, strip);
    EXPECT_EQ(stripRebar.topEnd, stripRebarIn.topEnd);
    EXPECT_EQ(stripRebar.chair, stripRebarIn.chair);

    const auto& pitIn = *dynamic_cast<const QoPIT*>(Floor().GetMember(2));
    const auto& pit = Find<QoPIT>(*reread, pitIn);
    ExpectSameBoundary(pit, pitIn);
    EXPECT_EQ(std::tuple(pit.wallThickness, pit.footingThickness, pit.baseEdge), std::tuple(400, 500, 2));
    EXPECT_EQ(pit.GetHeight(), 1500);
    const auto& pitRebarIn = *dynamic_cast<const RbPIT*>(Floor().FindRbObject(&pitIn));
    const auto& pitRebar = StoredRebarOf<RbPIT>(*reread, pit);
    EXPECT_EQ(pitRebar.wallShear, pitRebarIn.wallShear);
    EXPECT_EQ(pitRebar.bottomOpeningBars, pitRebarIn.bottomOpeningBars);
    EXPECT_EQ(pitRebar.outerVertical, pitRebarIn.outerVertical);
    EXPECT_EQ(pitRebar.innerHorizontal, pitRebarIn.innerHorizontal);

    const auto& openingIn = *dynamic_cast<const QoOPN*>(Floor().GetMember(3));
    const auto& opening = Find<QoOPN>(*reread, openingIn);
    ExpectSameBoundary(opening, openingIn);
    const auto& openingRebar = StoredRebarOf<RbOPN>(*reread, opening);
    EXPECT_EQ(openingRebar.topBars, dynamic_cast<const RbOPN*>(Floor().FindRbObject(&openingIn))->topBars);
    // Only the top bars were changed, so the bottom set has to come back as the default for bottom
    // bars, not as a copy of the top one.
    EXPECT_EQ(openingRebar.bottomBars, ReinforcingBarSet::Bottom());

    const auto& towerIn = *dynamic_cast<const QoTOW*>(Floor().GetMember(4));
    const auto& tower = Find<QoTOW>(*reread, towerIn);
    ExpectSameBoundary(tower, towerIn);
    // The level is measured downwards: a top at 0 less the height of 2000.
    EXPECT_EQ(tower.GetBottomLevel(), -2000);
    EXPECT_EQ(reread->FindRbObject(&tower), nullptr);
}

TEST_F(FootingFloor, AnOpeningWhoseEndFaceCountRunsPastTheDataIsLeftOutAndNamed)
{
    MakeMembers();
    UcTypedBuffer written;
    Floor().Write(written);
    // The count after the marked flag of the opening's top list.
    QByteArray block = written.Serialize();
    // Wraps the constant's bytes without copying them, which is fine because the constant outlives
    // the array. The search relies on the flag being stored in the same byte order as in memory.
    const QByteArray flag = QByteArray::fromRawData(reinterpret_cast<const char*>(&kMarkedListFlag), 4);
    const qsizetype at = block.indexOf(flag);
    ASSERT_GT(at, 0);
    // After the flag's 4 bytes comes the head of the next item, 5 bytes long, and then the count
    // itself. The new count therefore goes in at offset 4 + 5 = 9 from the flag.
    constexpr int kItemHead = 1 + 4;
    constexpr qint32 kFarTooMany = 1'000'000;
    // Four bytes replace four, so the block keeps its length and everything behind the count stays
    // in place.
    block.replace(
        at + 4 + kItemHead, 4,
        QByteArray(reinterpret_cast<const char*>(&kFarTooMany), static_cast<qsizetype>(sizeof(kFarTooMany))));
    UcTypedBuffer damaged;
    // The buffer still parses, since the damage is in a value and not in the item structure. It
    // comes to light only when the opening is read.
    ASSERT_TRUE(damaged.Parse(block));

    FileResult result;
    const auto floor = ReadFloor(damaged, result);
    ASSERT_TRUE(result.IsOk()) << DescribeFileResult(result).toStdString();
    // The opening, and its rebar object, which has lost its member.
    ASSERT_EQ(result.dropped.size(), 2);
    // The opening is listed before its rebar object, and the entry names it by its mark.
    EXPECT_TRUE(result.dropped[0].contains(u"#1"_s)) << result.dropped[0].toStdString();
    EXPECT_EQ(floor->GetMemberCount(), 4);
    EXPECT_EQ(floor->GetRbObjectCount(), 3);
    // The tower was written after the opening, so finding it shows that reading went on behind the
    // damaged member.
    MemberList towers;
    EXPECT_EQ(floor->GetMembersOfKind(towers, MemberKind::TowerCraneFooting), 1);
}

} // namespace
} // namespace kestrane
