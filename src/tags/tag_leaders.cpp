/*
 * Ties leader polylines to their tags, finds one from the other, and draws frames round tags.
 * LinkTagXLines stores the tag's handle text in the leader's extended data; both pick functions
 * search a window in the drawing and compare that text, but accept a lone find without a match.
 * For frames, DrawTagFramesByColor sorts the tags into doubled and single and passes each batch to
 * DrawTagFrames, which gets the outline from MakeTagFrame.
 */
#include "tags/tag_leaders.h"

#include "cadlink/draw_requests.h"
#include "cadlink/pick_requests.h"
#include "cadlink/read_requests.h"
#include "cadlink/view_requests.h"
#include "cadlink/xdata_requests.h"
#include "geometry/angles.h"
#include "geometry/plane.h"
#include "settings/drawing/drawing_environment.h"
#include "tags/tag_text.h"
#include "tags/tag_xdata.h"

namespace kestrane {

namespace {

constexpr double kLeaderSearchReach = 50;
constexpr double kWideFrame = 100;
constexpr int kPickSizeColorBase = -1000;
/// The environment's layer entry of tag frames.
constexpr int kFrameLayerPosition = 5;

bool IsLeader(const UcEnt& ent)
{
    return (ent.kind == EntKind::Polyline || ent.kind == EntKind::LwPolyline) &&
           ent.points.GetCount() == kLeaderPointCount;
}

bool IsPlainTag(const UcEnt& ent)
{
    return GetTagGroupCode(ent) == TagGroup::None && GetRebarTagKind(ent) != TagKind::None;
}

/// Keeps only `keep` in `out`.
void KeepOnly(UcEntList& out, const UcEnt& keep)
{
    // The kept entity lives in the list itself, so its copy and its layer must be taken before
    // Clear.
    UcEnt copy = keep;
    const QString layer = out.GetEntLayer(keep);
    out.Clear();
    out.Add(std::move(copy), layer);
}

} // namespace

bool LinkTagXLines(UcCadLink& link, UcEntList& list, const UcEntPtrArray* partners)
{
    const EntRefs refs = list.CollectByType(EntKind::Insert);
    // Partners are matched by index against every block reference, including those skipped as no
    // plain tag, so the caller must supply one per reference.
    if (partners && partners->GetCount() != refs.GetCount())
        return false;
    std::vector<std::pair<UcEnt*, UcEnt*>> pairs;
    for (int i = 0; i < refs.GetCount(); ++i) {
        UcEnt* tag = refs[i];
        if (!IsPlainTag(*tag))
            continue;
        if (partners) {
            pairs.emplace_back(tag, partners->GetPtrAt(i));
            continue;
        }
        // Without partners a tag takes the nearest leader before it, and the search stops at the
        // previous reference: in leader, tag, tag the second tag gets none.
        for (int j = *list.IndexOf(*tag) - 1; j >= 0; --j) {
            if (list[j].kind == EntKind::Insert)
                break;
            if (IsLeader(list[j])) {
                pairs.emplace_back(tag, &list[j]);
                break;
            }
        }
    }
    if (pairs.empty())
        return false;
    EntIdList handles;
    for (const auto& [tag, leader] : pairs)
        handles.Add(tag->handle);
    // The texts are matched to the pairs by index; with a different count that would link the
    // wrong ones, so nothing is written.
    const auto texts = GetHandleTexts(link, handles);
    if (!texts || texts->size() != std::ssize(pairs))
        return false;
    std::vector<UcEnt*> leaders;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        pairs[i].second->SetXDataString(kTagApplication, tag_key::kLeaderLink, (*texts)[i]);
        leaders.push_back(pairs[i].second);
    }
    return WriteEntXData(link, leaders);
}

bool LinkTagXLinesByHandles(UcCadLink& link, EntIdSpan handles, const UcEntPtrArray* partners)
{
    auto list = ReadEnts(link, handles, kTagApplication);
    return list && LinkTagXLines(link, *list, partners);
}

