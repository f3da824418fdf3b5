// The members that sit in a mat, as its editor's working set: copies of the floor's pits, openings, footings
// and tower-crane footings with their rebar objects, imported when the editor opens and mirrored back into
// the floor when it commits.
#include "members/mat/qo_fslab.h"

#include "geometry/box_index.h"
#include "geometry/tolerances.h"
#include "members/footing/footing_lists.h"
#include "members/footing/footprint_cells.h"
#include "members/footing/iso_scan.h"
#include "members/mat/mat_picks.h"
#include "model/building_object.h"
#include "model/floor_object.h"
#include "model/member_kinds.h"
#include "model/member_link.h"
#include "model/project_object.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>

namespace kestrane {

namespace {

/// Members overlap the mat, and their centres lie in regions, within this.
constexpr double kMemberTolerance = tolerance::kJoin;

/// The four corners of a footing between two straight faces; nothing for one of another outline.
std::optional<std::array<UcPoint, 4>> CornersOf(const UcDblLine& faces)
{
    // The ends of the faces are all the corners only when both faces are straight.
    if (faces.first.IsPolyline() || faces.second.IsPolyline() || faces.first.IsArc() || faces.second.IsArc())
        return std::nullopt;
    return std::array{faces.first.start, faces.first.end, faces.second.start, faces.second.end};
}

/// Whether every corner of one list is one of the other's.
bool AllAmong(const std::array<UcPoint, 4>& corners, const std::array<UcPoint, 4>& others)
{
    return std::ranges::all_of(corners, [&](const UcPoint& p) {
        return std::ranges::any_of(others,
                                   [&](const UcPoint& q) { return IsSamePoint(p, q, FootprintCells::kTolerance); });
    });
}

/// Whether two footings stand on one plan: the same faces, or, for rectangles, the same corners whichever
/// pair of sides each takes for its faces, as a footing given by its outline and one recognised may.
bool IsOnePlan(const QoDblLineFooting& one, const QoDblLineFooting& other)
{
    // The corner test below catches what this one misses: on a rectangle of 2000 by 1000, one
    // footing may have its faces at y = 0 and y = 1000 and the other at x = 0 and x = 2000, yet
    // both have the same four corners.
    if (one.IsSameFootprint(other.faces, FootprintCells::kTolerance))
        return true;
    const auto corners = CornersOf(one.faces);
    const auto others = CornersOf(other.faces);
    // Tested both ways, because a footing whose corners fall together in pairs could have them all
    // among the other's without covering the same plan.
    return corners && others && AllAmong(*corners, *others) && AllAmong(*others, *corners);
}

// The pointers are borrowed from the list and hold only while it keeps its members. For a repeated
// id the first member stays.
template <class Member>
std::unordered_map<MemberId, Member*> IndexById(const std::vector<std::unique_ptr<Member>>& members)
{
    std::unordered_map<MemberId, Member*> byId;
    for (const auto& member : members)
        byId.emplace(member->GetId(), member.get());
    return byId;
}

} // namespace

// Answers 1 when the kind was brought in and 0 otherwise, not the number of members. A list that
// already holds members is left as it is, so a second call does not double them.
template <class Member>
int QoFSlab::ImportKind(std::vector<std::unique_ptr<Member>>& list, MemberKind kind)
{
    if (!list.empty())
        return 0;
    const UcArrayTemplate<Member*> found =
        CollectFloorMembersOf<Member>(kind, GetFloor(), &outline.points, kMemberTolerance);
    if (found.IsEmpty())
        return 0;
    UcArrayTemplate<QoObject*> copies;
    // The id is noted so that SyncKind can later tell a member deleted in the editor from one it
    // never had. Moving the owner into the list does not move the member, so the pointers in
    // copies stay valid.
    for (auto& copy : CopyMembers(found)) {
        importedIds.insert(copy->GetId());
        copies.push_back(copy.get());
        list.push_back(std::move(copy));
    }
    if (kind != MemberKind::TowerCraneFooting)
        LinkImportedRebars(copies);
    return 1;
}

// The sum is the number of kinds brought in: seven pits and two openings give 2.
int QoFSlab::ImportAttachedMembers()
{
    return ImportKind(pits, MemberKind::Pit) + ImportKind(openings, MemberKind::Opening) +
           ImportKind(isoFootings, MemberKind::IsolatedFooting) +
           ImportKind(stripFootings, MemberKind::StripFooting) +
           ImportKind(towers, MemberKind::TowerCraneFooting);
}

// Gives each member a rebar object of its own, filled from the floor's when the floor has one for
// the member's id. The members must therefore carry their floor ids by now.
void QoFSlab::LinkImportedRebars(std::span<QoObject* const> members)
{
    const FloorObject* floor = GetFloorObject();
    for (QoObject* member : members) {
        std::unique_ptr<RbObject> rebar = CreateRbObject(member->GetKind());
        if (!rebar)
            continue;
        const RbObject* floorRebar = floor ? floor->FindRbObjectByMemberId(member->GetId()) : nullptr;
        // After the copy, SetMembers ties the object to the working member. Without a floor
        // object, or when the copy fails, the member gets a fresh one.
        if (floorRebar && rebar->CopyFrom(*floorRebar))
            rebar->SetMembers(member);
        else
            rebar->AddMember(member);
        memberRebars.push_back(std::move(rebar));
    }
}

bool QoFSlab::LiesInRegion(const QoObject& member) const
{
    return LiesInRegion(member,
                        [this](const UcPoint& p) { return FindRegionAt(p, kMemberTolerance) != nullptr; });
}

// Takes the point test from the caller, so that PruneAttachedMembers can put an indexed search in
// place of FindRegionAt. Footings, pits and towers are judged by one point, and a kind not listed
// here lies in no region.
bool QoFSlab::LiesInRegion(const QoObject& member, const std::function<bool(const UcPoint&)>& inRegion) const
{
    switch (member.GetKind()) {
    case MemberKind::IsolatedFooting:
    case MemberKind::StripFooting:
        return inRegion(static_cast<const QoDblLineFooting&>(member).GetMidPoint());
    case MemberKind::Pit:
        return inRegion(static_cast<const QoPIT&>(member).GetLabelPoint());
    case MemberKind::Opening: {
        // An opening is judged by its whole boundary and not by inRegion: lying within a region or
        // crossing one is enough, even where no single point of it would stand for the rest.
        const PointList& points = static_cast<const QoOPN&>(member).boundary.points;
        return FindEnclosingRegion(points) || !GetRegionsCrossing(points).empty();
    }
    case MemberKind::TowerCraneFooting:
        return inRegion(static_cast<const QoTOW&>(member).boundary.GetInnerPoint(true));
    default:
        return false;
    }
}

void QoFSlab::PruneAttachedMembers()
{
    // The regions near a point by their boxes, in list order.
    std::vector<Extents> boxes;
    // One box for each region in the same order, so a number from the index is also the region's
    // place in regions.
    for (const XREGION& region : regions)
        boxes.push_back(kestrane::GetExtents(region.outline.points));
    const BoxIndex index(boxes);
    const auto inRegion = [&](const UcPoint& p) {
        // A box may hold a point that its region does not, so the index only narrows the search
        // and Locate decides.
        return std::ranges::any_of(index.FindAt(p, kMemberTolerance), [&](int number) {
            return regions[number].Locate(p, kMemberTolerance) != PointLocation::Outside;
        });
    };
    const auto prune = [&](auto& members) {
        // Walked from the end, so that taking a member out shifts only entries already tested.
        for (int i = static_cast<int>(members.size()) - 1; i >= 0; --i) {
            if (!LiesInRegion(*members[static_cast<std::size_t>(i)], inRegion))
                RemoveAttached(members[static_cast<std::size_t>(i)].get());
        }
    };
    prune(isoFootings);
    prune(stripFootings);
    prune(openings);
    prune(pits);
    prune(towers);
}

// Brings the floor's members of one kind in line with the working list, by id. With ids 4 and 7
// imported, 4 and 9 now held and 4, 7 and 12 on the floor, 7 is removed, 12 stays, 4 is updated
// and 9 is added.
template <class Member>
void QoFSlab::SyncKind(FloorObject& floor, const std::vector<std::unique_ptr<Member>>& list, MemberKind kind)
{
    const std::unordered_map<MemberId, Member*> held = IndexById(list);
    // Only what this mat brought in may leave the floor: the members of other mats stay.
    MemberList onFloor;
    floor.GetMembersOfKind(onFloor, kind);
    for (int i = static_cast<int>(onFloor.size()) - 1; i >= 0; --i) {
        QoObject* member = onFloor[static_cast<std::size_t>(i)];
        if (importedIds.contains(member->GetId()) && !held.contains(member->GetId()))
            floor.RemoveMember(member);
    }
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
        const Member& member = *list[static_cast<std::size_t>(i)];
        const RbObject* rebar = FindMemberRebar(&member);
        QoObject* floorMember = floor.FindMember(member.GetId());
        if (floorMember) {
            floorMember->CopyMemberData(member);
        } else {
            // The floor gets a clone and the editor keeps its own object, so later edits reach the
            // floor only at the next commit.
            floorMember = floor.AddMember(member.Clone());
        }
        if (!rebar || kind == MemberKind::TowerCraneFooting)
            continue;
        RbObject* floorRebar = floor.FindRbObject(floorMember);
        if (!floorRebar)
            floorRebar = floor.AddRbObjectFor(floorMember);
        // SetMembers follows the copy so that the floor's rebar object belongs to the floor's
        // member and not to the editor's.
        if (floorRebar && floorRebar->CopyFrom(*rebar))
            floorRebar->SetMembers(floorMember);
    }
}

