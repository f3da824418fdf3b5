/*
 * Turns a drawn block reference into a UcTagText. The reference yields a placement, its block
 * yields circles and texts, and BuildGeometry combines the two for every way of reading: from a
 * list already loaded, from the drawing one tag at a time, or from the drawing for many tags at
 * once. The entities of the tag's group come afterwards and are scanned for the leader point and
 * the outline, so they have to be in the record before the scan runs.
 */
#include "tags/tag_text.h"

#include "cadlink/ent_make.h"
#include "cadlink/read_requests.h"
#include "geometry/angles.h"
#include "geometry/plane.h"
#include "records/ent_text.h"
#include "settings/drawing/drawing_environment.h"
#include "tags/tag_xdata.h"

namespace kestrane {

namespace {

constexpr double kDefaultTagScale = 100;
/// The default circle is this many paper units before the environment's ratio.
constexpr double kDefaultCircleFactor = 200;
constexpr double kSamePlaceTolerance = 0.1;
constexpr int kRightJustified = 6;
/// A polyline of more points than this among a tag's entities is its shape outline.
constexpr int kOutlineMinPoints = 12;
/// Reference points of a record read from the drawing: insertion, extents low, extents high, block origin.
constexpr int kDrawnRefPointCount = 4;

/// The text size that a maker at the default scale gives tags, on the paper and in the drawing.
struct DefaultTagText {
    double paperSize;
    double height;
};

DefaultTagText GetDefaultTagText()
{
    QoEntMake maker;
    maker.SetScale(kDefaultTagScale);
    maker.SetLayer(EntClass::TagText);
    return {maker.GetTextSize(), maker.GetTextHeight()};
}

double MeasureText(const TextInfo& text)
{
    return MeasureEntText(text);
}

// Only x changes: a point at x 3 mirrored through x 10 lands at x 17.
UcPoint MirrorAcrossVertical(const UcPoint& p, const UcPoint& through)
{
    return {2 * through.x - p.x, p.y, p.z};
}

} // namespace

TagRefPlacement GetTagRefPlacement(const UcEnt& ref)
{
    TagRefPlacement placement;
    // In such a record some z values are not heights: the first point's z is the rotation and the
    // third's the x scale. The placement point therefore gets a z of 0.
    if (ref.points.GetCount() >= kDrawnRefPointCount) {
        placement.point = {ref.points[0].x, ref.points[0].y, 0};
        placement.rotation = ref.points[0].z;
        placement.scaleX = ref.points[2].z;
    } else if (const auto insert = ReadInsert(ref)) {
        placement.point = insert->point;
        placement.rotation = insert->rotation;
        placement.scaleX = insert->scale;
    } else if (!ref.points.IsEmpty()) {
        placement.point = ref.points[0];
    }
    // A factor of 0 would bring the tag's scale and its stored text width down to 0, so it counts
    // as 1.
    if (placement.scaleX == 0)
        placement.scaleX = 1;
    return placement;
}

UcTagText::UcTagText()
{
    const DefaultTagText defaults = GetDefaultTagText();
    textHeight = defaults.height;
    circleRadius = GetDrawingEnvironment().GetTagArcSizeFactor() * kDefaultCircleFactor;
}

bool UcTagText::BuildGeometry(const TagRefPlacement& placement, const UcEntPtrArray& blockEnts)
{
    const UcPoint& p = placement.point;
    const double sx = placement.scaleX;
    const double beta = placement.rotation;
    // With a negative x scale everything is first built unturned; the end of the method mirrors it
    // and only then applies the rotation.
    const double turn = sx < 0 ? 0 : beta;
    const DefaultTagText defaults = GetDefaultTagText();
    const HostTextMeasuring measuring;

    basePoint = boxStart = circleCentre = textStart = textEnd = p;
    angle = sx < 0 ? 0 : beta;
    textHeight = defaults.height;
    scale = kDefaultTagScale;

    bool haveText = false;
    bool boxMoved = false;
    double reach = 0;
    EntKind previous = EntKind::None;
    for (const UcEnt& ent : blockEnts) {
        const EntKind kind = ent.kind;
        if (kind == EntKind::Circle) {
            if (const auto circle = ReadCircle(ent)) {
                circleRadius = circle->radius;
                circleCentre = RotatePoint(circle->center, p, turn);
                // Each circle replaces radius and centre, but only the first one moves `boxStart`.
                if (!boxMoved) {
                    boxStart = circleCentre;
                    boxMoved = true;
                }
            }
        } else if (kind == EntKind::Text && previous != EntKind::Circle) {
            // A text that directly follows a circle does not get here, so it changes neither the
            // tag's text nor its reach.
            const auto info = ReadText(ent);
            if (!info)
                continue;
            // Each further text overwrites these fields, so they end up describing the last one
            // read, while start, end, angle and scale stay with the first.
            text = info->text;
            styleName = info->style;
            textHeight = info->height;
            justification = info->justification;
            widthFactor = info->widthFactor;
            const UcPoint at = RotatePoint({info->point.x, info->point.y, 0}, p, turn);
            if (!haveText) {
                haveText = true;
                // A non-zero z of the text's point is its width before the block's scaling;
                // without one the text is measured.
                const double width = info->point.z != 0 ? std::abs(sx) * info->point.z : MeasureText(*info);
                // A height of 300 over a paper size of 3 gives 100. The sign of `sx` is kept on
                // purpose, since a negative scale is what starts the mirroring below.
                scale = textHeight / defaults.paperSize * sx;
                textStart = at;
                // A right-justified text runs back from its insertion point, so its direction is
                // turned by half a turn: with rotation 0 and width 50, `textEnd` lies 50 to the
                // left of `textStart`.
                const double own = justification == kRightJustified ? info->rotation + kPi : info->rotation;
                angle = own + turn;
                textEnd = GetPolarPoint(textStart, angle, width);
            } else {
                // The far end of a later text is dropped onto the first baseline. If the foot lies
                // outside the first text, its distance from `textStart` is kept: a first text from
                // 0 to 50 and a later one ending at 70 give 70, not 20.
                const UcPoint end = GetPolarPoint(at, info->rotation + turn, MeasureText(*info));
                const UcPoint foot = ProjectPointOnLine(end, textStart, textEnd);
                if (!foot.IsOnSegment(textStart, textEnd, kSamePlaceTolerance))
                    reach = GetDistance(textStart, foot);
            }
        }
        previous = kind;
    }
    // By now points, angle, scale and perhaps the circle have been overwritten, so a record is not
    // left as it was when this fails.
    if (!haveText)
        return false;

    // Mirroring has to come before the rotation. With the insertion at x 10 and no rotation, a
    // text start at x 13 moves to x 7. `basePoint` is left out because it is the centre of both
    // steps and would not move.
    if (scale < 0) {
        for (UcPoint* point : {&boxStart, &circleCentre, &textStart, &textEnd})
            *point = RotatePoint(MirrorAcrossVertical(*point, p), p, beta);
        angle = MirrorAngle(angle) + beta;
        scale = -scale;
    }
    // Stored last, so that the projection and the mirroring above work on a `textEnd` whose z is
    // not yet a reach.
    textEnd.z = reach;
    return true;
}

void UcTagText::ScanEntities()
{
    // This flag starts afresh with each scan while `hasLeaderPoint` stays in the record: a second
    // scan can replace the outline but not a leader point already found. In both cases the first
    // match in the array wins.
    bool outlineFound = false;
    for (const UcEnt& ent : entities) {
        if (!outlineFound && (ent.kind == EntKind::Polyline || ent.kind == EntKind::LwPolyline) &&
            ent.points.GetCount() > kOutlineMinPoints) {
            outlinePoints = ent.points;
            outlineFound = true;
        } else if (!hasLeaderPoint && ent.kind == EntKind::Line && ent.color == kMarkerColor &&
                   !ent.points.IsEmpty()) {
            leaderPoint = ent.points[0];
            hasLeaderPoint = true;
        }
    }
}

bool UcTagText::ReadFromEntity(UcEntList& list, const UcEnt& ref)
{
    if (GetRebarTagKind(ref) == TagKind::None)
        return false;
    const UcEntBlockDef* definition = list.GetBlockDef(ref);
    if (!definition)
        return false;
    const TagRefPlacement placement = GetTagRefPlacement(ref);
    if (!BuildGeometry(placement, definition->ents))
        return false;
    // A shop group code outranks ordinary grouping, so it is asked for first.
    if (GetTagGroupCode(ref) != TagGroup::None)
        groupFlag = TagGroupFlag::ShopGroup;
    else if (list.GetGroupOf(ref) || !ref.firstRelated.IsNone())
        groupFlag = TagGroupFlag::Grouped;
    // This looks at `entities`, which this method does not fill; it finds only what the caller has
    // put there beforehand.
    if (groupFlag != TagGroupFlag::Alone)
        ScanEntities();
    return true;
}

namespace {

TagGroupFlag GetDrawnGroupFlag(const UcEnt& ref)
{
    // Without a related entity the reference counts as alone even when it carries a group code.
    if (ref.firstRelated.IsNone())
        return TagGroupFlag::Alone;
    return GetTagGroupCode(ref) != TagGroup::None ? TagGroupFlag::ShopGroup : TagGroupFlag::Grouped;
}

bool BuildFromBlock(const UcEnt& ref, BlockRefEnts& block, UcTagText& record)
{
    const TagRefPlacement placement{block.insertionPoint, block.rotation, block.scaleX};
    if (!record.BuildGeometry(placement, block.ents))
        return false;
    record.groupFlag = GetDrawnGroupFlag(ref);
    return true;
}

/// The reference with its block definition, as a maker would draw them again; the definition's entities
/// are moved to where the reference stands, but not turned.
std::optional<BlockRefEnts> ReadBlockThroughMaker(UcCadLink& link, UcEntId reference)
{
    auto list = ReadEntsForMaker(link, EntIdSpan(&reference, 1));
    if (!list)
        return std::nullopt;
    UcEnt* ref = list->FindEnt(0, EntKind::Insert);
    UcEntBlockDef* definition = ref ? list->GetBlockDef(*ref) : nullptr;
    if (!definition)
        return std::nullopt;
    const TagRefPlacement placement = GetTagRefPlacement(*ref);
    BlockRefEnts block;
    block.insertionPoint = placement.point;
    block.basePoint = definition->basePoint;
    block.rotation = placement.rotation;
    block.scaleX = placement.scaleX;
    UcEntPtrArray ents = definition->ents;
    // Brings block coordinates to the insertion point: with the base at (0, 0) and the reference
    // at (500, 200), a text at (5, 0) moves to (505, 200). The rotation is left to BuildGeometry,
    // which would otherwise apply it twice.
    ents.Move(placement.point - definition->basePoint);
    block.ents.TakeAll(ents);
    return block;
}

std::optional<BlockRefEnts> ReadTagBlock(UcCadLink& link, UcEntId reference)
{
    if (auto block = ReadBlockRefEnts(link, reference, ReadForm::Maker))
        return block;
    return ReadBlockThroughMaker(link, reference);
}

} // namespace

bool ReadTagTextFromCad(UcCadLink& link, const UcEnt& ref, bool withGroup, UcTagText& record)
{
    if (ref.handle.IsNone() || GetRebarTagKind(ref) == TagKind::None)
        return false;
    auto block = ReadTagBlock(link, ref.handle);
    if (!block || !BuildFromBlock(ref, *block, record))
        return false;
    // A failed group request fails the whole read, although the record already holds its geometry
    // by then.
    if (withGroup && record.groupFlag != TagGroupFlag::Alone) {
        auto group = ReadGroupEnts(link, ref.firstRelated, {.application = kTagApplication});
        if (!group)
            return false;
        record.entities.TakeAll(*group);
        record.ScanEntities();
    }
    return true;
}

bool ReadTagTexts(UcCadLink& link, std::span<const UcEnt* const> refs, bool withEntities,
                  std::vector<std::unique_ptr<UcTagText>>& out)
{
    // New records go behind those already in `out`. A failure cuts the array back to this count,
    // and the same count is the offset at which the group entities are handed out.
    const std::size_t kept = out.size();
    const auto fail = [&out, kept] {
        out.resize(kept);
        return false;
    };
    if (refs.empty())
        return fail();
    EntIdList handles;
    EntIdList groups;
    for (const UcEnt* ref : refs) {
        if (!ref || GetRebarTagKind(*ref) == TagKind::None)
            return fail();
        handles.Add(ref->handle);
        // Added even when the tag has no group, so that list i of the answer still belongs to
        // `refs[i]`.
        groups.Add(ref->firstRelated);
    }
    auto blocks = ReadBlockRefsEach(link, handles, ReadForm::Maker);
    // When the joint request fails or returns the wrong number of blocks, its answer is dropped
    // and each reference is read singly; one that cannot be read ends the whole call.
    if (!blocks || blocks->size() != refs.size()) {
        blocks.emplace();
        for (const UcEntId handle : handles) {
            auto block = ReadBlockThroughMaker(link, handle);
            if (!block)
                return fail();
            blocks->push_back(std::move(*block));
        }
    }
    for (std::size_t i = 0; i < refs.size(); ++i) {
        auto record = std::make_unique<UcTagText>();
        if (!BuildFromBlock(*refs[i], (*blocks)[i], *record))
            return fail();
        out.push_back(std::move(record));
    }
    if (!withEntities)
        return true;
    auto groupEnts = ReadEntsEach(link, groups, {.application = kTagApplication});
    if (!groupEnts || groupEnts->size() != refs.size())
        return fail();
    for (std::size_t i = 0; i < refs.size(); ++i) {
        out[kept + i]->entities.TakeAll((*groupEnts)[i]);
        out[kept + i]->ScanEntities();
    }
    return true;
}

} // namespace kestrane
