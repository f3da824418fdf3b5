/// A four-edge slab of one floor: its regions, each a panel between supports, and the outer edge lines and
/// inner holes at which its bars end as their end faces say. Millimetres and radians.
#pragma once

#include "geometry/bound_poly.h"
#include "members/slab/slab_region_list.h"
#include "model/qo_object.h"

#include <memory>

namespace kestrane {

/// Its polygons, owned.
using SlabPolygonList = std::vector<std::unique_ptr<XBoundPoly>>;

/// Owns its regions: a copy clones them, and the destructor deletes them.
class Qo4Slab : public MemberOf<Qo4Slab>, public CSlabRegionPtrArray {
public:
    static constexpr int kColor = 0x818181;
    static constexpr int kVersion = 1;

    explicit Qo4Slab(bool newId = true);
    Qo4Slab(const Qo4Slab& other);
    Qo4Slab& operator=(const Qo4Slab& other);
    ~Qo4Slab() override;

    /// Designated as the slab's outer edge lines ("외단선 특정").
    SlabPolygonList outerEdges;
    /// "내부홀".
    SlabPolygonList innerHoles;

    /// Of the regions; a slab has no outline of its own.
    using CSlabRegionPtrArray::GetExtents;

    void TranslateBack(const UcPoint& offset) { Translate(UcPoint() - offset); }
    void Translate(const UcPoint& offset) override;
    /// A slab has no plan outline of its own.
    BulgePolyline GetOutline() const override { return {}; }
    /// Each region as a solid from the floor's top less its thickness, raised by its level offset.
    bool Build3D(UcPolyFace& mesh, int which = kWholeSolid) const override;
    void Write(UcTypedBuffer& out) const override;
    void Read(TypedReader& in) override;

    /// Replaces the regions by copies of the source's; none without a source.
    void CopyRegionsFrom(const Qo4Slab* source);

    int GetOuterEdgeCount() const { return static_cast<int>(outerEdges.size()); }
    XBoundPoly* GetOuterEdge(int index) const;
    int GetInnerHoleCount() const { return static_cast<int>(innerHoles.size()); }
    XBoundPoly* GetInnerHole(int index) const;
    /// Counter-clockwise; its bottom bars run out by the development length, its top bars end in a hook.
    XBoundPoly* AddOuterEdge(PointSpan polygon);
    /// Counter-clockwise and closed, with the end faces of a new polygon.
    XBoundPoly* AddInnerHole(PointSpan polygon);

    /// The slab type of the schedule with that mark on the slab's floor.
    const MbSlabType* FindSlabType(const QString& typeMark) const;
};

} // namespace kestrane