// Without a floor nothing is written and importedIds stays as it was.
void QoFSlab::SyncAttachedToFloor()
{
    FloorObject* floor = GetFloorObject();
    if (!floor)
        return;
    SyncKind(*floor, pits, MemberKind::Pit);
    SyncKind(*floor, openings, MemberKind::Opening);
    SyncKind(*floor, isoFootings, MemberKind::IsolatedFooting);
    SyncKind(*floor, stripFootings, MemberKind::StripFooting);
    SyncKind(*floor, towers, MemberKind::TowerCraneFooting);
    floor->changed = true;
    // The next commit answers for what this one left on the floor.
    importedIds.clear();
    // This must follow the SyncKind calls, which still need the old ids to find what was deleted.
    // Noting the members now held lets a footing added and committed in this session be removed
    // from the floor when it is deleted before the next commit.
    const auto note = [this](const auto& members) {
        for (const auto& member : members)
            importedIds.insert(member->GetId());
    };
    note(pits);
    note(openings);
    note(isoFootings);
    note(stripFootings);
    note(towers);
}

// The first member in list order that contains the point wins. For Any, the order of
// kAttachedKinds decides between overlapping members of different kinds. The pointer stays owned
// by the working set.
QoObject* QoFSlab::FindAttachedAt(MemberKind kind, const UcPoint& p, double tolerance) const
{
    const auto first = [&](const auto& members) -> QoObject* {
        for (const auto& member : members) {
            if (member->ContainsPoint(p, tolerance))
                return member.get();
        }
        return nullptr;
    };
    switch (kind) {
    case MemberKind::IsolatedFooting:
        return first(isoFootings);
    case MemberKind::Pit:
        return first(pits);
    case MemberKind::TowerCraneFooting:
        return first(towers);
    case MemberKind::StripFooting:
        return first(stripFootings);
    case MemberKind::Opening:
        return first(openings);
    case MemberKind::Any:
        for (MemberKind attached : kAttachedKinds) {
            if (QoObject* found = FindAttachedAt(attached, p, tolerance))
                return found;
        }
        return nullptr;
    default:
        return nullptr;
    }
}

