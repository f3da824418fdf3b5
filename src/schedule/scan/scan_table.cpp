/*
 * Locates the heading cells down the first column of a table and answers questions about them,
 * such as the row of a category or the height of a heading block. FindHeadings fills the heading
 * list, the block height and, for a table that opens with a heading, the first data column; the
 * heading queries read that list, so it has to run before them. Layout spans are worked out from
 * the layout's own items instead. The report functions turn missing or unread items into messages
 * for the user.
 */
#include "schedule/scan/scan_table.h"

#include "platform/program_language.h"
#include "schedule/member_type.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace kestrane {
namespace {

/// A block ends at an empty row only after this many headings.
constexpr int kHeadingsBeforeEmptyRowEnds = 3;

struct MissingItemText {
    int item;
    const char16_t* word;
};

/// In the order in which the first missing one is named.
constexpr std::array<MissingItemText, 8> kMissingItemTexts = {{{kMarkHeading, u"부호"},
                                                               {kFloorHeading, u"층"},
                                                               {kShapeHeading, u"형상"},
                                                               {kSizeHeading, u"크기"},
                                                               {kMainBarHeading, u"주근"},
                                                               {kTopBarHeading, u"상부근"},
                                                               {kBottomBarHeading, u"하부근"},
                                                               {kHoopHeading, u"스터럽"}}};

QString UnreadItemWord(int category)
{
    switch (category) {
    case kMarkHeading: return u"부호"_s;
    case kFloorHeading: return u"층"_s;
    case kSizeHeading: return u"크기"_s;
    case kShapeHeading: return u"타입"_s;
    case kThicknessHeading: return u"두께"_s;
    default: return {};
    }
}

} // namespace

// Items with a negative first row have no place and are skipped; if none has one, the span is 0.
// Gaps count: items on rows 2 to 3 and 5 to 6 span 5 rows.
int MbScanLayout::GetRowSpan() const
{
    int first = std::numeric_limits<int>::max();
    int last = std::numeric_limits<int>::min();
    for (const ScanLayoutItem& item : items) {
        if (item.range.firstRow < 0)
            continue;
        first = std::min(first, item.range.firstRow);
        last = std::max(last, item.range.lastRow);
    }
    return last < first ? 0 : last - first + 1;
}

// Placement is tested by column here, separately from the row test above.
int MbScanLayout::GetColumnSpan() const
{
    int first = std::numeric_limits<int>::max();
    int last = std::numeric_limits<int>::min();
    for (const ScanLayoutItem& item : items) {
        if (item.range.firstColumn < 0)
            continue;
        first = std::min(first, item.range.firstColumn);
        last = std::max(last, item.range.lastColumn);
    }
    return last < first ? 0 : last - first + 1;
}

// When a category occurs more than once, the first item wins.
std::optional<int> MbScanLayout::FindItem(int category) const
{
    const auto found = std::ranges::find(items, category, &ScanLayoutItem::category);
    if (found == items.end())
        return std::nullopt;
    return static_cast<int>(found - items.begin());
}

MbScanTable::MbScanTable(const UcGridTable& table, const ScanContext& scanContext)
    : UcGridTable(table), context(scanContext)
{
}

