/*
 * Lays a bar list out as drawing entities: title, header, bar rows broken into pages side by side,
 * a totals block and a stamp. SetScale comes first, because it chooses the columns and fixes the
 * widths and heights that the other methods measure with. GetExtents then estimates the box, and
 * DrawTables draws each group through DrawTable and stores its record on a solid from the first
 * header. While drawing, the page corners move down with the rows and right with the pages. The
 * links and leader lines are added afterwards, from what the drawing left behind.
 */
#include "barlist/schedule_table_maker.h"

#include "barlist/table_record_keys.h"
#include "base/rounding.h"
#include "base/number_format.h"
#include "drafting/shape_entities.h"
#include "geometry/extents.h"
#include "platform/strings.h"
#include "platform/user_folders.h"
#include "rebar/bar_context.h"
#include "rebar/shape_catalogue.h"
#include "records/ent_forms.h"
#include "settings/drawing/drawing_environment.h"

#include <QFileInfo>

#include <cmath>
#include <cstdint>

namespace kestrane {
namespace {

/// The unit of column widths, paper millimetres.
constexpr double kColumnUnit = 40;
// Text heights are paper millimetres and stay so in textHeight and titleHeight; offsets derived
// from them are multiplied by the scale where they are used.
constexpr double kCellTextHeight = 3.5;
constexpr double kTitleTextHeight = 6;
constexpr double kRowHeight = 15;
constexpr double kHeaderHeight = 12.5;
/// Between the pages and the tables, paper millimetres.
constexpr double kPageGap = 10;
constexpr double kWideMemberFactor = 1.75;
constexpr double kMarkRingFactor = 1.25;
constexpr double kHeaderTitleFactor = 1.25;
constexpr int kTotalTableLineColor = 12;
constexpr int kTotalTableTextColor = 2;
constexpr int kCouplerNoteColor = 7;
constexpr int kBadgeArcSegments = 6;

// Anchor points of a text, numbered as on a numeric keypad: 7 and 9 are the top corners, 4 the
// middle left and 3 the bottom right.
constexpr int kMiddleLeft = 4;
constexpr int kBottomRight = 3;
constexpr int kTopLeft = 7;
constexpr int kTopRight = 9;

const QString kLongBarTitle = u" [장대철근]"_s;
const QString kLogoBlock = u"LOGO"_s;

struct ColumnSpec {
    ColumnKind kind;
    double width; ///< In column units.
};

// The part after the line break is the unit, which DrawHeader splits off and sets smaller in the
// lower right corner of the cell. A title without a break has no unit.
QString ColumnTitle(ColumnKind kind, bool quantityHeader)
{
    switch (kind) {
    case ColumnKind::Number:
        return u"No."_s;
    case ColumnKind::Mark:
        return u"부호"_s;
    case ColumnKind::MemberName:
        return u"부재명"_s;
    case ColumnKind::ShapeCode:
        return u"형번"_s;
    case ColumnKind::Shape:
        return u"철근형상"_s;
    case ColumnKind::Size:
        return u"규격"_s;
    case ColumnKind::Length:
        return u"길이\n(mm)"_s;
    case ColumnKind::Count:
        return quantityHeader ? u"수량\n(EA)"_s : u"개수\n(EA)"_s;
    case ColumnKind::TotalLength:
        return u"총길이\n(M)"_s;
    case ColumnKind::TotalWeight:
        return u"총중량\n(KG)"_s;
    }
    return {};
}

// The columns of a table from left to right. DrawTotals builds its block from the places of Size,
// Length, TotalLength and TotalWeight, so a change of their order in the Bars table changes that
// block too. With no optional column and no grade beside the size, the Bars widths add up to 5
// units, or 200 paper millimetres.
std::vector<ColumnSpec> ColumnsOf(TableKind kind, const BarListSettings& settings)
{
    switch (kind) {
    case TableKind::Bars: {
        std::vector<ColumnSpec> columns{{ColumnKind::Mark, 0.6}};
        if (settings.memberNameColumn)
            columns.push_back({ColumnKind::MemberName, settings.wideMemberColumn ? kWideMemberFactor : 1.0});
        if (settings.shapeCodeColumn)
            columns.push_back({ColumnKind::ShapeCode, 0.6});
        columns.insert(columns.end(), {{ColumnKind::Shape, 1.0},
                                       {ColumnKind::Size, settings.gradeWithSize ? 1.0 : 0.6},
                                       {ColumnKind::Length, 0.6},
                                       {ColumnKind::Count, 0.6},
                                       {ColumnKind::TotalLength, 0.8},
                                       {ColumnKind::TotalWeight, 0.8}});
        return columns;
    }
    case TableKind::Short:
        return {{ColumnKind::Number, 0.35},
                {ColumnKind::Shape, 1.0},
                {ColumnKind::Size, 0.6},
                {ColumnKind::Length, 0.6},
                {ColumnKind::Count, 0.6}};
    case TableKind::Totals:
        return {{ColumnKind::Number, 0.35},
                {ColumnKind::Size, 1.0},
                {ColumnKind::TotalLength, 0.8},
                {ColumnKind::TotalWeight, 0.8}};
    }
    return {};
}

/// "2026.12.28 오후 1:7".
QString FormatStamp(const QDateTime& time)
{
    const QDate date = time.date();
    const int hour = time.time().hour();
    const QString clock = u"%1 %2:%3"_s.arg(hour < 12 ? u"오전"_s : u"오후"_s)
                              .arg(hour < 12 ? hour : hour - 12)
                              .arg(time.time().minute());
    return u"%1.%2.%3 %4"_s.arg(date.year())
        .arg(date.month(), 2, 10, QChar(u'0'))
        .arg(date.day(), 2, 10, QChar(u'0'))
        .arg(clock);
}

/// The badge of the title block: a stadium 130 wide and 80 high about the origin.
PointList MakeBadgeOutline()
{
    constexpr double kHalfStraight = 25;
    constexpr double kRadius = 40;
    PointList outline;
    // The right arc runs from -90 to 90 degrees and the left one from 90 to 270, seven points
    // each. The outline is drawn closed, so the straight top and bottom edges come from joining
    // the arc ends.
    for (int i = 0; i <= kBadgeArcSegments; ++i) {
        const double angle = -M_PI / 2 + M_PI * i / kBadgeArcSegments;
        outline.Add({kHalfStraight + kRadius * std::cos(angle), kRadius * std::sin(angle), 0});
    }
    for (int i = 0; i <= kBadgeArcSegments; ++i) {
        const double angle = M_PI / 2 + M_PI * i / kBadgeArcSegments;
        outline.Add({-kHalfStraight + kRadius * std::cos(angle), kRadius * std::sin(angle), 0});
    }
    return outline;
}

} // namespace

// Adds one bar's amounts to the record of its size, making the record when the size is new. The
// records stay sorted by grade and then diameter, which is the order in which the totals and the
// coupler lines are printed.
void SizeSummaryList::Add(const UcBarSize& size, double weight, double length, int couplerKind, int couplers)
{
    // Finds the first record that does not sort before the size. With diameters 10 and 16 of one
    // grade present, a 13 stops at the 16 and is inserted in front of it.
    auto at = std::ranges::find_if(records_, [&](const SizeSummary& record) {
        return record.size.grade > size.grade ||
               (record.size.grade == size.grade && record.size.diameter >= size.diameter);
    });
    if (at == records_.end() || !(at->size == size))
        at = records_.insert(at, SizeSummary{{size.grade, size.diameter}, 0, 0, {}});
    at->weight += weight;
    at->length += length;
    // The slots are 0 for plain couplers, 1 for welded ones and 2 for bars with one of each; the
    // clamp keeps the index inside the array.
    int& sum = at->couplers[static_cast<std::size_t>(std::clamp(couplerKind, 0, 2))];
    // Added in 64 bits, so the addition cannot overflow an int before NearestInt takes the result.
    sum = NearestInt(std::int64_t{sum} + couplers);
}

// The name of an end kind for the note in the shape cell. Kinds without a name give an empty text,
// which DrawCouplerNote leaves out; -2 is the value it puts in for a welded coupler.
QString CouplerKindName(int kind)
{
    switch (kind) {
    case 1:
        return u"일반나사"_s;
    case 2:
        return u"일반커플러"_s;
    case 3:
        return u"2배나사"_s;
    case 4:
        return u"이형나사"_s;
    case 5:
        return u"체결식"_s;
    case 6:
        return u"2x나사"_s;
    case -2:
        return u"용접용 커플러"_s;
    default:
        return {};
    }
}

// Both lists are kept as plain pointers, so they must outlive the maker. Without a list the
// column, colour and size text methods fall back to defaults, but planning and drawing tables read
// the list directly and need one.
ScheduleTableMaker::ScheduleTableMaker(UcBarList* list, UcBarList* removed)
    : list_(list), removed_(removed), gradeList_(list ? list->GetGradeList() : FillSteelGradeCodes())
{
    rowsPerPage_ = list ? list->settings.rowsPerPage : 30;
    const DrawingEnvironment& environment = GetDrawingEnvironment();
    lineColor = GetTableLineColor();
    textColor = environment.GetEntColor(EntClass::ScheduleText);
    titleColor = textColor;
}

// With the member attribute option on, the list's member kind gives the line colour; otherwise, or
// without a list, the general schedule line colour does.
int ScheduleTableMaker::GetTableLineColor() const
{
    const DrawingEnvironment& environment = GetDrawingEnvironment();
    if (list_ && environment.GetBool(DrawingOption::ScheduleMemberAttribute))
        return environment.GetMemberColor(static_cast<MemberKind>(list_->settings.colorMemberKind));
    return environment.GetEntColor(EntClass::ScheduleLine);
}

// Chooses the columns of a table kind and works out every scaled measure; returns the table width.
// At scale 100 a column of 0.6 units becomes 0.6 * 40 * 100 = 2400 wide.
double ScheduleTableMaker::SetScale(double newScale, TableKind kind)
{
    QoEntMake::SetScale(newScale);
    SetLayer(EntClass::DimensionText);
    // The three vectors run in parallel, one entry per column. They are emptied because the scale
    // may be set again on the same maker, and the columns would otherwise be added twice.
    columnKinds_.clear();
    columnWidths_.clear();
    columnTitles_.clear();
    const BarListSettings settings = list_ ? list_->settings : BarListSettings{};
    for (const ColumnSpec& column : ColumnsOf(kind, settings)) {
        columnKinds_.push_back(column.kind);
        columnWidths_.push_back(column.width * kColumnUnit * scale);
        columnTitles_.push_back(ColumnTitle(column.kind, settings.quantityHeader));
    }
    // Widths and the row and header heights hold the scale already, while these two text heights
    // do not; multiplying a row height by the scale again would be wrong.
    textHeight = kCellTextHeight;
    titleHeight = kTitleTextHeight;
    rowHeight = kRowHeight * scale;
    headerHeight = kHeaderHeight * scale;
    tableWidth = 0;
    for (const double width : columnWidths_)
        tableWidth += width;
    return tableWidth;
}

// The number of size rows in the group's totals block, found by making the same summary that the
// drawing makes.
int ScheduleTableMaker::CountSizeRecordsOf(int group) const
{
    std::vector<UcRebar*> items;
    for (const UcBarList::Bucket& bucket : list_->GetBuckets(group))
        items.insert(items.end(), bucket.begin(), bucket.end());
    return SummarizeSizes(items).GetCount();
}

// Estimates the pages of each group and the rows of the fullest page for GetExtents. DrawTable
// does not read this plan but breaks pages by its own count, so a change to the paging rule
// concerns both.
void ScheduleTableMaker::PlanPages(bool withTotals)
{
    pagesPerGroup_.assign(static_cast<std::size_t>(list_->GetGroupCount()), 0);
    fullestPage_ = 0;
    const bool split = list_->settings.longBarSplit != LongBarSplit::Off;
    for (int group = 0; group < list_->GetGroupCount(); ++group) {
        const int items = list_->CountGroupBars(group);
        const UcBarList::LongBarCount kinds = split ? list_->CountLongBars(group) : UcBarList::LongBarCount{};
        // Bars outside the long bar table, one totals row per size and one for the sum, and one
        // row for the header. For 40 bars of 3 sizes this is 40 + 4 + 1 = 45, which at 30 rows a
        // page gives 45 / 30 + 1 = 2 pages.
        const int rows = items - kinds.longBars + (withTotals ? CountSizeRecordsOf(group) + 1 : 0) + 1;
        int& pages = pagesPerGroup_[static_cast<std::size_t>(group)];
        if (rows > rowsPerPage_) {
            pages = rows / rowsPerPage_ + 1;
            fullestPage_ = rowsPerPage_;
        } else {
            pages = items > 0 ? 1 : 0;
            fullestPage_ = std::max(fullestPage_, rows);
        }
        // With both kinds present the long bars get a table of their own beside the others, hence
        // one more page.
        if (kinds.longBars > 0 && kinds.others > 0)
            ++pages;
    }
}

// The box of all pages side by side, with the origin at the top left and y going down. Needs
// SetScale first, since it measures with the table width and row heights. The return value is the
// width, or 0 when no page is planned.
double ScheduleTableMaker::GetExtents(UcPoint& origin, UcPoint& corner, bool withTotals)
{
    PlanPages(withTotals);
    int pages = 0;
    for (const int groupPages : pagesPerGroup_)
        pages += groupPages;
    origin = {0, 0, 0};
    const double gap = kPageGap * scale;
    // There is one gap fewer than there are pages: two pages span two table widths and one gap.
    // The header counts as one of the rows but has its own height, so 30 rows at scale 1 reach
    // 12.5 + 29 * 15 = 447.5 down, which is what 15 - 12.5 - 450 gives.
    corner = {pages * gap - gap + pages * tableWidth,
              rowHeight - headerHeight - std::min(fullestPage_, rowsPerPage_) * rowHeight, 0};
    return pages > 0 ? corner.x : 0;
}

// Draws the tables from left to right starting at base, either one group per grade or everything
// as group 0. Returns false at the first group whose record could not be stored; the groups after
// it are then not drawn.
bool ScheduleTableMaker::DrawTables(UcPoint base)
{
    drawnGroups_.clear();
    const bool split = list_->settings.longBarSplit != LongBarSplit::Off;
    const double gap = kPageGap * scale;
    const auto drawGroup = [&](int group, const QString* gradeText) {
        // Everything added from this index on belongs to the group; WriteRecordAndGroup uses it to
        // find the marker solid and to bind the entities together.
        const int first = GetCount();
        const UcBarList::GradeBuckets& buckets = list_->GetBuckets(group);
        // With the split on, long bars come first and the other bars follow in a second table.
        // Both belong to the same group and share one record.
        if (split) {
            const UcBarList::LongBarCount kinds = list_->CountLongBars(group);
            if (kinds.longBars > 0) {
                DrawTable(base, buckets, gradeText, LongBarMode::LongBars, true);
                base.x += gap;
            }
            if (kinds.others > 0)
                DrawTable(base, buckets, gradeText, LongBarMode::Others, true);
        } else {
            DrawTable(base, buckets, gradeText, LongBarMode::All, true);
        }
        if (!WriteRecordAndGroup(*list_, *this, first, group))
            return false;
        drawnGroups_.push_back(group);
        base.x += gap;
        return true;
    };

    // Tables per grade are made only when there is more than one grade group. Empty groups are
    // passed over, and SetTableLinks relies on the same rule to match the answers to the groups.
    if (list_->settings.perGradeTables && list_->CountGradeGroups() > 1) {
        for (int group = 0; group < list_->GetGroupCount(); ++group) {
            if (list_->CountGroupBars(group) == 0)
                continue;
            // The grade for the title is read from the first bar of the first bucket that has one;
            // the count check above makes sure that there is such a bar.
            const std::vector<UcRebar*> items = [&] {
                for (const UcBarList::Bucket& bucket : list_->GetBuckets(group))
                    if (!bucket.empty())
                        return bucket;
                return UcBarList::Bucket{};
            }();
            const QString gradeText = items.front()->barSize.GetGradeText();
            if (!drawGroup(group, &gradeText))
                return false;
        }
        return true;
    }
    // This changes the list itself: afterwards all the bars are read through group 0, and the
    // title gets no grade.
    list_->MergeBucketsToFirst();
    return drawGroup(0, nullptr);
}

// The bars of one table, each with its position in its bucket. The position also counts the bars
// that the long bar mode leaves out, so it is the same in split and unsplit tables, and it starts
// again at 0 in each bucket. If the first of three bars is long, the others keep positions 1 and
// 2.
std::vector<std::pair<UcRebar*, int>> ScheduleTableMaker::CollectRows(const UcBarList::GradeBuckets& buckets,
                                                                      LongBarMode longBars) const
{
    std::vector<std::pair<UcRebar*, int>> rows;
    for (const UcBarList::Bucket& bucket : buckets) {
        int index = 0;
        for (UcRebar* item : bucket) {
            const bool stock = list_->IsStockLengthBar(*item);
            // In the two split modes a bar is taken when being a stock length bar agrees with the
            // mode, so each bar lands in exactly one of the two tables.
            if (longBars == LongBarMode::All || stock == (longBars == LongBarMode::LongBars))
                rows.emplace_back(item, index);
            ++index;
        }
    }
    return rows;
}

// Draws one table with as many pages as it needs and moves base.x to the right edge of the last
// page; the gap to the next table is added by DrawTables. The page corners act as the cursor:
// lowerLeft.y is the bottom of what has been drawn so far.
void ScheduleTableMaker::DrawTable(UcPoint& base, const UcBarList::GradeBuckets& buckets,
                                   const QString* gradeText, LongBarMode longBars, bool withTotals)
{
    const std::vector<std::pair<UcRebar*, int>> rows = CollectRows(buckets, longBars);
    std::vector<UcRebar*> items;
    for (const auto& [item, index] : rows)
        items.push_back(item);
    const SizeSummaryList summary = SummarizeSizes(items);

    QString title = list_->title;
    if (longBars == LongBarMode::LongBars)
        title += kLongBarTitle;
    DrawTitle(base, title, gradeText, withTotals);

    Page page;
    page.upperLeft = base;
    page.upperRight = base + UcPoint{tableWidth, 0, 0};
    SetLayer(EntClass::DimensionText);
    DrawHeader(page.upperLeft, page.upperRight, page.lowerLeft, page.lowerRight, 0, withTotals);
    page.headerBottom = page.lowerLeft.y;
    pageCount = 1;

    double total = 0;
    // The header counts as the first row, so a page of 30 rows holds 29 bars.
    int rowsOnPage = 1;
    const int totalsRows = withTotals ? summary.GetCount() + 1 : 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        DrawRow({page.lowerLeft.x, page.lowerLeft.y - rowHeight / 2, 0}, *rows[i].first, rows[i].second);
        if (onProgress)
            onProgress();
        page.lowerLeft.y -= rowHeight;
        page.lowerRight.y -= rowHeight;
        AddLineIn(page.lowerLeft, page.lowerRight, lineColor);
        total += GetItemWeight(*rows[i].first);
        ++rowsOnPage;

        const bool last = i + 1 == rows.size();
        // A full page is closed after its last bar unless nothing follows. With totals something
        // does follow, so the break is then made even after the last bar.
        const bool pageFull = rowsOnPage % rowsPerPage_ == 0 && (!last || withTotals);
        // The totals block is not split over pages. With 20 rows used and 12 sizes the block needs
        // 13 rows, and as 33 is more than 30 it moves to a new page under its own header.
        const bool noRoomForTotals = last && withTotals && rowsOnPage + totalsRows > rowsPerPage_;
        if (pageFull || noRoomForTotals) {
            // The column lines must come before DrawHeader, which moves the corners on to the next
            // page. The header also draws the side lines of the page being left.
            DrawColumnLines(page.headerBottom, page.lowerLeft.y, page.upperLeft.x);
            // The first page was drawn with index 0, so the count passed here is at least 1, which
            // tells DrawHeader to step to the right.
            DrawHeader(page.upperLeft, page.upperRight, page.lowerLeft, page.lowerRight, pageCount++,
                       withTotals);
            page.headerBottom = page.lowerLeft.y;
            rowsOnPage = 1;
        }
    }

