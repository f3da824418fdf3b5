/*
 * Draws the rebar plans of a slab in the host drawing, one for each role that has bars.
 * DrawSlabRebar loads the options, collects the supports, lets SelectDrawingArea copy the
 * surroundings as a template and asks for a drop point. Then, role by role, it copies the
 * template, lays the bars, adds the title and sends the result. The member `drawing` is the shared
 * buffer: the laying code fills it, and it is emptied after each plan. The template serves only as
 * the source of the copies and is erased after the last plan or when the placement is cancelled.
 */
#include "members/slab/slab_plan.h"

#include "base/message_id.h"
#include "base/messages.h"
#include "base/names.h"
#include "cadlink/cad_link.h"
#include "cadlink/drag_input.h"
#include "cadlink/draw_requests.h"
#include "cadlink/drawing_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/read_requests.h"
#include "geometry/extents.h"
#include "geometry/offset.h"
#include "geometry/outlines.h"
#include "geometry/polygon.h"
#include "geometry/segments.h"
#include "members/slab/rb_4slab.h"
#include "model/building_object.h"
#include "model/floor_object.h"
#include "model/member_link.h"
#include "model/pour_area.h"
#include "model/project_object.h"
#include "platform/prompts.h"
#include "records/ent_text.h"
#include "records/link_modes.h"
#include "shop/member/rb_shop_info.h"

#include <QCoreApplication>

#include <array>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

/// The layers whose entities never belong to the template.
constexpr int kDragColor = 7;
constexpr int kPourOutlineColor = 6;
constexpr double kPourOutlineWidth = 10;
/// The dropped point is the plan's upper left corner.
constexpr int kUpperLeft = 7;
constexpr int kSettleMs = 10;
constexpr double kCutoffTolerance = 0.1;
/// The template's cut-off outlines: their corners, and a point every 1000 along their arcs.
constexpr double kCutoffDivision = -1000;
/// Titles: a maker at this scale gives the text size, ten of which make the title's height.
constexpr double kTitleMakerScale = 100;
constexpr double kTitleSizeFactor = 10;
constexpr double kTitleDrop = 200;
/// In plan widths: how wide a title may be, so that half the gap between two plans stays between their
/// titles.
constexpr double kTitleRoom = 1 + kPlanGapRatio / 2;
constexpr int kCentred = 5;
// Roles 0 to 7 belong to the top and bottom plans; the deck plans have roles of their own.
constexpr int kLastPlainRole = 7;

struct RoleTitle {
    int role;
    const char16_t* text;
    /// "%1" takes the title word of the kind.
    bool withWord;
};

// Roles 8 and 9 have no entry, so the table is searched by role and cannot be indexed by it.
constexpr std::array kRoleTitles{
    RoleTitle{0, u"단변 %1", true},
    RoleTitle{1, u"장변 %1", true},
    RoleTitle{2, u"단변 벤트근", false},
    RoleTitle{3, u"장변 벤트근", false},
    RoleTitle{4, u"단변 커트바", false},
    RoleTitle{5, u"장변 커트바", false},
    RoleTitle{6, u"단변 %1", true},
    RoleTitle{7, u"장변 %1", true},
    RoleTitle{10, u"단변 상부 연결근", false},
    RoleTitle{11, u"단변 하부 연결근", false},
    RoleTitle{12, u"단변 상부 보강근", false},
    RoleTitle{13, u"단변 하부 보강근", false},
    RoleTitle{14, u"장변 상부 배력근", false},
    RoleTitle{15, u"장변 하부 배력근", false},
    RoleTitle{16, u"장변 상부 보강근", false},
    RoleTitle{17, u"장변 하부 보강근", false},
};

// Compares without regard to case, so that a layer name that the host gives back in other letters
// still matches.
bool IsOnLayer(const UcEntList& list, const UcEnt& ent, const QString& layer)
{
    return list.GetEntLayer(ent).compare(layer, Qt::CaseInsensitive) == 0;
}

// Lets Qt handle waiting events for up to 10 ms, so that the interface catches up before the long
// drawing work.
void Settle()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents, kSettleMs);
}

} // namespace

// Role 2 returns its text as it stands, while role 0 gets the position name of the kind in place
// of "%1". DrawRoleTitle leaves the title out when the text is empty.
QString GetRoleTitle(int kind, int role)
{
    for (const RoleTitle& title : kRoleTitles) {
        if (title.role != role)
            continue;
        const QString text = QString::fromUtf16(title.text);
        return title.withWord ? text.arg(GetBarPositionName(kind)) : text;
    }
    return {};
}

