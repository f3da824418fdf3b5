/*
 * Turns picks in the drawing into members of the wall family, with a WallMemberMaker supplying the
 * checks and the construction for the kind. A single pick goes from faces to preview, mark, shift
 * into the manager's coordinates, overlap test and construction, and a null at any step means that
 * no member is made. Repeated picks extend the list that later picks are tested against, while the
 * outline route settles one mark first and tries it on each closed polyline. Members are handed on
 * by unique pointer, so the caller owns what comes back.
 */
#include "members/wall/ui/wall_member_input.h"

#include "base/messages.h"
#include "cadlink/cad_link.h"
#include "cadlink/member_input.h"
#include "cadlink/pick_requests.h"
#include "cadlink/previews.h"
#include "cadlink/text_picks.h"
#include "cadlink/window_requests.h"
#include "members/wall/qo_wall.h"
#include "members/wall/wall_scanner.h"
#include "model/building_object.h"
#include "model/missing_type_notice.h"
#include "model/project_object.h"
#include "model/scheduled_mark.h"

namespace kestrane {

namespace {

/// The outline of picked faces is previewed with a point every this many millimetres.
constexpr double kPreviewSpacing = -200;

/// The mark of the last member listed, else the schedule's mark list of the floor, which is the first of
/// the kind's marks there.
QString DefaultMark(const WallMemberMaker& maker, int floor, MemberSpan listed)
{
    // An empty list falls through to the schedule, so back() is not called on one. An unnamed last
    // member falls through only when the maker asks for it; else its empty name is the proposal.
    if (!listed.empty() && (!maker.unnamedLastProposesSchedule || !listed.back()->GetName().isEmpty()))
        return listed.back()->GetName();
    const BuildingObject* building = GetCurrentBuilding();
    return building ? building->settings.GetTypeMarkList(maker.kind, floor) : QString();
}

} // namespace

std::unique_ptr<QoWall> CreateWallFromDrawing(const MemberCommandContext& context, MemberSpan listed,
                                              const WallMemberMaker& maker, RegionMethod method)
{
    const std::optional<UcDblLine> faces = PickRegion(context.link, method);
    if (!faces)
        return nullptr;
    OutlinePreview preview(context.link);
    const PointList outline = faces->GetDividedOutline(kPreviewSpacing);
    preview.DrawPreview(outline);
    // The search uses the outline as picked, before any shift, because the texts lie in drawing
    // coordinates too. A mark found there outranks the default.
    const QString drawn = FindMarkWithin(context.link, outline, maker.kind, context.floor);
    const std::optional<QString> mark = AskScheduledMark(
        context.link, drawn.isEmpty() ? DefaultMark(maker, context.floor, listed) : drawn,
        {.floor = context.floor,
         .isScheduled = [&](const QString& typed) { return maker.hasType(typed, context.floor); },
         .emptyEnds = maker.emptyMarkEnds});
    if (!mark)
        return nullptr;
    // The copy is shifted before the overlap test and the construction; the picked faces would be
    // off by the manager's base.
    UcDblLine local = *faces;
    context.MoveToManager(local);
    // Answering no returns null, which PickWallMembers takes as the end of the picking.
    if (!listed.empty() && WallOverlapsExisting(local, listed, true, {}, maker.overlapKind) &&
        !AskYesNo(context.link, GetMessageText(Message::AskOverlapsMember)))
        return nullptr;
    return maker.fromFaces(local, context.floor, *mark);
}

NewMembers PickWallMembers(const MemberCommandContext& context, const WallMemberMaker& maker)
{
    NewMembers made;
    for (;;) {
        MemberList listed(context.listed.begin(), context.listed.end());
        for (const auto& earlier : made)
            listed.Add(earlier.get());
        std::unique_ptr<QoWall> member =
            CreateWallFromDrawing(context, listed, maker, RegionMethod::Rectangle);
        if (!member)
            break;
        // The callback takes over the member and fills `made` itself, so one pick need not add
        // exactly one member.
        if (maker.split)
            maker.split(std::move(member), listed, context, made);
        else
            made.push_back(std::move(member));
    }
    return made;
}

NewMembers WallMembersFromOutlines(const MemberCommandContext& context, const WallMemberMaker& maker)
{
    const UserSelection picked =
        SelectEnts(context.link, GetMessageText(Message::SelectObjects), {EntKind::LwPolyline});
    if (!picked)
        return {};
    const std::optional<QString> typed =
        InputText(context.link, DefaultMark(maker, context.floor, context.listed));
    if (!typed)
        return {};
    const QString mark = typed->trimmed();
    if (!maker.hasType(mark, context.floor)) {
        MessageBox(context.link, FormatMissingTypeNotice(context.floor, mark));
        return {};
    }
    NewMembers made;
    for (const UcEnt& entity : picked.ents) {
        if (!IsClosedPolyline(entity.points))
            continue;
        PointList outline = entity.points;
        // Bulges are stored in the points' Z only when there is one number per vertex; otherwise
        // the outline is used as it stands.
        if (entity.numbers.GetCount() == outline.GetCount())
            SetBulgesAsZ(outline, entity.numbers);
        if (std::unique_ptr<QoWall> member = maker.fromOutline(outline, context.floor, mark)) {
            // Here the finished member is shifted, since the maker was given the outline in
            // drawing coordinates.
            context.MoveToManager(*member);
            made.push_back(std::move(member));
        }
    }
    return made;
}

} // namespace kestrane