bool PickTagOfXLineList(UcCadLink& link, const UcEnt& tag, UcEntList& out)
{
    if (!IsPlainTag(tag) || tag.points.IsEmpty())
        return false;
    const UcPoint at = tag.points[0];
    const UcPoint reach(kLeaderSearchReach, kLeaderSearchReach);
    auto found = SelectEntsInWindow(link, at - reach, at + reach, {EntKind::Polyline, EntKind::LwPolyline},
                                    {.application = kTagApplication, .onlyWithXData = true});
    if (!found || found->IsEmpty())
        return false;
    std::vector<const UcEnt*> candidates;
    for (const UcEnt& ent : *found) {
        if (IsLeader(ent) && ent.HasXData(kTagApplication, tag_key::kLeaderLink))
            candidates.push_back(&ent);
    }
    const UcEnt* taken = nullptr;
    if (found->GetCount() == 1 && !candidates.empty())
        taken = candidates.front();
    for (const UcEnt* candidate : candidates) {
        if (taken)
            break;
        const auto text = candidate->GetXDataString(kTagApplication, tag_key::kLeaderLink);
        if (text && GetEntByHandleText(link, *text) == UcEntId(tag.handle))
            taken = candidate;
    }
    if (!taken && candidates.size() == 1)
        taken = candidates.front();
    if (!taken)
        return false;
    // The chosen entity still points into the moved list, so this relies on the move handing the
    // elements over in place.
    out = std::move(*found);
    KeepOnly(out, *taken);
    return true;
}

bool PickTagOfXLine(UcCadLink& link, const UcEnt& leader, UcEntList& out)
{
    const auto text = leader.GetXDataString(kTagApplication, tag_key::kLeaderLink);
    if (!text || !IsLeader(leader))
        return false;
    const std::optional<UcEntId> linked = GetEntByHandleText(link, *text);
    const UcPoint first = leader.points[0];
    const UcPoint last = leader.points.GetLast();
    double d = GetDistance(first, last);
    UcPoint search = last;
    // The tag is sought beyond the leader's end: a leader from (0, 0) to (300, 0) gives d = 300,
    // the centre (600, 0) and a window of 300 to 900 by -300 to 300. When both ends coincide there
    // is no direction, and the window reaches 50 around the end.
    if (d > 0)
        search = GetPolarPoint(last, GetAngle(first, last), d);
    else
        d = kLeaderSearchReach;
    const UcPoint reach(d, d);
    auto found = SelectEntsInWindow(link, search - reach, search + reach, {EntKind::Insert},
                                    {.application = kTagApplication, .onlyWithXData = true});
    if (!found)
        return false;
    const int refs = found->CollectByType(EntKind::Insert).GetCount();
    for (const UcEnt& ent : *found) {
        if (ent.kind != EntKind::Insert || !IsPlainTag(ent))
            continue;
        // The only reference in the window needs no matching link but must still be a plain tag;
        // among several the link decides, and if its handle was not found none is taken.
        if (refs == 1 || (linked && UcEntId(ent.handle) == *linked)) {
            out = std::move(*found);
            KeepOnly(out, ent);
            return true;
        }
    }
    return false;
}

