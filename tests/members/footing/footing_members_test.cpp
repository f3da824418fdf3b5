/*
 * Checks footing members against worked figures: the end faces that a boundary is given, the next
 * free names, the outlines and solids of pits and tower footings, how isolated and strip footings
 * compare with their types, and how lists and edit buffers treat several members. FootingSite
 * carries the shared state: the checks by mark and the floor queries take no site argument, yet
 * they see the schedules and the floor reached through it. A footing needs its name and its faces
 * before it can be turned to its type or have its size checked, because the type is looked up by
 * the name.
 */
#include "geometry/extents.h"
#include "geometry/poly_face.h"
#include "members/footing/footing_fixture.h"
#include "members/footing/footing_lists.h"
#include "members/footing/qo_iso.h"
#include "members/footing/qo_lnf.h"
#include "members/footing/qo_opn.h"
#include "members/footing/qo_pit.h"
#include "members/footing/qo_tow.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

// The end length codes as plain integers, the form in which Range and the end face ranges take
// them.
constexpr int kHook = static_cast<int>(EndLengthCode::StandardHook);
constexpr int kCover = static_cast<int>(EndLengthCode::CoverThickness);
constexpr int kDevelopment = static_cast<int>(EndLengthCode::DevelopmentLength);

// GoogleTest builds a new fixture object for each test, and its site is set up before the test
// body runs.
struct FootingMembers : testing::Test {
    FootingSite fixture;
};

// Fixes the first field at 0 and the final one at 1, so that a case names just what varies. The
// last of 4 used below equals the last index of the five points in a closed box.
EndFaceRange Range(int last, EndFaceType type, int l1, int l2, int lf)
{
    return {0, last, static_cast<int>(type), l1, l2, lf, 1};
}

TEST_F(FootingMembers, ANewBoundaryGetsTheEndFacesOfItsKind)
{
    struct Case {
        MemberKind kind;
        bool boundaryInput;
        EndFaceRange bottom;
        EndFaceRange top;
    };
    // Opening stands here twice because the boundary input flag changes its result: end lines with
    // it, hooked ends without. A pit is the one kind here whose bottom and top differ.
    const Case cases[] = {
        {MemberKind::Pit, false, Range(4, EndFaceType::Protrusion, 0, 0, kDevelopment),
         Range(4, EndFaceType::EndHook, kHook, 0, kCover)},
        {MemberKind::TowerCraneFooting, false, Range(4, EndFaceType::EndLine, 0, 0, 0),
         Range(4, EndFaceType::EndLine, 0, 0, 0)},
        {MemberKind::Opening, true, Range(4, EndFaceType::EndLine, 0, 0, 0),
         Range(4, EndFaceType::EndLine, 0, 0, 0)},
        {MemberKind::Opening, false, Range(4, EndFaceType::EndHook, kHook, 0, kCover),
         Range(4, EndFaceType::EndHook, kHook, 0, kCover)},
        {MemberKind::Mat, false, Range(4, EndFaceType::Protrusion, 0, 0, kDevelopment),
         Range(4, EndFaceType::Protrusion, 0, 0, kDevelopment)},
    };
    for (const Case& c : cases) {
        // Given clockwise and open, made counter-clockwise and closed.
        XBoundPoly boundary(PointList{{0, 0, 0}, {0, 1000, 0}, {2000, 1000, 0}, {2000, 0, 0}});
        // Works on the boundary in place: four points go in and five come out, the first repeated
        // at the end, with the end faces filled in the same call.
        BuildEndFaceLists(boundary, c.kind, c.boundaryInput);
        ASSERT_EQ(boundary.points.size(), 5u);
        EXPECT_TRUE(IsPolygonCCW(boundary.points));
        ASSERT_EQ(boundary.endFaces.bottom.size(), 1u);
        ASSERT_EQ(boundary.endFaces.top.size(), 1u);
        EXPECT_EQ(boundary.endFaces.bottom[0], c.bottom) << static_cast<int>(c.kind);
        EXPECT_EQ(boundary.endFaces.top[0], c.top) << static_cast<int>(c.kind);
    }
    // Two points enclose nothing, so the lists stay empty, and a reset reports false instead of
    // making faces.
    XBoundPoly line(PointList{{0, 0, 0}, {1000, 0, 0}});
    BuildEndFaceLists(line, MemberKind::Pit, false);
    EXPECT_TRUE(line.endFaces.bottom.IsEmpty());
    EXPECT_FALSE(ResetEndFaceLists(line));
}