    if (withTotals) {
        const double totalsBottom = page.lowerLeft.y - totalsRows * rowHeight;
        // The lines right of Size and TotalLength run on through the totals block, the others stop
        // at the last bar. This comes before DrawTotals, because that moves lowerLeft to the
        // bottom of the block.
        DrawColumnLines(page.headerBottom, page.lowerLeft.y, page.upperLeft.x, ColumnKind::Size,
                        totalsBottom);
        DrawTotals(page, summary, total);
    } else {
        DrawColumnLines(page.headerBottom, page.lowerLeft.y, page.upperLeft.x);
    }
    // Drawn last, when the lower corners stand at the final bottom of the page, so the sides also
    // enclose the totals.
    AddLineIn(page.upperLeft, page.lowerLeft, lineColor);
    AddLineIn(page.upperRight, page.lowerRight, lineColor);
    base.x = page.upperRight.x;
}

// Draws the lines between columns for one page; the outer sides are drawn elsewhere, so the last
// column gets none. When throughTotals is given, the lines right of that column and of TotalLength
// end at totalsBottom instead of bottom.
void ScheduleTableMaker::DrawColumnLines(double top, double bottom, double left,
                                         std::optional<ColumnKind> throughTotals, double totalsBottom)
{
    double x = left;
    for (std::size_t column = 0; column + 1 < columnWidths_.size(); ++column) {
        x += columnWidths_[column];
        const bool through = throughTotals && (columnKinds_[column] == *throughTotals ||
                                               columnKinds_[column] == ColumnKind::TotalLength);
        AddLineIn({x, top, 0}, {x, through ? totalsBottom : bottom, 0}, lineColor);
    }
}

