/*
 * Moves, or turns and then moves, a selection widened or narrowed by a mode. SelectionGroups first
 * marks the shape parts and reads their groups in one request; Collector then goes through the
 * selection and gathers handles without repeats. Those handles drive the highlighting, the drag
 * and the final MoveEnts. A rotation is carried out in the host before the destination is asked,
 * so the drag shows the turned entities, and a cancel has to turn them back.
 */
#include "utilities/ui/group_move_commands.h"

#include "base/messages.h"
#include "cadlink/cad_link.h"
#include "cadlink/drag_input.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/pick_requests.h"
#include "cadlink/read_requests.h"
#include "cadlink/view_requests.h"
#include "geometry/angles.h"
#include "platform/strings.h"
#include "records/link_modes.h"
#include "settings/drawing/drawing_environment.h"
#include "tags/tag_group_head.h"
#include "tags/tag_xdata.h"
#include "utilities/remembered_modes.h"
#include "utilities/ui/utility_commands.h"
#include "utilities/ui/utility_frame.h"

#include <numbers>
#include <unordered_map>
#include <unordered_set>

namespace kestrane {
namespace {

// The items are numbered from 1 and the chosen number is cast to GroupMoveMode, so their order
// must follow that enum.
const NumberedItems kItems{u"엔티티 선택"_s, u"태그 Only"_s, u"형상 Only"_s, u"태그+형상"_s};
const QString kQuarterTurn = u" <Enter: +90도> "_s;
constexpr int kTemporaryColour = 1;

// Hashes the handle alone; equal ids must therefore have equal handles.
struct HandleHash {
    std::size_t operator()(UcEntId id) const { return std::hash<std::int64_t>()(id.handle); }
};
using HandleSet = std::unordered_set<UcEntId, HandleHash>;

// Kind and layer decide together: a polyline counts on the shape line layer, a text on the shape
// text layer, and either on the temporary layer. Layer names are compared in upper case, so
// differences in case do not matter.
bool IsShapePart(const UcEnt& ent, const UcEntList& list)
{
    const DrawingEnvironment& environment = GetDrawingEnvironment();
    const QString layer = list.GetEntLayer(ent).toUpper();
    const auto onLayerOf = [&](EntClass entClass) {
        return layer == environment.GetEntLayerName(entClass).toUpper() || layer == kTemporaryLayer;
    };
    if (ent.kind == EntKind::LwPolyline)
        return onLayerOf(EntClass::TagShapeLine);
    if (ent.kind == EntKind::Text)
        return onLayerOf(EntClass::TagShapeText);
    return false;
}

bool IsTag(const UcEnt& ent)
{
    // Wall-crossing tags are left out although they have a tag kind, so the two tag modes do not
    // collect them by this test.
    return GetRebarTagKind(ent) != TagKind::None && GetTagGroupCode(ent) != TagGroup::WallCrossing;
}

/// Which of the selection's entities are parts of a tag's shape, and the groups of those, read from the host
/// in one request: the entities of each by its handle. A group that could not be read holds nothing.
class SelectionGroups {
public:
    SelectionGroups(UcCadLink& link, const UcEntList& selection)
    {
        std::vector<UcEntId> groups;
        shapeParts_.reserve(static_cast<std::size_t>(selection.GetCount()));
        for (const UcEnt& ent : selection) {
            // One flag is stored for each entity, shape or not, which lets IsShapePartAt use the
            // selection's own index.
            shapeParts_.push_back(IsShapePart(ent, selection));
            // try_emplace puts in an empty list and reports whether the group is new. Ten parts of
            // one group thus ask for it once, and the empty list remains if the read fails.
            if (shapeParts_.back() && !ent.firstRelated.IsNone() &&
                members_.try_emplace(ent.firstRelated).second)
                groups.push_back(ent.firstRelated);
        }
        if (groups.empty())
            return;
        std::optional<std::vector<UcEntList>> lists =
            ReadEntsEach(link, groups, {.application = kTagApplication});
        // Results are matched to groups by position, so a list of another length cannot be
        // assigned and is dropped whole.
        if (!lists || lists->size() != groups.size())
            return;
        for (std::size_t i = 0; i < groups.size(); ++i)
            members_[groups[i]] = std::move((*lists)[i]);
    }