// Skips down to the first recognised heading, then collects headings until the block ends: at an
// empty row in Standard mode, at a repeat of the first heading unless the mode reads through
// repeats, or at the end of the table. False when no heading is recognised or the block has no
// height.
bool MbScanTable::FindHeadings(int startRow, HeadingMode mode)
{
    int firstRow = startRow;
    int firstCategory = kNoHeading;
    for (;; ++firstRow) {
        const UcGridCell* cell = GetCell(firstRow, 0);
        if (!cell)
            return false;
        firstCategory = ClassifyHeading(GetCellTexts(firstRow, 0));
        if (firstCategory != kNoHeading)
            break;
    }
    // Kept now because each later ClassifyHeading call overwrites lastVariant.
    const int firstVariant = lastVariant;
    rowsPerBlock = 0;
    headings = {{firstRow, firstCategory}};
    int shapeHeadings = firstCategory == kShapeHeading ? 1 : 0;

    // Steps past the whole merged cell, so a heading over rows 2 to 4 is read once and the search
    // goes on at row 5.
    int row = GetCell(firstRow, 0)->Range().lastRow + 1;
    while (row < GetRowCount()) {
        const QStringList texts = GetCellTexts(row, 0);
        // Unrecognised rows are in the list as well and count towards this limit, which takes at
        // least four entries to pass.
        if (texts.isEmpty() && mode == HeadingMode::Standard &&
            static_cast<int>(headings.size()) > kHeadingsBeforeEmptyRowEnds)
            break;
        const int category = ClassifyHeading(texts);
        // The same category in another variant is not a repeat; both must match for a new block to
        // begin. A first heading at row 1 and its repeat at row 9 make blocks of 8 rows.
        if (category == firstCategory && lastVariant == firstVariant && mode != HeadingMode::ThroughRepeats) {
            rowsPerBlock = row - firstRow;
            headingSpanStep = true;
            break;
        }
        headings.push_back({row, category});
        shapeHeadings += category == kShapeHeading ? 1 : 0;
        const UcGridCell* cell = GetCell(row, 0);
        if (!cell)
            break;
        row = cell->Range().lastRow + 1;
    }
    // Without a repeat the block runs to the last heading: first at row 1 and last at row 7 give 7
    // rows.
    if (rowsPerBlock == 0)
        rowsPerBlock = GetHeadingEndRow() - firstRow;

    // A single shape heading merged over several rows is moved to its tallest row, the upper one
    // on a tie. This comes after the block height is set, because moving the last heading would
    // change what GetHeadingEndRow returns.
    if (shapeHeadings == 1) {
        headingSpanStep = true;
        const int shapeRow = GetHeadingRow(kShapeHeading, 0);
        if (const UcGridCell* shape = GetCell(shapeRow, 0); shape && shape->Range().RowCount() > 1) {
            int tallest = shapeRow;
            double tallestHeight = -1;
            for (int r = shape->Range().firstRow; r <= shape->Range().lastRow; ++r) {
                // Heights are top minus bottom, as y grows upwards; a row without a rectangle
                // counts as 0.
                const std::optional<CellRect> rect = GetCellRect(r, 0);
                const double height = rect ? rect->topLeft.y - rect->bottomRight.y : 0;
                if (height > tallestHeight) {
                    tallestHeight = height;
                    tallest = r;
                }
            }
            SetHeadingRow(kShapeHeading, tallest);
        }
    }
    if (rowsPerBlock <= 0)
        return false;
    // A first heading merged over columns 0 and 1 puts the data at column 2. For a block further
    // down, the value set earlier stays.
    if (firstRow == 0) {
        const UcGridCell* first = GetCell(firstRow, 0);
        if (!first)
            return false;
        firstDataColumn = first->Range().lastColumn - first->Range().firstColumn + 1;
    }
    return true;
}

// Gives the row relative to `baseRow`: a heading at row 12 with base 10 gives 2. Pass 0 for the
// table row. A missing category gives -1 whatever the base.
int MbScanTable::GetHeadingRow(int category, int baseRow) const
{
    const auto found = std::ranges::find(headings, category, &ScanHeading::category);
    return found == headings.end() ? -1 : found->row - baseRow;
}

// Moves all headings of the category, whereas GetHeadingRow finds just the first.
void MbScanTable::SetHeadingRow(int category, int row)
{
    for (ScanHeading& heading : headings) {
        if (heading.category == category)
            heading.row = row;
    }
}

std::vector<int> MbScanTable::GetHeadingCategories() const
{
    std::vector<int> categories;
    for (const ScanHeading& heading : headings)
        categories.push_back(heading.category);
    return categories;
}

// Looks in the last column under the corner cell, since headings may be split more finely there
// than in column 0. Without a cell the row is its own end.
int MbScanTable::GetHeadingEndRowOf(int row) const
{
    int column = 0;
    if (const UcGridCell* corner = GetCell(0, 0); corner && corner->Range().lastColumn > 0)
        column = corner->Range().lastColumn;
    const UcGridCell* cell = GetCell(row, column);
    return cell ? row + cell->Range().RowCount() - 1 : row;
}