// The distance from the left edge of the table, already scaled. For a kind that the table lacks,
// this is the whole table width, and ColumnRight gives the same value.
double ScheduleTableMaker::ColumnLeft(ColumnKind kind) const
{
    double x = 0;
    for (std::size_t column = 0; column < columnKinds_.size() && columnKinds_[column] != kind; ++column)
        x += columnWidths_[column];
    return x;
}

double ScheduleTableMaker::ColumnRight(ColumnKind kind) const
{
    const auto at = std::ranges::find(columnKinds_, kind);
    return ColumnLeft(kind) + (at == columnKinds_.end()
                                   ? 0
                                   : columnWidths_[static_cast<std::size_t>(at - columnKinds_.begin())]);
}

void ScheduleTableMaker::AddLineIn(const UcPoint& a, const UcPoint& b, int color)
{
    AddLine(a, b, color);
}

// The colour is set on the returned entity, and only when AddText returned one.
void ScheduleTableMaker::AddCenteredText(const QString& text, const UcPoint& point, double height, int color)
{
    if (UcEnt* ent = AddText(text, point, height, kMiddleCenter))
        ent->color = color;
}

// Draws the block under the last bar row: one undivided cell on the left, then a row per size and
// a row for the sum. DrawTable has already decided that the block fits on the page.
void ScheduleTableMaker::DrawTotals(Page& page, const SizeSummaryList& summary, double total)
{
    const double left = page.upperLeft.x;
    const double sizeRight = left + ColumnRight(ColumnKind::Size);
    const double lengthLeft = left + ColumnLeft(ColumnKind::Length);
    const double totalLengthRight = left + ColumnRight(ColumnKind::TotalLength);
    const double weightCenter =
        left + (ColumnLeft(ColumnKind::TotalWeight) + ColumnRight(ColumnKind::TotalWeight)) / 2;
    const double top = page.lowerLeft.y;
    const int rows = summary.GetCount() + 1;
    // The same height that DrawTable used for totalsBottom; both must change together, or the
    // column lines end short of the block or run past it.
    const double bottom = top - rows * rowHeight;

    const QString standard =
        list_->IsWireList() ? u"철선"_s
                            : QString::fromUtf16(GetBarStandardName(BarContext::Current().GetStandard()));
    AddCenteredText(u"총합계 ("_s + standard + u')', {(left + sizeRight) / 2, (top + bottom) / 2, 0},
                    textHeight, textColor);
    double y = top;
    for (const SizeSummary& record : summary.GetRecords()) {
        const double middle = y - rowHeight / 2;
        const QString unitWeight = FormatDecimal(UcBarList::GetUnitWeight(record.size), -3);
        AddCenteredText(u"%1 (%2)"_s.arg(FormatSizeText(record.size), unitWeight),
                        {(lengthLeft + totalLengthRight) / 2, middle, 0}, textHeight, textColor);
        AddCenteredText(FormatThousands(record.weight), {weightCenter, middle, 0}, textHeight, textColor);
        y -= rowHeight;
        // The row lines start right of the Size column, so that the label cell on the left stays
        // in one piece.
        AddLineIn({sizeRight, y, 0}, {page.upperRight.x, y, 0}, lineColor);
    }
    const double middle = y - rowHeight / 2;
    AddCenteredText(u"TOTAL SUM."_s, {(lengthLeft + totalLengthRight) / 2, middle, 0}, textHeight, textColor);
    AddCenteredText(FormatThousands(total), {weightCenter, middle, 0}, textHeight, textColor);
    AddLineIn({left, bottom, 0}, {page.upperRight.x, bottom, 0}, lineColor);
    // Hands the new bottom back to DrawTable, whose side lines are drawn down to it.
    page.lowerLeft.y = bottom;
    page.lowerRight.y = bottom;
    DrawStamp({page.upperRight.x, bottom, 0}, summary);
}

