/*
 * Reads column types out of a schedule table in one of four formats and adds them to a list.
 * ScanColumnTypes picks the way: two formats follow fixed layouts of rows, the other two go by the
 * headings found in the table, block after block. The readers fill a type cell by cell before it
 * is added. marksRead_ and missingItems are gathered along the way and serve the warning when
 * nothing was added; bar items, floor lists and grades are settled at the end.
 */
#include "schedule/scan/column_scan_table.h"

#include "base/bar_spec_text.h"
#include "base/exception.h"
#include "base/number_parse.h"
#include "base/text.h"
#include "geometry/extents.h"
#include "geometry/rounding.h"
#include "schedule/column_section.h"
#include "schedule/column_ties.h"
#include "settings/std_settings_db.h"

namespace kestrane {
namespace {

// The values index layouts, so they have to keep step with the order in InitLayouts.
enum ColumnFormat { kHeadingBlocks = 0, kHeadingsAcross = 1, kFiveRowGroups = 2, kFourRowBlocks = 3 };

/// The floors of a type whose floors are not read yet.
constexpr int kFloorsNotRead = 900;
constexpr int kLeastTies = 4;

constexpr GridRange Span(int firstRow, int firstColumn, int lastRow, int lastColumn)
{
    return {firstRow, firstColumn, lastRow, lastColumn};
}

int ColumnSpan(const UcGridCell* cell)
{
    return cell ? cell->Range().lastColumn - cell->Range().firstColumn + 1 : 0;
}

UcBarSize SizeOf(const BarSpec& spec)
{
    return UcBarSize(spec.first.grade, spec.first.diameter);
}

} // namespace

MbColumnScanTable::MbColumnScanTable(const UcGridTable& table, const ScanContext& scanContext)
    : MbScanTable(table, scanContext)
{
    InitLayouts();
}

// The first two entries are empty because those formats go by headings. Positions are relative to
// the offsets given to ReadColumnByLayout: with a column offset of 1, the mark at -1 lies in table
// column 0. Items are read in this order, so a size from the shape cell is there before the size
// cell is looked at.
void MbColumnScanTable::InitLayouts()
{
    layouts = {
        {},
        {},
        {{{Span(0, 0, 0, 0), kFloorHeading},
          {Span(1, 0, 1, 0), kShapeHeading},
          {Span(2, 0, 2, 0), kSizeHeading},
          {Span(3, 0, 3, 0), kMainBarHeading},
          {Span(4, 0, 4, 0), kHoopHeading}}},
        {{{Span(0, -1, 0, -1), kMarkHeading},
          {Span(0, 0, 0, 0), kShapeHeading},
          {Span(1, 0, 1, 0), kMainBarHeading},
          {Span(2, 0, 2, 0), kHoopHeading},
          {Span(3, 0, 3, 0), kEndHoopHeading}}},
    };
}

// Returns true once at least one type was added; types in the list beforehand do not count.
// kHeadingBlocks relies on headings found before the call, while kHeadingsAcross looks for them
// here.
bool MbColumnScanTable::ScanColumnTypes(MbColumnList& list, int format, QString& warning)
{
    const int before = list.GetCount();
    if (format == kFiveRowGroups) {
        const MbScanLayout& layout = layouts[kFiveRowGroups];
        for (int row = 0; row < GetRowCount(); row += layout.GetRowSpan()) {
            MbColumnType prototype;
            QString mark;
            if (GetCellText(row, 0, mark) == 0)
                break;
            marksRead_ = true;
            prototype.mark = mark;
            for (int column = 1; column < GetColumnCount(); column += layout.GetColumnSpan())
                ReadColumnByLayout(row, column, layout, list, &prototype);
        }
    } else if (format == kFourRowBlocks) {
        const MbScanLayout& layout = layouts[kFourRowBlocks];
        for (int row = 1; row < GetRowCount(); row += layout.GetRowSpan())
            ReadColumnByLayout(row, 1, layout, list, nullptr);
    } else if (format == kHeadingBlocks || format == kHeadingsAcross) {
        if (format == kHeadingsAcross)
            FindHeadings(0, HeadingMode::ThroughRepeats);
        if (headings.empty())
            return false;
        for (int b = headings.front().row; b < GetRowCount();) {
            // Steps by the span of the top cell, so a mark over three columns is visited once and
            // its reader covers all three.
            for (int c = firstDataColumn; const UcGridCell* cell = GetCell(b, c); c += ColumnSpan(cell)) {
                if (format == kHeadingBlocks)
                    ReadColumnBlock(b, c, list);
                else
                    ReadColumnsAcross(b, c, list);
            }
            b += format == kHeadingBlocks ? GetHeadingSpan() : rowsPerBlock;
            // Further blocks may follow with their headings in other rows, so headings are looked
            // for anew after each block.
            if (!FindHeadings(b, HeadingMode::Standard))
                break;
            b = GetFirstHeadingRow();
        }
    }
    if (list.GetCount() == before) {
        // Where nothing else was missing, no column of the table had a mark.
        if (!marksRead_ && missingItems.empty())
            missingItems.push_back(kMarkHeading);
        warning = ReportMissingItems();
        return false;
    }
    // Covers the whole list, including types that were there before.
    for (MbColumnType& type : list)
        BuildBarItems(type, context.settings, false);
    list.SplitFloorLists();
    list.SetGradesAll(kGradesToAuto, ColumnBarGroup::All);
    return true;
}

// Reads the block that starts at row a for the mark cell in column b; heading rows are counted
// from a. A failure in a later section ends the block but leaves the types already added.
void MbColumnScanTable::ReadColumnBlock(int a, int b, MbColumnList& list)
{
    if (!GetCell(a, b) || !GetCell(a + rowsPerBlock - 1, b))
        return;
    int markRow = GetHeadingRow(kMarkHeading, a);
    int floorRow = GetHeadingRow(kFloorHeading, a);
    const int shapeRow = GetHeadingRow(kShapeHeading, a);
    const int mainRow = GetHeadingRow(kMainBarHeading, a);
    const int hoopRow = GetHeadingRow(kHoopHeading, a);
    const int endRow = GetHeadingRow(kEndHoopHeading, a);
    const int sideRow = GetHeadingRow(kSideBarHeading, a);
    const int sizeRow = GetHeadingRow(kSizeHeading, a);
    if (shapeRow < 0) {
        missingItems.push_back(kShapeHeading);
        return;
    }
    // Ties without a heading of their own are looked for in the shape cell.
    const int tieRow = sideRow >= 0 ? sideRow : shapeRow;
    // Without a mark heading the floor row holds the marks, and -1 makes the mark cell supply the
    // floors.
    if (markRow < 0) {
        markRow = floorRow;
        floorRow = -1;
    }
    const UcGridCell* markCell = markRow >= 0 ? GetCell(a + markRow, b) : nullptr;
    QString markText;
    if (!markCell || GetCellText(a + markRow, b, markText) == 0)
        return;
    marksRead_ = true;

    int widest = 0;
    for (const int row : {mainRow, hoopRow, shapeRow, floorRow})
        widest = std::max(widest, row >= 0 ? ColumnSpan(GetCell(a + row, b)) : 0);
    const int sections = std::min(widest, 3);
    // Sections and the gaps between them are taken as equally wide: two sections make three parts
    // and three make five, so a mark cell 900 wide gives 900, 300 or 180.
    const double dotWidth = GetCellWidth(markCell) / (widest == 1 ? 1 : widest == 2 ? 3 : 5);

    int column = b;
    // One mark cell may cover several rounds of sections: six columns with a widest cell of three
    // take two rounds and give up to six types.
    for (int round = 0; round < ColumnSpan(markCell) && column <= markCell->Range().lastColumn; ++round) {
        for (int v = 0; v < sections; ++v, ++column) {
            MbColumnType type;
            bool floorsFromMarks = false;
            try {
                type.mark = markText.trimmed();
                CollectCell(type, a + markRow, column);
                const std::pair<int, ColumnBarCell> bars[] = {{mainRow, ColumnBarCell::Main},
                                                              {tieRow, ColumnBarCell::Ties},
                                                              {hoopRow, ColumnBarCell::Hoops},
                                                              {endRow, ColumnBarCell::EndHoops}};
                // End hoops come after hoops, so a spacing from their own row replaces one given
                // in brackets in the hoop cell.
                for (const auto& [row, kind] : bars) {
                    if (row >= 0)
                        ReadColumnBarCell(a + row, column, kind, type);
                }
                const bool sized = ReadSectionDimensions(a + shapeRow, column, v, type);
                const bool pictured = ReadSectionPicture(a + shapeRow, column, v, dotWidth, type);
                if (floorRow < 0) {
                    ReadMarkCell(a + markRow, column, type);
                    floorsFromMarks = true;
                    // Floors can stand in the row above the drawing. Once they are found there,
                    // floorRow stays set, so the remaining sections of this mark read that row
                    // directly.
                    if (type.floors.GetFirstCode() == kAllFloors && ReadFloorAboveShape(a, column, type)) {
                        floorRow = shapeRow - 1;
                        floorsFromMarks = false;
                    }
                } else {
                    ReadFloorCell(a + floorRow, column, type);
                }
                // Dimensions in the drawing take precedence over the size row.
                if (!sized && sizeRow >= 0)
                    ReadSizeCell(a + sizeRow, column, type);
                if (!pictured) {
                    missingItems.push_back(kMissingDots);
                    return;
                }
            } catch (const UcException&) {
                return;
            }
            if (!type.IsPolygon() && type.GetBarCount(0) == 0)
                return;
            AppendWithKeys(type, floorsFromMarks, list);
        }
    }
}

// With keys, adds one copy for each key with its own floors. Otherwise the mark text is split, so
// 'C1,C2' gives two types alike but for the mark. The type passed in is changed.
void MbColumnScanTable::AppendWithKeys(MbColumnType& type, bool floorsFromMarks, MbColumnList& list) const
{
    if (floorsFromMarks && !type.extraKeys.IsEmpty()) {
        type.mark = type.extraKeys[0].mark;
        type.floors = type.extraKeys[0].floors;
        list.AddCopy(type);
        for (int k = 1; k < type.extraKeys.GetCount(); ++k)
            list.AddCopy(*CopyForKey(type, k));
        return;
    }
    const UcArrayTemplate<QString> marks = SplitString(type.mark, u',', true);
    type.mark = marks.IsEmpty() ? type.mark.trimmed() : marks[0].trimmed();
    list.AddCopy(type);
    for (int i = 1; i < marks.GetCount(); ++i) {
        MbColumnType copy = type;
        copy.mark = marks[i].trimmed();
        list.AddCopy(std::move(copy));
    }
}

// Walks down each column under the mark cell at row a. A row of the same category as the one right
// below that cell starts a new type, so several types can be stacked in one column.
void MbColumnScanTable::ReadColumnsAcross(int a, int start, MbColumnList& list)
{
    const UcGridCell* p = GetCell(a, start);
    if (!p)
        return;
    const bool hasSide = GetHeadingRow(kSideBarHeading, 0) >= 0;
    const bool hasFloor = GetHeadingRow(kFloorHeading, 0) >= 0;
    const bool hasShape = GetHeadingRow(kShapeHeading, 0) >= 0;
    const int markHeading = GetHeadingRow(kMarkHeading, 0);
    const int markRow = markHeading >= 0 ? markHeading : a;
    QString markText;
    if (GetCellText(markRow, start, markText) == 0)
        return;
    marksRead_ = true;
    const int startCategory = GetRowCategory(p->Range().lastRow + 1);

    std::optional<MbColumnType> current;
    const auto finish = [&] {
        if (!current)
            return;
        // Floors still at kFloorsNotRead mean that no floor cell supplied them, so the mark cell
        // is tried; a type that ends up without bars or floors is dropped.
        if (current->floors.GetFirstCode() == kFloorsNotRead)
            ReadMarkCell(markRow, start, *current);
        if (current->GetBarCount(0) != 0 && current->floors.GetFirstCode() != kFloorsNotRead)
            list.AddCopy(*current);
        current.reset();
    };
    for (int i = start; i <= p->Range().lastColumn; ++i) {
        for (int r = a + 1; r < a + rowsPerBlock;) {
            const UcGridCell* cell = GetCell(r, i);
            if (!cell)
                break;
            const int f = GetRowCategory(r);
            if (f == startCategory) {
                finish();
                current.emplace();
                current->mark = markText.trimmed();
                current->floors = FloorSet{{kFloorsNotRead}, 0};
            }
            if (current) {
                ReadColumnCell(r, i, f, *current);
                if (!hasSide && f == kShapeHeading)
                    ReadColumnCell(r, i, kSideBarHeading, *current);
                if (!hasFloor && f == kShapeHeading) {
                    ReadColumnCell(r, i, kFloorHeading, *current);
                } else if (!hasShape && f == kFloorHeading) {
                    // The floor cell holds the drawing here, and the floors stand one column to
                    // the left; read last, they replace those already taken from this cell.
                    ReadColumnCell(r, i, kShapeHeading, *current);
                    ReadColumnCell(r, i - 1, kFloorHeading, *current);
                }
            }
            // Jumps past a merged cell, so it is read once per column.
            r = cell->Range().lastRow + 1;
        }
        finish();
    }
}

// Fills a type from the layout's cells, moved by the given offsets; a prototype supplies mark and
// floors when the layout has no mark item. False means that no type was added, for want of bars.
bool MbColumnScanTable::ReadColumnByLayout(int rowOffset, int columnOffset, const MbScanLayout& layout,
                                           MbColumnList& list, const MbColumnType* prototype)
{
    MbColumnType type;
    // Zero marks the size as not read; the size cell is consulted only while a side is still 0.
    type.SetSize(0, 0);
    if (prototype) {
        type.mark = prototype->mark.trimmed();
        type.floors = prototype->floors;
    }
    const bool hasFloorItem = layout.FindItem(kFloorHeading).has_value();
    for (const ScanLayoutItem& item : layout.items) {
        const int row = item.range.firstRow + rowOffset;
        const int column = item.range.firstColumn + columnOffset;
        if (!GetCell(row, column))
            continue;
        if (item.category == kMarkHeading) {
            QString text;
            if (GetCellText(row, column, text) == 0)
                break;
            marksRead_ = true;
            type.mark = text.trimmed();
            CollectCell(type, row, column);
            if (!hasFloorItem)
                ReadMarkCell(row, column, type);
            if (const std::optional<SectionSize> size = ParseSizeAfterMark(text))
                type.SetSize(size->width, size->depth);
        } else if (item.category == kSizeHeading) {
            if (type.sizeX == 0 || type.sizeY == 0)
                ReadSizeCell(row, column, type);
        } else {
            ReadColumnCell(row, column, item.category, type);
            if (prototype && item.category == kMainBarHeading)
                CollectCell(type, row, column);
        }
    }
    if (!type.IsPolygon() && type.GetBarCount(0) == 0)
        return false;
    AppendWithKeys(type, !type.extraKeys.IsEmpty(), list);
    return true;
}

void MbColumnScanTable::ReadColumnCell(int row, int column, int category, MbColumnType& type)
{
    switch (category) {
    case kFloorHeading: ReadFloorCell(row, column, type); break;
    case kShapeHeading:
        ReadSectionDimensions(row, column, 0, type);
        // Unlike in ReadColumnBlock, a shape cell without a picture is noted but does not stop the
        // reading.
        if (!ReadSectionPicture(row, column, 0, 0, type))
            missingItems.push_back(kMissingDots);
        break;
    case kMainBarHeading: ReadColumnBarCell(row, column, ColumnBarCell::Main, type); break;
    case kHoopHeading: ReadColumnBarCell(row, column, ColumnBarCell::Hoops, type); break;
    case kEndHoopHeading: ReadColumnBarCell(row, column, ColumnBarCell::EndHoops, type); break;
    case kSideBarHeading: ReadColumnBarCell(row, column, ColumnBarCell::Ties, type); break;
    default: break;
    }
}

// True means that the cell had text, not that a bar was parsed from it.
bool MbColumnScanTable::ReadColumnBarCell(int row, int column, ColumnBarCell kind, MbColumnType& type)
{
    SplitCellTexts(row, column);
    const bool spaced = kind == ColumnBarCell::Hoops || kind == ColumnBarCell::EndHoops;
    const QChar separator = spaced ? u'@' : u'-';
    QStringList parts;
    if (kind == ColumnBarCell::Ties) {
        if (GetCellTextParts(row, column, u"X:|X :"_s, u"-"_s, parts) == 0) {
            // A call that returns 0 can leave parts behind, and the front one would be taken
            // below.
            parts.clear();
            GetCellTextParts(row, column, u"X:|X :"_s, {}, parts);
        }
    } else {
        GetCellTextParts(row, column, {}, separator, parts);
    }
    if (parts.isEmpty())
        return false;
    QString part = parts.front();
    switch (kind) {
    case ColumnBarCell::Main:
        if (const std::optional<BarSpec> spec = ParseBarSpec(part, separator)) {
            type.mainBar = SizeOf(*spec);
            type.scheduleBarCount = spec->firstNumber;
        }
        break;
    case ColumnBarCell::Ties: {
        constexpr int kUnkeyedLength = 6;
        // Cuts off the key, so 'X:5-D10' leaves '5-D10' for the parser.
        const qsizetype keyLength = part.contains(u"X:"_s) ? 2 : part.contains(u"X :"_s) ? 3 : kUnkeyedLength;
        if (const std::optional<BarSpec> spec = ParseBarSpec(part.mid(keyLength), separator)) {
            type.surfaceBar = SizeOf(*spec);
            // A tie count below kLeastTies is raised to it: 2 becomes 4.
            type.SetSurfaceCount(0, std::max(kLeastTies, spec->firstNumber));
        }
        break;
    }
    case ColumnBarCell::Hoops: {
        int endSpacing = 0;
        // 'D10@150(100)' splits into 'D10@150' for the parser and an end spacing of 100. Without
        // brackets the type keeps the end spacing it had.
        if (const qsizetype open = part.indexOf(u'('); open >= 0 && part.contains(u')')) {
            endSpacing = ParseInt(QString(part.mid(open + 1)).remove(u')'));
            part = part.left(open);
        }
        if (const std::optional<BarSpec> spec = ParseBarSpec(part, separator)) {
            type.hoopBar = SizeOf(*spec);
            type.tieDiameter = spec->first.diameter;
            type.hoopSpacing = type.mainHoopSpacing = spec->firstNumber;
        }
        if (endSpacing > 0)
            type.hoopEndSpacing = type.mainHoopEndSpacing = endSpacing;
        break;
    }
    case ColumnBarCell::EndHoops:
        type.hoopEndSpacing = type.mainHoopEndSpacing = GetBarSpecCount(part, separator);
        break;
    }
    type.SetGrades(kGradesToAuto, ColumnBarGroup::All);
    CollectCell(type, row, column);
    return true;
}

bool MbColumnScanTable::ReadSizeCell(int row, int column, MbColumnType& type)
{
    // Starts from zeros, since ParseSizeCell may leave depth2 untouched; that value is not passed
    // on to the type.
    int width = 0, depth = 0, depth2 = 0;
    if (!ParseSizeCell(row, column, width, depth, depth2))
        return false;
    type.SetSize(width, depth);
    CollectCell(type, row, column);
    return true;
}

bool MbColumnScanTable::ReadFloorCell(int row, int column, MbColumnType& type)
{
    UcArrayTemplate<int> floors;
    if (!ParseFloorCell(row, column, floors))
        return false;
    type.floors = FloorSet{floors, 0};
    CollectCell(type, row, column);
    return true;
}

// Applies when the type still has the code for all floors and the shape heading covers two rows:
// the row above the drawing is then read for floors. Emptiness is tested first, so GetFirstCode
// has a code to return.
bool MbColumnScanTable::ReadFloorAboveShape(int a, int b, MbColumnType& type)
{
    if (type.floors.codes.IsEmpty() || type.floors.GetFirstCode() != kAllFloors)
        return false;
    const int shapeRow = GetHeadingRow(kShapeHeading, a);
    const UcGridCell* heading = GetCell(a + shapeRow, 0);
    if (!heading || heading->Range().RowCount() != 2)
        return false;
    return ReadFloorCell(a + shapeRow - 1, b, type);
}

// True means that the size came from dimensions. A round section sized from a text such as 'Ø600'
// still gives false, so ReadColumnBlock goes on to the size row if there is one.
bool MbColumnScanTable::ReadSectionDimensions(int row, int column, int index, MbColumnType& type)
{
    std::vector<const UcEnt*> horizontal, vertical;
    if (!GetCellDimensions(row, column, horizontal, vertical))
        return false;
    if (horizontal.empty()) {
        if (type.IsRound()) {
            QStringList parts;
            GetCellTextParts(row, column, u"ø|Ø|%%C"_s, {}, parts);
            for (const QString& sign : {u"ø"_s, u"Ø"_s, u"%%C"_s}) {
                if (parts.isEmpty())
                    break;
                if (const qsizetype at = parts.front().indexOf(sign); at >= 0) {
                    const QString number = parts.front().mid(at + sign.size());
                    if (const int diameter = ParseInt(number); diameter != 0 && IsNumberText(number))
                        type.SetSize(diameter, diameter);
                    break;
                }
            }
        }
        return false;
    }
    // Sides are paired by index, so unequal numbers of dimensions cannot be matched; a round
    // section is let off this, but still needs one in each direction.
    if (!type.IsRound() && horizontal.size() != vertical.size())
        return false;
    if (vertical.empty())
        return false;
    // An index past the end falls back on the first dimension: with two across, section 2 uses the
    // first one.
    const std::size_t i = static_cast<std::size_t>(std::clamp(index, 0, 2));
    const int across = GetDimensionValue(*(i < horizontal.size() ? horizontal[i] : horizontal.front()));
    const int along = GetDimensionValue(*(i < vertical.size() ? vertical[i] : vertical.front()));
    if (across == 0 || along == 0)
        return false;
    type.SetSize(across, along);
    CollectCell(type, row, column);
    return true;
}

} // namespace kestrane
