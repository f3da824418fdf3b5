/*
 * Holds a mat's regions, outline and step lines, and moves, copies, stores and looks them up along
 * with the members attached to the mat. Attached members live in five typed lists, which one
 * helper walks for the operations that treat them alike, and a further list owns their rebar
 * objects. Copies and stored data carry the mat's shape but none of these lists. Since rebar
 * objects refer to attached members, both ways of deleting here drop them before the members. Step
 * chains are derived data: copies carry them, while reading stored data clears them.
 */
#include "members/mat/qo_fslab.h"

#include "records/typed_reader.h"

#include <algorithm>

namespace kestrane {

namespace {

/// The least items that a stored step line and a stored region take.
constexpr int kItemsPerStep = 18;
constexpr int kItemsPerRegion = 5;

// Turns -1 into the last index before the range test, so an empty list gives -1 again and then
// null. With three members, -1 gives the one at 2, while 3 and -2 give null.
template <class Member>
Member* At(const std::vector<std::unique_ptr<Member>>& members, int index)
{
    if (index == -1)
        index = static_cast<int>(members.size()) - 1;
    return index >= 0 && index < static_cast<int>(members.size())
               ? members[static_cast<std::size_t>(index)].get()
               : nullptr;
}

// Answers as `QoObject` so that `FindAttachedById` can return one type from lists of different
// member types.
template <class Member>
QoObject* FindById(const std::vector<std::unique_ptr<Member>>& members, MemberId id)
{
    const auto found = std::ranges::find_if(members, [id](const auto& m) { return m->GetId() == id; });
    return found == members.end() ? nullptr : found->get();
}

// Compares addresses, not ids, so a copy that has the same id is not found. The end iterator means
// that this list does not own the member.
template <class Member>
auto FindOwned(std::vector<std::unique_ptr<Member>>& members, const QoObject* member)
{
    return std::ranges::find_if(members, [member](const auto& m) { return m.get() == member; });
}

/// `Mat` is `QoFSlab` or `const QoFSlab`.
template <class Mat, class Visit>
void ForEachAttachedList(Mat& mat, Visit visit)
{
    // A further attached list has to be visited here too, or moving, deleting and listing members
    // would pass it by. The order is that of `kAttachedKinds`.
    visit(mat.pits);
    visit(mat.openings);
    visit(mat.isoFootings);
    visit(mat.stripFootings);
    visit(mat.towers);
}

} // namespace

QoFSlab::QoFSlab(bool newId, MemberKind kind) : MemberOf<QoFSlab>(newId)
{
    SetKindColor(kind, kColor);
}

// Names the copied fields by hand, because the working set sits in `unique_ptr` lists that cannot
// be copied. A new field that copies should carry has to be added here and in the assignment
// operator.
QoFSlab::QoFSlab(const QoFSlab& other)
    : MemberOf<QoFSlab>(other), regions(other.regions), outline(other.outline), steps(other.steps),
      stepChains(other.stepChains)
{
}

QoFSlab& QoFSlab::operator=(const QoFSlab& other)
{
    if (this == &other)
        return *this;
    MemberOf<QoFSlab>::operator=(other);
    regions = other.regions;
    outline = other.outline;
    steps = other.steps;
    stepChains = other.stepChains;
    return *this;
}

QoFSlab::~QoFSlab()
{
    DeleteAttachedMembers();
}

void QoFSlab::Translate(const UcPoint& offset)
{
    const auto move = [&](PointList& points) {
        for (UcPoint& p : points)
            p = p + offset;
    };
    // The mat's outline and each region's outline hold their own points, so each has to be moved
    // by the same offset to stay in line.
    move(outline.points);
    for (XREGION& region : regions)
        move(region.outline.points);
    for (MatStep& step : steps)
        move(step.points);
    ForEachAttachedList(*this, [&](auto& members) {
        for (auto& member : members)
            member->Translate(offset);
    });
}

BulgePolyline QoFSlab::GetOutline() const
{
    return {outline.points, {}};
}

void QoFSlab::Write(UcTypedBuffer& out) const
{
    out.WriteInt(kVersion);
    out.WritePointArray(outline.points, ArrayForm::OneItem);
    out.WriteInt(steps.GetCount());
    for (const MatStep& step : steps)
        step.Write(out);
    out.WriteInt(regions.GetCount());
    for (const XREGION& region : regions)
        region.Write(out);
}

// Reads into local values and moves them in only when the whole record has read, so a failed read
// leaves the mat as it was. The order mirrors `Write`: version, outline, counted steps, counted
// regions.
void QoFSlab::Read(TypedReader& in)
{
    in.ReadInt(); // the version of the member data
    XBoundPoly readOutline(in.ReadPointArray(ArrayForm::OneItem));
    MatStepArray readSteps;
    // The count is checked against the data left, at 18 items or more a step: a count of 10 needs
    // at least 180 items. The loop also ends at the first step that fails the reader.
    const int stepCount = in.ReadCount(kItemsPerStep);
    for (int i = 0; i < stepCount && in.IsOk(); ++i) {
        MatStep step;
        step.Read(in);
        readSteps.push_back(std::move(step));
    }
    XRegionArray readRegions;
    const int regionCount = in.ReadCount(kItemsPerRegion);
    for (int i = 0; i < regionCount && in.IsOk(); ++i) {
        XREGION region;
        region.Read(in);
        readRegions.push_back(std::move(region));
    }
    if (!in.IsOk())
        return;
    outline = std::move(readOutline);
    steps = std::move(readSteps);
    regions = std::move(readRegions);
    // Chains are not part of the stored data, and the old ones were worked out from the regions
    // and steps just replaced.
    stepChains.RemoveAll();
}

XREGION* QoFSlab::GetRegion(int index)
{
    return regions.IsValidIndex(index) ? &regions[index] : nullptr;
}

const XREGION* QoFSlab::GetRegion(int index) const
{
    return regions.IsValidIndex(index) ? &regions[index] : nullptr;
}

MatStep* QoFSlab::GetStep(int index)
{
    if (index == -1)
        index = steps.GetCount() - 1;
    return steps.IsValidIndex(index) ? &steps[index] : nullptr;
}

QoPIT* QoFSlab::GetPit(int index) const
{
    return At(pits, index);
}

QoOPN* QoFSlab::GetOpening(int index) const
{
    return At(openings, index);
}

QoISO* QoFSlab::GetIsoFooting(int index) const
{
    return At(isoFootings, index);
}

QoLNF* QoFSlab::GetStripFooting(int index) const
{
    return At(stripFootings, index);
}

QoTOW* QoFSlab::GetTower(int index) const
{
    return At(towers, index);
}

QoObject* QoFSlab::FindAttachedById(MemberKind kind, MemberId id) const
{
    switch (kind) {
    case MemberKind::Pit:
        return FindById(pits, id);
    case MemberKind::Opening:
        return FindById(openings, id);
    case MemberKind::IsolatedFooting:
        return FindById(isoFootings, id);
    case MemberKind::StripFooting:
        return FindById(stripFootings, id);
    case MemberKind::TowerCraneFooting:
        return FindById(towers, id);
    default:
        return nullptr;
    }
}

RbObject* QoFSlab::FindMemberRebar(const QoObject* member) const
{
    const auto found =
        std::ranges::find_if(memberRebars, [member](const auto& rb) { return rb->ContainsMember(member); });
    return found == memberRebars.end() ? nullptr : found->get();
}

int QoFSlab::GetMaxRegionTop() const
{
    // The first region sets the start value, so tops below zero count: -300 and -150 give -150,
    // where a start from 0 would give 0. Without regions the answer is 0.
    int highest = 0;
    for (int i = 0; i < regions.GetCount(); ++i)
        highest = i == 0 ? regions[i].top : std::max(highest, regions[i].top);
    return highest;
}

int QoFSlab::FindRegionIndexAt(const UcPoint& p, double tolerance) const
{
    return regions.IndexOf(regions.FindAt(p, tolerance));
}

const XREGION* QoFSlab::FindRegionAt(const UcPoint& p, double tolerance) const
{
    return regions.FindAt(p, tolerance);
}

// The match is exact; of regions that share a name, the first in list order is found.
int QoFSlab::FindRegionIndex(const QString& name) const
{
    for (int i = 0; i < regions.GetCount(); ++i) {
        if (regions[i].name == name)
            return i;
    }
    return -1;
}

void QoFSlab::DeleteAttachedMembers()
{
    memberRebars.clear();
    ForEachAttachedList(*this, [](auto& members) { members.clear(); });
    importedIds.clear();
}

// The pointers are borrowed: the lists keep ownership, and removing or deleting a member leaves
// its pointer here dangling.
std::vector<QoObject*> QoFSlab::GetAttachedMembers() const
{
    std::vector<QoObject*> members;
    ForEachAttachedList(*this, [&](const auto& list) {
        for (const auto& member : list)
            members.push_back(member.get());
    });
    return members;
}

bool QoFSlab::RemoveAttached(const QoObject* member)
{
    // Membership is settled before anything is erased, so a pointer that no list owns leaves the
    // lists and rebar objects untouched.
    bool held = false;
    ForEachAttachedList(*this,
                        [&](auto& members) { held = held || FindOwned(members, member) != members.end(); });
    if (!held)
        return false;
    // The rebar objects go first, while the member that they hold still stands.
    std::erase_if(memberRebars, [member](const auto& rb) { return rb->ContainsMember(member); });
    // The list owns the member, so this erase deletes it, and the caller's pointer must not be
    // followed after a true answer.
    ForEachAttachedList(*this, [&](auto& members) {
        if (const auto found = FindOwned(members, member); found != members.end())
            members.erase(found);
    });
    return true;
}

} // namespace kestrane
