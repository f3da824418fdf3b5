/*
 * Answers what lies at a point or in a box of a mat, using box indexes built once in the
 * constructor. A query first takes the candidates whose boxes match, in list order, and the point
 * queries then test the real shape. Box numbers are positions in the source lists, so those lists
 * must keep their order and size while the index is in use. The pointers handed out are borrowed
 * from the mat.
 */
#include "members/mat/mat_sheet_index.h"

#include "geometry/extents.h"
#include "geometry/segments.h"
#include "members/mat/rb_fslab.h"

#include <algorithm>

namespace kestrane {
namespace {

// Keeps the order of the list, so that a position in the result is also the number of the member's
// box.
template <class Member>
std::vector<QoObject*> Pointers(const std::vector<std::unique_ptr<Member>>& list)
{
    std::vector<QoObject*> members;
    for (const auto& member : list)
        members.push_back(member.get());
    return members;
}

std::vector<QoObject*> AttachedOfKind(const QoFSlab& mat, MemberKind kind)
{
    switch (kind) {
    case MemberKind::Pit: return Pointers(mat.pits);
    case MemberKind::Opening: return Pointers(mat.openings);
    case MemberKind::IsolatedFooting: return Pointers(mat.isoFootings);
    case MemberKind::StripFooting: return Pointers(mat.stripFootings);
    case MemberKind::TowerCraneFooting: return Pointers(mat.towers);
    default: return {};
    }
}

} // namespace

std::vector<int> FindInOrder(const BoxIndex& index, const Extents& box, double tolerance)
{
    std::vector<int> found = index.FindOverlapping(box, tolerance);
    // Makes the answer independent of how the index walks its boxes: 7, 2, 5 becomes 2, 5, 7, and
    // a point query returns the earliest match in the list.
    std::ranges::sort(found);
    return found;
}

MatSheetIndex::MatSheetIndex(const RbFSlab& rebar, const QoFSlab& mat) : mat_(mat)
{
    std::vector<Extents> boxes;
    for (const auto& area : rebar.rebarAreas)
        boxes.push_back(GetExtents(area->outline.points));
    areas_ = BoxIndex(boxes);
    // Without clearing, the boxes of the areas would shift the numbers: after 3 areas, region 0
    // would be box 3.
    boxes.clear();
    for (const XREGION& region : mat.regions)
        boxes.push_back(GetExtents(region.outline.points));
    regions_ = BoxIndex(boxes);
    boxes.clear();
    for (const MatStep& step : mat.steps)
        boxes.push_back(GetExtents(step.points));
    steps_ = BoxIndex(boxes);
    for (std::size_t k = 0; k < attached_.size(); ++k) {
        KindIndex& index = attached_[k];
        // Slot k belongs to kind k of `kAttachedKinds`, and `FindKind` relies on that pairing.
        index.members = AttachedOfKind(mat, QoFSlab::kAttachedKinds[k]);
        std::vector<Extents> memberBoxes;
        for (const QoObject* member : index.members)
            memberBoxes.push_back(member->GetExtents());
        index.boxes = BoxIndex(memberBoxes);
    }
}

const MatSheetIndex::KindIndex* MatSheetIndex::FindKind(MemberKind kind) const
{
    for (std::size_t k = 0; k < attached_.size(); ++k) {
        if (QoFSlab::kAttachedKinds[k] == kind)
            return &attached_[k];
    }
    return nullptr;
}

QoObject* MatSheetIndex::FindAttachedAt(MemberKind kind, const UcPoint& p, double tolerance) const
{
    // The kinds are tried in the order of `kAttachedKinds`, so where two attached members overlap
    // the earlier kind wins.
    if (kind == MemberKind::Any) {
        for (const MemberKind attached : QoFSlab::kAttachedKinds) {
            if (QoObject* found = FindAttachedAt(attached, p, tolerance))
                return found;
        }
        return nullptr;
    }
    const KindIndex* index = FindKind(kind);
    if (!index)
        return nullptr;
    // The point becomes a box without size, which the tolerance widens in the search.
    Extents at;
    UpdateExtents(at, p);
    for (const int i : FindInOrder(index->boxes, at, tolerance)) {
        QoObject* member = index->members[static_cast<std::size_t>(i)];
        if (member->ContainsPoint(p, tolerance))
            return member;
    }
    return nullptr;
}

// Judges by boxes alone, so a member may be returned whose shape does not reach `box`. A kind
// without an index gives an empty list.
std::vector<QoObject*> MatSheetIndex::FindAttachedMeeting(MemberKind kind, const Extents& box) const
{
    std::vector<QoObject*> found;
    if (const KindIndex* index = FindKind(kind)) {
        for (const int i : FindInOrder(index->boxes, box))
            found.push_back(index->members[static_cast<std::size_t>(i)]);
    }
    return found;
}

const XREGION* MatSheetIndex::FindRegionAt(const UcPoint& p, double tolerance) const
{
    Extents at;
    UpdateExtents(at, p);
    for (const int i : FindInOrder(regions_, at, tolerance)) {
        const XREGION& region = mat_.regions[i];
        // A point on the region's edge counts as a hit.
        if (region.Locate(p, tolerance) != PointLocation::Outside)
            return &region;
    }
    return nullptr;
}

const MatStep* MatSheetIndex::FindStepAt(const UcPoint& p, double tolerance) const
{
    Extents at;
    UpdateExtents(at, p);
    for (const int i : FindInOrder(steps_, at, tolerance)) {
        const MatStep& step = mat_.steps[i];
        // A step is a line, so the point must lie on one of its segments; fewer than two points
        // make no segment.
        if (step.points.GetCount() >= 2 && FindSegmentAtPoint(p, step.points, tolerance))
            return &step;
    }
    return nullptr;
}

// Returns positions in the `rebarAreas` of the rebar object given to the constructor, in ascending
// order.
std::vector<int> MatSheetIndex::FindAreasMeeting(const Extents& box, double tolerance) const
{
    return FindInOrder(areas_, box, tolerance);
}

} // namespace kestrane
