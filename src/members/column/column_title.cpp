// The title under a column rebar sheet.

#include "members/column/rb_column.h"

#include "cadlink/ent_make.h"
#include "settings/drawing/sheets.h"

namespace kestrane {

namespace {

/// In paper millimetres, times the scale and the paper size factor.
constexpr double kTitleLine = 100;
// Also shifts the line to the right, so that circle and line together are centred.
constexpr double kCircleRadius = 6.5;
constexpr double kTextShiftX = 6.25;
constexpr double kTextShiftY = 2.5;
constexpr double kTextHeight = 5;
constexpr int kBottomLeft = 1;
constexpr int kMiddleCentre = 5;

/// The paper's share of an A1 sheet.
double GetPaperFactor(PaperSize paper)
{
    const double a1 = GetPaperDimensions(PaperSize::A1).width;
    const double width = GetPaperDimensions(paper).width;
    return a1 > 0 && width > 0 ? width / a1 : 1;
}

} // namespace

// Draws a numbered circle, a line running from it and the title text above the line. The answered
// box covers circle and line but does not measure the text; with measureOnly nothing is added to
// the maker.
Extents RbColumn::DrawTitle(QoEntMake& maker, const UcPoint& centre, int number, int places,
                            bool measureOnly) const
{
    const double pf = GetPaperFactor(maker.paper);
    const double k = maker.scale * pf;
    // In paper millimetres from the centre, the line runs from -43.5 to 56.5 and the circle from
    // -56.5 to -43.5, so the whole is 113 wide and symmetrical.
    const UcPoint lineStart{centre.x - kTitleLine / 2 * k + kCircleRadius * k, centre.y, 0};
    const UcPoint lineEnd{lineStart.x + kTitleLine * k, centre.y, 0};
    const UcPoint circle{lineStart.x - kCircleRadius * k, centre.y, 0};
    Extents box{{circle.x - kCircleRadius * k, circle.y - kCircleRadius * k, 0},
                {lineEnd.x, lineEnd.y + kCircleRadius * k, 0}};
    if (measureOnly)
        return box;
    maker.SetLayer(EntClass::DimensionLine);
    maker.AddLine(lineStart, lineEnd);
    maker.AddCircle(circle, kCircleRadius * k);
    // Text heights take only the paper factor, while positions and radius take the scale as well.
    maker.AddText(QString::number(number), circle, kTextHeight * pf, kMiddleCentre);
    maker.SetLayer(EntClass::DimensionText);
    const UcPoint textAt{lineStart.x + kTextShiftX * maker.scale * pf * pf,
                         lineStart.y + kTextShiftY * maker.scale * pf * pf, 0};
    maker.AddText(QStringLiteral("%1 기둥철근 배근도 (%2개소)").arg(GetTypeMark()).arg(places), textAt,
                  kTextHeight * pf, kBottomLeft);
    return box;
}

} // namespace kestrane
