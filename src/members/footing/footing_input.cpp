// Footings, pits, openings and tower-crane footings given by the user in the host: the outline, a check
// against those there already, and the mark.
#include "base/floor_code.h"
#include "base/messages.h"
#include "cadlink/member_input.h"
#include "cadlink/previews.h"
#include "cadlink/text_picks.h"
#include "cadlink/window_requests.h"
#include "members/footing/iso_scan.h"
#include "members/footing/qo_lnf.h"
#include "members/footing/qo_opn.h"
#include "members/footing/qo_pit.h"
#include "members/footing/qo_tow.h"
#include "model/building_object.h"
#include "model/missing_type_notice.h"
#include "model/project_object.h"

namespace kestrane {

namespace {

/// Outlines closer than this are the same.
constexpr double kSameOutlineTolerance = 1;
/// An opening picked as a region is divided as a picked member is.
constexpr double kRegionSpacing = kPickedOutlineSpacing;

// False without a current building, so AskMark with a `typeKind` then refuses every mark and ends
// only when the user cancels.
bool IsTypeOnFootingFloor(MemberKind kind, const QString& mark)
{
    const BuildingObject* building = GetCurrentBuilding();
    return building && building->settings.HasMemberType(kind, mark, kFoundationFloor);
}

/// The mark of a new member of `kind`, typed or picked, offered as the one drawn within the outline, else as
/// `fallback`; asked again
/// while it is empty or, with `typeKind`, no type of the footing floor. Nothing when the user cancels.
/// `othersMarks` are those of the members it lies in, which name them, not it, where drawn within it.
std::optional<QString> AskMark(UcCadLink& link, PointSpan outline, MemberKind kind, const QString& fallback,
                               std::optional<MemberKind> typeKind, const QStringList& othersMarks = {})
{
    const QString drawn = FindMarkWithin(link, outline, kind, kFoundationFloor, othersMarks);
    // Refers to one of two strings that both outlive the loop, so nothing is copied. It is never
    // updated: after a refused entry the same proposal is offered again, not what was typed.
    const QString& proposed = drawn.isEmpty() ? fallback : drawn;
    for (;;) {
        const std::optional<QString> mark = InputText(link, proposed);
        // No value means cancelled and ends the loop; an empty string is an answer and only brings
        // the prompt back, without a message.
        if (!mark)
            return std::nullopt;
        if (mark->isEmpty())
            continue;
        // Without a `typeKind` any mark that is not empty passes. With one, the building must have
        // a type of that kind and mark on the foundation floor, or the notice is shown and the
        // question repeated.
        if (!typeKind || IsTypeOnFootingFloor(*typeKind, *mark))
            return mark;
        MessageBox(link, FormatMissingTypeNotice(kFoundationFloor, *mark));
    }
}

void TellDuplicate(UcCadLink& link)
{
    MessageBox(link, GetMessageText(Message::DuplicateItem));
}

/// On the footing floor with the building's Fck.
template <class Member>
std::unique_ptr<Member> MakePolygonMember(const QString& mark, PointSpan points, bool boundaryInput)
{
    auto member = std::make_unique<Member>();
    member->Assign(mark, points, boundaryInput);
    member->SetFck(0);
    member->SetFloor(kFoundationFloor);
    return member;
}

} // namespace

// Null when the user cancels the outline or the mark, or when a pit with the same outline exists.
// The caller owns the result; `existing` is only searched and asked for the next name, so adding
// the pit is left to the caller.
std::unique_ptr<QoPIT> CreatePitFromDrawing(UcCadLink& link, RegionMethod method, const QString& name,
                                            const QoPITPtrArray& existing)
{
    const std::optional<XBoundPoly> boundary = InputBoundPoly(link, method);
    if (!boundary)
        return nullptr;
    // Lives to the end of the function, so it spans both the duplicate message and the mark
    // prompt.
    OutlinePreview preview(link);
    preview.DrawPreview(boundary->points);
    // Checked before the mark is asked for, so that nobody names a pit that is then refused. The
    // tolerance is 1 mm.
    if (existing.FindSamePolygon(boundary->points, kSameOutlineTolerance)) {
        TellDuplicate(link);
        return nullptr;
    }
    // A given name is taken as it is; otherwise the mark must be a pit type.
    const bool named = !name.isEmpty();
    // Both branches prompt. With a given name no outline is passed to search for a drawn mark and
    // no type is required, so the name is the proposal and the user can still change it or cancel.
    const std::optional<QString> mark =
        named ? AskMark(link, {}, MemberKind::Pit, name, std::nullopt)
              : AskMark(link, boundary->points, MemberKind::Pit, existing.MakeNextName(), MemberKind::Pit);
    return mark ? MakePolygonMember<QoPIT>(*mark, boundary->points, false) : nullptr;
}

// Takes no list of existing openings, so unlike the other inputs here it compares the outline with
// none. Null means that the outline or the mark was cancelled.
std::unique_ptr<QoOPN> CreateOpeningFromInput(UcCadLink& link, RegionMethod method,
                                              const QString& defaultName, bool byBoundary,
                                              const QStringList& regionMarks)
{
    // Brings both ways of input to one point list; it stays empty when the chosen one gives
    // nothing, and one test below covers both.
    std::optional<PointList> points;
    if (byBoundary) {
        if (std::optional<XBoundPoly> boundary = InputBoundPoly(link, method, {.chord = kRegionSpacing}))
            points = std::move(boundary->points);
    } else if (const std::optional<UcDblLine> region = PickRegion(link, method)) {
        // A region has faces rather than points, so its outline is divided at the same spacing
        // that the boundary input uses as its chord.
        points = region->GetDividedOutline(kRegionSpacing);
    }
    if (!points)
        return nullptr;
    OutlinePreview preview(link);
    preview.DrawPreview(*points);
    const std::optional<QString> mark =
        AskMark(link, *points, MemberKind::Opening, defaultName, std::nullopt, regionMarks);
    // `byBoundary` is also kept with the opening, as the flag of how its outline was given; pits
    // and towers pass false.
    return mark ? MakePolygonMember<QoOPN>(*mark, *points, byBoundary) : nullptr;
}

// Runs as the pit input does, but the mark is free: no type is looked up, so any text that is not
// empty will do.
std::unique_ptr<QoTOW> CreateTowerFromInput(UcCadLink& link, RegionMethod method, const QString& defaultName,
                                            const QoTOWPtrArray& existing)
{
    const std::optional<XBoundPoly> boundary = InputBoundPoly(link, method);
    if (!boundary)
        return nullptr;
    OutlinePreview preview(link);
    preview.DrawPreview(boundary->points);
    if (FindSameBoundary(existing, boundary->points, kSameOutlineTolerance)) {
        TellDuplicate(link);
        return nullptr;
    }
    const std::optional<QString> mark =
        AskMark(link, boundary->points, MemberKind::TowerCraneFooting, defaultName, std::nullopt);
    return mark ? MakePolygonMember<QoTOW>(*mark, boundary->points, false) : nullptr;
}

std::unique_ptr<QoISO> PickIsoFooting(UcCadLink& link, RegionMethod method, const QoISOPtrArray& existing)
{
    const std::optional<XBoundPoly> boundary = InputBoundPoly(link, method, {.chord = kRegionSpacing});
    if (!boundary)
        return nullptr;
    auto footing = std::make_unique<QoISO>();
    // The footing is built first because it decides whether the outline will do. One it cannot
    // take ends the input without a message, before any preview or prompt.
    if (!footing->SetFromPolygon(boundary->points))
        return nullptr;
    OutlinePreview preview(link);
    preview.DrawPreview(boundary->points);
    // Compares the faces that SetFromPolygon made, not the points as entered.
    if (FindSameFootprint(existing, footing->faces, kSameOutlineTolerance)) {
        TellDuplicate(link);
        return nullptr;
    }
    const BuildingObject* building = GetCurrentBuilding();
    const QString last = existing.IsEmpty() ? QString() : existing.GetLast()->GetName();
    // The name of the last footing in the list is offered again: after F1 and F2 it is F2. Only if
    // the list is empty, or that name is, do the building's type marks stand in, and without a
    // building nothing is proposed.
    const QString proposed =
        !last.isEmpty()
            ? last
            : (building ? building->settings.GetTypeMarkList(MemberKind::IsolatedFooting, kFoundationFloor)
                        : QString());
    const std::optional<QString> mark =
        AskMark(link, boundary->points, MemberKind::IsolatedFooting, proposed, MemberKind::IsolatedFooting);
    if (!mark)
        return nullptr;
    footing->SetName(*mark);
    footing->SetFloor(kFoundationFloor);
    // Must follow the name and the floor, since a type is found by its mark on a floor.
    footing->OrientToType();
    return footing;
}

// The picked region itself becomes the footing's faces. Its divided outline serves only the
// preview and the search for a drawn mark.
std::unique_ptr<QoLNF> PickLnfFooting(UcCadLink& link, RegionMethod method, const QoLNFPtrArray& existing)
{
    const std::optional<UcDblLine> faces = PickRegion(link, method);
    if (!faces)
        return nullptr;
    OutlinePreview preview(link);
    preview.DrawPreview(faces->GetDividedOutline(kRegionSpacing));
    if (FindSameFootprint(existing, *faces, kSameOutlineTolerance)) {
        TellDuplicate(link);
        return nullptr;
    }
    const BuildingObject* building = GetCurrentBuilding();
    // The list is tested first, so GetLast is never called on an empty one. Unlike for isolated
    // footings, an empty last name is offered as it is; the type marks come in only when there are
    // no footings yet.
    const QString proposed =
        !existing.IsEmpty()
            ? existing.GetLast()->GetName()
            : (building ? building->settings.GetTypeMarkList(MemberKind::StripFooting, kFoundationFloor)
                        : QString());
    const std::optional<QString> mark = AskMark(link, faces->GetDividedOutline(kRegionSpacing),
                                                MemberKind::StripFooting, proposed, MemberKind::StripFooting);
    if (!mark)
        return nullptr;
    // Made only once the mark is settled, so every earlier return leaves nothing behind.
    auto footing = std::make_unique<QoLNF>();
    footing->faces = *faces;
    footing->SetName(*mark);
    footing->SetFck(0);
    footing->SetFloor(kFoundationFloor);
    return footing;
}

} // namespace kestrane