// Without totals the header takes the maker's own colours, which a caller may have set. With
// totals the colours come from the list and the drawing environment, and a filled header uses its
// text colour for the lines as well.
void ScheduleTableMaker::ApplyHeaderColors(bool withTotals, int& lines, int& texts) const
{
    lines = lineColor;
    texts = textColor;
    if (!withTotals)
        return;
    const DrawingEnvironment& environment = GetDrawingEnvironment();
    lines = GetTableLineColor();
    texts = environment.GetEntColor(EntClass::ScheduleText);
    if (environment.GetEntColor(EntClass::ScheduleHeaderHatch) != 0) {
        lines = environment.GetEntColor(EntClass::ScheduleHeaderText);
        texts = lines;
    }
}

// Draws the header row of a page and sets the lower corners to its bottom, from where the rows go
// on. For a page index above 0 it first closes the sides of the old page and moves the upper
// corners one gap to the right of it.
void ScheduleTableMaker::DrawHeader(UcPoint& upperLeft, UcPoint& upperRight, UcPoint& lowerLeft,
                                    UcPoint& lowerRight, int pageIndex, bool withTotals)
{
    const double gap = kPageGap * scale;
    if (pageIndex > 0) {
        AddLineIn(upperLeft, lowerLeft, lineColor);
        AddLineIn(upperRight, lowerRight, lineColor);
        upperLeft.x = upperRight.x + gap;
        upperRight = upperLeft + UcPoint{tableWidth, 0, 0};
    }
    if (withTotals) {
        // The logo is inserted only when its drawing file exists; otherwise the header is drawn
        // without it.
        if (const QString logo = GetSupportDrawingPath(kLogoBlock); QFileInfo::exists(logo))
            AddInsert(logo, kLogoBlock,
                      {upperRight + UcPoint{0, 0.6 * titleHeight * scale, 0}, 0, scale / 100});
    }
    // A solid of almost no size, with three of its corners at one point. WriteRecordAndGroup looks
    // for the first solid of a group and stores the table's record on it, so no other solid may be
    // added to the group before this one.
    const PointList corners{upperLeft, upperLeft + UcPoint{0.1, 0, 0}, upperLeft, upperLeft};
    AddSolid(corners, lineColor);
    AddLineIn(upperLeft, upperRight, lineColor);

    int lines = 0;
    int texts = 0;
    ApplyHeaderColors(withTotals, lines, texts);
    const double bottom = upperLeft.y - headerHeight;
    const double middle = upperLeft.y - headerHeight / 2;
    double x = upperLeft.x;
    for (std::size_t column = 0; column < columnWidths_.size(); ++column) {
        const double right = x + columnWidths_[column];
        const QStringList parts = columnTitles_[column].split(u'\n');
        // Splitting gives at least one part even for an empty title, so the first can be read
        // without a check.
        AddCenteredText(parts[0], {(x + right) / 2, middle, 0}, kHeaderTitleFactor * textHeight, texts);
        if (parts.size() > 1) {
            const UcPoint unitPoint{right - 0.625 * textHeight * scale, bottom + 0.208 * textHeight * scale,
                                    0};
            if (UcEnt* unit = AddText(parts[1], unitPoint, kHeaderTitleFactor * textHeight / 2, kBottomRight))
                unit->color = texts;
        }
        if (column + 1 < columnWidths_.size())
            AddLineIn({right, upperLeft.y, 0}, {right, bottom, 0}, lines);
        x = right;
    }
    lowerLeft = {upperLeft.x, bottom, 0};
    lowerRight = {upperRight.x, bottom, 0};
    AddLineIn(lowerLeft, lowerRight, lines);
    // A fill colour of 0 means no hatch; a table without totals gets none in any case.
    if (const int fill = withTotals ? GetDrawingEnvironment().GetEntColor(EntClass::ScheduleHeaderHatch) : 0;
        fill != 0) {
        const PointList box{upperLeft, upperRight, lowerRight, lowerLeft};
        AddHatch(box, u"SOLID"_s, 1, 0, -fill);
    }
}

