/*
 * Draws the shape of one bar into a maker as a group led by a short marker line, and derives
 * picture sizes from the environment's ratios. The catalogue shape is looked up first, then come
 * the marker, the shape's entities at a reduced scale, any coupler marks and, for the hanging U of
 * a group tag, the turning over. The marker has to be added first, because the later steps count
 * from its index.
 */
#include "tags/tag_shapes.h"

#include "cadlink/ent_make.h"
#include "drafting/coupler_marks.h"
#include "drafting/shape_entities.h"
#include "geometry/rounding.h"
#include "records/ent_transform.h"
#include "rebar/bar_context.h"
#include "rebar/shape_catalogue.h"
#include "rebar/shape_codes.h"
#include "settings/drawing/drawing_environment.h"
#include "tags/rebar_tag.h"
#include "tags/tag_xdata.h"

namespace kestrane {

namespace {

constexpr double kSizeBase = 50;
/// "G2001", the U whose legs hang from its bottom line.
constexpr int kHangingUShape = 32001;
constexpr int kHangingUTexts = 3;

bool IsPolyline(const UcEnt& ent)
{
    return ent.kind == EntKind::Polyline || ent.kind == EntKind::LwPolyline;
}

/// In a group tag the hanging U is turned over about its bottom line, with its middle label left where the
/// catalogue put it. `first` is the first entity of the shape after its marker.
void TurnOverHangingU(QoEntMake& maker, int first)
{
    std::vector<int> polylines;
    std::vector<int> texts;
    for (int i = first; i < maker.GetCount(); ++i) {
        if (IsPolyline(maker[i]))
            polylines.push_back(i);
        else if (maker[i].kind == EntKind::Text)
            texts.push_back(i);
    }
    // Any other make-up leaves the shape as drawn, since the label to keep is picked as the second
    // of exactly three texts.
    if (polylines.size() != 1 || std::ssize(texts) != kHangingUTexts)
        return;
    const PointList& outline = maker[polylines.front()].points;
    if (outline.GetCount() <= 3)
        return;
    const UcPoint a = outline[1];
    const UcPoint b = outline[2];
    // The middle label is mirrored here and again in the loop; two mirrorings about the same line
    // cancel out, so it ends where it began.
    MirrorEnt(maker[texts[1]], a, b);
    for (int i = first; i < maker.GetCount(); ++i)
        MirrorEnt(maker[i], a, b);
}

} // namespace

TagShapeSettings TagShapeSettings::FromEnvironment()
{
    const TagSizes sizes = InitTagSizes();
    return {sizes.textSize, sizes.percent, sizes.pictureSize};
}

double TagShapeSettings::GetPictureSize(double scale) const
{
    // At scale 100, `t` is 70 and the factor 1.4, so a count of 2 and a size of 10 give 28 before
    // rounding.
    const double t = scale * kTagShapeScaleFactor;
    return RoundToInt(count * size * (t / kSizeBase), 0.05);
}

bool IsStraightBar(const UcRebar& bar)
{
    return bar.segments.GetCount() <= 1;
}

std::optional<int> DrawBarShapeAt(QoEntMake& maker, UcRebar bar, const UcPoint& point, double size, int shapeId,
                                  TagShapeUse use)
{
    const XShapeCodeDB& catalogue = GetShapeCatalogue();
    catalogue.FitShapeToBar(bar);
    const XShapeCode* shape = catalogue.FindByCode(bar.shapeCode);
    if (!shape)
        shape = catalogue.FindPicturedShape(bar.shapeCode);
    // Nothing has been added to the maker yet, so a bar without a catalogue shape leaves it
    // unchanged.
    if (!shape)
        return std::nullopt;
    const int first = maker.GetCount();
    AddMarkerLine(maker, point);
    // The reduced scale holds for the shape's own entities only; it is put back before the coupler
    // marks are added.
    const double kept = maker.scale;
    maker.scale = kept * kTagShapeScaleFactor;
    const TagShapeSettings settings = TagShapeSettings::FromEnvironment();
    AddShapeEntities(*shape, maker, point, std::abs(size), settings.textValue, bar, false);
    maker.scale = kept;
    if (IsShapeFamilyC(bar.shapeCode))
        if (const std::optional<CouplerMarkMode> mode = CouplerMarkModeOf(bar.head))
            AddCouplerMarks(maker, first + 1, *mode);
    if (use == TagShapeUse::Group && bar.shapeCode == kHangingUShape)
        TurnOverHangingU(maker, first + 1);
    SetShapeMarkerId(maker[first], shapeId);
    maker.AddGroup(first);
    return first;
}

} // namespace kestrane
