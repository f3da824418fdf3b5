/*
 * Finds the columns and other members that touch a wall of the plan and draws their outlines round
 * it. Bounding boxes indexed at construction give the candidates, and an overlap test against the
 * wall's own outline keeps those that meet it. Neighbours and outlines are both kept by member
 * pointer and are not cleared here, so the members must outlive the page.
 */
#include "members/wall/ui/wall_group_page.h"

#include "records/canvas/canvas.h"

#include <algorithm>

namespace kestrane {

namespace {

constexpr int kColumnColour = 2;
constexpr int kNeighbourColour = 9;
constexpr double kOverlapTolerance = 1;

// Box i belongs to member i, so an index that the box search returns can be used directly on the
// list it was built from.
std::vector<Extents> BoxesOf(MemberSpan members)
{
    std::vector<Extents> boxes;
    boxes.reserve(members.size());
    for (const QoObject* member : members)
        boxes.push_back(member->GetExtents());
    return boxes;
}

/// Once over the whole plan: false when the member was drawn already.
bool DrawOnce(const QoObject* member, MembersInPlan& drawn)
{
    return drawn.insert(member).second;
}

} // namespace

CRbWallMakeDlg::CRbWallMakeDlg(MemberGroupLists& groups, MemberSpan columns, MemberSpan listed,
                               QWidget* parent)
    : MemberGroupPage(groups, parent), columns_(columns.begin(), columns.end()),
      listed_(listed.begin(), listed.end()), columnBoxes_(BoxesOf(columns)), listedBoxes_(BoxesOf(listed))
{
    // Called here, when the lists and boxes are built; a virtual call from the base constructor
    // would not reach the overrides of this class.
    Start();
}

const std::vector<CRbWallMakeDlg::Neighbour>& CRbWallMakeDlg::NeighboursOf(const QoObject& member,
                                                                           PointSpan outline)
{
    const auto found = neighbours_.find(&member);
    if (found != neighbours_.end())
        return found->second;
    // The entry is made before the search, so a wall that meets nothing is remembered with an
    // empty list and not searched again.
    std::vector<Neighbour>& around = neighbours_[&member];
    const Extents box = member.GetExtents();
    for (const int i : columnBoxes_.FindOverlapping(box, kOverlapTolerance))
        if (columns_[i]->OverlapsPolygon(outline, kOverlapTolerance))
            around.push_back({columns_[i], kColumnColour, &GetMemberOutline(*columns_[i])});
    // A column that is also listed gets in twice. Its column entry comes first, so DrawOnce lets
    // that colour through and drops the second.
    for (const int i : listedBoxes_.FindOverlapping(box, kOverlapTolerance)) {
        const QoObject* other = listed_[i];
        if (other != &member && other->OverlapsPolygon(outline, kOverlapTolerance))
            around.push_back({other, kNeighbourColour, &GetMemberOutline(*other)});
    }
    return around;
}

void CRbWallMakeDlg::DrawAround(const QoObject& member, PointSpan outline, MembersInPlan& drawn)
{
    KtDrawLib& canvas = Canvas();
    for (const Neighbour& neighbour : NeighboursOf(member, outline))
        if (DrawOnce(neighbour.member, drawn))
            canvas.AddPolyline(*neighbour.outline, true, neighbour.colour);
}

const PointList& CRbWallMakeDlg::GetMemberOutline(const QoObject& member)
{
    // Growing an unordered_map does not move its elements, so the outline pointers kept in the
    // neighbours stay good while more outlines are added.
    const auto [at, added] = outlines_.try_emplace(&member);
    if (added)
        at->second = member.GetOutlinePoints();
    return at->second;
}

bool CRbWallMakeDlg::Store()
{
    CommitGroups();
    DrawPreview();
    return true;
}

} // namespace kestrane
