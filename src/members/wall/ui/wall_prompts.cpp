/*
 * Turns picks in the drawing and one typed text into calls on the wall: points become stations or
 * a divided zone, selected entities become members, and a text becomes shear zones. A prompt that
 * yields nothing ends the call before the wall is changed. The picking functions work through the
 * link their caller passes in.
 */
#include "members/wall/ui/wall_prompts.h"

#include "base/messages.h"
#include "cadlink/cad_link.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/pick_requests.h"
#include "cadlink/point_input.h"
#include "cadlink/read_requests.h"
#include "model/member_link.h"
#include "records/ent_list.h"
#include "records/link_modes.h"
#include "widgets/dialogs/input_box.h"

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

const QString kShearBarLabel = u"전단 보강근"_s;
/// The colour of the mark where a zone is divided.
constexpr int kDivideMarkColor = 6;

/// Shows the wall's drawing again however the picking ends.
class HiddenEntity {
public:
    HiddenEntity(UcCadLink& link, UcEntId entity) : link_(link), entity_(entity)
    {
        if (!entity_.IsNone())
            ShowEnts(link_, entity_, ShowMode::Hide);
    }
    ~HiddenEntity()
    {
        if (!entity_.IsNone())
            ShowEnts(link_, entity_, ShowMode::Show);
    }
    // A copy would show the entity again as soon as either of the two was destroyed.
    HiddenEntity(const HiddenEntity&) = delete;
    HiddenEntity& operator=(const HiddenEntity&) = delete;

private:
    UcCadLink& link_;
    UcEntId entity_;
};

} // namespace

std::optional<PickedStations> PickStations(UcCadLink& link, RbWall& wall, bool withLength)
{
    PointList path;
    // A wall without a path is turned away before its drawing is hidden or the user is prompted.
    if (!wall.BuildWallPath(path, 2) || !link.CheckLink())
        return std::nullopt;
    const HiddenEntity hidden(link, wall.GetEntityHandle());
    const PointReply first = GetPointKeywords(link, {.prompt = GetPromptText(Message::PickStartPoint)}, {});
    if (!first.point)
        return std::nullopt;
    std::optional<UcPoint> second;
    if (withLength) {
        const PointReply end =
            GetPoint(link, {.prompt = GetPromptText(Message::PickEndPoint), .base = first.point});
        if (!end.point)
            return std::nullopt;
        second = end.point;
    }
    const std::optional<std::pair<int, int>> stations = wall.GetPickedStations(*first.point, second);
    if (!stations)
        return std::nullopt;
    // Stations 1200 and 3000 give from 1200 and length 1800.
    return PickedStations{stations->first, withLength ? stations->second - stations->first : 0};
}

bool DivideZoneAtPick(UcCadLink& link, RbWall& wall)
{
    if (!link.CheckLink())
        return false;
    // The prompts start from a normal status, since the confirmation is read from the link and not
    // from a reply.
    link.lastInputStatus = LinkInputStatus::Normal;
    const PointReply picked = GetPoint(link, {.prompt = GetPromptText(Message::PickPoint)});
    if (!picked.point)
        return false;
    const std::optional<double> station = wall.GetDivideStation(*picked.point);
    if (!station)
        return false;
    // The last entity before the mark is the boundary for the erasing, so that earlier entities on
    // the temporary layer stay.
    const UcEntId marker = GetLastEnt(link).value_or(UcEntId{});
    UcEntList mark;
    mark.current.layer = kTemporaryLayer;
    const LineSegment across = wall.GetDivideMark(*station);
    mark.AddLine(across.start, across.end, kDivideMarkColor);
    DrawEntList(link, mark);
    // Enter confirms; Escape leaves the zone whole.
    GetPoint(link, {.prompt = GetPromptText(Message::PickPoint)});
    // Read before the erasing, which uses the same link. The mark goes on either answer.
    const bool confirmed = !link.WasCancelled();
    EraseEntsAfter(link, marker, {.layers = kTemporaryLayer});
    return confirmed && wall.DivideVertZone(*station);
}

bool PickGroupWalls(UcCadLink& link, RbWall& wall, MemberSpan managerMembers, const WallEditContext& context)
{
    const UserSelection picked = SelectEnts(link, GetMessageText(Message::SelectObjects), {EntKind::Hatch},
                                            {.application = kXDataApplication.toString()});
    if (!picked)
        return false;
    MemberList chosen;
    for (const UcEnt& entity : picked.ents) {
        // Entities without a wall record, and ids the manager does not hold, are passed over, so a
        // mixed selection still yields its walls.
        std::optional<MemberLink> member = ReadMemberXDataRecord(entity, MemberKind::Wall);
        if (!member)
            continue;
        if (QoObject* found = FindMember(managerMembers, member->id))
            chosen.Add(found);
    }
    return wall.PickGroupWalls(chosen, context);
}

bool AskShearZones(QWidget* parent, RbWall& wall)
{
    CSetDlg box(InputMode::Text, kShearBarLabel, wall.GetShearSpacingText(), parent);
    if (box.exec() != QDialog::Accepted)
        return false;
    // The parser writes into this local request, so a refused text leaves the wall as it was.
    WallShearRequest request = wall.MakeShearRequest();
    if (!RbWall::ParseShearSpacingText(box.value, request))
        return false;
    wall.MakeShearZones(&request);
    return true;
}

} // namespace kestrane