TEST_F(FootingMembers, NamesTakeTheFirstNumberThatIsFree)
{
    // Returns the owners along with the objects. The opening list below holds bare pointers into
    // them, so the returned vector has to outlive that list.
    const auto named = [](std::initializer_list<QString> names, auto make) {
        std::vector<std::unique_ptr<QoPolygonMember>> owned;
        for (const QString& name : names) {
            owned.push_back(make());
            owned.back()->SetName(name);
        }
        return owned;
    };
    const auto openings = named({u"#1"_s, u"#3"_s, u"#2"_s}, [] { return std::make_unique<QoOPN>(); });
    QoOPNPtrArray openingList;
    for (const auto& o : openings)
        openingList.push_back(static_cast<QoOPN*>(o.get()));
    // The numbers 1, 3 and 2 are all taken, in whatever order they stand, so the next is 4.
    EXPECT_EQ(NextOpeningName(openingList), u"#4"_s);
    // A name with a leading zero does not occupy its number: with #01 in place of #1, the number 1
    // counts as free again.
    openingList[0]->SetName(u"#01"_s);
    EXPECT_EQ(NextOpeningName(openingList), u"#1"_s);

    QoTOW t1;
    t1.SetName(u"T1"_s);
    QoTOW t3;
    t3.SetName(u"T3"_s);
    // The gap between 1 and 3 is filled before the numbering goes on to 4.
    EXPECT_EQ(NextTowerName({&t1, &t3}), u"T2"_s);

    QoPIT p1;
    p1.SetName(u"P1"_s);
    QoPIT p3;
    p3.SetName(u"P3"_s);
    EXPECT_EQ(QoPITPtrArray({&p1, &p3}).MakeNextName(), u"P2"_s);
}

TEST_F(FootingMembers, APitKnowsItsOutlinesAndEdges)
{
    QoPIT pit;
    pit.Assign(u"P1"_s, FootingSite::Box(0, 0, 2000, 1500), false);
    // The wall thickness comes first, then the footing thickness. The walls stand outside the
    // assigned box, so 400 on each side makes the outer outline run from -400 to 2400 along x and
    // from -400 to 1900 along y.
    pit.SetThickness(400, 400);
    pit.SetHeight(1500);
    EXPECT_EQ(pit.GetKind(), MemberKind::Pit);
    EXPECT_EQ(pit.GetOwnFck(), 0);
    const Extents outer = GetExtents(pit.GetFaceOutline(true));
    EXPECT_TRUE(IsSamePoint(outer.min, {-400, -400, 0}));
    EXPECT_TRUE(IsSamePoint(outer.max, {2400, 1900, 0}));
    EXPECT_EQ(pit.GetEdgeCount(), 4);

    // The edges are numbered 0 to 3, so -1 and 4 are out of range and give an angle of 0 instead
    // of failing. Edge 1 climbs from (2000, 0) to (2000, 1500), a quarter turn from x.
    for (const auto& [edge, angle] : {std::pair{-1, 0.0}, std::pair{4, 0.0}, std::pair{1, kPi / 2}}) {
        pit.baseEdge = edge;
        EXPECT_NEAR(pit.GetBaseEdgeAngle(), angle, 1e-12) << edge;
    }
    pit.baseEdge = 0;
    // With edge 0 as the base, the line crosses at the middle of its 2000, x = 1000, and runs over
    // the full inner depth from 0 to 1500.
    const auto across = pit.GetCrossPoints(true, false);
    ASSERT_TRUE(across);
    EXPECT_TRUE(IsSamePoint(across->a, {1000, 0, 0}));
    EXPECT_TRUE(IsSamePoint(across->b, {1000, 1500, 0}));
    // The first inner edge carried through the side walls to their outer faces.
    const auto carried = pit.GetEdgePoints(0, false, true);
    ASSERT_TRUE(carried);
    EXPECT_TRUE(IsSamePoint(carried->a, {-400, 0, 0}));
    EXPECT_TRUE(IsSamePoint(carried->b, {2400, 0, 0}));
    // Edge 4 is one past the last, and the result is empty, so a caller has to test it before
    // reading the points.
    EXPECT_FALSE(pit.GetEdgePoints(4, true, false));

    UcPolyFace mesh;
    ASSERT_TRUE(pit.Build3D(mesh));
    const Extents solid = GetExtents(mesh.GetVertexList());
    // The height and the footing thickness add up below the top at 0: 1500 + 400 = 1900.
    EXPECT_DOUBLE_EQ(solid.min.z, -1900);
    EXPECT_DOUBLE_EQ(solid.max.z, 0);
}

