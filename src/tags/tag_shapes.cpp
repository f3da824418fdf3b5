#include "tags/tag_shapes.h"

#include "cadlink/ent_make.h"
#include "drafting/shape_entities.h"
#include "geometry/rounding.h"
#include "rebar/bar_context.h"
#include "rebar/shape_catalogue.h"
#include "settings/drawing/drawing_environment.h"
#include "tags/rebar_tag.h"
#include "tags/tag_xdata.h"

namespace kestrane {

namespace {

constexpr double kSizeBase = 50;

} // namespace

TagShapeSettings TagShapeSettings::FromEnvironment()
{
    const TagSizes sizes = InitTagSizes();
    return {sizes.textSize, sizes.percent, sizes.pictureSize};
}

double TagShapeSettings::GetPictureSize(double scale) const
{
    const double t = scale * kTagShapeScaleFactor;
    return RoundToInt(count * size * (t / kSizeBase), 0.05);
}

bool IsStraightBar(const UcRebar& bar)
{
    return bar.segments.GetCount() <= 1;
}

std::optional<int> DrawBarShapeAt(QoEntMake& maker, UcRebar bar, const UcPoint& point, double size, int shapeId)
{
    const XShapeCodeDB& catalogue = GetShapeCatalogue();
    catalogue.FitShapeToBar(bar);
    const XShapeCode* shape = catalogue.FindByCode(bar.shapeCode);
    if (!shape)
        shape = catalogue.FindPicturedShape(bar.shapeCode);
    if (!shape)
        return std::nullopt;
    const int first = maker.GetCount();
    AddMarkerLine(maker, point);
    const double kept = maker.scale;
    maker.scale = kept * kTagShapeScaleFactor;
    const TagShapeSettings settings = TagShapeSettings::FromEnvironment();
    AddShapeEntities(*shape, maker, point, std::abs(size), settings.textValue, bar, false);
    maker.scale = kept;
    SetShapeMarkerId(maker[first], shapeId);
    maker.AddGroup(first);
    return first;
}

} // namespace kestrane
