/*
 * Draws a column's section at a given point and scale: outline, dimensions, hoop line and then the
 * section's remaining content through DrawColumnSection. A single Placement maps the outline and
 * the hoop line, and its rotation is passed on to DrawColumnSection, so that the parts coincide.
 * Points carry the bulge of the edge that follows them in z until it is split off for the
 * polyline.
 */
#include "drafting/sections/column_section_drawing.h"

#include "base/number_format.h"
#include "cadlink/ent_make.h"
#include "geometry/angles.h"
#include "geometry/arcs.h"
#include "geometry/extents.h"
#include "geometry/rounding.h"
#include "platform/strings.h"
#include "schedule/column_pictures.h"
#include "schedule/column_section.h"

namespace kestrane {
namespace {

/// The bar size of the section in schedule tables.
constexpr double kTableBarSize = 40;
/// A polygon's dimensions stand this many text heights out; a box's and a circle's by the given factor.
constexpr double kPolygonDimensionFactor = 3;

// Scales a section point, moves it to the insertion point and turns it about that point. With
// insert (100, 0), scale 2 and a quarter turn, (10, 0) becomes (120, 0) and then (100, 20).
struct Placement {
    UcPoint insert;
    double rotation = 0;
    double scale = 1;

    UcPoint operator()(const UcPoint& p) const
    {
        const UcPoint scaled(insert.x + p.x * scale, insert.y + p.y * scale, 0);
        UcPoint placed = RotatePoint(scaled, insert, rotation);
        // z is a bulge, not a height; uniform scaling and turning leave it as it is.
        placed.z = p.z;
        return placed;
    }
    PointList operator()(PointList points) const
    {
        for (UcPoint& p : points)
            p = (*this)(p);
        return points;
    }
};

// Wide columns are turned by a quarter.
Placement PlaceSection(const MbColumnType& type, const UcPoint& insert, double scale)
{
    return {insert, type.IsWide() ? kHalfPi : 0, scale};
}

double DimensionOffset(const MbColumnType& type, double factor, double textHeight)
{
    return (type.IsPolygon() ? kPolygonDimensionFactor : factor) * textHeight;
}

QString LengthText(double length)
{
    return FormatDouble(RoundToInt(length));
}

// Takes the outline as placed and divides the lengths by the scale, so the texts give the
// section's own size: an edge drawn 300 long at scale 0.5 reads 600.
void DrawDimensions(QoEntMake& maker, const MbColumnType& type, const PointList& outline, const Extents& box,
                    double offset, double scale)
{
    maker.SetLayer(EntClass::DimensionLine);
    if (type.IsPolygon()) {
        for (int i = 0; i + 1 < outline.GetCount(); ++i) {
            // The ends are rebuilt with z = 0 so that the bulge does not enter the distance or the
            // dimension's points.
            const UcPoint p(outline[i].x, outline[i].y, 0);
            const UcPoint q(outline[i + 1].x, outline[i + 1].y, 0);
            const double bulge = outline[i].z;
            const double length = (bulge != 0 ? GetSegmentLength(p, q, bulge) : GetDistance(p, q)) / scale;
            // Outwards: to the right of a counter-clockwise outline.
            const UcPoint line = GetPolarPoint(GetMidPoint(p, q), GetAngle(p, q) - kHalfPi, offset);
            maker.AddDimension(p, q, line, LengthText(length));
        }
        return;
    }
    const UcPoint upperLeft(box.min.x, box.max.y, 0);
    // A box gets its height on the left and its width on top; a circle gets the one on top alone.
    // The extents are those after turning, so the numbers fit the section as it is drawn.
    if (type.IsBox()) {
        maker.AddDimension(box.min, upperLeft, {box.min.x - offset, box.min.y, 0},
                           LengthText((box.max.y - box.min.y) / scale));
    }
    maker.AddDimension(upperLeft, {box.max.x, box.max.y, 0}, {box.min.x, box.max.y + offset, 0},
                       LengthText((box.max.x - box.min.x) / scale));
}

} // namespace

void DrawColumnSectionWithDimensions(QoEntMake& maker, const StdSettingsDB& settings, const MbColumnType& type,
                                     const UcPoint& insert, double dimensionFactor, double scale)
{
    const Placement place = PlaceSection(type, insert, scale);
    const ColumnSection section(type, kTableBarSize);
    PointList outline = place(section.GetSectionPoints(ColumnPart::Outline));
    const Extents box = GetExtents(outline);
    maker.SetLayer(EntClass::Structure);
    // The bulges are split from a copy, because DrawDimensions still reads them from the z of
    // `outline`.
    PointList plain = outline;
    const BulgeList bulges = SplitBulgesFromZ(plain);
    maker.AddPolylineBulge(plain, bulges, true);
    DrawDimensions(maker, type, outline, box, DimensionOffset(type, dimensionFactor, maker.GetTextHeight()), scale);
    // Set after the dimensions, which switch the maker to their own layer.
    maker.SetLayer(EntClass::Rebar);
    PointList hoop = place(section.GetSectionPoints(ColumnPart::HoopLine));
    const BulgeList hoopBulges = SplitBulgesFromZ(hoop);
    maker.AddPolylineBulge(hoop, hoopBulges, true);
    DrawColumnSection(maker, type, settings, {insert, place.rotation, kTableBarSize, scale, true});
}

} // namespace kestrane