    /// Whether the entity at `index` of the selection is a part of a tag's shape.
    bool IsShapePartAt(int index) const { return shapeParts_[static_cast<std::size_t>(index)]; }
    /// Empty for a group that is not the group of a shape in the selection.
    const UcEntList& Of(UcEntId group) const
    {
        // A static list, because the answer is a reference and must outlive the call.
        static const UcEntList kNone;
        const auto found = members_.find(group);
        return found == members_.end() ? kNone : found->second;
    }

private:
    std::vector<bool> shapeParts_;
    std::unordered_map<UcEntId, UcEntList, HandleHash> members_;
};

// Decides for each selected entity what the mode lets through. It keeps a reference to the
// SelectionGroups, which must outlive it, and the indices given to Take must come from the
// selection those groups were built from.
class Collector {
public:
    Collector(const SelectionGroups& groups, GroupMoveMode mode) : groups_(groups), mode_(mode) {}

    /// The entity at `index` of the selection.
    void Take(const UcEnt& ent, int index)
    {
        // A group reached through an earlier shape is not gone through again: later entities with
        // it as firstRelated end here.
        if (handled_.contains(ent.firstRelated))
            return;
        if (!groups_.IsShapePartAt(index)) {
            // Outside the shapes, AsPicked takes everything, the two tag modes take tags, and
            // ShapesOnly takes nothing.
            if (mode_ == GroupMoveMode::AsPicked ||
                ((mode_ == GroupMoveMode::TagsOnly || mode_ == GroupMoveMode::TagsAndShapes) && IsTag(ent)))
                Add(ent.handle);
            return;
        }
        const UcEntList& group = groups_.Of(ent.firstRelated);
        // A shape can name two groups. The first one whose head is found in the list wins, and the
        // list searched is that of firstRelated in both cases.
        for (const UcEntId handle : {ent.firstRelated, ent.secondRelated}) {
            if (!HoldsTagGroupHead(group, handle))
                continue;
            if (mode_ != GroupMoveMode::TagsOnly)
                for (const UcEnt& member : group)
                    if (member.firstRelated == handle || member.secondRelated == handle)
                        Add(member.handle);
            handled_.insert(handle);
            return;
        }
        // Reached when neither group has a tag head. Such a shape moves only if the user asked for
        // exactly what was picked.
        if (mode_ == GroupMoveMode::AsPicked)
            Add(ent.handle);
    }

    // Gives the list away, so it is called once, after the last entity.
    EntIdList Take() { return std::move(ids_); }

private:
    void Add(UcEntId id)
    {
        // The set finds repeats while the list keeps the order of first appearance.
        if (seen_.insert(id).second)
            ids_.Add(id);
    }

