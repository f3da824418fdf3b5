/// Polyface meshes: the solid bodies of the 3D views. Vertices are points in millimetres; faces have up to
/// four corners given by 1-based vertex numbers, and a triangle repeats its first corner as its fourth.
///
/// To draw one, take `GetVertexList` and `GetFaces` (or the flat `GetFaceIndexList`), and `GetNormal` of a
/// face for its shading; `CollectEdges` gives the crease edges to outline.
#pragma once

#include "geometry/point_list.h"
#include "geometry/vertex_cells.h"

#include <array>
#include <cstdint>
#include <vector>

namespace kestrane {

/// Vertices closer than this on every axis are one vertex.
inline constexpr double kMergeDistance = 0.1;
/// The face value that `UcPolyFace::AppendMesh` reads as "keep each face's own value".
inline constexpr int kKeepFaceValue = -1;
/// An integer-stream slot that holds nothing.
inline constexpr int kEmptyStreamSlot = -999;

/// What a build between two outlines makes.
enum class MeshCaps { SidesOnly = 0, SidesAndCaps = 1, CapsOnly = -999 };

/// One face: its corners, 1-based into the vertex list of its mesh, and a value that the caller chooses.
struct UcFace {
    std::array<int, 4> corners{};
    int value = kKeepFaceValue;

    bool IsTriangle() const { return corners[3] == corners[0]; }
    /// A bad number is a fault.
    const UcPoint& GetVertex(PointSpan vertices, int number) const;
    /// 1 to 4 for the first corner within `tolerance` of the point on each axis, or 0.
    int FindCorner(PointSpan vertices, const UcPoint& p, double tolerance) const;
    /// -k at corner k, 1 to 4 on the edge that starts at corner k, 0 elsewhere.
    int LocatePoint(PointSpan vertices, const UcPoint& p, double tolerance) const;
    /// The part of the segment a-b that one edge of the face covers.
    std::optional<LineSegment> GetSharedSegment(PointSpan vertices, const UcPoint& a, const UcPoint& b) const;
};

/// A crease edge by its two vertex numbers; a negated pair marks an edge not to draw.
struct MeshEdge {
    int a = 0;
    int b = 0;
    bool operator==(const MeshEdge&) const = default;
};

struct FacePoints {
    std::array<UcPoint, 4> corners;
    int value = kKeepFaceValue;
};

class UcPolyFace {
public:
    UcPolyFace() = default;
    UcPolyFace(const UcPolyFace& other) { *this = other; }
    /// Takes the vertices, faces and tags; the coplanar angle stays this mesh's own.
    UcPolyFace& operator=(const UcPolyFace& other);
    virtual ~UcPolyFace() = default;

    /// Replaces the mesh by the triangles of the outline. False for fewer than three points.
    virtual bool BuildFromOutline(PointSpan outline, int value);
    /// Replaces the mesh by the faces between two outlines of equal count, segment for segment, and caps
    /// the ends when asked. Outlines that coincide get no sides. False, changing nothing, for counts that
    /// differ or are below two.
    virtual bool BuildBetween(PointSpan first, PointSpan second, MeshCaps caps, int value);
    /// Appends the crease edges of the faces that are not horizontal, each once; returns the edge count.
    virtual int CollectEdges(std::vector<MeshEdge>& edges) const;

    /// A prism: the profile and its copy raised by `height`, the lower one first.
    bool ExtrudeProfile(PointSpan profile, double height, MeshCaps caps, int value);

    /// Appends one prism for each piece of the outline that the line through `a` and `b` cuts off, from the
    /// outline's lowest z up by `height` (down for a negative one).
    void ExtrudeCutByLine(PointSpan outline, const UcPoint& a, const UcPoint& b, double height, MeshCaps caps,
                          int value);
    /// A prism between the outline and its copy raised by `height`, split at the horizontal plane through
    /// `plane` where it can be (`BuildBetweenSplitAtPlane`).
    bool ExtrudeSplitAtPlane(PointSpan outline, const std::array<UcPoint, 3>& plane, double height,
                             MeshCaps caps, int value);