// Counts from the first heading's top row to the lowest heading's last row. Headings on rows 0 to
// 1 and on row 2 end at 1 and 2; the first row then lowers the start to 0, giving 3.
int MbScanTable::GetHeadingSpan() const
{
    if (headings.empty())
        return 0;
    int lowest = std::numeric_limits<int>::max();
    int highestEnd = std::numeric_limits<int>::min();
    for (const ScanHeading& heading : headings) {
        const int row = GetHeadingRow(heading.category, 0);
        const int end = GetHeadingEndRowOf(row);
        highestEnd = std::max(highestEnd, end);
        lowest = std::min(lowest, end);
    }
    lowest = std::min(lowest, headings.front().row);
    return std::abs(highestEnd - lowest + 1);
}

int MbScanTable::GetFirstHeadingRow() const
{
    if (headings.empty())
        return 0;
    int first = std::numeric_limits<int>::max();
    for (const ScanHeading& heading : headings)
        first = std::min(first, GetHeadingRow(heading.category, 0));
    return first;
}

int MbScanTable::GetHeadingEndRow() const
{
    return headings.empty() ? 0 : headings.back().row + 1;
}

int MbScanTable::GetRowCategory(int row) const
{
    if (headings.size() < 2)
        return kNoHeading;
    if (row < headings[1].row)
        return headings[0].category;
    for (std::size_t i = 1; i < headings.size(); ++i) {
        if (headings[i].row >= row && headings[i - 1].row < row)
            return headings[i].category;
    }
    return kNoHeading;
}

// Names a single missing item, the first in table order: with mark and size both missing, only the
// mark is reported. Missing dots are added independently of that.
QString MbScanTable::ReportMissingItems() const
{
    QString text = FailedToDetect(u"3");
    for (const MissingItemText& item : kMissingItemTexts) {
        if (std::ranges::find(missingItems, item.item) != missingItems.end()) {
            text += u" - [%1] 항목을 인식할 수 없습니다."_s.arg(QString::fromUtf16(item.word));
            break;
        }
    }
    if (std::ranges::find(missingItems, kMissingDots) != missingItems.end())
        text += u" - 점철근을 인식할 수 없습니다."_s;
    return text;
}

// Remembers where the type was read from. A merged cell can be reached through several of its rows
// or columns, so a source already present is not added again.
void MbScanTable::CollectCell(MbType& type, const UcGridCell* cell) const
{
    if (!cell)
        return;
    const std::optional<CellRect> bounds = GetCellBounds(cell);
    const SourceCell source{cell->Range(), bounds.value_or(CellRect{})};
    if (std::ranges::find(type.sourceCells, source) == type.sourceCells.end())
        type.sourceCells.Add(source);
}

// A negative category stands for a general failure and names no item.
QString ReportUnreadItem(int category)
{
    const QString head = category < 0 ? QCoreApplication::translate(kMessageContext, "Failed.")
                                      : u"[%1] 항목을 읽을 수 없습니다."_s.arg(UnreadItemWord(category));
    return head + u"  일람표 형식을 체크하십시오."_s;
}

QString FailedToDetect(QStringView stage)
{
    return QCoreApplication::translate(kMessageContext, "Failed to detect. (%1)").arg(stage);
}

// The span only views the caller's word list, so it must not be kept beyond the call.
bool MbScanTable::TextsContainAll(const QStringList& texts, std::initializer_list<QString> words)
{
    return HeadingTextsContainAll(texts, std::span(words.begin(), words.size()));
}

// Overwrites lastVariant on each call, also when nothing matches, so a caller that needs the
// variant has to copy it before classifying again.
int MbScanTable::ClassifyHeading(const QStringList& texts, int category)
{
    const HeadingMatch match = MatchHeading(texts, category);
    lastVariant = match.variant;
    return match.category;
}

} // namespace kestrane