TEST_F(FootingMembers, AnEditOfSeveralPitsChangesNeitherTheirBoundaryNorWhatDiffers)
{
    QoPIT a;
    a.Assign(u"P1"_s, FootingSite::Box(0, 0, 2000, 1500), false);
    a.SetThickness(300, 500);
    QoPIT b;
    b.Assign(u"P2"_s, FootingSite::Box(5000, 0, 6000, 1000), false);
    b.SetThickness(400, 500);
    QoPIT buffer(false);
    // The first copy, passed true, fills the buffer; the following one, passed false, compares
    // with what is there. The walls of 300 and 400 become kMixedValue, while the footing thickness
    // of 500 agrees and stays.
    a.CopyToEditBuffer(buffer, true);
    b.CopyToEditBuffer(buffer, false);
    EXPECT_EQ(buffer.wallThickness, kMixedValue);
    EXPECT_EQ(buffer.footingThickness, 500);
    EXPECT_FALSE(buffer.HasEndFaces());
    EXPECT_TRUE(buffer.GetName().isEmpty());

    buffer.footingThickness = 600;
    // A copy and not a reference, since it has to hold the points as they were before the buffer
    // is applied.
    const PointList before = b.boundary.points;
    a.ApplyEditBuffer(buffer);
    b.ApplyEditBuffer(buffer);
    // A field still at kMixedValue is skipped, so each pit keeps its own wall. The edited 600 is
    // written, and the buffer's empty name does not replace P2.
    EXPECT_EQ(std::pair(a.wallThickness, b.wallThickness), std::pair(300, 400));
    EXPECT_EQ(b.footingThickness, 600);
    EXPECT_EQ(b.boundary.points, before);
    EXPECT_EQ(b.GetName(), u"P2"_s);
}

TEST_F(FootingMembers, ThePitsOfAListAreTheSameOutlineInAnyOrder)
{
    QoPIT pit;
    pit.Assign(u"P1"_s, FootingSite::Box(0, 0, 2000, 1500), false);
    const QoPITPtrArray pits({&pit});
    // The pit's own corners, still counter-clockwise but starting from the opposite corner. The
    // match must not depend on which point comes first.
    const PointList turned{{2000, 1500, 0}, {0, 1500, 0}, {0, 0, 0}, {2000, 0, 0}, {2000, 1500, 0}};
    EXPECT_EQ(pits.FindSamePolygon(turned, 1), &pit);
    // One corner, with its closing repeat, lies 2 further along x, beyond the tolerance of 1, so
    // there is no match and the result is null.
    const PointList moved{{2002, 1500, 0}, {0, 1500, 0}, {0, 0, 0}, {2000, 0, 0}, {2002, 1500, 0}};
    EXPECT_EQ(pits.FindSamePolygon(moved, 1), nullptr);
}

