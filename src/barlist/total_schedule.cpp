// The TOTAL schedule: the sizes of several drawn schedules added up in one table.
#include "barlist/schedule_table_maker.h"

#include "base/number_format.h"
#include "cadlink/cad_link.h"
#include "cadlink/drag_input.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "platform/strings.h"
#include "rebar/bar_context.h"
#include "rebar/shape_catalogue.h"
#include "records/link_modes.h"

#include <cmath>

namespace kestrane {
namespace {

constexpr int kFrameColor = 6;
constexpr int kTotalLineColor = 12;
constexpr int kTotalTextColor = 2;
const QString kTotalTitle = u"TOTAL 집계표"_s;
constexpr int kUpperLeft = 7;
// Provisional: it only sizes the box shown during the drag, and the final scale replaces it.
constexpr double kTotalScale = 100;

} // namespace

// Draws in two passes: first temporary outlines around the source tables while the user picks a
// place, then the total table itself. Nothing of the table is sent until the last call, which
// passes on the collected entities together. False means that the link failed, the user cancelled
// or drawing failed.
bool ScheduleTableMaker::DrawTotalTable()
{
    UcCadLink& link = GetCadLink();
    if (!link.CheckLink())
        return false;
    SendDrawingEnv(link);

    // The source tables, outlined while the user places the total.
    UcEntList frames;
    frames.current.layer = kTemporaryLayer;
    // Corners are stored in pairs, two per source table; the bound ignores an unpaired last one.
    for (std::size_t i = 0; i + 1 < list_->frameCorners.size(); i += 2)
        frames.AddRectangle(list_->frameCorners[i], list_->frameCorners[i + 1], kFrameColor);
    // The marker remembers where the outlines begin, so they can be erased later. Without outlines
    // there is no marker and nothing to erase.
    const std::optional<UcEntId> framesMarker = frames.IsEmpty() ? std::nullopt : DrawEntList(link, frames);
    const auto eraseFrames = [&] {
        if (framesMarker)
            EraseEntsAfter(link, *framesMarker);
    };

    lineColor = kTotalLineColor;
    textColor = kTotalTextColor;
    titleColor = kTotalTextColor;
    SizeSummaryList summary;
    for (const UcRebar* item : list_->GetItems()) {
        const XShapeCode* shape = GetShapeCatalogue().FindByCode(item->shapeCode);
        // Each item is rounded to whole metres before it is added: two items of 12.4 m give 24,
        // not 25. A negative coupler kind counts as 0, and an unknown shape adds no ends.
        summary.Add(item->barSize, list_->GetItemWeight(*item, 1), std::round(item->GetTotalMetres()),
                    std::max(GetCouplerKind(*item), 0),
                    item->GetTotalCount() * (shape ? shape->CountEnds(0) : 0));
    }

    SetScale(kTotalScale, TableKind::Totals);
    const std::optional<BoxPlacement> placed = DragBoxDirection(
        link, tableWidth, (summary.GetCount() + 2) * rowHeight, kUpperLeft, u"\n>> Input base point."_s);
    if (!placed) {
        eraseFrames();
        return false;
    }
    // The scale dragged by the user multiplies that of the settings: 50 with a factor of 1.5 gives
    // 75.
    SetScale(list_->settings.scale * placed->scale, TableKind::Totals);
    // The outlines must go on this path as well as on cancelling, or they would stay in the
    // drawing.
    eraseFrames();
    const UcPoint base = placed->point;
    DrawTitle(base, kTotalTitle, nullptr, false);
    UcPoint upperLeft = base;
    UcPoint upperRight = base + UcPoint{tableWidth, 0, 0};
    UcPoint lowerLeft;
    UcPoint lowerRight;
    // Fills in the lower corners, from which the rows continue downwards.
    DrawHeader(upperLeft, upperRight, lowerLeft, lowerRight, 0, false);
    const double headerBottom = lowerLeft.y;
    const auto center = [&](ColumnKind kind, double y) {
        return UcPoint{base.x + (ColumnLeft(kind) + ColumnRight(kind)) / 2, y, 0};
    };

    double total = 0;
    int index = 0;
    for (const SizeSummary& record : summary.GetRecords()) {
        // Half a row below the last line drawn, so the text sits in the middle of the row about to
        // be closed.
        const double middle = lowerLeft.y - rowHeight / 2;
        AddCenteredText(QString::number(++index), center(ColumnKind::Number, middle), textHeight, textColor);
        AddCenteredText(record.size.FormatGradeAndDiameter(true), center(ColumnKind::Size, middle),
                        textHeight, textColor);
        AddCenteredText(FormatThousands(record.length), center(ColumnKind::TotalLength, middle), textHeight,
                        textColor);
        AddCenteredText(FormatThousands(record.weight), center(ColumnKind::TotalWeight, middle), textHeight,
                        textColor);
        total += record.weight;
        // Both corners move down together, which keeps the row line level and leaves them ready
        // for the next size.
        lowerLeft.y -= rowHeight;
        lowerRight.y -= rowHeight;
        AddLineIn(lowerLeft, lowerRight, lineColor);
    }
    // Remembered before the total row is added, since most column lines end here.
    const double rowsBottom = lowerLeft.y;
    const double middle = lowerLeft.y - rowHeight / 2;
    const QString standard = QString::fromUtf16(GetBarStandardName(BarContext::Current().GetStandard()));
    // Centred between the table's left edge and the right edge of the total length column, as one
    // wide cell: an edge at 90 puts the text at 45.
    AddCenteredText(u"총합계 ("_s + standard + u')',
                    {base.x + ColumnRight(ColumnKind::TotalLength) / 2, middle, 0}, textHeight, textColor);
    AddCenteredText(FormatThousands(total), center(ColumnKind::TotalWeight, middle), textHeight, textColor);
    lowerLeft.y -= rowHeight;
    lowerRight.y -= rowHeight;
    AddLineIn(lowerLeft, lowerRight, lineColor);
    AddLineIn(upperLeft, lowerLeft, lineColor);
    AddLineIn(upperRight, lowerRight, lineColor);
    double x = base.x;
    // Leaves out the last column, whose right side is the frame line drawn above.
    for (std::size_t column = 0; column + 1 < columnWidths_.size(); ++column) {
        x += columnWidths_[column];
        // Only the line after the total length runs on through the total row, where it parts the
        // label from the weight.
        const bool through = columnKinds_[column] == ColumnKind::TotalLength;
        AddLineIn({x, headerBottom, 0}, {x, through ? lowerLeft.y : rowsBottom, 0}, lineColor);
    }
    DrawStamp(lowerRight, summary);
    AddGroup(0);
    return DrawEntList(link, *this).has_value();
}

} // namespace kestrane
