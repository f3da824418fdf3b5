#include "members/column/column_section_cell.h"

#include "cadlink/ent_make.h"
#include "drafting/sections/column_section_drawing.h"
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

} // namespace

Extents MeasureSection(const QoEntMake& maker, const MbColumnType& type, const UcPoint& at, int dimOffset,
                       double factor)
{
    const LineSegment labels = MeasureColumnSectionLabels(maker, type, at, dimOffset, factor);
    return {labels.start, labels.end};
}

void DrawSection(QoEntMake& maker, const StdSettingsDB& settings, const MbColumnType& type, const UcPoint& at,
                 int dimOffset, double factor)
{
    DrawColumnSectionWithDimensions(maker, settings, type, at, dimOffset, factor);
}

double FitSectionInCell(QoEntMake& maker, const StdSettingsDB& settings, const SectionCell& cell,
                        const MbColumnType& type, double previousFactor)
{
    QoEntMake measurer(&maker);
    measurer.SetScaleValue(kTextScaleShare * maker.scale);
    const double margin = kMarginTexts * measurer.GetTextHeight();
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