TEST_F(FootingMembers, ATowerFootingIsASolidFromItsBottomToItsTop)
{
    QoTOW tower;
    // A tower footing has a concrete strength of its own from construction on, where a pit reports
    // 0.
    EXPECT_EQ(tower.GetOwnFck(), QoTOW::kFck);
    tower.Assign(u"T1"_s, FootingSite::Box(0, 0, 3000, 3000), false);
    // The height alone gives the depth here: the solid reaches from 0 down to -2000, with no
    // separate footing thickness added as for a pit.
    tower.SetHeight(QoTOW::kMatThickness);
    UcPolyFace mesh;
    ASSERT_TRUE(tower.Build3D(mesh));
    const Extents solid = GetExtents(mesh.GetVertexList());
    EXPECT_DOUBLE_EQ(solid.min.z, -2000);
    EXPECT_DOUBLE_EQ(solid.max.z, 0);
}

TEST_F(FootingMembers, AnIsolatedFootingTurnsToItsTypeWhenItsSideMatchesTheSecondDimension)
{
    // F1 is 1500 by 2000: the first face measures 1500.
    struct Case {
        const char* what;
        PointList outline;
        // The length of the first face after the turn, not as drawn.
        double expectedFirstFace;
        bool passes;
    };
    // A difference of 9 still passes and one of 10 does not. For 2005 by 1500 the long first side
    // matches the type's second dimension within that limit, so the faces are exchanged and 1500
    // comes first; 2010 is 10 away from 2000, so the footing stays as drawn and fails.
    const Case cases[] = {
        {"drawn as the type", FootingSite::Box(0, 0, 1500, 2000), 1500, true},
        {"long side first", FootingSite::Box(0, 0, 2000, 1500), 1500, true},
        {"5 mm long, short side first", FootingSite::Box(0, 0, 1500, 2005), 1500, true},
        {"5 mm long, long side first", FootingSite::Box(0, 0, 2005, 1500), 1500, true},
        {"9 mm long", FootingSite::Box(0, 0, 1509, 2000), 1509, true},
        {"10 mm long", FootingSite::Box(0, 0, 2010, 1500), 2010, false},
    };
    for (const Case& c : cases) {
        QoISO footing;
        footing.SetName(u"F1"_s);
        ASSERT_TRUE(footing.SetFromPolygon(c.outline)) << c.what;
        // True says that the type was found, not that anything turned: the 2010 case also returns
        // true and keeps its first face.
        ASSERT_TRUE(footing.OrientToType()) << c.what;
        EXPECT_NEAR(footing.faces.first.GetLength(), c.expectedFirstFace, 1e-9) << c.what;
        EXPECT_EQ(footing.CheckMemberDB(MemberCheckMode::WithReason).passed, c.passes) << c.what;
    }
}