// Draws the badge and the title above the table. With the title height as the unit, the badge is
// centred at 1 and spans from 0.35 to 1.65, and the text starts at 2, clear of it.
void ScheduleTableMaker::DrawTitle(const UcPoint& upperLeft, const QString& title, const QString* gradeText,
                                   bool withTotals)
{
    const double a = titleHeight * scale;
    const UcPoint center = upperLeft + UcPoint{a, 1.125 * a, 0};
    if (list_ == nullptr || list_->showMarker) {
        PointList badge = MakeBadgeOutline();
        // The outline is made in hundredths of the title height: its 130 by 80 become 7.8 by 4.8
        // paper millimetres for a title height of 6.
        for (UcPoint& point : badge)
            point = center + point * (a / 100);
        AddPolyline(badge, true, titleColor);
        if (UcEnt* marker = AddText(kTableMarkerText, center, titleHeight / 3, kMiddleCenter))
            marker->color = titleColor;
        if (withTotals)
            for (int i = 0; i < 4; ++i)
                AddLineIn(center, center + UcPoint{a / 200, 0, 0}, lineColor);
    }
    QString text = title;
    // A grade that the title already names in brackets is taken out before it is added at the end,
    // so it appears once. With the grade text SD400, both "A" and "A (SD400)" become "A (SD400)".
    if (gradeText) {
        text.remove(u'(' + *gradeText + u')');
        while (text.endsWith(u' '))
            text.chop(1);
        text += u" ("_s + *gradeText + u')';
    }
    if (UcEnt* ent = AddText(text, upperLeft + UcPoint{2 * a, 1.125 * a, 0}, titleHeight, kMiddleLeft))
        ent->color = titleColor;
}

