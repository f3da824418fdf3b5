// Drawn area groups read back for an edit: one group from its tag and marker paths, a selection of groups
// merged into one edit, the edit applied to every group, and a group drawn again from its own record.
#include "base/messages.h"
#include "cadlink/cad_link.h"
#include "cadlink/edit_requests.h"
#include "cadlink/window_requests.h"
#include "geometry/angles.h"
#include "geometry/plane.h"
#include "shop/area/area_records.h"
#include "shop/area/shop_rect.h"
#include "tags/rebar_tag.h"
#include "tags/tag_layout.h"
#include "tags/tag_record.h"

#include <optional>

namespace kestrane {

namespace {

/// A path of this kind is drawn from points; only straight and polyline paths are areas.
bool IsAreaPathKind(ShopPathKind kind)
{
    return kind == ShopPathKind::Line || kind == ShopPathKind::Polyline;
}

/// A path drawing of which a polyline is marked so cannot be edited as an area.
bool HasPathPolyline(const UcEntPtrArray& ents)
{
    for (const UcEnt& ent : ents) {
        if ((ent.kind == EntKind::Polyline || ent.kind == EntKind::LwPolyline) &&
            ent.HasXData(kTagApplication, area_key::kPathLine))
            return true;
    }
    return false;
}

/// The polyline of a marker path, whose bulges travel in z.
void SplitPath(const PointList& marked, PointList& points, BulgeList& bulges)
{
    // The z of a marked point is its bulge, so it is dropped from the point and kept in a list of
    // the same length and order. For example (100, 200, 0.5) gives the point (100, 200, 0) and the
    // bulge 0.5.
    for (const UcPoint& point : marked) {
        points.Add({point.x, point.y, 0});
        bulges.Add(point.z);
    }
}

/// The sides of a bend keep their stored lengths; the others take the hook of the diameter.
bool HasBendAtStart(int endType)
{
    return endType == shop_end::kStartBent || endType == shop_end::kU || endType == shop_end::kZ1 ||
           endType == shop_end::kZ2;
}

// The U and both Z types answer yes here and in `HasBendAtStart`, so for them `LoadGroup` keeps
// both stored lengths.
bool HasBendAtEnd(int endType)
{
    return endType == shop_end::kFinishBent || endType == shop_end::kU || endType == shop_end::kZ1 ||
           endType == shop_end::kZ2;
}

/// What the tag of a group says about its first bar.
struct TagFacts {
    int barCount = 0;
    UcRebar first;
    int headVersion = 0;
};

// Nothing comes back for a tag that cannot be read. A readable tag without bars gives a count of 0
// and an untouched `first`, so callers test the count before they use the bar.
std::optional<TagFacts> ReadTagFacts(const UcEnt& tag, const QoEntMake& settings)
{
    UcMRebarTag read(settings);
    if (!read.ReadFromEntity(tag))
        return std::nullopt;
    TagFacts facts;
    facts.barCount = read.bars.bars.GetCount();
    if (facts.barCount > 0)
        facts.first = read.bars.bars[0];
    facts.headVersion = read.headVersion;
    return facts;
}

/// The corners of a rectangle from its axis and the widths of its sides.
void SetSidesFromAxis(VyShopRect& area, double rightWidth, double leftWidth)
{
    // Right is a quarter turn clockwise from the axis direction. An axis from (0, 0) to (1000, 0)
    // with widths 300 right and 500 left gives the start corners (0, -300) and (0, 500).
    const double angle = GetAngle(area.axisStart, area.axisEnd);
    area.startRight = GetPolarPoint(area.axisStart, angle - kHalfPi, rightWidth);
    area.startLeft = GetPolarPoint(area.axisStart, angle + kHalfPi, leftWidth);
    area.endRight = GetPolarPoint(area.axisEnd, angle - kHalfPi, rightWidth);
    area.endLeft = GetPolarPoint(area.axisEnd, angle + kHalfPi, leftWidth);
}

// A merged value of `kShopValueDiffers` stands for groups that disagree, not for a value to apply,
// so it never counts as a change.
bool Differs(int edited, int own)
{
    return edited != kShopValueDiffers && edited != own;
}

} // namespace

// Fills the object in layers whose order matters: first the record on the marker, then the bar of
// the tag over it, then the geometry from the path, and last the hook lengths, which need the
// final bar and end type.
bool VyShopRect::LoadGroup(const UcEnt* tag, VyShopLineData* group, UcPoint* start, UcPoint* end)
{
    if (!tag || !group || !group->marker || !IsAreaPathKind(group->pathKind) || group->points1.IsEmpty() ||
        !group->points2.IsEmpty())
        return false;
    const bool polyline = group->pathKind == ShopPathKind::Polyline;
    if (polyline && HasPathPolyline(group->ents))
        return false;
    // A straight path needs both ends, since the first two points become the axis below.
    if (!polyline && group->points1.GetCount() < 2)
        return false;

    // Everything that can refuse the group comes before the object changes.
    const std::optional<TagFacts> facts = ReadTagFacts(*tag, bars.maker);
    PointList pathPoints;
    BulgeList pathBulges;
    if (polyline) {
        SplitPath(group->points1, pathPoints, pathBulges);
        if (facts && facts->barCount == 1 && CheckTangentPath(pathPoints, pathBulges) == PathCheck::Fails)
            return false;
    }
    double rightWidth = 0;
    double leftWidth = 0;
    if (!ReadFromEntity(group->marker, &rightWidth, &leftWidth))
        return false;

    if (HasShapeMarker(group->ents))
        tagShape = tagShape == 6 ? 6 : 1;
    else
        tagShape = 0;
    // The tag's first bar replaces what the marker's record gave, so this has to follow
    // `ReadFromEntity`. Without a readable tag or bar the record's values stay.
    if (facts && facts->barCount > 0) {
        const UcRebar& first = facts->first;
        name = first.memberName;
        barSize.grade = first.barSize.grade;
        barSize.diameter = first.barSize.diameter;
        tagMemberName = static_cast<int>(first.GetNameState());
        tagMark = static_cast<int>(first.GetMarkState());
        tagParam = facts->headVersion;
    }

    if (polyline) {
        // A polyline area is described by its boundary alone: the axis is not set from the path
        // here, and `start` and `end` are left unwritten.
        boundary.Clear();
        boundary.AddPolyline(pathPoints, pathBulges, true);
    } else {
        axisStart = group->points1[0];
        axisEnd = group->points1[1];
        SetSidesFromAxis(*this, rightWidth, leftWidth);
        if (start)
            *start = axisStart;
        if (end)
            *end = axisEnd;
    }

    // `UpdateHookLengths` overwrites both lengths, so the stored ones are saved first and put back
    // at bent ends. With a start bend stored as 250, the start stays 250 while the end takes the
    // hook.
    const int storedStart = bendLenStart;
    const int storedEnd = bendLenEnd;
    UpdateHookLengths();
    if (HasBendAtStart(endType))
        bendLenStart = storedStart;
    if (HasBendAtEnd(endType))
        bendLenEnd = storedEnd;
    fullDrawing = 0;
    return true;
}

// Keeps `selection` and `lineGroups` parallel: entry i of one belongs to entry i of the other, and
// `ApplyToGroups` relies on this. `picked` is emptied even when the call fails.
bool VyShopRect::TakeSelection(UcEntPtrArray& picked, bool highlight)
{
    selection.RemoveAll();
    lineGroups.clear();
    // This loop reverses the picks and the loading loop below runs backwards again, so groups load
    // in the order picked. Picks A, B, C are stored as C, B, A, and A is loaded first.
    for (int i = picked.GetCount() - 1; i >= 0; --i) {
        if (IsAreaTagGroup(&picked[i]))
            selection.Add(picked[i], picked.GetEntLayer(picked[i]));
    }
    picked.RemoveAll();
    if (selection.IsEmpty() || !link)
        return false;

    std::vector<VyShopLineData> fetched(static_cast<std::size_t>(selection.GetCount()));
    std::vector<const UcEnt*> tags;
    for (const UcEnt& tag : selection)
        tags.push_back(&tag);
    if (!FetchEntitiesAtMarkers(*link, tags, fetched))
        return false;
    for (VyShopLineData& group : fetched)
        lineGroups.push_back(std::make_unique<VyShopLineData>(std::move(group)));

    VyShopData common;
    std::optional<ShopPathKind> kind;
    std::vector<UcEnt*> dropped;
    bool lastLoadedKept = true;
    // Going from last to first lets a refused group be erased from `lineGroups` without shifting
    // the entries still to come. `selection` keeps its refused tags until the loop ends, so the
    // index fits both.
    for (int i = selection.GetCount() - 1; i >= 0; --i) {
        UcEnt& tag = selection[i];
        VyShopLineData& group = *lineGroups[static_cast<std::size_t>(i)];
        const bool twoPaths = HasLine2Marker(group.ents);
        // The path has to be read before `LoadGroup`, which refuses a group without a marker or
        // points; the short circuit keeps that order.
        const bool loaded =
            LoadShopBarPath(*link, tag, group, twoPaths) != TagGroup::None && LoadGroup(&tag, &group);
        if (!loaded) {
            dropped.push_back(&tag);
            lineGroups.erase(lineGroups.begin() + i);
            lastLoadedKept = false;
            continue;
        }
        // Straight and polyline groups cannot share one edit, so a single group of the other kind
        // ends the whole selection.
        if (kind && *kind != group.pathKind) {
            HighlightEnts(*link, EntSet(selection.GetHandles()), HighlightMode::Off);
            MessageBox(*link, GetMessageText(Message::CannotPerform));
            return false;
        }
        // `kind` is still empty for the first group that loads, which makes it start the common
        // values; hence the merge comes before `kind` is set.
        MergeInto(common, !kind);
        kind = group.pathKind;
        lastLoadedKept = true;
    }
    selection.DeleteEntities(dropped);
    if (lineGroups.empty())
        return false;
    // After the loop the object holds the group loaded last, so with several groups the common
    // values have to replace it.
    if (lineGroups.size() > 1) {
        static_cast<VyShopData&>(*this) = common;
        presetIndex = kShopValueDiffers;
    } else if (!lastLoadedKept || !dropped.empty()) {
        // A group that failed after it may have read part of its record into the object.
        LoadGroup(&selection[0], lineGroups.front().get());
    }
    if (highlight)
        HighlightEnts(*link, EntSet(selection.GetHandles()), HighlightMode::On);
    tagGroup = shop_tag_group::kOneGroup;
    return true;
}

// Works on a single selected group only; `ApplyToGroups` with mode 0 shows the same entity again.
void VyShopRect::HideGroupMarker()
{
    if (link && selection.GetCount() == 1)
        ShowEnts(*link, EntSet(selection[0].handle), ShowMode::Hide);
}

// Mode 0 takes back the highlighting or hiding and draws nothing. Mode 1 on a single group redraws
// the object as it stands, without calling `adjust`; otherwise each group that loads gets the edit
// on top of its own values. The new drawings end up in `bars.maker`.
void VyShopRect::ApplyToGroups(int mode, UcArrayTemplate<UcEntId>* handles, const GroupEditAdjust& adjust)
{
    if (selection.IsEmpty() || lineGroups.empty())
        return;
    const bool single = selection.GetCount() == 1;
    if (single && mode <= 1) {
        if (mode == 1) {
            if (handles)
                handles->Add(selection[0].firstRelated);
            Redraw(1, false);
        } else if (link) {
            ShowEnts(*link, EntSet(selection[0].handle), ShowMode::Show);
        }
        return;
    }
    if (mode == 0) {
        if (link)
            HighlightEnts(*link, EntSet(selection.GetHandles()), HighlightMode::Off);
        return;
    }

    bars.DeleteAll();
    bars.maker.Clear();
    // Loading a group overwrites the object, so the edited values and the tag group are saved
    // before the loop.
    const VyShopData edit = *this;
    const int keptTagGroup = tagGroup;
    QoEntMake collected(&bars.maker);
    for (std::size_t i = 0; i < lineGroups.size(); ++i) {
        UcEnt& tag = selection[static_cast<int>(i)];
        VyShopLineData& group = *lineGroups[i];
        if (handles)
            handles->Add(tag.firstRelated);
        if (!LoadGroup(&tag, &group))
            continue;
        // Taken between loading and editing: the steps below compare against it to find what
        // really changed for this group.
        const VyShopData own = *this;
        // `adjust` works on a fresh copy, so what it changes for one group does not carry over to
        // the next.
        VyShopData groupEdit = edit;
        if (adjust)
            adjust(groupEdit, own);
        ApplyEdits(groupEdit);
        RecomputeEditedLengths(own, groupEdit);
        tagGroup = keptTagGroup;
        const bool reversed = NormalizeDirection(true);
        presetIndex = own.presetIndex;
        DrawGroupAgain(group, own, reversed);
        collected.Append(bars.maker);
        // The maker has to hold one group at a time, because `DrawGroupAgain` puts the old tag
        // layout back on everything in it.
        bars.maker.Clear();
    }
    bars.maker.Append(collected);
}

// End lengths are worked out again only when something they depend on changed, so an unrelated
// edit leaves the group's own lengths alone. An own bar without a grade or diameter gives nothing
// to compare and counts as unchanged.
void VyShopRect::RecomputeEditedLengths(const VyShopData& own, const VyShopData& edit)
{
    const bool barChanged = own.barSize.grade >= 0 && own.barSize.diameter > 0 && !(barSize == own.barSize);
    const bool fckChanged = own.fck != kShopValueDiffers && fck != own.fck;
    const bool faceChanged = IsTopBarKind() && topFaceTopBar != 0 && Differs(edit.GetFace(), own.GetFace());
    // The top bar switch matters only for a group that already lies on the top face.
    const bool topBarChanged = IsTopBarKind() && Differs(edit.topFaceTopBar, own.topFaceTopBar) &&
                               own.GetFace() == static_cast<int>(kShopTopFace);
    if (barChanged || fckChanged || faceChanged || topBarChanged)
        UpdateEndLengths(false, &edit);
}

void VyShopRect::DrawGroupAgain(VyShopLineData& group, const VyShopData& own, bool reversed)
{
    TagInfo layout(LayoutOption::Full, tagShape == own.tagShape);
    if (tagPos == own.tagPos) {
        UcEntList old;
        static_cast<UcEntPtrArray&>(old) = group.ents;
        layout.ReadFromEntities(old, 0);
    }
    Draw(1);
    if (fullDrawing == -1)
        DrawVirtualLines();
    // A changed arrow mode makes the old anchors useless, but the rest of the layout can still be
    // put back.
    if (arrowMode != own.arrowMode) {
        layout.anchorPoints.RemoveAll();
        layout.anchorGroups.RemoveAll();
        layout.anchorEnts.RemoveAll();
    }
    // The old layout fits only a drawing with the same direction, tag position and scale; in other
    // cases the tags stay where `Draw` put them.
    if (!reversed && tagPos == own.tagPos && drawScale == own.drawScale && layout.IsValid() &&
        !bars.maker.IsEmpty())
        layout.RestoreLayout(bars.maker, GetTagTextAngle(bars.maker));
}

// Unlike `LoadGroup`, this takes the bar from the marker's record and does not consult the tag. On
// failure `out` is unchanged.
bool VyShopRect::RebuildGroup(const UcEntList& group, UcEntList& out)
{
    UcEntPtrArray ents = group;
    VyShopLineData data;
    if (ReadShopBarPath(ents, data, false) != TagGroup::Area || !data.marker)
        return false;
    double rightWidth = 0;
    double leftWidth = 0;
    if (data.points1.GetCount() < 2 || !ReadFromEntity(data.marker, &rightWidth, &leftWidth))
        return false;
    axisStart = data.points1[0];
    axisEnd = data.points1[1];
    SetSidesFromAxis(*this, rightWidth, leftWidth);

    // The marker line is the region's own axis, as `LoadGroup` reads it: moving its ends by the covers or
    // projections would widen the region at every rebuild.
    TagInfo layout(LayoutOption::Full, false);
    UcEntList old = group;
    layout.ReadFromEntities(old, 2);
    Draw(1);
    if (layout.IsValid() && !bars.maker.IsEmpty())
        layout.RestoreLayout(bars.maker, 0);
    out.Append(bars.maker);
    return true;
}

bool RedrawAreaGroups(UcCadLink& link, UcEntList& out, UcEntPtrArray& picked, int tagShape,
                      UcArrayTemplate<UcEntId>* handles)
{
    VyShopRect area;
    area.link = &link;
    if (!area.TakeSelection(picked, true))
        return false;
    // Set after `TakeSelection`, since loading a group sets `tagShape` from its entities and would
    // overwrite an earlier value.
    area.tagShape = tagShape;
    area.tagKind2 = tagShape;
    area.ApplyToGroups(1, handles);
    out.Append(area.bars.maker);
    return true;
}

} // namespace kestrane
