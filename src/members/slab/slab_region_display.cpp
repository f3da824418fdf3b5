/*
 * Draws the regions of a slab as temporary entities in the host's drawing and lets the user choose
 * among them. Before drawing, entities are linked to their region's position in the list;
 * afterwards the host's entities are read back, and the links lead the new handles to the regions.
 * Highlighting, erasing, showing and hiding go through the stored handles, so they change nothing
 * in the drawing until the regions have been drawn. Because links hold positions, the list must
 * keep its order between drawing and read-back.
 */
#include "members/slab/slab_region_list.h"

#include "base/message_id.h"
#include "base/messages.h"
#include "cadlink/cad_link.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/ent_make.h"
#include "cadlink/point_input.h"
#include "cadlink/read_requests.h"
#include "geometry/polygon_measures.h"
#include "model/member_link.h"
#include "platform/program_language.h"
#include "records/ent_forms.h"
#include "records/link_modes.h"
#include "settings/drawing/drawing_environment.h"

#include <numeric>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

constexpr int kHighlightColor = 6;
constexpr int kArrowColor = 11;
constexpr double kHighlightArrowWidth = 100;
/// The host keeps the width of an entity that is given none; this one draws as a plain line.
constexpr double kPlainWidth = 0.01;
/// How near the outline a picked point still hits a region.
constexpr double kPickTolerance = 1;
constexpr double kMarkScale = 1;
/// The member id of a region's entities: its index, and which of them.
enum class LinkPart : std::int32_t { Outline = 0, Inner = 1 };

// The letter must agree with the one before the colon in PickRegion's prompt, `<m:multi>`.
const QString kMultiKeyword = u"m"_s;

QString Application()
{
    return kXDataApplication.toString();
}

// The position is the low part of the id and the entity's part the high one, as
// ForEachDrawnRegionEntity reads them: the inner entity of region 3 gets {3, 1}.
void AttachRegionLink(UcEnt& entity, int index, LinkPart part)
{
    WriteMemberXData(entity,
                     {.kind = MemberKind::FourEdgeSlab, .id = {index, static_cast<std::int32_t>(part)}});
}

/// Draws the list and answers what the host made of it, each with its link.
std::optional<UcEntList> DrawAndReadBack(UcCadLink& link, const UcEntList& list)
{
    if (list.IsEmpty())
        return std::nullopt;
    // The read-back starts from the marker that the draw answers, so entities of earlier drawings
    // are not matched to regions again.
    const std::optional<UcEntId> marker = ReplaceEntList(link, list, UcEntId(), kTemporaryLayer);
    if (!marker)
        return std::nullopt;
    return ReadEntsAfter(link, *marker, Application());
}

/// Each drawn entity back to the region and part of its link.
void ForEachDrawnRegionEntity(const UcEntList& drawn, int count,
                              const std::function<void(int index, LinkPart part, const UcEnt&)>& visit)
{
    for (const UcEnt& entity : drawn) {
        const std::optional<MemberLink> linked = ReadMemberXDataRecord(entity, MemberKind::FourEdgeSlab);
        // Visitors subscript the region list with this number, so a link outside 0 to `count` - 1
        // is passed over. With three regions, 2 is visited and 3 is not.
        if (linked && linked->id.low >= 0 && linked->id.low < count)
            visit(linked->id.low, static_cast<LinkPart>(linked->id.high), entity);
    }
}

