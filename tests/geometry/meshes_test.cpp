/*
 * Checks meshes built from outlines, the triangulation that fills them, the sections cut back out
 * of them, and bars swept along a path. Counts, areas, normals and extents are compared with
 * figures worked by hand, while the seeded tests compare a result with a plainer way to the same
 * answer. Vertex numbers start at 1 but face positions at 0. Many expected counts rest on nearby
 * vertices being merged as they are added, so a change to the merging distance or order shows up
 * across these tests.
 */
#include "near_points.h"

#include "geometry/cleanup.h"
#include "geometry/mesh_section.h"
#include "geometry/monotone_triangulation.h"
#include "geometry/poly_face_ext.h"
#include "geometry/polygon.h"
#include "geometry/triangulator.h"
#include "geometry/tube.h"

#include <array>
#include <random>

namespace kestrane {
namespace {

// The last point repeats the first, so five points give four sides, and merging leaves a prism 8
// vertices instead of 10.
const PointList kClosedSquare{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {0, 0}};

// Reads corners 0 to 2 of each face, so a quad would count with only one of its two triangles. Use
// it on meshes made wholly of triangles.
double GetMeshArea(const UcPolyFace& mesh)
{
    double area = 0;
    for (int i = 0; i < mesh.GetFaceCount(); ++i) {
        const auto face = mesh.GetFacePoints(i);
        area += GetTriangleArea(face->corners[0], face->corners[1], face->corners[2]);
    }
    return area;
}

TEST(PolyFace, VerticesWithinATenthMerge)
{
    UcPolyFace mesh;
    EXPECT_EQ(mesh.AddVertex({0, 0, 0}), 1);
    EXPECT_EQ(mesh.AddVertex({0.05, 0, 0}), 1);
    EXPECT_EQ(mesh.AddVertex({0.2, 0, 0}), 2);
    // This point is 0.06 in x and 0.05 in z from vertex 2, but 0.14 in x from vertex 1, so it
    // joins vertex 2.
    EXPECT_EQ(mesh.AddVertex({0.14, 0, 0.05}), 2);
    // Across the borders of the cells that the search uses, and below zero.
    EXPECT_EQ(mesh.AddVertex({0.99, 5, -0.95}), 3);
    // The two points differ by 0.06 in x and 0.09 in z, which is 0.108 in a straight line. They
    // still merge, because the tenth holds for each coordinate by itself.
    EXPECT_EQ(mesh.AddVertex({1.05, 5, -1.04}), 3);
    EXPECT_EQ(mesh.AddVertex({-0.04, 0, 0.02}), 1);
    EXPECT_EQ(mesh.FindVertexNear({0.19, 0, 0}, 0.02), 2);
    // FindVertex answers 1 for the very point that AddVertex numbered 2, so its result cannot
    // stand in for a vertex number from AddVertex or FindVertexNear.
    EXPECT_EQ(mesh.FindVertex({0.2, 0, 0}), 1);
    // There is no vertex 4. The result is false, yet the face is stored and counted, and the
    // missing corner shows only when the points are read, as a UcException.
    EXPECT_FALSE(mesh.AddFace(1, 2, 4, 1, 0));
    EXPECT_EQ(mesh.GetFaceCount(), 1);
    EXPECT_THROW(mesh.GetFacePoints(0), UcException);
    EXPECT_THROW(mesh.GetVertex(4), UcException);

    mesh.SetVerticesFixed(true);
    // The point is far from the three vertices, and a fixed list takes no new one, so there is no
    // number to return.
    EXPECT_FALSE(mesh.AddVertex({50, 0, 0}));
    mesh.Clear();
    // With the list fixed, Clear leaves its three vertices in place.
    EXPECT_EQ(mesh.GetVertexList().GetCount(), 3);
}

TEST(PolyFace, OutlineBecomesUpwardTriangles)
{
    UcPolyFace mesh;
    const PointList clockwise{{0, 0}, {0, 1000}, {1000, 1000}, {1000, 0}};
    // The outline runs clockwise, yet the normals below must point up: the winding of the input
    // does not decide which way the faces look.
    ASSERT_TRUE(mesh.BuildFromOutline(clockwise, 7));
    ASSERT_EQ(mesh.GetFaceCount(), 2);
    for (const UcFace& face : mesh.GetFaces()) {
        EXPECT_TRUE(face.IsTriangle());
        EXPECT_EQ(face.value, 7);
        EXPECT_TRUE(IsAt(mesh.GetNormal(face), {0, 0, 1}));
    }
    EXPECT_FALSE(mesh.BuildFromOutline(PointList{{0, 0}, {1, 0}}, 0));
}

TEST(PolyFace, PrismsHaveSidesAndCapsAsAsked)
{
    UcPolyFace mesh;
    ASSERT_TRUE(mesh.ExtrudeProfile(kClosedSquare, 3000, MeshCaps::SidesAndCaps, 1));
    EXPECT_EQ(mesh.GetVertexList().GetCount(), 8);
    // The side quads come first, at 0 to 3, then two triangles for each cap. That puts the upward
    // cap at 4 and 5 and the downward one at 6 and 7.
    EXPECT_EQ(mesh.GetFaceCount(), 4 + 2 + 2);
    // The caps face away from each other.
    EXPECT_TRUE(IsAt(mesh.GetNormal(mesh.GetFaces()[4]), {0, 0, 1}));
    EXPECT_TRUE(IsAt(mesh.GetNormal(mesh.GetFaces()[6]), {0, 0, -1}));

    // Drawn as triangles: a quad is two, a cap triangle one.
    const auto triangles = mesh.GetTriangleIndices();
    ASSERT_EQ(triangles.size(), 4u * 2 + 4);
    // These indices count from 0, unlike vertex numbers. The first side has the corners 0, 1, 5, 4
    // and is split along the diagonal from 0 to 5.
    EXPECT_EQ(triangles[0], (std::array<int, 3>{0, 1, 5}));
    EXPECT_EQ(triangles[1], (std::array<int, 3>{0, 5, 4}));

    // Each build replaces what the mesh held, so there are 4 faces here and not 12. A negative
    // height extrudes downwards, and vertex 1 then lies on the lower ring.
    ASSERT_TRUE(mesh.ExtrudeProfile(kClosedSquare, -3000, MeshCaps::SidesOnly, 1));
    EXPECT_EQ(mesh.GetFaceCount(), 4);
    EXPECT_EQ(mesh.GetVertex(1).z, -3000);

    // A height of 0 is accepted, but gives 4 faces where a solid with sides and caps has 8.
    ASSERT_TRUE(mesh.ExtrudeProfile(kClosedSquare, 0, MeshCaps::SidesAndCaps, 1));
    EXPECT_EQ(mesh.GetFaceCount(), 4);
    ASSERT_TRUE(mesh.ExtrudeProfile(kClosedSquare, 500, MeshCaps::CapsOnly, 1));
    EXPECT_EQ(mesh.GetFaceCount(), 4);

    // Outlines of three and five points cannot be joined point to point. The refusal leaves the
    // mesh alone, so the four faces of the build before are still there.
    EXPECT_FALSE(mesh.BuildBetween(PointList{{0, 0}, {1, 0}, {1, 1}}, kClosedSquare, MeshCaps::SidesOnly, 0));
    EXPECT_EQ(mesh.GetFaceCount(), 4);
}

TEST(PolyFace, CreaseEdgesOfABoxOnceEach)
{
    UcPolyFace box;
    box.ExtrudeProfile(kClosedSquare, 3000, MeshCaps::SidesOnly, 0);
    const UcPolyFace sides = box;
    // The copy was taken before 0.5 was set, so this shows that assigning a mesh leaves the
    // coplanar angle of the target as it was.
    box.SetCoplanarAngle(0.5);
    box = sides;
    EXPECT_EQ(box.GetCoplanarAngle(), 0.5);
    // Quad caps, as a box has them.
    box.AddFace(4, 3, 2, 1, 0);
    box.AddFace(5, 6, 7, 8, 0);
    std::vector<MeshEdge> edges;
    // Four edges below, four above and four upright make 12. Two faces meet at each, but it is
    // collected once.
    EXPECT_EQ(box.CollectEdges(edges), 12);
    std::vector<MeshEdge> none;
    UcPolyFace flat;
    flat.BuildFromOutline(kClosedSquare, 0);
    // The square is two triangles in one plane: neither their shared diagonal nor the open border
    // counts as a crease.
    EXPECT_EQ(flat.CollectEdges(none), 0);
}

TEST(PolyFace, IntegersRideInFaceRecords)
{
    UcPolyFace list;
    for (const int n : {5, 6, 7, 8, 9})
        list.AppendInt(n);
    // A record has five slots. The leading 100 takes the first, so four integers fit beside it,
    // and 9 opens a second record whose other four slots are filled with -999. GetIntList leaves
    // out both the 100 and the filling.
    EXPECT_EQ(list.GetFaceIndexList(), (UcArrayTemplate<int>{100, 5, 6, 7, 8, 9, -999, -999, -999, -999}));
    EXPECT_EQ(list.GetIntList(), (UcArrayTemplate<int>{5, 6, 7, 8, 9}));
    EXPECT_TRUE(list.GetAngleList().IsEmpty());

    UcPolyFace angles;
    // Angles are kept as whole hundredths of a degree: 9000 is 90 degrees and reads back as
    // kHalfPi, 18000 as kPi. The unused slots must hold kEmptyStreamSlot.
    angles.AddFace(UcPolyFace::kAngleListMarker, 9000, 18000, kEmptyStreamSlot, kEmptyStreamSlot);
    EXPECT_TRUE(AreNear({{angles.GetAngleList()[0], angles.GetAngleList()[1]}}, {{kHalfPi, kPi}}));
}

TEST(Triangulator, HolesAreCleanedAndLeftUnfilled)
{
    Triangulator triangulator;
    triangulator.AddOuterContour(PointList{{0, 0}, {0, 1000}, {1000, 1000}, {1000, 0}, {0, 0}});
    PointList hole{{400, 400}, {600, 400}, {600, 400}, {600, 600}, {500, 600}, {400, 600}};
    triangulator.AddHoleContour(hole);
    // AddHoleContour rewrites the caller's list: the doubled (600, 400) goes, so does (500, 600)
    // in the middle of a straight edge, and the order is turned round.
    EXPECT_TRUE(AreNear(hole, {{400, 600}, {600, 600}, {600, 400}, {400, 400}}));
    PointList tooSmall{{0, 0}, {5, 5}};
    triangulator.AddHoleContour(tooSmall);

    UcPolyFace mesh;
    triangulator.TriangulateToMesh(mesh, 250, 3);
    // The hole takes 40000 from 1000000. The two-point contour encloses nothing and must leave the
    // 960000 as it is.
    EXPECT_NEAR(GetMeshArea(mesh), 1000 * 1000 - 200 * 200, 1e-6);
    for (const UcPoint& p : mesh.GetVertexList())
        EXPECT_EQ(p.z, 250);
    for (const UcFace& face : mesh.GetFaces()) {
        EXPECT_TRUE(face.IsTriangle());
        EXPECT_TRUE(IsAt(mesh.GetNormal(face), {0, 0, 1}));
    }
}

TEST(Triangulator, TrianglesCoverSeededOutlinesLessTheirHoles)
{
    // The fixed seed repeats the same sequence on each run, so a round named in a failure can be
    // met again.
    std::mt19937 random(17);
    for (int round = 0; round < 40; ++round) {
        // A star around the origin, and a few square holes on a ring well inside it.
        PointList star;
        const int corners = 5 + static_cast<int>(random() % 20);
        for (int i = 0; i < corners; ++i) {
            const double reach = 3000 + static_cast<double>(random() % 2000);
            star.Add({reach * std::cos(kTwoPi * i / corners), reach * std::sin(kTwoPi * i / corners)});
        }
        Triangulator triangulator;
        triangulator.AddOuterContour(star);
        std::vector<PointList> contours{star};
        double holes = 0;
        const int holeCount = static_cast<int>(random() % 4);
        for (int h = 0; h < holeCount; ++h) {
            // The centres lie a quarter turn apart, 1200 from the origin, and half is 100 to 399.
            // The holes therefore keep clear of each other, and none reaches beyond about 1648,
            // while a five-cornered star with all reaches at 3000 still has its edges about 2427
            // away.
            const UcPoint c = GetPolarPoint({}, kTwoPi * h / 4, 1200);
            const double half = 100 + static_cast<double>(random() % 300);
            PointList hole{c + UcPoint(-half, -half), c + UcPoint(half, -half), c + UcPoint(half, half),
                           c + UcPoint(-half, half)};
            triangulator.AddHoleContour(hole);
            // Pushed only after AddHoleContour, the hole has the direction given to it there, so
            // TriangulateMonotone gets it running against the star, as the holes of the comb test
            // run against the comb.
            contours.push_back(hole);
            holes += 4 * half * half;
        }
        // The monotone pieces fill it; they need no other way.
        EXPECT_TRUE(TriangulateMonotone(contours)) << round;
        UcPolyFace mesh;
        triangulator.TriangulateToMesh(mesh, 0, 0);
        EXPECT_NEAR(GetMeshArea(mesh), GetPolygonArea(star) - holes, 1e-3) << round;
    }
}

TEST(Triangulator, MonotonePiecesFillCombsWithLevelEdges)
{
    // Teeth up and down, all edges level or upright, and square holes in the spine at the teeth's height.
    PointList comb{{0, 0}};
    // The lower teeth are walked from left to right and the upper ones from right to left, which
    // makes one counter-clockwise outline.
    for (int tooth = 0; tooth < 12; ++tooth) {
        const double x = 1000.0 * tooth;
        comb.Append({{x + 500, 0}, {x + 500, -800}, {x + 1000, -800}, {x + 1000, 0}});
    }
    comb.Append({{12000, 1000}});
    for (int tooth = 11; tooth >= 0; --tooth) {
        const double x = 1000.0 * tooth;
        comb.Append({{x + 1000, 1000}, {x + 1000, 1800}, {x + 500, 1800}, {x + 500, 1000}});
    }
    // The right side runs straight from (12000, -800) to (12000, 1800) through (12000, 0) and
    // (12000, 1000), the latter entered twice. Such points have to go before the corners are
    // counted for the number of triangles.
    RemoveCollinearVertices(comb);
    std::vector<PointList> contours{comb};
    double holes = 0;
    for (int h = 0; h < 11; ++h) {
        const double x = 1000.0 * h + 1100;
        contours.push_back({{x, 200}, {x, 800}, {x + 300, 800}, {x + 300, 200}});
        holes += 300 * 600;
    }
    const auto triangles = TriangulateMonotone(contours);
    ASSERT_TRUE(triangles);
    // A polygon of n corners and h holes falls into n + 2h - 2 triangles.
    int corners = 0;
    for (const PointList& contour : contours)
        corners += contour.GetCount();
    EXPECT_EQ(static_cast<int>(triangles->size()), corners + 2 * 11 - 2);
    double area = 0;
    for (const TriangleCorners& t : *triangles) {
        // The triangles name corners by their place in all contours laid end to end, outline
        // first. A place beyond the outline has the outline's count taken off and is looked up in
        // the first hole, and so on; the origin is returned only for a place past the last corner.
        const auto corner = [&](int place) {
            for (const PointList& contour : contours) {
                if (place < contour.GetCount())
                    return contour[place];
                place -= contour.GetCount();
            }
            return UcPoint();
        };
        area += GetTriangleArea(corner(t[0]), corner(t[1]), corner(t[2]));
    }
    EXPECT_NEAR(area, GetPolygonArea(comb) - holes, 1e-6);
}

TEST(Triangulator, CrossedOrEmptyOutlinesGiveNoTriangles)
{
    // The first outline crosses itself at (500, 500); the others are empty, one point repeated,
    // and three points on a line. Each must end in an empty mesh.
    for (const PointList& outline :
         {PointList{{0, 0}, {1000, 1000}, {1000, 0}, {0, 1000}}, PointList{},
          PointList{{0, 0}, {0, 0}, {0, 0}, {0, 0}}, PointList{{0, 0}, {500, 0}, {1000, 0}}}) {
        Triangulator triangulator;
        triangulator.AddOuterContour(outline);
        EXPECT_TRUE(triangulator.TriangulateContours(0, 0).faces.IsEmpty());
    }
}

TEST(PolyFaceExt, CapsFaceAwayFromEachOther)
{
    UcPolyFaceExt mesh;
    // Three points that do not close give two sides: no face is added from the last point back to
    // the first. Each side stays one quad.
    ASSERT_TRUE(mesh.BuildBetween(PointList{{0, 0}, {100, 0}, {100, 100}},
                                  PointList{{0, 0, 50}, {100, 0, 50}, {100, 100, 50}}, MeshCaps::SidesOnly,
                                  2));
    EXPECT_EQ(mesh.GetFaceCount(), 2);
    EXPECT_FALSE(mesh.GetFaces()[0].IsTriangle());

    // An L given clockwise: its caps are triangulated, and the bottom one turned down.
    const PointList ell{{0, 0}, {0, 2000}, {1000, 2000}, {1000, 1000}, {2000, 1000}, {2000, 0}, {0, 0}};
    ASSERT_TRUE(mesh.ExtrudeProfile(ell, -200, MeshCaps::SidesAndCaps, 4));
    int up = 0;
    int down = 0;
    for (const UcFace& face : mesh.GetFaces()) {
        EXPECT_EQ(face.value, 4);
        const UcVector normal = mesh.GetNormal(face);
        // A comparison adds 1 when it holds. The sides have level normals and add to neither
        // count.
        up += normal == UcPoint(0, 0, 1);
        down += normal == UcPoint(0, 0, -1);
    }
    // The L has six corners once its closing point is dropped, and so 6 - 2 = 4 triangles in each
    // cap.
    EXPECT_EQ(up, 4);
    EXPECT_EQ(down, 4);
    const Extents box = GetExtents(mesh.GetVertexList());
    EXPECT_EQ(box.min.z, -200);
    EXPECT_EQ(box.max.z, 0);
}

TEST(PolyFaceExt, ExtrudesThePiecesOfACutOutline)
{
    UcPolyFace pieces;
    // The two points only give the direction and place of the line, which cuts at x = 400 through
    // the full depth of the square. Two pieces with four sides each make 8.
    pieces.ExtrudeCutByLine(kClosedSquare, {400, -50}, {400, 50}, 300, MeshCaps::SidesOnly, 1);
    EXPECT_EQ(pieces.GetFaceCount(), 8);
    UcPolyFace whole;
    // A line at x = 3000 misses the square, which is then extruded whole.
    whole.ExtrudeCutByLine(kClosedSquare, {3000, 0}, {3000, 10}, 300, MeshCaps::SidesOnly, 1);
    EXPECT_EQ(whole.GetFaceCount(), 4);
}

TEST(MeshSection, ABoxCutHalfwayGivesItsOutline)
{
    UcPolyFaceExt box;
    box.ExtrudeProfile(kClosedSquare, 3000, MeshCaps::SidesAndCaps, 0);
    // Two equal points ask for a level cut at their height; two points that differ in plan, as
    // further down, ask for an upright plane through them.
    const UcPolySet chains =
        UcMeshSection(box, {0, 0, 1500}, {0, 0, 1500}).Section(UcMeshSection::Chains::United);
    ASSERT_EQ(chains.GetCount(), 1);
    EXPECT_EQ(chains[0].GetCount(), 5);
    EXPECT_NEAR(GetPolygonArea(chains[0]), 1e6, 1e-6);
    EXPECT_TRUE(chains[0].GetFirst() == chains[0].GetLast());

    // A vertical plane through the middle cuts the sides and both caps.
    const UcPolySet across =
        UcMeshSection(box, {500, -10, 0}, {500, 10, 0}).Section(UcMeshSection::Chains::AsCut);
    ASSERT_EQ(across.GetCount(), 1);
    // The ends of a chain taken AsCut need only meet within 1, whereas the United chain above must
    // close exactly.
    EXPECT_TRUE(across[0].GetFirst().IsWithin(across[0].GetLast(), 1));
    EXPECT_TRUE(std::ranges::all_of(across[0], [](const UcPoint& p) { return std::abs(p.x - 500) < 1e-6; }));
}

TEST(MeshSection, TwoSolidsThatTouchAlongAFaceAreCutAsOneOutline)
{
    // A slab on a block under only part of it, and a slab on a block under all of it: the cuts of the two
    // share an edge, or a part of one.
    for (const double blockWidth : {1000.0, 400.0}) {
        PointList raised;
        for (const UcPoint& p : kClosedSquare)
            raised.Add({p.x, p.y, 150});
        const PointList block{{0, 0}, {blockWidth, 0}, {blockWidth, 1000}, {0, 1000}, {0, 0}};
        UcPolyFaceExt slab;
        // The slab starts at the height of its outline, 150, which is the top of the block, so the
        // two solids touch without overlapping.
        slab.ExtrudeProfile(raised, 166, MeshCaps::SidesAndCaps, 0);
        UcPolyFaceExt below;
        below.ExtrudeProfile(block, 150, MeshCaps::SidesAndCaps, 0);
        UcPolyFace both;
        both.AppendMesh(slab, 0);
        both.AppendMesh(below, 0);
        const UcPolySet chains =
            UcMeshSection(both, {-10, 200, 0}, {1010, 200, 0}, -100, 500).Section(UcMeshSection::Chains::United);
        ASSERT_EQ(chains.GetCount(), 1) << blockWidth;
        // At full width the cut measures 166000 + 150000 = 316000, at 400 it is 166000 + 60000 =
        // 226000. The absolute value leaves the direction of the chain open.
        EXPECT_NEAR(std::abs(GetPolygonArea(chains[0])), 1000 * 166 + blockWidth * 150, 1) << blockWidth;
        EXPECT_TRUE(chains[0].GetFirst() == chains[0].GetLast());
    }
}

TEST(MeshSection, AWallSplitHalfwayIsTwoStackedSolids)
{
    UcPolyFace wall;
    const std::array<UcPoint, 3> plane{UcPoint(0, 0, 1500), UcPoint(1, 0, 1500), UcPoint(0, 1, 1500)};
    ASSERT_TRUE(wall.ExtrudeSplitAtPlane(kClosedSquare, plane, 3000, MeshCaps::SidesOnly, 5));
    EXPECT_EQ(wall.GetFaceCount(), 8);
    // Rings of four at the heights 0, 1500 and 3000. Both solids use the middle ring; unmerged
    // there would be 16 vertices.
    EXPECT_EQ(wall.GetVertexList().GetCount(), 12);
    // A plane above the solid leaves it whole.
    const std::array<UcPoint, 3> above{UcPoint(0, 0, 5000), UcPoint(1, 0, 5000), UcPoint(0, 1, 5000)};
    ASSERT_TRUE(wall.ExtrudeSplitAtPlane(kClosedSquare, above, 3000, MeshCaps::SidesOnly, 5));
    EXPECT_EQ(wall.GetFaceCount(), 4);
}

TEST(Tube, CornersBecomeBendsOfTheBendRadius)
{
    // At a right angle the bend begins and ends one radius from the corner: it leaves the first
    // leg at (900, 0), reaches the second at (1000, 100) and has its centre at (900, 100).
    const UcTube tube(PointList{{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}}, 10, 100, 8);
    const PointList& path = tube.GetPath();
    // T0, fifteen more steps of the quarter turn, T2 and the end.
    ASSERT_EQ(path.GetCount(), 1 + 16 + 1 + 1);
    EXPECT_TRUE(IsAt(path[1], {900, 0, 0}));
    EXPECT_TRUE(IsAt(path[17], {1000, 100, 0}));
    for (int k = 1; k <= 16; ++k)
        EXPECT_NEAR(GetDistance(path[k], {900, 100}), 100, 1e-9);
    // A bend radius of -2 is taken as a multiple of the tube's radius: 2 * 10 = 20.
    EXPECT_EQ(UcTube(10, -2, 8).GetBendRadius(), 20);

    // A last segment shorter than the bend radius loses its end.
    const UcTube shortEnd(PointList{{0, 0, 0}, {1000, 0, 0}, {1000, 50, 0}}, 10, 100, 8);
    // The last leg is 50 long, too short for a bend of 100. The path stops at the corner, with no
    // bend and without the point (1000, 50, 0).
    EXPECT_TRUE(AreNear(shortEnd.GetPath(), {{0, 0, 0}, {1000, 0, 0}}));
}

TEST(Tube, StraightBarIsSidesAndTwoCaps)
{
    UcTube tube(PointList{{0, 0, 0}, {1000, 0, 0}}, 10, 100, 8);
    tube.Build();
    const UcPolyFace& mesh = tube.GetMesh();
    // The start cap, the end cap, and then the sides.
    ASSERT_EQ(mesh.GetFaceCount(), 12 + 12 + 8);
    for (int i = 24; i < 32; ++i) {
        EXPECT_FALSE(mesh.GetFaces()[i].IsTriangle());
        // Side faces face outwards.
        const auto face = mesh.GetFacePoints(i);
        // Corners 0 and 2 lie across the quad, so halfway between them is its middle. The bar runs
        // along the x axis, so the middle's y and z point straight out from it, and a positive
        // product means an outward normal.
        const UcPoint middle = (face->corners[0] + face->corners[2]) / 2;
        EXPECT_GT(mesh.GetNormal(mesh.GetFaces()[i]).Dot(UcPoint(0, middle.y, middle.z)), 0);
    }
    EXPECT_TRUE(IsAt(mesh.GetNormal(mesh.GetFaces()[0]), {-1, 0, 0}));
    EXPECT_TRUE(IsAt(mesh.GetNormal(mesh.GetFaces()[12]), {1, 0, 0}));

    // A diagonal bar in plan still gets a ring.
    UcTube diagonal(PointList{{0, 0, 0}, {1000, 1000, 0}}, 10, 100, 16);
    diagonal.Build();
    EXPECT_EQ(diagonal.GetMesh().GetFaceCount(), 16 + 16 + 16);
    // The height reaches the radius of 10, so the ring stands upright across the bar and has not
    // collapsed into the plan.
    EXPECT_GT(GetExtents(diagonal.GetMesh().GetVertexList()).max.z, 9.99);
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

/// Points on a coarse grid, so that many repeat or lie within the merging distance of another.
PointList MakeCrowd(std::mt19937& random, int count)
{
    PointList crowd;
    const auto coordinate = [&] {
        // Coordinates are multiples of 0.07 from -1.4 to 1.4. One step is within the merging tenth
        // and two steps, 0.14, are not, so a point can be near several others that are not near
        // each other.
        return 0.07 * static_cast<double>(std::uniform_int_distribution(-20, 20)(random));
    };
    // The inner braces fix the order of the draws as x, y, z; as plain function arguments they
    // could be drawn in any order.
    for (int i = 0; i < count; ++i)
        crowd.Add({coordinate(), coordinate(), coordinate()});
    return crowd;
}

TEST(PolyFace, MergingByCellsFindsWhatAScanFinds)
{
    std::mt19937 random(23);
    for (int round = 0; round < 20; ++round) {
        const PointList crowd = MakeCrowd(random, 300);
        // Room made for none, for fewer than come, and for more, up front and again with vertices in.
        const int room = std::array{0, 40, 2000}[static_cast<std::size_t>(round % 3)];
        UcPolyFace mesh;
        // Reserving is about room alone: whatever the figure, the numbers handed out below must be
        // the same.
        mesh.Reserve(room, room);
        PointList scanned;
        for (const UcPoint& p : crowd) {
            // The scan takes the first stored point within reach, not the nearest. The mesh must
            // do likewise and give the lowest number among several matches.
            const auto first =
                std::ranges::find_if(scanned, [&](const UcPoint& q) { return q.IsWithin(p, 0.1); });
            // For a new point the comma adds it first and then reads the count, which is its
            // number counted from 1, as AddVertex gives it.
            const int expected = first != scanned.end() ? static_cast<int>(first - scanned.begin()) + 1
                                                        : (scanned.Add(p), scanned.GetCount());
            ASSERT_EQ(mesh.AddVertex(p), expected);
            // Comparing addresses finds the middle point of the crowd, so room is made once,
            // halfway, and the vertices already stored must still be found afterwards.
            if (&p == &crowd[crowd.size() / 2])
                mesh.Reserve(room + 500, room + 500);
        }
        EXPECT_EQ(mesh.GetVertexList(), scanned);

        // The same crowd goes through RemoveAllDuplicatePoints, which must keep the first of each
        // group of equal points, in their order. Here IsSamePoint decides, not the merging
        // distance of a tenth.
        PointList cleaned(crowd);
        RemoveAllDuplicatePoints(cleaned);
        PointList kept;
        for (const UcPoint& p : crowd)
            if (std::ranges::none_of(kept, [&](const UcPoint& q) { return IsSamePoint(p, q); }))
                kept.Add(p);
        EXPECT_EQ(cleaned, kept);
    }
}

TEST(PolyFace, AppendingAMeshMergesItsVerticesAsMergingEveryCornerOfEveryFaceDoes)
{
    std::mt19937 random(29);
    for (int round = 0; round < 20; ++round) {
        // A mesh whose list holds vertices within the merging distance of each other, as one set whole does.
        UcPolyFace other;
        other.SetVertexList(MakeCrowd(random, 60));
        std::uniform_int_distribution<int> corner(1, other.GetVertexList().GetCount());
        for (int f = 0; f < 80; ++f) {
            const int first = corner(random);
            // Every third face repeats its first vertex as its fourth corner and so has three
            // corners at most. The compiler may order the draws within the call as it likes; that
            // does no harm, as both ways below read the same finished mesh.
            other.AddFace(first, corner(random), corner(random), f % 3 == 0 ? first : corner(random), f);
        }
        for (const bool fixed : {false, true}) {
            // Meshes that hold vertices of their own, some of them near the other's; a fixed one takes no more.
            const PointList own = MakeCrowd(random, 20);
            UcPolyFace appended;
            UcPolyFace byCorners;
            for (UcPolyFace* mesh : {&appended, &byCorners}) {
                mesh->SetVertexList(own);
                mesh->SetVerticesFixed(fixed);
            }
            // kKeepFaceValue lets each face keep the value it has in other, which the loop below
            // passes on by hand.
            appended.AppendMesh(other, kKeepFaceValue);
            for (int i = 0; i < other.GetFaceCount(); ++i) {
                const FacePoints face = *other.GetFacePoints(i);
                byCorners.AddFaceByPoints(face.corners[0], face.corners[1], face.corners[2], face.corners[3],
                                          face.value);
            }
            ASSERT_EQ(appended.GetVertexList().GetCount(), byCorners.GetVertexList().GetCount());
            EXPECT_EQ(appended.GetVertexList(), byCorners.GetVertexList());
            // Asserted and not just expected, because the loop that follows reads both meshes by
            // the same index.
            ASSERT_EQ(appended.GetFaceCount(), byCorners.GetFaceCount());
            for (int i = 0; i < appended.GetFaceCount(); ++i) {
                EXPECT_EQ(appended.GetFace(i)->corners, byCorners.GetFace(i)->corners);
                EXPECT_EQ(appended.GetFace(i)->value, byCorners.GetFace(i)->value);
            }
        }
    }
}

TEST(Meshes, DegenerateInputGivesAnAnswer)
{
    // Nothing is compared in this test. It passes when every call returns, so an exception that
    // escapes from any of them fails it, be the input empty, crossed, not a number or very large.
    std::mt19937 random(29);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<PointList> inputs{{},
                                  {{0, 0}},
                                  {{5, 5}, {5, 5}, {5, 5}},
                                  {{0, 0}, {1000, 1000}, {1000, 0}, {0, 1000}},
                                  {{0, 0}, {nan, 0}, {1000, 1000}},
                                  {{0, 0, 0}, {0, 0, 1e300}, {1000, 0, 0}}};
    // Adds thirty crowds of 3 to 9 points, which are scattered in height too and repeat or nearly
    // repeat often.
    for (int i = 0; i < 30; ++i)
        inputs.push_back(MakeCrowd(random, 3 + i % 7));
    for (const PointList& input : inputs) {
        UcPolyFaceExt solid;
        solid.ExtrudeProfile(input, 300, MeshCaps::SidesAndCaps, 1);
        UcPolyFace plain;
        plain.ExtrudeProfile(input, -300, MeshCaps::SidesAndCaps, 1);
        std::vector<MeshEdge> edges;
        plain.CollectEdges(edges);
        UcPolyFace split;
        split.ExtrudeSplitAtPlane(input, {UcPoint(0, 0, 150), UcPoint(1, 0, 150), UcPoint(0, 1, 150)}, 300,
                                  MeshCaps::SidesAndCaps, 1);
        split.ExtrudeCutByLine(input, {0, 0}, {1, 1}, 300, MeshCaps::SidesOnly, 1);
        UcMeshSection(solid, {0, 0, 150}, {0, 0, 150}).Section(UcMeshSection::Chains::United);
        UcTube tube(input, 10, 100, 8);
        tube.Build();
        // A radius, a bend radius and a number of sides of 0 must be survived as well.
        UcTube thin(input, 0, 0, 0);
        thin.Build();
    }
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

TEST(MeshSection, APlaneNearACornerJoinsTheHalvesOfAFaceAtTheirSharedCrossing)
{
    // A face 1300 long and 16.67 high, cut 50 from its end: its diagonal crosses 0.64 above the corner.
    UcPolyFace face;
    face.AddFaceByPoints({0, 0, 0}, {0, 1300, 0}, {0, 1300, 16.67}, {0, 0, 16.67}, 0);
    const UcPolySet cut =
        UcMeshSection(face, {-10, 50, 0}, {10, 50, 0}).Section(UcMeshSection::Chains::AsCut);
    ASSERT_EQ(cut.GetCount(), 1);
    // The diagonal is met at 50 / 1300 * 16.67 = 0.64, which splits the cut into a short and a
    // long piece. They must join into one chain, and the crossing, lying on the straight line,
    // must not stay as a third point.
    ASSERT_EQ(cut[0].GetCount(), 2);
    // Which end comes first is left open, hence the smaller and the larger. Losing the short piece
    // would make the lower end 0.64.
    EXPECT_NEAR(std::min(cut[0][0].z, cut[0][1].z), 0, 1e-6);
    EXPECT_NEAR(std::max(cut[0][0].z, cut[0][1].z), 16.67, 1e-6);
}

} // namespace
} // namespace kestrane
