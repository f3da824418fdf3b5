/*
 * Gathers the girders and columns that carry a four-edge slab, tells whether its regions rest on
 * them, and loads and stores the slab's drawing options. `CollectSupports` fills the two support
 * lists from the floor of the first slab, through drawn hatches inside a CAD command and by
 * outline otherwise, and ends in `CheckRegionSupports`. The girder finders search what those lists
 * hold, so a collection has to come first. `ShowSupports` sets the flag that makes a later
 * collection keep its lists. Options come from the building's settings and from an archive, and
 * both sources set the two zone limits.
 */
#include "members/slab/rb_4slab.h"

#include "members/slab/slab_plan_index.h"

#include "base/number_parse.h"
#include "cadlink/cad_link.h"
#include "cadlink/edit_requests.h"
#include "cadlink/pick_requests.h"
#include "geometry/outlines.h"
#include "model/building_object.h"
#include "model/floor_object.h"
#include "model/member_link.h"
#include "model/pour_area.h"
#include "model/project_object.h"
#include "records/archive.h"
#include "records/typed_reader.h"
#include "settings/option_keys.h"
#include "settings/settings_context.h"
#include "settings/std_settings_db.h"
#include "shop/member/rb_shop_info.h"

#include <algorithm>
#include <span>
#include <unordered_map>
#include <variant>

