// A spot-bar group drawn as a whole: its marker line and record, its layers and its tag group, the preview
// that keeps the tags where the user put them, and the drawing of the pieces between crossing groups.
#include "shop/wall/vy_shop_spot.h"

#include "cadlink/cad_link.h"
#include "cadlink/draw_requests.h"
#include "cadlink/read_requests.h"
#include "shop/area/marker_lines.h"
#include "tags/tag_layout.h"
#include "tags/tag_xdata.h"

namespace kestrane {

void VyShopSpot::MakeDrawing(bool real)
{
    const int first = maker.GetCount();
    maker.SetScale(scale);
    maker.SetLayer(EntClass::Rebar);
    const bool grouped = real && tagGroupOn;
    if (grouped) {
        if (UcEnt* circle = WriteLinePath(maker, face1, bar, MarkerPath::First))
            AttachRecord(*circle);
    }
    const int laid = LayBarsOnPath(face1, side, 0, real, 0, nullptr);
    if (IsAltBarOn()) {
        ++layerCounter;
        LayBarsOnPath(face1, side, 1, real, 0, nullptr);
    }
    layerCounter = 0;
    if (byCount == 0)
        barCount = laid;
    if (grouped && maker.GetCount() > first) {
        maker.AddGroup(first, kLastIndex, kTagApplication);
        if (UcEnt* tag = maker.FindEnt(first, EntKind::Insert, kTagApplication))
            SetTagGroupCode(*tag, TagGroup::Spot);
    }
}

bool VyShopSpot::ReadPreviousPreview(UcCadLink& link)
{
    previewEnts.Clear();
    if (markerHandle.IsNone())
        return false;
    std::optional<UcEntList> after = ReadEntsAfter(link, markerHandle, kTagApplication);
    if (!after)
        return false;
    previewEnts = std::move(*after);
    return !previewEnts.IsEmpty();
}

void VyShopSpot::Rebuild(UcCadLink& link, bool real, bool sendEnv)
{
    if (!link.CheckLink())
        return;
    if (sendEnv)
        SendDrawingEnv(link);
    maker.Clear();
    // The first preview keeps the angles of the tags only of groups read back; later ones keep the user's.
    bool keepAngles = true;
    if (markerHandle.IsNone()) {
        if (takeMarker)
            markerHandle = GetLastEnt(link).value_or(UcEntId());
        keepAngles = !groups.empty();
    }
    TagInfo layout(static_cast<LayoutOption>(tagLayoutMode), keepAngles);
    if (keepTagLayout) {
        if (ReadPreviousPreview(link))
            layout.ReadFromEntities(previewEnts, 0);
        else
            ReadLayoutOfOnlyGroup(layout);
    }
    MakeDrawing(real);
    RestoreTagLayout(layout);
    tagLayoutMode = 1;
    keepTagLayout = 1;
}

void VyShopSpot::ReadLayoutOfOnlyGroup(TagInfo& layout) const
{
    if (groups.size() != 1)
        return;
    UcEntList drawn;
    static_cast<UcEntPtrArray&>(drawn) = groups.front().ents;
    layout.ReadFromEntities(drawn, 0);
}

void VyShopSpot::RestoreTagLayout(TagInfo& layout)
{
    if (layout.IsValid() && !maker.IsEmpty())
        layout.RestoreLayout(maker, GetTagTextAngle(maker));
}

void VyShopSpot::SetPathAndDraw(const UcCurve& path, int pathSide, bool real)
{
    face1 = path;
    side = pathSide;
    MakeDrawing(real);
}

void VyShopSpot::LayOnSplitPath(const UcCurve& path, int pathSide, bool real)
{
    face1 = path;
    side = pathSide;
    UcCurveArray pieces;
    LayBarsOnPath(path, pathSide, 0, false, 0, &pieces);
    if (pieces.IsEmpty()) {
        MakeDrawing(real);
        return;
    }
    // Each piece is a group of its own, without the gaps and groups that made it.
    const int savedStartGroup = startHasGroup;
    const int savedEndGroup = endHasGroup;
    const int savedGapStart = endGapStart;
    const int savedGapEnd = endGapEnd;
    UcPolySet savedDots = std::move(crossingDots);
    UcEntPtrArray savedTags = std::move(crossingTagList);
    crossingDots.Clear();
    crossingTagList.RemoveAll();
    startHasGroup = endHasGroup = 0;
    endGapStart = endGapEnd = 0;
    for (const UcCurve& piece : pieces) {
        face1 = piece;
        MakeDrawing(real);
    }
    startHasGroup = savedStartGroup;
    endHasGroup = savedEndGroup;
    endGapStart = savedGapStart;
    endGapEnd = savedGapEnd;
    crossingDots = std::move(savedDots);
    crossingTagList = std::move(savedTags);
    face1 = path;
}

} // namespace kestrane