// The picking works with places in members, so the list is filled before the rules are made and
// must not change while they are in use. A kind without a list here, Any included, answers empty
// without asking the user.
std::vector<QoObject*> QoFSlab::PickAttached(UcCadLink& link, MemberKind kind, int mode,
                                             double tolerance) const
{
    std::vector<QoObject*> members;
    const auto collect = [&members](const auto& list) {
        for (const auto& member : list)
            members.push_back(member.get());
    };
    switch (kind) {
    case MemberKind::Pit:
        collect(pits);
        break;
    case MemberKind::Opening:
        collect(openings);
        break;
    case MemberKind::IsolatedFooting:
        collect(isoFootings);
        break;
    case MemberKind::StripFooting:
        collect(stripFootings);
        break;
    case MemberKind::TowerCraneFooting:
        collect(towers);
        break;
    default:
        return {};
    }
    const auto indexOf = [&members](const QoObject* member) -> std::optional<int> {
        const auto found = std::ranges::find(members, member);
        if (!member || found == members.end())
            return std::nullopt;
        return static_cast<int>(found - members.begin());
    };
    MatPickRules rules;
    // The entity's record gives only an id; an entity whose member is not in this working set
    // counts as no hit.
    rules.fromEntity = [&](const UcEnt& entity) -> std::optional<int> {
        const std::optional<MemberLink> record = ReadMemberXDataRecord(entity, kind);
        return record ? indexOf(FindAttachedById(kind, record->id)) : std::nullopt;
    };
    rules.atPoint = [&](const UcPoint& p) { return indexOf(FindAttachedAt(kind, p, tolerance)); };
    rules.outlineOf = [&](int index) { return members[static_cast<std::size_t>(index)]->GetOutlinePoints(); };
    std::vector<QoObject*> picked;
    for (int index : PickMatItems(link, {mode}, rules))
        picked.push_back(members[static_cast<std::size_t>(index)]);
    return picked;
}

