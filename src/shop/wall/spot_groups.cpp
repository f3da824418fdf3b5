// Drawn spot-bar groups: found by their tag-group code, read back from their marker line, record and tags,
// and drawn again with an edit.
#include "shop/wall/vy_shop_spot.h"

#include "shop/wall/shop_group_selection.h"

#include "tags/rebar_tag.h"

namespace kestrane {

namespace {

/// The first path of a group, by the kind its marker names.
bool ReadFirstFace(const TagRecord& group, UcCurve& face)
{
    const PointList& points = group.points1;
    if (points.GetCount() < 2)
        return false;
    switch (group.pathKind) {
    case ShopPathKind::Line:
        face = UcCurve(points[0], points[1]);
        face.start.z = face.end.z = 0;
        return true;
    case ShopPathKind::Arc:
        // The first point's z is handed on as the arc's third argument, so both ends are rebuilt
        // from x and y alone.
        face.SetArc(UcPoint(points[0].x, points[0].y), UcPoint(points.GetLast().x, points.GetLast().y),
                    points[0].z);
        return true;
    case ShopPathKind::Polyline:
        face = UcCurve();
        face.SetVertices(points);
        return true;
    case ShopPathKind::None:
        break;
    }
    return false;
}

} // namespace

// Collects the group's inserts in their order and sets tagShape on the way, even when there are no
// inserts. The pointers point into `group.ents`, so they hold only while the group lives
// unchanged.
std::vector<const UcEnt*> VyShopSpot::ReadGroupTags(const TagRecord& group)
{
    std::vector<const UcEnt*> tags;
    bool shapeMarker = false;
    for (const UcEnt& ent : group.ents) {
        if (ent.kind == EntKind::Circle)
            continue;
        if (ent.kind == EntKind::Insert)
            tags.push_back(&ent);
        else if (IsShapeMarker(ent))
            shapeMarker = true;
    }
    tagShape = shapeMarker ? 2 : 0;
    return tags;
}

// Takes the record from the marker first, then lets the tags overrule its bars. On false the
// object may already have been changed by ReadFromEntity; face1 is assigned only after the last
// check that can fail.
bool VyShopSpot::ReadFromGroup(const UcEnt* marker, TagRecord* group)
{
    if (!marker || !group || !group->marker)
        return false;
    UcCurve path;
    if (!ReadFirstFace(*group, path) || !ReadFromEntity(*group->marker))
        return false;
    // A polyline marker with exactly as many points as there are bars is refused, e.g. 12 points
    // with a barCount of 12.
    if (group->pathKind == ShopPathKind::Polyline && group->points1.GetCount() == barCount)
        return false;
    face1 = path;

    const std::vector<const UcEnt*> tags = ReadGroupTags(*group);

    // The tags, as the drawing shows them, say what the bars are.
    const bool recordAltOn = IsAltBarOn();
    // When the first tag does not share the marker's firstRelated, the tags are ignored and the
    // group still counts as read, with the bars of its record.
    if (tags.empty() || tags.front()->firstRelated != group->marker->firstRelated)
        return true;
    UcSRebarTag first;
    if (!first.ReadXData(*tags.front()))
        return true;
    mark = first.bar.memberName;
    bar = UcBarSize(first.bar.barSize.grade, first.bar.barSize.diameter);
    // Until a second tag supplies it, the alternate bar is the main one with its diameter negated,
    // e.g. 13 gives -13.
    altBar = UcBarSize(bar.grade, -bar.diameter);
    if (tags.size() == 1)
        SetAltBarOn(false);
    tagVersion = first.headVersion;
    // Uses the state saved before SetAltBarOn(false) could change it. A second tag counts only if
    // the record had alternate bars on.
    if (recordAltOn && tags.size() == 2) {
        UcSRebarTag second;
        if (second.ReadXData(*tags[1])) {
            altBar = UcBarSize(second.bar.barSize.grade, second.bar.barSize.diameter);
            SetAltBarOn(true);
        }
    }
    return true;
}

bool VyShopSpot::ReadSelection(UcCadLink& link, UcEntList& picked)
{
    return ReadGroupSelection(*this, link, picked, TagGroup::Spot, false);
}

void VyShopSpot::HideSelectedGroup(UcCadLink& link)
{
    kestrane::HideSelectedGroup(*this, link);
}

void VyShopSpot::RegenerateSelection(UcCadLink& link, int mode, UcArrayTemplate<UcEntId>* handles)
{
    RegenerateGroupSelection(*this, link, static_cast<RegenerateMode>(mode), handles);
}

bool ChangeSpotTagShape(UcCadLink& link, UcEntList& out, UcEntList& picked, bool on,
                        UcArrayTemplate<UcEntId>* handles)
{
    VyShopSpot spot;
    if (!spot.ReadSelection(link, picked))
        return false;
    // Set after the selection is read, because reading a group's tags overwrites tagShape.
    spot.tagShape = on ? 2 : 0;
    spot.RegenerateSelection(link, static_cast<int>(RegenerateMode::Redraw), handles);
    out.Append(spot.maker);
    return true;
}

bool ChangeSpotShapeType(UcCadLink& link, UcEntList& out, UcEntList& picked, int type,
                         UcArrayTemplate<UcEntId>* handles)
{
    VyShopSpot spot;
    if (!spot.ReadSelection(link, picked))
        return false;
    // Main and alternate bars take the same type, so both layers are redrawn alike.
    spot.shape.type = type;
    spot.altShape.type = type;
    spot.RegenerateSelection(link, static_cast<int>(RegenerateMode::RedrawEach), handles);
    out.Append(spot.maker);
    return true;
}

} // namespace kestrane