/// Draws the regions at these places of the list and keeps the handles of what the host made.
void DrawRegionsAt(UcCadLink& link, const CSlabRegionPtrArray& regions, std::span<const int> indices)
{
    UcEntList list;
    list.current.layer = kTemporaryLayer;
    for (const int index : indices) {
        CSlabRegion& region = *regions[index];
        // The old handles are dropped before the draw, so after a failed one the regions hold
        // none. Nothing is erased here; Redraw therefore erases first, while the handles are still
        // known.
        region.Handle(SlabRegionEntity::Outline) = region.Handle(SlabRegionEntity::Inner) = UcEntId();
        const int outline = region.AddToEntList(list);
        AttachRegionLink(list[outline], index, LinkPart::Outline);
        // AddToEntList answers where the outline went. If the list goes on past it, the last
        // entity is the inner one: with the outline at 4 and a count of 6, entity 5 gets the inner
        // link.
        if (list.GetCount() - 1 != outline)
            AttachRegionLink(list[list.GetCount() - 1], index, LinkPart::Inner);
    }
    const std::optional<UcEntList> drawn = DrawAndReadBack(link, list);
    if (!drawn)
        return;
    // The bound is the whole list and not `indices`, since links hold places in the list: drawing
    // region 4 alone still reads back a 4.
    ForEachDrawnRegionEntity(*drawn, regions.GetCount(), [&](int index, LinkPart part, const UcEnt& entity) {
        const SlabRegionEntity which =
            part == LinkPart::Inner ? SlabRegionEntity::Inner : SlabRegionEntity::Outline;
        regions[index]->Handle(which) = entity.handle;
    });
}

UcPoint MarkPoint(const CSlabRegion& region)
{
    const PointList outline = region.GetOutlinePoints();
    // Where the outline has no centroid, the middle of its box serves: corners (0, 0) and (400,
    // 200) give (200, 100).
    if (const std::optional<UcPoint> centre = GetPolygonCentroid(outline))
        return *centre;
    const Extents box = GetExtents(outline);
    return (box.min + box.max) * 0.5;
}

} // namespace

// Answers the position of the region that was hit. The keyword gives kPickMultiple and a reply
// without a point kPickCancelled; a point beside the regions just asks again.
int CSlabRegionPtrArray::PickRegion(UcCadLink& link, bool multi) const
{
    const QString prompt = multi ? PromptText("%1 <m:multi> :").arg(GetMessageText(Message::PickPoint))
                                 : GetMessageText(Message::PickPoint);
    const QStringList keywords = multi ? QStringList{kMultiKeyword} : QStringList();
    for (;;) {
        const PointReply reply = GetPointKeywords(link, {.prompt = prompt}, keywords);
        if (reply.keyword != 0)
            return kPickMultiple;
        if (!reply.point)
            return kPickCancelled;
        // Where regions overlap, the first in the list wins.
        for (int i = 0; i < GetCount(); ++i) {
            if ((*this)[i]->ContainsPoint(*reply.point, kPickTolerance))
                return i;
        }
    }
}

// Adds the chosen regions to `out` and answers its whole count, including what it held on entry. A
// plain pick ends after one region; the keyword, or `windowMode`, leads on to windows that gather
// regions until the input ends.
int CSlabRegionPtrArray::PickRegions(UcCadLink& link, CSlabRegionPtrArray& out, bool windowMode) const
{
    if (!windowMode) {
        const int picked = PickRegion(link, true);
        if (picked >= 0 && picked < GetCount())
            out.push_back((*this)[picked]);
        if (picked != kPickMultiple)
            return out.GetCount();
    }
    // Highlight is not const, so it runs on a copy of the list. The copy points to the same
    // regions, so their `marked` flags are cleared too.
    CSlabRegionPtrArray all(*this);
    all.Highlight(link, false, kHighlightArrowWidth);
    while (const std::optional<LineSegment> window = GetRegionCorners(link)) {
        for (CSlabRegion* region : *this) {
            if (region->TouchesBox(window->start, window->end, kPickTolerance))
                out.push_back(region);
        }
        out.Highlight(link, true, kHighlightArrowWidth);
    }
    // The window loop ends alike when the user finishes and when the user cancels, so the link is
    // asked which it was. The highlight is taken off before the list is emptied, because it finds
    // its entities through that list.
    if (link.WasCancelled()) {
        out.Highlight(link, false, kHighlightArrowWidth);
        out.RemoveAll();
    }
    all.RemoveAll();
    return out.GetCount();
}