// Null gives the empty answer, and a member outside the regions is refused and destroyed with its
// owner. Otherwise the list takes ownership and the answer points to the member there.
template <class Member>
MatAddition<Member> QoFSlab::Attach(std::unique_ptr<Member> member,
                                    std::vector<std::unique_ptr<Member>>& list)
{
    if (!member)
        return {};
    if (!LiesInRegion(*member))
        return {CadInputStatus::Refused, nullptr};
    Member* attached = member.get();
    list.push_back(std::move(member));
    // A footing that takes over one standing on the floor already has its rebar object from there,
    // so the step below, which would give it a second, is skipped.
    if constexpr (std::is_base_of_v<QoDblLineFooting, Member>) {
        if (TakeOverFloorFootprint(*attached))
            return {CadInputStatus::Added, attached};
    }
    if (std::unique_ptr<RbObject> rebar = CreateRbObject(attached->GetKind())) {
        rebar->AddMember(attached);
        memberRebars.push_back(std::move(rebar));
    }
    return {CadInputStatus::Added, attached};
}

// Makes a new footing stand for the one already on the floor in the same plan, so that the commit
// updates that footing instead of adding another on top of it.
bool QoFSlab::TakeOverFloorFootprint(QoDblLineFooting& footing)
{
    const FloorObject* floor = GetFloorObject();
    if (!floor)
        return false;
    MemberList onFloor;
    floor->GetMembersOfKind(onFloor, footing.GetKind());
    for (const QoObject* member : onFloor) {
        const auto* standing = dynamic_cast<const QoDblLineFooting*>(member);
        // A floor footing whose id is already in the working set has its own copy there, and its
        // id must not be given twice.
        if (!standing || FindAttachedById(footing.GetKind(), standing->GetId()) ||
            !IsOnePlan(*standing, footing))
            continue;
        // The id comes first, because LinkImportedRebars looks up the floor's rebar by it. Noting
        // it as imported lets a later deletion reach the floor as well.
        footing.SetId(standing->GetId());
        importedIds.insert(footing.GetId());
        QoObject* const taken[] = {&footing};
        LinkImportedRebars(taken);
        return true;
    }
    return false;
}

namespace {

template <class Member>
UcArrayTemplate<Member*> Pointers(const std::vector<std::unique_ptr<Member>>& members)
{
    UcArrayTemplate<Member*> pointers;
    for (const auto& member : members)
        pointers.push_back(member.get());
    return pointers;
}

} // namespace

// Places a member on the current floor at top level 0 with the mat's own Fck. The height is the
// caller's, since each kind has its own rule for it.
void QoFSlab::SettleAttached(QoObject& member, int height) const
{
    member.SetFloor(kCurrentFloor);
    member.SetTopLevel(0);
    member.SetHeight(height);
    member.SetFck(GetOwnFck());
}

