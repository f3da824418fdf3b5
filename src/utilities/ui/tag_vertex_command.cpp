/*
 * Adds or deletes vertex dots on a tag line, one picked point after another, until no point is
 * given. The edit object holds the drawn dots, the list of vertices and the axis, whose end is
 * where the line stops, and each change has to keep these three in step with the drawing. The
 * planning functions judge a point against the axis, and the edit then redraws the line's end, a
 * dot or both. Meanwhile the line shows in another colour and gets its own back at the end.
 */
#include "utilities/ui/tag_vertex_command.h"

#include "base/messages.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/ent_make.h"
#include "cadlink/group_requests.h"
#include "cadlink/read_requests.h"
#include "cadlink/view_requests.h"
#include "geometry/plane.h"
#include "platform/strings.h"
#include "tags/tag_xdata.h"
#include "utilities/remembered_modes.h"
#include "utilities/tag_vertices.h"
#include "utilities/ui/tag_line_pick.h"
#include "utilities/ui/utility_commands.h"
#include "utilities/ui/utility_frame.h"

namespace kestrane {
namespace {

const NumberedItems kItems{u"정점 추가"_s, u"정점 삭제"_s};
/// The tag line shows in this colour while its vertices are edited.
constexpr int kEditColor = 6;
/// A vertex dot has more points than any other member of a tag's group but the tag line.
constexpr int kFewestDotPoints = 8;
constexpr int kDotCorners = 8;
constexpr int kTextStart = 13;

struct VertexDot {
    UcEntId handle;
    UcPoint center;
};

/// The tag line being edited, with the dots of its group and its vertices.
class VertexEdit {
public:
    VertexEdit(UcCadLink& link, TagAndLine picked, const TagLineAxis& axis)
        : link_(link), picked_(std::move(picked)), axis_(axis), vertices_(axis, ReadDots())
    {
    }

    void Add(const UcPoint& point);
    void Delete(const UcPoint& point);

private:
    UcEntId Group() const
    {
        return picked_.tag.firstRelated.IsNone() ? picked_.line.firstRelated : picked_.tag.firstRelated;
    }
    std::vector<UcPoint> ReadDots();
    /// The tag line drawn again to end at `end`; false when the drawing refused it.
    bool MoveLineEnd(const UcPoint& end);
    void DrawDot(const UcPoint& center);
    void EraseDotNear(const UcPoint& point);