TEST_F(FootingMembers, AnIsolatedFootingCheckNamesWhatFailed)
{
    QoISO square;
    square.SetName(u"F1"_s);
    // A side of 1800 fits neither 1500 nor 2000, so the orientation leaves the faces in the order
    // drawn.
    square.SetFromPolygon(FootingSite::Box(0, 0, 1800, 1800));
    ASSERT_TRUE(square.OrientToType());
    EXPECT_TRUE(IsSamePoint(square.faces.first.start, {0, 0, 0}));
    EXPECT_TRUE(IsSamePoint(square.faces.first.end, {1800, 0, 0}));
    const MemberCheck size = square.CheckMemberDB(MemberCheckMode::WithReason);
    EXPECT_FALSE(size.passed);
    // The text gives the type's size, not the drawn 1800, then a bar and the reason. WithSize
    // leaves the part after the bar empty.
    EXPECT_EQ(size.text, u"1500 x 2000|SIZE 오류"_s);
    EXPECT_EQ(square.CheckMemberDB(MemberCheckMode::WithSize).text, u"1500 x 2000|"_s);
    EXPECT_TRUE(square.CheckMemberDB(MemberCheckMode::Plain).passed) << "the plain check asks only for faces";

    QoISO unknown;
    unknown.SetName(u"F9"_s);
    unknown.SetFromPolygon(FootingSite::Box(0, 0, 1500, 2000));
    // The schedule has no F9. The turn reports false, and the size and the thickness read as 0.
    EXPECT_FALSE(unknown.OrientToType());
    EXPECT_EQ(unknown.CheckMemberDB(MemberCheckMode::WithReason).text, u"0 x 0|DB 누락"_s);
    EXPECT_EQ(unknown.GetTypeThickness(), 0);

    QoISO pentagon;
    pentagon.SetName(u"F1"_s);
    // Five corners are accepted but kept as a single polyline in the first face, which even the
    // plain check refuses. An outline of three points is turned down at once.
    ASSERT_TRUE(pentagon.SetFromPolygon(
        PointList{{0, 0, 0}, {1000, 0, 0}, {1500, 800, 0}, {500, 1500, 0}, {-500, 800, 0}, {0, 0, 0}}));
    EXPECT_TRUE(pentagon.faces.first.IsPolyline());
    EXPECT_FALSE(pentagon.CheckMemberDB(MemberCheckMode::Plain).passed);
    EXPECT_FALSE(pentagon.SetFromPolygon(PointList{{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}}));
}

TEST_F(FootingMembers, AStripFootingPassesWithinTenMillimetresOfItsTypeWidth)
{
    for (const auto& [typeWidth, passes] : {std::pair{609, true}, std::pair{610, false}}) {
        // Changes the type in the site's schedule, where the check looks it up by the mark. The
        // pointer is used untested, so W1 has to exist there.
        GetSchedules(fixture.GetSettings()).stripFootings.FindMark(u"W1")->lx = typeWidth;
        QoLNF strip;
        strip.SetName(u"W1"_s);
        // The faces lie 600 apart, so a type of 609 is 9 off and passes, while 610 is 10 off and
        // fails.
        strip.faces.SetFaces(UcCurve({0, 0, 0}, {6000, 0, 0}), UcCurve({0, 600, 0}, {6000, 600, 0}));
        const MemberCheck check = strip.CheckMemberDB(MemberCheckMode::WithReason);
        EXPECT_EQ(check.passed, passes) << typeWidth;
        if (!passes) {
            EXPECT_EQ(check.text, u"610|SIZE 오류"_s);
        }
    }
}

TEST_F(FootingMembers, FootingsSortByNameKeepingTheOrderOfEqualNames)
{
    QoISO a, b1, b2, c;
    a.SetName(u"F1"_s);
    b1.SetName(u"F2"_s);
    b2.SetName(u"F2"_s);
    c.SetName(u"F3"_s);
    QoISOPtrArray list;
    // The list grows as F3, then F2 F3, then F1 F2 F3; the second F2 goes in behind the first. As
    // both share a name, the pointers tell them apart in the comparison.
    for (QoISO* footing : {&c, &b1, &a, &b2})
        InsertSortedByName(list, footing);
    EXPECT_EQ(list, QoISOPtrArray({&a, &b1, &b2, &c}));
}