    const SelectionGroups& groups_;
    GroupMoveMode mode_;
    EntIdList ids_;
    HandleSet seen_;
    HandleSet handled_;
};

std::optional<UcPoint> DragFrom(UcCadLink& link, const EntIdList& ids, const UcPoint& base)
{
    // The drag needs the entities' geometry, not just handles; if it cannot be read, the move is
    // given up.
    const std::optional<UcEntList> shapes = ReadEntsForMaker(link, ids);
    if (!shapes)
        return std::nullopt;
    return DragEntList(link, *shapes, {.prompt = GetPromptText(Message::PickPoint), .base = base}).point;
}

/// The base point and the destination, or nothing.
std::optional<std::pair<UcPoint, UcPoint>> AskMove(UcCadLink& link, const EntIdList& ids)
{
    const PointReply base = GetPoint(link, {.prompt = GetPromptText(Message::PickBasePoint)});
    if (!base.point)
        return std::nullopt;
    const std::optional<UcPoint> to = DragFrom(link, ids, *base.point);
    if (!to)
        return std::nullopt;
    return std::pair{*base.point, *to};
}

// Turns the entities itself but leaves the move to the caller, answering the line's start as base
// point.
std::optional<std::pair<UcPoint, UcPoint>> AskRotateAndMove(UcCadLink& link, const EntIdList& ids)
{
    const auto line = GetTwoPoints(link, {.prompt = GetPromptText(Message::PickBasePoint)});
    if (!line)
        return std::nullopt;
    // Shows the reference direction while the angle is asked. Each way out from here on must call
    // eraseTemporary, or the line stays in the drawing.
    const std::optional<UcEntId> temporary =
        DrawLine(link, line->start, line->end, kTemporaryColour, kTemporaryLayer);
    const auto eraseTemporary = [&] {
        if (temporary)
            EraseEnt(link, *temporary);
    };
    const PointReply third =
        GetPoint(link, {.prompt = GetPromptText(Message::PickPoint) + kQuarterTurn, .base = line->start});
    // Holds when the user gives Enter alone: a quarter turn. A third point replaces it with the
    // angle at the line's start, and any other input ends the command before anything has turned.
    double angle = std::numbers::pi / 2;
    if (third.point) {
        angle = GetVertexAngle(line->start, line->end, *third.point);
    } else if (link.lastInputStatus != LinkInputStatus::EnterAlone) {
        eraseTemporary();
        return std::nullopt;
    }
    RotateEnts(link, ids, line->start, angle, 0);
    HighlightEnts(link, ids);
    const std::optional<UcPoint> to = DragFrom(link, ids, line->start);
    // Only a cancel undoes the rotation, with the same centre and the negative angle. If no
    // destination came for another reason, the entities stay turned where they are.
    if (!to && link.WasCancelled())
        RotateEnts(link, ids, line->start, -angle, 0);
    eraseTemporary();
    if (!to)
        return std::nullopt;
    return std::pair{line->start, *to};
}

} // namespace

EntIdList MoveRotateGroupElements(UcCadLink& link, const UcEntList& selection, GroupMoveMode mode)
{
    const SelectionGroups groups(link, selection);
    Collector collector(groups, mode);
    for (int i = 0; i < selection.GetCount(); ++i)
        collector.Take(selection[i], i);
    return collector.Take();
}

void GroupElementMove(UcCadLink& link, GroupMoveOperation operation, int param, const QString& title)
{
    const int command = utility_command::kMoveGroupElements;
    NumberedPrompt prompt{title, kItems, kItems.Start(param, GetRememberedMode(command))};
    // Named so that it lives until the function returns; an unnamed temporary would be gone before
    // the selection begins.
    const SinglePicks singlePicks(link);
    // Our host ends the command after one selection.
    const UserSelection selection = SelectWithItems(link, prompt, GetPromptText(Message::SelectEntity),
                                                    {EntKind::Any}, {.application = kTagApplication}, false);
    // Stored before the selection is tested, so a mode chosen in a cancelled command is still
    // remembered.
    RememberMode(command, prompt.current);
    if (!selection)
        return;
    const EntIdList ids =
        MoveRotateGroupElements(link, selection.ents, static_cast<GroupMoveMode>(prompt.current));
    if (ids.IsEmpty())
        return;
    HighlightEnts(link, ids);
    const auto move =
        operation == GroupMoveOperation::Move ? AskMove(link, ids) : AskRotateAndMove(link, ids);
    HighlightEnts(link, ids, HighlightMode::Off);
    // Only the difference counts: from base (2, 3) to (12, 3) everything moves by (10, 0).
    if (move)
        MoveEnts(link, ids, move->second - move->first);
}

} // namespace kestrane