    // The order of these members matters: vertices_ is initialised from ReadDots, which reads
    // link_ and picked_ and fills dots_, so all three have to be declared before it.
    UcCadLink& link_;
    TagAndLine picked_;
    TagLineAxis axis_;
    std::vector<VertexDot> dots_;
    TagVertexList vertices_;
};

// Fills dots_ with handles and centres and returns the centres alone for the vertex list. Without
// a group, or when it cannot be read, both stay empty.
std::vector<UcPoint> VertexEdit::ReadDots()
{
    std::vector<UcPoint> centers;
    if (Group().IsNone())
        return centers;
    const std::optional<UcEntList> members = ReadGroupEnts(link_, Group(), {.application = kTagApplication});
    if (!members)
        return centers;
    for (const UcEnt& member : *members) {
        // The tag line has enough points to pass for a dot, so it is ruled out by its handle.
        if (member.handle == picked_.line.handle || member.kind != EntKind::LwPolyline ||
            member.points.GetCount() < kFewestDotPoints)
            continue;
        dots_.push_back({member.handle, GetVertexDotCenter(member.points)});
        centers.push_back(dots_.back().center);
    }
    return centers;
}

bool VertexEdit::MoveLineEnd(const UcPoint& end)
{
    // A whole leader is made in memory from the same start and text start, and only the points of
    // its tag line are used. They are set on the existing entity, which thus keeps its handle.
    QoEntMake maker;
    const UcPoint textStart = picked_.line.points[kTextStart];
    maker.AddLeader(PointSpan(&end, 1), axis_.start, textStart, kDiameterTagText.toString(),
                    {.symbol = SymbolType::Dot, .widthFactor = axis_.dotSize}, kBentLeader);
    for (const UcEnt& record : maker) {
        if (record.kind != EntKind::LwPolyline || record.points.GetCount() != kLeaderPointCount)
            continue;
        if (!SetPolylinePoints(link_, picked_.line.handle, record.points))
            return false;
        picked_.line.points = record.points;
        // Set only after the drawing took the points, because later picks are judged against this
        // end.
        axis_.end = end;
        return true;
    }
    return false;
}

void VertexEdit::DrawDot(const UcPoint& center)
{
    // Half the dot size is the inner radius, so a size of 60 gives an octagon 60 across its flats.
    const PointList octagon = MakeRegularPolygon(center, kDotCorners, axis_.dotSize / 2,
                                                 GetAngle(center, axis_.start), PolygonSize::InnerRadius);
    // The picked line was read before it was recoloured, so the dot gets the line's own colour and
    // not the editing one.
    const std::optional<UcEntId> dot =
        DrawPolyline(link_, octagon, true, picked_.line.color, 0, picked_.lineLayer);
    if (!dot)
        return;
    if (!Group().IsNone())
        AddOneToGroup(link_, Group(), *dot);
    dots_.push_back({*dot, center});
    vertices_.Add(center);
}

void VertexEdit::EraseDotNear(const UcPoint& point)
{
    std::vector<UcPoint> centers;
    for (const VertexDot& dot : dots_)
        centers.push_back(dot.center);
    // The centres stand in the order of dots_, so the index found here serves for both.
    const std::optional<int> found = FindDotNear(centers, point, axis_.dotSize);
    if (!found)
        return;
    const VertexDot dot = dots_[static_cast<std::size_t>(*found)];
    if (!EraseEnt(link_, dot.handle))
        return;
    vertices_.Remove(dot.center);
    dots_.erase(dots_.begin() + *found);
}

void VertexEdit::Add(const UcPoint& point)
{
    const VertexAdd plan = PlanVertexAdd(axis_, point);
    if (plan.action == VertexAddition::Ignored)
        return;
    // The line is lengthened first, and a refusal ends the step, so no dot is drawn beyond the
    // line's end.
    if (plan.action == VertexAddition::Lengthens && !MoveLineEnd(plan.foot))
        return;
    DrawDot(plan.foot);
}

void VertexEdit::Delete(const UcPoint& point)
{
    const VertexDeletion plan = PlanVertexDelete(axis_, point);
    if (plan == VertexDeletion::Ignored)
        return;
    // The line keeps at least its start and one vertex to end at.
    if (plan == VertexDeletion::EndVertex && vertices_.GetCount() > 2) {
        const UcPoint end = axis_.end;
        // The end has to leave the list before the last vertex is asked for. With the start at 0
        // and vertices at 500 and 900, taking out 900 leaves 500 as the new end; if the drawing
        // refuses, 900 goes back in.
        vertices_.Remove(end);
        if (!MoveLineEnd(vertices_.GetLast()))
            vertices_.Add(end);
    }
    EraseDotNear(point);
}

} // namespace

void TagVertexEdit(UcCadLink& link, int param, const QString& title)
{
    const int command = utility_command::kTagVertexEdit;
    NumberedPrompt prompt{title, kItems, kItems.Start(param, GetRememberedMode(command))};
    std::optional<TagAndLine> picked;
    std::optional<TagLineAxis> axis;
    while (!axis) {
        picked = PickTagAndLine(link, prompt);
        if (!picked)
            return;
        // A line from which no axis can be read leaves this empty, and the user is asked again.
        axis = ReadTagLineAxis(picked->line.points);
    }
    VertexEdit edit(link, *picked, *axis);
    // The local copy keeps the line's former colour, from which it is restored after the loop.
    ChangeEntProps(link, picked->line.handle, {.color = kEditColor});
    const bool adding = prompt.current == static_cast<int>(TagVertexItem::Add);
    for (;;) {
        // The items count from 1 and the list from 0, so item 2 is read at index 1.
        ShowCommandBarItem(link, title, kItems.Items()[prompt.current - 1]);
        PointRequest request{.prompt = GetPromptText(Message::PickPoint)};
        // Deleting looks for a dot near the point, so the point is taken where it was picked and
        // not pulled to another object.
        if (!adding)
            request.snap = kNoObjectSnap;
        const PointReply reply = GetPoint(link, request);
        if (!reply.point)
            break;
        if (adding)
            edit.Add(*reply.point);
        else
            edit.Delete(*reply.point);
    }
    RememberMode(command, prompt.current);
    ChangeEntProps(link, picked->line.handle, {.color = picked->line.color});
}

} // namespace kestrane