// The size as the table prints it. For a seismic grade the marks * and ' give way to a single S at
// the end, so D13* becomes D13S; this applies when the setting is on or there is no list.
QString ScheduleTableMaker::FormatSizeText(const UcBarSize& size) const
{
    QString text = size.FormatGradeAndDiameter(list_ && list_->settings.gradeWithSize);
    if ((!list_ || list_->settings.seismicS) && IsSeismicGrade(size.grade)) {
        text.remove(u'*');
        text.remove(u'\'');
        if (!text.endsWith(u'S'))
            text += u'S';
    }
    return text;
}

// The set count goes in here, so callers take the weight as it is, while lengths and counts are
// multiplied by the sets where they are used.
double ScheduleTableMaker::GetItemWeight(const UcRebar& item) const
{
    return list_->GetItemWeight(item, list_->settings.setCount);
}

// Tells how the coupler ends of a bar are made: 1 welded, 2 one plain and one welded, 0 for the
// rest. The mode CouplerTypeDiffers is tested first and gives -1 whatever the bar kind;
// SummarizeSizes counts that as 0, while DrawCouplerNote treats it like 2.
int ScheduleTableMaker::GetCouplerKind(const UcRebar& item) const
{
    if (item.head.uBarMode == UBarMode::CouplerTypeDiffers)
        return -1;
    if (item.head.barKind == BarKind::WeldedCoupler)
        return 1;
    return item.head.barKind == BarKind::PlainAndWeldedCoupler ? 2 : 0;
}