    /// Room for as many faces and vertices as a build is known to make, so that its lists and the vertex cells
    /// are laid out once.
    void Reserve(int faceCount, int vertexCount);
    /// Removes the faces, and the vertices unless they are fixed.
    void Clear();
    const PointList& GetVertexList() const { return vertices_; }
    /// Replaces the vertices, fixed or not; the faces keep their numbers.
    void SetVertexList(PointList vertices);
    /// By 1-based number; a bad number is a fault.
    const UcPoint& GetVertex(int number) const;
    /// The 0-based index of the first vertex equal to the point.
    std::optional<int> FindVertex(const UcPoint& p) const;
    /// The 1-based number of the first vertex within `tolerance` of the point on each axis.
    std::optional<int> FindVertexNear(const UcPoint& p, double tolerance) const;
    /// The number of the first vertex within 0.1 of the point, or of the point appended; nothing when the
    /// vertices are fixed and none is near.
    std::optional<int> AddVertex(const UcPoint& p);
    void AddVertices(PointSpan points);
    /// A fixed vertex list takes no more vertices, and `Clear` keeps it.
    void SetVerticesFixed(bool fixed) { ownsVertices_ = !fixed; }

    /// Appends the face always; true when every corner names a vertex.
    bool AddFace(int corner1, int corner2, int corner3, int corner4, int value);
    bool AddFaceByPoints(const UcPoint& p1, const UcPoint& p2, const UcPoint& p3, const UcPoint& p4,
                         int value);
    /// The other mesh's faces by their points, with `value`, or each with its own for `kKeepFaceValue`.
    void AppendMesh(const UcPolyFace& other, int value);
    int GetFaceCount() const { return static_cast<int>(faces_.size()); }
    std::span<const UcFace> GetFaces() const { return faces_; }
    /// Null for a bad index.
    const UcFace* GetFace(int index) const;
    std::optional<FacePoints> GetFacePoints(int index) const;
    /// Five numbers a face: its four corners and its value.
    UcArrayTemplate<int> GetFaceIndexList() const;
    /// Three 0-based vertex indexes a triangle, a four-corner face cut along its first diagonal, for drawing
    /// the mesh as indexed triangles.
    std::vector<std::array<int, 3>> GetTriangleIndices() const;
    /// Turns every face over.
    void ReverseFaces();
    /// The unit normal of the plane of the first three corners.
    UcVector GetNormal(const UcFace& face) const;
    bool IsHorizontal(const UcFace& face) const;

    /// Faces that meet at an angle up to this count as one plane for the crease edges; radians.
    void SetCoplanarAngle(double angle) { coplanarAngle_ = angle; }
    double GetCoplanarAngle() const { return coplanarAngle_; }

    /// Tags of the caller's own, copied with the mesh.
    int userValue = 0;
    std::int64_t userData = 0;

    // A mesh without faces of its own can carry integers in its face records, five to a record. The first
    // value is a marker that tells what the rest are.
    static constexpr int kIntListMarker = 100;
    static constexpr int kAngleListMarker = 999;
    void AppendInt(int n);
    /// The first value, or 0 without records.
    int GetStreamMarker() const;
    /// Every value, up to and with the first record that starts empty.
    UcArrayTemplate<int> ReadIntStream() const;
    /// The values after an integer-list marker; otherwise empty.
    UcArrayTemplate<int> GetIntList() const;
    /// The values after an angle-list marker, from hundredths of a degree to radians; otherwise empty.
    UcArrayTemplate<double> GetAngleList() const;

private:
    void ReindexVertices();

    std::vector<const UcFace*> CollectFacesAtEdge(int a, int b) const;
    bool IsFeatureEdge(const UcFace& face, int a, int b) const;
    bool IsEdgeCovered(const UcFace& face, const UcPoint& p, const UcPoint& q) const;
    bool IsOnAnyOtherFace(const UcFace& face, const UcPoint& p) const;
    static void AddEdgePair(std::vector<MeshEdge>& edges, int a, int b);
    bool TrimCollectedEdge(std::vector<MeshEdge>& edges, int a, int b) const;

    std::vector<UcFace> faces_;
    PointList vertices_;
    /// The vertices by cells of the merging distance, so that merging costs no search of the whole list.
    VertexCells cells_{kMergeDistance};
    bool ownsVertices_ = true;
    double coplanarAngle_ = 0;
};

} // namespace kestrane