// Gives 0 when no region holds the point. A footing or pit that gets this height is then refused
// by Attach, which tests the same point.
int QoFSlab::GetRegionThicknessAt(const UcPoint& p) const
{
    const XREGION* region = FindRegionAt(p, kMemberTolerance);
    return region ? region->thickness : 0;
}

MatAddition<QoISO> QoFSlab::AddIsoFooting(UcCadLink& link, RegionMethod method)
{
    std::unique_ptr<QoISO> footing = PickIsoFooting(link, method, Pointers(isoFootings));
    // A null pick skips the settling and passes through Attach to its empty answer.
    if (footing)
        SettleIsoFooting(*footing);
    return Attach(std::move(footing), isoFootings);
}

void QoFSlab::SettleIsoFooting(QoISO& footing) const
{
    // A height of 0 stands for none given: in a region 800 thick such a footing becomes 800 high,
    // while one of 600 keeps its 600.
    const int own = footing.GetHeight();
    SettleAttached(footing, own != 0 ? own : GetRegionThicknessAt(footing.GetMidPoint()));
}

int QoFSlab::AutoScanIsoFootings(UcCadLink& link, const QoISO& templateFooting, std::vector<QoISO*>& out)
{
    FootprintCells attached;
    for (const std::unique_ptr<QoISO>& footing : isoFootings)
        attached.Add(*footing);
    // The plan is tested first, so a footing that is both on an attached one and outside the
    // regions is reported as on an existing member.
    const auto refuse = [&](const QoISO& footing) -> std::optional<ScanRefusal> {
        if (attached.HasFootprint(footing.faces))
            return ScanRefusal::OnExistingMember;
        if (!LiesInRegion(footing))
            return ScanRefusal::OutsideMat;
        return std::nullopt;
    };
    QoISOList found;
    if (ScanIsoFootings(link, IsoScanOptions(), templateFooting, found, refuse) == 0)
        return 0;
    // Goes from the last footing found to the first, so the list and out receive them in reverse.
    // Each entry of found gives up its footing to Attach and is null afterwards.
    for (auto footing = found.rbegin(); footing != found.rend(); ++footing) {
        SettleIsoFooting(**footing);
        if (const MatAddition<QoISO> added = Attach(std::move(*footing), isoFootings); added.member)
            out.push_back(added.member);
    }
    return static_cast<int>(out.size());
}

MatAddition<QoLNF> QoFSlab::AddStripFooting(UcCadLink& link, RegionMethod method)
{
    std::unique_ptr<QoLNF> footing = PickLnfFooting(link, method, Pointers(stripFootings));
    if (footing) {
        // The same height rule as in SettleIsoFooting: the footing's own, or the region's at its
        // middle when it has none.
        const int own = footing->GetHeight();
        SettleAttached(*footing, own != 0 ? own : GetRegionThicknessAt(footing->GetMidPoint()));
    }
    return Attach(std::move(footing), stripFootings);
}

MatAddition<QoOPN> QoFSlab::AddOpening(UcCadLink& link, RegionMethod method)
{
    // The region's own mark drawn within the opening names the region, not the opening.
    QStringList regionMarks;
    for (const XREGION& region : regions)
        regionMarks << region.name;
    std::unique_ptr<QoOPN> opening = CreateOpeningFromInput(link, method, NextOpeningName(Pointers(openings)),
                                                            GetKind() == MemberKind::Mat, regionMarks);
    // An opening gets the fixed kMatHeight, whatever the thickness of the region around it.
    if (opening)
        SettleAttached(*opening, QoOPN::kMatHeight);
    return Attach(std::move(opening), openings);
}

MatAddition<QoPIT> QoFSlab::AddPit(UcCadLink& link, RegionMethod method)
{
    // A borrowed view of the pits, used both to choose the next name and to show the input which
    // pits there are.
    QoPITPtrArray existing;
    for (const auto& pit : pits)
        existing.push_back(pit.get());
    std::unique_ptr<QoPIT> pit = CreatePitFromDrawing(link, method, existing.MakeNextName(), existing);
    if (pit) {
        // Its depth is the mat's there; the walls and the slab under it keep what the user gave.
        SettleAttached(*pit, GetRegionThicknessAt(pit->GetLabelPoint()));
    }
    return Attach(std::move(pit), pits);
}

} // namespace kestrane