// Returns 0 without a link or a first object, and 1 once the drawing was tried, whatever its
// result says.
int Rb4Slab::DrawForRequest(UcCadLink& link, const SlabPlanRequest& request)
{
    if (!link.CheckLink(true) || request.objects.empty() || !request.objects.front())
        return 0;
    request.objects.front()->DrawSlabRebar(link, request.pourArea, request.kind);
    return 1;
}

// Without a slab the result stays as it began: no plans and not cancelled. A cancel while bars are
// laid still counts the plan that it fell in, because that plan is sent before the loop ends.
SlabPlanResult Rb4Slab::DrawSlabRebar(UcCadLink& link, int pourIndex, int kind)
{
    SlabPlanResult result;
    drawing.Clear();
    drawing.SetScale(shopOptions.drawScale);
    const Qo4Slab* slab = GetTypedMembers().IsEmpty() ? nullptr : GetMember(0);
    if (!slab)
        return result;
    LoadSlabOptions();
    Settle();

    const BuildingObject* building = GetCurrentBuilding();
    const FloorObject* floor = building ? building->FindFloor(slab->GetFloor()) : nullptr;
    // Has to be set before SelectDrawingArea, which takes the outline from it. It is null for the
    // whole slab and when the floor is not found. The pointer is only borrowed, so both ways out
    // below set it back to null.
    drawnPourArea = pourIndex >= 0 && floor ? floor->pourAreas.GetArea(pourIndex) : nullptr;
    CollectSupports(&link);
    EntIdList templateIds;
    SelectDrawingArea(link, pourIndex, kind, templateIds);

    // A plan whose copy failed still takes the room of its boundary, so that the plans stand apart.
    Extents box = planBoundary_.IsEmpty() ? Extents() : GetExtents(planBoundary_);
    if (!templateIds.IsEmpty()) {
        if (const std::optional<Extents> copied = GetEntsExtents(link, templateIds);
            copied && !copied->IsEmpty())
            box = *copied;
    }
    // At least 1 each way, so that a box without width or height still gives the user something to
    // drag.
    const double width = std::max(box.max.x - box.min.x, 1.0);
    const double height = std::max(box.max.y - box.min.y, 1.0);
    const PointReply dropped = DragBox(link, width, height, kUpperLeft);
    if (!dropped.point) {
        EraseEnts(link, templateIds);
        result.cancelled = true;
        drawnPourArea = nullptr;
        return result;
    }
    // The user drops the upper left corner, but the plan is placed by its lower left one: a drop
    // at (50000, 20000) with a height of 8000 gives (50000, 12000).
    const UcPoint placement = *dropped.point - UcPoint(0, height, 0);

    RbShopInfo context;
    context.floor = slab->GetFloor();
    context.pourArea = pourIndex;
    context.drawingKind = kind;
    // The shift from the template to the plan: with box.min at (1000, 2000) and a placement at
    // (50000, 12000) it is (49000, 10000). The template copy, the bars and the title share it, so
    // they stay in register.
    context.basePoint = placement - box.min;
    context.parityDirections = 1;
    context.middleSpread = shopOptions.middleSpread;
    context.deltaZone = slabOptions.deltaZone;
    context.firstBarDistance = slabOptions.firstBarDistance;

    std::unique_ptr<Progress> progress;
    // Draws one plan and moves the base point on to the next. A lay() that returns 0 means a
    // cancel, yet what it laid until then is still titled, sent and counted. Plans 10000 wide
    // stand 12500 apart.
    const auto drawPlan = [&](int role, auto lay) {
        TransformEnts(link, templateIds, {.operation = TransformOperation::Copy, .point = context.basePoint});
        const bool goOn = lay() != 0;
        DrawRoleTitle(kind, role, box.min, box.max, context.basePoint);
        DrawEntList(link, drawing);
        drawing.Clear();
        ++result.plans;
        context.basePoint.x += width + kPlanGapRatio * width;
        return goOn;
    };

    if (kind == static_cast<int>(SlabDrawingKind::Deck)) {
        for (int role = static_cast<int>(SlabBarRole::FirstDeck);
             role <= static_cast<int>(SlabBarRole::LastDeck); ++role) {
            SlabRegionGroupList groups;
            CollectDeckZones(role, role % 2 == 0 ? 1 : 0, groups);
            // The list holds bare pointers into `groups`, and context.roleGroups points at the
            // list, so both have to live until drawPlan returns.
            UcArrayTemplate<CSlabRegionGroup*> list;
            for (auto& group : groups)
                list.Add(group.get());
            progress = CurrentPrompts().BeginProgress({}, list.GetCount());
            // StepProgress reads this plain pointer, while `progress` owns the object. It is set
            // again as soon as a new progress replaces the old one.
            progress_ = progress.get();
            context.drawKind = role;
            context.roleGroups = &list;
            // A role without bars is passed over before drawPlan, so it takes no room and the next
            // plan closes up.
            if (!HasDeckBars(context))
                continue;
            if (!drawPlan(role, [&] { return LayDeckRole(context); })) {
                result.cancelled = true;
                break;
            }
        }
    } else {
        SlabRegionGroupList across;
        SlabRegionGroupList along;
        const bool top = kind == static_cast<int>(SlabDrawingKind::Top);
        // Both lists are collected once and serve all roles of their direction: 0, 2, 4 and 6 take
        // the first, 1, 3, 5 and 7 the second.
        CollectFaceZones(0, top, across);
        CollectFaceZones(1, top, along);
        UcArrayTemplate<CSlabRegionGroup*> acrossList;
        UcArrayTemplate<CSlabRegionGroup*> alongList;
        for (auto& group : across)
            acrossList.Add(group.get());
        for (auto& group : along)
            alongList.Add(group.get());
        const int steps =
            (acrossList.GetCount() + alongList.GetCount()) * (shopOptions.irregularSeparate + 2);
        progress = CurrentPrompts().BeginProgress({}, steps);
        progress_ = progress.get();
        context.face = static_cast<int>(top ? ShopFace::Top : ShopFace::Bottom);
        for (int role = 0; role <= kLastPlainRole; ++role) {
            context.drawKind = role;
            context.roleGroups = role % 2 ? &alongList : &acrossList;
            if (!HasRoleBars(context))
                continue;
            if (!drawPlan(role, [&] { return LayRoleBars(context); })) {
                result.cancelled = true;
                break;
            }
        }
    }

    // Cleared before the progress object is destroyed, so that StepProgress cannot reach a dead
    // object.
    progress_ = nullptr;
    progress.reset();
    EraseEnts(link, templateIds);
    drawing.Clear();
    drawnPourArea = nullptr;
    return result;
}

