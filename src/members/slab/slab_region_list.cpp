/*
 * Keeps a list of raw region pointers and grows it from points, closed polylines or a dragged
 * segment. The ways of adding meet in one step that checks the mark and the outline before
 * anything is appended, so a refused region leaves the list as it was. Lookups run in list order
 * and the first match wins. Nothing in the code tells an owning list from a mere selection, so the
 * deleting calls belong only on the owner.
 */
#include "members/slab/slab_region_list.h"

#include "geometry/point_list.h"
#include "geometry/poly_set.h"
#include "geometry/polygon.h"
#include "geometry/polygon_measures.h"
#include "geometry/segments.h"
#include "members/slab/slab_type_lookup.h"
#include "records/typed_reader.h"
#include "schedule/slab_type.h"

namespace kestrane {

namespace {

constexpr double kClosingTolerance = 0.1;
/// A region record takes at least its version, mark, five values and two curve pairs.
constexpr int kItemsPerRegion = 1 + 1 + 5 + 2 * 2 * 3;
constexpr double kNoExtent = 1e10;

} // namespace

void CSlabRegionPtrArray::DeleteAll()
{
    while (!IsEmpty()) {
        delete GetLast();
        RemoveAt(GetCount() - 1);
    }
}

void CSlabRegionPtrArray::CloneFrom(const CSlabRegionPtrArray& source)
{
    for (const CSlabRegion* region : source)
        push_back(new CSlabRegion(*region));
}

void CSlabRegionPtrArray::Translate(const UcPoint& offset)
{
    for (CSlabRegion* region : *this)
        region->Translate(offset);
}

CSlabRegion* CSlabRegionPtrArray::FindAtPoint(const UcPoint& p, double tolerance) const
{
    for (CSlabRegion* region : *this) {
        if (region->ContainsPoint(p, tolerance))
            return region;
    }
    return nullptr;
}

void CSlabRegionPtrArray::GetExtents(UcPoint& min, UcPoint& max) const
{
    // The limits start inverted, so the first outline point replaces both of them.
    min = UcPoint(kNoExtent, kNoExtent, 0);
    max = UcPoint(-kNoExtent, -kNoExtent, 0);
    for (const CSlabRegion* region : *this) {
        for (const UcPoint& p : region->GetOutlinePoints()) {
            min.x = std::min(min.x, p.x);
            min.y = std::min(min.y, p.y);
            max.x = std::max(max.x, p.x);
            max.y = std::max(max.y, p.y);
        }
    }
}

// The type is looked up first, the outline is set next and the list is touched last. Until then
// the unique pointer frees the region on an early return.
CSlabRegion* CSlabRegionPtrArray::AddRegion(PointSpan points, const QString& typeMark, double angleTolerance)
{
    const MbSlabType* type = FindSlabTypeOnFloor(typeMark);
    if (!type)
        return nullptr;
    // Only the exact value -1 selects the list's own angle; an explicit 0 is used as given.
    if (angleTolerance == kOwnTolerance)
        angleTolerance = angleTol;
    auto region = std::make_unique<CSlabRegion>();
    PointList boundary(points);
    if (!region->SetBoundary(boundary, angleTolerance))
        return nullptr;
    region->typeMark = typeMark;
    const SlabLetterTable* letters = GetCurrentSlabLetters();
    region->standardType = letters ? letters->GetStandardType(type->letter) : 0;
    region->BuildInnerFigure(angleTolerance);
    push_back(region.release());
    return GetLast();
}

CSlabRegion* CSlabRegionPtrArray::AddRegionAtPoint(const UcPoint& p, const QString& typeMark,
                                                   const UcPolySet& boundaries, double tolerance)
{
    if (FindAtPoint(p, tolerance))
        return nullptr;
    const std::optional<int> found = boundaries.FindContaining(p, tolerance);
    // Only the one polygon found is tried: if it is open, nothing is added, even where another
    // closed one also holds the point.
    if (!found || !IsClosedPolyline(boundaries[*found], kClosingTolerance))
        return nullptr;
    return AddRegion(boundaries[*found], typeMark, angleTol);
}

int CSlabRegionPtrArray::AddRegionsByDrag(const UcPoint& a, const UcPoint& b, const QString& typeMark,
                                          const UcPolySet& candidates, double tolerance)
{
    // Regions added in earlier turns are already listed here, so a later candidate whose centre
    // lies in one of them is skipped. A candidate without a centroid never counts as taken.
    for (const PointList& polygon : candidates) {
        const std::optional<UcPoint> centre = GetPolygonCentroid(polygon);
        const bool taken = centre && std::ranges::any_of(*this, [&](const CSlabRegion* region) {
                               return region->ContainsPoint(*centre, tolerance) != 0;
                           });
        if (taken)
            continue;
        const bool crossed = DoesSegmentCrossPolyline(a, b, polygon, kClosingTolerance);
        // A drag that stays inside one area crosses no edge, so both of its ends are also tested
        // against the area.
        const bool holds = TestPointInPolygon(a, polygon, kClosingTolerance) != PointLocation::Outside &&
                           TestPointInPolygon(b, polygon, kClosingTolerance) != PointLocation::Outside;
        if (crossed || holds)
            AddRegion(polygon, typeMark, angleTol);
    }
    // This counts the whole list: with 3 regions before and 2 added it is 5.
    return GetCount();
}

CSlabRegion* CSlabRegionPtrArray::SetCutoffSidesAt(const UcDblLine& sides, double tolerance)
{
    CSlabRegion* region = FindAtPoint(sides.GetMidPoint(), tolerance);
    if (!region || region->SetCutoffSides(sides, angleTol) == 0)
        return nullptr;
    return region;
}

void CSlabRegionPtrArray::SetMarked(int flag)
{
    for (CSlabRegion* region : *this)
        region->marked = flag;
}

int CSlabRegionPtrArray::GetMarked(CSlabRegionPtrArray& out) const
{
    // The output is not emptied first and receives the same pointers, not copies.
    for (CSlabRegion* region : *this) {
        if (region->marked)
            out.push_back(region);
    }
    return out.GetCount();
}

void CSlabRegionPtrArray::ResetHandles()
{
    for (CSlabRegion* region : *this)
        region->entHandles.fill(UcEntId());
}

int CSlabRegionPtrArray::CollectEntHandles(UcArrayTemplate<UcEntId>& out) const
{
    out.RemoveAll();
    for (const CSlabRegion* region : *this) {
        for (const SlabRegionEntity which : {SlabRegionEntity::Outline, SlabRegionEntity::Inner}) {
            if (!region->GetHandle(which).IsNone())
                out.push_back(region->GetHandle(which));
        }
    }
    return out.GetCount();
}

bool CSlabRegionPtrArray::RemoveRegion(CSlabRegion* region)
{
    // The pointer is only compared until it is found, so an unlisted one is refused without being
    // dereferenced.
    const auto found = std::ranges::find(*this, region);
    if (found == end())
        return false;
    RemoveAt(static_cast<int>(found - begin()));
    delete region;
    return true;
}

CSlabRegion* CSlabRegionPtrArray::FindOverlapping(PointSpan points, double tolerance) const
{
    const auto found = std::ranges::find_if(
        *this, [&](const CSlabRegion* region) { return region->OverlapsPolygon(points, tolerance); });
    return found == end() ? nullptr : *found;
}

void CSlabRegionPtrArray::Write(UcTypedBuffer& out) const
{
    out.WriteInt(GetCount());
    for (const CSlabRegion* region : *this)
        region->Write(out);
}

void CSlabRegionPtrArray::Read(TypedReader& in)
{
    // Regions are gathered in a temporary list, so a failure at any of them leaves those held here
    // untouched.
    CSlabRegionPtrArray read;
    read.angleTol = angleTol;
    const int count = in.ReadCount(kItemsPerRegion);
    for (int i = 0; i < count && in.IsOk(); ++i) {
        auto region = std::make_unique<CSlabRegion>();
        region->Read(in);
        // A region that failed midway stays with the unique pointer and is freed at the end of the
        // turn.
        if (in.IsOk())
            read.push_back(region.release());
    }
    if (!in.IsOk()) {
        read.DeleteAll();
        return;
    }
    DeleteAll();
    for (CSlabRegion* region : read)
        push_back(region);
    // The regions now belong to this list, so the temporary one drops its entries without deleting
    // them.
    read.RemoveAll();
}

} // namespace kestrane
