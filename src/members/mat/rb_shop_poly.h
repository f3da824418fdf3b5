/// A rebar area of a mat or flat slab: a closed polygon, the schedule type whose bars lie there, the
/// directions of its two bar layers, its placing options, and how its bars end along each run of its edges.
/// Millimetres and radians.
#pragma once

#include "base/member_kind.h"
#include "geometry/bound_poly.h"
#include "geometry/dbl_line.h"
#include "geometry/polygon.h"

#include <QString>

#include <array>
#include <optional>

namespace kestrane {

class TypedReader;
class UcEntList;
class UcTypedBuffer;
struct MbFootType;
struct RbShopInfo;
struct UcEnt;

/// What an area is for; a column strip runs along x or along y, and a crossing area is where two cross.
enum class AreaKind : int { General = 0, StripX = 100, StripY = 200, Crossing = 300 };

/// The direction codes of `FillShopLayout`: the layers of an area, and the two of a crossing area.
enum class AreaBarDirection : int { Lx = 0, Ly = 1, CrossingLx = 100, CrossingLy = 101 };

class RbShopPoly {
public:
    static constexpr int kVersion = 2;
    /// The key of the extended data that ties a drawn outline to its area.
    static constexpr QStringView kXDataKey = u"RbShopPoly";

    /// The mark of its type in the building's schedule.
    QString typeMark;
    /// Closed: the last point repeats the first.
    XBoundPoly outline;
    /// Inside the area, then outside it ("(OUT)"), for the bottom and the top bars.
    std::array<EndFaceRangeList, 4> endFaces;
    AreaKind areaKind = AreaKind::General;
    double angleLx = 0;
    double angleLy = 0;
    int lxOn = 1;
    int lyOn = 1;
    /// "단척조정 예외".
    int shortBarException = 0;
    /// "겹침배근": laid over the slab's base bars.
    int overlay = 1;
    /// "슬라브 이음/정착 길이 적용".
    int useSlabLengths = 0;

    EndFaceRangeList& Bottom() { return endFaces[0]; }
    const EndFaceRangeList& Bottom() const { return endFaces[0]; }
    EndFaceRangeList& Top() { return endFaces[1]; }
    const EndFaceRangeList& Top() const { return endFaces[1]; }
    EndFaceRangeList& BottomOut() { return endFaces[2]; }
    const EndFaceRangeList& BottomOut() const { return endFaces[2]; }
    EndFaceRangeList& TopOut() { return endFaces[3]; }
    const EndFaceRangeList& TopOut() const { return endFaces[3]; }
    EndFaceRangeList& Get(BarFace face, bool outside) { return endFaces[Index(face, outside)]; }
    const EndFaceRangeList& Get(BarFace face, bool outside) const { return endFaces[Index(face, outside)]; }

    /// By the tab index: 0 a strip along x, 1 along y, 2 a crossing area; other indexes leave it.
    void SetKind(int index);
    /// Whether the area is of the tab index's kind; for -1 the `AreaKind` code itself, for other indexes 0.
    int IsKind(int index) const;

    // Where it lies.

    UcPoint GetInnerPoint(bool moveInside) const;
    PointLocation TestPoint(const UcPoint& p, double tolerance) const;
    /// A segment passes through the square of half-size `tolerance` round the point.
    bool IsOnOutline(const UcPoint& p, double tolerance) const;
    bool IsOnOutlineSegment(const UcPoint& p, double tolerance) const;
    /// The end vertex of the first edge that shares more than 1000 with the segment; 0 for none.
    int FindSharedEdge(const UcPoint& a, const UcPoint& b, double tolerance) const;
    /// The edge that the segment, lengthened by `extend` at both ends, crosses first on b's side; -1 none.
    int FindCrossedEdge(const UcPoint& a, const UcPoint& b, int extend, double tolerance) const;
    /// Takes the end of a bar of the sheet onto the outline: the nearer end of its first line when that lies
    /// on the outline, else of its second line, with `second` projected onto that line. False, and both
    /// points as they were, when neither does.
    bool SnapBarEnd(const UcDblLine& bar, UcPoint& second, UcPoint& end, double tolerance) const;
    /// The vertices of a range of the bottom list, cyclically; empty for a range it does not have.
    PointList GetRangeVertices(int rangeIndex) const;
    const EndFaceRange* GetRange(int index, BarFace face, bool outside = false) const;

    // Its bars, by the member kind of its rebar object (mat or flat slab).

    /// Among the mats for a mat, else among the flat slab's area types; null without one.
    const MbFootType* GetAreaType(MemberKind rbKind) const;
    bool HasFace(BarFace face, MemberKind rbKind) const;
    bool SameBarsAs(const RbShopPoly& other, BarFace face, MemberKind rbKind) const;
    /// The layout of one face and direction for the sheet; 0 when the area has no such bars, else the
    /// alternating bars' second diameter or 1.
    int FillShopLayout(RbShopInfo& info, int value, BarFace face, AreaBarDirection direction,
                             MemberKind rbKind) const;

    // How its bars end.

    /// Runs of the edges on the boundary end in a hook, the others run on by the development length.
    void SetRangesFromBoundary(PointSpan boundary);
    /// One automatic range over the edges in each list.
    void SetRangesAuto(int lastVertex);
    /// One end-line range in the two inner lists; the outer lists stay.
    void SetRangesEndLine(int lastVertex);

    /// How many edges from the first vertex of the bottom list's range the vertex lies along it; none off it.
    std::optional<int> GetOffsetInRange(int rangeIndex, int vertex) const;
    /// Splits the range of every list at two vertices of the bottom list's range (in either order on a run
    /// of part of the outline, forward from `a` round the whole of it): the run between them, then what is
    /// left before and after it, each piece with that list's values of the range.
    /// Answers the index of the run between them in the bottom list; none when a vertex is off the range.
    std::optional<int> SplitRange(int rangeIndex, int a, int b);

    /// The arrows of its two bar layers, sized by the host's pick size.
    void DrawDirections(UcEntList& out, double pickSize) const;

    void Write(UcTypedBuffer& out) const;
    /// Into this record only when it reads whole.
    bool Read(TypedReader& in);

private:
    static int Index(BarFace face, bool outside)
    {
        return (face == BarFace::Bottom ? 0 : 1) + (outside ? 2 : 0);
    }
};

/// An area's index in its owner's list, on a drawn outline.
void SetRbShopPolyXData(UcEnt& entity, int index);
std::optional<int> GetRbShopPolyXData(const UcEnt& entity);

} // namespace kestrane
