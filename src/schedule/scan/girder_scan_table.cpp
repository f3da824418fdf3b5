/*
 * Reads girder types from a schedule table, either by its heading rows or by a fixed layout of
 * cell ranges. A full read of a block takes the mark and floors first, then the size and section
 * pictures, then the bar cells, since the shape cells set the arrangement that bar texts are
 * spread over and side bars given by spacing need the depth. Empty leading sections are then
 * shifted out, and a copy is added for each further mark. Items that could not be read gather in
 * missingItems and are reported when the whole scan adds nothing.
 */
#include "schedule/scan/girder_scan_table.h"

#include "base/bar_spec_text.h"
#include "base/number_parse.h"
#include "base/text.h"
#include "geometry/bar_count.h"
#include "settings/std_settings_db.h"

namespace kestrane {
namespace {

enum GirderLayout { kHeadingLayout = 0, kTitledLayout = 1, kThreeRowLayout = 2 };

/// Section widths that add up to the girder's within this share of it.
constexpr double kWidthTolerance = 0.01;
/// The side bars of a girder lie within this much less than its depth.
constexpr int kSideBarDepthAllowance = 100;
constexpr int kLeastSideBars = 2;
/// The rows after the first stirrup row that a titled block has before its own.
constexpr int kTitledRowsBeforeExtension = 5;

constexpr GridRange Span(int firstRow, int firstColumn, int lastRow, int lastColumn)
{
    return {firstRow, firstColumn, lastRow, lastColumn};
}

GirderFace FaceOf(GirderBarCell what)
{
    return what == GirderBarCell::Top ? GirderFace::Top : GirderFace::Bottom;
}

// Positions count from 1, so 1, 2 and 3 give 0, 1 and 2, and higher ones stay at the last.
// Position 0 stands for the whole girder and must not come here, as it would give -1.
int PositionIndex(int position)
{
    return std::min(position - 1, kGirderPositionCount - 1);
}

UcBarSize SizeOf(const BarSpec& spec)
{
    return UcBarSize(spec.first.grade, spec.first.diameter);
}

/// Sections without bars before those with some are passed over. False when no section has bars.
bool ShiftToFirstBars(MbGirderType& type)
{
    // A girder with totals 0, 0, 8 is shifted twice and becomes one section; 0, 6, 8 is shifted
    // once and becomes ends and centre. Totals such as 6, 0, 8 keep their places.
    const int t0 = type.GetTotalCount(0, GirderFace::Both);
    const int t1 = type.GetTotalCount(1, GirderFace::Both);
    const int t2 = type.GetTotalCount(2, GirderFace::Both);
    if (t0 == 0 && t1 == 0 && t2 == 0)
        return false;
    if (t0 == 0 && t1 == 0) {
        type.ShiftPositionsDown();
        type.ShiftPositionsDown();
        type.SetKind(GirderArrangement::Full, false);
    } else if (t0 == 0) {
        type.ShiftPositionsDown();
        type.SetKind(GirderArrangement::EndsAndCentre, false);
    }
    return true;
}

} // namespace

MbGirderScanTable::MbGirderScanTable(const UcGridTable& table, const ScanContext& scanContext)
    : MbScanTable(table, scanContext),
      splitFloorFromMark(scanContext.settings.IsOn(OtherOption::ScanSplitFloorText))
{
    InitLayouts();
}

// Ranges are relative to the top left cell of a block, and the items are read in this order. Size
// stands before shape because the dimensions drawn in the shape cell are merged into it, and shape
// before the bars because it sets the arrangement. The mark comes before them, since a blank mark
// stops the block.
void MbGirderScanTable::InitLayouts()
{
    layouts = {
        {},
        {{{Span(0, 1, 0, 3), kNoHeading},
          {Span(1, 0, 1, 0), kMarkHeading},
          {Span(1, 1, 1, 3), kSizeHeading},
          {Span(1, 1, 1, 3), kShapeHeading},
          {Span(2, 1, 2, 3), kTopBarHeading},
          {Span(3, 1, 3, 3), kBottomBarHeading},
          {Span(4, 1, 4, 3), kHoopHeading}}},
        {{{Span(1, 0, 3, -1), kMarkHeading},
          {Span(1, 1, 1, 1), kSizeHeading},
          {Span(1, 2, 3, 4), kShapeHeading},
          {Span(1, 2, 1, 4), kTopBarHeading},
          {Span(3, 2, 3, 4), kBottomBarHeading}}},
    };
}

bool MbGirderScanTable::ScanGirderTypes(MbGirderList& list, int templateIndex, QString& warning)
{
    // Only types added by this scan count as success, since the list may already hold others.
    const int before = list.GetCount();
    if (templateIndex == kHeadingLayout) {
        if (headings.empty())
            return false;
        for (int r = headings.front().row; r < GetRowCount();) {
            for (int c = firstDataColumn; c < GetColumnCount();) {
                const UcGridCell* cell = GetCell(r, c);
                if (!cell)
                    break;
                // The step is the width of the block's top cell: one over columns 1 to 3 moves on
                // to column 4.
                const int span = cell->Range().lastColumn - cell->Range().firstColumn + 1;
                ReadGirderBlock(r, c, list);
                c += span;
            }
            // Headings are searched again for every row of blocks, because the offsets of the next
            // one may differ. When none are found below, the scan ends with what it has.
            r += headingSpanStep ? GetHeadingSpan() : rowsPerBlock;
            if (!FindHeadings(r, HeadingMode::Standard))
                break;
            r = GetFirstHeadingRow();
        }
    } else if (templateIndex < static_cast<int>(layouts.size())) {
        MbScanLayout& layout = layouts[templateIndex];
        if (templateIndex == kTitledLayout) {
            FindHeadings(0, HeadingMode::ThroughEmptyRows);
            ExtendTitledLayout(layout);
        }
        // At least 1, or a layout with no extent would keep the loops from advancing.
        const int rowSpan = std::max(1, layout.GetRowSpan());
        const int columnSpan = std::max(1, layout.GetColumnSpan());
        for (int r = 0; r < GetRowCount(); r += rowSpan) {
            for (int c = 0; c < GetColumnCount() && GetCell(r, c); c += columnSpan)
                ReadGirderByLayout(r, c, layout, list);
        }
    }
    if (list.GetCount() == before) {
        NameWhatWasNotRead();
        warning = ReportMissingItems();
        return false;
    }
    list.SplitFloorLists();
    list.SetSteelGrades(kGradeAuto, GirderBars::All);
    return true;
}

/// A titled block may carry further rows below its stirrups; the headings tell how many.
void MbGirderScanTable::ExtendTitledLayout(MbScanLayout& layout)
{
    const int count = static_cast<int>(headings.size());
    if (count != GetRowCount() || static_cast<int>(layout.items.size()) >= count)
        return;
    for (int i = 5; i < count; ++i) {
        if (headings[i].category == kMarkHeading)
            return;
    }
    std::optional<int> e;
    std::optional<int> f;
    for (int i = 1; i < count && !e; ++i) {
        if (headings[i].category == kHoopHeading)
            e = i;
    }
    for (int i = 6; i < count && !f; ++i) {
        if (headings[i].category == kHoopHeading)
            f = i;
    }
    // The distance between two stirrup headings is taken as the height of a block. Headings at 4
    // and 12 make it 8, so rows 5, 6 and 7 are added; they have no category, so their cells are
    // only collected.
    if (!e || !f || *f - *e <= kTitledRowsBeforeExtension)
        return;
    for (int k = kTitledRowsBeforeExtension; k < *f - *e; ++k)
        layout.items.push_back({Span(k, 1, k, 3), kNoHeading});
}

void MbGirderScanTable::ReadGirderBlock(int r, int c, MbGirderList& list)
{
    // The first and last rows of a block must both have a cell here, or nothing is read and no
    // item is reported missing.
    if (!GetCell(r, c) || !GetCell(r + rowsPerBlock - 1, c))
        return;
    // Rows here are offsets from r, and negative when the block lacks the heading.
    int markRow = GetHeadingRow(kMarkHeading, r);
    int floorRow = GetHeadingRow(kFloorHeading, r);
    const int sizeRow = GetHeadingRow(kSizeHeading, r);
    int shapeRow = GetHeadingRow(kShapeHeading, r);
    const int topRow = GetHeadingRow(kTopBarHeading, r);
    const int bottomRow = GetHeadingRow(kBottomBarHeading, r);
    const int stirrupRow = GetHeadingRow(kHoopHeading, r);
    const int sideHeadingRow = GetHeadingRow(kSideBarHeading, r);
    // Shape, top bars, bottom bars and stirrups are required. A missing mark, size or side bar
    // heading has a fallback: the floor row, the dimensions drawn in the section, and the shape
    // row.
    for (const auto& [row, item] : {std::pair{shapeRow, kShapeHeading}, std::pair{topRow, kTopBarHeading},
                                    std::pair{bottomRow, kBottomBarHeading}, std::pair{stirrupRow, kHoopHeading}}) {
        if (row < 0) {
            missingItems.push_back(item);
            return;
        }
    }
    const int sideRow = sideHeadingRow >= 0 ? sideHeadingRow : shapeRow;
    if (markRow < 0) {
        markRow = floorRow;
        floorRow = -1;
    }
    const UcGridCell* markCell = markRow >= 0 ? GetCell(r + markRow, c) : nullptr;
    // A mark cell merged over two rows also covers the row where the shape heading points, so the
    // shape is taken from below it: a mark at offset 0 covering two rows moves the shape from 1 to
    // 2.
    if (markCell && shapeRow == markRow + 1 && markCell->Range().RowCount() > 1)
        shapeRow = markCell->Range().lastRow + 1 - r;
    QString markText;
    if (!markCell || GetCellText(r + markRow, c, markText) == 0)
        return;
    marksRead_ = true;
    const double markWidth = GetCellWidth(markCell);

    MbGirderType type;
    // Starts from zero so that the later test for a missing size sees only what was read.
    type.SetSize(0, 0, 0);
    type.mark = markText.trimmed();
    type.SetBarCount(0, kTopRow1, 0);
    type.SetBarCount(0, kBottomRow1, 0);
    CollectCell(type, markCell);
    if (floorRow < 0)
        ReadGirderMarkCell(r + markRow, c, type);
    else
        ReadGirderFloorCell(r + floorRow, c, type);

    if (!cellsOnly) {
        if (sizeRow >= 0)
            ReadGirderSizeCell(r + sizeRow, c, type);
        if (!ReadSections(r + shapeRow, c, markWidth, markWidth, type))
            return;
        const int lastColumn = markCell->Range().lastColumn;
        const std::pair<int, GirderBarCell> rows[] = {{topRow, GirderBarCell::Top},
                                                      {bottomRow, GirderBarCell::Bottom},
                                                      {stirrupRow, GirderBarCell::Stirrups},
                                                      {sideRow, GirderBarCell::Side}};
        // The columns of the top bars decide the positions of all four.
        const UcGridCell* t = GetCell(r + topRow, c);
        const UcGridCell* t2 = t ? FindSideNeighbour(t, CellSide::Right) : nullptr;
        const UcGridCell* t3 = t2 ? FindSideNeighbour(t2, CellSide::Right) : nullptr;
        // Three positions hold only when the third cell ends where the mark cell ends; otherwise
        // two are tried, and then a single cell for the whole girder.
        if (t && t2 && t3 && t3->Range().lastColumn == lastColumn) {
            // Cleared so that a spacing left blank can be told from one given. Blank ones then
            // take the first given from the left: 0, 200, 150 becomes 200, 200, 150.
            type.stirrupSpacing = {0, 0, 0};
            const int columns[] = {c, t2->Range().firstColumn, t3->Range().firstColumn};
            for (int p = 0; p < kGirderPositionCount; ++p) {
                for (const auto& [row, what] : rows)
                    ReadGirderBarCell(r + row, columns[p], p + 1, what, type);
            }
            const auto given = std::ranges::find_if(type.stirrupSpacing, [](int s) { return s != 0; });
            if (given != type.stirrupSpacing.end()) {
                for (int& spacing : type.stirrupSpacing)
                    spacing = spacing == 0 ? *given : spacing;
            }
        } else if (t && t2 && t2->Range().lastColumn == lastColumn) {
            const int columns[] = {c, t2->Range().firstColumn};
            for (int p = 0; p < 2; ++p) {
                for (const auto& [row, what] : rows)
                    ReadGirderBarCell(r + row, columns[p], p + 1, what, type);
            }
        } else {
            for (const auto& [row, what] : rows)
                ReadGirderBarCell(r + row, c, 0, what, type);
        }

        if (!ShiftToFirstBars(type)) {
            missingItems.push_back(kMissingDots);
            return;
        }
        if (type.GetScannedTotal(0, GirderFace::Top) == 0)
            type.DropFirstSection();
        if (type.width + type.depth == 0) {
            missingItems.push_back(kSizeHeading);
            return;
        }
        FinishPositions(type);
        if (type.GetBarArrangement() == GirderArrangement::Full) {
            for (SectionBarItem& item : type.bars)
                item.zone = kWholeZone;
        }
        type.UpdateStirrupItems(context.settings, true, true);
    } else {
        for (int i = 0; i < GetHeadingSpan(); ++i)
            CollectCell(type, r + i, c);
    }

    const bool listWasEmpty = list.GetCount() == 0;
    list.AddCopy(type);
    // Key 0 is the mark the type already has, so copies start at 1. With a floor row the mark cell
    // was not split into keys, so its commas are split here instead.
    if (floorRow < 0) {
        for (int k = 1; k < type.extraKeys.GetCount(); ++k)
            list.AddCopy(*CopyForKey(type, k));
    } else {
        SplitTypeMarks(type, list);
    }
    // The title entry is made once, by the block in column 1 when the list was empty before it,
    // and gathers the cells of the heading column for all floors.
    if (cellsOnly && listWasEmpty && c == 1) {
        MbGirderType title;
        title.mark = u"TITLE"_s;
        title.floors = FloorSet::All();
        for (int i = 0; i < GetHeadingSpan(); ++i)
            CollectCell(title, r + i, 0);
        list.AddCopy(std::move(title));
    }
}

/// The shape cells: one that is the whole girder's width, or two or three side by side.
bool MbGirderScanTable::ReadSections(int row, int column, double total, double singleWidth, MbGirderType& type)
{
    // Allows 1 percent of the whole: against 300, a cell of 298 is the full girder, cells of 100
    // and 200 are ends and centre, and three of 100 are three sections. The single cell is read as
    // position 0, the others from 1.
    const double tolerance = total * kWidthTolerance;
    const UcGridCell* s = GetCell(row, column);
    if (!s)
        return false;
    const UcGridCell* s2 = FindSideNeighbour(s, CellSide::Right);
    const UcGridCell* s3 = s2 ? FindSideNeighbour(s2, CellSide::Right) : nullptr;
    const double w1 = GetCellWidth(s);
    const double w2 = s2 ? GetCellWidth(s2) : 0;
    const double w3 = s3 ? GetCellWidth(s3) : 0;
    const auto readAt = [&](const UcGridCell* cell, int position, double width) {
        ReadGirderSectionPicture(row, cell->Range().firstColumn, position, width, type);
        ReadGirderDimensions(row, cell->Range().firstColumn, type);
    };
    if (std::abs(total - w1) <= tolerance) {
        type.SetKind(GirderArrangement::Full, false);
        readAt(s, 0, singleWidth);
    } else if (s2 && std::abs(total - w1 - w2) <= tolerance) {
        type.SetKind(GirderArrangement::EndsAndCentre, false);
        readAt(s, 1, w1);
        readAt(s2, 2, w2);
    } else if (s2 && s3 && std::abs(total - w1 - w2 - w3) <= tolerance) {
        type.SetKind(GirderArrangement::ThreeSections, false);
        readAt(s, 1, w1);
        readAt(s2, 2, w2);
        readAt(s3, 3, w3);
    } else {
        sectionsUnmatched_ = true;
        return false;
    }
    return true;
}

// Fills in a reason only when no more exact one was noted. A table without any mark comes before
// section widths that did not add up.
void MbGirderScanTable::NameWhatWasNotRead()
{
    if (!missingItems.empty())
        return;
    if (!marksRead_)
        missingItems.push_back(kMarkHeading);
    else if (sectionsUnmatched_)
        missingItems.push_back(kShapeHeading);
}

// Totals 6, 8, 0 make ends and centre, and 6, 0, 0 a full girder; bars in the third section leave
// the arrangement alone.
void MbGirderScanTable::FinishPositions(MbGirderType& type) const
{
    if (type.GetTotalCount(2, GirderFace::Both) == 0) {
        type.SetKind(type.GetTotalCount(1, GirderFace::Both) > 0 ? GirderArrangement::EndsAndCentre
                                                                 : GirderArrangement::Full,
                     false);
    }
}

void MbGirderScanTable::ReadGirderByLayout(int r, int c, const MbScanLayout& layout, MbGirderList& list)
{
    MbGirderType type;
    type.SetSize(0, 0, 0);
    const int lastColumn = c + layout.GetColumnSpan() - 1;
    const bool hasFloorItem = layout.FindItem(kFloorHeading).has_value();
    for (const ScanLayoutItem& item : layout.items) {
        const LayoutRead read = ReadLayoutItem(r, c, item, lastColumn, hasFloorItem, type);
        // Discard drops the block, while Stop leaves out the remaining items and still lets the
        // tests below decide on what was read.
        if (read == LayoutRead::Discard)
            return;
        if (read == LayoutRead::Stop)
            break;
    }
    if (!ShiftToFirstBars(type))
        return;
    if (type.width + type.depth == 0) {
        missingItems.push_back(kSizeHeading);
        return;
    }
    FinishPositions(type);
    type.UpdateStirrupItems(context.settings, false, true);
    list.AddCopy(type);
    for (int k = 1; k < type.extraKeys.GetCount(); ++k)
        list.AddCopy(*CopyForKey(type, k));
}

MbGirderScanTable::LayoutRead MbGirderScanTable::ReadLayoutItem(int r, int c, const ScanLayoutItem& item,
                                                                int lastColumn, bool hasFloorItem,
                                                                MbGirderType& type)
{
    const int row = r + item.range.firstRow;
    const int column = c + item.range.firstColumn;
    switch (item.category) {
    case kMarkHeading: {
        QString text;
        if (GetCellText(row, column, text) == 0)
            return LayoutRead::Stop;
        marksRead_ = true;
        type.mark = text.trimmed();
        CollectCell(type, row, column);
        if (!hasFloorItem)
            ReadGirderMarkCell(row, column, type);
        // A size written after the mark wins over the size cell, which is read only while the
        // width or depth is still 0.
        if (const std::optional<SectionSize> size = ParseSizeAfterMark(text))
            type.SetSize(size->width, size->depth, size->depth2);
        break;
    }
    case kFloorHeading: ReadGirderFloorCell(row, column, type); break;
    case kSizeHeading:
        if (type.width == 0 || type.depth == 0)
            ReadGirderSizeCell(row, column, type);
        break;
    case kShapeHeading: {
        // The sections must fill the width of the whole range, but a single section is read with
        // the width of its own cell.
        const GridRange area{row, column, r + item.range.lastRow, c + item.range.lastColumn};
        const UcGridCell* first = GetCell(row, column);
        if (!first || !ReadSections(row, column, GetRangeWidth(area), GetCellWidth(first), type))
            return LayoutRead::Discard;
        break;
    }
    case kTopBarHeading: ReadBarRow(row, column, lastColumn, GirderBarCell::Top, type); break;
    case kBottomBarHeading: ReadBarRow(row, column, lastColumn, GirderBarCell::Bottom, type); break;
    case kHoopHeading: ReadBarRow(row, column, lastColumn, GirderBarCell::Stirrups, type); break;
    case kSideBarHeading: ReadBarRow(row, column, lastColumn, GirderBarCell::Side, type); break;
    default: CollectCell(type, row, column); break;
    }
    return LayoutRead::Next;
}

/// The bars of one row, at one, two or three positions as its cells are laid out.
void MbGirderScanTable::ReadBarRow(int row, int column, int lastColumn, GirderBarCell what, MbGirderType& type)
{
    // The row decides its own positions here, unlike the heading blocks, where the top bar row
    // decides for all. Cells that do not end at the block's last column count as one, read at
    // position 0.
    const UcGridCell* t = GetCell(row, column);
    const UcGridCell* t2 = t ? FindSideNeighbour(t, CellSide::Right) : nullptr;
    const UcGridCell* t3 = t2 ? FindSideNeighbour(t2, CellSide::Right) : nullptr;
    if (t && t2 && t3 && t3->Range().lastColumn == lastColumn) {
        ReadGirderBarCell(row, column, 1, what, type);
        ReadGirderBarCell(row, t2->Range().firstColumn, 2, what, type);
        ReadGirderBarCell(row, t3->Range().firstColumn, 3, what, type);
    } else if (t && t2 && t2->Range().lastColumn == lastColumn) {
        ReadGirderBarCell(row, column, 1, what, type);
        ReadGirderBarCell(row, t2->Range().firstColumn, 2, what, type);
    } else {
        ReadGirderBarCell(row, column, 0, what, type);
    }
}

bool MbGirderScanTable::ReadGirderMarkCell(int row, int column, MbGirderType& type)
{
    QString text;
    if (GetCellText(row, column, text, true) == 0)
        return false;
    ParseGirderMarkText(text, type);
    // The first key becomes the mark and floors of the type itself, and the callers add copies for
    // the rest. When no part of the text gives a key the mark stays empty, as parsing clears it
    // first.
    if (!type.extraKeys.IsEmpty()) {
        type.mark = type.extraKeys[0].mark;
        type.floors = type.extraKeys[0].floors;
        CollectCell(type, row, column);
    }
    return true;
}

void MbGirderScanTable::ParseGirderMarkText(QString text, MbGirderType& type) const
{
    // Commas inside round brackets belong to the mark, so they are hidden as upright strokes while
    // the text is split and put back after: G1(2,3),G2 gives G1(2,3) and G2. An unmatched closing
    // bracket does not take the depth below 0.
    int depth = 0;
    for (QChar& ch : text) {
        if (ch == u'(')
            ++depth;
        else if (ch == u')')
            depth = std::max(0, depth - 1);
        else if (ch == u',' && depth > 0)
            ch = u'|';
    }
    if (text.contains(u'[') && text.contains(u']'))
        text.remove(u'[').remove(u']');
    type.mark.clear();
    const UcArrayTemplate<QString> parts = SplitString(text, u',', true);
    for (int i = 0; i < parts.GetCount(); ++i) {
        QString part = parts[i].trimmed();
        part.replace(u'|', u',');
        if (const qsizetype tilde = part.indexOf(u'~'); tilde >= 0) {
            QString leftMark, rightMark;
            UcArrayTemplate<int> leftFloors, rightFloors;
            const QString left = part.left(tilde);
            const QString right = part.mid(tilde + 1);
            SplitMarkText(left, leftMark, leftFloors);
            SplitMarkText(right, rightMark, rightFloors);
            // 2G1~4G1 reads as 2~4G1.
            if (!leftMark.isEmpty() && leftMark == rightMark)
                part = QString(left.toUpper()).remove(leftMark) + u'~' + right;
        }
        QString mark;
        UcArrayTemplate<int> floors;
        if (!splitFloorFromMark && !part.contains(u'~')) {
            mark = part;
            floors = {kAllFloors};
        } else {
            SplitMarkText(part, mark, floors);
        }
        // Parts without a capital G or B are not taken as girder marks and are passed over.
        if (mark.isEmpty() || !(mark.contains(u'G') || mark.contains(u'B')))
            continue;
        // Later parts with no floors of their own share those of the first: in 2~4G1,G2 the mark
        // G2 also gets floors 2 to 4. A part equal to the mark split from it had no floor written.
        if (i == 0)
            type.floors = FloorSet{floors, 0};
        else if (part == mark)
            floors = type.floors.codes;
        if (floors.IsEmpty())
            floors = {kAllFloors};
        AddOrMergeKey(type, mark, floors);
    }
}

bool MbGirderScanTable::ReadGirderFloorCell(int row, int column, MbGirderType& type)
{
    QString text;
    if (GetCellText(row, column, text) == 0)
        return false;
    UcArrayTemplate<int> floors;
    ParseFloorNameList(text, floors);
    type.floors = FloorSet{floors, 0};
    CollectCell(type, row, column);
    return true;
}

bool MbGirderScanTable::ReadGirderSizeCell(int row, int column, MbGirderType& type)
{
    int width = 0, depth = 0, depth2 = 0;
    if (!ParseSizeCell(row, column, width, depth, depth2))
        return false;
    type.SetSize(width, depth, depth2);
    CollectCell(type, row, column);
    return true;
}

bool MbGirderScanTable::ReadGirderDimensions(int row, int column, MbGirderType& type)
{
    std::vector<const UcEnt*> horizontal, vertical;
    if (!GetCellDimensions(row, column, horizontal, vertical) || horizontal.empty())
        return false;
    // With as many level dimensions as upright ones the first of each counts, otherwise the
    // largest of each. Without upright ones the first level value serves for the depth too.
    int b = GetDimensionValue(*horizontal.front());
    int d = vertical.empty() ? b : GetDimensionValue(*vertical.front());
    if (horizontal.size() != vertical.size()) {
        b = 0;
        for (const UcEnt* dimension : horizontal)
            b = std::max(b, GetDimensionValue(*dimension));
        if (!vertical.empty()) {
            d = 0;
            for (const UcEnt* dimension : vertical)
                d = std::max(d, GetDimensionValue(*dimension));
        }
    }
    const int w = type.width;
    const int h = type.depth;
    // Runs once for each section, so sizes are merged. 300 by 700 followed by 300 by 500 gives
    // depths 700 and 500; at the same depth the larger width stays; when both differ the earlier
    // size is kept.
    if (w == 0 && h == 0)
        type.SetSize(b, d, 0);
    else if (b == w && d != h)
        type.SetSize(b, std::max(d, h), std::min(d, h));
    else if (d == h)
        type.SetSize(std::max(b, w), d, 0);
    CollectCell(type, row, column);
    return true;
}

bool MbGirderScanTable::ReadGirderBarCell(int row, int column, int position, GirderBarCell what,
                                          MbGirderType& type)
{
    SplitCellTexts(row, column);
    QStringList parts;
    if (what == GirderBarCell::Side) {
        if (GetCellTextParts(row, column, u"X:|SIDE BAR:"_s, u"-"_s, parts) == 0) {
            parts.clear();
            GetCellTextParts(row, column, u"X:|SIDE BAR:"_s, {}, parts);
        }
    } else {
        GetCellTextParts(row, column, {}, what == GirderBarCell::Stirrups ? u"@"_s : u"-"_s, parts);
    }
    if (parts.isEmpty())
        return false;

    if (what == GirderBarCell::Side) {
        QString text;
        // Both labels are tried, and where both occur the text after the second one counts.
        for (const QString& key : {u"X:"_s, u"SIDE BAR:"_s}) {
            const auto found = std::ranges::find_if(parts, [&](const QString& part) { return part.contains(key); });
            if (found != parts.end()) {
                parts.prepend(*found);
                text = parts.front().mid(parts.front().indexOf(key) + key.size());
            }
        }
        if (text.isEmpty())
            return false;
        int count = 0;
        std::optional<BarSpec> spec;
        if (text.contains(u'-')) {
            spec = ParseBarSpec(text, u'-');
            // A count below 2, or one that cannot be read, becomes 2.
            count = std::max(kLeastSideBars, spec ? spec->firstNumber : 0);
        } else if (text.contains(u'@')) {
            spec = ParseBarSpec(text, u'@');
            const int spacing = spec ? spec->firstNumber : 0;
            type.sideBarSpacing = spacing;
            // The count over the depth less 100 is doubled: a depth of 700 is divided over 600.
            // The depth must be known by now, so sizes have to be read before bars. A spacing of 0
            // gives no bars.
            count = spacing > 0 ? 2 * GetBarCountBetween(type.depth - kSideBarDepthAllowance, spacing, false, false)
                                : 0;
        } else {
            return false;
        }
        type.sideBarCount = count;
        if (spec)
            type.sideBar = SizeOf(*spec);
    } else {
        const QChar separator = what == GirderBarCell::Stirrups ? u'@' : u'-';
        const auto readPart = [&](int index) {
            const std::optional<BarSpec> spec = ParseBarSpec(parts[index], separator);
            return spec ? std::optional(std::pair{spec->firstNumber, SizeOf(*spec)}) : std::nullopt;
        };
        const auto store = [&](int at, int number) {
            if (what == GirderBarCell::Stirrups)
                type.stirrupSpacing[at] = number;
            else
                type.SetScannedTotal(at, FaceOf(what), number);
        };
        // The size comes from the first part alone and goes to the whole type, so a later cell
        // replaces the size of an earlier one. An unreadable text leaves the size as it was.
        const std::optional first = readPart(0);
        if (first) {
            if (what == GirderBarCell::Stirrups)
                type.stirrupBar = first->second;
            else
                type.mainBar = first->second;
        }
        // A cell of one position uses only its first part and stores 0 when that cannot be read,
        // which the filling in of blank stirrup spacings relies on.
        if (position > 0) {
            store(PositionIndex(position), first ? first->first : 0);
        } else {
            // A cell for the whole girder must have a part for each section of the arrangement.
            // Three sections with only two parts store nothing, and extra parts are ignored.
            const GirderArrangement arrangement = type.GetBarArrangement();
            const int count = arrangement == GirderArrangement::ThreeSections && parts.size() >= 3 ? 3
                              : arrangement == GirderArrangement::EndsAndCentre && parts.size() >= 2 ? 2
                              : arrangement == GirderArrangement::Full                              ? 1
                                                                                                    : 0;
            for (int p = 0; p < count; ++p) {
                const std::optional spec = readPart(p);
                store(p, spec ? spec->first : 0);
            }
        }
    }
    CollectCell(type, row, column);
    return true;
}

// Splits a mark such as G1, G2 of the entry added last, so it has to follow the AddCopy of the
// same type directly. That entry takes the first mark and copies of it take the rest; a single
// mark changes nothing.
void MbGirderScanTable::SplitTypeMarks(const MbGirderType& type, MbGirderList& list) const
{
    const UcArrayTemplate<QString> marks = SplitString(type.mark, u',', true);
    if (marks.GetCount() < 2)
        return;
    MbGirderType& first = list[list.GetCount() - 1];
    first.mark = marks[0].trimmed();
    for (int i = 1; i < marks.GetCount(); ++i) {
        MbGirderType copy = first;
        copy.mark = marks[i].trimmed();
        list.AddCopy(std::move(copy));
    }
}

} // namespace kestrane