// Outlines and arrows go in separate calls because they return to different colours and widths.
// `width` is for the outlines and applies with `on` set or not; arrows switch between 100 and
// 0.01. `marked` is set even for a region without entities.
void CSlabRegionPtrArray::Highlight(UcCadLink& link, bool on, double width)
{
    EntIdList outlines;
    EntIdList arrows;
    for (CSlabRegion* region : *this) {
        region->marked = on ? 1 : 0;
        if (!region->GetHandle(SlabRegionEntity::Outline).IsNone())
            outlines.push_back(region->GetHandle(SlabRegionEntity::Outline));
        if (region->NeedsArrow() && !region->GetHandle(SlabRegionEntity::Inner).IsNone())
            arrows.push_back(region->GetHandle(SlabRegionEntity::Inner));
    }
    const QString onlyTemporary = u'\n' + kTemporaryLayer;
    const int plainColor = GetDrawingEnvironment().GetEntColor(EntClass::MemberBars, MemberKind::Slab);
    ChangeEntProps(link, outlines,
                   {.color = on ? kHighlightColor : plainColor, .layerText = onlyTemporary, .width = width});
    ChangeEntProps(link, arrows,
                   {.color = on ? kHighlightColor : kArrowColor,
                    .layerText = onlyTemporary,
                    .width = on ? kHighlightArrowWidth : kPlainWidth});
}

void CSlabRegionPtrArray::Draw(UcCadLink& link)
{
    std::vector<int> all(static_cast<std::size_t>(GetCount()));
    std::iota(all.begin(), all.end(), 0);
    DrawRegionsAt(link, *this, all);
}

void CSlabRegionPtrArray::ShowMarks(UcCadLink& link, bool on, double textHeight)
{
    if (!on) {
        EntIdList marks;
        for (CSlabRegion* region : *this) {
            // The handle is cleared as it is collected, so switching the marks off twice erases
            // them once.
            if (!region->GetHandle(SlabRegionEntity::Mark).IsNone())
                marks.push_back(std::exchange(region->Handle(SlabRegionEntity::Mark), UcEntId()));
        }
        if (!marks.IsEmpty())
            EraseEnts(link, marks);
        return;
    }
    SendDrawingEnv(link);
    QoEntMake maker;
    maker.scale = kMarkScale;
    maker.current.layer = kTemporaryLayer;
    maker.current.color = kHighlightColor;
    for (int i = 0; i < GetCount(); ++i) {
        // The link matters here for the region's position alone: the read-back below stores the
        // handle as the mark whatever the part says.
        if (UcEnt* text =
                maker.AddText((*this)[i]->typeMark, MarkPoint(*(*this)[i]), textHeight, kMiddleCenter))
            AttachRegionLink(*text, i, LinkPart::Outline);
    }
    const std::optional<UcEntList> drawn = DrawAndReadBack(link, maker);
    if (!drawn)
        return;
    ForEachDrawnRegionEntity(*drawn, GetCount(), [this](int index, LinkPart, const UcEnt& entity) {
        (*this)[index]->Handle(SlabRegionEntity::Mark) = entity.handle;
    });
}

void CSlabRegionPtrArray::EraseDrawn(UcCadLink& link) const
{
    EntIdList handles;
    if (CollectEntHandles(handles) > 0)
        EraseEnts(link, handles);
}

void CSlabRegionPtrArray::ShowDrawn(UcCadLink& link, bool show) const
{
    EntIdList handles;
    if (CollectEntHandles(handles) > 0)
        ShowEnts(link, handles, show ? ShowMode::Show : ShowMode::Hide);
}

// Looks up places in this list, since the links must hold those: drawing C out of A, B, C uses 2,
// its place here, and not 0, its place in `which`. Regions that this list does not hold are
// skipped.
void CSlabRegionPtrArray::Draw(UcCadLink& link, const CSlabRegionPtrArray& which)
{
    std::vector<int> indices;
    for (const CSlabRegion* region : which) {
        if (const auto found = std::ranges::find(*this, region); found != end())
            indices.push_back(static_cast<int>(found - begin()));
    }
    if (!indices.empty())
        DrawRegionsAt(link, *this, indices);
}

// Erasing must come first, because Draw overwrites the handles by which the old entities are
// found. The region must be in this list; another one would be erased and not drawn again.
void CSlabRegionPtrArray::Redraw(UcCadLink& link, CSlabRegion& region)
{
    CSlabRegionPtrArray one;
    one.push_back(&region);
    one.EraseDrawn(link);
    Draw(link, one);
    one.RemoveAll();
}

} // namespace kestrane