// Adds the bars up per size, with weight, metres and coupler pieces for all sets. PlanPages and
// DrawTable both use it, so the planned and the drawn totals have the same number of rows.
SizeSummaryList ScheduleTableMaker::SummarizeSizes(const std::vector<UcRebar*>& items) const
{
    SizeSummaryList summary;
    const int sets = list_->settings.setCount;
    for (const UcRebar* item : items) {
        const XShapeCode* shape = GetShapeCatalogue().FindByCode(item->shapeCode);
        // A bar whose shape is not in the catalogue counts no couplers but still adds its weight
        // and length.
        const int ends = shape ? shape->CountEnds(0) : 0;
        // Multiplied in 64 bits from the first factor on. Two sets of 10 bars with 2 coupler ends
        // each give 40 pieces.
        const std::int64_t couplers = std::int64_t{sets} * item->GetTotalCount() * ends;
        summary.Add(item->barSize, GetItemWeight(*item), sets * item->GetTotalMetres(),
                    std::max(GetCouplerKind(*item), 0), NearestInt(couplers));
    }
    return summary;
}

// Draws one bar across the columns; rowLeft lies on the middle line of the row, not on its top.
void ScheduleTableMaker::DrawRow(const UcPoint& rowLeft, UcRebar& item, int rowIndex)
{
    SetLayer(EntClass::DimensionText);
    double x = rowLeft.x;
    for (std::size_t column = 0; column < columnKinds_.size(); ++column) {
        const double width = columnWidths_[column];
        DrawCell({x + width / 2, rowLeft.y, 0}, columnKinds_[column], item, rowIndex, width);
        x += width;
    }
    // One target for each tag that the bar refers to, starting at the centre of the first column,
    // where the mark stands. AddLeaderLines turns them into lines once the tags have been read.
    if (leaders) {
        for (const TagReference& reference : GetTagReferences(item))
            leaderTargets_.push_back(
                {UcPoint{rowLeft.x + columnWidths_.front() / 2, rowLeft.y, 0}, reference.tag});
    }
}

void ScheduleTableMaker::DrawCell(const UcPoint& center, ColumnKind kind, UcRebar& item, int rowIndex,
                                  double width)
{
    const int sets = list_->settings.setCount;
    const auto text = [&](const QString& value) { AddCenteredText(value, center, textHeight, textColor); };
    switch (kind) {
    case ColumnKind::Number:
        text(QString::number(rowIndex + 1));
        break;
    case ColumnKind::Mark: {
        // The prefix is dropped from the drawn text only; the entity's data keeps the mark in
        // full. DrawSchedule later picks out the mark texts by that data.
        QString mark = item.mark;
        if (mark.startsWith(kHiddenTextPrefix))
            mark.remove(0, 1);
        AddCircle(center, kMarkRingFactor * textHeight * scale, lineColor);
        if (UcEnt* markText = AddText(mark, center, textHeight, kMiddleCenter)) {
            markText->color = textColor;
            markText->SetXDataString(kTableApplication, kTagHandlesKey, item.mark);
        }
        break;
    }
    case ColumnKind::MemberName:
        // Unlike a mark, a member name with the prefix is not drawn at all and its cell stays
        // empty.
        if (!item.memberName.startsWith(kHiddenTextPrefix))
            text(item.memberName);
        break;
    case ColumnKind::ShapeCode:
        text(ShapeCodeToText(item.shapeCode));
        break;
    case ColumnKind::Shape:
        DrawShapeCell(center, item, width);
        break;
    case ColumnKind::Size:
        text(FormatSizeText(item.barSize));
        break;
    case ColumnKind::Length:
        text(FormatThousands(item.GetLength()));
        break;
    case ColumnKind::Count:
        // Converted before multiplying, so that many sets of many bars do not overflow an int.
        text(FormatThousands(static_cast<double>(sets) * item.GetTotalCount()));
        break;
    case ColumnKind::TotalLength:
        text(FormatThousands(sets * item.GetTotalMetres(), -2));
        break;
    case ColumnKind::TotalWeight:
        text(FormatThousands(GetItemWeight(item)));
        break;
    }
}

// Fits the catalogue picture of the bar's shape into the cell and puts the coupler note above it.
// An unknown shape leaves the cell empty; a shape with an empty picture can still get its note,
// which is drawn first.
void ScheduleTableMaker::DrawShapeCell(const UcPoint& center, const UcRebar& item, double width)
{
    const XShapeCode* shape = GetShapeCatalogue().FindByCode(item.shapeCode);
    if (!shape)
        return;
    const UcPoint cellTop{center.x - width / 2, center.y + rowHeight / 2, 0};
    if (list_->settings.couplerNote && IsShapeFamilyC(item.shapeCode))
        DrawCouplerNote(item, *shape, cellTop, textHeight / 2);
    const Extents box = shape->GetPictureExtents();
    if (box.IsEmpty() || box.Width() <= 0)
        return;
    // The picture fills most of the cell; its labels take the text height.
    const double fit = std::min(0.8 * width / box.Width(), 0.6 * rowHeight / std::max(box.Height(), 1.0));
    // Shifts the insertion point so that the middle of the picture, not its own origin, falls on
    // the middle of the cell.
    const UcPoint base = center - box.Center() * fit;
    const double size = fit * kShapePictureHeight;
    const double labels = realShapes ? textHeight * 0.6 : 0;
    // As a block, whose attributes carry the bar's dimensions, a reader of the table finds the shape as one
    // cell.
    if (shapesAsBlocks)
        InsertShapeBlock(*shape, *this, base, size, labels, item, false);
    else
        AddShapeEntities(*shape, *this, base, size, labels, item, false);
    // Sets the layer back, so that the cells after this one do not depend on where the shape was
    // drawn.
    SetLayer(EntClass::DimensionText);
}

