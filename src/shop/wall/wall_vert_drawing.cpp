// Laying and drawing a wall's vertical bars: both faces with their layers, one tag set for both where the
// faces allow it, the single wall on its centre line, skewed ends, and curved walls spaced along their
// centre; the preview that keeps the tags where the user put them.
#include "shop/wall/vy_shop_wall_vert.h"

#include "cadlink/cad_link.h"
#include "cadlink/draw_requests.h"
#include "cadlink/read_requests.h"
#include "geometry/dbl_line.h"
#include "shop/area/marker_lines.h"
#include "tags/tag_layout.h"
#include "tags/tag_xdata.h"

#include <cmath>
#include <numbers>

namespace kestrane {
namespace {

constexpr double kBandTolerance = 1;

/// The types whose bar runs across the wall, so that one tag tells both faces.
bool IsThroughWallType(int type)
{
    return type == 6 || type == 7 || type == 10 || type == 11 || type == 14 || type == 19;
}

bool FacesOverlap(const UcCurve& a, const UcCurve& b)
{
    return a.IsPointInBand(b.start, kBandTolerance) && a.IsPointInBand(b.end, kBandTolerance) &&
           b.IsPointInBand(a.start, kBandTolerance) && b.IsPointInBand(a.end, kBandTolerance);
}

/// A gap along a face, measured along a skewed end line instead of square to the face.
double SkewedEndGap(const UcDblLine& faces, CurveEnd which, double gap)
{
    const double deviation = std::abs(std::numbers::pi / 2 - faces.GetEndCapAngle(which));
    const double cosine = std::cos(deviation);
    return cosine > 0 ? gap / cosine : gap;
}

/// Whether laying, which moves the first face by the cover to the side opposite `side`, would move it away
/// from the second face: faces handed the other way round.
bool LaysOutward(const UcCurve& first, const UcCurve& second, int side)
{
    UcCurve moved = first;
    moved.Offset(-side);
    return moved.GetMidDistanceTo(second) > first.GetMidDistanceTo(second);
}

} // namespace

void VyShopWallVert::MakeDrawing(int mode)
{
    const int first = maker.GetCount();
    maker.SetScale(scale);
    maker.SetLayer(EntClass::Rebar);
    const bool grouped = mode == 1 && tagGroupOn;
    if (grouped) {
        if (UcEnt* circle = WriteLinePath(maker, face1, bar, MarkerPath::First))
            AttachRecord(*circle);
        WriteLinePath(maker, face2, bar, MarkerPath::Second);
    }
    int tagMode = sameFaces ? sharedTag : IsThroughWallType(shape.type);
    if (!FacesOverlap(face1, face2))
        tagMode = 0;

    checkSkewedEnds = 1;
    int count1 = 0;
    int count2 = 0;
    const auto layFaces = [&](const UcCurve& first, const UcCurve& second) {
        layerCounter = 0;
        count1 = LayBarsOnPath(first, side, 0, mode, tagMode, nullptr);
        if (IsAltBarOn()) {
            layerCounter = 1;
            LayBarsOnPath(first, side, 1, mode, tagMode, nullptr);
        }
        ++layerCounter;
        tagShape = -tagShape;
        count2 = LayBarsOnPath(second, -side, sameFaces ? 0 : 2, mode, tagMode, nullptr);
        const bool secondAlt = sameFaces ? IsAltBarOn() : IsOuterAltBarOn();
        if (secondAlt) {
            ++layerCounter;
            LayBarsOnPath(second, -side, sameFaces ? 1 : 3, mode, tagMode, nullptr);
        }
        tagShape = -tagShape;
        layerCounter = 0;
    };

    // The bars stand the cover inside each face whichever way round the faces were handed: faces that laying
    // would move outward are first moved in by twice the cover.
    UcCurve laid1 = face1;
    UcCurve laid2 = face2;
    if (cover > 0 && !IsSingleWall() && LaysOutward(face1, face2, side)) {
        laid1.Offset(2.0 * side * cover);
        laid2.Offset(-2.0 * side * cover);
    }
    UcDblLine faces;
    faces.SetFaces(laid1, laid2);
    if (IsSingleWall()) {
        const UcCurve centre = faces.GetCenterCurve();
        checkSkewedEnds = 0;
        const int savedCover = cover;
        cover = 0;
        layerCounter = 0;
        count1 = LayBarsOnPath(centre, side, 0, mode, 0, nullptr);
        if (IsAltBarOn()) {
            layerCounter = 1;
            LayBarsOnPath(centre, side, 1, mode, 0, nullptr);
        }
        cover = savedCover;
        layerCounter = 0;
        count2 = count1;
    } else if (faces.IsEndSkewed()) {
        const int savedStart = endGapStart;
        const int savedEnd = endGapEnd;
        UcDblLine inner = faces;
        inner.OffsetFaces(-cover, -cover);
        inner.first.Offset(-cover);
        inner.second.Offset(cover);
        endGapStart = static_cast<int>(std::lround(SkewedEndGap(faces, CurveEnd::Start, savedStart)));
        endGapEnd = static_cast<int>(std::lround(SkewedEndGap(faces, CurveEnd::End, savedEnd)));
        layFaces(inner.first, inner.second);
        endGapStart = savedStart;
        endGapEnd = savedEnd;
    } else {
        pathCurve = UcCurve();
        if (face1.IsPolyline() || face1.IsArc()) {
            UcDblLine normal = faces;
            normal.Normalize();
            const BulgePolyline centre = normal.GetCenterPolyline();
            pathCurve.SetFromBulgePolyline(centre.points, centre.bulges);
            if (!pathCurve.IsPolyline())
                pathCurve = UcCurve::Polyline(centre.points, centre.bulges);
        }
        layFaces(laid1, laid2);
        pathCurve = UcCurve();
    }

    const bool barsExist = count1 > 0 || (byCount == 1 && !crossingDots.IsEmpty());
    if (grouped && maker.GetCount() > first && barsExist) {
        maker.AddGroup(first, kLastIndex, kTagApplication);
        if (UcEnt* tag = maker.FindEnt(first, EntKind::Insert, kTagApplication))
            SetTagGroupCode(*tag, TagGroup::WallVertical);
    }
    if (byCount != 1) {
        barCount = count1;
        outerBarCount = count2;
    }
}

void VyShopWallVert::Rebuild(UcCadLink& link, int mode, bool sendEnv)
{
    if (!link.CheckLink())
        return;
    if (sendEnv)
        SendDrawingEnv(link);
    maker.Clear();
    addedBarMaker.Clear();
    bool keepAngles = true;
    if (markerHandle.IsNone()) {
        if (takeMarker)
            markerHandle = GetLastEnt(link).value_or(UcEntId());
        keepAngles = !selectedMarkers.IsEmpty();
    }
    TagInfo layout(static_cast<LayoutOption>(tagLayoutMode), keepAngles);
    if (keepTagLayout) {
        const bool read = ReadPreviousPreview(link) && layout.ReadFromEntities(previewEnts, 0) > 0;
        if (!read && groups.size() == 1) {
            UcEntList drawn;
            static_cast<UcEntPtrArray&>(drawn) = groups.front().ents;
            layout.ReadFromEntities(drawn, 0);
        }
    }
    cadLink = &link;
    MakeDrawing(mode);
    if (layout.IsValid() && !maker.IsEmpty())
        layout.RestoreLayout(maker, GetTagTextAngle(maker));
    tagLayoutMode = 1;
    keepTagLayout = 1;
}

} // namespace kestrane