// Puts the handles of the template's entities into templateIds and returns their number. It is 0
// without a slab, for a pour outline of fewer than three points and after a failed copy. After a
// failed copy planBoundary_ stays filled, since DrawSlabRebar then measures the plan by it.
int Rb4Slab::SelectDrawingArea(UcCadLink& link, int pourIndex, int kind, EntIdList& templateIds)
{
    (void)kind;
    templateIds.RemoveAll();
    planBoundary_.RemoveAll();
    planMarks_.clear();
    const Qo4Slab* slab = GetTypedMembers().IsEmpty() ? nullptr : GetMember(0);
    if (!slab)
        return 0;

    std::optional<UcEntId> pourOutline;
    if (pourIndex < 0) {
        UcPoint min;
        UcPoint max;
        slab->GetExtents(min, max);
        // The box takes in the support girders too, as they may reach beyond the slab: a slab from
        // 0 to 10000 with a girder out to 10300 gives a boundary from -500 to 10800.
        Extents box;
        UpdateExtents(box, min);
        UpdateExtents(box, max);
        for (const QoObject* girder : supportGirders) {
            const Extents of = girder->GetExtents();
            if (!of.IsEmpty()) {
                UpdateExtents(box, of.min);
                UpdateExtents(box, of.max);
            }
        }
        const UcPoint margin(kPlanMargin, kPlanMargin, 0);
        planBoundary_ = MakeRectPolygon(box.min - margin, box.max + margin);
    } else {
        const PointList* outline = drawnPourArea ? &drawnPourArea->outline.points : nullptr;
        if (!outline || outline->GetCount() < 3)
            return 0;
        QoEntMake marker;
        marker.SetLayer(EntClass::CenterLine);
        marker.AddPolyline(*outline, true, kPourOutlineColor, kPourOutlineWidth);
        // The request answers the marker before the outline; the outline is the last entity then.
        if (DrawEntList(link, marker))
            pourOutline = GetLastEnt(link);
        // The copy and the tests below get a closed boundary: if the grown outline comes back
        // open, its first point is added again at the end.
        planBoundary_ = GrowOutline(*outline, kPourAreaMargin);
        if (!IsClosedPolyline(planBoundary_) && !planBoundary_.IsEmpty())
            planBoundary_.Add(planBoundary_.GetFirst());
    }

    const BoundaryCopy copy = CopyInsideBoundary(link, planBoundary_, {}, kSystemLayers);
    // Only a copy that met too many entities gets a message, but after either failure the outline
    // drawn above is taken out again.
    if (!copy) {
        if (copy.tooMany >= kPlanEntityLimit)
            CurrentPrompts().ShowMessage(
                {.text =
                     u"%1 - %2개 이상"_s.arg(GetMessageText(Message::TooManyEntities)).arg(kPlanEntityLimit),
                 .icon = MessageIcon::Warning});
        if (pourOutline)
            EraseEnts(link, *pourOutline);
        return 0;
    }

    // The cut-off rectangles of the regions that the boundary holds or crosses stand in the template too.
    QoEntMake cutoffs;
    cutoffs.SetLayer(EntClass::Structure);
    for (const CSlabRegion* region : static_cast<const CSlabRegionPtrArray&>(*slab)) {
        if (!region->HasCutoffRect())
            continue;
        PointList rect = region->GetCutoffOutline(kCutoffDivision);
        if (rect.IsEmpty())
            continue;
        // Both tests are needed: a rectangle that lies wholly inside crosses no edge of the
        // boundary, and one that crosses it has corners outside.
        const bool inside = IsPointsInPolygon(planBoundary_, rect) ||
                            DoPolylinesIntersect(planBoundary_, rect, kCutoffTolerance);
        if (inside)
            cutoffs.AddPolyline(rect, true);
    }
    if (!cutoffs.IsEmpty())
        DrawEntList(link, cutoffs);

    // Reads what was added since the copy's marker, which takes in the cut-off outlines just
    // drawn. They therefore have to be sent before this read.
    const std::optional<UcEntList> copied = ReadEntsAfter(link, copy.marker, kXDataApplication.toString());
    EntIdList erase;
    if (copied) {
        for (const UcEnt& ent : *copied) {
            // Hatches with member data and entities on the temporary layer came along with the
            // copy but are not part of the template. They are collected for erasing, because
            // entities merely left out of templateIds would stay in the drawing.
            const bool member = ent.kind == EntKind::Hatch && ReadMemberXData(ent) != MemberKind::None;
            const bool kept = !member && !IsOnLayer(*copied, ent, kTemporaryLayer);
            (kept ? templateIds : erase).push_back(ent.handle);
            if (kept)
                AddPlanMark(ent);
        }
    }
    // The outline was drawn before the copy was made, so the read above does not bring it and it
    // is added by its own handle.
    if (pourOutline)
        templateIds.push_back(*pourOutline);
    if (!erase.IsEmpty())
        EraseEnts(link, erase);
    return templateIds.GetCount();
}