// Writes the names of the two end kinds, joined by a plus sign, into the top left corner of the
// cell. The shape gives the kinds, and the bar's coupler arrangement may turn coupler ends into
// welded ones.
void ScheduleTableMaker::DrawCouplerNote(const UcRebar& item, const XShapeCode& shape, const UcPoint& point,
                                         double height)
{
    if (!IsShapeFamilyC(item.shapeCode) || !list_->settings.couplerNote)
        return;
    int start = shape.startEndKind;
    int end = shape.endEndKind;
    const int arrangement = GetCouplerKind(item);
    constexpr int kCoupler = 2;
    constexpr int kWeldedCoupler = -2;
    // With couplers at both ends, arrangement 1 makes both welded, while 2 and -1 change only the
    // end and leave the start plain. With a coupler at one end only, that one becomes welded for
    // any arrangement but 0. Ends of another kind stay as they are.
    if (arrangement != 0) {
        if (start == kCoupler && end == kCoupler) {
            end = kWeldedCoupler;
            if (arrangement == 1)
                start = kWeldedCoupler;
        } else if (end == kCoupler && start != kCoupler) {
            end = kWeldedCoupler;
        } else if (start == kCoupler && start != end) {
            start = kWeldedCoupler;
        }
    }
    QStringList names;
    for (const int kind : {start, end})
        if (const QString name = CouplerKindName(kind); !name.isEmpty())
            names << name;
    if (names.isEmpty())
        return;
    const UcPoint at = point + UcPoint{0.35 * height * scale, -0.35 * height * scale, 0};
    if (UcEnt* note = AddText(names.join(u'+'), at, height, kTopLeft))
        note->color = kCouplerNoteColor;
}

// Writes the time below the right corner of the table and under it the coupler counts per size. A
// stampTime set beforehand is printed in place of the current time.
void ScheduleTableMaker::DrawStamp(const UcPoint& corner, const SizeSummaryList& summary)
{
    const QDateTime time = stampTime.isValid() ? stampTime : QDateTime::currentDateTime();
    UcPoint at = corner - UcPoint{0, 0.75 * textHeight * scale, 0};
    if (UcEnt* stamp = AddText(FormatStamp(time), at, textHeight, kTopRight))
        stamp->color = textColor;
    // The first pass prints the plain couplers, the second the welded ones.
    for (const int pass : {0, 1}) {
        bool first = true;
        for (const SizeSummary& record : summary.GetRecords()) {
            // Bars with one coupler of each sort were counted with both ends in slot 2, so half
            // goes to each pass. With 10 plain, 4 welded and 6 mixed pieces the passes print 13
            // and 7.
            const int count = record.couplers[static_cast<std::size_t>(pass)] + record.couplers[2] / 2;
            if (count == 0)
                continue;
            // Only the first printed line of a pass carries the heading; sizes without couplers
            // are skipped before this and do not use it up.
            const QString prefix =
                first ? u"COUPLER %1: "_s.arg(pass == 0 ? QString() : u"(용접용) "_s) : QString();
            first = false;
            QString size = prefix + record.size.GetGradeText() + QString::number(record.size.diameter);
            if (IsSeismicGrade(record.size.grade))
                size += u'S';
            at.y -= 1.5 * textHeight * scale;
            if (UcEnt* line = AddText(u"%1-%2Ea"_s.arg(size).arg(count), at, textHeight, kTopRight))
                line->color = textColor;
        }
    }
}

// Stores the host's answer in the list, one line per drawn table. Without tables per grade there
// is a single group, which takes the whole answer.
void ScheduleTableMaker::SetTableLinks(const QString& answer)
{
    if (!list_->settings.perGradeTables) {
        list_->SetTableLink(0, answer);
        return;
    }
    const QStringList lines = answer.split(u'\n');
    int line = 0;
    for (int group = 0; group < list_->GetGroupCount() && line < lines.size(); ++group) {
        if (list_->CountGroupBars(group) > 0)
            list_->SetTableLink(group, lines[line++]);
    }
}

// Fills leaderList, which is separate from the table's own entities and is sent by the caller. It
// needs the targets gathered by DrawRow, so leaders must be on before the tables are drawn.
void ScheduleTableMaker::AddLeaderLines(const UcEntPtrArray& tags)
{
    constexpr int kLeaderColor = 1;
    leaderList.current.layer = u"0"_s;
    for (const LeaderTarget& target : leaderTargets_) {
        const UcEnt* tag = tags.FindByHandle(target.tag);
        // A tag that was not read gets no line. The line ends midway between the tag's second and
        // third points, so at least three are needed.
        if (tag && tag->points.GetCount() > 2)
            leaderList.AddLine(target.start, GetMidPoint(tag->points[1], tag->points[2]), kLeaderColor);
    }
}

// Stores the list's record for a group on the first solid added since first, then groups the
// entities from there on. Null when there is no such solid or the record could not be written; in
// that case no group is made, and DrawTables stops.
const UcEntGroup* WriteRecordAndGroup(UcBarList& list, ScheduleTableMaker& maker, int first, int group)
{
    UcEnt* marker = maker.FindEnt(first, EntKind::Solid);
    if (!marker || !list.WriteTableRecord(*marker, group))
        return nullptr;
    return maker.AddGroup(first);
}

} // namespace kestrane