namespace kestrane {

namespace {

/// A girder's outline may lie this far outside the window and still count as meeting it.
constexpr double kWindowTolerance = 1;

/// The drawing options in the order of the archive, with the version from which each is there.
struct ShopInfoField {
    // The pointer's type also decides whether the archive holds an int or a double at this place.
    std::variant<int SlabShopOptions::*, double SlabShopOptions::*> field;
    int since = 1;
};

// The archive has no field names, so this order is its format. A new field goes at the end with a
// higher `since`: a version 2 archive holds the first twelve entries and lacks `middleSpread`.
constexpr std::array kShopInfoFields{
    ShopInfoField{&SlabShopOptions::zoneTol},          ShopInfoField{&SlabShopOptions::minZone},
    ShopInfoField{&SlabShopOptions::arrowMode},        ShopInfoField{&SlabShopOptions::tagShape},
    ShopInfoField{&SlabShopOptions::barLineWidthOn},   ShopInfoField{&SlabShopOptions::guideLine},
    ShopInfoField{&SlabShopOptions::lapDim},           ShopInfoField{&SlabShopOptions::irregularSeparate},
    ShopInfoField{&SlabShopOptions::tagMark},          ShopInfoField{&SlabShopOptions::drawScale},
    ShopInfoField{&SlabShopOptions::barLineWidth, 2},  ShopInfoField{&SlabShopOptions::hook45, 2},
    ShopInfoField{&SlabShopOptions::middleSpread, 3},
};

/// The members of one kind of the floor, in floor order.
MemberList MembersOfKind(const FloorObject* floor, MemberKind kind)
{
    MemberList members;
    if (floor)
        floor->GetMembersOfKind(members, kind);
    return members;
}

// Either face will do. A girder without a double line has no faces and never matches.
bool HasFaceThrough(const QoObject& girder, const UcPoint& p, double tolerance)
{
    const UcDblLine* faces = girder.GetDblLine();
    return faces && (faces->first.IsPointOnCurve(p, tolerance) || faces->second.IsPointOnCurve(p, tolerance));
}

QoObject* FirstWithFaceThrough(std::span<QoObject* const> girders, const UcPoint& p, double tolerance)
{
    const auto found = std::ranges::find_if(girders, [&](const QoObject* girder) {
        return HasFaceThrough(*girder, p, tolerance);
    });
    return found == girders.end() ? nullptr : *found;
}

// Both tests must hold, though not necessarily on the same face. The point test runs first and
// spares most girders the comparison of lines.
QoObject* FirstAlongCurve(std::span<QoObject* const> girders, const UcCurve& curve, double tolerance)
{
    const UcPoint middle = curve.GetMidPoint();
    for (QoObject* girder : girders) {
        const UcDblLine* faces = girder->GetDblLine();
        if (!faces || !HasFaceThrough(*girder, middle, tolerance))
            continue;
        if (faces->first.IsCollinearWith(curve, tolerance) || faces->second.IsCollinearWith(curve, tolerance))
            return girder;
    }
    return nullptr;
}

} // namespace

Rb4Slab::Rb4Slab()
{
    SetKind(MemberKind::FourEdgeSlab);
}

// A copy points at the same support members, which neither object owns, but gets no plan index,
// since the copy constructor of `PlanIndexSlot` leaves the slot empty.
Rb4Slab::Rb4Slab(const Rb4Slab& other) = default;
Rb4Slab& Rb4Slab::operator=(const Rb4Slab& other) = default;
Rb4Slab::~Rb4Slab() = default;

void Rb4Slab::Write(UcTypedBuffer& out, bool withMembers) const
{
    // Written even without the member references, because `Read` takes this number off the buffer
    // first.
    out.WriteInt(kVersion);
    if (withMembers)
        WriteMemberRefs(out);
}

void Rb4Slab::Read(TypedReader& in)
{
    in.ReadInt(); // the version of the object's data
    ReadMemberRefs(in);
}

// Without settings the slab options fall back to their defaults and the shop options stay
// untouched. With settings, `zoneTol` and `minZone` are overwritten here, so between this and
// `ReadShopInfo` the later call decides these two.
void Rb4Slab::LoadSlabOptions()
{
    const StdSettingsDB* settings = GetCurrentSettings();
    if (!settings) {
        slabOptions = {};
        return;
    }
    slabOptions.continuityLimit = settings->Get(SlabOption::SlabContinuityDistance);
    slabOptions.deltaZone = settings->Get(SlabOption::SlabTransitionDelta);
    slabOptions.firstBarDistance = settings->Get(SlabOption::SlabFirstBarDistance);
    slabOptions.topBarThickness = settings->Get(SlabOption::SlabTopBarThickness);
    slabOptions.cutBarMode = settings->Get(SlabOption::SlabCutBars);
    shopOptions.zoneTol = settings->Get(SlabOption::SlabTolerance1);
    shopOptions.minZone = settings->Get(SlabOption::SlabTolerance2);
}

bool Rb4Slab::WriteShopInfo(const QString& path) const
{
    ArchiveWriter archive;
    // Tag and version form one string, "SHOP_INFO_3" for version 3, which `ReadShopInfo` splits
    // again at the length of the tag.
    archive.WriteString(kShopInfoTag.toString() + QString::number(kShopInfoVersion));
    for (const ShopInfoField& entry : kShopInfoFields) {
        // The visit picks the `Write` overload for int or double that matches the field's pointer.
        std::visit([&](auto field) { archive.Write(shopOptions.*field); }, entry.field);
    }
    return archive.SaveToFile(path);
}

bool Rb4Slab::ReadShopInfo(const QString& path)
{
    ArchiveReader archive = ArchiveReader::FromFile(path);
    const QString header = archive.ReadString();
    if (!archive.IsOk() || !header.startsWith(kShopInfoTag))
        return false;
    // "SHOP_INFO_2" gives 2, so fields with `since` 3 are skipped below and keep the value they
    // had before the call.
    const int version = ParseInt(QStringView(header).mid(kShopInfoTag.size()));
    for (const ShopInfoField& entry : kShopInfoFields) {
        if (version < entry.since)
            continue;
        // What was read before a short end stays.
        const bool read = std::visit(
            [&](auto field) {
                const auto value = [&] {
                    if constexpr (std::is_same_v<decltype(field), double SlabShopOptions::*>)
                        return archive.ReadDouble();
                    else
                        return archive.ReadInt();
                }();
                // Assigned only after a good read, so the field at which the archive ends keeps
                // its old value instead of a failed read's result.
                if (archive.IsOk())
                    shopOptions.*field = value;
                return archive.IsOk();
            },
            entry.field);
        if (!read)
            return false;
    }
    return true;
}

void Rb4Slab::ClearSupports()
{
    supportGirders.RemoveAll();
    supportColumns.RemoveAll();
    // The index is built over the supports, so it must not outlive the lists emptied here.
    planIndex_.index.reset();
}

bool Rb4Slab::CollectSupports(UcCadLink* link)
{
    // The slab window hid them for its drawing sheet, whose drawing collects them again.
    if (supportsHidden_)
        return CheckRegionSupports();
    ClearSupports();
    // Only the first slab counts. Without one there is nothing to support, which counts as success
    // with both lists empty.
    const Qo4Slab* slab = GetTypedMembers().IsEmpty() ? nullptr : GetMember(0);
    if (!slab)
        return true;
    UcPoint min;
    UcPoint max;
    slab->GetExtents(min, max);
    // The box grows on all four sides: regions from 0 to 5000 look for supports from -200 to 5200.
    // A girder just outside the outline is thus still found.
    const UcPoint margin(kSupportMargin, kSupportMargin);
    min = min - margin;
    max = max + margin;
    const BuildingObject* building = GetCurrentBuilding();
    const FloorObject* floor = building ? building->FindFloor(slab->GetFloor()) : nullptr;
    MemberList girders = MembersOfKind(floor, MemberKind::Girder);
    MemberList columns = MembersOfKind(floor, MemberKind::Column);
    if (link && link->inCadCommand) {
        CollectDrawnSupports(*link, min, max, girders, columns);
    } else {
        // Those that meet the window, however far they reach beyond it.
        const PointList window = MakeRectPolygon(min, max);
        for (MemberList* list : {&girders, &columns}) {
            // Runs backwards, because a removal shifts the later members down and a forward loop
            // would step over the next one.
            for (int i = list->GetCount() - 1; i >= 0; --i) {
                if (!(*list)[i]->OverlapsPolygon(window, kWindowTolerance))
                    list->RemoveAt(i);
            }
        }
        supportGirders = std::move(girders);
        supportColumns = std::move(columns);
    }
    return CheckRegionSupports();
}

void Rb4Slab::CollectDrawnSupports(UcCadLink& link, const UcPoint& min, const UcPoint& max,
                                   const MemberList& girders, const MemberList& columns)
{
    const std::optional<UcEntList> drawn = SelectEntsInWindow(
        link, min, max, {EntKind::Hatch}, {.application = kXDataApplication.toString(), .onlyWithXData = true});
    // Without a selection the lists stay as the caller left them, which in `CollectSupports` is
    // empty.
    if (!drawn)
        return;
    // Looked up by id, since an entity carries only the link to its member. Girders and columns
    // have separate maps, and the entity's kind picks the one to search.
    std::unordered_map<MemberId, QoObject*> girderIds;
    std::unordered_map<MemberId, QoObject*> columnIds;
    for (QoObject* girder : girders)
        girderIds.emplace(girder->GetId(), girder);
    for (QoObject* column : columns)
        columnIds.emplace(column->GetId(), column);
    for (const UcEnt& entity : *drawn) {
        MemberLink memberLink;
        const MemberKind kind = ReadMemberXData(entity, &memberLink);
        const bool isGirder = kind == MemberKind::Girder;
        if (!isGirder && kind != MemberKind::Column)
            continue;
        const auto& ids = isGirder ? girderIds : columnIds;
        const auto found = ids.find(memberLink.id);
        // The hatch belongs to a member that is not among the floor's candidates.
        if (found == ids.end())
            continue;
        QoObject* member = found->second;
        member->FollowEntity(entity, UcPoint());
        // `ShowSupports` hides and shows the member through this handle.
        member->SetEntityHandle(entity.handle);
        (isGirder ? supportGirders : supportColumns).push_back(member);
    }
}

// One supported side is enough for a region, and the first region without any ends the check. A
// slab without regions passes.
bool Rb4Slab::CheckRegionSupports() const
{
    const Qo4Slab* slab = GetTypedMembers().IsEmpty() ? nullptr : GetMember(0);
    if (!slab)
        return true;
    // Each side asks only the girders near it.
    const SlabPlanIndex index(supportGirders, slab);
    const auto near = [&](const UcPoint& p) { return index.FindGirdersAt(p, kSupportTolerance); };
    const auto onGirder = [&](const UcCurve& side) {
        return FirstAlongCurve(near(side.GetMidPoint()), side, kSupportTolerance) != nullptr;
    };
    for (const CSlabRegion* region : static_cast<const CSlabRegionPtrArray&>(*slab)) {
        bool supported = false;
        if (region->IsPolygonOutline()) {
            const PointList points = region->GetOutlinePoints();
            for (int i = 0; i + 1 < points.GetCount() && !supported; ++i) {
                // For a polygon only the middle of a side is tested, not whether the side runs
                // along the girder. A side from (0, 0) to (4000, 0) asks for a face within 2 mm of
                // (2000, 0).
                const UcPoint middle = (points[i] + points[i + 1]) * 0.5;
                supported = FirstWithFaceThrough(near(middle), middle, kSupportTolerance) != nullptr;
            }
        } else {
            // Here the outline is a pair of lines, and one of the two must lie along a girder's
            // face, not merely touch it at the middle.
            supported = onGirder(region->outline.first) || onGirder(region->outline.second);
        }
        if (!supported)
            return false;
    }
    return true;
}

void Rb4Slab::ShowSupports(UcCadLink& link, int mode)
{
    EntIdList handles;
    for (const auto* list : {&supportGirders, &supportColumns}) {
        for (const QoObject* member : *list) {
            // A member without an entity in the drawing has nothing to show or hide.
            if (!member->GetEntityHandle().IsNone())
                handles.push_back(member->GetEntityHandle());
        }
    }
    ShowEnts(link, handles, mode ? ShowMode::Show : ShowMode::Hide);
    // Set only when something was really hidden. With no handles the flag stays false, so the next
    // `CollectSupports` gathers afresh instead of keeping the old lists.
    supportsHidden_ = mode == 0 && !handles.IsEmpty();
}

QoObject* Rb4Slab::FindGirderAtPoint(const UcPoint& p, double tolerance) const
{
    // While bars are laid, only the girders near the point.
    if (planIndex_.index)
        return FirstWithFaceThrough(planIndex_.index->FindGirdersAt(p, tolerance), p, tolerance);
    return FirstWithFaceThrough(supportGirders, p, tolerance);
}

// Always goes through the whole list, even while a plan index stands.
QoObject* Rb4Slab::FindGirderAlongCurve(const UcCurve& curve, double tolerance) const
{
    return FirstAlongCurve(supportGirders, curve, tolerance);
}

int Rb4Slab::GetPourEdgeLap(const PourArea& area, int edge, const RbShopInfo& context)
{
    // The range test comes before the lookup, so an edge of -1 or one past the codes gives 0. With
    // codes 0, 1, 0 only edge 1 gets the lap.
    const bool runsOn = edge >= 0 && edge < area.edgeCodes.GetCount() && area.edgeCodes[edge] > 0;
    return runsOn ? context.lapUsed : 0;
}

void CollectFloorSupports(MemberList& girders, MemberList& columns, int floor)
{
    const BuildingObject* building = GetCurrentBuilding();
    // `kCurrentFloor` is a placeholder that must become a real floor number before the search.
    // Without a building it stays as it is, and both lists come out empty.
    if (building && floor == kCurrentFloor)
        floor = building->GetCurrentFloorNo();
    const FloorObject* source = building ? building->FindFloor(floor) : nullptr;
    girders = MembersOfKind(source, MemberKind::Girder);
    columns = MembersOfKind(source, MemberKind::Column);
}

QoObject* FindMemberOfEntity(std::span<QoObject* const> members, const UcEnt& entity)
{
    if (members.empty())
        return nullptr;
    // The kind is taken from the first member alone, so the list must hold members of one kind. An
    // empty list has returned before this.
    const std::optional<MemberLink> link = ReadMemberXDataRecord(entity, members.front()->GetKind());
    if (!link)
        return nullptr;
    const auto found = std::ranges::find_if(members, [&](const QoObject* m) { return m->GetId() == link->id; });
    return found == members.end() ? nullptr : *found;
}

} // namespace kestrane
