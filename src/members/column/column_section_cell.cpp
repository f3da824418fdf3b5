#include "members/column/column_section_cell.h"

#include "base/number_format.h"
#include "cadlink/ent_make.h"
#include "geometry/angles.h"
#include "geometry/plane.h"
#include "geometry/point_list.h"
#include "geometry/rounding.h"
#include "schedule/column_pictures.h"
#include "schedule/column_section.h"

#include <algorithm>

namespace kestrane {

namespace {

/// The text of the sections stands this much larger than the sheet's.
constexpr double kTextScaleShare = 1.25;
constexpr double kGrowthStep = 0.1;
/// A section leaves at most this share of its cell free.
constexpr double kFreeShare = 0.25;
constexpr double kMarginTexts = 6;
/// The bar size of a section on a sheet.
constexpr double kSheetBarSize = 40;
/// Beyond the dimension line, in scale units: the line itself and its text.
constexpr double kDimensionBand = 1 + 4.5;

/// The section moved to `at`, scaled about it and turned upright when it is wider than deep.
struct SectionPlace {
    UcPoint at;
    double factor = 1;
    double rotation = 0;

    PointList operator()(PointList points) const
    {
        for (UcPoint& p : points) {
            UcPoint placed = RotatePoint({at.x + p.x * factor, at.y + p.y * factor, 0}, at, rotation);
            placed.z = p.z;
            p = placed;
        }
        return points;
    }
};

SectionPlace PlaceSection(const MbColumnType& type, const UcPoint& at, double factor)
{
    return {at, factor, !type.IsPolygon() && type.IsWide() ? kHalfPi : 0};
}

PointList GetOutline(const MbColumnType& type, ColumnPart part)
{
    return ColumnSection(type, kSheetBarSize).GetSectionPoints(part);
}

QString LengthText(double length)
{
    return FormatDouble(RoundToInt(length));
}

/// A polygon has its straight edges measured; a box its height on the left, a box and a circle the width on
/// top. The texts give the unscaled lengths.
void AddSectionDimensions(QoEntMake& maker, const MbColumnType& type, const PointList& outline, double offset,
                          double factor)
{
    if (type.IsPolygon()) {
        for (int i = 0; i + 1 < outline.GetCount(); ++i) {
            if (outline[i].z != 0)
                continue;
            const UcPoint p(outline[i].x, outline[i].y, 0);
            const UcPoint q(outline[i + 1].x, outline[i + 1].y, 0);
            // Outwards: to the right of a counter-clockwise outline.
            const UcPoint line = GetPolarPoint(GetMidPoint(p, q), GetAngle(p, q) - kHalfPi, offset);
            maker.AddDimension(p, q, line, LengthText(GetDistance(p, q) / factor));
        }
        return;
    }
    const Extents box = GetExtents(outline);
    const UcPoint upperLeft(box.min.x, box.max.y, 0);
    if (type.IsBox())
        maker.AddDimension(box.min, upperLeft, {box.min.x - offset, box.min.y, 0},
                           LengthText(box.Height() / factor));
    maker.AddDimension(upperLeft, {box.max.x, box.max.y, 0}, {box.min.x, box.max.y + offset, 0},
                       LengthText(box.Width() / factor));
}

} // namespace

Extents MeasureSection(const QoEntMake& maker, const MbColumnType& type, const UcPoint& at, int dimOffset,
                       double factor)
{
    const Extents box = GetExtents(PlaceSection(type, at, factor)(GetOutline(type, ColumnPart::Outline)));
    const double band = (dimOffset + kDimensionBand) * maker.scale;
    return {{box.min.x - band, box.min.y, 0}, {box.max.x, box.max.y + band, 0}};
}

void DrawSection(QoEntMake& maker, const StdSettingsDB& settings, const MbColumnType& type, const UcPoint& at,
                 int dimOffset, double factor)
{
    const SectionPlace place = PlaceSection(type, at, factor);
    PointList outline = place(GetOutline(type, ColumnPart::Outline));
    maker.SetLayer(EntClass::Structure);
    PointList plain = outline;
    const BulgeList bulges = SplitBulgesFromZ(plain);
    maker.AddPolylineBulge(plain, bulges, true);
    maker.SetLayer(EntClass::DimensionLine, 0, 0);
    AddSectionDimensions(maker, type, outline, dimOffset * maker.scale, factor);
    maker.SetLayer(EntClass::Rebar);
    PointList hoop = place(GetOutline(type, ColumnPart::HoopLine));
    const BulgeList hoopBulges = SplitBulgesFromZ(hoop);
    maker.AddPolylineBulge(hoop, hoopBulges, true);
    DrawColumnSection(maker, type, settings, {at, place.rotation, kSheetBarSize, factor, true});
}

double FitSectionInCell(QoEntMake& maker, const StdSettingsDB& settings, const SectionCell& cell,
                        const MbColumnType& type, double previousFactor)
{
    QoEntMake measurer(&maker);
    measurer.SetScaleValue(kTextScaleShare * maker.scale);
    const double margin = kMarginTexts * measurer.scale;
    const double width = cell.Width();
    const double height = cell.Height();
    double factor = 1;
    Extents box = MeasureSection(measurer, type, {}, kSheetDimensionOffset, factor);
    for (double grownFrom = -1;;) {
        const double w = box.Width();
        const double h = box.Height();
        if (width - w < 0 || height - h < 0) {
            factor = std::min(height / (h + margin), width / (w + margin));
            box = MeasureSection(measurer, type, {}, kSheetDimensionOffset, factor);
            break;
        }
        if (width - w <= width * kFreeShare || height - h <= height * kFreeShare) {
            if (previousFactor != 0 && previousFactor <= factor) {
                factor = previousFactor;
                box = MeasureSection(measurer, type, {}, kSheetDimensionOffset, factor);
            }
            break;
        }
        // A section of no size would grow for ever.
        if (w + h <= grownFrom)
            break;
        grownFrom = w + h;
        factor += kGrowthStep;
        box = MeasureSection(measurer, type, {}, kSheetDimensionOffset, factor);
    }
    const double w = box.Width();
    const double h = box.Height();
    UcPoint at{cell.left, cell.bottom, 0};
    at.y += (height - h) / 2 + (type.IsPolygon() ? h / 2 : -box.min.y);
    at.x += (width - w) / 2 + (type.IsPolygon() ? w / 2 : -box.min.x);
    // Drawn at the text scale it was measured at, so that it stands where it was centred.
    const double sheetScale = maker.scale;
    maker.SetScaleValue(measurer.scale);
    const int first = maker.GetCount();
    DrawSection(maker, settings, type, at, kSheetDimensionOffset, factor);
    maker.SetScaleValue(sheetScale);
    // The measure keeps room for labels that the drawn dimensions need not take, so the middle is that of
    // what was drawn.
    const Extents drawn = maker.GetExtents(first);
    const UcPoint shift{(cell.left + cell.right - drawn.min.x - drawn.max.x) / 2,
                        (cell.top + cell.bottom - drawn.min.y - drawn.max.y) / 2, 0};
    for (int i = first; i < maker.GetCount(); ++i)
        maker[i].Move(shift);
    return factor;
}

} // namespace kestrane
