/*
 * Carries the wall schedule to and from a grid table, kept as a tab-separated text file or a
 * workbook. Export fills one table from the list, with a merged mark cell beside the rows of each
 * type's entries. Import finds the columns by their headings, then takes the rows mark by mark,
 * adding new types and replacing entries of known ones. File import works on a copy of the list
 * and hands it over only after all tables are read, while ImportWallTable changes the list it is
 * given directly.
 */
#include "schedule/wall_list_file.h"

#include "base/number_parse.h"
#include "base/text_file.h"
#include "platform/strings.h"
#include "schedule/heading_words.h"
#include "settings/floor_text.h"
#include "settings/std_settings_db.h"

namespace kestrane {
namespace {

/// What a heading says, in the categories of the schedule scan.
enum class WallHeading : int {
    // The values are the scan's own categories, since ClassifyHeading compares them as numbers.
    Unknown = kNoHeading,
    Mark = kMarkHeading,
    Floor = kFloorHeading,
    Type = kShapeHeading,
    Thickness = kThicknessHeading,
    Vertical = kVerticalBarHeading,
    Horizontal = kHorizontalBarHeading,
    UBar = kUBarHeading,
    SAdd = kAddedBarHeading,
};

struct HeadingText {
    WallHeading heading;
    const char16_t* text;
};

// Serves both directions: the texts head an exported table, and the categories listed here are
// those an import accepts.
constexpr HeadingText kHeadings[] = {
    {WallHeading::Mark, u"부호"},       {WallHeading::Type, u"타입"},       {WallHeading::Floor, u"층"},
    {WallHeading::Thickness, u"벽두께"}, {WallHeading::Vertical, u"수직근"}, {WallHeading::Horizontal, u"수평근"},
    {WallHeading::UBar, u"UBAR"},       {WallHeading::SAdd, u"SADD"},
};

constexpr QStringView kSheetName = u"WALL";
constexpr QStringView kTabExtension = u".tab";
constexpr QStringView kSingleLayerText = u"1";
constexpr QStringView kYes = u"Yes";
/// The headings that every wall table has, after its mark.
constexpr WallHeading kRequired[] = {WallHeading::Floor, WallHeading::Thickness, WallHeading::Vertical,
                                     WallHeading::Horizontal};
/// Of the first row: headings that must stand there, and further places that may hold one.
constexpr int kRequiredHeadings = 5;
constexpr int kOptionalHeadings = 3;
// A table has to reach past this column, so it needs at least five columns.
constexpr int kLastKeyColumn = 3;

/// By the schedule scan's heading words, so that a table headed "MARK", "STORY" or "THK" reads as well as
/// one that this program wrote; a heading of another category counts as none.
WallHeading ClassifyHeading(const QString& text)
{
    const int category = ClassifyHeadingText(text);
    for (const HeadingText& heading : kHeadings) {
        if (static_cast<int>(heading.heading) == category)
            return heading.heading;
    }
    return WallHeading::Unknown;
}

QString HeadingOf(WallHeading heading)
{
    for (const HeadingText& each : kHeadings) {
        if (each.heading == heading)
            return QString::fromUtf16(each.text);
    }
    return {};
}

using HeadingColumns = std::vector<std::pair<WallHeading, int>>;

std::optional<HeadingColumns> ReadHeadings(const UcGridTable& table)
{
    // A place is one heading cell, which may span several columns. If a heading covers columns 2
    // and 3, column 2 is noted and the next place starts at column 4.
    HeadingColumns found;
    int column = 0;
    for (int place = 0; place < kRequiredHeadings + kOptionalHeadings; ++place) {
        const UcGridCell* cell = table.GetCell(0, column);
        if (!cell) {
            // A gap among the first five places rejects the table; later ones are optional, and a
            // gap there moves on by one column.
            if (place < kRequiredHeadings)
                return std::nullopt;
            ++column;
            continue;
        }
        found.emplace_back(ClassifyHeading(cell->text), cell->Range().firstColumn);
        column = cell->Range().lastColumn + 1;
    }
    const auto has = [&](WallHeading heading) {
        return std::ranges::any_of(found, [&](const auto& each) { return each.first == heading; });
    };
    // There is a first element, because a missing cell in the first five places has already
    // returned.
    if (found.front().first != WallHeading::Mark || !std::ranges::all_of(kRequired, has))
        return std::nullopt;
    return found;
}

QString CellText(const UcGridTable& table, int row, int column)
{
    const UcGridCell* cell = table.GetCell(row, column);
    return cell ? cell->text.trimmed() : QString();
}

QString TextOf(const UcGridTable& table, const HeadingColumns& columns, int row, WallHeading heading)
{
    // If a heading occurs twice, the leftmost column counts. A heading that is absent reads like
    // an empty cell.
    for (const auto& [each, column] : columns) {
        if (each == heading)
            return CellText(table, row, column);
    }
    return {};
}

/// The lowest and the highest floor that a floor text names.
std::optional<std::pair<int, int>> ReadFloorRange(const QString& text)
{
    FloorSet floors;
    if (!floors.Parse(text) || floors.codes.IsEmpty())
        return std::nullopt;
    const UcArrayTemplate<int>& codes = floors.codes;
    // A plain range is a start code and an end code raised by kRangeEndOffset: 3 and 5 +
    // kRangeEndOffset give 3 to 5.
    if (codes.GetCount() == 2 && IsRangeEnd(codes[1]))
        return std::pair{codes[0], codes[1] - kRangeEndOffset};
    int low = codes[0];
    int high = codes[0];
    for (int code : codes) {
        // The offset has to come off before comparing, or a range end would pass for a very high
        // floor. Codes 1, 3 and 5 + kRangeEndOffset give 1 to 5, gaps included.
        code = IsRangeEnd(code) ? code - kRangeEndOffset : code;
        low = std::min(low, code);
        high = std::max(high, code);
    }
    // Among several codes that are not one plain range, a top at the penthouse roof is lowered to
    // the last penthouse floor; a single code for that roof stays as it is.
    if (codes.GetCount() >= 2 && high == kPenthouseRoofFloor)
        high = kLastPenthouseFloor;
    return std::pair{low, high};
}

MbWallRebar ReadEntry(const UcGridTable& table, const HeadingColumns& columns, int row,
                      std::pair<int, int> floors)
{
    MbWallRebar entry;
    entry.SetFloorRange(floors.first, floors.second);
    entry.thickness = ParseInt(TextOf(table, columns, row, WallHeading::Thickness));
    entry.ParseVertText(TextOf(table, columns, row, WallHeading::Vertical));
    entry.ParseHorzText(TextOf(table, columns, row, WallHeading::Horizontal));
    // An absent column or empty cell keeps the entry's default. Otherwise Yes in any case gives 1
    // and other text 0.
    if (const QString uBar = TextOf(table, columns, row, WallHeading::UBar); !uBar.isEmpty())
        entry.uBar = uBar.compare(kYes, Qt::CaseInsensitive) == 0 ? 1 : 0;
    if (const QString shear = TextOf(table, columns, row, WallHeading::SAdd); !shear.isEmpty())
        entry.shearBar = ParseInt(shear);
    return entry;
}

/// The list's types by their trimmed mark, of types with the same mark the first, whatever the case.
using MarksMet = QHash<QString, MbWallType*>;

QString MarkKey(const QString& mark)
{
    // Every access to the map has to build its key here, or marks that differ in case or outer
    // blanks would become separate types.
    return mark.trimmed().toCaseFolded();
}

MarksMet IndexMarks(MbWallList& list)
{
    // The pointers outlast later insertions because the list owns each type through its own
    // allocation. Removing a type would leave its pointer dangling.
    MarksMet met;
    for (MbWallType& type : list) {
        type.TrimMark();
        const QString key = MarkKey(type.mark);
        if (!met.contains(key))
            met.insert(key, &type);
    }
    return met;
}

MbWallType& FindOrAddType(MbWallList& list, MarksMet& met, const QString& mark, bool sorted,
                          const QString& typeText, bool& added)
{
    added = false;
    // A known type keeps its layer kind; the type text is used only for a new one.
    if (MbWallType* type = met.value(MarkKey(mark)))
        return *type;
    MbWallType type;
    type.Reset(mark);
    if (ParseInt(typeText) != 0)
        type.layerKind = kSingleLayerWall;
    added = true;
    MbWallType& stored = sorted ? list.InsertSorted(std::move(type)) : list.AddCopy(std::move(type));
    // Entering the new type lets a later row with the same mark add to it instead of creating a
    // second type.
    met.insert(MarkKey(mark), &stored);
    return stored;
}

/// The rows of the mark in column 0 of `row`; answers how many rows its cell spans.
int ImportWallRows(MbWallList& list, MarksMet& met, const UcGridTable& table, int row,
                   const HeadingColumns& columns, bool sorted)
{
    // The caller has checked that a cell starts in this row, so it can be dereferenced.
    const UcGridCell& markCell = *table.GetCell(row, 0);
    const int span = markCell.Range().RowCount();
    const QString mark = markCell.text.trimmed();
    // A row without a mark, such as the empty one at the end of a text file, names no wall.
    if (mark.isEmpty())
        return span;
    bool added = false;
    MbWallType& type = FindOrAddType(list, met, mark, sorted, TextOf(table, columns, row, WallHeading::Type), added);
    // A row whose floor text cannot be read takes the floors of the row before it under the same
    // mark. Rows ahead of the first readable floor are skipped.
    std::optional<std::pair<int, int>> floors;
    for (int each = row; each < row + span; ++each) {
        if (const auto read = ReadFloorRange(TextOf(table, columns, each, WallHeading::Floor)))
            floors = read;
        if (!floors)
            continue;
        // The old entry has to go before the new one is inserted, as inserting may move the array.
        // Its distance from the first element is its index, and it goes whole, whatever other
        // floors it has.
        if (const MbWallRebar* old = type.FindRebarForFloor(floors->first, false))
            type.rebars.RemoveAt(static_cast<int>(old - &type.rebars.GetFirst()));
        InsertByFirstFloor(type.rebars, ReadEntry(table, columns, each, *floors));
    }
    return span;
}

bool ImportSheets(MbWallList& list, std::span<const UcGridTable> tables)
{
    // The copy has types of its own, so reading leaves the caller's list alone. The final move
    // replaces those types, and pointers to them held elsewhere end there.
    MbWallList read = list;
    // A sheet that is no wall table adds nothing and does not stop the others. New types are
    // appended in the order of the rows.
    for (const UcGridTable& table : tables)
        ImportWallTable(read, table, false);
    read.CompactWallEntries();
    list = std::move(read);
    return true;
}

} // namespace

UcGridTable FillWallTable(const MbWallList& list, const StdSettingsDB& settings)
{
    std::vector<WallHeading> columns = {WallHeading::Mark,      WallHeading::Type,     WallHeading::Floor,
                                        WallHeading::Thickness, WallHeading::Vertical, WallHeading::Horizontal};
    // These columns go last because ReadHeadings lets only the places after the fifth be missing.
    if (settings.IsOn(WallOption::WallScheduleShowUBar))
        columns.push_back(WallHeading::UBar);
    if (settings.IsOn(WallOption::WallScheduleShowSAdd))
        columns.push_back(WallHeading::SAdd);
    UcGridTable table;
    for (int column = 0; column < std::ssize(columns); ++column)
        table.AddCell(0, column, HeadingOf(columns[static_cast<std::size_t>(column)]));
    int row = 1;
    for (const MbWallType& type : list) {
        const int count = type.rebars.GetCount();
        // Without entries the merged cell would end above its first row, so such a type is left
        // out of the table.
        if (count == 0)
            continue;
        // A type with three entries starting at row 4 gets one mark cell over rows 4 to 6; import
        // takes its row count from that span.
        table.AddMergedCell({row, 0, row + count - 1, 0}, type.mark);
        for (const MbWallRebar& entry : type.rebars) {
            // Column 0 already holds the merged mark.
            for (int column = 1; column < std::ssize(columns); ++column) {
                QString text;
                switch (columns[static_cast<std::size_t>(column)]) {
                case WallHeading::Type:
                    // Import reads any number but 0 as a single layer, so both texts come back as
                    // they were.
                    text = type.layerKind == kSingleLayerWall ? kSingleLayerText.toString() : u"0"_s;
                    break;
                case WallHeading::Floor:
                    text = entry.FormatFloorText();
                    break;
                case WallHeading::Thickness:
                    text = QString::number(entry.thickness);
                    break;
                case WallHeading::Vertical:
                    text = entry.FormatVertText(WallFace::Both, true);
                    break;
                case WallHeading::Horizontal:
                    text = entry.FormatHorzText(WallFace::Both, true);
                    break;
                case WallHeading::UBar:
                    text = entry.uBar != 0 ? kYes.toString() : u"No"_s;
                    break;
                case WallHeading::SAdd:
                    text = QString::number(entry.shearBar);
                    break;
                default:
                    break;
                }
                table.AddCell(row, column, text);
            }
            ++row;
        }
    }
    return table;
}

bool ImportWallTable(MbWallList& list, const UcGridTable& table, bool sorted)
{
    const std::optional<GridRange> used = table.GetUsedRange();
    // Needs a row below the headings as well as enough columns. Both early returns come before
    // IndexMarks trims marks, so a rejected table leaves the list untouched.
    if (!used || used->lastColumn <= kLastKeyColumn || used->lastRow <= 0)
        return false;
    const std::optional<HeadingColumns> columns = ReadHeadings(table);
    if (!columns)
        return false;
    MarksMet met = IndexMarks(list);
    for (int row = 1; row <= used->lastRow;) {
        const UcGridCell* cell = table.GetCell(row, 0);
        // A merged cell also answers for the rows it covers, so only its first row may start an
        // import. The step is then the whole span, and a row where no mark cell starts is passed
        // over singly.
        if (cell && cell->Range().firstRow == row)
            row += ImportWallRows(list, met, table, row, *columns, sorted);
        else
            ++row;
    }
    return true;
}

bool IsTabFile(const QString& path)
{
    return path.endsWith(kTabExtension, Qt::CaseInsensitive);
}

bool ExportWallList(const MbWallList& list, const StdSettingsDB& settings, const QString& path)
{
    const UcGridTable table = FillWallTable(list, settings);
    // Any ending other than .tab, in whatever case, is written as a workbook.
    return IsTabFile(path) ? table.WriteTextFile(path) : table.ExportExcel(path, kSheetName.toString());
}

bool ImportWallList(MbWallList& list, const QString& path, const SheetSelector& selector)
{
    std::vector<UcGridTable> tables;
    if (IsTabFile(path)) {
        // The table is created in the vector and filled there; a failed read returns before the
        // list is touched.
        if (!tables.emplace_back().ReadTextFile(path))
            return false;
    } else {
        KtExcelLib2 book;
        if (!book.Import(path, {}, selector))
            return false;
        // Each imported sheet becomes a table of its own, with its own headings and columns.
        for (const KtXlsSheet& sheet : book.sheets)
            tables.emplace_back().LoadSheet(sheet);
    }
    return ImportSheets(list, tables);
}

} // namespace kestrane