// For height 100 and a text from (0, 0) to (400, 0) the corners run from (-25, -75) to (425, 75).
// The doubled form adds an inner ring 12.5 further in, as one run of ten points in which each ring
// repeats its first corner; the single form returns four corners without repeating the first.
PointList MakeTagFrame(const UcPoint& start, const UcPoint& end, double height, bool doubled)
{
    const double angle = GetAngle(start, end);
    // A tag's text stands on its middle line: the frame reaches as far below that line as above it.
    const LineSegment base = OffsetSegment(start, end, -0.75 * height);
    const UcPoint a = GetPolarPoint(base.start, angle, -0.25 * height);
    const UcPoint b = GetPolarPoint(base.end, angle, 0.25 * height);
    const UcPoint c = GetPolarPoint(b, angle + kHalfPi, 1.5 * height);
    const UcPoint d = GetPolarPoint(a, angle + kHalfPi, 1.5 * height);
    if (!doubled)
        return {a, b, c, d};
    const double inset = 0.125 * height;
    const auto inside = [&](const UcPoint& p, double along, double across) {
        return GetPolarPoint(GetPolarPoint(p, angle, along), angle + kHalfPi, across);
    };
    return {a, b, c, d, a, inside(a, inset, inset), inside(b, -inset, inset), inside(c, -inset, -inset),
            inside(d, inset, -inset), inside(a, inset, inset)};
}

bool DrawTagFrames(UcCadLink& link, const UcEntPtrArray& refs, const TagFrameStyle& style, UcEntId* marker)
{
    // The colour number also carries the width: 3 draws colour 3 at width 0, -3 the same colour at
    // width 100, and -1003 colour 3 as wide as the pick size.
    int color = std::abs(style.color);
    double width = style.color < 0 ? kWideFrame : 0;
    if (style.color <= kPickSizeColorBase) {
        color = (-style.color) % 1000;
        width = GetPickSize(link);
    }
    std::vector<const UcEnt*> tags;
    for (const UcEnt& ref : refs)
        tags.push_back(&ref);
    std::vector<std::unique_ptr<UcTagText>> texts;
    if (!ReadTagTexts(link, tags, false, texts))
        return false;
    UcEntList frames;
    frames.current.layer = GetDrawingEnvironment().GetLayerNameAt(kFrameLayerPosition);
    UcEntId last = kNullEntity;
    // The last entity standing before the frames is handed out, so the caller can tell the
    // temporary frames from what was there; it is the null entity when the lookup fails.
    if (style.temporary) {
        last = GetLastEnt(link).value_or(kNullEntity);
        if (marker)
            *marker = last;
        frames.current.layer = kTemporaryLayer;
    }
    for (const auto& text : texts) {
        UcPoint start = text->textStart;
        UcPoint end = text->textEnd;
        start.z = end.z = 0;
        const PointList points = MakeTagFrame(start, end, text->textHeight, style.doubled && !style.temporary);
        UcEnt* frame = frames.AddPolyline(points, !style.doubled || style.temporary, color, width);
        if (frame && !style.temporary)
            frame->SetXDataString(kTagApplication, tag_key::kTagMark, kTagFrameMark);
    }
    if (frames.IsEmpty())
        return true;
    return DrawEntList(link, frames).has_value();
}

bool DrawTagFramesByColor(UcCadLink& link, EntIdSpan handles, int color, int colorCode)
{
    auto ents = ReadEnts(link, handles, kTagApplication);
    if (!ents)
        return false;
    UcEntPtrArray doubled;
    UcEntPtrArray single;
    for (const UcEnt& ent : *ents) {
        if (ent.kind != EntKind::Insert || GetRebarTagKind(ent) == TagKind::None || ent.points.GetCount() <= 3)
            continue;
        // The double-frame value wins over colour: such a tag is framed whatever its own colour,
        // the others only when theirs equals colorCode.
        if (ent.GetXDataInt(kTagApplication, tag_key::kDoubleFrame) == kDoubleFrameValue)
            doubled.Add(ent);
        else if (ent.color == colorCode)
            single.Add(ent);
    }
    bool ok = true;
    if (!doubled.IsEmpty())
        ok = DrawTagFrames(link, doubled, {color, false, true}) && ok;
    // The drawing call stands left of ok, so the single frames are drawn even when the doubled
    // ones failed.
    if (!single.IsEmpty())
        ok = DrawTagFrames(link, single, {color, false, false}) && ok;
    return ok;
}

} // namespace kestrane
