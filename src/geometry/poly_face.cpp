/*
 * Holds a mesh as a vertex list and faces that name vertices by 1-based number, and builds such
 * meshes from outlines. Points enter through AddVertex, which merges near ones with the help of
 * `cells_`, so faces built from points share their vertices. The cells hold indexes into
 * `vertices_` and must be rebuilt whenever that list is replaced. BuildBetween makes sides and
 * caps from two outlines, ExtrudeProfile feeds it a profile and a shifted copy, and AppendMesh
 * joins meshes by their points. The same face records can instead carry a stream of integers,
 * which AppendInt writes and the list readers decode.
 */
#include "geometry/poly_face.h"

#include "geometry/polygon.h"
#include "geometry/triface.h"

#include <cmath>

namespace kestrane {

namespace {

// Stored as a corner when a point found no vertex. AddFace then returns false, and reading that
// corner through UcFace::GetVertex is a fault.
constexpr int kNoVertex = -1;
constexpr int kSlotsPerRecord = 5;
constexpr double kHundredthsPerDegree = 100;

} // namespace

const UcPoint& UcFace::GetVertex(PointSpan vertices, int number) const
{
    if (number < 1 || number > static_cast<int>(vertices.size()))
        ThrowArrayFault();
    return vertices[number - 1];
}

// A triangle's fourth corner repeats its first, so the first answers for it and 4 is not returned
// for a triangle.
int UcFace::FindCorner(PointSpan vertices, const UcPoint& p, double tolerance) const
{
    for (int k = 0; k < 4; ++k)
        if (GetVertex(vertices, corners[k]).IsWithin(p, tolerance))
            return k + 1;
    return 0;
}

int UcFace::LocatePoint(PointSpan vertices, const UcPoint& p, double tolerance) const
{
    // Corners go first, since a corner also lies on the edges that meet there.
    if (const int corner = FindCorner(vertices, p, tolerance))
        return -corner;
    // For a triangle these three edges are the whole border: with corners 5, 6, 7, 5 the third
    // runs from 7 back to 5. A fourth edge exists just for four-cornered faces.
    for (int k = 0; k < 3; ++k)
        if (p.IsOnSegment(GetVertex(vertices, corners[k]), GetVertex(vertices, corners[k + 1]), tolerance))
            return k + 1;
    if (!IsTriangle() &&
        p.IsOnSegment(GetVertex(vertices, corners[3]), GetVertex(vertices, corners[0]), tolerance))
        return 4;
    return 0;
}

std::optional<LineSegment> UcFace::GetSharedSegment(PointSpan vertices, const UcPoint& a,
                                                    const UcPoint& b) const
{
    constexpr double kDirectionLength = 10;
    // Directions are compared at length 10, which makes the length tolerance ten times stricter on
    // the angle than it would be for unit vectors.
    const UcVector along = GetUnitVector(a, b) * kDirectionLength;
    const auto on = [](const UcPoint& p, const UcPoint& s, const UcPoint& e) {
        return p.IsOnSegment(s, e, kLengthTolerance);
    };
    for (int k = 0; k < 4; ++k) {
        const UcPoint& s = GetVertex(vertices, corners[k]);
        const UcPoint& e = GetVertex(vertices, corners[(k + 1) % 4]);
        // The fourth edge of a triangle joins a vertex to itself and has no direction.
        if (s == e)
            continue;
        const UcVector direction = GetUnitVector(s, e) * kDirectionLength;
        if (!direction.IsWithin(along, kLengthTolerance) && !direction.IsWithin(-along, kLengthTolerance))
            continue;
        // The whole edge lies within a-b. The cases below handle a partial overlap, pairing an end
        // of the edge with the end of a-b that falls inside it: for an edge from 0 to 10 and a-b
        // from 4 to 20, the result is 4 to 10.
        if (on(GetMidPoint(s, e), a, b) && on(s, a, b) && on(e, a, b))
            return LineSegment{s, e};
        if (on(s, a, b) && on(a, s, e))
            return LineSegment{s, a};
        if (on(s, a, b) && on(b, s, e))
            return LineSegment{s, b};
        if (on(e, a, b) && on(a, s, e))
            return LineSegment{a, e};
        if (on(e, a, b) && on(b, s, e))
            return LineSegment{b, e};
    }
    return std::nullopt;
}

UcPolyFace& UcPolyFace::operator=(const UcPolyFace& other)
{
    if (this == &other)
        return *this;
    vertices_ = other.vertices_;
    faces_ = other.faces_;
    userValue = other.userValue;
    userData = other.userData;
    ownsVertices_ = other.ownsVertices_;
    // The cells are rebuilt from the copied vertices, so this has to follow the assignment of
    // `vertices_`.
    ReindexVertices();
    return *this;
}

void UcPolyFace::Clear()
{
    faces_.clear();
    // Vertices and cells go together or stay together, since stale cells would name vertices that
    // are gone.
    if (ownsVertices_) {
        vertices_.RemoveAll();
        cells_.Clear();
    }
}

void UcPolyFace::SetVertexList(PointList vertices)
{
    vertices_ = std::move(vertices);
    ReindexVertices();
}

const UcPoint& UcPolyFace::GetVertex(int number) const
{
    return vertices_[number - 1];
}

// Unlike FindVertexNear and AddVertex, this counts from 0, so add 1 before using the result as a
// face corner.
std::optional<int> UcPolyFace::FindVertex(const UcPoint& p) const
{
    const auto found = std::ranges::find(vertices_, p);
    return found == vertices_.end() ? std::nullopt
                                    : std::optional(static_cast<int>(found - vertices_.begin()));
}

std::optional<int> UcPolyFace::FindVertexNear(const UcPoint& p, double tolerance) const
{
    for (int i = 0; i < vertices_.GetCount(); ++i)
        if (vertices_[i].IsWithin(p, tolerance))
            return i + 1;
    return std::nullopt;
}

void UcPolyFace::ReindexVertices()
{
    cells_.Clear();
    for (int i = 0; i < vertices_.GetCount(); ++i)
        cells_.Add(vertices_, i);
}

void UcPolyFace::Reserve(int faceCount, int vertexCount)
{
    if (faceCount > 0)
        faces_.reserve(static_cast<std::size_t>(faceCount));
    if (!ownsVertices_ || vertexCount <= 0)
        return;
    vertices_.Reserve(vertexCount);
    cells_.Reserve(vertexCount);
}

// A merged point takes the place of the vertex found, and the vertex does not move. Along one
// axis, with points at 0, 0.08 and 0.16, the second merges into the first, but the third is
// measured from 0 and becomes a vertex of its own.
std::optional<int> UcPolyFace::AddVertex(const UcPoint& p)
{
    if (const std::optional<int> first = cells_.FindFirstNear(vertices_, p))
        return *first + 1;
    if (!ownsVertices_)
        return std::nullopt;
    // Added first, so that the cells see the list that holds it.
    const int index = vertices_.Add(p);
    cells_.Add(vertices_, index);
    return vertices_.GetCount();
}

void UcPolyFace::AddVertices(PointSpan points)
{
    for (const UcPoint& p : points) {
        // A fixed list could take none of the points, so there is nothing to do.
        if (!ownsVertices_)
            return;
        AddVertex(p);
    }
}

// A face with a bad corner is kept, so a caller that ignores the result meets the fault later,
// when the corner is read.
bool UcPolyFace::AddFace(int corner1, int corner2, int corner3, int corner4, int value)
{
    faces_.push_back({{corner1, corner2, corner3, corner4}, value});
    const auto valid = [this](int n) { return n >= 1 && n <= vertices_.GetCount(); };
    return valid(corner1) && valid(corner2) && valid(corner3) && valid(corner4);
}

// Passing the first point again as the fourth makes a triangle, because both get the same number.
bool UcPolyFace::AddFaceByPoints(const UcPoint& p1, const UcPoint& p2, const UcPoint& p3, const UcPoint& p4,
                                 int value)
{
    std::array<int, 4> numbers{};
    const std::array<const UcPoint*, 4> points{&p1, &p2, &p3, &p4};
    for (int k = 0; k < 4; ++k)
        numbers[k] = AddVertex(*points[k]).value_or(kNoVertex);
    return AddFace(numbers[0], numbers[1], numbers[2], numbers[3], value);
}

// The other mesh must not be this one, because AddFace grows the face list that the loop would be
// walking.
void UcPolyFace::AppendMesh(const UcPolyFace& other, int value)
{
    // Each vertex of the other mesh is merged once, where a face first names it: merged again for the next
    // face that shares it, it would find the same number, since every vertex added meanwhile comes after it.
    constexpr int kNotMerged = 0;
    std::vector<int> merged(other.vertices_.size(), kNotMerged);
    for (const UcFace& face : other.faces_) {
        std::array<int, 4> numbers{};
        for (int k = 0; k < 4; ++k) {
            // Read before `merged` is indexed, so that a bad corner number faults here instead of
            // reaching outside the array.
            const UcPoint& p = face.GetVertex(other.vertices_, face.corners[k]);
            int& number = merged[static_cast<std::size_t>(face.corners[k] - 1)];
            if (number == kNotMerged)
                number = AddVertex(p).value_or(kNoVertex);
            numbers[k] = number;
        }
        AddFace(numbers[0], numbers[1], numbers[2], numbers[3], value == kKeepFaceValue ? face.value : value);
    }
}

const UcFace* UcPolyFace::GetFace(int index) const
{
    return index >= 0 && index < GetFaceCount() ? &faces_[index] : nullptr;
}

std::optional<FacePoints> UcPolyFace::GetFacePoints(int index) const
{
    const UcFace* face = GetFace(index);
    if (!face)
        return std::nullopt;
    FacePoints points{{}, face->value};
    for (int k = 0; k < 4; ++k)
        points.corners[k] = face->GetVertex(vertices_, face->corners[k]);
    return points;
}

UcArrayTemplate<int> UcPolyFace::GetFaceIndexList() const
{
    UcArrayTemplate<int> list(kSlotsPerRecord * GetFaceCount());
    for (const UcFace& face : faces_) {
        for (const int corner : face.corners)
            list.Add(corner);
        list.Add(face.value);
    }
    return list;
}

std::vector<std::array<int, 3>> UcPolyFace::GetTriangleIndices() const
{
    std::vector<std::array<int, 3>> triangles;
    triangles.reserve(faces_.size() * 2);
    for (const UcFace& face : faces_) {
        const auto& [a, b, c, d] = face.corners;
        triangles.push_back({a - 1, b - 1, c - 1});
        // Corners 1, 2, 3, 4 give (0, 1, 2) and (0, 2, 3). A face that repeats its third corner as
        // its fourth has no second triangle either.
        if (!face.IsTriangle() && d != c)
            triangles.push_back({a - 1, c - 1, d - 1});
    }
    return triangles;
}

// A triangle keeps its form, since 1, 2, 3, 1 becomes 1, 3, 2, 1.
void UcPolyFace::ReverseFaces()
{
    for (UcFace& face : faces_)
        std::ranges::reverse(face.corners);
}

UcVector UcPolyFace::GetNormal(const UcFace& face) const
{
    return GetPlaneNormal(face.GetVertex(vertices_, face.corners[0]),
                          face.GetVertex(vertices_, face.corners[1]),
                          face.GetVertex(vertices_, face.corners[2]));
}

// Faces turned up and faces turned down both count.
bool UcPolyFace::IsHorizontal(const UcFace& face) const
{
    const UcVector normal = GetNormal(face);
    return normal == UcPoint(0, 0, 1) || normal == UcPoint(0, 0, -1);
}

bool UcPolyFace::BuildFromOutline(PointSpan outline, int value)
{
    if (outline.size() < 3)
        return false;
    Clear();
    // The outline goes in before the triangles, so vertex numbers follow its order and the
    // triangles find their corners by merging.
    AddVertices(outline);
    // A point that is no number has no place in a triangle, and would be found as no vertex.
    const auto isNumber = [](const UcPoint& p) { return IsValidPoint(p) && std::isfinite(p.z); };
    if (!std::ranges::all_of(outline, isNumber))
        return true;
    const UcTriface triangles(outline);
    for (const Triangle& triangle : triangles.GetTriangles()) {
        const auto number = [this](const UcPoint& p) { return AddVertex(p).value_or(-1); };
        const int a = number(triangle[0]);
        // The first number is repeated as the fourth corner, which marks the face as a triangle.
        AddFace(a, number(triangle[1]), number(triangle[2]), a, value);
    }
    return true;
}

// The outlines must not be views of this mesh's own vertices, which Clear may empty before they
// are read. A closed square of five points, raised by 100, makes eight vertices and four sides:
// each fifth point merges into the first of its outline, and the first side is 1, 2, 6, 5.
bool UcPolyFace::BuildBetween(PointSpan first, PointSpan second, MeshCaps caps, int value)
{
    if (first.size() != second.size() || first.size() < 2)
        return false;
    Clear();
    AddVertices(first);
    AddVertices(second);
    const bool coincide = IsSamePointList(first, second, kLengthTolerance, Measure::InSpace);
    if (!coincide && caps != MeshCaps::CapsOnly)
        for (std::size_t i = 1; i < first.size(); ++i)
            AddFaceByPoints(first[i - 1], first[i], second[i], second[i - 1], value);
    if (caps == MeshCaps::SidesOnly)
        return true;
    // The cap of the first outline reuses the triangles of the second, number for number, turned over.
    UcPolyFace cap;
    // The result is not needed: outlines of two points give no cap triangles, and the sides stand
    // alone.
    cap.UcPolyFace::BuildFromOutline(second, value);
    AppendMesh(cap, value);
    // Putting the first outline under the same numbers moves the cap there, and reversing it makes
    // the two caps face opposite ways.
    cap.SetVertexList(PointList(first));
    cap.ReverseFaces();
    AppendMesh(cap, value);
    return true;
}

bool UcPolyFace::ExtrudeProfile(PointSpan profile, double height, MeshCaps caps, int value)
{
    PointList raised(profile);
    if (height != 0)
        TranslatePointList(raised, {0, 0, height}, Measure::InSpace);
    // The lower outline goes first: at a height of -50 the copy lies below the profile and takes
    // that place. At height 0 the two coincide, so no sides are made.
    return height >= 0 ? BuildBetween(profile, raised, caps, value)
                       : BuildBetween(raised, profile, caps, value);
}

// Fills the first empty slot, and starts a record when there is none. From an empty mesh,
// appending 7, 8, 9, 10, 11 gives one record with 100, 7, 8, 9, 10 and a second that starts with
// 11. The empty-slot value itself cannot be stored, as its slot would still count as free.
void UcPolyFace::AppendInt(int n)
{
    for (UcFace& record : faces_) {
        for (int& slot : record.corners)
            if (slot == kEmptyStreamSlot)
                return void(slot = n);
        if (record.value == kEmptyStreamSlot)
            return void(record.value = n);
    }
    if (faces_.empty())
        faces_.push_back({{kIntListMarker, n, kEmptyStreamSlot, kEmptyStreamSlot}, kEmptyStreamSlot});
    else
        faces_.push_back({{n, kEmptyStreamSlot, kEmptyStreamSlot, kEmptyStreamSlot}, kEmptyStreamSlot});
}

// On a mesh with real faces this is just a vertex number, so ask it of a mesh that carries
// integers.
int UcPolyFace::GetStreamMarker() const
{
    return faces_.empty() ? 0 : faces_.front().corners[0];
}

UcArrayTemplate<int> UcPolyFace::ReadIntStream() const
{
    UcArrayTemplate<int> stream(kSlotsPerRecord * GetFaceCount());
    for (const UcFace& record : faces_) {
        for (const int slot :
             {record.corners[0], record.corners[1], record.corners[2], record.corners[3], record.value})
            if (slot != kEmptyStreamSlot)
                stream.Add(slot);
        // Slots are filled in order, so a record with an empty first slot ends the stream.
        if (record.corners[0] == kEmptyStreamSlot)
            break;
    }
    return stream;
}

UcArrayTemplate<int> UcPolyFace::GetIntList() const
{
    if (GetStreamMarker() != kIntListMarker)
        return {};
    UcArrayTemplate<int> stream = ReadIntStream();
    // The marker was matched above, so the stream has at least that one value to remove.
    stream.RemoveAt(0);
    return stream;
}

// AppendInt opens a stream with the integer-list marker, so the first record of an angle list has
// to be put in another way, such as by AddFace.
UcArrayTemplate<double> UcPolyFace::GetAngleList() const
{
    UcArrayTemplate<double> angles;
    if (GetStreamMarker() != kAngleListMarker)
        return angles;
    const UcArrayTemplate<int> stream = ReadIntStream();
    // Starts after the marker. A stored 4500 becomes 45 degrees and then about 0.785 radians.
    for (int i = 1; i < stream.GetCount(); ++i)
        angles.Add(stream[i] / kHundredthsPerDegree * kDegree);
    return angles;
}

} // namespace kestrane