// Notes in planMarks_ the extents of a template text; other entities are ignored. If no box can be
// worked out, the entity's own points serve instead, and without points nothing is noted.
void Rb4Slab::AddPlanMark(const UcEnt& ent)
{
    if (ent.kind != EntKind::Text)
        return;
    // Read back from the copy, a text comes as the box that the host draws it in.
    UcEnt shown = ent;
    // The box depends on the characters shown, so the text codes are resolved first, in a copy
    // that leaves the caller's entity as it is.
    shown.text = ResolveTextCodes(ent.text);
    const PointList box = GetTextRecordBox(shown);
    const PointList& outline = box.IsEmpty() ? ent.points : box;
    if (!outline.IsEmpty())
        planMarks_.push_back(GetExtents(outline));
}

// The height of a dimension text at the scale of the current drawing. LaySinglePieces shifts every
// second piece by it.
double Rb4Slab::GetTitleTextHeight() const
{
    QoEntMake maker;
    maker.SetScale(shopOptions.drawScale);
    maker.SetLayer(EntClass::DimensionText);
    return maker.GetTextHeight();
}

// The plan's corners are in template coordinates, and the offset moves them to where the plan
// stands. The title goes into `drawing`, so this has to run before the plan is sent.
void Rb4Slab::DrawRoleTitle(int kind, int role, const UcPoint& planMin, const UcPoint& planMax,
                            const UcPoint& offset)
{
    const QString title = GetRoleTitle(kind, role);
    if (title.isEmpty())
        return;
    // The size is taken at a fixed scale and not at shopOptions.drawScale, which
    // GetTitleTextHeight uses.
    QoEntMake sizer;
    sizer.SetScale(kTitleMakerScale);
    sizer.SetLayer(EntClass::DimensionText);
    const double size = sizer.GetTextSize();
    const double height = kTitleSizeFactor * size;
    // Centred under the plan. A text size of 3, for example, gives a height of 30 and a drop of
    // 200 * 30 = 6000.
    const UcPoint at((planMin.x + planMax.x) / 2, planMin.y - kTitleDrop * height, 0);
    drawing.SetLayer(EntClass::DimensionText);
    UcEnt* text = drawing.AddText(title, at + offset, height, kCentred);
    // A title wider than its plan's room would run into the next plan's title: it is drawn smaller, in the
    // same place.
    const std::optional<TextSize> drawn = text ? GetTextRecordSize(*text) : std::nullopt;
    // A plan 10000 wide gives a room of 11250. A title 15000 wide and 30 high is then set to 30 *
    // 11250 / 15000 = 22.5, which narrows it in the same proportion.
    const double room = kTitleRoom * (planMax.x - planMin.x);
    if (drawn && drawn->width > room)
        SetTextHeight(*text, drawn->height * room / drawn->width);
}

} // namespace kestrane