TEST_F(FootingMembers, TheFootingsOfAFloorInAnAreaAreCollectedInFloorOrderAndCopiedWithTheirIds)
{
    FloorObject& floor = fixture.GetFloor();
    // The footings start at 0, 5000 and 20000 along x. The mat below ends at 12000, so the third
    // lies outside it.
    for (const double x : {0.0, 5000.0, 20000.0}) {
        auto footing = std::make_unique<QoISO>();
        footing->SetName(u"F1"_s);
        footing->SetFromPolygon(FootingSite::Box(x, 0, x + 1500, 2000));
        footing->SetHeight(1000);
        // The floor takes ownership, and the later comparisons therefore fetch the members back by
        // index.
        floor.AddMember(std::move(footing));
    }
    // Lies within the mat's area, so the count of two below also shows that the kind is filtered.
    auto pit = std::make_unique<QoPIT>();
    pit->Assign(u"P1"_s, FootingSite::Box(1000, 3000, 2000, 4000), false);
    floor.AddMember(std::move(pit));

    const PointList mat = FootingSite::Box(0, 0, 12000, 8400);
    const QoISOPtrArray inMat =
        CollectFloorMembersOf<QoISO>(MemberKind::IsolatedFooting, FootingSite::kFloor, &mat, 1);
    ASSERT_EQ(inMat.size(), 2u);
    EXPECT_EQ(inMat[0], floor.GetMember(0));
    EXPECT_EQ(inMat[1], floor.GetMember(1));
    // A null area lifts the limit by place, and the third footing is found as well.
    EXPECT_EQ(CollectFloorMembers(MemberKind::IsolatedFooting, FootingSite::kFloor, nullptr, 1).size(), 3u);
    EXPECT_TRUE(CollectFloorMembers(MemberKind::Pit, 2, nullptr, 1).IsEmpty()) << "another floor";
    EXPECT_TRUE(CollectFloorMembers(MemberKind::Pit, 7, nullptr, 1).IsEmpty()) << "no such floor";

    // The copies belong to the returned vector and keep the ids of their originals, so a copy can
    // be traced back to its member on the floor by FindMemberById.
    const std::vector<std::unique_ptr<QoISO>> copies = CopyMembers(inMat);
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[1]->GetId(), inMat[1]->GetId());
    EXPECT_TRUE(copies[1]->IsSameFootprint(inMat[1]->faces, 1e-9));
    EXPECT_EQ(FindMemberById(inMat, inMat[1]->GetId()), inMat[1]);
    // All three footings are named F1; the place of the faces, within 1, tells them apart.
    EXPECT_EQ(FindSameFootprint(inMat, inMat[1]->faces, 1), inMat[1]);

    UcPolyFace mesh;
    ASSERT_TRUE(inMat[0]->Build3D(mesh));
    const Extents solid = GetExtents(mesh.GetVertexList());
    EXPECT_DOUBLE_EQ(solid.min.z, -1000);
    EXPECT_DOUBLE_EQ(solid.max.z, 0);
}

TEST_F(FootingMembers, AnEditOfSeveralFootingsChangesTheirHeaderAndNeverTheirFaces)
{
    QoISO a;
    a.SetName(u"F1"_s);
    a.SetFromPolygon(FootingSite::Box(0, 0, 1500, 2000));
    QoISO b;
    b.SetName(u"F2"_s);
    b.SetFromPolygon(FootingSite::Box(5000, 0, 6500, 2000));
    QoISO buffer(false);
    // After one footing the buffer holds its faces. The second copy clears them, since no single
    // footprint stands for both.
    a.CopyToEditBuffer(buffer, true);
    EXPECT_TRUE(buffer.IsSameFootprint(a.faces, 1e-9));
    b.CopyToEditBuffer(buffer, false);
    EXPECT_FALSE(buffer.HasValidFaces());
    buffer.SetBottomLevel(-1200);
    // Writes the new bottom level, while the buffer's missing faces and name leave those of F2
    // alone.
    b.ApplyEditBuffer(buffer);
    EXPECT_EQ(b.GetBottomLevel(), -1200);
    EXPECT_TRUE(IsSamePoint(b.faces.first.start, {5000, 0, 0}));
    EXPECT_EQ(b.GetName(), u"F2"_s);
}

} // namespace
} // namespace kestrane
